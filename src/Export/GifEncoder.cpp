#include "Export/GifEncoder.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include <gif_lib.h>

#include <QtGlobal>

#include "Export/ImageRows.h"
#include "Imaging/ParallelLoop.h"

// After the Qt headers: leptonica defines macros of common names.
#include <leptonica/allheaders.h>

namespace glimark {

namespace {

constexpr int kOpaqueAlpha = 128;

struct Palette
{
    std::vector<QRgb> colors;
    // One palette index per pixel, row after row.
    std::vector<GifPixelType> indices;
    std::optional<int> transparentIndex;
};

// A small open-addressing map from RGB to palette index, for images of few colours.
class ExactPalette
{
public:
    explicit ExactPalette(int limit)
        : m_limit(limit)
    {
        m_keys.fill(kEmpty);
    }

    // The colour's index, adding it; nullopt once there would be more colours than the limit.
    std::optional<int> indexOf(QRgb rgb)
    {
        const quint32 key = rgb & 0xFFFFFFu;
        quint32 slot = (key * 2654435761u) >> (32 - kBits);
        for (;;) {
            if (m_keys[slot] == key)
                return m_values[slot];
            if (m_keys[slot] == kEmpty) {
                if (int(m_colors.size()) >= m_limit)
                    return std::nullopt;
                m_keys[slot] = key;
                m_values[slot] = int(m_colors.size());
                m_colors.push_back(key | 0xFF000000u);
                return m_values[slot];
            }
            slot = (slot + 1) & (kSlots - 1);
        }
    }

    const std::vector<QRgb> &colors() const { return m_colors; }

private:
    static constexpr int kBits = 10;
    static constexpr quint32 kSlots = 1u << kBits;
    static constexpr quint32 kEmpty = 0xFFFFFFFFu;
    int m_limit;
    std::array<quint32, kSlots> m_keys;
    std::array<int, kSlots> m_values {};
    std::vector<QRgb> m_colors;
};

bool isTransparent(QRgb pixel)
{
    return qAlpha(pixel) < kOpaqueAlpha;
}

// GIF has no partial transparency. A pixel of at least half opacity is kept, drawn over white
// as the formats without transparency draw it; anything fainter becomes transparent.
void compositeKeptPixels(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // Most images have no such pixel: they are read where they lie, never copied.
        if (std::none_of(row, row + image.width(), [](QRgb pixel) {
                const int alpha = qAlpha(pixel);
                return alpha != 255 && alpha >= kOpaqueAlpha;
            }))
            continue;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 255 || alpha < kOpaqueAlpha)
                continue;
            const auto over = [alpha](int channel) { return (channel * alpha + 255 * (255 - alpha) + 127) / 255; };
            line[x] = qRgb(over(qRed(pixel)), over(qGreen(pixel)), over(qBlue(pixel)));
        }
    }
}

bool hasTransparentPixel(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (isTransparent(line[x]))
                return true;
        }
    }
    return false;
}

// The image's own colours, when they fit.
std::optional<Palette> exactPalette(const QImage &image, bool withTransparency)
{
    const int width = image.width();
    ExactPalette exact(withTransparency ? 255 : 256);
    Palette palette;
    palette.indices.resize(size_t(width) * size_t(image.height()));
    GifPixelType *out = palette.indices.data();
    // Transparent pixels take 255 until the number of colours is known.
    const GifPixelType placeholder = 255;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // Screenshots are mostly runs of one colour: look each run up once.
        QRgb runColor = 0;
        int runIndex = -1;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            if (withTransparency && isTransparent(pixel)) {
                *out++ = placeholder;
                continue;
            }
            if (runIndex < 0 || pixel != runColor) {
                const std::optional<int> index = exact.indexOf(pixel);
                if (!index)
                    return std::nullopt;
                runColor = pixel;
                runIndex = *index;
            }
            *out++ = GifPixelType(runIndex);
        }
    }
    palette.colors = exact.colors();
    if (withTransparency) {
        const auto transparent = GifPixelType(palette.colors.size());
        if (transparent != placeholder)
            std::replace(palette.indices.begin(), palette.indices.end(), placeholder, transparent);
        palette.transparentIndex = transparent;
        palette.colors.push_back(qRgb(0, 0, 0));
    }
    return palette;
}

struct PixDestroy
{
    void operator()(PIX *pix) const { pixDestroy(&pix); }
};
using PixPtr = std::unique_ptr<PIX, PixDestroy>;

// Maps colours to the nearest entry of a palette (squared distance in RGB, the lowest index on a
// tie), remembering each colour's answer: screenshots repeat few colours many times. The entries
// are searched in order of red outward from the colour's own, stopping once red alone is farther
// than the best found.
class NearestEntry
{
public:
    explicit NearestEntry(const std::vector<QRgb> &colors)
        : m_keys(kInitialSlots, kEmpty)
        , m_values(kInitialSlots)
    {
        m_byRed.reserve(colors.size());
        for (size_t i = 0; i < colors.size(); ++i)
            m_byRed.push_back({ qRed(colors[i]), qGreen(colors[i]), qBlue(colors[i]), int(i) });
        std::sort(m_byRed.begin(), m_byRed.end(), [](const Entry &a, const Entry &b) { return a.r < b.r; });
    }

