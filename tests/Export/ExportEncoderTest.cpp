/*
 * Tests how images become export files, mostly by comparing the encoder's bytes with those of Qt's
 * writers. Small helpers make the test images, decode results and produce the reference files
 * through qtWriter(). One group of tests decodes and looks at size, density, alpha and colour;
 * another demands byte equality from the JPEG, TIFF and BMP writers. The saving tests then check
 * that the file on disk equals what data() returns, also when a streamed writer gives up midway.
 * The last ones cover the quality curve and empty input.
 */
#include <cerrno>
#include <cmath>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include "Export/BmpWriter.h"
#include "Export/ExportEncoder.h"
#include "Export/JpegWriter.h"
#include "Export/TiffWriter.h"
#include "Platform/AtomicFile.h"
#include "ExportTestSupport.h"

using namespace glimark;

namespace {

// PDF has no name here because no decoder in this file handles it; tests that decode leave that
// format out.
const char *qtFormatName(ExportFormat format)
{
    switch (format) {
    case ExportFormat::png:
        return "png";
    case ExportFormat::jpeg:
        return "jpeg";
    case ExportFormat::webp:
        return "webp";
    case ExportFormat::tiff:
        return "tiff";
    case ExportFormat::gif:
        return "gif";
    case ExportFormat::bmp:
        return "bmp";
    case ExportFormat::pdf:
        break;
    }
    return nullptr;
}

// Bytes that cannot be read give a null image, which stays null through the conversion. Callers
// notice it by comparing sizes, as a null image is 0 by 0.
QImage decode(const QByteArray &bytes, ExportFormat format)
{
    return QImage::fromData(bytes, qtFormatName(format)).convertToFormat(QImage::Format_ARGB32);
}

// Converting first gives one layout to look at: formats without alpha come out as 255 throughout,
// and one lower value settles the answer.
bool everyPixelOpaque(const QImage &image)
{
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        for (int x = 0; x < straight.width(); ++x) {
            if (qAlpha(straight.pixel(x, y)) != 255)
                return false;
        }
    }
    return true;
}

// Left half fully transparent, right half opaque red, a half-transparent black stripe in between.
QImage halfTransparent()
{
    // Columns 0 to 15 stay transparent, 16 to 19 are the stripe and 20 to 39 are red. The tests
    // sample x at 4, 17 and 30, one in each zone.
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 20; x < 40; ++x)
            line[x] = qRgb(255, 0, 0);
        for (int x = 16; x < 20; ++x)
            line[x] = qRgba(0, 0, 0, 128); // premultiplied black at half opacity
    }
    // A ratio other than 1 lets tests see whether the encoder works in pixels and whether opaque()
    // keeps the density.
    image.setDevicePixelRatio(2);
    return image;
}

// Makes the reference file. The density is set on a copy to 2835 dots per metre, which is 72 dpi
// (72 / 0.0254 = 2834.6), to match what the encoder writes. A quality of -1 leaves the choice to
// Qt.
QByteArray qtWriter(const QImage &image, const char *format, int quality = -1)
{
    QImage copy = image;
    copy.setDotsPerMeterX(2835);
    copy.setDotsPerMeterY(2835);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(copy);
    return bytes;
}

QByteArray qtJpeg(const QImage &image, int quality)
{
    return qtWriter(image, "jpeg", quality);
}

} // namespace

TEST(ExportEncoderTest, EveryRasterFormat_ReadsBackAtPixelSize)
{
    QImage image = test::exportPattern(300, 200, true);
    image.setDevicePixelRatio(2);
    for (ExportFormat format : allExportFormats()) {
        if (format == ExportFormat::pdf)
            continue;
        SCOPED_TRACE(rawValue(format).toStdString());
        const std::optional<QByteArray> bytes = ExportEncoder::data(image, format, 0.8);
        ASSERT_TRUE(bytes.has_value());
        // The size is counted in pixels. At ratio 2 the image is 150 by 100 points, and a file of
        // that size would have lost detail.
        EXPECT_EQ(decode(*bytes, format).size(), QSize(300, 200));
    }
}

