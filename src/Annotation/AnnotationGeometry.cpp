/*
 * Works out where an annotation lies, whether a point hits it, and how curved arrows and polylines
 * run. Most shapes start from the rectangle spanned by p1 and p2; stamps add their label and tail,
 * and text is estimated from its character count. A curved arrow keeps its handle relative to the
 * p1-p2 line, from which a control point and then sample points follow, and both bounds and hit
 * tests use those samples. The polyline part measures a path by running length and cuts pieces off
 * its ends. Nothing here changes the annotation passed in.
 */
#include "Annotation/AnnotationGeometry.h"

#include <algorithm>
#include <cmath>

#include <QTextBoundaryFinder>

namespace glimark {

namespace {

// Extends `r` just enough to include `p` (a zero-size rectangle at the point still counts).
QRectF joined(const QRectF &r, QPointF p)
{
    // QRectF::right() is left plus width, with no off-by-one as in QRect, so the subtraction below
    // restores exact sizes. A 10 by 10 rectangle at the origin joined with (15, -5) becomes x 0, y
    // -5, 15 by 15.
    const double minX = std::min(r.left(), p.x());
    const double minY = std::min(r.top(), p.y());
    const double maxX = std::max(r.right(), p.x());
    const double maxY = std::max(r.bottom(), p.y());
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

// QRectF::united skips empty rectangles; a stamp of zero size must still grow to its label.
QRectF joined(const QRectF &a, const QRectF &b)
{
    // Two opposite corners are enough, because the other two share their coordinates.
    return joined(joined(a, b.topLeft()), b.bottomRight());
}

} // namespace

namespace AnnotationGeometry {

// p1 and p2 may be any two opposite corners, as after a drag up or to the left. p1 (30, 10) and p2
// (10, 50) give x 10, y 10, width 20, height 40.
QRectF rect(const Annotation &a)
{
    return QRectF(std::min(a.p1.x(), a.p2.x()), std::min(a.p1.y(), a.p2.y()), std::abs(a.p2.x() - a.p1.x()),
        std::abs(a.p2.y() - a.p1.y()));
}

// Covers the disc alone; the label and the tail have their own functions and are joined in by
// boundingRect().
QRectF stampDiscRect(const Annotation &a)
{
    return rect(a);
}

std::optional<QPointF> tailTip(const Annotation &a)
{
    if (a.kind != AnnotationKind::stamp || !a.tailAngle)
        return std::nullopt;
    const QRectF r = rect(a);
    // The width alone decides the radius, whatever the height.
    const double radius = std::max(r.width(), 1.0) * 0.5;
    // Keeps the tail between 1.4 and 3 radii from the centre. With the default length of 34, a
    // stamp 40 wide (radius 20) keeps 34, one 20 wide is cut to 30, and one 60 wide is raised to
    // 42.
    const double length = std::min(3 * radius, std::max(a.tailLength, 1.4 * radius));
    const double angle = *a.tailAngle;
    return QPointF(r.center().x() + std::cos(angle) * length, r.center().y() + std::sin(angle) * length);
}

// The label sits to the right of the stamp, centred vertically, with everything scaled from its
// height. A 40 by 40 stamp with three characters gives h = 22, a gap of 4.84 and w = 11 + 40.92 =
// 51.92. The minimums of 16 and 14 keep it usable on tiny stamps.
std::optional<QRectF> stampLabelRect(const Annotation &a)
{
    if (a.kind != AnnotationKind::stamp || a.stampLabel.isEmpty())
        return std::nullopt;
    const QRectF r = rect(a);
    const double h = std::max(r.height() * 0.55, 16.0);
    const int n = characterCount(a.stampLabel);
    const double w = 0.5 * h + std::max(h * n * 0.62, 14.0);
    return QRectF(r.right() + 0.22 * h, r.center().y() - 0.5 * h, w, h);
}

QRectF boundingRect(const Annotation &a)
{
    switch (a.kind) {
    case AnnotationKind::arrow:
        // A curve bulges outside the p1-p2 rectangle, so its box is taken from sampled points, the
        // same ones contains() tests.
        return a.curved ? bounds(curveSamples(a, kCurveSampleCount)) : rect(a);
    case AnnotationKind::stamp: {
        QRectF r = rect(a);
        if (const auto label = stampLabelRect(a))
            r = joined(r, *label);
        if (const auto tip = tailTip(a))
            r = joined(r, *tip);
        return r;
    }
    case AnnotationKind::text: {
        // One line estimated from the character count; a line break is one more character.
        const int n = characterCount(a.text);
        // p2 plays no part for text. "Hello" at size 20 gives 60 by 26, and empty text still gets
        // a width of 24 so that it can be hit.
        return QRectF(a.p1, QSizeF(std::max(n * a.fontSize * 0.6, 24.0), a.fontSize * 1.3));
    }
    case AnnotationKind::rectangle:
    case AnnotationKind::ellipse:
    case AnnotationKind::line:
    case AnnotationKind::highlight:
    case AnnotationKind::pixelate:
    case AnnotationKind::pen:
    case AnnotationKind::spotlight:
    case AnnotationKind::sticker:
    case AnnotationKind::imageOverlay:
    case AnnotationKind::magnifier:
        return rect(a);
    }
    return rect(a);
}

// Pixelate and pen marks never report a hit. Lines and arrows are tested by distance to the
// stroke, and the remaining kinds by their enlarged bounding box.
bool contains(const Annotation &a, QPointF point)
{
    switch (a.kind) {
    case AnnotationKind::pixelate:
    case AnnotationKind::pen:
        return false;
    case AnnotationKind::line:
    case AnnotationKind::arrow: {
        // The reach grows with the stroke but never drops below 8: a width of 4 gives 10, a width
        // of 1 gives 8.
        const double tolerance = std::max(a.lineWidth + 6, 8.0);
        if (a.kind == AnnotationKind::line || !a.curved)
            return distance(point, a.p1, a.p2) <= tolerance;
        const QList<QPointF> samples = curveSamples(a, kCurveSampleCount);
        for (qsizetype i = 1; i < samples.size(); ++i) {
            if (distance(point, samples[i - 1], samples[i]) <= tolerance)
                return true;
        }
        return false;
    }
    case AnnotationKind::text:
    case AnnotationKind::rectangle:
    case AnnotationKind::ellipse:
    case AnnotationKind::highlight:
    case AnnotationKind::stamp:
    case AnnotationKind::spotlight:
    case AnnotationKind::sticker:
    case AnnotationKind::imageOverlay:
    case AnnotationKind::magnifier: {
        const QRectF box = boundingRect(a);
        // The box is widened by 6 on each side, with the left and top edges included and the right
        // and bottom excluded. A box from 10 to 30 accepts 4 <= x < 36.
        const double minX = box.x() - 6, minY = box.y() - 6;
        const double maxX = minX + box.width() + 12, maxY = minY + box.height() + 12;
        return minX <= point.x() && point.x() < maxX && minY <= point.y() && point.y() < maxY;
    }
    }
    return false;
}

// Distance to the segment, not to the infinite line: clamping t to 0..1 makes points beyond an end
// measure to that end. For (13, 4) against (0, 0)-(10, 0), t falls from 1.3 to 1 and the result is
// 5. A segment shorter than 0.01 counts as a point, which avoids dividing by almost zero.
double distance(QPointF p, QPointF from, QPointF to)
{
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const double lengthSquared = dx * dx + dy * dy;
    if (lengthSquared < 0.0001)
        return std::hypot(p.x() - from.x(), p.y() - from.y());
    const double t = std::clamp(((p.x() - from.x()) * dx + (p.y() - from.y()) * dy) / lengthSquared, 0.0, 1.0);
    return std::hypot(p.x() - (from.x() + dx * t), p.y() - (from.y() + dy * t));
}

// curveHandle holds fractions of the p1-p2 length: x along the line, y across it. The curve
// therefore keeps its shape when the ends move. From (0, 0) to (100, 0), the default (0.5, -0.22)
// lands at (50, -22), above the line.
QPointF curveHandlePoint(const Annotation &a)
{
    // With y downwards the normal (−dy, dx) is d turned clockwise on screen: a positive offset
    // lies right of the direction of travel.
    const QPointF d = a.p2 - a.p1;
    const QPointF normal(-d.y(), d.x());
    const double t = a.curveHandle.x();
    const double s = a.curveHandle.y();
    return a.p1 + d * t + normal * s;
}

// At t = 0.5 a quadratic curve is (p1 + 2c + p2) / 4; solving for c gives this formula. With the
// handle at (50, -22) on a line from (0, 0) to (100, 0), c is (50, -44).
QPointF curveControlPoint(const Annotation &a)
{
    // Chosen so the quadratic curve passes through the handle at its middle.
    return curveHandlePoint(a) * 2 - (a.p1 + a.p2) / 2;
}

// Returns count + 1 points, at least two because count is raised to 1 if lower. The first and last
// are copied from p1 and p2 rather than computed, so the ends carry no rounding error.
QList<QPointF> curveSamples(const Annotation &a, int count)
{
    count = std::max(count, 1);
    const QPointF c = curveControlPoint(a);
    QList<QPointF> samples;
    samples.reserve(count + 1);
    for (int i = 0; i <= count; ++i) {
        if (i == 0) {
            samples.append(a.p1);
            continue;
        }
        if (i == count) {
            samples.append(a.p2);
            continue;
        }
        const double t = double(i) / count;
        const double u = 1 - t;
        samples.append(a.p1 * (u * u) + c * (2 * u * t) + a.p2 * (t * t));
    }
    return samples;
}

// The inverse of curveHandlePoint(): the dot product gives the share along the line, the cross
// product the share across it. For the line (0, 0)-(100, 0), the point (50, -22) gives back (0.5,
// -0.22). When the ends nearly coincide there is no direction to measure against, so the present
// handle is kept.
QPointF curveHandle(const Annotation &a, QPointF placingHandleAt)
{
    const QPointF d = a.p2 - a.p1;
    const double lengthSquared = d.x() * d.x() + d.y() * d.y();
    if (lengthSquared <= 0.0001)
        return a.curveHandle;
    const QPointF v = placingHandleAt - a.p1;
    return QPointF((v.x() * d.x() + v.y() * d.y()) / lengthSquared, (d.x() * v.y() - d.y() * v.x()) / lengthSquared);
}

QRectF bounds(const QList<QPointF> &points)
{
    if (points.isEmpty())
        return QRectF(0, 0, 0, 0);
    // Starts from the first point instead of zero, which would pull the origin into the box.
    double minX = points.first().x(), maxX = minX;
    double minY = points.first().y(), maxY = minY;
    for (const QPointF &p : points) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

// Counts what a reader sees as characters, not QChar units: e followed by a combining accent
// counts once. The finder starts at position 0, so each boundary it reaches closes one character,
// and -1 marks the end.
int characterCount(const QString &text)
{
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

} // namespace AnnotationGeometry

namespace Polyline {

// Gives one running total per point: (0, 0), (3, 4), (3, 10) yields 0, 5, 11. With fewer than two
// points it returns a single 0, so last() is valid on the result.
QList<double> cumulativeLengths(const QList<QPointF> &points)
{
    if (points.size() < 2)
        return { 0.0 };
    QList<double> lengths;
    lengths.reserve(points.size());
    lengths.append(0.0);
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QPointF d = points[i] - points[i - 1];
        lengths.append(lengths.last() + std::hypot(d.x(), d.y()));
    }
    return lengths;
}

namespace {

// Needs at least two points, and `lengths` must come from cumulativeLengths() on the same list.
QPointF pointAtLength(const QList<QPointF> &points, const QList<double> &lengths, double x)
{
    const qsizetype n = points.size();
    qsizetype j = n - 1;
    // Looks for the first inner vertex at or beyond x; if there is none, j stays on the last
    // segment. For lengths 0, 5, 11 and x = 8, j is 2 and f is (8 - 5) / 6 = 0.5.
    for (qsizetype k = 1; k <= n - 2; ++k) {
        if (lengths[k] >= x) {
            j = k;
            break;
        }
    }
    double gap = lengths[j] - lengths[j - 1];
    if (gap <= 0.0001)
        gap = 0.0001; // repeated points must not divide by zero
    const double f = std::clamp((x - lengths[j - 1]) / gap, 0.0, 1.0);
    return points[j - 1] + (points[j] - points[j - 1]) * f;
}

} // namespace

// `start` and `end` are lengths measured along the path. Cutting 2 and 3 from (0, 0), (3, 4), (3,
// 10) leaves (1.2, 1.6), (3, 4), (3, 7). If the cuts use up the whole length the result is empty,
// so callers must expect that.
QList<QPointF> trimmed(const QList<QPointF> &points, double start, double end)
{
    if (points.size() < 2)
        return {};
    const QList<double> lengths = cumulativeLengths(points);
    const double total = lengths.last();
    // Written so that a NaN operand also ends here.
    if (!(start + end < total))
        return {};
    const double stop = total - end;
    QList<QPointF> result;
    result.append(pointAtLength(points, lengths, start));
    for (qsizetype i = 0; i < points.size(); ++i) {
        // The strict comparisons drop vertices lying exactly on a cut, which the interpolated end
        // points already supply.
        if (lengths[i] > start && lengths[i] < stop)
            result.append(points[i]);
    }
    result.append(pointAtLength(points, lengths, stop));
    return result;
}

} // namespace Polyline

} // namespace glimark
