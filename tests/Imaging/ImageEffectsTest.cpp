/*
 * Checks the pixelate and blur effects that hide a region of a screenshot, along with the cache
 * behind them. Regions are given in points and results come back in pixels, so the tests build
 * random images at a chosen scale and compare sizes, colours and cell borders. Whether a result
 * came from the cache is read from QImage::cacheKey(), which copies of one image share and a newly
 * computed image does not. The cache and its byte budget are shared by the whole process, so the
 * budget test restores the old value when it ends.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include <QColorSpace>
#include <QImage>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentRun>

#include "Imaging/ImageEffects.h"
#include "TestSupport.h"

using namespace glimark;

namespace {

// A screenshot-like source: random opaque pixels, `pixelsPerPoint` pixels per point.
QImage source(int pointWidth, int pointHeight, double pixelsPerPoint, quint32 seed = 1)
{
    // The size is given in points and multiplied here: 300 x 200 points at 2 pixels per point make
    // 600 x 400 pixels. A fixed seed yields the same pixels on each run.
    QImage image(int(pointWidth * pixelsPerPoint), int(pointHeight * pixelsPerPoint), QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = 0xFF000000u | (random.generate() & 0xFFFFFFu);
    }
    image.setDevicePixelRatio(pixelsPerPoint);
    return image;
}

} // namespace

TEST(ImageEffects, CellSizesFollowRegionStrengthAndScale)
{
    // The large regions fit a twelfth of the short side times the strength: 900 / 12 = 75, three
    // times that is 225, and 9000 / 12 * 0.05 = 37.5. At 400 x 200 a twelfth would be under 17,
    // yet the cell is 28, which strength 3 triples to 84 and strength 0.4 does not lower. That
    // floor shrinks for tiny regions: 8 at 20 pixels and 6 at 4 pixels.
    const struct
    {
        QSize pixels;
        double pixelsPerPoint;
        double strength;
        double cell;
    } cases[] = {
        { { 400, 200 }, 2, 1, 28 },
        { { 400, 200 }, 2, 0.4, 28 },
        { { 400, 200 }, 2, 3, 84 },
        { { 1200, 900 }, 1, 1, 75 },
        { { 1200, 900 }, 1, 3, 225 },
        { { 20, 20 }, 2, 1, 8 },
        { { 4, 4 }, 1, 1, 6 },
        // Zero and negative strengths count as 0.05; the minimum cell still holds.
        { { 1200, 900 }, 1, 0, 14 },
        { { 1200, 900 }, 1, -2, 14 },
        { { 12000, 9000 }, 1, 0, 37.5 },
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(ImageEffects::pixelateCellSize(c.pixels, c.strength, c.pixelsPerPoint), c.cell)
            << c.pixels.width() << "x" << c.pixels.height() << " strength " << c.strength;
}

TEST(ImageEffects, BlurRadiiFollowShortSideAndStrength)
{
    // The radius is an eighth of the short side times the strength: 200 / 8 = 25, and 75 at
    // strength 3. Strength 0.2 would give 5, but 6 is the least. Zero and negative strengths count
    // as 0.05 here too: 2000 / 8 * 0.05 = 12.5.
    const struct
    {
        QSize pixels;
        double strength;
        double radius;
    } cases[] = { { { 400, 200 }, 1, 25 }, { { 400, 200 }, 3, 75 }, { { 400, 200 }, 0.2, 6 },
        { { 4000, 2000 }, 0, 12.5 }, { { 4000, 2000 }, -1, 12.5 } };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(ImageEffects::blurRadius(c.pixels, c.strength), c.radius) << "strength " << c.strength;
}

TEST(ImageEffects, PixelateWorksAtPixelResolutionOnAGridAnchoredAtTheCentre)
{
    // 200 x 100 points at 2 pixels per point: 400 x 200 pixels, cells of 28 around (200, 100).
    const QImage image = source(300, 200, 2);
    const auto result = ImageEffects::obscuredRegion(image, QRectF(20, 30, 200, 100), ObscureStyle::pixelate, 1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->size(), QSize(400, 200));
    EXPECT_EQ(result->devicePixelRatio(), 2);
    EXPECT_EQ(result->deviceIndependentSize(), QSizeF(200, 100));

    // One whole cell to the right of and below the centre: 28 pixels from (200, 100) must all have
    // one colour.
    for (int y = 100; y < 128; ++y)
        for (int x = 200; x < 228; ++x)
            ASSERT_EQ(result->pixel(x, y), result->pixel(200, 100)) << x << "," << y;
    // Colours change across the grid lines x = 200 and y = 100, and nowhere inside the cells.
    int across = 0;
    int inside = 0;
    for (int i = 0; i < 200; ++i) {
        // Each pass compares two pairs across a grid line, 400 in all. More than 300 must differ,
        // which leaves room for neighbouring cells that happen to share a colour.
        across += result->pixel(199, i) != result->pixel(200, i);
        across += result->pixel(i, 99) != result->pixel(i, 100);
        // Columns 201 and 202, like rows 101 and 102, lie in the same cell, so even one difference
        // means the grid is shifted.
        inside += result->pixel(201, i) != result->pixel(202, i);
        inside += result->pixel(i, 101) != result->pixel(i, 102);
    }
    EXPECT_GT(across, 300);
    EXPECT_EQ(inside, 0);
}

TEST(ImageEffects, BlurSmoothsTheRegionWithoutFadingItsBorder)
{
    const QImage image = source(200, 200, 1);
    const auto result = ImageEffects::obscuredRegion(image, QRectF(10, 10, 100, 60), ObscureStyle::blur, 1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->size(), QSize(100, 60));
    // Random pixels averaged over a radius of 7.5: every channel ends close to the mean.
    for (int y = 10; y < 50; y += 7)
        for (int x = 10; x < 90; x += 7) {
            const QRgb p = result->pixel(x, y);
            EXPECT_EQ(qAlpha(p), 255);
            // The channels are uniform over 0..255 with a mean near 128. A single raw pixel would
            // often miss it by more than 40, an average rarely.
            EXPECT_NEAR(qGreen(p), 128, 40) << x << "," << y;
        }

    // On a flat image, anything mixed in from outside the border would change the edge pixels, so
    // the result must match the input exactly.
    QImage flat(80, 80, QImage::Format_ARGB32_Premultiplied);
    flat.fill(qRgba(10, 100, 200, 255));
    const auto flatResult = ImageEffects::obscuredRegion(flat, QRectF(0, 0, 80, 80), ObscureStyle::blur, 2);
    ASSERT_TRUE(flatResult);
    EXPECT_EQ(test::maxChannelDifference(*flatResult, flat), 0);
}

TEST(ImageEffects, RegionsAreRoundedOutwardAndClippedToTheImage)
{
    const QImage image = source(100, 100, 2);
    // The image is 100 x 100 points at 2 pixels per point, so each expected size is twice the
    // rounded and clipped size in points. The last row spans 40..60 in both directions: 20 points,
    // 40 pixels.
    const struct
    {
        QRectF rect;
        QSize pixels;
    } cases[] = {
        { { 10.2, 10, 0.6, 5 }, { 2, 10 } }, // 10.2..10.8 becomes one point wide
        { { 10.5, 20.5, 9, 9 }, { 20, 20 } }, // 10.5..19.5 becomes 10..20
        { { -10, -10, 50, 50 }, { 80, 80 } }, // clipped at the top-left corner
        { { 90, 95, 40, 40 }, { 20, 10 } }, // clipped at the bottom-right corner
        { { 60, 60, -20, -20 }, { 40, 40 } }, // a rectangle given from its far corner
    };
    for (const auto &c : cases) {
        const auto result = ImageEffects::obscuredRegion(image, c.rect, ObscureStyle::blur, 1);
        ASSERT_TRUE(result) << c.rect.x() << "," << c.rect.y();
        EXPECT_EQ(result->size(), c.pixels) << c.rect.x() << "," << c.rect.y();
    }
}

TEST(ImageEffects, GivesNothingForOtherStylesEmptyRegionsAndMissingPixels)
{
    const QImage image = source(100, 100, 1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QRectF inside(10, 10, 30, 30);
    // Solid and stripes need no source pixels to be worked on, so a valid image and region still
    // give no result.
    EXPECT_FALSE(ImageEffects::obscuredRegion(image, inside, ObscureStyle::solid, 1));
    EXPECT_FALSE(ImageEffects::obscuredRegion(image, inside, ObscureStyle::stripes, 1));
    EXPECT_FALSE(ImageEffects::obscuredRegion(QImage(), inside, ObscureStyle::pixelate, 1));
    EXPECT_FALSE(ImageEffects::obscuredRegion(QImage(), inside, ObscureStyle::blur, 1));
    EXPECT_FALSE(ImageEffects::obscuredRegion(image, QRectF(10, 10, 0, 30), ObscureStyle::pixelate, 1));
    EXPECT_FALSE(ImageEffects::obscuredRegion(image, QRectF(200, 10, 30, 30), ObscureStyle::pixelate, 1));
    // This region spans -40..0 and only touches the image's corner, so nothing is left after
    // clipping.
    EXPECT_FALSE(ImageEffects::obscuredRegion(image, QRectF(-40, -40, 40, 40), ObscureStyle::blur, 1));
    EXPECT_FALSE(ImageEffects::obscuredRegion(image, QRectF(nan, 10, 30, 30), ObscureStyle::blur, 1));
    EXPECT_FALSE(ImageEffects::obscuredRegion(image, QRectF(10, 10, inf, 30), ObscureStyle::blur, 1));
    EXPECT_FALSE(ImageEffects::obscuredRegion(image, inside, ObscureStyle::pixelate, nan));
    EXPECT_FALSE(ImageEffects::obscuredRegion(image, inside, ObscureStyle::blur, inf));
    // Huge finite strengths still give a result (and do not hang).
    EXPECT_TRUE(ImageEffects::obscuredRegion(image, inside, ObscureStyle::blur, 1e300));
    EXPECT_TRUE(ImageEffects::obscuredRegion(image, inside, ObscureStyle::pixelate, 1e300));
}

TEST(ImageEffects, KeepsTheSourceColourSpaceAndHidesThePixels)
{
    QImage image = source(120, 80, 1);
    // This only tags the image and leaves its pixel values alone, so they can still be compared
    // directly below.
    image.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    for (ObscureStyle style : { ObscureStyle::pixelate, ObscureStyle::blur }) {
        const auto result = ImageEffects::obscuredRegion(image, QRectF(0, 0, 120, 80), style, 1);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->colorSpace(), image.colorSpace());
        int unchanged = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 120; ++x)
                unchanged += result->pixel(x, y) == image.pixel(x, y);
        // A few of the 9600 random pixels may happen to equal their replacement; 40 or more would
        // mean the source shows through.
        EXPECT_LT(unchanged, 40) << int(style);
    }
}

TEST(ImageEffects, RepeatedCallsReturnTheCachedImage)
{
    const QImage image = source(200, 200, 1, 21);
    const QRectF rect(10, 10, 50, 40);
    for (ObscureStyle style : { ObscureStyle::pixelate, ObscureStyle::blur }) {
        const auto first = ImageEffects::obscuredRegion(image, rect, style, 1);
        ASSERT_TRUE(first);
        // The same rounded region and strength in hundredths share one result.
        const auto same = ImageEffects::obscuredRegion(image, QRectF(10.4, 10.1, 49.5, 39.8), style, 1.004);
        ASSERT_TRUE(same);
        // The second rectangle spans 10.4..59.9 by 10.1..49.9, which rounds outward to 10..60 by
        // 10..50, the same as rect. Strength 1.004 rounds to 100 hundredths, while 1.01 below is
        // 101 and needs a result of its own.
        EXPECT_EQ(same->cacheKey(), first->cacheKey());

        const auto stronger = ImageEffects::obscuredRegion(image, rect, style, 1.01);
        ASSERT_TRUE(stronger);
        EXPECT_NE(stronger->cacheKey(), first->cacheKey());

        // A new image object (an edit, a crop) computes afresh, even with the same pixels.
        const QImage replaced = image.copy();
        const auto recomputed = ImageEffects::obscuredRegion(replaced, rect, style, 1);
        ASSERT_TRUE(recomputed);
        EXPECT_NE(recomputed->cacheKey(), first->cacheKey());
        // The different key proves a new computation and the zero difference proves that it is
        // repeatable.
        EXPECT_EQ(test::maxChannelDifference(*recomputed, *first), 0);
    }
    const auto pixelated = ImageEffects::obscuredRegion(image, rect, ObscureStyle::pixelate, 1);
    const auto blurred = ImageEffects::obscuredRegion(image, rect, ObscureStyle::blur, 1);
    ASSERT_TRUE(pixelated && blurred);
    // The style is part of what identifies a result, so equal region and strength do not mix the
    // two effects.
    EXPECT_NE(pixelated->cacheKey(), blurred->cacheKey());
}

TEST(ImageEffects, CacheOfOneImageIsEmptiedBeyond240Results)
{
    const QImage image = source(300, 10, 1, 33);
    // Each x gives a region of its own and so one more cache entry. The image is 300 wide, so even
    // x = 241 lies fully inside. A missing result would give 0.
    auto resultAt = [&](int x) {
        const auto result = ImageEffects::obscuredRegion(image, QRectF(x, 0, 2, 2), ObscureStyle::blur, 1);
        return result ? result->cacheKey() : 0;
    };
    const qint64 firstKey = resultAt(0);
    for (int x = 1; x < 241; ++x)
        resultAt(x);
    // This call is a hit and adds no entry, so the count is still 241 when the next line adds one
    // more.
    EXPECT_EQ(resultAt(0), firstKey); // 241 entries are kept
    resultAt(241); // the 242nd empties the dictionary first
    // The entry that caused the emptying is itself kept, so both calls find it.
    EXPECT_EQ(resultAt(241), resultAt(241));
    EXPECT_NE(resultAt(0), firstKey);
}

TEST(ImageEffects, CacheStaysWithinItsByteBudget)
{
    // Remembered because the budget outlives this test and is put back at its end.
    const qsizetype budget = ImageEffects::cacheBudgetBytes();
    ImageEffects::clearCache();
    ImageEffects::setCacheBudgetBytes(1024 * 1024);
    const QImage image = source(400, 400, 1, 44);
    std::vector<qint64> keys;
    for (int i = 0; i < 20; ++i) {
        // 200 x 200 pixels: 160 KB each, 3.2 MB in all.
        const auto result = ImageEffects::obscuredRegion(image, QRectF(i, i, 200, 200), ObscureStyle::blur, 1);
        ASSERT_TRUE(result);
        keys.push_back(result->cacheKey());
        EXPECT_LE(ImageEffects::cachedBytes(), 1024 * 1024);
    }
    // The budget of 1,048,576 bytes holds six results of 160,000 bytes. The newest must still be
    // there and the oldest must have made way.
    EXPECT_EQ(
        ImageEffects::obscuredRegion(image, QRectF(19, 19, 200, 200), ObscureStyle::blur, 1)->cacheKey(), keys.back());
    EXPECT_NE(
        ImageEffects::obscuredRegion(image, QRectF(0, 0, 200, 200), ObscureStyle::blur, 1)->cacheKey(), keys.front());

    // A result larger than the whole budget is still returned, just not kept.
    const QImage big = source(800, 600, 1, 45);
    // 800 x 600 x 4 = 1,920,000 bytes, well over the budget.
    const auto large = ImageEffects::obscuredRegion(big, QRectF(0, 0, 800, 600), ObscureStyle::pixelate, 1);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->size(), QSize(800, 600));
    ImageEffects::setCacheBudgetBytes(budget);
}

TEST(ImageEffects, ConcurrentCallsForOneRegionShareOneResult)
{
    const QImage image = source(600, 400, 1, 55);
    std::vector<QFuture<qint64>> futures;
    for (int i = 0; i < 6; ++i)
        futures.push_back(QtConcurrent::run([&image] {
            // The image is captured by reference. That holds because the test waits for the result
            // of all six futures before the image goes out of scope.
            const auto result = ImageEffects::obscuredRegion(image, QRectF(5, 5, 500, 300), ObscureStyle::pixelate, 2);
            return result ? result->cacheKey() : qint64(0);
        }));
    const qint64 key = futures.front().result();
    // Zero stands for a missing result; without this check six failures would pass as equal.
    EXPECT_NE(key, 0);
    for (auto &future : futures)
        EXPECT_EQ(future.result(), key);
}
