#pragma once

#include <optional>

#include <QList>
#include <QPointF>
#include <QRectF>

#include "Annotation/Annotation.h"

namespace glimark {

// The shape of one mark, computed afresh from the record on every call: image points, origin at
// the top-left, y downwards. Nothing here keeps state or fails.
namespace AnnotationGeometry {

// Every curved arrow is sampled with this many segments (49 points).
inline constexpr int kCurveSampleCount = 48;

// Normalised rectangle spanned by p1 and p2.
QRectF rect(const Annotation &a);

// Where a stamp's disc and glyph go; the same as rect().
QRectF stampDiscRect(const Annotation &a);

// Tip of a stamp's callout tail; only for stamps with a tail angle.
std::optional<QPointF> tailTip(const Annotation &a);

// Box of a stamp's text label, right of the stamp; only for stamps with a label.
std::optional<QRectF> stampLabelRect(const Annotation &a);

// Selection outline, handles and hit-test box.
QRectF boundingRect(const Annotation &a);

// Whether `point` hits the mark (pen strokes and redactions never do).
bool contains(const Annotation &a, QPointF point);

// Distance of `p` to the segment a–b (to a alone when the segment is degenerate).
double distance(QPointF p, QPointF from, QPointF to);

// Absolute position of the handle of a curved arrow.
QPointF curveHandlePoint(const Annotation &a);

// Control point of the quadratic curve p1 → C → p2, which passes through the handle at t = 0.5.
QPointF curveControlPoint(const Annotation &a);

// count + 1 points along the curve, the first exactly p1, the last exactly p2 (count ≥ 1).
QList<QPointF> curveSamples(const Annotation &a, int count = kCurveSampleCount);

// The relative handle (t, s) that puts the handle at `q`; the current handle when the ends coincide.
QPointF curveHandle(const Annotation &a, QPointF placingHandleAt);

// Smallest rectangle around the points; the zero rectangle for an empty list.
QRectF bounds(const QList<QPointF> &points);

// Number of characters as the user sees them (grapheme clusters; a line break counts as one).
int characterCount(const QString &text);

} // namespace AnnotationGeometry

// Arc-length helpers for sampled paths.
namespace Polyline {

// [0] for fewer than two points; otherwise the running length at each point.
QList<double> cumulativeLengths(const QList<QPointF> &points);

// The part of the path from arc length `start` to `end` before its far end; empty when nothing
// is left (or the lengths are not numbers).
QList<QPointF> trimmed(const QList<QPointF> &points, double start, double end);

} // namespace Polyline

} // namespace glimark
