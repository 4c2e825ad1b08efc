/*
 * Turns arrow annotations into strokes and filled polygons. Filled, open and concave arrows are a
 * stroked shaft, shortened by the head's inset, with separate heads placed on the true end points.
 * Tapered arrows are a single filled outline of body and head instead. `headMetrics()` supplies
 * the sizes for every route, so straight and curved arrows of the same line width get matching
 * heads. Directions are unit vectors pointing outwards at each end, and the code relies on that
 * length when it steps back from a tip.
 */
#include "Render/ArrowDrawing.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "Annotation/AnnotationGeometry.h"
#include "Render/DrawingSupport.h"

namespace glimark::ArrowDrawing {

namespace {

double length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

// A quarter turn that keeps the length, so a unit vector gives a unit normal. With y pointing
// down, (1, 0) becomes (0, 1): an arrow pointing right has its normal pointing down.
QPointF normal(QPointF d)
{
    return QPointF(-d.y(), d.x());
}

void fillPolygon(QPainter &painter, const QPolygonF &polygon, const QColor &color)
{
    QPainterPath path;
    // The outline of a strongly bent tapered arrow can overlap itself. Qt's default even-odd rule
    // would leave holes there; the winding rule keeps overlaps that run the same way round solid.
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(polygon);
    path.closeSubpath();
    painter.fillPath(path, color);
}

// One head of the filled, open or concave style with its tip at `tip`, pointing along `u`.
void drawHead(QPainter &painter, QPointF tip, QPointF u, ArrowHeadStyle style, double width, const QColor &color)
{
    const HeadMetrics head = headMetrics(style, width);
    const QPointF n = normal(u);
    const QPointF base = tip - u * head.length;
    const QPointF leftBarb = base + n * (head.width / 2);
    const QPointF rightBarb = base - n * (head.width / 2);
    switch (style) {
    case ArrowHeadStyle::open: {
        QPainterPath path;
        path.moveTo(leftBarb);
        path.lineTo(tip);
        path.lineTo(rightBarb);
        Drawing::strokePath(painter, path, Drawing::pen(color, width, Qt::RoundCap, Qt::RoundJoin));
        break;
    }
    case ArrowHeadStyle::concave: {
        // The notch lies nearer the tip than the barbs do, which makes the back of the head
        // hollow. The 0.55 is tied to the concave inset in `headMetrics()`, which must stay
        // smaller so that the shaft reaches past the notch.
        const QPointF notch = tip - u * (0.55 * head.length);
        fillPolygon(painter, QPolygonF { tip, leftBarb, notch, rightBarb }, color);
        break;
    }
    // Both callers finish tapered arrows before they get to this function; the case completes the
    // switch.
    case ArrowHeadStyle::filled:
    case ArrowHeadStyle::tapered:
        fillPolygon(painter, QPolygonF { tip, leftBarb, rightBarb }, color);
        break;
    }
}

void strokePolyline(
    QPainter &painter, const QList<QPointF> &points, const QColor &color, double width, Qt::PenJoinStyle join)
{
    // Trimming a short arrow can leave no shaft at all. Nothing is stroked then, and the caller
    // still draws the heads.
    if (points.size() < 2)
        return;
    QPainterPath path;
    path.moveTo(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    Drawing::strokePath(painter, path, Drawing::pen(color, width, Qt::RoundCap, join));
}

} // namespace

HeadMetrics headMetrics(ArrowHeadStyle style, double width)
{
    if (style == ArrowHeadStyle::tapered) {
        // The minimums keep thin arrows readable. Width 4 gives the floor values, 18 long and 16
        // wide; width 10 gives 34 and 36.
        const double headLength = std::max(3.4 * width, 18.0);
        return { headLength, std::max(3.6 * width, 16.0), headLength };
    }
    // Width 4 gives a head 14 long and 11 wide, both minimums; width 10 gives 30 and 26. The
    // filled inset is then 11.9 or 25.5.
    const double headLength = std::max(3 * width, 14.0);
    // The shaft must end inside the head: a concave head's notch sits at 0.55 of its length, so
    // stopping the shaft at 0.85 would leave a gap between the shaft and the notch.
    double inset = 0.85 * headLength;
    // An open head has no body to hide the shaft's end. Stopping half a line width short lets the
    // shaft's round cap, whose radius is that same half width, end exactly at the tip.
    if (style == ArrowHeadStyle::open)
        inset = 0.5 * width;
    else if (style == ArrowHeadStyle::concave)
        inset = 0.5 * headLength;
    return { headLength, std::max(2.6 * width, 11.0), inset };
}

double taperedBodyHalfWidth(double width)
{
    // Stays well below half the tapered head's width, so the barbs stand out from the body: for
    // width 4 it is 4.2 against 8.
    return std::max(1.05 * width, 3.5);
}

void drawArrow(QPainter &painter, QPointF from, QPointF to, const QColor &color, double width, ArrowHeadStyle head,
    bool doubleHeaded)
{
    // The lower bound avoids dividing by zero. If both points coincide, `u` is the zero vector and
    // the head collapses onto that point.
    const QPointF u = (to - from) / std::max(length(to - from), 0.001);
    const QPointF n = normal(u);
    const HeadMetrics metrics = headMetrics(head, width);

    if (head == ArrowHeadStyle::tapered) {
        // A wedge from a point at the tail to the body's half-width at the head base, then the head.
        const double t = taperedBodyHalfWidth(width);
        const QPointF base = to - u * metrics.length;
        // Goes once round the shape: tail, body edge, barb, tip, then barb and body edge on the
        // other side.
        fillPolygon(painter,
            QPolygonF {
                from, base + n * t, base + n * (metrics.width / 2), to, base - n * (metrics.width / 2), base - n * t },
            color);
        return;
    }

    // The tail is only pulled in when a head will cover it; otherwise the shaft starts exactly at
    // `from`.
    const QPointF start = doubleHeaded ? from + u * metrics.inset : from;
    const QPointF end = to - u * metrics.inset;
    QPainterPath shaft;
    shaft.moveTo(start);
    shaft.lineTo(end);
    Drawing::strokePath(painter, shaft, Drawing::pen(color, width, Qt::RoundCap, Qt::MiterJoin));
    drawHead(painter, to, u, head, width, color);
    if (doubleHeaded)
        drawHead(painter, from, -u, head, width, color);
}

// A curve leaves its end points along the line to its control point, so each direction runs from
// the control point to the end. A straight arrow uses the midpoint, which gives opposite
// directions: from (0, 0) to (10, 0) they are (1, 0) and (-1, 0). If the control point falls on an
// end, the chord is used there, and if the ends coincide, (1, 0), so both results are unit
// vectors.
std::pair<QPointF, QPointF> pathArrowDirections(const Annotation &arrow)
{
    const QPointF p = arrow.p1;
    const QPointF q = arrow.p2;
    const QPointF c = arrow.curved ? AnnotationGeometry::curveControlPoint(arrow) : (p + q) / 2;
    const double chordLength = length(q - p);
    const QPointF chord = chordLength < 0.001 ? QPointF(1, 0) : (q - p) / chordLength;
    const double endLength = length(q - c);
    const double startLength = length(p - c);
    const QPointF endDir = endLength < 0.001 ? chord : (q - c) / endLength;
    const QPointF startDir = startLength < 0.001 ? -chord : (p - c) / startLength;
    return { endDir, startDir };
}

void drawPathArrow(QPainter &painter, const Annotation &arrow, const QColor &color)
{
    const QList<QPointF> points = arrow.curved
        ? AnnotationGeometry::curveSamples(arrow, AnnotationGeometry::kCurveSampleCount)
        : QList<QPointF> { arrow.p1, arrow.p2 };
    const auto [endDir, startDir] = pathArrowDirections(arrow);
    const double width = arrow.lineWidth;

    if (arrow.arrowHead == ArrowHeadStyle::tapered) {
        drawTaperedPath(painter, points, endDir, startDir, arrow.doubleHeaded, width, color);
        return;
    }
    const HeadMetrics metrics = headMetrics(arrow.arrowHead, width);
    // Shortened along the path rather than along the chord, so the shaft of a curved arrow keeps
    // its bend up to the head.
    const QList<QPointF> shaft = Polyline::trimmed(points, arrow.doubleHeaded ? metrics.inset : 0, metrics.inset);
    strokePolyline(painter, shaft, color, width, Qt::RoundJoin);
    drawHead(painter, arrow.p2, endDir, arrow.arrowHead, width, color);
    if (arrow.doubleHeaded)
        drawHead(painter, arrow.p1, startDir, arrow.arrowHead, width, color);
}

QPolygonF taperedOutline(
    const QList<QPointF> &points, QPointF endDir, QPointF startDir, bool doubleHeaded, double width)
{
    if (points.isEmpty())
        return {};
    const QPointF first = points.first();
    const QPointF last = points.last();
    const HeadMetrics metrics = headMetrics(ArrowHeadStyle::tapered, width);
    const double headLength = metrics.length;
    const double halfHead = metrics.width / 2;
    const double t = taperedBodyHalfWidth(width);

    // The body gives up one full head length at each headed end, so that it meets the head's base.
    const QList<QPointF> body = Polyline::trimmed(points, doubleHeaded ? headLength : 0, headLength);
    const QPointF endBase = last - endDir * headLength;
    const QPointF startBase = first - startDir * headLength;
    const QPointF ne = normal(endDir);
    const QPointF ns = normal(startDir);

    QPolygonF outline;
    if (body.size() < 2) {
        // Too short for a body: the head or heads alone.
        outline << endBase + ne * halfHead << last << endBase - ne * halfHead;
        if (doubleHeaded)
            outline << startBase + ns * halfHead << first << startBase - ns * halfHead;
        return outline;
    }

    const qsizetype m = body.size();
    const QList<double> cumulative = Polyline::cumulativeLengths(body);
    // Kept above zero because `halfWidth` divides by it.
    const double total = std::max(cumulative.last(), 0.001);

    QList<QPointF> normals(m);
    for (qsizetype j = 0; j < m; ++j) {
        // Central differences, one-sided at the ends.
        const QPointF d = j == 0 ? body[1] - body[0] : body[std::min(j + 1, m - 1)] - body[j - 1];
        const double dl = length(d);
        // Neighbours that nearly coincide have no usable direction; the tip's normal stands in.
        normals[j] = dl < 0.001 ? ne : normal(d / dl);
    }
    // Half-width at body point k, with `r` its share of the body length. With one head it grows
    // from 0 at the tail to `t`, so it is t/2 halfway. With two heads it is `t` at both ends and
    // narrows to 0.55 t in the middle; at r = 0.25 it is 0.775 t.
    auto halfWidth = [&](qsizetype k) {
        const double r = cumulative[k] / total;
        return doubleHeaded ? t * (0.55 + 0.45 * std::abs(2 * r - 1)) : t * r;
    };

    // The order of points makes one closed outline: along one side to the tip, round the head,
    // then back along the other side. Reversing the second pass is what keeps the edges from
    // crossing.
    for (qsizetype k = 0; k < m; ++k)
        outline << body[k] + normals[k] * halfWidth(k);
    outline << endBase + ne * halfHead << last << endBase - ne * halfHead;
    for (qsizetype k = m - 1; k >= 0; --k)
        outline << body[k] - normals[k] * halfWidth(k);
    // `startDir` points away from the body, so its normal is flipped relative to the body's.
    // Adding `ns` first therefore continues on the side where the return pass has just ended.
    if (doubleHeaded)
        outline << startBase + ns * halfHead << first << startBase - ns * halfHead;
    return outline;
}

void drawTaperedPath(QPainter &painter, const QList<QPointF> &points, QPointF endDir, QPointF startDir,
    bool doubleHeaded, double width, const QColor &color)
{
    const QPolygonF outline = taperedOutline(points, endDir, startDir, doubleHeaded, width);
    if (!outline.isEmpty())
        fillPolygon(painter, outline, color);
}

} // namespace glimark::ArrowDrawing
