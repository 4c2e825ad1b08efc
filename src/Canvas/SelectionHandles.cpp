/*
 * Works out where the handles of a mark sit, which one a press hits and what dragging it does to
 * the mark. Hit testing reads the same list the selection overlay draws, so what can be grabbed is
 * what is seen. A drag is computed from the mark as it was at the start plus the total offset, so
 * repeated calls during one drag do not add up. Only the fields the handle governs are written;
 * the rest of the record stays as it is.
 */
#include "Canvas/SelectionHandles.h"

#include <algorithm>
#include <cmath>

#include <QLineF>

#include "Annotation/AnnotationGeometry.h"
#include "Annotation/AnnotationKinds.h"

namespace glimark::SelectionHandles {

namespace {

// How far right of a tail-less stamp (below one with a label), in tail lengths, its tail handle
// waits.
constexpr double kTailSpotFactor = 0.6;

} // namespace

QList<Handle> boxHandles(const QRectF &r)
{
    const double midX = r.center().x();
    const double midY = r.center().y();
    return {
        { HandleID::nw, QPointF(r.left(), r.top()) },
        { HandleID::n, QPointF(midX, r.top()) },
        { HandleID::ne, QPointF(r.right(), r.top()) },
        { HandleID::e, QPointF(r.right(), midY) },
        { HandleID::se, QPointF(r.right(), r.bottom()) },
        { HandleID::s, QPointF(midX, r.bottom()) },
        { HandleID::sw, QPointF(r.left(), r.bottom()) },
        { HandleID::w, QPointF(r.left(), midY) },
    };
}

QPointF tailPoint(const Annotation &stamp)
{
    if (const auto tip = AnnotationGeometry::tailTip(stamp))
        return *tip;
    const QRectF body = AnnotationGeometry::rect(stamp);
    // The label runs right of the body, through the usual spot: the handle would sit on its text.
    if (AnnotationGeometry::stampLabelRect(stamp))
        return QPointF(body.center().x(), body.bottom() + kTailSpotFactor * stamp.tailLength);
    // A body 40 wide centred at (100, 100), with a tail length of 30 but no tail or label, gets
    // its handle at x = 120 + 0.6 * 30 = 138, y = 100.
    return QPointF(body.right() + kTailSpotFactor * stamp.tailLength, body.center().y());
}

QList<Handle> handlePoints(const Annotation &a)
{
    switch (row(a.kind).handles) {
    case HandleLayout::none:
        return {};
    case HandleLayout::ends:
        return { { HandleID::p1, a.p1 }, { HandleID::p2, a.p2 } };
    case HandleLayout::endsAndCurve:
        if (a.curved)
            return { { HandleID::p1, a.p1 }, { HandleID::p2, a.p2 },
                { HandleID::curve, AnnotationGeometry::curveHandlePoint(a) } };
        return { { HandleID::p1, a.p1 }, { HandleID::p2, a.p2 } };
    case HandleLayout::box:
        return boxHandles(AnnotationGeometry::boundingRect(a));
    case HandleLayout::boxAndTail: {
        QList<Handle> handles = boxHandles(AnnotationGeometry::rect(a));
        handles.append({ HandleID::tail, tailPoint(a) });
        return handles;
    }
    }
    return {};
}

std::optional<HandleID> handleHit(QPointF point, const Annotation &a)
{
    // List order matters on small marks: in a box 10 wide, a press exactly on the top-right corner
    // is 10 from nw, which misses, but 5 from n, so n is grabbed before ne is tried.
    for (const Handle &handle : handlePoints(a)) {
        if (QLineF(point, handle.position).length() <= kHitRadius)
            return handle.id;
    }
    return std::nullopt;
}

void applyResize(Annotation &a, const Annotation &origin, HandleID handle, double dx, double dy)
{
    const QPointF offset(dx, dy);
    switch (handle) {
    case HandleID::p1:
        a.p1 = origin.p1 + offset;
        return;
    case HandleID::p2:
        a.p2 = origin.p2 + offset;
        return;
    case HandleID::curve:
        // The bend is moved as a point on the original arrow and then converted back into the form
        // the record stores.
        a.curveHandle = AnnotationGeometry::curveHandle(origin, AnnotationGeometry::curveHandlePoint(origin) + offset);
        return;
    case HandleID::tail: {
        const QRectF body = AnnotationGeometry::rect(origin);
        const QPointF v = tailPoint(origin) + offset - body.center();
        const double length = std::hypot(v.x(), v.y());
        // For a tail handle at (138, 100) and a body 40 wide centred at (100, 100), a drag by (0,
        // 40) gives v = (38, 40): length about 55, angle about 0.81 radians, clockwise on screen
        // because y grows downwards. A drag by (-20, 0) gives length 18, less than half the width,
        // so the tail goes.
        if (length < body.width() / 2) {
            // Pulled back onto the stamp: no tail. Its length stays for the next time one is pulled out.
            a.tailAngle.reset();
        } else {
            a.tailAngle = std::atan2(v.y(), v.x());
            a.tailLength = length;
        }
        return;
    }
    default:
        break;
    }

    // These must be the boxes handlePoints() places its handles on, or the edge would jump away
    // from the pointer. A stamp resizes by its body alone.
    const QRectF base = origin.kind == AnnotationKind::stamp ? AnnotationGeometry::rect(origin)
                                                             : AnnotationGeometry::boundingRect(origin);
    double minX = base.left();
    double minY = base.top();
    double maxX = base.right();
    double maxY = base.bottom();
    switch (handle) {
    case HandleID::nw:
        minX += dx;
        minY += dy;
        break;
    case HandleID::n:
        minY += dy;
        break;
    case HandleID::ne:
        maxX += dx;
        minY += dy;
        break;
    case HandleID::e:
        maxX += dx;
        break;
    case HandleID::se:
        maxX += dx;
        maxY += dy;
        break;
    case HandleID::s:
        maxY += dy;
        break;
    case HandleID::sw:
        minX += dx;
        maxY += dy;
        break;
    case HandleID::w:
        minX += dx;
        break;
    default:
        break;
    }

    if (origin.kind == AnnotationKind::magnifier && origin.magnifierRound) {
        // A round loupe stays square. The side follows the dragged axis (the larger one at a
        // corner) and the edges opposite the handle stay put.
        const double width = std::abs(maxX - minX);
        const double height = std::abs(maxY - minY);
        // For a loupe from (0, 0) to (100, 100), dragging nw by (20, -10) leaves 80 by 110, so the
        // side is 110 and the top-left corner lands at (-10, -10). The sides are absolute values,
        // so dragging w by 130 gives side 30 and a left edge at 70: the loupe grows again on the
        // same side instead of flipping.
        double side = 0;
        switch (handle) {
        case HandleID::n:
        case HandleID::s:
            side = height;
            maxX = minX + side;
            break;
        case HandleID::e:
            side = width;
            maxX = minX + side;
            break;
        case HandleID::w:
            side = width;
            minX = maxX - side;
            break;
        case HandleID::nw:
        case HandleID::sw:
            side = std::max(width, height);
            minX = maxX - side;
            break;
        default: // ne, se
            side = std::max(width, height);
            maxX = minX + side;
            break;
        }
        if (handle == HandleID::nw || handle == HandleID::n || handle == HandleID::ne)
            minY = maxY - side;
        else
            maxY = minY + side;
    }

    a.p1 = QPointF(minX, minY);
    a.p2 = QPointF(maxX, maxY);
}

} // namespace glimark::SelectionHandles
