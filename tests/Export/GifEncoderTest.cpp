#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "Export/GifEncoder.h"
#include "ExportTestSupport.h"

using namespace glimark;

namespace {

QImage decodeGif(const std::optional<QByteArray> &bytes)
{
    return QImage::fromData(bytes.value_or(QByteArray()), "gif").convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(GifEncoderTest, FewColours_AreKeptExactlyWithTransparency)
{
    // 200 colours plus transparent pixels: one more than the palette can hold with a transparent
    // entry would still be exact, so stay clearly inside.
    QImage image(90, 70, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int c = (x * 7 + y * 3) % 200;
            image.setPixel(x, y, (x + y) % 11 == 0 ? qRgba(0, 0, 0, 0) : qRgb(c, 255 - c, (c * 5) & 0xFF));
        }
    }
    EXPECT_EQ(test::maxVisibleDifference(decodeGif(GifEncoder::encode(image)), image), 0);
}

TEST(GifEncoderTest, ManyColours_AreQuantizedCloseToTheOriginal)
{
    const QImage image = test::exportPattern(320, 240, false);
    const QImage decoded = decodeGif(GifEncoder::encode(image));
    ASSERT_EQ(decoded.size(), image.size());

    std::set<QRgb> colours;
    double error = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb a = image.pixel(x, y);
            const QRgb b = decoded.pixel(x, y);
            colours.insert(b);
            error += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    }
    EXPECT_LE(colours.size(), 256u);
    // Mean error per channel: dithering spreads it, but the picture stays close.
    EXPECT_LT(error / (3.0 * image.width() * image.height()), 12.0);
    // Flat areas stay close to their colour.
    EXPECT_LE(test::maxVisibleDifference(decoded.copy(0, 0, 20, 20), image.copy(0, 0, 20, 20)), 6);
}

TEST(GifEncoderTest, OversizedOrEmptyImage_GivesNothing)
{
    EXPECT_FALSE(GifEncoder::encode(QImage()).has_value());
    QImage wide(GifEncoder::maxDimension + 1, 1, QImage::Format_RGB32);
    wide.fill(Qt::white);
    EXPECT_FALSE(GifEncoder::encode(wide).has_value());
    QImage widest(GifEncoder::maxDimension, 1, QImage::Format_RGB32);
    widest.fill(Qt::white);
    EXPECT_EQ(decodeGif(GifEncoder::encode(widest)).size(), widest.size());
}

TEST(GifEncoderTest, ManyColours_MapEachPixelToANearEntry_KeepWhiteAndFlatAreasClean)
{
    // A gradient of thousands of colours over most of the image, a white flat band, and a
    // small block of a blue that nothing else comes near: the palette must still serve it.
    QImage image(400, 300, QImage::Format_ARGB32);
    const QRect white(0, 250, 400, 50);
    const QRect blue(380, 10, 6, 6);
    image.fill(Qt::white);
    for (int y = 0; y < 250; ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / 399, y * 255 / 249, 200 - (x + y) % 64));
    }
    for (int y = blue.top(); y <= blue.bottom(); ++y) {
        for (int x = blue.left(); x <= blue.right(); ++x)
            image.setPixel(x, y, qRgb(127, 166, 217));
    }
    const QImage decoded = decodeGif(GifEncoder::encode(image));
    ASSERT_EQ(decoded.size(), image.size());

    EXPECT_EQ(test::maxVisibleDifference(decoded.copy(white), image.copy(white)), 0) << "white stays white";
    EXPECT_LE(test::maxVisibleDifference(decoded.copy(blue), image.copy(blue)), 24) << "the minority colour";
    // Every pixel lands near its colour: no dark speckles over the gradient.
    EXPECT_LE(test::maxVisibleDifference(decoded, image), 40);
}

TEST(GifEncoderTest, HalfOpaquePixelsAreKept_OverWhite_FainterOnesTransparent)
{
    QImage image(4, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 255, 128)); // half opaque: kept, over white
    image.setPixel(1, 0, qRgba(0, 0, 255, 127)); // just under half: transparent
    image.setPixel(2, 0, qRgba(255, 0, 0, 255));
    image.setPixel(3, 0, qRgba(0, 0, 0, 0));
    const QImage decoded = decodeGif(GifEncoder::encode(image));
    ASSERT_EQ(decoded.size(), image.size());
    EXPECT_EQ(decoded.pixel(0, 0), qRgb(127, 127, 255));
    EXPECT_EQ(qAlpha(decoded.pixel(1, 0)), 0);
    EXPECT_EQ(decoded.pixel(2, 0), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(decoded.pixel(3, 0)), 0);
}
