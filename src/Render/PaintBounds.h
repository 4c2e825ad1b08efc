#pragma once

#include <QRectF>

#include "Annotation/Annotation.h"

namespace glimark::PaintBounds {

// Antialiasing and the rounding of update rectangles to device pixels, in points.
inline constexpr double kSlack = 3;

// Everything the renderer may paint for `a` (strokes, arrow heads, glyphs, shadows), in image
// points. Deliberately generous: the canvas repaints and the renderer culls by it, and a rectangle
// too small would leave stale pixels behind or drop a mark.
QRectF of(const Annotation &a);

} // namespace glimark::PaintBounds
