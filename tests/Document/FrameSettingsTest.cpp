/*
 * Checks how the last frame and watermark are remembered, offered to new captures and restored,
 * and how a logo picture is imported. Tests store values through remember(), or write raw settings
 * to create malformed ones, then read them back through forNewCapture(), rememberedFrame() and
 * rememberedWatermark(). The settings file belongs to one test, while the logo copy sits at the
 * single path given by logoPath(), so the fixture clears that path around every test.
 */
#include "Document/FrameSettings.h"

#include <cmath>
#include <limits>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace glimark {
namespace {

// The logo path does not depend on m_dir, so two of these tests running at once on the same path
// would delete or overwrite each other's copy.
class FrameSettingsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // folder.
        ASSERT_TRUE(m_dir.isValid());
        m_settings = std::make_unique<Settings>(m_dir.filePath(QStringLiteral("settings.conf")));
        // A run that crashed before TearDown may have left a copy. Removing a file that is not
        // there merely returns false.
        QFile::remove(*FrameSettings::logoPath());
    }
    void TearDown() override { QFile::remove(*FrameSettings::logoPath()); }

    // Writes a white picture whose left quarter is black and returns its path. A failed write is
    // reported, but the path is returned all the same, because ASSERT cannot be used in a function
    // that returns a value.
    QString writeImage(const QString &name, QSize size, const char *format,
        QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        // A dark left column tells whether the image was turned.
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width() / 4; ++x)
                image.setPixel(x, y, qRgb(0, 0, 0));
        }
        const QString path = m_dir.filePath(name);
        QImageWriter writer(path, format);
        // For JPEG the turn is stored as metadata and the pixels stay as drawn, so only a reader
        // that applies it gets the picture upright.
        writer.setTransformation(transformation);
        EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
        return path;
    }

    // Puts bytes in place of the logo copy without going through importLogo(), so they need not be
    // an image. The file is flushed and closed when the function returns, before a caller reads
    // it.
    static void storeLogo(const QByteArray &bytes)
    {
        const QString path = *FrameSettings::logoPath();
        // The folder of the logo copy may not exist yet, and opening the file would not create it.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Declared before m_settings, so the settings object is destroyed while its folder still
    // exists.
    QTemporaryDir m_dir;
    std::unique_ptr<Settings> m_settings;
};

FrameStyle customFrame()
{
    FrameStyle frame;
    frame.background = FrameBackgroundKind::transparent;
    frame.padding = 0.17;
    frame.cornerRadius = 22;
    frame.shadow = 0.9;
    frame.aspect = CropAspect::r4x3;
    return frame;
}

// The kind stays at its default; tests that need an image watermark set the kind themselves.
Watermark textWatermark(const QString &text)
{
    Watermark watermark;
    watermark.text = text;
    watermark.position = WatermarkPosition::topLeft;
    watermark.opacity = 0.8;
    return watermark;
}

