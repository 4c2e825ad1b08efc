#include "Imaging/ImageFilters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include <QColorSpace>
#include <QThread>

#include "Imaging/ImageBuffers.h"
#include "Imaging/ParallelLoop.h"

namespace glimark::ImageFilters {

namespace {

constexpr int kChannels = 4;

// Up to this radius the exact kernel (at most 49 taps) is cheap enough and noticeably better than
// box passes, which approximate small Gaussians poorly.
constexpr double kExactKernelMaxRadius = 8.0;

// From this radius on the blur runs on a copy reduced by an integral factor, so that the radius
// there is about kExactKernelMaxRadius, and is scaled back with bilinear interpolation. A Gaussian
// this wide keeps no detail the reduction could lose, and the work drops with the factor squared.
constexpr double kReduceFromRadius = 24.0;

// Box radii never exceed this, so that window sums (255 * (2r + 1)) stay within 32 bits.
constexpr qint64 kMaxBoxRadius = 8'000'000;

// Cell sizes beyond this only add edge copies; capping keeps cell boundaries exact in doubles.
constexpr double kMaxCellSize = 1e12;

// RGB32 is ARGB32 with alpha 255 throughout, which every filter keeps at 255; taking it as it is
// spares converting whole screenshots.
bool isWorkingFormat(QImage::Format format)
{
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGBA8888_Premultiplied
        || format == QImage::Format_RGB32;
}

int alphaByteIndex(QImage::Format format)
{
    if (format == QImage::Format_RGBA8888_Premultiplied)
        return 3;
    return Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 3 : 0;
}

std::optional<QImage> workingImage(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    if (isWorkingFormat(image.format()))
        return image;
    QImage converted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (converted.isNull())
        return std::nullopt;
    return converted;
}

// An uninitialised image with the format, colour space and scale of `image`; null when out of memory.
// Its memory comes from the pool of released buffers: a large filter otherwise spends most of its
// time faulting in a fresh one.
QImage blankLike(const QImage &image)
{
    QImage out = ImageBuffers::make(image.size(), image.format());
    if (!out.isNull()) {
        out.setColorSpace(image.colorSpace());
        out.setDevicePixelRatio(image.devicePixelRatio());
    }
    return out;
}

// Column strips for vertical passes: wide enough to read whole cache lines, enough to keep all cores busy.
int stripWidth(int width)
{
    const int threads = std::max(1, QThread::idealThreadCount());
    const int wanted = (width + threads * 4 - 1) / (threads * 4);
    return std::max(32, (wanted + 15) / 16 * 16);
}

inline uint8_t roundToByte(float value)
{
    return uint8_t(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

// Row access for workers. QImage::scanLine() detaches, which must not run on several threads at once,
// so the pointer is taken once, before the work is spread.
struct Rows
{
    explicit Rows(QImage &image)
        : bits(image.bits())
        , stride(image.bytesPerLine())
    { }
    uint8_t *operator()(qint64 y) const { return bits + stride * y; }
    uint8_t *bits;
    qsizetype stride;
};

// ---- Box passes -------------------------------------------------------------------------------

// A line (row or column) of known values covers the positions [begin, begin + count); positions
// beyond repeat the nearest known value. Box passes along a line write a range of positions that
// may reach past the image, so that later passes see the true clamped extension of the image
// instead of a clamped copy of an already blurred edge.
struct Window
{
    uint32_t below; // positions before the known values
    qint64 first; // known values [first, last], empty when first > last
    qint64 last;
    uint32_t above; // positions after them
};

Window windowAround(qint64 position, qint64 radius, qint64 begin, qint64 count)
{
    const qint64 lo = position - radius - begin;
    const qint64 hi = position + radius - begin;
    Window window;
    window.below = uint32_t(std::max<qint64>(0, std::min<qint64>(hi, -1) - lo + 1));
    window.above = uint32_t(std::max<qint64>(0, hi - std::max<qint64>(lo, count) + 1));
    window.first = std::max<qint64>(lo, 0);
    window.last = std::min<qint64>(hi, count - 1);
    return window;
}

// One box pass along a row: writes positions [dstBegin, dstBegin + dstCount) from known values at
// [srcBegin, srcBegin + srcCount).
void boxRowPass(const uint8_t *src, qint64 srcBegin, int srcCount, uint8_t *dst, qint64 dstBegin, int dstCount,
    qint64 radius, std::vector<uint32_t> &prefix)
{
    prefix.resize(size_t(srcCount + 1) * kChannels);
    for (int c = 0; c < kChannels; ++c)
        prefix[size_t(c)] = 0;
    for (int i = 0; i < srcCount * kChannels; ++i)
        prefix[size_t(i + kChannels)] = prefix[size_t(i)] + src[i];

    const float inverse = 1.0f / float(2 * radius + 1);
    const uint8_t *first = src;
    const uint8_t *last = src + (srcCount - 1) * kChannels;
    for (int x = 0; x < dstCount; ++x) {
        const Window window = windowAround(dstBegin + x, radius, srcBegin, srcCount);
        const size_t a = size_t(std::min(window.first, window.last + 1)) * kChannels;
        const size_t b = size_t(window.last + 1) * kChannels;
        for (int c = 0; c < kChannels; ++c) {
            const uint32_t inner = b > a ? prefix[b + size_t(c)] - prefix[a + size_t(c)] : 0;
            const uint32_t sum = inner + window.below * first[c] + window.above * last[c];
            dst[x * kChannels + c] = roundToByte(float(sum) * inverse);
        }
    }
}

// One box pass down the columns of a strip `bytesWide` bytes wide: writes rows at positions
// [dstBegin, dstBegin + dstCount) from known rows at [srcBegin, srcBegin + srcCount).
void boxColumnPass(const uint8_t *src, qsizetype srcStride, qint64 srcBegin, int srcCount, uint8_t *dst,
    qsizetype dstStride, qint64 dstBegin, int dstCount, int bytesWide, qint64 radius, std::vector<uint32_t> &acc)
{
    auto row
        = [&](qint64 position) { return src + srcStride * std::clamp<qint64>(position - srcBegin, 0, srcCount - 1); };

    const Window window = windowAround(dstBegin, radius, srcBegin, srcCount);
    const uint8_t *firstRow = src;
    const uint8_t *lastRow = src + srcStride * (srcCount - 1);
    acc.resize(size_t(bytesWide));
    for (int i = 0; i < bytesWide; ++i)
        acc[size_t(i)] = window.below * firstRow[i] + window.above * lastRow[i];
    for (qint64 y = window.first; y <= window.last; ++y) {
        const uint8_t *r = src + srcStride * y;
        for (int i = 0; i < bytesWide; ++i)
            acc[size_t(i)] += r[i];
    }

    const float inverse = 1.0f / float(2 * radius + 1);
    for (int y = 0; y < dstCount; ++y) {
        uint8_t *out = dst + dstStride * y;
        for (int i = 0; i < bytesWide; ++i)
            out[i] = roundToByte(float(acc[size_t(i)]) * inverse);
        if (y + 1 < dstCount) {
            const qint64 position = dstBegin + y;
            const uint8_t *entering = row(position + radius + 1);
            const uint8_t *leaving = row(position - radius);
            for (int i = 0; i < bytesWide; ++i)
                acc[size_t(i)] += uint32_t(entering[i]) - uint32_t(leaving[i]);
        }
    }
}

// Radii beyond twice the line's length only pile up more copies of its ends; capping them keeps
// the extended lines of boxPasses within a few times the image.
std::vector<qint64> cappedRadii(const std::vector<qint64> &radii, int length)
{
    std::vector<qint64> capped;
    for (qint64 radius : radii)
        capped.push_back(std::clamp<qint64>(radius, 0, std::min<qint64>(2 * qint64(length), kMaxBoxRadius)));
    return capped;
}

// How far past the image pass `pass` must write: the reach of all the passes after it.
qint64 marginAfter(const std::vector<qint64> &radii, size_t pass)
{
    qint64 margin = 0;
    for (size_t later = pass + 1; later < radii.size(); ++later)
        margin += radii[later];
    return margin;
}

// Successive box passes with the given radii, first along the rows, then down the columns, from
// `src` into `dst` (a different image of the same size and format). The result is that of the
// passes over the image extended without end by its edge pixels.
void boxPasses(const QImage &src, QImage &dst, const std::vector<qint64> &radii)
{
    const int width = src.width();
    const int height = src.height();
    const Rows dstRows(dst);

    const std::vector<qint64> rowRadii = cappedRadii(radii, width);
    const qint64 rowMargin = marginAfter(rowRadii, 0);
    const size_t rowBuffer = size_t(width + 2 * rowMargin) * kChannels;
    Parallel::forEachRange(height, (width + 2 * rowMargin) * qint64(radii.size()), [&](int begin, int end) {
        std::vector<uint32_t> prefix;
        std::vector<uint8_t> a(rowBuffer), b(rowBuffer);
        for (int y = begin; y < end; ++y) {
            const uint8_t *in = src.constScanLine(y);
            qint64 inBegin = 0;
            int inCount = width;
            for (size_t pass = 0; pass < rowRadii.size(); ++pass) {
                const qint64 margin = marginAfter(rowRadii, pass);
                uint8_t *out
                    = margin == 0 && pass + 1 == rowRadii.size() ? dstRows(y) : (pass % 2 == 0 ? a.data() : b.data());
                const int outCount = int(width + 2 * margin);
                boxRowPass(in, inBegin, inCount, out, -margin, outCount, rowRadii[pass], prefix);
                in = out;
                inBegin = -margin;
                inCount = outCount;
            }
        }
    });

    // Each strip of columns runs all its vertical passes on its own, so the passes need no barrier.
    const std::vector<qint64> columnRadii = cappedRadii(radii, height);
    const qint64 columnMargin = marginAfter(columnRadii, 0);
    const int strip = stripWidth(width);
    const int strips = (width + strip - 1) / strip;
    const qsizetype stride = dstRows.stride;
    Parallel::forEachRange(
        strips, qint64(strip) * (height + 2 * columnMargin) * qint64(radii.size()), [&](int begin, int end) {
            std::vector<uint32_t> acc;
            std::vector<uint8_t> original, a, b;
            for (int s = begin; s < end; ++s) {
                const int x0 = s * strip;
                const int bytesWide = (std::min(width, x0 + strip) - x0) * kChannels;
                const size_t extended = size_t(bytesWide) * size_t(height + 2 * columnMargin);
                a.resize(extended);
                b.resize(extended);
                // The last pass writes the strip back in place, so it reads a copy.
                original.resize(size_t(bytesWide) * size_t(height));
                uint8_t *column = dstRows(0) + x0 * kChannels;
                for (int y = 0; y < height; ++y)
                    std::copy_n(column + stride * y, bytesWide, original.data() + qsizetype(bytesWide) * y);

                const uint8_t *in = original.data();
                qint64 inBegin = 0;
                int inCount = height;
                for (size_t pass = 0; pass < columnRadii.size(); ++pass) {
                    const qint64 margin = marginAfter(columnRadii, pass);
                    const bool isLast = pass + 1 == columnRadii.size();
                    uint8_t *out = isLast ? column : (pass % 2 == 0 ? a.data() : b.data());
                    const qsizetype outStride = isLast ? stride : bytesWide;
                    const int outCount = int(height + 2 * margin);
                    boxColumnPass(in, bytesWide, inBegin, inCount, out, outStride, -margin, outCount, bytesWide,
                        columnRadii[pass], acc);
                    in = out;
                    inBegin = -margin;
                    inCount = outCount;
                }
            }
        });
}

// Radii of three box blurs whose succession has the variance of a Gaussian of `sigma`.
std::vector<qint64> boxRadiiForGaussian(double sigma)
{
    constexpr int passes = 3;
    const double ideal = std::sqrt(12.0 * sigma * sigma / passes + 1.0);
    qint64 lower = qint64(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const qint64 upper = lower + 2;
    const double m
        = (12.0 * sigma * sigma - passes * double(lower) * double(lower) - 4.0 * passes * double(lower) - 3.0 * passes)
        / (-4.0 * double(lower) - 4.0);
    const qint64 lowerCount = qint64(std::llround(m));
    std::vector<qint64> radii;
    for (int i = 0; i < passes; ++i) {
        const qint64 size = i < lowerCount ? lower : upper;
        radii.push_back(std::min<qint64>((size - 1) / 2, kMaxBoxRadius));
    }
    return radii;
}

// ---- Inner loops ---------------------------------------------------------------------------------
// Kept apart, on restrict pointers and in blocks of a fixed size, so that the compiler turns them
// into vector code at -O2 too (its cheapest vectoriser model takes only loops of known length).

constexpr int kBlock = 16;

template <typename T> void multiplyAdd(uint32_t *__restrict acc, const T *__restrict values, uint32_t weight, int count)
{
    int i = 0;
    for (; i + kBlock <= count; i += kBlock)
        for (int j = 0; j < kBlock; ++j)
            acc[i + j] += weight * values[i + j];
    for (; i < count; ++i)
        acc[i] += weight * values[i];
}

void fill(uint32_t *__restrict acc, uint32_t value, int count)
{
    std::fill(acc, acc + count, value);
}

// 16.16 fixed point from a sum scaled by 2^24 (the rounding half included).
void narrowTo16(const uint32_t *__restrict acc, uint16_t *__restrict out, int count)
{
    int i = 0;
    for (; i + kBlock <= count; i += kBlock)
        for (int j = 0; j < kBlock; ++j)
            out[i + j] = uint16_t(acc[i + j] >> 8);
    for (; i < count; ++i)
        out[i] = uint16_t(acc[i] >> 8);
}

void narrowTo8(const uint32_t *__restrict acc, uint8_t *__restrict out, int count)
{
    int i = 0;
    for (; i + kBlock <= count; i += kBlock)
        for (int j = 0; j < kBlock; ++j)
            out[i + j] = uint8_t(acc[i + j] >> 24);
    for (; i < count; ++i)
        out[i] = uint8_t(acc[i] >> 24);
}

inline uint8_t sharpenedByte(uint8_t value, float blurred, float amount)
{
    const float v = float(value);
    return uint8_t(std::clamp(v + amount * (v - blurred) + 0.5f, 0.0f, 255.0f));
}

// out = in + amount * (in - blurred), the blur given as an exact-kernel sum scaled by 2^24.
void sharpenFromSums(
    const uint8_t *__restrict in, const uint32_t *__restrict sums, uint8_t *__restrict out, float amount, int count)
{
    // sums >> 8 fits an int exactly; it carries the rounding half, 2^15.
    constexpr float scale = 1.0f / 65536.0f;
    auto blurred = [&](int i) { return float(int32_t(sums[i] >> 8) - 32768) * scale; };
    int i = 0;
    for (; i + kBlock <= count; i += kBlock)
        for (int j = 0; j < kBlock; ++j)
            out[i + j] = sharpenedByte(in[i + j], blurred(i + j), amount);
    for (; i < count; ++i)
        out[i] = sharpenedByte(in[i], blurred(i), amount);
}

void sharpenFromBytes(
    const uint8_t *__restrict in, const uint8_t *__restrict blurred, uint8_t *__restrict out, float amount, int count)
{
    int i = 0;
    for (; i + kBlock <= count; i += kBlock)
        for (int j = 0; j < kBlock; ++j)
            out[i + j] = sharpenedByte(in[i + j], float(blurred[i + j]), amount);
    for (; i < count; ++i)
        out[i] = sharpenedByte(in[i], float(blurred[i]), amount);
}

// Premultiplied colour may not exceed its alpha.
void clampToAlpha(uint8_t *row, int pixels, int alphaIndex)
{
    for (int x = 0; x < pixels; ++x) {
        uint8_t *p = row + x * kChannels;
        const uint8_t alpha = p[alphaIndex];
        if (alpha == 255)
            continue;
        for (int c = 0; c < kChannels; ++c)
            p[c] = std::min(p[c], alpha);
    }
}

// ---- Exact Gaussian ---------------------------------------------------------------------------

// Integer weights for offsets -n..n that sum to exactly 65536, so flat areas stay exactly flat.
std::vector<uint32_t> gaussianKernel(double sigma)
{
    const int n = int(std::ceil(3.0 * sigma));
    std::vector<double> weights(size_t(2 * n + 1));
    double total = 0;
    for (int k = -n; k <= n; ++k) {
        weights[size_t(k + n)] = std::exp(-double(k) * double(k) / (2.0 * sigma * sigma));
        total += weights[size_t(k + n)];
    }
    std::vector<uint32_t> kernel(weights.size());
    int64_t sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        kernel[i] = uint32_t(std::llround(weights[i] / total * 65536.0));
        sum += kernel[i];
    }
    kernel[size_t(n)] = uint32_t(int64_t(kernel[size_t(n)]) + (65536 - sum));
    return kernel;
}

// Blurs `src` with `kernel` along both axes and hands each blurred row to sink(y, sums), where sums
// holds the blurred bytes scaled by 2^24, the rounding half included. Each task keeps only a ring of the 2n + 1
// horizontally blurred rows its current output row needs, so no image-sized buffer is made.
template <typename Sink> void gaussianExact(const QImage &src, double sigma, Sink &&sink)
{
    const std::vector<uint32_t> kernel = gaussianKernel(sigma);
    const int n = int(kernel.size() / 2);
    const int taps = int(kernel.size());
    const int width = src.width();
    const int height = src.height();
    const int bytesPerRow = width * kChannels;

    Parallel::forEachRange(height, qint64(width) * 2 * taps, [&](int begin, int end) {
        std::vector<uint8_t> padded(size_t(width + 2 * n) * kChannels);
        std::vector<uint32_t> acc(static_cast<size_t>(bytesPerRow));
        std::vector<uint16_t> ring(size_t(taps) * size_t(bytesPerRow));
        auto slot = [&](int position) { return &ring[size_t((position - (begin - n)) % taps) * size_t(bytesPerRow)]; };

        // Every term is a whole shifted row, which the compiler turns into wide vector code.
        auto blurRow = [&](int position) {
            const uint8_t *row = src.constScanLine(std::clamp(position, 0, height - 1));
            for (int x = 0; x < n; ++x) {
                std::copy_n(row, kChannels, &padded[size_t(x) * kChannels]);
                std::copy_n(row + (width - 1) * kChannels, kChannels, &padded[size_t(width + n + x) * kChannels]);
            }
            std::copy_n(row, bytesPerRow, &padded[size_t(n) * kChannels]);
            fill(acc.data(), 128u, bytesPerRow);
            for (int t = 0; t < taps; ++t)
                multiplyAdd(acc.data(), &padded[size_t(t) * kChannels], kernel[size_t(t)], bytesPerRow);
            narrowTo16(acc.data(), slot(position), bytesPerRow);
        };

        for (int position = begin - n; position < begin + n; ++position)
            blurRow(position);
        // Largest sum: 65280 * 65536 + 2^23 < 2^32.
        for (int y = begin; y < end; ++y) {
            blurRow(y + n);
            fill(acc.data(), uint32_t(1) << 23, bytesPerRow);
            for (int t = 0; t < taps; ++t)
                multiplyAdd(acc.data(), slot(y - n + t), kernel[size_t(t)], bytesPerRow);
            sink(y, acc.data());
        }
    });
}

// ---- Reduced copies for wide blurs ---------------------------------------------------------------

// Means of factor x factor blocks; blocks cut by the right or bottom edge average what they hold.
QImage reduced(const QImage &src, int factor)
{
    const int width = src.width();
    const int height = src.height();
    QImage small((width + factor - 1) / factor, (height + factor - 1) / factor, src.format());
    if (small.isNull())
        return small;
    const Rows smallRows(small);
    Parallel::forEachRange(small.height(), qint64(width) * factor, [&](int begin, int end) {
        std::vector<uint32_t> columnSums(size_t(width) * kChannels);
        for (int j = begin; j < end; ++j) {
            const int top = j * factor;
            const int bottom = std::min(height, top + factor);
            std::fill(columnSums.begin(), columnSums.end(), 0);
            for (int y = top; y < bottom; ++y) {
                const uint8_t *row = src.constScanLine(y);
                for (int i = 0; i < width * kChannels; ++i)
                    columnSums[size_t(i)] += row[i];
            }
            uint8_t *out = smallRows(j);
            for (int i = 0; i < small.width(); ++i) {
                const int left = i * factor;
                const int right = std::min(width, left + factor);
                const float inverse = 1.0f / float((right - left) * (bottom - top));
                for (int c = 0; c < kChannels; ++c) {
                    uint64_t sum = 0;
                    for (int x = left; x < right; ++x)
                        sum += columnSums[size_t(x) * kChannels + size_t(c)];
                    out[i * kChannels + c] = roundToByte(float(sum) * inverse);
                }
            }
        }
    });
    return small;
}

// Sample positions of a bilinear enlargement along one axis: the two source indices and the weight
// of the second in 1/256, with pixel centres aligned.
struct Taps
{
    int first;
    int second;
    uint32_t weight;
};

std::vector<Taps> enlargementTaps(int length, int smallLength, int factor)
{
    std::vector<Taps> taps(static_cast<size_t>(length));
    for (int x = 0; x < length; ++x) {
        const double u = (x + 0.5) / factor - 0.5;
        const double floorU = std::floor(u);
        const int i = int(floorU);
        taps[size_t(x)] = { std::clamp(i, 0, smallLength - 1), std::clamp(i + 1, 0, smallLength - 1),
            uint32_t(std::lround((u - floorU) * 256.0)) };
    }
    return taps;
}

void blendRows(const uint8_t *__restrict upper, const uint8_t *__restrict lower, uint32_t weight,
    uint32_t *__restrict out, int count)
{
    const uint32_t upperWeight = 256 - weight;
    int i = 0;
    for (; i + kBlock <= count; i += kBlock)
        for (int j = 0; j < kBlock; ++j)
            out[i + j] = upper[i + j] * upperWeight + lower[i + j] * weight;
    for (; i < count; ++i)
        out[i] = upper[i] * upperWeight + lower[i] * weight;
}

void enlargeInto(const QImage &small, int factor, QImage &out)
{
    const int smallWidth = small.width();
    const int width = out.width();
    const std::vector<Taps> columns = enlargementTaps(width, smallWidth, factor);
    const std::vector<Taps> rows = enlargementTaps(out.height(), small.height(), factor);
    const Rows outRows(out);
    Parallel::forEachRange(out.height(), width, [&](int begin, int end) {
        std::vector<uint32_t> blended(size_t(smallWidth) * kChannels);
        const uint32_t *source = blended.data();
        const Taps *taps = columns.data();
        for (int y = begin; y < end; ++y) {
            const Taps &v = rows[size_t(y)];
            blendRows(small.constScanLine(v.first), small.constScanLine(v.second), v.weight, blended.data(),
                smallWidth * kChannels);
            uint8_t *row = outRows(y);
            for (int x = 0; x < width; ++x) {
                const uint32_t *a = source + taps[x].first * kChannels;
                const uint32_t *b = source + taps[x].second * kChannels;
                const uint32_t second = taps[x].weight;
                const uint32_t first = 256 - second;
                for (int c = 0; c < kChannels; ++c)
                    row[x * kChannels + c] = uint8_t((a[c] * first + b[c] * second + 32768) >> 16);
            }
        }
    });
}

// ---- Grid of pixelate and grain -----------------------------------------------------------------

// The cells of one axis that meet [0, length): cell k covers the pixels whose centres lie in
// [origin + k * size, origin + (k + 1) * size). Starts and ends may lie outside the image.
struct Span
{
    qint64 start;
    qint64 end;
    double centre;
};

std::vector<Span> gridSpans(int length, double origin, double size)
{
    std::vector<Span> spans;
    const double first = std::floor((0.5 - origin) / size);
    const double last = std::floor((double(length) - 0.5 - origin) / size);
    auto boundary = [&](double k) { return qint64(std::ceil(origin + k * size - 0.5)); };
    for (double k = first - 1; k <= last + 1; ++k) {
        const qint64 start = boundary(k);
        const qint64 end = boundary(k + 1);
        if (end <= 0 || start >= length || end <= start)
            continue;
        spans.push_back({ start, end, origin + (k + 0.5) * size });
    }
    return spans;
}

bool gridIsUsable(double cellSize, QPointF origin)
{
    return std::isfinite(cellSize) && std::isfinite(origin.x()) && std::isfinite(origin.y())
        && std::abs(origin.x()) < kMaxCellSize && std::abs(origin.y()) < kMaxCellSize;
}

// ---- Grain --------------------------------------------------------------------------------------

uint64_t mix(uint64_t z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Grey of the grain at integer noise coordinates: 0.08 * (r + g + b) + 0.38 for three uniform
// random channels, so between 0.38 and 0.62.
float grainGrey(qint64 x, qint64 y)
{
    const uint64_t h = mix(mix(uint64_t(x)) ^ uint64_t(y));
    const float r = float(h & 0xFFFF) / 65535.0f;
    const float g = float((h >> 16) & 0xFFFF) / 65535.0f;
    const float b = float((h >> 32) & 0xFFFF) / 65535.0f;
    return 0.08f * (r + g + b) + 0.38f;
}

// The W3C soft-light blend of `source` over `backdrop`, both unpremultiplied in [0, 1].
float softLight(float backdrop, float source)
{
    if (source <= 0.5f)
        return backdrop - (1.0f - 2.0f * source) * backdrop * (1.0f - backdrop);
    const float d = backdrop <= 0.25f ? ((16.0f * backdrop - 12.0f) * backdrop + 4.0f) * backdrop : std::sqrt(backdrop);
    return backdrop + (2.0f * source - 1.0f) * (d - backdrop);
}

// An opaque grey layer composited onto a premultiplied pixel with soft light: where the backdrop is
// transparent the grey itself shows.
void blendGrain(const uint8_t *in, uint8_t *out, float grey, int alphaIndex)
{
    const float alpha = float(in[alphaIndex]) / 255.0f;
    for (int c = 0; c < kChannels; ++c) {
        if (c == alphaIndex) {
            out[c] = 255;
            continue;
        }
        const float backdrop = alpha > 0 ? std::min(1.0f, float(in[c]) / 255.0f / alpha) : 0.0f;
        const float value = grey * (1.0f - alpha) + alpha * softLight(backdrop, grey);
        out[c] = roundToByte(value * 255.0f);
    }
}

template <typename Filter> std::optional<QImage> guarded(Filter &&filter)
{
    try {
        return filter();
    } catch (...) {
        // Out of memory inside a worker (the parallel loop rethrows it here): no result rather than a crash.
        return std::nullopt;
    }
}

// Gaussian blur at full resolution into `out`, an image like `src`.
void blurDirect(const QImage &src, double radius, QImage &out)
{
    if (radius <= kExactKernelMaxRadius) {
        const Rows outRows(out);
        const int bytesPerRow = src.width() * kChannels;
        gaussianExact(src, radius,
            [&outRows, bytesPerRow](int y, const uint32_t *sums) { narrowTo8(sums, outRows(y), bytesPerRow); });
    } else {
        boxPasses(src, out, boxRadiiForGaussian(radius));
    }
}

} // namespace

std::optional<QImage> gaussianBlur(const QImage &image, double radius)
{
    if (!std::isfinite(radius))
        return std::nullopt;
    // Far beyond any image size; keeps the box and reduction arithmetic finite.
    radius = std::min(radius, 1e9);
    return guarded([&]() -> std::optional<QImage> {
        const std::optional<QImage> src = workingImage(image);
        if (!src)
            return std::nullopt;
        if (radius <= 0)
            return *src;
        QImage out = blankLike(*src);
        if (out.isNull())
            return std::nullopt;
        // A factor beyond the image's size would only shrink it to one pixel again.
        const int factor = int(std::min(radius / kExactKernelMaxRadius, double(std::max(src->width(), src->height()))));
        if (radius < kReduceFromRadius || factor < 2) {
            blurDirect(*src, radius, out);
            return out;
        }
        QImage small = reduced(*src, factor);
        if (small.isNull())
            return std::nullopt;
        QImage blurred = blankLike(small);
        if (blurred.isNull())
            return std::nullopt;
        // The block means and the bilinear enlargement blur a little themselves (variances
        // factor^2 / 12 and factor^2 / 6); the reduced blur leaves room for them.
        blurDirect(small, std::sqrt(radius * radius - factor * factor / 4.0) / factor, blurred);
        enlargeInto(blurred, factor, out);
        return out;
    });
}

std::optional<QImage> boxBlur(const QImage &image, int radius)
{
    return guarded([&]() -> std::optional<QImage> {
        const std::optional<QImage> src = workingImage(image);
        if (!src)
            return std::nullopt;
        if (radius <= 0)
            return *src;
        QImage out = blankLike(*src);
        if (out.isNull())
            return std::nullopt;
        boxPasses(*src, out, { std::min<qint64>(radius, kMaxBoxRadius) });
        return out;
    });
}

std::optional<QImage> pixelate(const QImage &image, double cellSize, QPointF gridOrigin)
{
    if (!gridIsUsable(cellSize, gridOrigin))
        return std::nullopt;
    return guarded([&]() -> std::optional<QImage> {
        const std::optional<QImage> src = workingImage(image);
        if (!src)
            return std::nullopt;
        QImage out = blankLike(*src);
        if (out.isNull())
            return std::nullopt;
        const double size = std::clamp(cellSize, 1.0, kMaxCellSize);
        const int width = src->width();
        const int height = src->height();
        const std::vector<Span> columns = gridSpans(width, gridOrigin.x(), size);
        const std::vector<Span> rows = gridSpans(height, gridOrigin.y(), size);
        const Rows outRows(out);

        const uint8_t *firstRow = src->constScanLine(0);
        const uint8_t *lastRow = src->constScanLine(height - 1);
        Parallel::forEachRange(
            int(rows.size()), qint64(width) * qint64(std::min<double>(size, height)), [&](int begin, int end) {
                // Column sums of the image rows of one row of cells. Rows of the cell outside the image
                // count as copies of the edge rows; they are weighed in per cell.
                std::vector<uint32_t> columnSums(size_t(width) * kChannels);
                for (int r = begin; r < end; ++r) {
                    const Span &span = rows[size_t(r)];
                    const qint64 top = std::max<qint64>(span.start, 0);
                    const qint64 bottom = std::min<qint64>(span.end, height);
                    const double above = double(top - span.start);
                    const double below = double(span.end - bottom);
                    fill(columnSums.data(), 0, width * kChannels);
                    for (qint64 y = top; y < bottom; ++y)
                        multiplyAdd(columnSums.data(), src->constScanLine(int(y)), 1, width * kChannels);

                    const double rowsCounted = double(span.end - span.start);
                    for (const Span &column : columns) {
                        const qint64 left = std::max<qint64>(column.start, 0);
                        const qint64 right = std::min<qint64>(column.end, width);
                        const uint64_t before = uint64_t(left - column.start);
                        const uint64_t after = uint64_t(column.end - right);
                        const size_t lastPixel = size_t(width - 1) * kChannels;
                        uint64_t inside[kChannels];
                        uint64_t first[kChannels];
                        uint64_t last[kChannels];
                        for (int c = 0; c < kChannels; ++c) {
                            inside[c] = before * columnSums[size_t(c)] + after * columnSums[lastPixel + size_t(c)];
                            first[c] = before * firstRow[c] + after * firstRow[lastPixel + size_t(c)];
                            last[c] = before * lastRow[c] + after * lastRow[lastPixel + size_t(c)];
                        }
                        for (qint64 x = left; x < right; ++x) {
                            for (int c = 0; c < kChannels; ++c) {
                                const size_t i = size_t(x) * kChannels + size_t(c);
                                inside[c] += columnSums[i];
                                first[c] += firstRow[i];
                                last[c] += lastRow[i];
                            }
                        }
                        const double count = rowsCounted * double(column.end - column.start);
                        uint8_t colour[kChannels];
                        for (int c = 0; c < kChannels; ++c) {
                            const double total = double(inside[c]) + above * double(first[c]) + below * double(last[c]);
                            colour[c] = uint8_t(std::clamp(std::floor(total / count + 0.5), 0.0, 255.0));
                        }
                        uint32_t packed;
                        std::memcpy(&packed, colour, sizeof packed);
                        for (qint64 y = top; y < bottom; ++y) {
                            // Scan lines of 32-bit images are 4-byte aligned.
                            auto *row = reinterpret_cast<uint32_t *>(outRows(y));
                            std::fill(row + left, row + right, packed);
                        }
                    }
                }
            });
        return out;
    });
}

std::optional<QImage> grain(QImage image, double cellSize, QPointF gridOrigin, QPoint noiseOffset)
{
    if (!gridIsUsable(cellSize, gridOrigin))
        return std::nullopt;
    return guarded([&]() -> std::optional<QImage> {
        if (image.isNull())
            return std::nullopt;
        QImage work = isWorkingFormat(image.format()) ? std::move(image)
                                                      : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (work.isNull())
            return std::nullopt;
        // Each pixel is read just before it is written, so the work is done in place (bits()
        // detaches first when the caller still shares the pixels).
        const Rows rowsOf(work);
        if (rowsOf.bits == nullptr)
            return std::nullopt;
        const double size = std::clamp(cellSize, 1.0, kMaxCellSize);
        const int width = work.width();
        const int height = work.height();
        const int alphaIndex = alphaByteIndex(work.format());
        const std::vector<Span> columns = gridSpans(width, gridOrigin.x(), size);
        const std::vector<Span> rows = gridSpans(height, gridOrigin.y(), size);

        Parallel::forEachRange(
            int(rows.size()), qint64(width) * qint64(std::min<double>(size, height)), [&](int begin, int end) {
                std::vector<float> greys(columns.size());
                for (int r = begin; r < end; ++r) {
                    const Span &span = rows[size_t(r)];
                    const qint64 noiseY = qint64(std::floor(span.centre)) + noiseOffset.y();
                    for (size_t j = 0; j < columns.size(); ++j)
                        greys[j] = grainGrey(qint64(std::floor(columns[j].centre)) + noiseOffset.x(), noiseY);
                    const qint64 top = std::max<qint64>(span.start, 0);
                    const qint64 bottom = std::min<qint64>(span.end, height);
                    for (qint64 y = top; y < bottom; ++y) {
                        uint8_t *row = rowsOf(y);
                        for (size_t j = 0; j < columns.size(); ++j) {
                            const qint64 left = std::max<qint64>(columns[j].start, 0);
                            const qint64 right = std::min<qint64>(columns[j].end, width);
                            // A mosaic repeats one colour across a cell: blend each run once.
                            uint8_t lastIn[kChannels] = {};
                            uint8_t lastOut[kChannels] = {};
                            bool hasLast = false;
                            for (qint64 x = left; x < right; ++x) {
                                uint8_t *pixel = row + x * kChannels;
                                if (!hasLast || !std::equal(pixel, pixel + kChannels, lastIn)) {
                                    std::copy_n(pixel, kChannels, lastIn);
                                    blendGrain(lastIn, lastOut, greys[j], alphaIndex);
                                    hasLast = true;
                                }
                                std::copy_n(lastOut, kChannels, pixel);
                            }
                        }
                    }
                }
            });
        return work;
    });
}

std::optional<QImage> unsharpMask(const QImage &image, double radius, double intensity)
{
    if (!std::isfinite(radius) || !std::isfinite(intensity))
        return std::nullopt;
    return guarded([&]() -> std::optional<QImage> {
        const std::optional<QImage> src = workingImage(image);
        if (!src)
            return std::nullopt;
        if (radius <= 0)
            return *src;
        QImage out = blankLike(*src);
        if (out.isNull())
            return std::nullopt;
        const Rows outRows(out);
        const float amount = float(intensity);
        const int alphaIndex = alphaByteIndex(src->format());
        const int bytesPerRow = src->width() * kChannels;

        // Opaque formats keep alpha 255, which sharpening leaves alone.
        const bool mayBeTranslucent = src->format() != QImage::Format_RGB32;
        const int width = src->width();
        if (radius <= kExactKernelMaxRadius) {
            gaussianExact(*src, radius, [&](int y, const uint32_t *sums) {
                sharpenFromSums(src->constScanLine(y), sums, outRows(y), amount, bytesPerRow);
                if (mayBeTranslucent)
                    clampToAlpha(outRows(y), width, alphaIndex);
            });
        } else {
            const std::optional<QImage> blurred = gaussianBlur(*src, radius);
            if (!blurred)
                return std::nullopt;
            Parallel::forEachRange(src->height(), width, [&](int begin, int end) {
                for (int y = begin; y < end; ++y) {
                    sharpenFromBytes(src->constScanLine(y), blurred->constScanLine(y), outRows(y), amount, bytesPerRow);
                    if (mayBeTranslucent)
                        clampToAlpha(outRows(y), width, alphaIndex);
                }
            });
        }
        return out;
    });
}

} // namespace glimark::ImageFilters
