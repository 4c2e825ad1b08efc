#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include <gif_lib.h>

#include "Export/GifEncoder.h"
#include "ExportTestSupport.h"

using namespace glimark;

namespace {

QImage decodeGif(const std::optional<QByteArray> &bytes)
{
    return QImage::fromData(bytes.value_or(QByteArray()), "gif").convertToFormat(QImage::Format_ARGB32);
}

// What a GIF holds: its colour table, one index per pixel, and the transparent index if any.
struct IndexedGif
{
    std::vector<QRgb> colors;
    std::vector<int> indices;
    int transparent = -1;
};

IndexedGif readIndexed(const QByteArray &bytes)
{
    struct Source
    {
        const QByteArray &bytes;
        qsizetype offset = 0;
    } source { bytes };
    const auto read = [](GifFileType *gif, GifByteType *out, int length) {
        auto *s = static_cast<Source *>(gif->UserData);
        const int n = int(std::min<qsizetype>(length, s->bytes.size() - s->offset));
        std::memcpy(out, s->bytes.constData() + s->offset, size_t(n));
        s->offset += n;
        return n;
    };
    IndexedGif result;
    int error = 0;
    GifFileType *gif = DGifOpen(&source, read, &error);
    if (!gif)
        return result;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount == 1) {
        const SavedImage &image = gif->SavedImages[0];
        const ColorMapObject *map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        for (int i = 0; map && i < map->ColorCount; ++i)
            result.colors.push_back(qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue));
        const int count = image.ImageDesc.Width * image.ImageDesc.Height;
        result.indices.assign(image.RasterBits, image.RasterBits + count);
        GraphicsControlBlock control;
        if (DGifSavedExtensionToGCB(gif, 0, &control) == GIF_OK)
            result.transparent = control.TransparentColor;
    }
    DGifCloseFile(gif, &error);
    return result;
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

// A capture with translucent pixels often comes premultiplied: its colours are those of the
// straight image, whichever way it is stored.
TEST(GifEncoderTest, PremultipliedTranslucentPixels_KeepTheirColours)
{
    const QRgb straight[] = {
        qRgba(0, 0, 255, 128),
        qRgba(0, 0, 255, 192),
        qRgba(255, 40, 0, 200),
        qRgba(30, 160, 90, 254),
        qRgba(10, 20, 30, 255),
    };
    for (bool withTransparentPixel : { false, true }) {
        SCOPED_TRACE(withTransparentPixel);
        QImage image(int(std::size(straight)) + 1, 1, QImage::Format_ARGB32);
        for (int x = 0; x < int(std::size(straight)); ++x)
            image.setPixel(x, 0, straight[x]);
        image.setPixel(int(std::size(straight)), 0, withTransparentPixel ? qRgba(0, 0, 0, 0) : qRgb(255, 255, 255));
        const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage expected = decodeGif(GifEncoder::encode(premultiplied.convertToFormat(QImage::Format_ARGB32)));
        const QImage decoded = decodeGif(GifEncoder::encode(premultiplied));
        ASSERT_EQ(decoded.size(), image.size());
        EXPECT_EQ(decoded.pixel(1, 0), qRgb(63, 63, 255)) << "0000ff at 3/4 over white";
        for (int x = 0; x < image.width(); ++x)
            EXPECT_EQ(decoded.pixel(x, 0), expected.pixel(x, 0)) << "pixel " << x;
    }
}

// Each pixel takes the nearest entry of the palette, and of equally near ones the first, so the
// same image always gives the same file.
TEST(GifEncoderTest, ManyColours_EachPixelTakesTheFirstOfItsNearestEntries)
{
    struct Case
    {
        const char *name;
        QImage image;
    };
    QImage gradient(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y) {
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgb(x * 255 / 399, y * 255 / 299, 200 - (x + y) % 64));
    }
    const Case cases[] = {
        { "gradient", gradient },
        { "pattern", test::exportPattern(320, 240, false) },
        { "pattern with transparency", test::exportPattern(320, 240, true) },
    };
    int totalTies = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QByteArray> bytes = GifEncoder::encode(c.image);
        ASSERT_TRUE(bytes.has_value());
        const IndexedGif gif = readIndexed(*bytes);
        ASSERT_EQ(gif.indices.size(), size_t(c.image.width()) * size_t(c.image.height()));
        const QImage straight = c.image.convertToFormat(QImage::Format_ARGB32);
        // The colour table is padded to a power of two with entries no pixel may take.
        int used = 0;
        for (int index : gif.indices) {
            if (index != gif.transparent)
                used = std::max(used, index);
        }
        int wrong = 0;
        int ties = 0; // pixels with more than one nearest entry
        for (int y = 0; y < straight.height(); ++y) {
            for (int x = 0; x < straight.width(); ++x) {
                const int index = gif.indices[size_t(y) * size_t(straight.width()) + size_t(x)];
                const QRgb pixel = straight.pixel(x, y);
                if (qAlpha(pixel) != 255) // left to the transparency tests
                    continue;
                int first = -1;
                int best = std::numeric_limits<int>::max();
                int nearest = 0;
                for (int i = 0; i <= used && i < int(gif.colors.size()); ++i) {
                    if (i == gif.transparent)
                        continue;
                    const QRgb entry = gif.colors[size_t(i)];
                    const int dr = qRed(pixel) - qRed(entry);
                    const int dg = qGreen(pixel) - qGreen(entry);
                    const int db = qBlue(pixel) - qBlue(entry);
                    const int distance = dr * dr + dg * dg + db * db;
                    if (distance < best) {
                        best = distance;
                        first = i;
                        nearest = 1;
                    } else if (distance == best) {
                        ++nearest;
                    }
                }
                ties += nearest > 1;
                if (index != first && ++wrong <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << " took entry " << index << ", not " << first;
            }
        }
        EXPECT_EQ(wrong, 0);
        totalTies += ties;
    }
    EXPECT_GT(totalTies, 0) << "without equally near entries the images test nothing of the rule";
}
