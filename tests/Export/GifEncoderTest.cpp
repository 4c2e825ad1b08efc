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
