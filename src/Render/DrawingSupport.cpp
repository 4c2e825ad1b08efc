#include "Render/DrawingSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include <QFontDatabase>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QThread>

#include "Imaging/ParallelLoop.h"

namespace glimark::Drawing {

namespace {

// How far a continuous corner reaches along each edge, in corner radii.
constexpr double kCornerExtent = 1.528;

// Largest shadow layer in pixels; beyond it the (blurry anyway) layer is rendered more coarsely.
constexpr double kMaxShadowPixels = 24.0 * 1024 * 1024;
// A layer's longest side, whatever its area: a long thin shape has a small area but a side that
// would not fit an image's dimensions.
constexpr double kMaxLayerSide = 32767;

// Blurs wider than this (standard deviation in pixels) are computed on a coarser layer.
constexpr double kFineSigmaPixels = 4;

// Largest masked layer in pixels (a 16K square output fits); beyond it a plain clip is used.
constexpr double kMaxMaskedLayerPixels = 16384.0 * 16384.0;

// The device-pixel rectangle that covers `userRect` under the painter's transform, or an empty
// rectangle when it cannot be computed.
QRectF deviceRectFor(const QPainter &painter, const QRectF &userRect)
{
    QRectF deviceRect = painter.deviceTransform().mapRect(userRect);
    if (!deviceRect.isValid() || !std::isfinite(deviceRect.width()) || !std::isfinite(deviceRect.height()))
        return QRectF();
    return QRectF(QPointF(std::floor(deviceRect.left()), std::floor(deviceRect.top())),
        QPointF(std::ceil(deviceRect.right()), std::ceil(deviceRect.bottom())));
}

// Snaps `value` to 1/65536, far finer than any pixel, so round-off from inverting a transform does
// not turn an exact pixel mapping into a slightly fractional one.
double snapped(double value)
{
    return std::round(value * 65536.0) / 65536.0;
}

// Draws a layer rendered over `deviceRect` (device pixels, at any resolution) back into the painter.
// Device pixels are not the painter's base coordinates: a widget painted into its window's backing
// store has its offset in the window, and a high-resolution device its scale, below the world
// transform. Only the world transform is replaced, by the inverse of that base.
void drawLayer(QPainter &painter, const QRectF &deviceRect, const QImage &layer)
{
    bool invertible = false;
    const QTransform world = painter.worldTransform();
    const QTransform worldInverse = world.inverted(&invertible);
    if (!invertible)
        return;
    const QTransform base = worldInverse * painter.deviceTransform();
    const QTransform snappedBase(snapped(base.m11()), snapped(base.m12()), snapped(base.m13()), snapped(base.m21()),
        snapped(base.m22()), snapped(base.m23()), snapped(base.m31()), snapped(base.m32()), snapped(base.m33()));
    const QTransform toDevicePixels = snappedBase.inverted(&invertible);
    if (!invertible)
        return;
    painter.save();
    painter.setWorldTransform(toDevicePixels);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(deviceRect, layer, QRectF(layer.rect()));
    painter.restore();
}

// A transform for a layer painter: user units to the layer's pixels.
QTransform layerTransform(const QPainter &painter, const QRectF &deviceRect, double layerScale)
{
    QTransform t = painter.deviceTransform();
    t *= QTransform::fromTranslate(-deviceRect.left(), -deviceRect.top());
    t *= QTransform::fromScale(layerScale, layerScale);
    return t;
}

// Widths of three box blurs whose sequence approximates a Gaussian of `sigma`.
std::vector<int> boxSizes(double sigma)
{
    const double ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const double m = (12 * sigma * sigma - 3.0 * lower * lower - 4.0 * 3 * lower - 3 * 3) / (-4.0 * lower - 4);
    const int count = int(std::round(m));
    std::vector<int> sizes;
    for (int i = 0; i < 3; ++i)
        sizes.push_back(i < count ? lower : upper);
    return sizes;
}

// (sum + window / 2) / window, rounded as that integer division rounds, by a multiplication: a
// division per pixel and pass was most of a blur's time. Exact for sums up to 256 windows of width
// up to 65535, far more than a blur needs.
class BoxAverage
{
public:
    explicit BoxAverage(int window)
        : m_half(std::uint64_t(window / 2))
        , m_factor(((std::uint64_t(1) << 40) + std::uint64_t(window) - 1) / std::uint64_t(window))
    { }
    std::uint8_t operator()(int sum) const { return std::uint8_t(((std::uint64_t(sum) + m_half) * m_factor) >> 40); }

private:
    std::uint64_t m_half;
    std::uint64_t m_factor;
};

// Horizontal box pass of radius r over one row of C interleaved channels; outside is transparent.
template <int C> void boxRow(const std::uint8_t *in, std::uint8_t *out, int width, int r)
{
    const int window = 2 * r + 1;
    const BoxAverage average(window);
    int sum[C] = {};
    for (int i = 0; i <= std::min(r, width - 1); ++i) {
        for (int c = 0; c < C; ++c)
            sum[c] += in[i * C + c];
    }
    for (int i = 0; i < width; ++i) {
        for (int c = 0; c < C; ++c)
            out[i * C + c] = average(sum[c]);
        const int add = i + r + 1;
        const int drop = i - r;
        for (int c = 0; c < C; ++c) {
            if (add < width)
                sum[c] += in[add * C + c];
            if (drop >= 0)
                sum[c] -= in[drop * C + c];
        }
    }
}

// Vertical box pass from `in` to `out` (same geometry), keeping one running sum per column and
// channel so that memory is walked row by row; strips of columns run on several threads.
void boxColumns(const QImage &in, QImage &out, int rowBytes, int r)
{
    const int h = in.height();
    const BoxAverage average(2 * r + 1);
    const uchar *source = in.constBits();
    const qsizetype sourceStride = in.bytesPerLine();
    uchar *target = out.bits();
    const qsizetype targetStride = out.bytesPerLine();
    constexpr int kStripBytes = 256;
    const int strips = (rowBytes + kStripBytes - 1) / kStripBytes;
    Parallel::forEachRange(strips, qint64(h) * kStripBytes, [&](int firstStrip, int endStrip) {
        const int begin = firstStrip * kStripBytes;
        const int end = std::min(rowBytes, endStrip * kStripBytes);
        std::vector<int> sums(std::size_t(end - begin), 0);
        const auto row = [&](int y) { return source + y * sourceStride + begin; };
        for (int y = 0; y <= std::min(r, h - 1); ++y) {
            const std::uint8_t *line = row(y);
            for (int i = 0; i < end - begin; ++i)
                sums[std::size_t(i)] += line[i];
        }
        for (int y = 0; y < h; ++y) {
            std::uint8_t *line = target + y * targetStride + begin;
            for (int i = 0; i < end - begin; ++i)
                line[i] = average(sums[std::size_t(i)]);
            const int add = y + r + 1;
            const int drop = y - r;
            if (add < h) {
                const std::uint8_t *added = row(add);
                for (int i = 0; i < end - begin; ++i)
                    sums[std::size_t(i)] += added[i];
            }
            if (drop >= 0) {
                const std::uint8_t *dropped = row(drop);
                for (int i = 0; i < end - begin; ++i)
                    sums[std::size_t(i)] -= dropped[i];
            }
        }
    });
}

} // namespace

QPainterPath continuousRoundedRect(const QRectF &rect, double radius)
{
    QPainterPath path;
    const QRectF r = rect.normalized();
    if (r.width() <= 0 || r.height() <= 0)
        return path; // nothing to fill
    if (!(radius > 0)) {
        path.addRect(r);
        return path;
    }
    // Each corner is two mirrored cubics meeting on the diagonal. Their outer control points lie on
    // the edge, so the curvature is zero where the curve leaves the straight edge.
    const double extent = std::min(kCornerExtent * radius, std::min(r.width(), r.height()) / 2);
    const double k = extent / kCornerExtent;
    const double e = extent, p = 1.0 * k, m = 0.3 * k;

    // Builds a corner around vertex v, arriving along -a and leaving along b (unit vectors).
    auto corner = [&](QPointF v, QPointF a, QPointF b) {
        path.lineTo(v + a * e);
        path.cubicTo(v + a * p, v + a * (2 * m), v + (a + b) * m);
        path.cubicTo(v + b * (2 * m), v + b * p, v + b * e);
    };
    const QPointF right(1, 0), left(-1, 0), down(0, 1), up(0, -1);
    path.moveTo(r.left() + e, r.top());
    corner(r.topRight(), left, down);
    corner(r.bottomRight(), up, left);
    corner(r.bottomLeft(), right, up);
    corner(r.topLeft(), down, right);
    path.closeSubpath();
    return path;
}

QPen pen(const QColor &color, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    QPen result(color);
    result.setWidthF(width);
    result.setCapStyle(cap);
    result.setJoinStyle(join);
    result.setMiterLimit(kMiterLimit);
    result.setCosmetic(false);
    return result;
}

void strokePath(QPainter &painter, const QPainterPath &path, const QPen &strokePen)
{
    const double width = strokePen.widthF();
    if (!(width > 0) || !std::isfinite(width))
        return;
    painter.strokePath(path, strokePen);
}

QFont font(const QString &family, double size, QFont::Weight weight, bool italic, const QPaintDevice *device)
{
    QFont result = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (!family.isEmpty() && QFontDatabase::hasFamily(family))
        result.setFamily(family);
    // Point sizes scale with the device's resolution; convert so one point is one user unit.
    const int dpi = device ? device->logicalDpiY() : 72;
    const double units = std::isfinite(size) && size > 0 ? size : 1;
    result.setPointSizeF(units * 72.0 / (dpi > 0 ? dpi : 72));
    result.setWeight(weight);
    result.setItalic(italic);
    // Hinting would snap glyphs to the device grid and make output differ with zoom.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

void preferColourEmoji(QFont &font)
{
    static const QString kEmojiFamily = QStringLiteral("Noto Color Emoji");
    QStringList families = font.families();
    if (families.isEmpty())
        families.append(font.family());
    families.removeAll(kEmojiFamily);
    families.prepend(kEmojiFamily);
    font.setFamilies(families);
}

QFont emojiFont(double size, const QPaintDevice *device)
{
    QFont result = font(QString(), size, QFont::Normal, false, device);
    preferColourEmoji(result);
    return result;
}

double unitInterval(double value)
{
    if (!(value > 0))
        return 0;
    return value > 1 ? 1 : value;
}

void blurImage(QImage &image, double sigma)
{
    if (!(sigma > 0.3) || image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_Alpha8)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int channels = image.format() == QImage::Format_Alpha8 ? 1 : 4;
    const int w = image.width();
    const int rowBytes = w * channels;
    QImage other(image.size(), image.format());
    if (other.isNull())
        return;
    // Premultiplied channels blur independently: rows, then columns, once per box size. Rows (and
    // strips of columns) are shared out among threads.
    for (int size : boxSizes(sigma)) {
        const int r = (size - 1) / 2;
        if (r <= 0)
            continue;
        uchar *bits = image.bits();
        const qsizetype stride = image.bytesPerLine();
        Parallel::forEachRange(image.height(), qint64(rowBytes), [&](int begin, int end) {
            std::vector<std::uint8_t> scratch(static_cast<std::size_t>(rowBytes));
            for (int y = begin; y < end; ++y) {
                std::uint8_t *row = bits + y * stride;
                if (channels == 1)
                    boxRow<1>(row, scratch.data(), w, r);
                else
                    boxRow<4>(row, scratch.data(), w, r);
                std::copy(scratch.begin(), scratch.end(), row);
            }
        });
        boxColumns(image, other, rowBytes, r);
        std::swap(image, other);
    }
}

std::optional<ShadowLayer> makeShadow(const QPainter &painter, const QRectF &shapeBounds, const QColor &shadowColor,
    double blurRadius, QPointF offset, const std::function<void(QPainter &)> &paintShape)
{
    if (shapeBounds.isEmpty() || shadowColor.alpha() == 0 || !painter.isActive())
        return std::nullopt;
    const double blur = std::isfinite(blurRadius) && blurRadius > 0 ? blurRadius : 0;
    // The blur radius reaches about two standard deviations.
    const double sigma = blur / 2;
    const double deviceScale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    if (!(deviceScale > 0) || !std::isfinite(deviceScale))
        return std::nullopt;
    const double margin = 3 * sigma + 1;
    const QRectF bounds = shapeBounds.translated(offset).adjusted(-margin, -margin, margin, margin);
    const QRectF deviceRect = deviceRectFor(painter, bounds);
    if (deviceRect.isEmpty())
        return std::nullopt;

    // A wide blur hides detail finer than a few pixels, so the layer is rendered coarser (never
    // finer than the device) and smoothly stretched back; a huge layer is capped the same way.
    const double sigmaPixels = sigma * deviceScale;
    double layerScale = sigmaPixels > kFineSigmaPixels ? std::max(kFineSigmaPixels / sigmaPixels, 1.0 / 16) : 1.0;
    const double pixels = deviceRect.width() * deviceRect.height() * layerScale * layerScale;
    if (pixels > kMaxShadowPixels)
        layerScale *= std::sqrt(kMaxShadowPixels / pixels);
    const double longestSide = std::max(deviceRect.width(), deviceRect.height()) * layerScale;
    if (longestSide > kMaxLayerSide)
        layerScale *= kMaxLayerSide / longestSide;
    const QSize layerSize(std::max(1, int(std::ceil(deviceRect.width() * layerScale))),
        std::max(1, int(std::ceil(deviceRect.height() * layerScale))));

    QImage shape(layerSize, QImage::Format_ARGB32_Premultiplied);
    if (shape.isNull())
        return std::nullopt;
    shape.fill(Qt::transparent);
    {
        QPainter shapePainter(&shape);
        shapePainter.setRenderHint(QPainter::Antialiasing);
        shapePainter.setRenderHint(QPainter::SmoothPixmapTransform);
        shapePainter.setTransform(
            QTransform::fromTranslate(offset.x(), offset.y()) * layerTransform(painter, deviceRect, layerScale));
        paintShape(shapePainter);
    }
    // Only the coverage is blurred; the colour is the same everywhere.
    QImage coverage = shape.convertToFormat(QImage::Format_Alpha8);
    shape = QImage();
    blurImage(coverage, sigmaPixels * layerScale);

    QImage layer(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return std::nullopt;
    // One colour at 256 coverages: a table instead of four divisions per pixel.
    const QRgb premultiplied = qPremultiply(shadowColor.rgba());
    std::array<QRgb, 256> colours;
    for (int a = 0; a < 256; ++a) {
        colours[std::size_t(a)] = qRgba(qRed(premultiplied) * a / 255, qGreen(premultiplied) * a / 255,
            qBlue(premultiplied) * a / 255, qAlpha(premultiplied) * a / 255);
    }
    const int width = layer.width();
    for (int y = 0; y < layer.height(); ++y) {
        const std::uint8_t *alpha = coverage.constScanLine(y);
        auto *out = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = colours[alpha[x]];
    }
    return ShadowLayer { layer, bounds };
}

void drawShadowLayer(QPainter &painter, const ShadowLayer &shadow)
{
    const QRectF deviceRect = deviceRectFor(painter, shadow.bounds);
    if (!deviceRect.isEmpty() && painter.isActive())
        drawLayer(painter, deviceRect, shadow.image);
}

void drawShadow(QPainter &painter, const QRectF &shapeBounds, const QColor &shadowColor, double blurRadius,
    QPointF offset, const std::function<void(QPainter &)> &paintShape)
{
    if (const std::optional<ShadowLayer> shadow
        = makeShadow(painter, shapeBounds, shadowColor, blurRadius, offset, paintShape))
        drawShadowLayer(painter, *shadow);
}

void clipToDeviceRegion(QPainter &painter, const QRegion &deviceRegion)
{
    // A clip is kept in device space once set: set it under a transform to device pixels (as
    // drawLayer() finds it) and put the transform back.
    bool invertible = false;
    const QTransform world = painter.worldTransform();
    const QTransform base = world.inverted(&invertible) * painter.deviceTransform();
    const QTransform toDevicePixels = base.inverted(&invertible);
    if (!invertible)
        return;
    painter.setWorldTransform(toDevicePixels);
    painter.setClipRegion(deviceRegion, Qt::IntersectClip);
    painter.setWorldTransform(world);
}

void paintInBands(QImage &target, const std::function<void(QPainter &)> &paint, const QRegion &skipped)
{
    if (target.isNull())
        return;
    // Bands of at least 64 rows: fewer for a small image, which is not worth the threads.
    const int width = target.width();
    const int height = target.height();
    const int bands = std::clamp(height / 64, 1, 2 * std::max(1, QThread::idealThreadCount()));
    // Each band gets about the same number of pixels to paint: a frame has whole rows of them
    // above and below the image and only its two sides beside it, so bands of equal height would
    // leave the first and last to finish alone.
    std::vector<int> skippedWidth(std::size_t(height), 0);
    for (const QRect &rect : skipped) {
        const QRect part = rect.intersected(QRect(0, 0, width, height));
        for (int y = part.top(); y <= part.bottom(); ++y)
            skippedWidth[std::size_t(y)] += part.width();
    }
    // A row costs a little even when nothing in it is painted.
    constexpr qint64 kRowCost = 64;
    std::vector<qint64> before(std::size_t(height) + 1, 0);
    for (int y = 0; y < height; ++y)
        before[std::size_t(y) + 1]
            = before[std::size_t(y)] + std::max(0, width - skippedWidth[std::size_t(y)]) + kRowCost;
    std::vector<int> tops(std::size_t(bands) + 1, height);
    tops[0] = 0;
    for (int band = 1; band < bands; ++band) {
        const qint64 share = before.back() * band / bands;
        const int top = int(std::lower_bound(before.begin(), before.end(), share) - before.begin());
        tops[std::size_t(band)] = std::clamp(top, tops[std::size_t(band) - 1], height);
    }
    const double ratio = target.devicePixelRatio();
    const qsizetype stride = target.bytesPerLine();
    uchar *bits = target.bits();
    Parallel::forEachTask(bands, [&](int band) {
        const int top = tops[std::size_t(band)];
        const int bottom = tops[std::size_t(band) + 1];
        if (bottom <= top)
            return;
        QImage rows(bits + top * stride, width, bottom - top, stride, target.format());
        rows.setDotsPerMeterX(target.dotsPerMeterX());
        rows.setDotsPerMeterY(target.dotsPerMeterY());
        QPainter painter(&rows);
        painter.setTransform(QTransform(ratio, 0, 0, ratio, 0, -top));
        paint(painter);
    });
}

void drawMaskedLayer(QPainter &painter, const QRectF &bounds, const QPainterPath &mask,
    const std::function<void(QPainter &)> &paintContent)
{
    if (!painter.isActive())
        return;
    const QRectF deviceRect = deviceRectFor(painter, bounds.intersected(mask.boundingRect()));
    const double pixels = deviceRect.width() * deviceRect.height();
    QImage layer;
    if (!deviceRect.isEmpty() && pixels <= kMaxMaskedLayerPixels
        && std::max(deviceRect.width(), deviceRect.height()) <= kMaxLayerSide)
        layer = QImage(deviceRect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull()) {
        painter.save();
        painter.setClipPath(mask, Qt::IntersectClip);
        paintContent(painter);
        painter.restore();
        return;
    }
    // Same logical resolution as the device, so point-sized text inside matches it.
    if (painter.device()) {
        layer.setDotsPerMeterX(int(std::lround(painter.device()->logicalDpiX() / 0.0254)));
        layer.setDotsPerMeterY(int(std::lround(painter.device()->logicalDpiY() / 0.0254)));
    }
    layer.fill(Qt::transparent);
    {
        QPainter content(&layer);
        content.setRenderHints(painter.renderHints());
        content.setTransform(layerTransform(painter, deviceRect, 1));
        paintContent(content);
    }
    // DestinationIn only touches the pixels a primitive covers, so the mask is drawn as a whole
    // image: transparent outside the path clears the content there.
    QImage maskImage(layer.size(), QImage::Format_ARGB32_Premultiplied);
    maskImage.fill(Qt::transparent);
    {
        QPainter maskPainter(&maskImage);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.setTransform(layerTransform(painter, deviceRect, 1));
        maskPainter.fillPath(mask, Qt::black);
    }
    {
        QPainter combine(&layer);
        combine.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        combine.drawImage(0, 0, maskImage);
    }
    drawLayer(painter, deviceRect, layer);
}

} // namespace glimark::Drawing
