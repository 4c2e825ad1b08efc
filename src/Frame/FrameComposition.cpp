#include "Frame/FrameComposition.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <list>
#include <mutex>

#include <QLinearGradient>
#include <QPainter>

#include "Imaging/ParallelLoop.h"
#include "Render/Color.h"
#include "Render/DrawingSupport.h"
#include "Frame/WatermarkDrawing.h"

namespace glimark {

namespace {

// How many pixels of a row Qt's raster engine computes in one go.
constexpr int kRasterRun = 2048;

// What a frame's shadow layer is made from: equal keys give identical layers.
struct ShadowKey
{
    QRectF imageRect;
    QTransform toDevice;
    double cornerRadius;
    double opacity;
    double blurRadius;
    double offsetY;
    qint64 shape; // the image's, when its transparent parts cast the shadow; else 0

    bool operator==(const ShadowKey &other) const
    {
        return imageRect == other.imageRect && toDevice == other.toDevice && cornerRadius == other.cornerRadius
            && opacity == other.opacity && blurRadius == other.blurRadius && offsetY == other.offsetY
            && shape == other.shape;
    }
};

// The last few shadow layers made. A document is flattened again for every copy, save, drag and
// history save, and the editor's canvas repaints it, all with the same frame; the layer costs a
// few milliseconds each time, most of it on memory it touches for the first time.
class ShadowCache
{
public:
    std::optional<Drawing::ShadowLayer> find(const ShadowKey &key)
    {
        const std::lock_guard lock(m_mutex);
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->first == key) {
                m_entries.splice(m_entries.begin(), m_entries, it);
                return m_entries.front().second;
            }
        }
        return std::nullopt;
    }

    void insert(const ShadowKey &key, const Drawing::ShadowLayer &layer)
    {
        // Coarse layers are small; a fine one over a large image is not worth holding on to.
        if (layer.image.sizeInBytes() > kMaxLayerBytes)
            return;
        const std::lock_guard lock(m_mutex);
        m_entries.emplace_front(key, layer);
        if (m_entries.size() > kMaxEntries)
            m_entries.pop_back();
    }

private:
    static constexpr qsizetype kMaxLayerBytes = qsizetype(4) << 20;
    static constexpr std::size_t kMaxEntries = 4;

    std::mutex m_mutex;
    std::list<std::pair<ShadowKey, Drawing::ShadowLayer>> m_entries;
};

ShadowCache &shadowCache()
{
    static ShadowCache cache;
    return cache;
}

} // namespace

double FrameComposition::cornerRadius() const
{
    return frame ? frame->cornerRadius : 0;
}

bool FrameComposition::hasOpaqueBackground() const
{
    if (!frame)
        return false;
    switch (frame->background) {
    case FrameBackgroundKind::gradient:
        return !frame->gradientColors.isEmpty()
            && std::all_of(frame->gradientColors.begin(), frame->gradientColors.end(),
                [](const QString &hex) { return colorFromHex(hex).alpha() == 255; });
    case FrameBackgroundKind::solid:
        return colorFromHex(frame->solidHex).alpha() == 255;
    case FrameBackgroundKind::transparent:
        return false;
    }
    return false;
}

std::optional<FrameComposition::Shadow> FrameComposition::shadow() const
{
    if (!frame || !(frame->shadow > 0))
        return std::nullopt;
    const double s = frame->shadow;
    // The narrower margin decides how far the shadow may spread.
    const double margin = std::min(layout.imageRect.x(), layout.imageRect.y());
    const double blur = s * std::clamp(0.45 * margin, 6.0, 60.0);
    return Shadow { 0.15 + 0.3 * s, blur, 0.4 * blur };
}

void FrameComposition::paint(QPainter &painter, const ContentPainter &content) const
{
    paintBackdrop(painter);
    paintShadow(painter);
    paintContent(painter, content);
    paintOverContent(painter);
}

