/*
 * Draws the dashed outline and handles of the selected mark and predicts the area they cover.
 * paintBounds() must stay at least as large as what paintSelection() draws, since the canvas uses
 * it to decide what to repaint when the selection changes. A new size or shape has to be reflected
 * in both.
 */
#include "Canvas/SelectionOverlay.h"

#include <QPainter>
#include <QPen>

#include "Annotation/AnnotationGeometry.h"
#include "Editing/AnnotationStore.h"
#include "Canvas/SelectionHandles.h"
#include "Render/Color.h"
#include "Render/DrawingSupport.h"

namespace glimark::SelectionOverlay {

namespace {

constexpr double kOutlineInset = 4;
constexpr double kOutlineRadius = 4;
constexpr double kStrokeWidth = 1.5;
constexpr double kDashOn = 5;
constexpr double kDashOff = 3;
constexpr double kHandleSide = 8;
constexpr double kHandleRadius = 2;
constexpr double kCurveHandleGrowth = 1.5;

} // namespace

void paintSelection(QPainter &painter, const Annotation &a)
{
    const QColor brand = brandColor();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF outline
        = AnnotationGeometry::boundingRect(a).adjusted(-kOutlineInset, -kOutlineInset, kOutlineInset, kOutlineInset);
    // At a pen width of 1.5 the pattern below becomes about 3.33 on and 2 off. The caps are flat
    // because other caps would extend each dash into the gap.
    QPen dashed = Drawing::pen(brand, kStrokeWidth, Qt::FlatCap, Qt::MiterJoin);
    // QPen measures dashes in pen widths; the pattern is meant in points.
    dashed.setDashPattern({ kDashOn / kStrokeWidth, kDashOff / kStrokeWidth });
    dashed.setDashOffset(0);
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(Drawing::continuousRoundedRect(outline, kOutlineRadius));

    const QPen handlePen = Drawing::pen(brand, kStrokeWidth, Qt::FlatCap, Qt::MiterJoin);
    for (const SelectionHandles::Handle &handle : SelectionHandles::handlePoints(a)) {
        QPainterPath shape;
        const QRectF square(
            handle.position - QPointF(kHandleSide / 2, kHandleSide / 2), QSizeF(kHandleSide, kHandleSide));
        if (handle.id == SelectionHandles::HandleID::curve)
            shape.addEllipse(
                square.adjusted(-kCurveHandleGrowth, -kCurveHandleGrowth, kCurveHandleGrowth, kCurveHandleGrowth));
        else
            shape = Drawing::continuousRoundedRect(square, kHandleRadius);
        // Filling comes first so that the inner half of the outline stays visible; the outer half
        // reaches 0.75 past the shape.
        painter.fillPath(shape, Qt::white);
        painter.strokePath(shape, handlePen);
    }
    painter.restore();
}

void paint(QPainter &painter, const AnnotationStore &store)
{
    // InteractiveCanvasView::selectionBounds() applies the same test. The two must agree, or a
    // change of tool could leave handles on screen.
    if (store.tool() != Tool::select)
        return;
    if (const auto selected = store.selected())
        paintSelection(painter, *selected);
}

QRectF paintBounds(const Annotation &a)
{
    // The outline's stroke, and handles reaching half their size (plus stroke) past their points.
    const double reach = kHandleSide / 2 + kCurveHandleGrowth + kStrokeWidth;
    // The handle reach is 8 / 2 + 1.5 + 1.5 = 7 and the outline margin 4 + 1.5 = 5.5. Both count
    // the full pen width although only half of it lies outside the path, which leaves 0.75 to
    // spare.
    QRectF bounds = AnnotationGeometry::boundingRect(a).adjusted(-kOutlineInset - kStrokeWidth,
        -kOutlineInset - kStrokeWidth, kOutlineInset + kStrokeWidth, kOutlineInset + kStrokeWidth);
    for (const SelectionHandles::Handle &handle : SelectionHandles::handlePoints(a))
        bounds = bounds.united(QRectF(handle.position - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)));
    return bounds;
}

} // namespace glimark::SelectionOverlay
