#include "Editor/ImageFilters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include <QColorSpace>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

namespace glimark::ImageFilters {

namespace {

constexpr int kChannels = 4;

// Up to this radius the exact kernel (at most 49 taps) is cheap enough and noticeably better than
// box passes, which approximate small Gaussians poorly.
constexpr double kExactKernelMaxRadius = 8.0;

// Box radii are capped here so that clamped window sums (255 * (2r + 1)) stay within 32 bits. On
// any image Qt can hold, a wider window changes no 8-bit value: the repeated edge pixels already
// outweigh the rest of the row by far more than 255 to 1.
constexpr qint64 kMaxBoxRadius = 8'000'000;

// Cell sizes beyond this only add edge copies; capping keeps cell boundaries exact in doubles.
constexpr double kMaxCellSize = 1e12;

// Below this much work per task the thread hand-off costs more than it saves.
constexpr qint64 kMinWorkPerTask = 1 << 15;

bool isWorkingFormat(QImage::Format format)
{
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGBA8888_Premultiplied;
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
QImage blankLike(const QImage &image)
{
    QImage out(image.size(), image.format());
    if (!out.isNull()) {
        out.setColorSpace(image.colorSpace());
        out.setDevicePixelRatio(image.devicePixelRatio());
    }
    return out;
}

// Runs body(begin, end) over [0, count) in contiguous ranges on the global thread pool, or inline when
// the work is small. blockingMap also works from inside a pool thread: the caller takes part in the
// work instead of waiting for a free thread.
template <typename Body>
void parallelFor(int count, qint64 workPerItem, Body &&body)
{
    if (count <= 0)
        return;
    const qint64 threads = std::max(1, QThread::idealThreadCount());
    const qint64 byWork = std::max<qint64>(1, qint64(count) * std::max<qint64>(workPerItem, 1) / kMinWorkPerTask);
    const int tasks = int(std::min<qint64>({qint64(count), threads * 4, byWork}));
    if (tasks <= 1) {
        body(0, count);
        return;
    }
    std::vector<std::pair<int, int>> ranges;
    ranges.reserve(size_t(tasks));
    for (int t = 0; t < tasks; ++t)
        ranges.emplace_back(int(qint64(count) * t / tasks), int(qint64(count) * (t + 1) / tasks));
    QtConcurrent::blockingMap(ranges, [&body](const std::pair<int, int> &range) { body(range.first, range.second); });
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
    explicit Rows(QImage &image) : bits(image.bits()), stride(image.bytesPerLine()) {}
    uint8_t *operator()(qint64 y) const { return bits + stride * y; }
    uint8_t *bits;
    qsizetype stride;
};

// ---- Box passes -------------------------------------------------------------------------------

// One box pass along a row of `width` pixels: each output is the mean of the 2r + 1 pixels centred
// on it, indices clamped to the row.
void boxRowPass(const uint8_t *src, uint8_t *dst, int width, qint64 radius, std::vector<uint32_t> &prefix)
{
    prefix.resize(size_t(width + 1) * kChannels);
    for (int c = 0; c < kChannels; ++c)
        prefix[size_t(c)] = 0;
    for (int i = 0; i < width * kChannels; ++i)
        prefix[size_t(i + kChannels)] = prefix[size_t(i)] + src[i];

    const float inverse = 1.0f / float(2 * radius + 1);
    const uint8_t *first = src;
    const uint8_t *last = src + (width - 1) * kChannels;
    for (int x = 0; x < width; ++x) {
        const qint64 lo = x - radius;
        const qint64 hi = x + radius;
        const uint32_t below = lo < 0 ? uint32_t(-lo) : 0;
        const uint32_t above = hi > width - 1 ? uint32_t(hi - (width - 1)) : 0;
        const size_t a = size_t(std::max<qint64>(lo, 0)) * kChannels;
        const size_t b = size_t(std::min<qint64>(hi, width - 1) + 1) * kChannels;
        for (int c = 0; c < kChannels; ++c) {
            const uint32_t sum = prefix[b + size_t(c)] - prefix[a + size_t(c)] + below * first[c] + above * last[c];
            dst[x * kChannels + c] = roundToByte(float(sum) * inverse);
        }
    }
}

// One box pass down the columns of a strip `bytesWide` bytes wide and `height` rows high.
void boxColumnPass(const uint8_t *src, qsizetype srcStride, uint8_t *dst, qsizetype dstStride, int bytesWide,
                   int height, qint64 radius, std::vector<uint32_t> &acc)
{
    acc.assign(size_t(bytesWide), 0);
    auto row = [&](qint64 y) { return src + srcStride * std::clamp<qint64>(y, 0, height - 1); };

    // Window of row 0: r copies of the first row, then rows 0..r clamped.
    const uint32_t below = uint32_t(radius);
    const qint64 lastInside = std::min<qint64>(radius, height - 1);
    const uint32_t above = uint32_t(radius - lastInside);
    for (int i = 0; i < bytesWide; ++i)
        acc[size_t(i)] = below * row(0)[i] + above * row(height - 1)[i];
    for (qint64 y = 0; y <= lastInside; ++y) {
        const uint8_t *r = row(y);
        for (int i = 0; i < bytesWide; ++i)
            acc[size_t(i)] += r[i];
    }

    const float inverse = 1.0f / float(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        uint8_t *out = dst + dstStride * y;
        for (int i = 0; i < bytesWide; ++i)
            out[i] = roundToByte(float(acc[size_t(i)]) * inverse);
        if (y + 1 < height) {
            const uint8_t *entering = row(y + radius + 1);
            const uint8_t *leaving = row(y - radius);
            for (int i = 0; i < bytesWide; ++i)
                acc[size_t(i)] += uint32_t(entering[i]) - uint32_t(leaving[i]);
        }
    }
}

// Successive box passes with the given radii, first along the rows, then down the columns, from
// `src` into `dst` (a different image of the same size and format).
void boxPasses(const QImage &src, QImage &dst, const std::vector<qint64> &radii)
{
    const int width = src.width();
    const int height = src.height();
    const int bytesPerRow = width * kChannels;
    const Rows dstRows(dst);

    parallelFor(height, qint64(width) * qint64(radii.size()), [&](int begin, int end) {
        std::vector<uint32_t> prefix;
        std::vector<uint8_t> a(static_cast<size_t>(bytesPerRow)), b(static_cast<size_t>(bytesPerRow));
        for (int y = begin; y < end; ++y) {
            const uint8_t *in = src.constScanLine(y);
            for (size_t pass = 0; pass < radii.size(); ++pass) {
                uint8_t *out = pass + 1 == radii.size() ? dstRows(y) : (pass % 2 == 0 ? a.data() : b.data());
                boxRowPass(in, out, width, radii[pass], prefix);
                in = out;
            }
        }
    });

    // Each strip of columns runs all its vertical passes on its own, so the passes need no barrier.
    const int strip = stripWidth(width);
    const int strips = (width + strip - 1) / strip;
    const qsizetype stride = dstRows.stride;
    parallelFor(strips, qint64(strip) * height * qint64(radii.size()), [&](int begin, int end) {
        std::vector<uint32_t> acc;
        std::vector<uint8_t> a, b;
        for (int s = begin; s < end; ++s) {
            const int x0 = s * strip;
            const int bytesWide = (std::min(width, x0 + strip) - x0) * kChannels;
            a.resize(size_t(bytesWide) * size_t(height));
            b.resize(size_t(bytesWide) * size_t(height));
            uint8_t *column = dstRows(0) + x0 * kChannels;
            const uint8_t *in = column;
            qsizetype inStride = stride;
            for (size_t pass = 0; pass < radii.size(); ++pass) {
                const bool isLast = pass + 1 == radii.size();
                uint8_t *out = isLast ? column : (pass % 2 == 0 ? a.data() : b.data());
                const qsizetype outStride = isLast ? stride : bytesWide;
                boxColumnPass(in, inStride, out, outStride, bytesWide, height, radii[pass], acc);
                in = out;
                inStride = outStride;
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
    const double m = (12.0 * sigma * sigma - passes * double(lower) * double(lower) - 4.0 * passes * double(lower)
                      - 3.0 * passes)
                     / (-4.0 * double(lower) - 4.0);
    const qint64 lowerCount = qint64(std::llround(m));
    std::vector<qint64> radii;
    for (int i = 0; i < passes; ++i) {
        const qint64 size = i < lowerCount ? lower : upper;
        radii.push_back(std::min<qint64>((size - 1) / 2, kMaxBoxRadius));
    }
    return radii;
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

// Blurs rows [begin, end) of `src` with `kernel` and hands each blurred row to sink(y, acc), where
// acc holds the blurred bytes scaled by 2^24. Works on a private band of horizontally blurred rows,
// so no image-sized buffer is needed.
template <typename Sink>
void gaussianBand(const QImage &src, const std::vector<uint32_t> &kernel, int begin, int end, Sink &&sink)
{
    const int width = src.width();
    const int height = src.height();
    const int n = int(kernel.size() / 2);
    const int bytesPerRow = width * kChannels;
    const int bandRows = end - begin + 2 * n;

    std::vector<uint8_t> padded(size_t(width + 2 * n) * kChannels);
    std::vector<uint16_t> band(size_t(bandRows) * size_t(bytesPerRow));
    for (int k = 0; k < bandRows; ++k) {
        const uint8_t *row = src.constScanLine(std::clamp(begin - n + k, 0, height - 1));
        for (int x = 0; x < n; ++x) {
            std::copy_n(row, kChannels, &padded[size_t(x) * kChannels]);
            std::copy_n(row + (width - 1) * kChannels, kChannels, &padded[size_t(width + n + x) * kChannels]);
        }
        std::copy_n(row, bytesPerRow, &padded[size_t(n) * kChannels]);
        uint16_t *out = &band[size_t(k) * size_t(bytesPerRow)];
        for (int x = 0; x < width; ++x) {
            uint32_t acc[kChannels] = {128, 128, 128, 128};
            const uint8_t *p = &padded[size_t(x) * kChannels];
            for (size_t t = 0; t < kernel.size(); ++t) {
                for (int c = 0; c < kChannels; ++c)
                    acc[c] += kernel[t] * p[t * kChannels + size_t(c)];
            }
            for (int c = 0; c < kChannels; ++c)
                out[x * kChannels + c] = uint16_t(acc[c] >> 8);
        }
    }

    // Largest sum: 65280 * 65536 + 2^23 < 2^32.
    std::vector<uint32_t> acc(static_cast<size_t>(bytesPerRow));
    for (int y = begin; y < end; ++y) {
        std::fill(acc.begin(), acc.end(), uint32_t(1) << 23);
        for (size_t t = 0; t < kernel.size(); ++t) {
            const uint16_t *row = &band[size_t(y - begin + int(t)) * size_t(bytesPerRow)];
            const uint32_t weight = kernel[t];
            for (int i = 0; i < bytesPerRow; ++i)
                acc[size_t(i)] += weight * row[i];
        }
        sink(y, acc);
    }
}

template <typename Sink>
void gaussianExact(const QImage &src, double sigma, Sink &&sink)
{
    const std::vector<uint32_t> kernel = gaussianKernel(sigma);
    const int n = int(kernel.size() / 2);
    // Bands of at least 4n rows keep the recomputed margins small.
    const int minRows = std::max(64, 4 * n);
    const int height = src.height();
    const int bands = std::max(1, height / minRows);
    parallelFor(bands, qint64(src.width()) * minRows * qint64(kernel.size()), [&](int begin, int end) {
        for (int band = begin; band < end; ++band)
            gaussianBand(src, kernel, int(qint64(height) * band / bands), int(qint64(height) * (band + 1) / bands), sink);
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
        spans.push_back({start, end, origin + (k + 0.5) * size});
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

template <typename Filter>
std::optional<QImage> guarded(Filter &&filter)
{
    try {
        return filter();
    } catch (...) {
        // Out of memory inside a worker (QtConcurrent rethrows it here): no result rather than a crash.
        return std::nullopt;
    }
}

} // namespace

std::optional<QImage> gaussianBlur(const QImage &image, double radius)
{
    if (!std::isfinite(radius))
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
        if (radius <= kExactKernelMaxRadius) {
            const Rows outRows(out);
            gaussianExact(*src, radius, [&outRows](int y, const std::vector<uint32_t> &acc) {
                uint8_t *row = outRows(y);
                for (size_t i = 0; i < acc.size(); ++i)
                    row[i] = uint8_t(acc[i] >> 24);
            });
        } else {
            boxPasses(*src, out, boxRadiiForGaussian(radius));
        }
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
        boxPasses(*src, out, {std::min<qint64>(radius, kMaxBoxRadius)});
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

        parallelFor(int(rows.size()), qint64(width) * qint64(std::min<double>(size, height)), [&](int begin, int end) {
            // Column sums of one row of cells, rows outside the image counted as copies of the edge row.
            std::vector<uint64_t> columnSums(size_t(width) * kChannels);
            for (int r = begin; r < end; ++r) {
                const Span &span = rows[size_t(r)];
                const qint64 top = std::max<qint64>(span.start, 0);
                const qint64 bottom = std::min<qint64>(span.end, height);
                const uint64_t above = uint64_t(top - span.start);
                const uint64_t below = uint64_t(span.end - bottom);
                const uint8_t *firstRow = src->constScanLine(0);
                const uint8_t *lastRow = src->constScanLine(height - 1);
                for (int i = 0; i < width * kChannels; ++i)
                    columnSums[size_t(i)] = above * firstRow[i] + below * lastRow[i];
                for (qint64 y = top; y < bottom; ++y) {
                    const uint8_t *row = src->constScanLine(int(y));
                    for (int i = 0; i < width * kChannels; ++i)
                        columnSums[size_t(i)] += row[i];
                }

                const double rowsCounted = double(span.end - span.start);
                for (const Span &column : columns) {
                    const qint64 left = std::max<qint64>(column.start, 0);
                    const qint64 right = std::min<qint64>(column.end, width);
                    const double before = double(left - column.start);
                    const double after = double(column.end - right);
                    uint8_t colour[kChannels];
                    const double count = rowsCounted * double(column.end - column.start);
                    for (int c = 0; c < kChannels; ++c) {
                        double total = before * double(columnSums[size_t(c)])
                                       + after * double(columnSums[size_t(width - 1) * kChannels + size_t(c)]);
                        for (qint64 x = left; x < right; ++x)
                            total += double(columnSums[size_t(x) * kChannels + size_t(c)]);
                        colour[c] = uint8_t(std::clamp(std::floor(total / count + 0.5), 0.0, 255.0));
                    }
                    for (qint64 y = top; y < bottom; ++y) {
                        uint8_t *row = outRows(y);
                        for (qint64 x = left; x < right; ++x)
                            std::copy_n(colour, kChannels, row + x * kChannels);
                    }
                }
            }
        });
        return out;
    });
}

std::optional<QImage> grain(const QImage &image, double cellSize, QPointF gridOrigin, QPoint noiseOffset)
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
        const int alphaIndex = alphaByteIndex(src->format());
        const std::vector<Span> columns = gridSpans(width, gridOrigin.x(), size);
        const std::vector<Span> rows = gridSpans(src->height(), gridOrigin.y(), size);
        const Rows outRows(out);

        parallelFor(int(rows.size()), qint64(width) * qint64(std::min<double>(size, src->height())),
                    [&](int begin, int end) {
                        std::vector<float> greys(columns.size());
                        for (int r = begin; r < end; ++r) {
                            const Span &span = rows[size_t(r)];
                            const qint64 noiseY = qint64(std::floor(span.centre)) + noiseOffset.y();
                            for (size_t j = 0; j < columns.size(); ++j)
                                greys[j] = grainGrey(qint64(std::floor(columns[j].centre)) + noiseOffset.x(), noiseY);
                            const qint64 top = std::max<qint64>(span.start, 0);
                            const qint64 bottom = std::min<qint64>(span.end, src->height());
                            for (qint64 y = top; y < bottom; ++y) {
                                const uint8_t *in = src->constScanLine(int(y));
                                uint8_t *row = outRows(y);
                                for (size_t j = 0; j < columns.size(); ++j) {
                                    const qint64 left = std::max<qint64>(columns[j].start, 0);
                                    const qint64 right = std::min<qint64>(columns[j].end, width);
                                    // A mosaic repeats one colour across a cell: blend each run once.
                                    uint32_t lastIn = 0;
                                    uint32_t lastOut = 0;
                                    bool hasLast = false;
                                    for (qint64 x = left; x < right; ++x) {
                                        uint32_t pixel;
                                        std::copy_n(in + x * kChannels, kChannels, reinterpret_cast<uint8_t *>(&pixel));
                                        if (!hasLast || pixel != lastIn) {
                                            blendGrain(reinterpret_cast<const uint8_t *>(&pixel),
                                                       reinterpret_cast<uint8_t *>(&lastOut), greys[j], alphaIndex);
                                            lastIn = pixel;
                                            hasLast = true;
                                        }
                                        std::copy_n(reinterpret_cast<const uint8_t *>(&lastOut), kChannels,
                                                    row + x * kChannels);
                                    }
                                }
                            }
                        }
                    });
        return out;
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

        // Premultiplied colour may not exceed its alpha, so colour channels are clamped to the
        // sharpened alpha of their pixel.
        auto sharpenRow = [&](const uint8_t *in, auto blurredAt, uint8_t *row) {
            for (int x = 0; x < bytesPerRow; x += kChannels) {
                const float a = float(in[x + alphaIndex]);
                const uint8_t alpha = roundToByte(a + amount * (a - blurredAt(x + alphaIndex)));
                for (int c = 0; c < kChannels; ++c) {
                    if (c == alphaIndex) {
                        row[x + c] = alpha;
                        continue;
                    }
                    const float v = float(in[x + c]);
                    row[x + c] = std::min(alpha, roundToByte(v + amount * (v - blurredAt(x + c))));
                }
            }
        };

        if (radius <= kExactKernelMaxRadius) {
            gaussianExact(*src, radius, [&](int y, const std::vector<uint32_t> &acc) {
                // acc carries the rounding half (2^23) that the blur adds before shifting.
                constexpr float scale = 1.0f / float(1 << 24);
                sharpenRow(src->constScanLine(y),
                           [&acc](int i) { return float(acc[size_t(i)] - (uint32_t(1) << 23)) * scale; }, outRows(y));
            });
        } else {
            boxPasses(*src, out, boxRadiiForGaussian(radius));
            parallelFor(src->height(), src->width(), [&](int begin, int end) {
                std::vector<uint8_t> blurred(static_cast<size_t>(bytesPerRow));
                for (int y = begin; y < end; ++y) {
                    uint8_t *row = outRows(y);
                    std::copy_n(row, bytesPerRow, blurred.data());
                    sharpenRow(src->constScanLine(y), [&blurred](int i) { return float(blurred[size_t(i)]); }, row);
                }
            });
        }
        return out;
    });
}

} // namespace glimark::ImageFilters