void FrameComposition::paintOutput(QImage &canvas, const ContentPainter &content, const ContentPainter &overImage) const
{
    if (canvas.isNull())
        return;
    const double ratio = canvas.devicePixelRatio();
    const QTransform toDevice = QTransform::fromScale(ratio, ratio);
    // The shadow is made once; it and the background, which cost per pixel of the large canvas,
    // are drawn in bands.
    std::optional<Drawing::ShadowLayer> shadow;
    {
        const QPainter painter(&canvas);
        shadow = shadowLayer(painter);
    }
    const QRegion covered = coveredByContent(toDevice);
    Drawing::paintInBands(
        canvas,
        [this, &shadow](QPainter &painter) {
            paintBackdrop(painter);
            if (shadow)
                drawShadow(painter, *shadow);
        },
        covered);

    // The image's device rect, when it lies there 1:1.
    const QRect straightRect = unmaskedContent(toDevice).boundingRect();
    const bool oneToOne = overImage && canvas.format() == QImage::Format_ARGB32_Premultiplied
        && straightRect.size() == image.size() && !straightRect.isEmpty();
    const bool copiesImage = oneToOne && !covered.isEmpty()
        && (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied);
    if (copiesImage) {
        // Opaque RGB32 pixels, and opaque premultiplied ones, are premultiplied pixels as they
        // stand: drawn over anything they give themselves.
        const QPoint origin = straightRect.topLeft();
        const qsizetype stride = canvas.bytesPerLine();
        uchar *bits = canvas.bits();
        for (const QRect &part : covered) {
            Parallel::forEachRange(part.height(), part.width(), [&](int begin, int end) {
                for (int y = part.top() + begin; y < part.top() + end; ++y) {
                    std::memcpy(bits + y * stride + qsizetype(part.left()) * 4,
                        image.constScanLine(y - origin.y()) + qsizetype(part.left() - origin.x()) * 4,
                        size_t(part.width()) * 4);
                }
            });
        }
    }

    // An image with transparent parts that lies 1:1 on the canvas is blended over the background
    // in bands on several threads, away from the rounded corners and what was copied.
    const QRegion unmasked
        = oneToOne && image.format() == QImage::Format_ARGB32_Premultiplied ? unmaskedContent(toDevice) : QRegion();
    const bool blendsImage = !unmasked.isEmpty();
    if (blendsImage) {
        const QPoint origin = straightRect.topLeft();
        const qsizetype stride = canvas.bytesPerLine();
        uchar *bits = canvas.bits();
        for (const QRect &part : unmasked - covered) {
            Parallel::forEachRange(part.height(), part.width(), [&](int begin, int end) {
                const int top = part.top() + begin;
                QImage rows(bits + top * stride, canvas.width(), end - begin, stride, canvas.format());
                QPainter painter(&rows);
                // Target and source rectangles of the same pixel size: 1:1 whatever the image's ratio.
                painter.drawImage(QRectF(part.left(), 0, part.width(), end - begin), image,
                    QRectF(part.left() - origin.x(), top - origin.y(), part.width(), end - begin));
            });
        }
    }

    QPainter painter(&canvas);
    if (copiesImage || blendsImage) {
        const QRegion &straight = blendsImage ? unmasked : covered;
        painter.save();
        Drawing::clipToDeviceRegion(painter, straight);
        painter.translate(layout.imageRect.topLeft());
        overImage(painter);
        painter.restore();
        paintCorners(painter, content);
    } else {
        paintContent(painter, content);
    }
    paintOverContent(painter);
}

void FrameComposition::paintUnderContent(QPainter &painter) const
{
    paintBackdrop(painter);
    paintShadow(painter);
}

double FrameComposition::cornerExtent(const QRectF &rect, double radius)
{
    return std::min(1.6 * radius, std::min(rect.width(), rect.height()) / 2) + 1;
}

