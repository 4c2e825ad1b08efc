#pragma once

#include <utility>

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPolygonF>

#include "Annotation/Annotation.h"

class QPainter;

namespace glimark {

// Arrow annotations: straight arrows with one of four heads, and path arrows (curved, or tapered
// with two heads) whose outline follows a sampled curve. Every head size depends on the line width
// alone, never on the arrow's length.
namespace ArrowDrawing {

struct HeadMetrics
{
    double length; // from the base to the tip
    double width; // barb to barb
    double inset; // how far the shaft stops short of a headed end
};

// Head sizes of `style` for line width `width`. For the tapered head the inset is the head length
// (the body ends at the head base).
HeadMetrics headMetrics(ArrowHeadStyle style, double width);

// Half-width of a tapered arrow's body where it meets the head.
double taperedBodyHalfWidth(double width);

// Straight arrow from `from` (tail) to `to` (tip). A tapered head is always single.
void drawArrow(QPainter &painter, QPointF from, QPointF to, const QColor &color, double width, ArrowHeadStyle head,
    bool doubleHeaded);

// Curved arrows, and tapered arrows with a head at both ends.
void drawPathArrow(QPainter &painter, const Annotation &arrow, const QColor &color);

// The closed outline of a tapered arrow along `points` (tail to tip); `endDir` and `startDir` are
// unit vectors pointing outwards at the tip and at the tail.
QPolygonF taperedOutline(
    const QList<QPointF> &points, QPointF endDir, QPointF startDir, bool doubleHeaded, double width);
void drawTaperedPath(QPainter &painter, const QList<QPointF> &points, QPointF endDir, QPointF startDir,
    bool doubleHeaded, double width, const QColor &color);

// The outward directions at both ends of a path arrow: first the tip's, then the tail's.
std::pair<QPointF, QPointF> pathArrowDirections(const Annotation &arrow);

} // namespace ArrowDrawing

} // namespace glimark
