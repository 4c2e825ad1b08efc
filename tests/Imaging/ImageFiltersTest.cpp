/*
 * Checks the image filters (Gaussian and box blur, pixelate, grain and unsharp mask) against slow
 * reference versions and against properties that must hold exactly. Test images are flat, random
 * or hand-drawn, and mostly premultiplied ARGB32. The two blurs are compared byte by byte with a
 * plain convolution in doubles, where the tolerance tells how much rounding or approximation is
 * accepted. The other filters are checked through cell means, edge contrast and unchanged flat
 * areas. Closing tests cover what all filters share: size, format, colour space and scale are
 * kept, and null images and non-finite parameters give no result.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include <QColorSpace>
#include <QImage>
#include <QRandomGenerator>

#include "Imaging/ImageFilters.h"
#include "TestSupport.h"

using namespace glimark;

namespace {

// Fills with the raw stored value, so the caller passes colour channels that are already
// multiplied by alpha and do not exceed it, as in (30, 60, 90, 200). Other formats are reached by
// converting afterwards.
QImage filled(int width, int height, QRgb premultiplied, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(premultiplied);
    return image.convertToFormat(format);
}

QImage noise(int width, int height, quint32 seed, bool opaque = true)
{
    QRandomGenerator random(seed);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Colours are drawn from 0..a, because a premultiplied channel may not exceed its
            // alpha. With a = 0 the bound is 1 and the pixel becomes fully transparent black.
            const int a = opaque ? 255 : int(random.bounded(256));
            row[x] = qRgba(int(random.bounded(a + 1)), int(random.bounded(a + 1)), int(random.bounded(a + 1)), a);
        }
    }
    return image;
}

// Reference filters in doubles, one pixel at a time, with clamped edges.
using Weights = std::vector<double>; // offsets -n..n

// Filters rows first and then columns, which equals the full square kernel because both kernels
// used here are separable. The row results stay unrounded doubles, so rounding happens once, at
// the very end. It works on bytes, four to a pixel, and does not care which channel is which.
QImage convolveReference(const QImage &image, const Weights &weights)
{
    const int n = int(weights.size() / 2);
    const int w = image.width();
    const int h = image.height();
    std::vector<double> rows(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                double sum = 0;
                // Positions outside the image take the nearest edge pixel: with n = 2 and x = 0
                // the columns read are 0, 0, 0, 1, 2. No weight is lost at the border, so it
                // neither darkens nor fades.
                for (int k = -n; k <= n; ++k)
                    sum += weights[size_t(k + n)] * image.constScanLine(y)[std::clamp(x + k, 0, w - 1) * 4 + c];
                rows[(size_t(y) * w + x) * 4 + c] = sum;
            }
    QImage out(image.size(), image.format());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                double sum = 0;
                for (int k = -n; k <= n; ++k)
                    sum += weights[size_t(k + n)] * rows[(size_t(std::clamp(y + k, 0, h - 1)) * w + x) * 4 + c];
                out.scanLine(y)[x * 4 + c] = uchar(std::clamp(std::lround(sum), 0L, 255L));
            }
    return out;
}

// The kernel is cut off at four sigmas, where the weight is about 0.0003 of the centre's: sigma 1
// gives offsets -4..4, nine weights, and sigma 8.5 gives 69.
Weights gaussianWeights(double sigma)
{
    const int n = int(std::ceil(4 * sigma));
    Weights weights;
    double total = 0;
    for (int k = -n; k <= n; ++k) {
        weights.push_back(std::exp(-k * k / (2 * sigma * sigma)));
        total += weights.back();
    }
    // Scaled to a sum of 1, so that a flat image keeps its level despite the cut-off tails.
    for (double &weight : weights)
        weight /= total;
    return weights;
}

Weights boxWeights(int radius)
{
    // Radius 1 gives three weights of 1/3; the width is always odd, so the box is centred on its
    // pixel.
    return Weights(size_t(2 * radius + 1), 1.0 / (2 * radius + 1));
}

// Largest difference of the stored (premultiplied) bytes; unpremultiplying would magnify rounding
// of nearly transparent pixels.
int storedDifference(const QImage &a, const QImage &b)
{
    // Both images must have the same size and four bytes per pixel, since b is read at the
    // positions of a.
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int i = 0; i < a.width() * 4; ++i)
            worst = std::max(worst, std::abs(int(a.constScanLine(y)[i]) - int(b.constScanLine(y)[i])));
    return worst;
}

int channel(const QImage &image, int x, int y, int c)
{
    // The stored byte, not a named colour: which channel c selects depends on the format.
    // Comparing the same c in two images of one format is fine.
    return image.constScanLine(y)[x * 4 + c];
}

} // namespace

TEST(ImageFilters, FlatImages_StayExactlyFlat)
{
    // The blur and unsharp filters appear with a small and a large radius, because the two take
    // different ways of computing that could each round a flat level up or down.
    const struct
    {
        const char *name;
        std::function<std::optional<QImage>(const QImage &)> filter;
    } filters[] = {
        { "gaussian exact", [](const QImage &i) { return ImageFilters::gaussianBlur(i, 2.5); } },
        { "gaussian boxes", [](const QImage &i) { return ImageFilters::gaussianBlur(i, 40); } },
        { "box", [](const QImage &i) { return ImageFilters::boxBlur(i, 7); } },
        { "box wider than image", [](const QImage &i) { return ImageFilters::boxBlur(i, 5000); } },
        { "pixelate", [](const QImage &i) { return ImageFilters::pixelate(i, 13.5, QPointF(7.25, 3)); } },
        { "unsharp exact", [](const QImage &i) { return ImageFilters::unsharpMask(i, 2, 1.5); } },
        { "unsharp boxes", [](const QImage &i) { return ImageFilters::unsharpMask(i, 20, 1.5); } },
    };
    // Opaque, translucent and fully transparent, all valid as premultiplied values.
    const QRgb colours[] = { qRgba(40, 80, 120, 255), qRgba(30, 60, 90, 200), qRgba(0, 0, 0, 0) };
    for (const auto &f : filters) {
        for (QRgb colour : colours) {
            const QImage flat = filled(301, 157, colour);
            const std::optional<QImage> out = f.filter(flat);
            ASSERT_TRUE(out) << f.name;
            EXPECT_EQ(test::maxChannelDifference(*out, flat), 0) << f.name << " colour " << Qt::hex << colour;
        }
    }
}

TEST(ImageFilters, GaussianBlur_MatchesReferenceAcrossBands)
{
    // Tall enough to be split into several bands, so seams between them would show.
    const QImage image = noise(173, 530, 7);
    // The tolerance changes between sigma 8 and 8.5, where the exact kernel gives way to box
    // passes. The two values sit close to that border to pin it from both sides.
    const struct
    {
        double sigma;
        int tolerance;
    } cases[] = { { 1.0, 1 }, { 3.0, 1 }, { 8.0, 1 },
        // Three box passes stand in for the kernel: close, but not to the last level.
        { 8.5, 3 }, { 14.0, 3 } };
    for (const auto &c : cases) {
        const std::optional<QImage> out = ImageFilters::gaussianBlur(image, c.sigma);
        ASSERT_TRUE(out);
        EXPECT_LE(storedDifference(*out, convolveReference(image, gaussianWeights(c.sigma))), c.tolerance)
            << "sigma " << c.sigma;
    }
}

TEST(ImageFilters, WideGaussianBlur_MatchesReferenceOnLargeShapes)
{
    // Wide blurs work on a reduced copy: check shapes, edges and corners against the full kernel.
    QImage image(203, 150, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // A checkerboard with fields of 37 x 29 pixels, which do not divide the image evenly,
            // so cut-off fields lie along the right and bottom edges. The second colour is
            // translucent, and its channels stay below its alpha of 120.
            const bool on = ((x / 37) + (y / 29)) % 2 == 0;
            image.setPixel(x, y, on ? qRgba(250, 120, 10, 255) : qRgba(5, 40, 90, 120));
        }
    // At sigma 40 the reference kernel reaches 160 pixels each way, more than the image's height,
    // so edge clamping has a large share in the result.
    for (double sigma : { 24.0, 40.0 }) {
        const std::optional<QImage> out = ImageFilters::gaussianBlur(image, sigma);
        ASSERT_TRUE(out);
        EXPECT_LE(storedDifference(*out, convolveReference(image, gaussianWeights(sigma))), 3) << "sigma " << sigma;
    }
}

TEST(ImageFilters, BoxBlur_MatchesReferenceWithClampedEdges)
{
    const QImage image = noise(97, 61, 11, false);
    // Radius 100 makes a box 201 wide, larger than the image in both directions, so each window
    // runs over the border on at least one side.
    for (int radius : { 1, 4, 30, 100 }) {
        const std::optional<QImage> out = ImageFilters::boxBlur(image, radius);
        ASSERT_TRUE(out);
        // Rows and columns are rounded separately, so a level of difference is expected.
        EXPECT_LE(storedDifference(*out, convolveReference(image, boxWeights(radius))), 1) << "radius " << radius;
    }
}

TEST(ImageFilters, Blurs_DoNotDarkenOrFadeTheBorder)
{
    // White on the left and black from x = 60 on. Rows are all alike, so only the horizontal step
    // may show in the result.
    QImage image = filled(120, 80, qRgba(255, 255, 255, 255));
    for (int y = 0; y < 80; ++y)
        for (int x = 60; x < 120; ++x)
            image.setPixel(x, y, qRgba(0, 0, 0, 255));
    for (double sigma : { 3.0, 25.0 }) {
        const std::optional<QImage> out = ImageFilters::gaussianBlur(image, sigma);
        ASSERT_TRUE(out);
        for (int y : { 0, 40, 79 }) {
            EXPECT_EQ(qAlpha(out->pixel(0, y)), 255) << sigma;
            EXPECT_EQ(qAlpha(out->pixel(119, y)), 255) << sigma;
            // Columns of a column-constant image stay constant: top and bottom rows see no outside.
            EXPECT_EQ(out->pixel(0, y), out->pixel(0, 40)) << sigma;
            EXPECT_EQ(out->pixel(119, y), out->pixel(119, 40)) << sigma;
        }
        // At sigma 3 the kernel ends 12 pixels out, far from the step at 60, so column 0 stays
        // pure white. At sigma 25 it reaches 100 pixels and takes in some black.
        if (sigma < 10) {
            EXPECT_EQ(qRed(out->pixel(0, 40)), 255);
        }
        // Columns 58 and 61 lie on either side of the step: the blur must soften it without
        // turning it round.
        EXPECT_GT(qRed(out->pixel(58, 40)), qRed(out->pixel(61, 40))) << sigma;
        EXPECT_LT(qRed(out->pixel(58, 40)), 255) << sigma;
    }
}

TEST(ImageFilters, Pixelate_AveragesCellsAnchoredAtOriginAndRepeatsEdges)
{
    // One row of 0, 20, ..., 180 with cells of 4 anchored at x = 5: cells -3..0, 1..4, 5..8, 9..12.
    QImage row(10, 1, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < 10; ++x)
        row.setPixel(x, 0, qRgba(x * 20, x * 20, x * 20, 255));
    const std::optional<QImage> out = ImageFilters::pixelate(row, 4, QPointF(5, 0.5));
    ASSERT_TRUE(out);
    // Cell 1..4 averages 20, 40, 60, 80 to 50, and cell 5..8 averages 100 to 160 to 130. The outer
    // cells are filled up with the edge pixel, so the left one stays 0 and the right one 180.
    const int expected[10] = { 0, 50, 50, 50, 50, 130, 130, 130, 130, 180 };
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(qRed(out->pixel(x, 0)), expected[x]) << "x " << x;
}

TEST(ImageFilters, Pixelate_CellsAreUniformAndHoldTheirMean)
{
    const QImage image = noise(100, 60, 3);
    // The origin (50, 30) puts the grid lines on multiples of 10. The image then splits into 60
    // whole cells, and no edge pixel is repeated in the sums below.
    const std::optional<QImage> out = ImageFilters::pixelate(image, 10, QPointF(50, 30));
    ASSERT_TRUE(out);
    for (int cy = 0; cy < 60; cy += 10) {
        for (int cx = 0; cx < 100; cx += 10) {
            long sum = 0;
            for (int y = cy; y < cy + 10; ++y)
                for (int x = cx; x < cx + 10; ++x) {
                    sum += channel(image, x, y, 1);
                    EXPECT_EQ(out->pixel(x, y), out->pixel(cx, cy));
                }
            // The mean of the 100 source bytes, rounded to the nearest level, must be met exactly.
            EXPECT_EQ(channel(*out, cx, cy, 1), std::lround(sum / 100.0));
        }
    }
}

TEST(ImageFilters, Grain_IsFaintOpaqueUniformPerCellAndRepeatable)
{
    const QImage grey = filled(64, 64, qRgba(128, 128, 128, 255));
    // The last argument decides the pattern: the same point repeats it exactly, and a step of one
    // in x gives another.
    const auto first = ImageFilters::grain(grey, 8, QPointF(32, 32), QPoint(17, 900));
    const auto again = ImageFilters::grain(grey, 8, QPointF(32, 32), QPoint(17, 900));
    const auto moved = ImageFilters::grain(grey, 8, QPointF(32, 32), QPoint(18, 900));
    ASSERT_TRUE(first && again && moved);
    EXPECT_EQ(test::maxChannelDifference(*first, *again), 0);
    EXPECT_GT(test::maxChannelDifference(*first, *moved), 0);
    // Works in place only on pixels nobody else holds.
    EXPECT_EQ(test::maxChannelDifference(grey, filled(64, 64, qRgba(128, 128, 128, 255))), 0);

    QSet<QRgb> values;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb p = first->pixel(x, y);
            // The origin (32, 32) is a multiple of the cell size 8, so cells start at multiples of
            // 8: x = 13 belongs to the cell at 8.
            EXPECT_EQ(p, first->pixel(x / 8 * 8, y / 8 * 8));
            EXPECT_NEAR(qRed(p), 128, 16);
            EXPECT_EQ(qAlpha(p), 255);
            values.insert(p);
        }
    // There are 64 cells; more than 8 distinct values show that the grain really varies between
    // them.
    EXPECT_GT(values.size(), 8);

    // Over transparent pixels the grey of the grain itself shows, opaque.
    const auto clear = ImageFilters::grain(filled(16, 16, 0), 4, QPointF(0, 0), QPoint(0, 0));
    ASSERT_TRUE(clear);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(qAlpha(clear->pixel(x, y)), 255);
            // The range 96..159 runs from 128 - 32 to 128 + 31, about twice the spread allowed
            // over the opaque grey above.
            EXPECT_GE(qRed(clear->pixel(x, y)), 96);
            EXPECT_LE(qRed(clear->pixel(x, y)), 159);
        }
}

TEST(ImageFilters, UnsharpMask_RaisesEdgeContrastAndLeavesFlatAreas)
{
    // A step from 100 to 150 at x = 40. Sharpening must push column 39 below 100 and column 40
    // above 150, while the outermost columns, about 40 pixels away, keep their exact level.
    QImage image = filled(80, 40, qRgba(100, 100, 100, 255));
    for (int y = 0; y < 40; ++y)
        for (int x = 40; x < 80; ++x)
            image.setPixel(x, y, qRgba(150, 150, 150, 255));
    for (double radius : { 1.0, 2.0, 12.0 }) {
        const std::optional<QImage> out = ImageFilters::unsharpMask(image, radius, 1.5);
        ASSERT_TRUE(out);
        EXPECT_LT(qRed(out->pixel(39, 20)), 100) << radius;
        EXPECT_GT(qRed(out->pixel(40, 20)), 150) << radius;
        EXPECT_EQ(qRed(out->pixel(0, 20)), 100) << radius;
        EXPECT_EQ(qRed(out->pixel(79, 20)), 150) << radius;
        EXPECT_EQ(qAlpha(out->pixel(39, 20)), 255) << radius;
    }
    // An amount of zero adds nothing of the difference, so the image must come back unchanged.
    const std::optional<QImage> none = ImageFilters::unsharpMask(image, 2, 0);
    ASSERT_TRUE(none);
    EXPECT_EQ(test::maxChannelDifference(*none, image), 0);
}

TEST(ImageFilters, UnsharpMask_KeepsPremultipliedPixelsValid)
{
    const QImage image = noise(90, 70, 5, false);
    for (double radius : { 1.0, 10.0 }) {
        const std::optional<QImage> out = ImageFilters::unsharpMask(image, radius, 1.5);
        ASSERT_TRUE(out);
        for (int y = 0; y < out->height(); ++y)
            for (int x = 0; x < out->width(); ++x) {
                const QRgb p = out->pixel(x, y);
                // Sharpening overshoots, and a colour may rise where its alpha does not. The
                // result has to be limited to the alpha, or the pixel is no longer valid in a
                // premultiplied format.
                ASSERT_LE(std::max({ qRed(p), qGreen(p), qBlue(p) }), qAlpha(p)) << x << "," << y;
            }
    }
}

TEST(ImageFilters, KeepSizeColourSpaceScaleAndPremultipliedFormat)
{
    QImage source = noise(40, 30, 9).convertToFormat(QImage::Format_RGB32);
    source.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    source.setDevicePixelRatio(2);
    QImage rgba = noise(40, 30, 9, false).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QImage packed = source.convertToFormat(QImage::Format_RGB888);
    // The two formats with four bytes per pixel come back as they were. RGB888 has three, so its
    // result is expected in premultiplied ARGB32.
    const struct
    {
        QImage input;
        QImage::Format format;
    } inputs[] = { { source, QImage::Format_RGB32 }, { rgba, QImage::Format_RGBA8888_Premultiplied },
        { packed, QImage::Format_ARGB32_Premultiplied } };
    for (const auto &in : inputs) {
        // Sigma 3 and 30 are both here, since the narrow and the wide blur must each carry over
        // the format and the metadata.
        const std::optional<QImage> outs[] = {
            ImageFilters::gaussianBlur(in.input, 3),
            ImageFilters::gaussianBlur(in.input, 30),
            ImageFilters::boxBlur(in.input, 2),
            ImageFilters::pixelate(in.input, 6, {}),
            ImageFilters::grain(in.input, 6, {}, {}),
            ImageFilters::unsharpMask(in.input, 2, 1),
        };
        for (const auto &out : outs) {
            ASSERT_TRUE(out);
            EXPECT_EQ(out->size(), in.input.size());
            EXPECT_EQ(out->format(), in.format);
            EXPECT_EQ(out->colorSpace(), in.input.colorSpace());
            EXPECT_EQ(out->devicePixelRatio(), in.input.devicePixelRatio());
        }
    }
    // An RGBA8888 blur treats its channels like ARGB32 ones.
    const auto viaRgba = ImageFilters::gaussianBlur(rgba, 3);
    // The channels are moved to ARGB32 order before this blur and after the other one; both orders
    // must end in the same picture.
    const auto viaArgb = ImageFilters::gaussianBlur(rgba.convertToFormat(QImage::Format_ARGB32_Premultiplied), 3);
    ASSERT_TRUE(viaRgba && viaArgb);
    EXPECT_EQ(test::maxChannelDifference(*viaRgba, *viaArgb), 0);
}

TEST(ImageFilters, RejectNullImagesAndNonFiniteParameters)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QImage image = filled(8, 8, qRgba(1, 2, 3, 255));
    EXPECT_FALSE(ImageFilters::gaussianBlur(QImage(), 2));
    EXPECT_FALSE(ImageFilters::boxBlur(QImage(), 2));
    EXPECT_FALSE(ImageFilters::pixelate(QImage(), 4, {}));
    EXPECT_FALSE(ImageFilters::grain(QImage(), 4, {}, {}));
    EXPECT_FALSE(ImageFilters::unsharpMask(QImage(), 2, 1));
    EXPECT_FALSE(ImageFilters::gaussianBlur(image, nan));
    EXPECT_FALSE(ImageFilters::pixelate(image, inf, {}));
    // A NaN in the origin alone is enough for a refusal, even with a valid cell size.
    EXPECT_FALSE(ImageFilters::grain(image, 4, QPointF(nan, 0), {}));
    EXPECT_FALSE(ImageFilters::unsharpMask(image, 2, inf));
    // Huge but finite parameters finish quickly and keep flat images flat.
    const auto wide = ImageFilters::gaussianBlur(image, 1e12);
    // With the origin at the centre, four giant cells meet in the image and nearly all of each
    // lies outside it.
    const auto huge = ImageFilters::pixelate(image, 1e300, QPointF(4, 4));
    ASSERT_TRUE(wide && huge);
    EXPECT_EQ(test::maxChannelDifference(*wide, image), 0);
    EXPECT_EQ(test::maxChannelDifference(*huge, image), 0);
}
