/*
 * Draws annotations through the caller's painter in one pass over the list: the spotlight dimming
 * goes down first, then each mark in list order, with loupes drawn in their place. `paint()` works
 * out which area will change, skips marks that cannot reach it, and passes the rest to
 * `drawAnnotation()`, which picks a drawing routine by kind. Blurred and pixelated redactions read
 * their pixels from `source`, not from the painter's target. Decoded placed images live in one
 * process-wide cache behind a mutex, shared by every canvas.
 */
#include "Render/AnnotationsCanvas.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <QBuffer>
#include <QCache>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>

#include "Annotation/AnnotationGeometry.h"
#include "Render/ArrowDrawing.h"
#include "Render/Color.h"
#include "Render/DrawingSupport.h"
#include "Render/TextDrawing.h"
#include "Imaging/EmbeddedImage.h"
#include "Imaging/ImageBounds.h"
#include "Imaging/ImageEffects.h"
#include "Render/PaintBounds.h"
#include "Render/StampDrawing.h"

namespace glimark {

namespace {

// The part of the painter's target that will really change, in the painter's current units,
// or an empty rectangle when the whole target is painted.
QRectF visibleArea(const QPainter &painter)
{
    // The painter's own clip is already in its current units. An empty clip comes back as an empty
    // rectangle, which callers read as "paint everything"; that costs time but shows nothing,
    // since the painter still clips.
    if (painter.hasClipping())
        return painter.clipBoundingRect();
    // Without a clip of its own, the painter may still be limited by the paint engine's system
    // clip, such as the exposed part of a widget. That region is in device pixels, so it goes
    // through the inverse transform; a transform that cannot be inverted falls through to "whole
    // target".
    if (QPaintEngine *engine = painter.paintEngine()) {
        const QRegion system = engine->systemClip();
        if (!system.isEmpty()) {
            bool invertible = false;
            const QTransform toUser = painter.deviceTransform().inverted(&invertible);
            if (invertible)
                return toUser.mapRect(QRectF(system.boundingRect()));
        }
    }
    return {};
}

// A long freehand stroke is repainted on every pointer move while it is drawn; building the path
// only from the segments that can touch the repainted area keeps that cheap. Segments are kept in
// runs, so joins inside the area stay round; a run breaks only where a whole segment lies farther
// than a line width outside it, where neither its cap nor its join can show.
QPainterPath penPath(const QPainter &painter, const Annotation &a)
{
    QPainterPath path;
    const QRectF area = visibleArea(painter);
    // Below 64 points, or with no known area, the whole stroke is built. `points` must not be
    // empty, because `first()` is read here; `drawAnnotation()` checks that beforehand.
    if (area.isEmpty() || a.points.size() < 64) {
        path.moveTo(a.points.first());
        for (qsizetype i = 1; i < a.points.size(); ++i)
            path.lineTo(a.points[i]);
        return path;
    }
    // Round caps and joins reach half a line width from the path, so a full width plus one leaves
    // room to spare: width 4 grows the area by 5 on each side. A width that is not finite would
    // spoil every comparison below, so it counts as zero.
    const double margin = std::isfinite(a.lineWidth) ? std::abs(a.lineWidth) + 1 : 1;
    const QRectF grown = area.adjusted(-margin, -margin, margin, margin);
    bool inRun = false;
    for (qsizetype i = 1; i < a.points.size(); ++i) {
        const QPointF from = a.points[i - 1];
        const QPointF to = a.points[i];
        const QRectF bounds = QRectF(from, to).normalized();
        // Compared by hand because `QRectF::intersects()` is false for a rectangle without width
        // or height, and an exactly horizontal or vertical segment has such bounds.
        const bool touches = bounds.right() >= grown.left() && bounds.left() <= grown.right()
            && bounds.bottom() >= grown.top() && bounds.top() <= grown.bottom();
        if (!touches) {
            inRun = false;
            continue;
        }
        // A new run begins at the segment's own start point, so no line is drawn across the
        // skipped gap.
        if (!inRun)
            path.moveTo(from);
        path.lineTo(to);
        inRun = true;
    }
    if (path.isEmpty())
        path.moveTo(a.points.first());
    return path;
}

// Decoded placed images, by identifier and content. Bounded by decoded size (in KiB) so a long
// session of placing and replacing images does not keep every one of them alive.
constexpr qsizetype kOverlayCacheKiB = 192 * 1024;

struct OverlayCache
{
    // Guards `images`. Even a lookup needs it, because `QCache::object()` reorders the entries by
    // last use.
    std::mutex mutex;
    QCache<QByteArray, QImage> images { kOverlayCacheKiB };
};

OverlayCache &overlayCache()
{
    // Created at the first call; C++ guarantees that this happens once, even with several threads
    // arriving together.
    static OverlayCache cache;
    return cache;
}

// Builds the key from the 16 identifier bytes, then a hash and the length of the encoded data.
// Requires `imageData` to be set. The numbers are appended in the machine's own byte order, so a
// key is only meaningful within the running process.
QByteArray overlayKey(const Annotation &annotation)
{
    const QByteArray &data = *annotation.imageData;
    QByteArray key = annotation.id.toRfc4122();
    const quint64 hash = qHash(data, 0x676c696d61726bULL);
    const quint64 size = quint64(data.size());
    key.append(reinterpret_cast<const char *>(&hash), sizeof hash);
    key.append(reinterpret_cast<const char *>(&size), sizeof size);
    return key;
}

// Scales the alpha the colour already has instead of replacing it, so a translucent colour stays
// at most as opaque as it was.
QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(color.alphaF() * Drawing::unitInterval(opacity)));
    return color;
}

