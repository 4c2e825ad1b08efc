#pragma once

#include <QSize>
#include <QString>

#include "Annotation/Annotation.h"
#include "Canvas/CanvasMapping.h"

class QWidget;

namespace glimark {

class AnnotationStore;

// What a screen reader finds on the canvas: the image described by its pixel size and number of
// annotations, and one button per annotation (bottom-most first), placed over it, read by its
// label, marked selected when it is the selection and selecting it when pressed.
namespace CanvasAccessibility {

// "Arrow", "Text: Done", "Stamp: Number, 3 Fix this", "Sticker: 😀", …
QString annotationLabel(const Annotation &a);

// "Screenshot, 2880 by 1800 pixels, no annotations" (1 annotation, 5 annotations).
QString baseImageDescription(QSize pixels, qsizetype annotationCount);

// Gives `canvas` its accessible interface over `store`'s annotations; `mapping` places them.
void attach(QWidget *canvas, AnnotationStore *store, CanvasMapping mapping);

} // namespace CanvasAccessibility

} // namespace glimark
