/*
 * Moves marks along with their image by mapping their points and then correcting what is not a
 * point: the tail angle, the side of the curve and the lengths. Each operation works on a copy, so
 * the caller's marks stay as they were. The list versions run the single-mark version on each
 * entry.
 */
#include "Annotation/AnnotationTransform.h"

#include <algorithm>
#include <numbers>

namespace glimark::AnnotationTransform {

namespace {

// Corners may trade places, as in a mirror, so p1 need not stay the top-left one. curveHandle is
// left out because it is relative to p1 and p2.
template <typename Map> void mapPoints(Annotation &a, Map map)
{
    a.p1 = map(a.p1);
    a.p2 = map(a.p2);
    for (QPointF &p : a.points)
        p = map(p);
}

template <typename Map> QList<Annotation> mapList(const QList<Annotation> &list, Map map)
{
    QList<Annotation> result;
    result.reserve(list.size());
    for (const Annotation &a : list)
        result.append(map(a));
    return result;
}

} // namespace

// Nothing is clipped or dropped: with origin (100, 50), the point (120, 40) becomes (20, -10).
Annotation cropped(const Annotation &a, QPointF origin)
{
    Annotation out = a;
    mapPoints(out, [origin](QPointF p) { return p - origin; });
    return out;
}

Annotation rotated(const Annotation &a, bool clockwise, QSizeF size)
{
    const double w = size.width();
    const double h = size.height();
    Annotation out = a;
    // In a 200 x 100 image, (30, 10) goes to (90, 30) clockwise and to (10, 170)
    // counter-clockwise.
    if (clockwise)
        mapPoints(out, [h](QPointF p) { return QPointF(h - p.y(), p.x()); });
    else
        mapPoints(out, [w](QPointF p) { return QPointF(p.y(), w - p.x()); });
    // Angles grow clockwise on screen (y points down), so a clockwise turn adds a quarter.
    if (out.tailAngle)
        *out.tailAngle += clockwise ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    return out;
}

Annotation flipped(const Annotation &a, bool horizontal, QSizeF size)
{
    const double w = size.width();
    const double h = size.height();
    Annotation out = a;
    if (horizontal) {
        mapPoints(out, [w](QPointF p) { return QPointF(w - p.x(), p.y()); });
        // A tail pointing right (0) turns left (pi); one pointing down (pi / 2) stays.
        if (out.tailAngle)
            *out.tailAngle = std::numbers::pi - *out.tailAngle;
    } else {
        mapPoints(out, [h](QPointF p) { return QPointF(p.x(), h - p.y()); });
        // Down (pi / 2) becomes up (-pi / 2), while left and right stay.
        if (out.tailAngle)
            *out.tailAngle = -*out.tailAngle;
    }
    // A mirror reverses orientation: the bulge must move to the other side of p1 -> p2 to stay
    // over the same content.
    out.curveHandle.setY(-out.curveHandle.y());
    return out;
}

Annotation resized(const Annotation &a, double sx, double sy)
{
    // With sx = 2 and sy = 0.5, the point (10, 10) becomes (20, 5) and a line width of 4 becomes
    // 2.
    const double f = std::min(sx, sy);
    Annotation out = a;
    mapPoints(out, [sx, sy](QPointF p) { return QPointF(p.x() * sx, p.y() * sy); });
    out.lineWidth *= f;
    out.fontSize *= f;
    out.tailLength *= f;
    return out;
}

QList<Annotation> cropped(const QList<Annotation> &list, QPointF origin)
{
    return mapList(list, [origin](const Annotation &a) { return cropped(a, origin); });
}

QList<Annotation> rotated(const QList<Annotation> &list, bool clockwise, QSizeF size)
{
    return mapList(list, [clockwise, size](const Annotation &a) { return rotated(a, clockwise, size); });
}

QList<Annotation> flipped(const QList<Annotation> &list, bool horizontal, QSizeF size)
{
    return mapList(list, [horizontal, size](const Annotation &a) { return flipped(a, horizontal, size); });
}

QList<Annotation> resized(const QList<Annotation> &list, double sx, double sy)
{
    return mapList(list, [sx, sy](const Annotation &a) { return resized(a, sx, sy); });
}

} // namespace glimark::AnnotationTransform