QList<QRect> FrameComposition::deviceCorners(const QRect &deviceImageRect, const QTransform &toDevice) const
{
    const double radius = cornerRadius();
    if (!(radius > 0))
        return {};
    const QRectF r = layout.imageRect;
    const double extent = cornerExtent(r, radius);
    // Each corner square grown out to whole pixels, so that the squares and the rest of the rect
    // meet on pixel boundaries.
    const auto square = [&toDevice](const QRectF &box) { return toDevice.mapRect(box).toAlignedRect(); };
    const QRect boxes[] = {
        square(QRectF(r.left(), r.top(), extent, extent)),
        square(QRectF(r.right() - extent, r.top(), extent, extent)),
        square(QRectF(r.left(), r.bottom() - extent, extent, extent)),
        square(QRectF(r.right() - extent, r.bottom() - extent, extent, extent)),
    };
    QList<QRect> corners;
    for (const QRect &box : boxes)
        corners.append(box.intersected(deviceImageRect));
    return corners;
}

QRegion FrameComposition::coveredByContent(const QTransform &toDevice) const
{
    if (!image.hasAlphaChannel())
        return unmaskedContent(toDevice);
    if (opaquePixels.isEmpty() || image.format() != QImage::Format_ARGB32_Premultiplied)
        return {};
    const QRegion unmasked = unmaskedContent(toDevice);
    const QRect whole = unmasked.boundingRect();
    if (unmasked.isEmpty() || whole.size() != image.size())
        return {};
    return unmasked & opaquePixels.translated(whole.topLeft());
}

QRegion FrameComposition::unmaskedContent(const QTransform &toDevice) const
{
    if (forEditor || !frame || image.isNull())
        return {};
    if (toDevice.type() > QTransform::TxScale)
        return {};
    const QRectF device = toDevice.mapRect(layout.imageRect);
    const QRect whole = device.toAlignedRect();
    const auto onPixel = [](double a, int b) { return std::abs(a - b) < 1e-6; };
    if (whole.isEmpty() || !onPixel(device.left(), whole.left()) || !onPixel(device.top(), whole.top())
        || !onPixel(device.right(), whole.left() + whole.width())
        || !onPixel(device.bottom(), whole.top() + whole.height()))
        return {};
    QRegion covered(whole);
    for (const QRect &corner : deviceCorners(whole, toDevice))
        covered -= corner;
    return covered;
}

void FrameComposition::clipToUncovered(QPainter &painter, int rowStart) const
{
    // Background and shadow are hidden wherever the content covers; only the frame around it and
    // the rounded corners are painted.
    QRegion covered = coveredByContent(painter.deviceTransform());
    if (covered.isEmpty())
        return;
    if (image.hasAlphaChannel()) {
        // Qt paints a row of a gradient or a scaled image in runs of kRasterRun pixels from where
        // the row starts, each run computed from its own first pixel: a row taken up again after
        // a gap in the clip would come out a unit off here and there. Where the image has
        // transparent parts the pixels beside the gap stay exactly those of the unbroken row: a
        // gap ends where a run starts.
        QRegion aligned;
        for (const QRect &gap : covered) {
            const int end = rowStart + (gap.right() + 1 - rowStart) / kRasterRun * kRasterRun;
            if (end > gap.left())
                aligned += QRect(gap.left(), gap.top(), end - gap.left(), gap.height());
        }
        covered = aligned;
        if (covered.isEmpty())
            return;
    }
    const QRect canvas = painter.deviceTransform().mapRect(QRectF(QPointF(0, 0), layout.canvasSize)).toAlignedRect();
    Drawing::clipToDeviceRegion(painter, QRegion(canvas.adjusted(-1, -1, 1, 1)) - covered);
}

void FrameComposition::paintBackdrop(QPainter &painter) const
{
    if (!frame)
        return;
    painter.save();
    clipToUncovered(painter);
    // The canvas lies on whole pixels: output fills every one of them fully, which is what lets it
    // skip clearing the canvas first.
    painter.setRenderHint(QPainter::Antialiasing, forEditor);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintBackground(painter, QRectF(QPointF(0, 0), layout.canvasSize), *frame, forEditor);
    painter.restore();
}