void fillPath(QPainter &painter, const QPainterPath &path, const QColor &color)
{
    painter.fillPath(path, color);
}

void drawText(QPainter &painter, const Annotation &a, const QColor &color)
{
    // Empty text is drawn as a single space.
    const QString text = a.text.isEmpty() ? QStringLiteral(" ") : Drawing::shownText(a.text, a.fontSize);
    const QFont font
        = Drawing::font(a.fontName, a.fontSize, a.bold ? QFont::Bold : QFont::Normal, a.italic, painter.device());
    painter.save();
    painter.setPen(color);
    // No width limit: the text breaks only at its own line breaks, top-left corner at p1.
    Drawing::drawText(painter, font, a.p1, text);
    painter.restore();
}

void drawSticker(QPainter &painter, const Annotation &a, const QRectF &r)
{
    // The glyph size follows the shorter side but never drops below 8: a 40 × 24 box gives 24, a 5
    // × 5 box gives 8.
    const double size = std::max(std::min(r.width(), r.height()), 8.0);
    const QString text = a.text.isEmpty() ? QString::fromUtf8("\xF0\x9F\x99\x82") : Drawing::shownText(a.text, size);
    const QFont font = Drawing::emojiFont(size, painter.device());
    painter.save();
    painter.setFont(font);
    painter.setPen(QGuiApplication::palette().color(QPalette::WindowText));
    // Measured with the same device as the font, so that the block centred on the box matches what
    // is painted. The block may be larger than the box; `TextDontClip` keeps its edges from being
    // cut.
    const QSizeF block = QFontMetricsF(font, painter.device()).size(0, text);
    painter.drawText(QRectF(r.center() - QPointF(block.width() / 2, block.height() / 2), block),
        Qt::AlignCenter | Qt::TextDontClip, text);
    painter.restore();
}

// A filled shape gets no outline, so its line width has no effect.
void drawShape(QPainter &painter, const Annotation &a, const QPainterPath &path, const QColor &color)
{
    if (a.filled)
        fillPath(painter, path, color);
    else
        Drawing::strokePath(painter, path, Drawing::pen(color, a.lineWidth, Qt::FlatCap, Qt::MiterJoin));
}

} // namespace

void AnnotationsCanvas::paint(QPainter &painter) const
{
    paint(painter, 0, annotations.size());
}

