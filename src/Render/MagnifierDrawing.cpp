// The magnifier loupe of AnnotationsCanvas: a round or rounded-square window that shows the image
// and the marks under it enlarged.
#include "Render/AnnotationsCanvas.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "Annotation/AnnotationGeometry.h"
#include "Render/Color.h"
#include "Render/DrawingSupport.h"
#include "Render/PaintBounds.h"

namespace glimark {

// Paints the loupe by drawing the source image and chosen marks a second time, scaled about the
// loupe's centre and clipped to its outline. The marks come from a separate step that works on
// positions in the annotation list and hands its result to the drawing step. Both steps take the
// visible area from the same source rectangle and zoom, so culling agrees with what appears.
QRectF AnnotationsCanvas::paintBounds(const Annotation &a)
{
    return PaintBounds::of(a);
}

double AnnotationsCanvas::magnifierZoom(const Annotation &loupe)
{
    // Written as a negation so that not-a-number also gives 1; 0.5 gives 1 and 12 gives 8.
    if (!(loupe.magnification > 1))
        return 1;
    return std::min(loupe.magnification, 8.0);
}

double AnnotationsCanvas::magnifierBorderWidth(const Annotation &loupe)
{
    const QRectF r = AnnotationGeometry::rect(loupe);
    // 3% of the shorter side, kept within 2 to 6: a side of 100 gives 3, a side of 300 gives 6.
    return std::max(std::min(0.03 * std::min(r.width(), r.height()), 6.0), 2.0);
}

QPainterPath AnnotationsCanvas::magnifierPath(const Annotation &loupe)
{
    const QRectF r = AnnotationGeometry::rect(loupe);
    if (loupe.magnifierRound) {
        QPainterPath path;
        path.addEllipse(r);
        return path;
    }
    return Drawing::continuousRoundedRect(r, 0.18 * std::min(r.width(), r.height()));
}

QRectF AnnotationsCanvas::magnifierSourceRect(const Annotation &loupe)
{
    const QRectF r = AnnotationGeometry::rect(loupe);
    const double zoom = magnifierZoom(loupe);
    // A 200 × 100 loupe at zoom 2 sees 100 × 50 around its own centre.
    const QSizeF seen(r.width() / zoom, r.height() / zoom);
    return QRectF(r.center() - QPointF(seen.width() / 2, seen.height() / 2), seen);
}

QList<Annotation> AnnotationsCanvas::magnifierContents(qsizetype index, const QList<QRectF> &bounds) const
{
    // Culling needs one rectangle per annotation, in the same order; with any other count, or an
    // index out of range, nothing is culled.
    const bool culls = bounds.size() == annotations.size() && index >= 0 && index < annotations.size();
    const QRectF seen = culls ? magnifierSourceRect(annotations[index]) : QRectF();
    const auto shows = [&](qsizetype i) { return !culls || bounds[i].intersects(seen); };
    QList<Annotation> contents;
    for (qsizetype i = 0; i < std::min(index, annotations.size()); ++i) {
        const Annotation &a = annotations[i];
        if ((editingID && *editingID == a.id) || a.kind == AnnotationKind::magnifier
            || a.kind == AnnotationKind::spotlight || !shows(i))
            continue;
        contents.append(a);
    }
    // Pixelate marks above the loupe count too, or it would show the image beneath them
    // unpixelated.
    for (qsizetype i = std::max<qsizetype>(index + 1, 0); i < annotations.size(); ++i) {
        if (annotations[i].kind == AnnotationKind::pixelate && shows(i))
            contents.append(annotations[i]);
    }
    return contents;
}

void AnnotationsCanvas::drawMagnifier(
    QPainter &painter, const Annotation &loupe, const QList<Annotation> &contents) const
{
    const QRectF r = AnnotationGeometry::rect(loupe);
    if (r.width() < 1 || r.height() < 1)
        return;
    const QPainterPath shape = magnifierPath(loupe);
    const double zoom = magnifierZoom(loupe);
    const QPointF center = r.center();

    // Backing: white, lifted off the image by a soft shadow two points downwards.
    Drawing::drawShadow(painter, shape.boundingRect(), QColor::fromRgbF(0, 0, 0, 0.35f), 6, QPointF(0, 2),
        [&](QPainter &p) { p.fillPath(shape, Qt::black); });
    painter.fillPath(shape, Qt::white);

    painter.save();
    // The clip is set before scaling, so the outline keeps its size while the contents grow.
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.translate(center);
    painter.scale(zoom, zoom);
    painter.translate(-center);
    if (!source.isNull()) {
        const QSizeF size = imageSize.isEmpty() ? source.deviceIndependentSize() : imageSize;
        // Only the whole pixels the loupe shows (and one around them for smooth scaling), not the
        // whole image once per loupe.
        const double sx = source.width() / size.width();
        const double sy = source.height() / size.height();
        const QRectF seen = magnifierSourceRect(loupe);
        // Clamping comes before the conversion to int, which is undefined for values out of range.
        const auto inside = [](double value, int extent) {
            return std::isfinite(value) ? std::clamp(value, -1.0, extent + 1.0) : 0.0;
        };
        // QRect corners are inclusive: at one pixel per unit, 10.4 to 20.2 selects columns 9 to
        // 22.
        const QRect pixels = QRect(QPoint(int(std::floor(inside(seen.left() * sx, source.width()))) - 1,
                                       int(std::floor(inside(seen.top() * sy, source.height()))) - 1),
            QPoint(int(std::ceil(inside(seen.right() * sx, source.width()))) + 1,
                int(std::ceil(inside(seen.bottom() * sy, source.height()))) + 1))
                                 .intersected(source.rect());
        if (std::isfinite(sx) && std::isfinite(sy) && sx > 0 && sy > 0 && !pixels.isEmpty()) {
            // Derived from the whole pixels, not from the seen area, so rounding and cropping do
            // not shift the image.
            const QRectF target(pixels.x() / sx, pixels.y() / sy, pixels.width() / sx, pixels.height() / sy);
            painter.drawImage(target, source, QRectF(pixels));
        }
    }
    for (const Annotation &a : contents)
        drawAnnotation(painter, a);
    painter.restore();

    // Stroked after the restore, so the zoom does not thicken the border and the clip does not cut
    // off its outer half.
    Drawing::strokePath(painter, shape,
        Drawing::pen(colorFromHex(loupe.colorHex), magnifierBorderWidth(loupe), Qt::FlatCap, Qt::MiterJoin));
}

} // namespace glimark