std::optional<Drawing::ShadowLayer> FrameComposition::shadowLayer(const QPainter &painter) const
{
    const auto cast = shadow();
    if (!cast)
        return std::nullopt;
    const QRectF imageRect = layout.imageRect;
    const QImage shape = image;
    const bool castByPixels = !shape.isNull() && shape.hasAlphaChannel();
    const ShadowKey key { imageRect, painter.deviceTransform(), cornerRadius(), cast->opacity, cast->blurRadius,
        cast->offsetY, castByPixels ? shape.cacheKey() : 0 };
    if (std::optional<Drawing::ShadowLayer> cached = shadowCache().find(key))
        return cached;
    const QPainterPath rounded = Drawing::continuousRoundedRect(imageRect, cornerRadius());
    std::optional<Drawing::ShadowLayer> layer = Drawing::makeShadow(painter, imageRect,
        QColor::fromRgbF(0, 0, 0, float(Drawing::unitInterval(cast->opacity))), cast->blurRadius,
        QPointF(0, cast->offsetY), [&](QPainter &p) {
            if (shape.isNull() || !shape.hasAlphaChannel()) {
                p.fillPath(rounded, Qt::black);
                return;
            }
            // A logo-like image with transparent parts casts the shadow of its pixels.
            p.setClipPath(rounded, Qt::IntersectClip);
            p.drawImage(imageRect, shape, QRectF(shape.rect()));
        });
    if (layer)
        shadowCache().insert(key, *layer);
    return layer;
}

void FrameComposition::drawShadow(QPainter &painter, const Drawing::ShadowLayer &shadow) const
{
    painter.save();
    // The layer's rows start at its left edge, or at the device's.
    const double left = std::floor(painter.deviceTransform().mapRect(shadow.bounds).left());
    clipToUncovered(painter, int(std::clamp(left, 0.0, double(INT_MAX / 2))));
    Drawing::drawShadowLayer(painter, shadow);
    painter.restore();
}

void FrameComposition::paintShadow(QPainter &painter) const
{
    if (const std::optional<Drawing::ShadowLayer> shadow = shadowLayer(painter))
        drawShadow(painter, *shadow);
}

void FrameComposition::paintContent(QPainter &painter, const ContentPainter &content) const
{
    if (!content)
        return;
    const QRectF imageRect = layout.imageRect;
    const double radius = cornerRadius();
    painter.save();
    const QRegion unmasked = radius > 0 ? unmaskedContent(painter.deviceTransform()) : QRegion();
    if (!unmasked.isEmpty()) {
        // Straight onto the canvas away from the rounded corners, and through small masked layers
        // at the corners only: the same pixels as masking the whole image, give or take a unit of
        // rounding where transparent content is blended in one step instead of two.
        painter.save();
        Drawing::clipToDeviceRegion(painter, unmasked);
        painter.translate(imageRect.topLeft());
        content(painter);
        painter.restore();
        paintCorners(painter, content);
    } else if (!forEditor && radius > 0) {
        const QPainterPath rounded = Drawing::continuousRoundedRect(imageRect, radius);
        Drawing::drawMaskedLayer(painter, imageRect, rounded, [&](QPainter &p) {
            p.translate(imageRect.topLeft());
            content(p);
        });
    } else {
        painter.translate(imageRect.topLeft());
        content(painter);
    }
    painter.restore();
}

void FrameComposition::paintCorners(QPainter &painter, const ContentPainter &content) const
{
    const QRectF imageRect = layout.imageRect;
    const QPainterPath rounded = Drawing::continuousRoundedRect(imageRect, cornerRadius());
    const QTransform toDevice = painter.deviceTransform();
    const QTransform fromDevice = toDevice.inverted();
    for (const QRect &corner : deviceCorners(toDevice.mapRect(imageRect).toAlignedRect(), toDevice)) {
        Drawing::drawMaskedLayer(painter, fromDevice.mapRect(QRectF(corner)), rounded, [&](QPainter &p) {
            p.translate(imageRect.topLeft());
            content(p);
        });
    }
}