TEST(ExportEncoderTest, TiffAndBmp_Say72Dpi_WhateverTheImagesOwnDensity)
{
    QImage image = test::exportPattern(30, 20, false);
    image.setDotsPerMeterX(5669); // 144 dpi
    image.setDotsPerMeterY(11811); // 300 dpi
    for (const ExportFormat format : { ExportFormat::tiff, ExportFormat::bmp }) {
        SCOPED_TRACE(rawValue(format).toStdString());
        const std::optional<QByteArray> bytes = ExportEncoder::data(image, format, 1.0);
        ASSERT_TRUE(bytes);
        const QImage read = decode(*bytes, format);
        // The density is stored as whole dots per metre, so 72 dpi is not hit exactly: 2835 *
        // 0.0254 is 72.009. The tolerance covers that rounding.
        EXPECT_NEAR(read.dotsPerMeterX() * 0.0254, 72, 0.05);
        EXPECT_NEAR(read.dotsPerMeterY() * 0.0254, 72, 0.05);
    }
}

TEST(ExportEncoderTest, JpegAndBmp_PutWhiteUnderTransparency)
{
    const QImage image = halfTransparent();
    for (ExportFormat format : { ExportFormat::jpeg, ExportFormat::bmp }) {
        SCOPED_TRACE(rawValue(format).toStdString());
        const QImage decoded = decode(ExportEncoder::data(image, format, 1.0).value_or(QByteArray()), format);
        ASSERT_EQ(decoded.size(), image.size());
        // JPEG is lossy even at full quality and gets 4 levels of slack; BMP has to match exactly.
        const int tolerance = format == ExportFormat::jpeg ? 4 : 0;
        auto near = [tolerance](QRgb actual, QRgb expected) {
            return std::abs(qRed(actual) - qRed(expected)) <= tolerance
                && std::abs(qGreen(actual) - qGreen(expected)) <= tolerance
                && std::abs(qBlue(actual) - qBlue(expected)) <= tolerance && qAlpha(actual) == 255;
        };
        EXPECT_TRUE(near(decoded.pixel(4, 15), qRgb(255, 255, 255))) << std::hex << decoded.pixel(4, 15);
        EXPECT_TRUE(near(decoded.pixel(30, 15), qRgb(255, 0, 0))) << std::hex << decoded.pixel(30, 15);
        // Black at alpha 128 over white leaves 255 - 128 = 127 in each channel.
        EXPECT_TRUE(near(decoded.pixel(17, 15), qRgb(127, 127, 127))) << std::hex << decoded.pixel(17, 15);
    }
}

TEST(ExportEncoderTest, TransparentFormats_KeepTransparentPixels)
{
    const QImage image = halfTransparent();
    for (ExportFormat format : { ExportFormat::png, ExportFormat::tiff, ExportFormat::gif, ExportFormat::webp }) {
        SCOPED_TRACE(rawValue(format).toStdString());
        const QImage decoded = decode(ExportEncoder::data(image, format, 1.0).value_or(QByteArray()), format);
        ASSERT_EQ(decoded.size(), image.size());
        // The half-transparent stripe is not sampled here, since a GIF pixel is either fully
        // transparent or fully opaque.
        EXPECT_EQ(qAlpha(decoded.pixel(4, 15)), 0);
        EXPECT_EQ(decoded.pixel(30, 15), qRgb(255, 0, 0));
    }
}

TEST(ExportEncoderTest, Opaque_LeavesImageWithoutAlphaAloneAndKeepsDensity)
{
    QImage rgb(8, 8, QImage::Format_RGB32);
    rgb.fill(Qt::blue);
    // Equal cache keys mean that the same image data came back, with no copy and no conversion.
    EXPECT_EQ(ExportEncoder::opaque(rgb).cacheKey(), rgb.cacheKey());

    const QImage white = ExportEncoder::opaque(halfTransparent());
    EXPECT_FALSE(white.hasAlphaChannel());
    EXPECT_EQ(white.devicePixelRatio(), 2);
    EXPECT_EQ(white.pixel(0, 0), qRgb(255, 255, 255));

    // Opaque pixels in an alpha format are already what a writer without alpha needs: shared.
    QImage solid(8, 8, QImage::Format_ARGB32_Premultiplied);
    solid.fill(QColor(10, 20, 30));
    const QImage flat = ExportEncoder::opaque(solid);
    EXPECT_EQ(flat.format(), QImage::Format_RGB32);
    // Equal addresses show that only the format label changed and the pixels are shared. It has to
    // be constBits(), because bits() would detach and make a copy.
    EXPECT_EQ(flat.constBits(), solid.constBits());
    EXPECT_EQ(flat.pixel(3, 3), qRgb(10, 20, 30));
}