    int operator()(QRgb rgb)
    {
        const quint32 key = rgb & 0xFFFFFFu;
        quint32 slot = (key * 2654435761u) & m_mask;
        for (; m_keys[slot] != kEmpty; slot = (slot + 1) & m_mask) {
            if (m_keys[slot] == key)
                return m_values[slot];
        }
        const int index = search(qRed(rgb), qGreen(rgb), qBlue(rgb));
        m_keys[slot] = key;
        m_values[slot] = index;
        if (++m_count * 2 > m_keys.size())
            grow();
        return index;
    }

private:
    struct Entry
    {
        int r, g, b, index;
    };

    int search(int r, int g, int b) const
    {
        const auto start
            = std::lower_bound(m_byRed.begin(), m_byRed.end(), r, [](const Entry &e, int red) { return e.r < red; });
        int best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        const auto consider = [&](const Entry &e) {
            const int dr = r - e.r;
            const int dg = g - e.g;
            const int db = b - e.b;
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance || (distance == bestDistance && e.index < best)) {
                bestDistance = distance;
                best = e.index;
            }
        };
        for (auto it = start; it != m_byRed.end() && (it->r - r) * (it->r - r) <= bestDistance; ++it)
            consider(*it);
        for (auto it = start; it != m_byRed.begin();) {
            --it;
            if ((r - it->r) * (r - it->r) > bestDistance)
                break;
            consider(*it);
        }
        return best;
    }

    void grow()
    {
        std::vector<quint32> keys(m_keys.size() * 2, kEmpty);
        std::vector<int> values(keys.size());
        const quint32 mask = quint32(keys.size() - 1);
        for (size_t i = 0; i < m_keys.size(); ++i) {
            if (m_keys[i] == kEmpty)
                continue;
            quint32 slot = (m_keys[i] * 2654435761u) & mask;
            while (keys[slot] != kEmpty)
                slot = (slot + 1) & mask;
            keys[slot] = m_keys[i];
            values[slot] = m_values[i];
        }
        m_keys = std::move(keys);
        m_values = std::move(values);
        m_mask = mask;
    }

    static constexpr quint32 kEmpty = 0xFFFFFFFFu;
    static constexpr size_t kInitialSlots = 4096;
    std::vector<Entry> m_byRed;
    std::vector<quint32> m_keys;
    std::vector<int> m_values;
    quint32 m_mask = kInitialSlots - 1;
    size_t m_count = 0;
};

// A median-cut palette, refined to the mean of the pixels each entry stands for (so a large
// area of one colour, white included, gets that very colour), and every pixel mapped to its
// nearest entry. Nothing is dithered: diffusing the error would raise it on every flat area,
// and nearest mapping gives each pixel the least error this palette allows. Transparent
// pixels take their left neighbour's colour so that they bring no colours of their own into
// the palette.
std::optional<Palette> quantizedPalette(const QImage &image, bool withTransparency)
{
    const int width = image.width();
    const int height = image.height();
    PixPtr source(pixCreateNoInit(width, height, 32));
    if (!source)
        return std::nullopt;
    l_uint32 *data = pixGetData(source.get());
    const int wpl = pixGetWpl(source.get());
    Parallel::forEachRange(height, width, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            l_uint32 *words = data + qsizetype(y) * wpl;
            QRgb fill = qRgb(0, 0, 0);
            for (int x = 0; x < width; ++x) {
                QRgb pixel = line[x];
                if (isTransparent(pixel))
                    pixel = fill;
                else
                    fill = pixel;
                words[x]
                    = (l_uint32(qRed(pixel)) << 24) | (l_uint32(qGreen(pixel)) << 16) | (l_uint32(qBlue(pixel)) << 8);
            }
        }
    });

    const int maxColors = withTransparency ? 255 : 256;
    // Not dithered, 8 bits per pixel, 6 significant bits per channel, histogram from every pixel.
    PixPtr quantized(pixMedianCutQuantGeneral(source.get(), 0, 8, maxColors, 6, 1, 0));
    if (!quantized || pixGetDepth(quantized.get()) != 8)
        return std::nullopt;
    PIXCMAP *colormap = pixGetColormap(quantized.get());
    if (!colormap)
        return std::nullopt;
    const int count = pixcmapGetCount(colormap);
    if (count < 1 || count > maxColors)
        return std::nullopt;

    Palette palette;
    for (int i = 0; i < count; ++i) {
        l_int32 r = 0, g = 0, b = 0;
        pixcmapGetColor(colormap, i, &r, &g, &b);
        palette.colors.push_back(qRgb(r, g, b));
    }

    // Two rounds of moving each entry to the mean of its pixels, then the final mapping. Bands of
    // rows are mapped on several threads, each remembering its own colours; the sums are whole
    // numbers, so the result does not depend on how the rows were shared out.
    palette.indices.resize(size_t(width) * size_t(height));
    for (int round = 0; round < 3; ++round) {
        std::vector<std::array<qint64, 4>> sums(palette.colors.size(), { 0, 0, 0, 0 });
        std::mutex sumsMutex;
        Parallel::forEachRange(height, width, [&](int begin, int end) {
            NearestEntry nearest(palette.colors);
            std::vector<std::array<qint64, 4>> bandSums(palette.colors.size(), { 0, 0, 0, 0 });
            GifPixelType *out = palette.indices.data() + size_t(begin) * size_t(width);
            for (int y = begin; y < end; ++y) {
                const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                // Runs of one colour are looked up once.
                QRgb runColor = 0;
                int index = -1;
                for (int x = 0; x < width; ++x) {
                    const QRgb pixel = line[x];
                    if (withTransparency && isTransparent(pixel)) {
                        *out++ = GifPixelType(count);
                        continue;
                    }
                    if (index < 0 || pixel != runColor) {
                        runColor = pixel;
                        index = nearest(pixel);
                    }
                    *out++ = GifPixelType(index);
                    std::array<qint64, 4> &sum = bandSums[size_t(index)];
                    sum[0] += qRed(pixel);
                    sum[1] += qGreen(pixel);
                    sum[2] += qBlue(pixel);
                    ++sum[3];
                }
            }
            const std::lock_guard lock(sumsMutex);
            for (size_t i = 0; i < sums.size(); ++i) {
                for (size_t c = 0; c < 4; ++c)
                    sums[i][c] += bandSums[i][c];
            }
        });
        if (round == 2)
            break;
        for (size_t i = 0; i < sums.size(); ++i) {
            const std::array<qint64, 4> &sum = sums[i];
            if (sum[3] > 0) {
                const auto mean
                    = [&sum](int channel) { return int((sum[size_t(channel)] * 2 + sum[3]) / (2 * sum[3])); };
                palette.colors[i] = qRgb(mean(0), mean(1), mean(2));
            }
        }
    }
    if (withTransparency) {
        palette.transparentIndex = count;
        palette.colors.push_back(qRgb(0, 0, 0));
    }
    return palette;
}