void FrameComposition::paintOverContent(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = cornerRadius();
    if (forEditor && frame && radius > 0) {
        // The editor canvas is not clipped: background-coloured corner pieces make it look rounded.
        // One small layer per corner keeps the work independent of the image size.
        const QRectF r = layout.imageRect;
        const QPainterPath corners = cornerMaskPath(r, radius);
        const QRectF canvas(QPointF(0, 0), layout.canvasSize);
        const FrameStyle style = *frame;
        const double extent = cornerExtent(r, radius);
        const QRectF boxes[] = {
            QRectF(r.left(), r.top(), extent, extent),
            QRectF(r.right() - extent, r.top(), extent, extent),
            QRectF(r.left(), r.bottom() - extent, extent, extent),
            QRectF(r.right() - extent, r.bottom() - extent, extent, extent),
        };
        for (const QRectF &box : boxes) {
            Drawing::drawMaskedLayer(painter, box, corners, [&](QPainter &p) {
                p.setClipRect(box, Qt::IntersectClip);
                paintBackground(p, canvas, style, true);
            });
        }
    }
    if (watermark && watermark->isVisible())
        WatermarkDrawing::paint(painter, *watermark, layout.canvasSize);
    painter.restore();
}

void FrameComposition::paintBackground(
    QPainter &painter, const QRectF &area, const FrameStyle &style, bool checkerboard)
{
    switch (style.background) {
    case FrameBackgroundKind::gradient: {
        const QStringList &colors = style.gradientColors;
        if (colors.isEmpty())
            return;
        if (colors.size() == 1) {
            // One colour has no spread to divide the stops over.
            painter.fillRect(area, colorFromHex(colors.first()));
            return;
        }
        QLinearGradient gradient(area.topLeft(), area.bottomRight());
        for (qsizetype i = 0; i < colors.size(); ++i)
            gradient.setColorAt(double(i) / double(colors.size() - 1), colorFromHex(colors[i]));
        painter.fillRect(area, gradient);
        return;
    }
    case FrameBackgroundKind::solid:
        painter.fillRect(area, colorFromHex(style.solidHex));
        return;
    case FrameBackgroundKind::transparent:
        if (checkerboard)
            paintCheckerboard(painter, area);
        return;
    }
}

void FrameComposition::paintCheckerboard(QPainter &painter, const QRectF &area, double cell)
{
    if (area.isEmpty() || !(cell > 0))
        return;
    painter.fillRect(area, QColor::fromRgbF(0.96f, 0.96f, 0.96f));
    const int columns = int(std::min(std::ceil(area.width() / cell), 1e6));
    const int rows = int(std::min(std::ceil(area.height() / cell), 1e6));
    // A square (row i, column j) is dark when i + j is odd: exactly the squares covered by one odd
    // column band or one odd row band, not both, which the even-odd rule gives with one rectangle
    // per band instead of one per square.
    QPainterPath dark;
    dark.setFillRule(Qt::OddEvenFill);
    const double width = columns * cell;
    const double height = rows * cell;
    for (int j = 1; j < columns; j += 2)
        dark.addRect(QRectF(area.left() + j * cell, area.top(), cell, height));
    for (int i = 1; i < rows; i += 2)
        dark.addRect(QRectF(area.left(), area.top() + i * cell, width, cell));
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillPath(dark, QColor::fromRgbF(0.84f, 0.84f, 0.84f));
    painter.restore();
}

QPainterPath FrameComposition::cornerMaskPath(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(rect);
    path.addPath(Drawing::continuousRoundedRect(rect, radius));
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

} // namespace glimark
