#pragma once

#include <QRectF>

#include "Annotation/Annotation.h"

class QPainter;

namespace glimark {

class AnnotationStore;

// The selection layer of the canvas: a dashed outline around the selected mark and its handles,
// drawn only while the Select tool is current. In image points, so it grows with the zoom.
namespace SelectionOverlay {

// Paints the layer for `store` (nothing without a selection or under another tool).
void paint(QPainter &painter, const AnnotationStore &store);

// Paints the outline and handles of `a`.
void paintSelection(QPainter &painter, const Annotation &a);

// Everything paintSelection() may touch, in image points.
QRectF paintBounds(const Annotation &a);

} // namespace SelectionOverlay

} // namespace glimark
