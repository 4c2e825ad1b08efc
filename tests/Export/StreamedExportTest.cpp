/*
 * Compares two ways from a PNG file to an export: StreamedExport::convertPng, which goes from file
 * to file, and the usual route of decoding, flattening and encoding a whole image. Where the
 * streamed way reports written, its bytes must equal those of usualExport. Where it reports
 * declined, no output file may exist, so that a caller can still take the usual route. A failure
 * to write is a third outcome and carries an error number.
 */
#include <cerrno>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include "Editing/AnnotationStore.h"
#include "Export/ExportEncoder.h"
#include "Export/FlattenService.h"
#include "Export/StreamedExport.h"
#include "Imaging/PngDecoder.h"
#include "ExportTestSupport.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

// A file that cannot be opened reads as empty, so a missing output shows up as a mismatch against
// the expected bytes.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What an export of the file gives the usual way: decoded whole, flattened, encoded.
QByteArray usualExport(const QString &path, ExportFormat format, double quality)
{
    // Decoding or flattening that fails passes a null image on, and the result ends as an empty
    // array instead of stopping the helper.
    QImage image = PngDecoder::readFile(path).value_or(QImage());
    // convertPng is given no ratio, so equal bytes mean its output matches that of an image at
    // ratio 2.
    image.setDevicePixelRatio(2);
    const AnnotationStore store(image, Settings::shared());
    return ExportEncoder::data(FlattenService::flatten(store).value_or(QImage()), format, quality)
        .value_or(QByteArray());
}

// The callback receives the image size and answers whether the picture may go through unchanged;
// this one agrees to any size.
const auto kPassesThrough = [](QSize) { return true; };

} // namespace

// Sizes of several compressed bands and an odd number of rows; RGB and opaque RGBA files.
TEST(StreamedExportTest, WritesTheUsualExportsBytes)
{
    QTemporaryDir dir;
    const QImage pattern = test::exportPattern(1001, 803, false);
    const struct
    {
        const char *name;
        QImage image;
    } sources[] = {
        { "rgb.png", pattern.convertToFormat(QImage::Format_RGB32) },
        { "rgba.png", pattern.convertToFormat(QImage::Format_ARGB32) },
    };
    const struct
    {
        ExportFormat format;
        double quality;
    } outputs[] = { { ExportFormat::png, 0.9 }, { ExportFormat::webp, 0.8 }, { ExportFormat::webp, 1.0 } };
    for (const auto &source : sources) {
        const QString input = dir.filePath(QLatin1String(source.name));
        ASSERT_TRUE(QImageWriter(input, "png").write(source.image));
        for (const auto &output : outputs) {
            SCOPED_TRACE(testing::Message()
                << source.name << ' ' << rawValue(output.format).toStdString() << ' ' << output.quality);
            // One output path serves all the cases, so a later export has to replace the file the
            // earlier one left.
            const QString out = dir.filePath(QStringLiteral("out"));
            ASSERT_EQ(StreamedExport::convertPng(input, kPassesThrough, output.format, output.quality, out),
                StreamedExport::Outcome::written);
            EXPECT_EQ(contents(out), usualExport(input, output.format, output.quality));
        }
    }
}

// Whatever the streamed way cannot write exactly as the usual way is left to it, with nothing written.
TEST(StreamedExportTest, DeclinesWhatItCannotWriteTheSame)
{
    QTemporaryDir dir;
    QImage transparent = test::exportPattern(300, 200, false).convertToFormat(QImage::Format_ARGB32);
    // The one pixel that is not opaque is the last of the image, so a reader going row by row
    // meets it after all the others, and must still leave no file.
    transparent.setPixel(299, 199, qRgba(1, 2, 3, 4));
    ASSERT_TRUE(transparent.save(dir.filePath(QStringLiteral("transparent.png"))));
    ASSERT_TRUE(test::exportPattern(300, 200, false)
                    .convertToFormat(QImage::Format_Indexed8)
                    .save(dir.filePath(QStringLiteral("palette.png"))));
    const QImage plain = test::exportPattern(300, 200, false).convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(plain.save(dir.filePath(QStringLiteral("plain.png"))));
    // Cut in the middle of the pixel data.
    QByteArray cut = contents(dir.filePath(QStringLiteral("plain.png")));
    cut.truncate(cut.size() / 2);
    QFile damaged(dir.filePath(QStringLiteral("damaged.png")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(cut);
    damaged.close();

    const struct
    {
        const char *source;
        ExportFormat format;
        // The answer the callback gives. The last case differs from a convertible one in this
        // alone: an opaque RGB file to PNG, refused by the caller.
        bool passesThrough;
    } cases[] = {
        { "transparent.png", ExportFormat::png, true },
        { "transparent.png", ExportFormat::webp, true },
        { "palette.png", ExportFormat::png, true },
        { "damaged.png", ExportFormat::png, true },
        { "damaged.png", ExportFormat::webp, true },
        { "plain.png", ExportFormat::jpeg, true },
        { "plain.png", ExportFormat::png, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.source << ' ' << rawValue(c.format).toStdString());
        const QString out = dir.filePath(QStringLiteral("never"));
        EXPECT_EQ(
            StreamedExport::convertPng(
                dir.filePath(QLatin1String(c.source)), [&c](QSize) { return c.passesThrough; }, c.format, 0.9, out),
            StreamedExport::Outcome::declined);
        EXPECT_FALSE(QFile::exists(out));
    }
    // A failed write is the caller's to report: it is not taken the usual way again.
    int error = 0;
    EXPECT_EQ(StreamedExport::convertPng(dir.filePath(QStringLiteral("plain.png")), kPassesThrough, ExportFormat::png,
                  0.9, dir.filePath(QStringLiteral("missing/out.png")), &error),
        StreamedExport::Outcome::failed);
    // The folder "missing" was not created, so opening the output fails with ENOENT, and that
    // number must reach the caller.
    EXPECT_EQ(error, ENOENT);
    // The four files are the transparent, palette, plain and damaged sources. Hidden files are
    // counted too, so a leftover temporary file with a dot name would also be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}
