/*
 * Encodes small images with WebPEncoder and examines the result in two ways: the RIFF chunk codes
 * tell lossless from lossy and show whether a resolution was recorded, while decoding through Qt
 * shows what happened to the pixels. Calls with a third argument state the dpi; calls without it
 * leave the resolution to the image's device pixel ratio. The expected EXIF bytes are built by
 * hand, independently of the encoder.
 */
#include <gtest/gtest.h>

#include <QtEndian>

#include "Export/WebPEncoder.h"
#include "ExportTestSupport.h"

using namespace glimark;

namespace {

QList<QByteArray> chunkCodes(const QByteArray &webp)
{
    QList<QByteArray> codes;
    for (const auto &chunk : test::riffChunks(webp))
        codes.append(chunk.first);
    return codes;
}

// Without an EXIF chunk the result is empty, which cannot equal the 66 bytes of expectedExif.
QByteArray exifPayload(const QByteArray &webp)
{
    for (const auto &chunk : test::riffChunks(webp)) {
        if (chunk.first == "EXIF")
            return chunk.second;
    }
    return {};
}

// The resolution block as the reading side expects it, written out from the TIFF layout.
QByteArray expectedExif(quint32 dpiTimes1000)
{
    // The 66 bytes are 8 of header, 2 for the entry count, three entries of 12, 4 for the next
    // directory offset (zero, there is none), then two fractions of 8 bytes at offsets 50 and 58.
    QByteArray b(66, '\0');
    auto put16 = [&b](int at, quint16 v) { qToLittleEndian(v, b.data() + at); };
    auto put32 = [&b](int at, quint32 v) { qToLittleEndian(v, b.data() + at); };
    b[0] = 'I';
    b[1] = 'I';
    put16(2, 42);
    put32(4, 8);
    put16(8, 3);
    put16(10, 0x011A), put16(12, 5), put32(14, 1), put32(18, 50);
    put16(22, 0x011B), put16(24, 5), put32(26, 1), put32(30, 58);
    // The unit is a 16-bit value, 2 for inches, and fills the first half of its 4-byte field; the
    // other half stays zero from the initial fill.
    put16(34, 0x0128), put16(36, 3), put32(38, 1), put16(42, 2);
    put32(46, 0);
    // A resolution is a fraction over 1000: 144 dpi is stored as 144000 / 1000.
    put32(50, dpiTimes1000), put32(54, 1000);
    put32(58, dpiTimes1000), put32(62, 1000);
    return b;
}

// A missing or undecodable result becomes a null image, so size and pixel checks on it fail.
QImage decodeWebP(const std::optional<QByteArray> &bytes)
{
    return QImage::fromData(bytes.value_or(QByteArray()), "webp").convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(WebPEncoderTest, QualityOne_IsLosslessFromStraightAlpha)
{
    const QImage straight = test::exportPattern(97, 61, true);
    const QImage premultiplied = straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::optional<QByteArray> webp = WebPEncoder::encode(premultiplied, 1.0, 72);
    ASSERT_TRUE(webp.has_value());
    EXPECT_TRUE(chunkCodes(*webp).contains("VP8L"));
    // What survives premultiplication must come back exactly.
    EXPECT_EQ(test::maxVisibleDifference(decodeWebP(webp), premultiplied.convertToFormat(QImage::Format_ARGB32)), 0);
}

TEST(WebPEncoderTest, HalfTransparentRed_ReachesTheEncoderUnpremultiplied)
{
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    // The fill value is stored as it stands, already premultiplied: red 128 at alpha 128 means
    // straight red 128 × 255 / 128 = 255. Passing the stored values on unconverted would read back
    // as 128.
    image.fill(qRgba(128, 0, 0, 128));
    const QImage decoded = decodeWebP(WebPEncoder::encode(image, 1.0));
    ASSERT_EQ(decoded.size(), image.size());
    EXPECT_EQ(decoded.pixel(1, 1), qRgba(255, 0, 0, 128));
}

TEST(WebPEncoderTest, QualityBelowOne_IsLossy)
{
    const QImage image = test::exportPattern(64, 48, false);
    // Lossless is reserved for quality 1: 0.999 must not round up to it, and values below the
    // range or not a number must still give a lossy file.
    for (double quality : { 0.999, 0.5, 0.0, -1.0, std::nan("") }) {
        const std::optional<QByteArray> webp = WebPEncoder::encode(image, quality, 72);
        ASSERT_TRUE(webp.has_value()) << quality;
        EXPECT_TRUE(chunkCodes(*webp).contains("VP8 ")) << quality;
        EXPECT_FALSE(chunkCodes(*webp).contains("VP8L")) << quality;
        EXPECT_EQ(decodeWebP(webp).size(), image.size());
    }
    // Lower quality, smaller file: the quality reaches the encoder.
    EXPECT_LT(WebPEncoder::encode(image, 0.1, 72)->size(), WebPEncoder::encode(image, 0.95, 72)->size());
}

TEST(WebPEncoderTest, Resolution_IsRecordedOnlyAwayFrom72Dpi)
{
    const QImage image = test::exportPattern(16, 16, false);
    // Half a dpi to either side still counts as 72, and zero, negative and undefined values are
    // treated like it: the file is byte for byte the one for 72.
    for (double dpi : { 72.0, 72.5, 71.5, 0.0, -144.0, std::nan("") }) {
        const std::optional<QByteArray> webp = WebPEncoder::encode(image, 1.0, dpi);
        ASSERT_TRUE(webp.has_value()) << dpi;
        EXPECT_FALSE(chunkCodes(*webp).contains("EXIF")) << dpi;
        EXPECT_EQ(webp, WebPEncoder::encode(image, 1.0, 72)) << dpi;
    }

    const std::optional<QByteArray> at144 = WebPEncoder::encode(image, 1.0, 144);
    ASSERT_TRUE(at144.has_value());
    EXPECT_EQ(exifPayload(*at144), expectedExif(144000));
    // 300.0004 × 1000 is 300000.4, which has to be stored as the whole number 300000.
    EXPECT_EQ(exifPayload(WebPEncoder::encode(image, 0.8, 300.0004).value_or(QByteArray())), expectedExif(300000));
    EXPECT_EQ(decodeWebP(at144), decodeWebP(WebPEncoder::encode(image, 1.0, 72)));
}

TEST(WebPEncoderTest, DevicePixelRatio_GivesTheResolution)
{
    QImage image = test::exportPattern(16, 16, false);
    // No dpi is passed below, so the ratio supplies it: 2 × 72 = 144, while ratio 1 gives 72 and
    // therefore no EXIF chunk.
    image.setDevicePixelRatio(2);
    EXPECT_EQ(exifPayload(WebPEncoder::encode(image, 1.0).value_or(QByteArray())), expectedExif(144000));
    image.setDevicePixelRatio(1);
    EXPECT_FALSE(chunkCodes(WebPEncoder::encode(image, 1.0).value_or(QByteArray())).contains("EXIF"));
}

TEST(WebPEncoderTest, SidesBeyondTheWebPLimit_GiveNothing)
{
    const struct
    {
        // The limit of 16383 is inclusive and holds for width and height separately, even when the
        // other side is a single pixel.
        QSize size;
        bool encodes;
    } cases[] = { { { 16383, 1 }, true }, { { 16384, 1 }, false }, { { 1, 16383 }, true }, { { 1, 16384 }, false },
        { { 0, 0 }, false } };
    for (const auto &c : cases) {
        QImage image(c.size, QImage::Format_ARGB32);
        image.fill(Qt::red);
        EXPECT_EQ(WebPEncoder::encode(image, 0.9, 72).has_value(), c.encodes)
            << c.size.width() << 'x' << c.size.height();
    }
}
