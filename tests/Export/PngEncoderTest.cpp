#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <QRandomGenerator>

#include "Export/PngEncoder.h"
#include "Imaging/ImageBuffers.h"
#include "ExportTestSupport.h"
#include "TestSupport.h"

using namespace glimark;

namespace {

QImage decodePng(const QByteArray &bytes)
{
    return QImage::fromData(bytes, "png").convertToFormat(QImage::Format_ARGB32);
}

int colorType(const QByteArray &png)
{
    // Signature (8), IHDR length and type (8), width and height (8), bit depth (1).
    return png.size() > 25 ? int(uchar(png[25])) : -1;
}

} // namespace

// Sizes that give one row, one column, a single band and several bands (whose deflate streams
// must join into one).
TEST(PngEncoderTest, EveryShapeAndPixelFormat_ReadsBackExactly)
{
    const QSize sizes[] = { { 1, 1 }, { 1, 2500 }, { 2500, 1 }, { 97, 61 }, { 701, 1003 } };
    const QImage::Format formats[] = { QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32,
        QImage::Format_RGB888, QImage::Format_RGBA8888 };
    for (const QSize size : sizes) {
        for (const bool transparency : { false, true }) {
            const QImage pattern = test::exportPattern(size.width(), size.height(), transparency);
            for (const QImage::Format format : formats) {
                const QImage image = pattern.convertToFormat(format);
                SCOPED_TRACE(testing::Message() << size.width() << 'x' << size.height() << " format " << format
                                                << " transparency " << transparency);
                const std::optional<QByteArray> png = PngEncoder::encode(image);
                ASSERT_TRUE(png.has_value());
                // Unpremultiplying may round differently from Qt's own conversion, by one at most.
                const int tolerance = format == QImage::Format_ARGB32_Premultiplied ? 1 : 0;
                EXPECT_LE(test::maxChannelDifference(decodePng(*png), image.convertToFormat(QImage::Format_ARGB32)),
                    tolerance);
            }
        }
    }
}

// The encoder's work memory is taken again from call to call: what an earlier image left in it,
// opaque or not, must not reach the bytes of the next one.
TEST(PngEncoderTest, WorkMemoryOfAnEarlierImage_ChangesNoByte)
{
    QImage image = test::exportPattern(1500, 1100, false).convertToFormat(QImage::Format_RGB32);
    // A first row that halves from pixel to pixel is filtered against the one above it, which
    // must read as zeros however the memory was used before.
    auto *first = reinterpret_cast<quint32 *>(image.scanLine(0));
    for (int x = 0; x < image.width(); ++x)
        first[x] = 0xFF000000u | (0x010101u * (255u >> (x % 9)));
    ImageBuffers::clear();
    const std::optional<QByteArray> fresh = PngEncoder::encode(image);
    ASSERT_TRUE(fresh.has_value());
    EXPECT_EQ(test::maxChannelDifference(decodePng(*fresh), image), 0);
    for (const bool transparency : { false, true }) {
        SCOPED_TRACE(transparency ? "after a transparent image" : "after an opaque image");
        // Noise, so that no row it leaves behind looks like a fresh one.
        QImage other(image.size(), QImage::Format_ARGB32);
        QRandomGenerator noise(7);
        for (int y = 0; y < other.height(); ++y) {
            auto *row = reinterpret_cast<quint32 *>(other.scanLine(y));
            for (int x = 0; x < other.width(); ++x)
                row[x] = noise.generate() | (transparency ? 0u : 0xFF000000u);
        }
        ASSERT_TRUE(PngEncoder::encode(other).has_value());
        EXPECT_GT(ImageBuffers::pooledBytes(), 0) << "the work memory went back to the pool";
        EXPECT_EQ(PngEncoder::encode(image), fresh);
    }
    ImageBuffers::clear();
}

TEST(PngEncoderTest, EveryCompressionLevel_ReadsBackExactly)
{
    const QImage image = test::exportPattern(640, 900, true);
    for (int level = 0; level <= 9; ++level) {
        PngEncoder::Options options;
        options.compressionLevel = level;
        const std::optional<QByteArray> png = PngEncoder::encode(image, options);
        ASSERT_TRUE(png.has_value()) << level;
        EXPECT_EQ(test::maxChannelDifference(decodePng(*png), image), 0) << level;
    }
}

// Whether a pixel is transparent comes out of the rows while they are compressed; the last pixel
// of a single band and of an image of many bands must still be seen.
TEST(PngEncoderTest, AlphaChannel_IsWrittenOnlyWhenSomethingIsTransparent)
{
    for (const QSize size : { QSize(50, 40), QSize(701, 1003) }) {
        SCOPED_TRACE(testing::Message() << size.width() << 'x' << size.height());
        const QImage opaque = test::exportPattern(size.width(), size.height(), false)
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(colorType(PngEncoder::encode(opaque).value_or(QByteArray())), 2);

        QImage oneClearPixel = opaque;
        const QPoint last(size.width() - 1, size.height() - 1);
        oneClearPixel.setPixel(last, qRgba(0, 0, 0, 0));
        const QByteArray png = PngEncoder::encode(oneClearPixel).value_or(QByteArray());
        EXPECT_EQ(colorType(png), 6);
        EXPECT_EQ(test::maxChannelDifference(decodePng(png), oneClearPixel.convertToFormat(QImage::Format_ARGB32)), 0);
    }
}

TEST(PngEncoderTest, Resolution_IsRecordedInDotsPerMeter)
{
    const QImage image = test::exportPattern(10, 10, false);
    EXPECT_EQ(QImage::fromData(PngEncoder::encode(image).value_or(QByteArray()), "png").dotsPerMeterX(), 2835);

    PngEncoder::Options options;
    options.dotsPerMeter = 5669;
    EXPECT_EQ(QImage::fromData(PngEncoder::encode(image, options).value_or(QByteArray()), "png").dotsPerMeterY(), 5669);
}

TEST(PngEncoderTest, EmptyImage_GivesNothing)
{
    EXPECT_FALSE(PngEncoder::encode(QImage()).has_value());
    EXPECT_FALSE(PendingPng::start(QImage(), {}).isValid());
    EXPECT_FALSE(PendingPng().bytes().has_value());
}

// One encoding for several parts: each holder, on its own thread and asking at once, gets every
// byte encode() gives with the same options, also after the one who started it has let go.
TEST(PngEncoderTest, PendingEncoding_GivesEveryHolderTheWholeFile_OnAnyThread)
{
    const QImage image = test::exportPattern(1500, 1000, false).convertToFormat(QImage::Format_RGB32);
    PngEncoder::Options options;
    options.dotsPerMeter = 5669;
    const std::optional<QByteArray> expected = PngEncoder::encode(image, options);
    ASSERT_TRUE(expected);

    std::optional<PendingPng> started = PendingPng::start(image, options);
    ASSERT_TRUE(started->isValid());
    EXPECT_EQ(started->options(), options);
    std::vector<std::optional<QByteArray>> received(4);
    std::vector<std::thread> holders;
    for (std::optional<QByteArray> &bytes : received)
        holders.emplace_back([&bytes, pending = *started] { bytes = pending.bytes(); });
    started.reset();
    for (std::thread &holder : holders)
        holder.join();
    for (const std::optional<QByteArray> &bytes : received) {
        ASSERT_TRUE(bytes);
        EXPECT_TRUE(*bytes == *expected);
    }
}
