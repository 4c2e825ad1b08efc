#pragma once

#include <optional>

#include <QList>
#include <QRectF>

#include "Annotation/Annotation.h"

namespace glimark {

// Which part of the canvas must be painted again after the annotation list changed, so a drawing
// that follows the pointer repaints its neighbourhood instead of the whole image. In image points.
// The bounds are deliberately generous: a rectangle too small would leave stale pixels behind.
namespace CanvasDamage {

// The region whose pixels may differ between drawing `before` and drawing `after` (each in
// drawing order); empty when nothing changed, nullopt when the whole canvas may have (a spotlight
// changed, the order changed).
std::optional<QRectF> changedRect(const QList<Annotation> &before, const QList<Annotation> &after);

} // namespace CanvasDamage

} // namespace glimark