int writeToByteArray(GifFileType *gif, const GifByteType *bytes, int length)
{
    auto *out = static_cast<QByteArray *>(gif->UserData);
    try {
        out->append(reinterpret_cast<const char *>(bytes), length);
    } catch (const std::bad_alloc &) {
        return 0;
    }
    return length;
}

std::optional<QByteArray> writeGif(const Palette &palette, int width, int height)
{
    // The colour table's size is a power of two, at least 2.
    int bits = 1;
    while ((1 << bits) < int(palette.colors.size()))
        ++bits;
    ColorMapObject *colorMap = GifMakeMapObject(1 << bits, nullptr);
    if (!colorMap)
        return std::nullopt;
    const std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> ownedMap(colorMap, &GifFreeMapObject);
    for (int i = 0; i < colorMap->ColorCount; ++i) {
        const QRgb c = i < int(palette.colors.size()) ? palette.colors[size_t(i)] : qRgb(0, 0, 0);
        colorMap->Colors[i] = GifColorType { GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c)) };
    }

    QByteArray bytes;
    int error = 0;
    GifFileType *gif = EGifOpen(&bytes, &writeToByteArray, &error);
    if (!gif)
        return std::nullopt;
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, width, height, bits, 0, colorMap) == GIF_OK;
    if (ok && palette.transparentIndex) {
        GraphicsControlBlock control {};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.UserInputFlag = false;
        control.DelayTime = 0;
        control.TransparentColor = *palette.transparentIndex;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < height; ++y) {
        auto *row = const_cast<GifPixelType *>(palette.indices.data() + size_t(y) * size_t(width));
        ok = EGifPutLine(gif, row, width) == GIF_OK;
    }
    // Closing writes the trailer and frees the handle, on every path.
    const bool closed = EGifCloseFile(gif, &error) == GIF_OK;
    if (!ok || !closed)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QByteArray> GifEncoder::encode(const QImage &input)
{
    if (input.isNull() || input.width() > maxDimension || input.height() > maxDimension)
        return std::nullopt;
    try {
        // Opaque pixels read the same in all three formats: a capture or a flattened image is
        // used as it is, without a copy as large as itself.
        const bool asItIs = input.format() == QImage::Format_RGB32 || input.format() == QImage::Format_ARGB32
            || (input.format() == QImage::Format_ARGB32_Premultiplied && !ImageRows::hasTransparentPixel(input));
        QImage image = asItIs ? input : input.convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            return std::nullopt;
        compositeKeptPixels(image);
        const bool withTransparency = image.hasAlphaChannel() && hasTransparentPixel(image);
        std::optional<Palette> palette = exactPalette(image, withTransparency);
        if (!palette)
            palette = quantizedPalette(image, withTransparency);
        if (!palette)
            return std::nullopt;
        return writeGif(*palette, image.width(), image.height());
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
}

} // namespace glimark
