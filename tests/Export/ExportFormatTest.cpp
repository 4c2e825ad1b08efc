/*
 * Pins down the names, extensions, MIME types and stored settings of the export formats. A table
 * of expected rows is compared with the lookup functions in both directions, from format to text
 * and back. The fixture tests run against a settings file in a temporary folder and check what is
 * read when a quality or format is stored, absent or unusable.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "Export/ExportFormat.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

// The raw name and the extension are separate columns because they can differ: jpeg is stored as
// "jpeg" but its files end in "jpg".
struct FormatRow
{
    ExportFormat format;
    const char *raw;
    const char *label;
    const char *ext;
    const char *mime;
    bool lossy;
};

// The order counts, as the rows are matched by index with allExportFormats(). A new format needs
// its row at the same position.
const FormatRow kFormats[] = {
    { ExportFormat::png, "png", "PNG", "png", "image/png", false },
    { ExportFormat::jpeg, "jpeg", "JPEG", "jpg", "image/jpeg", true },
    { ExportFormat::webp, "webp", "WebP", "webp", "image/webp", true },
    { ExportFormat::pdf, "pdf", "PDF", "pdf", "application/pdf", false },
    { ExportFormat::tiff, "tiff", "TIFF", "tiff", "image/tiff", false },
    { ExportFormat::gif, "gif", "GIF", "gif", "image/gif", false },
    { ExportFormat::bmp, "bmp", "BMP", "bmp", "image/bmp", false },
};

// The folder is declared before the settings because members are built in that order and the
// settings path comes from it. Destruction runs the other way, so the settings go before their
// folder. GoogleTest makes a new fixture for each test, so no stored value carries over.
class ExportFormatSettingsTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    Settings m_settings { m_dir.filePath(QStringLiteral("settings.conf")) };
};

} // namespace

TEST(ExportFormatTest, Formats_HaveTheirNamesInOrder)
{
    // Has to stop the test on a mismatch, or the loop could index past the end of the shorter
    // list.
    ASSERT_EQ(allExportFormats().size(), qsizetype(std::size(kFormats)));
    for (size_t i = 0; i < std::size(kFormats); ++i) {
        const FormatRow &row = kFormats[i];
        SCOPED_TRACE(row.raw);
        EXPECT_EQ(allExportFormats()[qsizetype(i)], row.format);
        EXPECT_EQ(rawValue(row.format), QLatin1String(row.raw));
        EXPECT_EQ(exportFormatFromRaw(QLatin1String(row.raw)), row.format);
        EXPECT_EQ(label(row.format), QLatin1String(row.label));
        EXPECT_EQ(ext(row.format), QLatin1String(row.ext));
        EXPECT_EQ(mimeType(row.format), QLatin1String(row.mime));
        EXPECT_EQ(isLossy(row.format), row.lossy);
    }
}

TEST(ExportFormatTest, FromRaw_AcceptsOnlyTheExactLowerCaseName)
{
    // Nothing is trimmed, folded to lower case or taken from the extension: "png " and "jpg" are
    // refused like the empty text.
    for (const char *text : { "JPEG", "jpg", "Png", " png", "png ", "", "tif", "WebP" })
        EXPECT_FALSE(exportFormatFromRaw(QLatin1String(text)).has_value()) << text;
}

TEST_F(ExportFormatSettingsTest, Quality_ReadsStoredNumberElseDefault)
{
    EXPECT_DOUBLE_EQ(quality(ExportFormat::jpeg, m_settings), 0.9);
    EXPECT_DOUBLE_EQ(quality(ExportFormat::webp, m_settings), 0.9);

    setQuality(ExportFormat::jpeg, 0.35, m_settings);
    setQuality(ExportFormat::webp, 1.7, m_settings); // stored as given, no clamping
    EXPECT_DOUBLE_EQ(quality(ExportFormat::jpeg, m_settings), 0.35);
    EXPECT_DOUBLE_EQ(quality(ExportFormat::webp, m_settings), 1.7);
    // Reads the key directly, which ties the quality of JPEG to the name under which it is kept.
    EXPECT_EQ(m_settings.storedDouble(QStringLiteral("jpegQuality")), 0.35);

    // Text that is not a number counts as nothing stored, so the default 0.9 returns.
    m_settings.setValue(QStringLiteral("jpegQuality"), QStringLiteral("high"));
    EXPECT_DOUBLE_EQ(quality(ExportFormat::jpeg, m_settings), 0.9);
}

TEST_F(ExportFormatSettingsTest, LosslessFormats_StoreNoQualityAndReadOne)
{
    for (ExportFormat format :
        { ExportFormat::png, ExportFormat::pdf, ExportFormat::tiff, ExportFormat::gif, ExportFormat::bmp }) {
        setQuality(format, 0.2, m_settings);
        EXPECT_DOUBLE_EQ(quality(format, m_settings), 1.0) << rawValue(format).toStdString();
    }
    // Pending values have to reach the disk before the file is read. A file that cannot be opened
    // counts as empty, since storing nothing may leave none.
    m_settings.sync();
    QFile file(m_settings.filePath());
    const QByteArray written = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    EXPECT_FALSE(written.contains("0.2")) << written.constData();
}

TEST_F(ExportFormatSettingsTest, StoredExportFormat_FallsBackToPng)
{
    EXPECT_EQ(storedExportFormat(m_settings), ExportFormat::png);
    m_settings.setValue(QStringLiteral("exportFormat"), QStringLiteral("webp"));
    EXPECT_EQ(storedExportFormat(m_settings), ExportFormat::webp);
    // A name in the wrong case gives PNG, not the webp stored before it.
    m_settings.setValue(QStringLiteral("exportFormat"), QStringLiteral("JPEG"));
    EXPECT_EQ(storedExportFormat(m_settings), ExportFormat::png);
}