// The factor is the curve's value as a rounded percentage: quality 0.72 gives 0.456 and is written
// at 46. A truncated value of 45 would produce other bytes.
TEST(ExportEncoderTest, Jpeg_IsWrittenAtTheQualitysCompressionFactor)
{
    const QImage image = test::exportPattern(64, 48, false);
    const struct
    {
        double quality;
        int factorPercent;
    } cases[] = { { 0.9, 69 }, { 0.0, 10 }, { 1.0, 100 }, { 0.72, 46 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.quality);
        EXPECT_EQ(ExportEncoder::data(image, ExportFormat::jpeg, c.quality), qtJpeg(image, c.factorPercent));
    }
}

// JPEG and TIFF are written from the image's rows by our own code: the files must be Qt's, byte
// for byte, for every pixel format and with a colour profile.
TEST(ExportEncoderTest, JpegAndTiffWriters_WriteQtsFilesByteForByte)
{
    QImage transparent = halfTransparent();
    transparent.setDevicePixelRatio(1);
    QImage profiled = test::exportPattern(61, 37, false).convertToFormat(QImage::Format_RGB32);
    profiled.setColorSpace(QColorSpace(QColorSpace::SRgb));
    QImage straight = test::exportPattern(50, 33, true);
    straight.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    const struct
    {
        const char *name;
        QImage image;
    } cases[] = {
        { "opaque", test::exportPattern(64, 48, false).convertToFormat(QImage::Format_RGB32) },
        { "premultiplied", test::exportPattern(64, 48, true).convertToFormat(QImage::Format_ARGB32_Premultiplied) },
        { "premultiplied opaque",
            test::exportPattern(33, 17, false).convertToFormat(QImage::Format_ARGB32_Premultiplied) },
        { "half transparent", transparent },
        { "straight", straight },
        { "sRGB", profiled },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = c.image;
        // Qt's reference files carry 2835 dots per metre, so the image given straight to the
        // writers needs the same density for the bytes to agree.
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        // Straight alpha goes to Qt's writer after being laid on white as a whole.
        if (image.format() != QImage::Format_ARGB32) {
            EXPECT_EQ(JpegWriter::encode(image, 69), qtJpeg(ExportEncoder::opaque(image), 69));
        }
        // An image with nothing transparent is written as Qt writes it without an alpha channel.
        const auto asQtWritesIt
            = [](const QImage &image) { return everyPixelOpaque(image) ? ExportEncoder::opaque(image) : image; };
        EXPECT_EQ(TiffWriter::encode(image), qtWriter(asQtWritesIt(image), "tiff"));
        // And through the encoder, which writes untagged sRGB.
        const QImage untagged = ExportEncoder::untaggedSrgb(c.image);
        // These calls take c.image without the density set above, so the encoder itself has to
        // arrive at the reference's 72 dpi. Quality 0.9 corresponds to JPEG factor 69; the TIFF
        // reference uses no quality.
        EXPECT_EQ(ExportEncoder::data(c.image, ExportFormat::jpeg, 0.9), qtJpeg(ExportEncoder::opaque(untagged), 69));
        EXPECT_EQ(ExportEncoder::data(c.image, ExportFormat::tiff, 0.9), qtWriter(asQtWritesIt(untagged), "tiff"));
    }
}

