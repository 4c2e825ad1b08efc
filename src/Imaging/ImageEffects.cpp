#include "Imaging/ImageEffects.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QCache>
#include <QColorSpace>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPoint>
#include <QRandomGenerator>
#include <QSet>
#include <QString>

#include "Imaging/ImageFilters.h"

namespace glimark {

namespace {

constexpr int kMaxEntriesPerSource = 240;

// Results can be as large as the whole image (59 MB for a 5K capture, 133 MB for 8K), and a long
// drag of a redaction leaves one result per intermediate rectangle. 512 MB keeps three full-frame
// 8K redactions, or eight 5K ones, ready for every repaint, while such a drag stays bounded.
constexpr qsizetype kDefaultBudgetBytes = qsizetype(512) * 1024 * 1024;

// Tiny results still cost their bookkeeping; this floor also bounds the number of entries.
constexpr qsizetype kMinEntryCost = 4096;

// Strengths beyond this no longer change the picture (the cells are far larger than any image), and
// the bound keeps the key's hundredths exact.
constexpr double kMaxStrength = 1e6;

// Rounded regions must stay well inside int range for the pixel arithmetic to be exact.
constexpr double kMaxCoordinate = 1e9;

struct ResultKey
{
    qint64 source;
    QString region;

    friend bool operator==(const ResultKey &a, const ResultKey &b)
    {
        return a.source == b.source && a.region == b.region;
    }
};

size_t qHash(const ResultKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.source, key.region);
}

// QImage has no weak reference, so results of released images are not dropped with them: they age
// out of the byte budget instead. cacheKey() values are never reused, so a stale entry is never hit.
struct ResultCache
{
    QMutex mutex;
    QCache<ResultKey, QImage> results { kDefaultBudgetBytes };
    // Region keys stored per source, to apply the per-image entry limit. May name entries that
    // QCache has since evicted; those are pruned before counting.
    QHash<qint64, QSet<QString>> regionsBySource;
    qsizetype sweepAt = 256;

    void prune(qint64 source)
    {
        auto it = regionsBySource.find(source);
        if (it == regionsBySource.end())
            return;
        for (auto region = it->begin(); region != it->end();) {
            if (results.contains({ source, *region }))
                ++region;
            else
                region = it->erase(region);
        }
        if (it->isEmpty())
            regionsBySource.erase(it);
    }

    void pruneAll()
    {
        const QList<qint64> sources = regionsBySource.keys();
        for (qint64 source : sources)
            prune(source);
    }

    void store(const ResultKey &key, const QImage &image)
    {
        prune(key.source);
        QSet<QString> &regions = regionsBySource[key.source];
        if (regions.size() > kMaxEntriesPerSource) {
            for (const QString &region : std::as_const(regions))
                results.remove({ key.source, region });
            regions.clear();
        }
        const qsizetype cost = std::max(image.sizeInBytes(), kMinEntryCost);
        if (results.insert(key, new QImage(image), cost))
            regions.insert(key.region);
        // Released sources leave stale sets behind; sweep them whenever their number has doubled.
        if (regionsBySource.size() > sweepAt) {
            pruneAll();
            sweepAt = std::max<qsizetype>(256, 2 * regionsBySource.size());
        }
    }
};

ResultCache &resultCache()
{
    static ResultCache cache;
    return cache;
}

// Fixed for the run, so a region pixelates to the same grain on screen and in every export.
QPoint noiseOffset()
{
    static const QPoint offset(
        int(QRandomGenerator::global()->bounded(4096)), int(QRandomGenerator::global()->bounded(4096)));
    return offset;
}

QString styleWord(ObscureStyle style)
{
    return style == ObscureStyle::blur ? QStringLiteral("blur") : QStringLiteral("pixelate");
}

std::optional<QImage> computeEffect(const QImage &cropped, ObscureStyle style, double strength, double pixelsPerPoint)
{
    const QSize size = cropped.size();
    if (style == ObscureStyle::blur)
        return ImageFilters::gaussianBlur(cropped, ImageEffects::blurRadius(size, strength));

    // The grid has a corner at the middle of the region, and grain and mosaic share it, so every
    // cell gets exactly one grain value.
    const double cell = ImageEffects::pixelateCellSize(size, strength, pixelsPerPoint);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    std::optional<QImage> mosaic = ImageFilters::pixelate(cropped, cell, centre);
    if (!mosaic)
        return std::nullopt;
    return ImageFilters::grain(std::move(*mosaic), cell, centre, noiseOffset());
}

} // namespace

double ImageEffects::pixelateCellSize(QSize pixels, double strength, double pixelsPerPoint)
{
    const double shortSide = std::min(pixels.width(), pixels.height());
    // Small regions: about 14 points per cell, but at least two and a half cells across.
    double base = std::min(14.0 * pixelsPerPoint, shortSide / 2.5);
    double byStrength;
    if (strength <= 0.05) {
        byStrength = 0.05 * shortSide / 12.0;
    } else {
        // Large regions: about twelve cells across the short side at strength 1.
        byStrength = strength * shortSide / 12.0;
        if (strength >= 1)
            base *= strength;
    }
    return std::max({ base, byStrength, 6.0 });
}

