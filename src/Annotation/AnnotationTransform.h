#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>

#include "Annotation/Annotation.h"

namespace glimark {

// How marks follow their image when it is cropped, turned, mirrored or resampled, so that each
// stays on the content it marked. `size` is always the image's point size before the operation.
// Only positions, the callout angle, the curve side and lengths change; pictures inside marks
// (placed images, stickers, stamps) stay upright and unmirrored, only their rectangles move.
namespace AnnotationTransform {

// Every point moves by -origin (the crop's top-left corner).
Annotation cropped(const Annotation &a, QPointF origin);

// A quarter turn: clockwise (x, y) -> (H - y, x), counter-clockwise (x, y) -> (y, W - x).
Annotation rotated(const Annotation &a, bool clockwise, QSizeF size);

// Mirror left-right (horizontal) or top-bottom. The curve handle changes side.
Annotation flipped(const Annotation &a, bool horizontal, QSizeF size);

// x and y scale on their own; line width, font size and tail length follow the smaller factor.
Annotation resized(const Annotation &a, double sx, double sy);

// The same mappings over a whole list, in order.
QList<Annotation> cropped(const QList<Annotation> &list, QPointF origin);
QList<Annotation> rotated(const QList<Annotation> &list, bool clockwise, QSizeF size);
QList<Annotation> flipped(const QList<Annotation> &list, bool horizontal, QSizeF size);
QList<Annotation> resized(const QList<Annotation> &list, double sx, double sy);

} // namespace AnnotationTransform

} // namespace glimark