// BMP is written by our own code too: Qt's file byte for byte, for every row padding (widths 1 to
// 4 leave 1, 2, 3 and 0 bytes), any density, and through the encoder for every pixel format.
TEST(ExportEncoderTest, BmpWriter_WritesQtsFilesByteForByte)
{
    // BMP rows are filled up to a multiple of 4 bytes. Width 61 takes 183 bytes and 1 of padding,
    // as width 1 does, but over a longer row.
    for (const int width : { 1, 2, 3, 4, 61 }) {
        QImage image = test::exportPattern(width, 7, false).convertToFormat(QImage::Format_RGB32);
        // The two axes differ on purpose of the check: swapped densities would change the header.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(11811);
        SCOPED_TRACE(width);
        QByteArray own = BmpWriter::encode(image).value_or(QByteArray());
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // Written directly and not through qtWriter(), which would replace the image's own density
        // with 2835.
        ASSERT_TRUE(QImageWriter(&buffer, "bmp").write(image));
        EXPECT_EQ(own, buffer.data());
        // The second argument overrides the image's density on both axes, so the result matches
        // the reference helper.
        EXPECT_EQ(BmpWriter::encode(image, 2835), qtWriter(image, "bmp"));
    }
    const QImage opaquePremultiplied
        = test::exportPattern(33, 17, false).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const QImage &image : { halfTransparent(), opaquePremultiplied, test::exportPattern(50, 33, true),
             test::exportPattern(37, 5, false).convertToFormat(QImage::Format_RGB888) }) {
        SCOPED_TRACE(image.format());
        EXPECT_EQ(ExportEncoder::data(image, ExportFormat::bmp, 1.0), qtWriter(ExportEncoder::opaque(image), "bmp"));
    }
    // Straight alpha is declined with an empty result; a caller has to lay the image on white
    // before it can use this writer.
    EXPECT_FALSE(BmpWriter::encode(test::exportPattern(8, 8, true).convertToFormat(QImage::Format_ARGB32)));
}

// Saving writes the bytes data() makes. BMP and TIFF are written into the file as they are made:
// images of several runs of rows and several strips (with the offsets libtiff patches in), with
// and without alpha, and one left to Qt's writer.
TEST(ExportEncoderTest, Save_WritesTheBytesOfData)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage large = test::exportPattern(1500, 1100, false).convertToFormat(QImage::Format_RGB32);
    const QImage transparent = test::exportPattern(700, 900, true).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage packed = test::exportPattern(37, 5, false).convertToFormat(QImage::Format_RGB888);
    const struct
    {
        const char *name;
        QImage image;
        ExportFormat format;
    } cases[] = {
        { "BMP, several runs", large, ExportFormat::bmp },
        { "BMP, laid on white", transparent, ExportFormat::bmp },
        { "BMP, Qt's writer", packed, ExportFormat::bmp },
        { "TIFF, several strips", large, ExportFormat::tiff },
        { "TIFF with alpha", transparent, ExportFormat::tiff },
        { "TIFF, Qt's writer", packed, ExportFormat::tiff },
        { "PNG", transparent, ExportFormat::png },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("Saved"));
        // An earlier file under the same name makes sure that saving replaces the content and
        // leaves nothing of it behind.
        ASSERT_TRUE(writeFileAtomically(path, QByteArray("an earlier file")));
        const std::optional<QByteArray> bytes = ExportEncoder::data(c.image, c.format, 1.0);
        ASSERT_TRUE(bytes);
        int error = -1;
        ASSERT_EQ(ExportEncoder::save(c.image, c.format, 1.0, path, &error), ExportEncoder::Saved::written);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of image data.
        EXPECT_TRUE(file.readAll() == *bytes);
        // Hidden files are listed too, so a temporary file left next to the saved one would fail
        // the check.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("Saved") });
    }
    // A null image fails at encoding, before the file matters. The error argument may be left out.
    EXPECT_EQ(ExportEncoder::save(QImage(), ExportFormat::bmp, 1.0, dir.filePath(QStringLiteral("Empty"))),
        ExportEncoder::Saved::notEncoded);
    int error = 0;
    // The folder None does not exist, so the image can be encoded but not stored. That is reported
    // as notWritten, with the system's error number.
    EXPECT_EQ(ExportEncoder::save(large, ExportFormat::tiff, 1.0, dir.filePath(QStringLiteral("None/Saved")), &error),
        ExportEncoder::Saved::notWritten);
    EXPECT_EQ(error, ENOENT);
}