double ImageEffects::blurRadius(QSize pixels, double strength)
{
    const double shortSide = std::min(pixels.width(), pixels.height());
    return std::max(std::max(strength, 0.05) * shortSide * 0.125, 6.0);
}

std::optional<QImage> ImageEffects::obscuredRegion(
    const QImage &source, const QRectF &rect, ObscureStyle style, double strength)
{
    if (style != ObscureStyle::pixelate && style != ObscureStyle::blur)
        return std::nullopt;
    if (!std::isfinite(strength))
        return std::nullopt;
    strength = std::clamp(strength, -kMaxStrength, kMaxStrength);

    const QRectF region = rect.normalized();
    const double left = std::floor(region.left());
    const double top = std::floor(region.top());
    const double right = std::ceil(region.right());
    const double bottom = std::ceil(region.bottom());
    for (double edge : { left, top, right, bottom }) {
        if (!std::isfinite(edge) || std::abs(edge) > kMaxCoordinate)
            return std::nullopt;
    }
    if (right - left < 1 || bottom - top < 1)
        return std::nullopt;
    const QRect integral(QPoint(int(left), int(top)), QPoint(int(right) - 1, int(bottom) - 1));

    if (source.isNull())
        return std::nullopt;

    const ResultKey key { source.cacheKey(),
        QStringLiteral("%1,%2,%3,%4|%5|%6")
            .arg(integral.x())
            .arg(integral.y())
            .arg(integral.width())
            .arg(integral.height())
            .arg(styleWord(style))
            .arg(std::llround(strength * 100.0)) };
    ResultCache &cache = resultCache();
    {
        const QMutexLocker lock(&cache.mutex);
        if (const QImage *hit = cache.results.object(key))
            return *hit;
    }

    // Pixels per point from the sizes, so a scale that makes the image under 1 point wide cannot
    // blow the region up.
    const double pixelWidth = source.width();
    double pointWidth = pixelWidth / source.devicePixelRatio();
    if (!(pointWidth >= 1))
        pointWidth = 1;
    const double pixelsPerPoint = pixelWidth / pointWidth;

    const double pixelLeft = std::max(std::floor(left * pixelsPerPoint), 0.0);
    const double pixelTop = std::max(std::floor(top * pixelsPerPoint), 0.0);
    const double pixelRight = std::min(std::ceil(right * pixelsPerPoint), double(source.width()));
    const double pixelBottom = std::min(std::ceil(bottom * pixelsPerPoint), double(source.height()));
    if (pixelRight - pixelLeft < 1 || pixelBottom - pixelTop < 1)
        return std::nullopt;
    const QRect pixelRegion(QPoint(int(pixelLeft), int(pixelTop)), QPoint(int(pixelRight) - 1, int(pixelBottom) - 1));

    // The effects only read the region: a 32-bit source is wrapped in place rather than copied.
    const QImage cropped = source.depth() == 32
        ? QImage(source.constScanLine(pixelRegion.y()) + qsizetype(pixelRegion.x()) * 4, pixelRegion.width(),
            pixelRegion.height(), source.bytesPerLine(), source.format())
        : source.copy(pixelRegion);
    if (cropped.isNull())
        return std::nullopt;
    std::optional<QImage> result = computeEffect(cropped, style, strength, pixelsPerPoint);
    if (!result || result->isNull() || result->constBits() == cropped.constBits())
        return std::nullopt;
    result->setColorSpace(source.colorSpace());
    result->setDevicePixelRatio(pixelsPerPoint);

    const QMutexLocker lock(&cache.mutex);
    // Another thread may have finished the same region meanwhile: hand out one image for both.
    if (const QImage *raced = cache.results.object(key))
        return *raced;
    cache.store(key, *result);
    return result;
}

qsizetype ImageEffects::cacheBudgetBytes()
{
    ResultCache &cache = resultCache();
    const QMutexLocker lock(&cache.mutex);
    return cache.results.maxCost();
}

void ImageEffects::setCacheBudgetBytes(qsizetype bytes)
{
    ResultCache &cache = resultCache();
    const QMutexLocker lock(&cache.mutex);
    cache.results.setMaxCost(std::max<qsizetype>(bytes, 0));
}

qsizetype ImageEffects::cachedBytes()
{
    ResultCache &cache = resultCache();
    const QMutexLocker lock(&cache.mutex);
    return cache.results.totalCost();
}

void ImageEffects::clearCache()
{
    ResultCache &cache = resultCache();
    const QMutexLocker lock(&cache.mutex);
    cache.results.clear();
    cache.regionsBySource.clear();
}

} // namespace glimark