void AnnotationsCanvas::paint(QPainter &painter, qsizetype first, qsizetype end) const
{
    first = std::max<qsizetype>(first, 0);
    end = std::min(end, annotations.size());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The dimming must lie beneath the marks, so it comes before the loop. An empty range is
    // excluded: painting 0 to 0 and then 0 to n would otherwise dim twice.
    if (first == 0 && first < end)
        drawSpotlights(painter);
    // A repaint of part of the target skips the marks that cannot reach it.
    const QRectF area = visibleArea(painter);
    // Measured once for all loupes: each loupe then draws only what lies under it, instead of
    // every mark in the document.
    QList<QRectF> bounds;
    for (qsizetype i = first; i < end; ++i) {
        const Annotation &a = annotations[i];
        if (editingID && *editingID == a.id)
            continue;
        if (!area.isEmpty() && !PaintBounds::of(a).intersects(area))
            continue;
        if (a.kind == AnnotationKind::magnifier) {
            // Filled when the first loupe is reached, so documents without loupes pay nothing. It
            // covers the whole list rather than the range, because entries are matched by index
            // and a loupe also takes in redactions above it, which may lie past `end`.
            if (bounds.isEmpty()) {
                bounds.reserve(annotations.size());
                for (const Annotation &each : annotations)
                    bounds.append(paintBounds(each));
            }
            drawMagnifier(painter, a, magnifierContents(i, bounds));
        } else {
            drawAnnotation(painter, a);
        }
    }
    painter.restore();
}

// Lays the image rectangle and the spotlight shapes in one even-odd path: a point crossed by the
// rectangle alone is filled, one also inside a spotlight is crossed twice and stays clear. Without
// an image size or any spotlight the path is empty, which tells `drawSpotlights()` to do nothing.
QPainterPath AnnotationsCanvas::spotlightPath() const
{
    QPainterPath path;
    if (imageSize.isEmpty())
        return path;
    bool any = false;
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(QRectF(QPointF(0, 0), imageSize));
    for (const Annotation &a : annotations) {
        if (a.kind != AnnotationKind::spotlight)
            continue;
        any = true;
        const QRectF r = AnnotationGeometry::rect(a);
        if (a.spotEllipse)
            path.addEllipse(r);
        else
            path.addPath(Drawing::continuousRoundedRect(r, 10));
    }
    // addPath brings the added path's fill rule along; every hole must use even-odd.
    path.setFillRule(Qt::OddEvenFill);
    return any ? path : QPainterPath();
}

void AnnotationsCanvas::drawSpotlights(QPainter &painter) const
{
    const QPainterPath path = spotlightPath();
    if (path.isEmpty())
        return;
    // The layer is filled once, so it has one strength, the largest asked for: spotlights of 0.3
    // and 0.6 dim everything outside them by 0.6.
    double dim = 0;
    for (const Annotation &a : annotations) {
        if (a.kind == AnnotationKind::spotlight)
            dim = std::max(dim, Drawing::unitInterval(a.spotDim));
    }
    painter.fillPath(path, QColor::fromRgbF(0, 0, 0, float(dim)));
}

void AnnotationsCanvas::drawAnnotation(QPainter &painter, const Annotation &a) const
{
    const QColor color = colorFromHex(a.colorHex);
    const QRectF r = AnnotationGeometry::rect(a);
    switch (a.kind) {
    case AnnotationKind::arrow:
        // `drawArrow()` gives a tapered arrow one head only, so a tapered arrow with two heads
        // takes the path route even when it is straight.
        if (a.curved || (a.arrowHead == ArrowHeadStyle::tapered && a.doubleHeaded))
            ArrowDrawing::drawPathArrow(painter, a, color);
        else
            ArrowDrawing::drawArrow(painter, a.p1, a.p2, color, a.lineWidth, a.arrowHead,
                a.arrowHead != ArrowHeadStyle::tapered && a.doubleHeaded);
        break;
    case AnnotationKind::text:
        drawText(painter, a, color);
        break;
    case AnnotationKind::rectangle:
        drawShape(painter, a, Drawing::continuousRoundedRect(r, 6), color);
        break;
    case AnnotationKind::ellipse: {
        QPainterPath path;
        path.addEllipse(r);
        drawShape(painter, a, path, color);
        break;
    }
    case AnnotationKind::line: {
        QPainterPath path;
        path.moveTo(a.p1);
        path.lineTo(a.p2);
        Drawing::strokePath(painter, path, Drawing::pen(color, a.lineWidth, Qt::RoundCap, Qt::MiterJoin));
        break;
    }
    case AnnotationKind::highlight:
        // Multiplies with whatever lies beneath in the target: the image, as a highlighter would.
        painter.save();
        // The mode belongs to the painter's state; without the surrounding save and restore, every
        // later mark would multiply too.
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(r, withOpacity(color, a.highlightOpacity));
        painter.restore();
        break;
    case AnnotationKind::pixelate:
        switch (a.obscure) {
        case ObscureStyle::pixelate:
        case ObscureStyle::blur: {
            const auto region = ImageEffects::obscuredRegion(source, r, a.obscure, a.obscureStrength);
            if (region)
                painter.drawImage(r, *region, QRectF(region->rect()));
            else
                painter.fillRect(r, Qt::black); // never fall back to the clear pixels
            break;
        }
        case ObscureStyle::solid:
            painter.fillRect(r, Qt::black);
            break;
        case ObscureStyle::stripes:
            drawStripes(painter, r);
            break;
        }
        break;
    case AnnotationKind::stamp:
        StampDrawing::drawStampAnnotation(painter, a, color);
        break;
    case AnnotationKind::pen: {
        if (a.points.isEmpty())
            break;
        Drawing::strokePath(
            painter, penPath(painter, a), Drawing::pen(color, a.lineWidth, Qt::RoundCap, Qt::RoundJoin));
        break;
    }
    case AnnotationKind::sticker:
        drawSticker(painter, a, r);
        break;
    case AnnotationKind::imageOverlay:
        // A missing or undecodable image leaves a translucent grey box, so the annotation's place
        // stays visible.
        if (const auto image = overlayImage(a))
            painter.drawImage(r, *image, QRectF(image->rect()));
        else
            painter.fillRect(r, QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.3f));
        break;
    // Both depend on the whole list rather than on one annotation, so `paint()` handles them
    // itself.
    case AnnotationKind::spotlight:
    case AnnotationKind::magnifier:
        break;
    }
}