// A streamed writer may give up after writing a part of the file (libtiff failing midway): the file
// starts over for Qt's writer, and what is saved is the whole file data() makes, nothing before it.
TEST(ExportEncoderTest, Save_StartsOver_WhenTheStreamedWriterDeclinesAfterWriting)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage image = test::exportPattern(300, 200, false).convertToFormat(QImage::Format_RGB32);
    for (const ExportFormat format : { ExportFormat::bmp, ExportFormat::tiff }) {
        SCOPED_TRACE(rawValue(format).toStdString());
        const std::optional<QByteArray> bytes = ExportEncoder::data(image, format, 1.0);
        ASSERT_TRUE(bytes);
        // The file's real start, as far as the writer got.
        const ExportEncoder::StreamedWriter declinesAfterItsFirstBytes
            = [&bytes](const QImage &, int, AtomicFileWriter &file) {
                  // Stands in for a writer that fails midway: 4096 real bytes go out, then false
                  // declines the job. The encoded file must be at least that long; the BMP has 300
                  // * 200 * 3 = 180000 bytes of pixels alone. If write() did not start over, these
                  // bytes would remain in front of the complete file.
                  EXPECT_TRUE(file.write(bytes->constData(), 4096));
                  return false;
              };
        const QString path = dir.filePath(QStringLiteral("Saved.") + rawValue(format));
        ASSERT_TRUE(writeFileAtomically(path, QByteArray("an earlier file")));
        AtomicFileWriter file(path);
        ASSERT_EQ(
            ExportEncoder::write(image, format, 1.0, file, declinesAfterItsFirstBytes), ExportEncoder::Saved::written);
        // write() fills the file but leaves the commit to its caller, and the path is read back
        // only after that.
        ASSERT_TRUE(file.commit());
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll() == *bytes);
        EXPECT_TRUE(QImage(path).convertToFormat(QImage::Format_RGB32) == image) << "the file opens as the image";
    }
}

QImage withOneTranslucentPixel()
{
    QImage image = test::exportPattern(21, 13, false).convertToFormat(QImage::Format_ARGB32);
    // The changed pixel is the last one of the 21 by 13 image and has alpha 0. A search for
    // transparency that stops early would miss it and drop the alpha channel.
    image.setPixel(20, 12, qRgba(0, 0, 0, 0));
    return image;
}

// A TIFF has an alpha channel only when something is transparent; either way Qt reads back the
// pixels that were written.
TEST(ExportEncoderTest, Tiff_HasAlphaOnlyWhenSomethingIsTransparent)
{
    const struct
    {
        const char *name;
        QImage image;
        bool alpha;
    } cases[] = {
        { "RGB32", test::exportPattern(64, 48, false).convertToFormat(QImage::Format_RGB32), false },
        { "opaque premultiplied",
            test::exportPattern(33, 17, false).convertToFormat(QImage::Format_ARGB32_Premultiplied), false },
        { "opaque straight", test::exportPattern(33, 17, false).convertToFormat(QImage::Format_ARGB32), false },
        { "half transparent", halfTransparent(), true },
        { "straight, one pixel translucent", withOneTranslucentPixel(), true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = ExportEncoder::data(c.image, ExportFormat::tiff, 1.0).value_or(QByteArray());
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer, "tiff");
        const QImage read = reader.read();
        ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
        // The format alone must not decide: an opaque image in an alpha format is expected without
        // the channel, and a single transparent pixel is enough to bring it in.
        EXPECT_EQ(read.hasAlphaChannel(), c.alpha) << read.format();
        // Compared premultiplied, where a fully transparent pixel is all zero. Colour hidden under
        // alpha 0 therefore cannot cause a difference.
        EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32_Premultiplied),
            c.image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

// The curve is not a straight line over its whole range. Qualities 0, 0.1 and 0.3 lie on one line,
// 0.10 + 0.36667 * quality, so 0.3 gives 0.21, while 0.9 already gives 0.69. Values below 0 or
// above 1 take the end values 0.10 and 1.0. NaN must give 0.10 as well; it compares false with
// everything, so an ordinary range check can let it through.
TEST(ExportEncoderTest, JpegCompressionFactor_FollowsTheCurve)
{
    const struct
    {
        double quality;
        double factor;
    } cases[] = { { 0.9, 0.69 }, { 0.72, 0.456 }, { 0.1, 0.136666667 }, { 1.2, 1.0 }, { -1, 0.10 }, { 0.0, 0.10 },
        { 1.0, 1.0 }, { 0.3, 0.21 }, { 0.975, 0.925 }, { std::nan(""), 0.10 } };
    for (const auto &c : cases)
        EXPECT_NEAR(ExportEncoder::jpegCompressionFactor(c.quality), c.factor, 1e-6) << c.quality;
}

// Includes PDF: a null image has to yield no value in any format, not an empty or broken file.
TEST(ExportEncoderTest, EmptyImage_GivesNothing)
{
    for (ExportFormat format : allExportFormats())
        EXPECT_FALSE(ExportEncoder::data(QImage(), format, 1.0).has_value()) << rawValue(format).toStdString();
}