// The rows share one settings object. Remembering nullopt leaves the earlier style stored, so
// "both off" also shows that a stored style alone does not bring the frame back.
TEST_F(FrameSettingsTest, StartsNewCaptures_FromWhatWasRemembered)
{
    Watermark logo = textWatermark(QString());
    logo.kind = WatermarkKind::image;
    logo.imageData = QByteArray("png");

    struct Case
    {
        const char *name;
        bool applyAlways;
        std::optional<FrameStyle> frame; // remembered last
        std::optional<Watermark> watermark; // remembered last
        bool logoOnDisk;
        bool expectFrame;
        bool expectWatermark;
    };
    const Case cases[] = {
        { "apply off", false, customFrame(), textWatermark(QStringLiteral("hi")), true, false, false },
        { "frame and text on", true, customFrame(), textWatermark(QStringLiteral("hi")), false, true, true },
        { "both off", true, std::nullopt, std::nullopt, true, false, false },
        { "blank text is not applied", true, customFrame(), textWatermark(QStringLiteral(" \n\t")), true, true, false },
        { "logo without its file", true, std::nullopt, logo, false, false, false },
        { "logo with its file", true, std::nullopt, logo, true, false, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_settings->setValue(Setting::frameApplyAlways.name(), c.applyAlways);
        FrameSettings::remember(c.frame, *m_settings);
        FrameSettings::remember(c.watermark, *m_settings);
        // Must follow remember(), which stores the watermark's own logo bytes as the copy;
        // otherwise "logo without its file" would find the file it is meant to miss.
        QFile::remove(*FrameSettings::logoPath());
        if (c.logoOnDisk)
            storeLogo("logo-bytes");

        const FrameSettings::Start start = FrameSettings::forNewCapture(*m_settings);
        EXPECT_EQ(start.frame.has_value(), c.expectFrame);
        if (start.frame) {
            EXPECT_EQ(*start.frame, *c.frame);
        }
        // Fatal, because the checks below compare against the remembered watermark, which the
        // "both off" row does not have.
        ASSERT_EQ(start.watermark.has_value(), c.expectWatermark);
        if (start.watermark) {
            EXPECT_EQ(start.watermark->text, c.watermark->text);
            EXPECT_EQ(start.watermark->kind, c.watermark->kind);
            // The logo was remembered with the bytes "png", yet "logo-bytes" is expected: the
            // bytes come from the file on disk at the time of the capture.
            EXPECT_EQ(
                start.watermark->imageData, c.logoOnDisk ? std::optional<QByteArray>("logo-bytes") : std::nullopt);
        }
    }
}

// The flags are set by hand, with no style stored, a state remember() with a frame would not leave
// behind.
TEST_F(FrameSettingsTest, StartsWithDefaultFrame_WhenFrameWasOnButNothingStored)
{
    m_settings->setValue(Setting::frameApplyAlways.name(), true);
    m_settings->setValue(Setting::frameLastOn.name(), true);
    EXPECT_EQ(FrameSettings::forNewCapture(*m_settings).frame, FrameStyle());

    // Cut-off JSON here, and valid JSON that is not an object below, both fall back to the default
    // value.
    m_settings->setValue(Setting::frameStyle.name(), QStringLiteral("[1, 2"));
    EXPECT_EQ(FrameSettings::rememberedFrame(*m_settings), FrameStyle());
    m_settings->setValue(Setting::watermarkStyle.name(), QStringLiteral("\"text\""));
    EXPECT_EQ(FrameSettings::rememberedWatermark(*m_settings), Watermark());
}

TEST_F(FrameSettingsTest, SwitchingOffAndOn_RestoresLastFrameAndWatermark)
{
    FrameSettings::remember(customFrame(), *m_settings);
    // Switching off clears the "last on" flag but keeps the style, which is what switching on
    // again restores. The typed empty optional says which of the two is meant; a bare nullopt
    // would not.
    FrameSettings::remember(std::optional<FrameStyle>(), *m_settings);
    EXPECT_FALSE(m_settings->boolValue(Setting::frameLastOn.name(), true));
    EXPECT_EQ(FrameSettings::rememberedFrame(*m_settings), customFrame());

    FrameSettings::remember(textWatermark(QStringLiteral("© me")), *m_settings);
    FrameSettings::remember(std::optional<Watermark>(), *m_settings);
    EXPECT_FALSE(m_settings->boolValue(Setting::watermarkLastOn.name(), true));
    EXPECT_EQ(FrameSettings::rememberedWatermark(*m_settings), textWatermark(QStringLiteral("© me")));
}

TEST_F(FrameSettingsTest, RemembersWatermark_WithoutItsLogoBytes)
{
    Watermark watermark = textWatermark(QStringLiteral("x"));
    watermark.kind = WatermarkKind::image;
    watermark.imageData = QByteArray(5000, 'L');
    FrameSettings::remember(watermark, *m_settings);

    const std::optional<QJsonDocument> stored = m_settings->storedJson(Setting::watermarkStyle.name());
    ASSERT_TRUE(stored && stored->isObject());
    EXPECT_FALSE(stored->object().contains(QStringLiteral("imageData")));
    // The logo travels in the program's own copy instead, which follows the logo remembered last
    // (a document's watermark brings its own), so new captures get the logo the user saw.
    EXPECT_EQ(FrameSettings::rememberedWatermark(*m_settings).imageData, watermark.imageData);

    // A text watermark carries the logo copy too, so switching its kind finds the logo.
    storeLogo("copy");
    // This watermark has no image data of its own, so remembering it must leave the stored copy
    // alone.
    FrameSettings::remember(textWatermark(QStringLiteral("x")), *m_settings);
    EXPECT_EQ(FrameSettings::rememberedWatermark(*m_settings).imageData, std::optional<QByteArray>("copy"));
}

TEST_F(FrameSettingsTest, KeepsEarlierValue_WhenNewOneHasNoJsonForm)
{
    FrameSettings::remember(customFrame(), *m_settings);
    FrameStyle broken = customFrame();
    // JSON has no number for NaN, so the whole new frame is dropped and the earlier one stays,
    // still marked as on.
    broken.padding = std::numeric_limits<double>::quiet_NaN();
    FrameSettings::remember(broken, *m_settings);
    EXPECT_TRUE(m_settings->boolValue(Setting::frameLastOn.name()));
    EXPECT_EQ(FrameSettings::rememberedFrame(*m_settings), customFrame());
}

TEST_F(FrameSettingsTest, ImportsLogo_ScaledTo1024AndUpright)
{
    // The longer side is brought down to 1024 and the other follows: 4000 × 3000 gives 1024 and
    // 3000 × 1024 / 4000 = 768. A quarter turn swaps the sides first. 300 × 200 is already within
    // the limit and is not enlarged.
    const struct
    {
        const char *name;
        QSize size;
        const char *format;
        QImageIOHandler::Transformations transformation;
        QSize expected;
    } cases[] = {
        { "photo.jpg", { 4000, 3000 }, "jpeg", QImageIOHandler::TransformationNone, { 1024, 768 } },
        { "turned.jpg", { 4000, 3000 }, "jpeg", QImageIOHandler::TransformationRotate90, { 768, 1024 } },
        { "tall.png", { 300, 2048 }, "png", QImageIOHandler::TransformationNone, { 150, 1024 } },
        { "small.png", { 300, 200 }, "png", QImageIOHandler::TransformationNone, { 300, 200 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeImage(QString::fromLatin1(c.name), c.size, c.format, c.transformation);
        const std::optional<QByteArray> png = FrameSettings::importLogo(path);
        ASSERT_TRUE(png);
        const QImage logo = QImage::fromData(*png, "png");
        EXPECT_EQ(logo.size(), c.expected);

        // The caller gets exactly the bytes that were stored, not a second encoding.
        QFile copy(*FrameSettings::logoPath());
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), *png);
    }
    // Turned a quarter clockwise, the dark left column is now along the top.
    const QImage turned = QImage::fromData(*FrameSettings::importLogo(m_dir.filePath(QStringLiteral("turned.jpg"))));
    // The dark quarter of the 4000 columns becomes about 256 of the 1024 rows, so row 5 is well
    // inside it and the row near the bottom is well outside. The loose bounds allow for JPEG and
    // scaling errors.
    EXPECT_LT(qGray(turned.pixel(turned.width() / 2, 5)), 64);
    EXPECT_GT(qGray(turned.pixel(turned.width() / 2, turned.height() - 5)), 192);
}

TEST_F(FrameSettingsTest, RefusesUnreadableLogo_AndKeepsEarlierCopy)
{
    storeLogo("earlier");
    const QString text = m_dir.filePath(QStringLiteral("notes.png"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just some text, not an image");
    file.close();

    // Starts as a different error, so the check below passes only if the call sets it.
    FrameSettings::LogoError error = FrameSettings::LogoError::fileSystem;
    EXPECT_FALSE(FrameSettings::importLogo(text, &error));
    EXPECT_EQ(error, FrameSettings::LogoError::unreadable);
    EXPECT_FALSE(FrameSettings::importLogo(m_dir.filePath(QStringLiteral("missing.png"))));

    // A refused import must fail before it touches the copy, or the user would lose the logo in
    // use.
    QFile copy(*FrameSettings::logoPath());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("earlier"));
}

} // namespace
} // namespace glimark