void AnnotationsCanvas::drawStripes(QPainter &painter, const QRectF &rect)
{
    if (rect.isEmpty())
        return;
    painter.save();
    // The lines below start and end beyond the rectangle's sides. Intersecting keeps any clip the
    // caller has set.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.fillRect(rect, QColor::fromRgbF(0.18f, 0.18f, 0.18f));
    QPainterPath stripes;
    // Each line rises at 45 degrees, so starting one height to the left makes the first one end at
    // the top-left corner. For left 0, width 30 and height 20, x runs through -20, -8, 4, 16 and
    // 28.
    for (double x = rect.left() - rect.height(); x < rect.right(); x += 12) {
        stripes.moveTo(x, rect.bottom());
        stripes.lineTo(x + rect.height(), rect.top());
    }
    Drawing::strokePath(
        painter, stripes, Drawing::pen(QColor::fromRgbF(0.34f, 0.34f, 0.34f), 6, Qt::FlatCap, Qt::MiterJoin));
    painter.restore();
}

// Looks in the cache, decodes on a miss, then stores the result. The lock is released while
// decoding so that other threads are not held up; two of them may decode the same image, and the
// later insert replaces the earlier one.
std::optional<QImage> AnnotationsCanvas::overlayImage(const Annotation &annotation)
{
    if (!annotation.imageData || annotation.imageData->isEmpty())
        return std::nullopt;
    const QByteArray key = overlayKey(annotation);
    OverlayCache &cache = overlayCache();
    {
        std::lock_guard lock(cache.mutex);
        // Copied while the lock is held, because the cache owns the object and may delete it once
        // another thread gets in. The copy shares the pixels, so it is cheap.
        if (const QImage *cached = cache.images.object(key))
            return *cached;
    }
    const QImage image = decodeEmbeddedImage(*annotation.imageData, maximumImagePixelCount);
    if (image.isNull())
        return std::nullopt; // not cached: tried again at the next redraw
    // At least 1, so that tiny images still count towards the limit. A 1000 × 1000 image at four
    // bytes per pixel costs 3906 of the 196608 available.
    const qsizetype costKiB = std::max<qsizetype>(1, image.sizeInBytes() / 1024);
    std::lock_guard lock(cache.mutex);
    // An image larger than the whole cache is still returned, but decoded again at each call. The
    // cache takes ownership of the new object.
    if (costKiB <= kOverlayCacheKiB)
        cache.images.insert(key, new QImage(image), costKiB);
    return image;
}

// Images already handed out stay valid, since each copy holds its own reference to the pixels.
void AnnotationsCanvas::clearOverlayCache()
{
    OverlayCache &cache = overlayCache();
    std::lock_guard lock(cache.mutex);
    cache.images.clear();
}

} // namespace glimark
