#pragma once

#include <optional>

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QUuid>

#include "Annotation/Annotation.h"

class QPainter;

namespace glimark {

// The one renderer of annotations, on screen and in every output image. It draws the annotations
// only, in image points (origin top-left, y down) into whatever painter it is given: the caller
// sets the painter's transform (zoom, pixel scale) and draws the image underneath first, so
// highlights multiply with the image in the editor and in output alike.
struct AnnotationsCanvas
{
    QList<Annotation> annotations; // drawing order: first lowest
    std::optional<QUuid> editingID; // not drawn (its text is being edited in place)
    QSizeF imageSize; // in points
    QImage source; // unannotated image for redactions and loupes; null = none

    // Spotlight dimming, then every annotation in order (loupes at their place in the order).
    void paint(QPainter &painter) const;
    // The annotations from `first` up to `end` only, with the dimming (of every spotlight) when the
    // range starts at the first: painting consecutive ranges in turn gives what paint() gives.
    void paint(QPainter &painter, qsizetype first, qsizetype end) const;

    // One annotation of any kind; spotlights and loupes draw nothing here.
    void drawAnnotation(QPainter &painter, const Annotation &annotation) const;
    // The dimming layer with a hole for each spotlight.
    void drawSpotlights(QPainter &painter) const;
    // The path of that dimming layer (even-odd), empty when nothing is dimmed.
    QPainterPath spotlightPath() const;
    // The striped redaction.
    static void drawStripes(QPainter &painter, const QRectF &rect);

    // What a loupe at `index` shows: the marks under it (no loupes, no spotlights, not the edited
    // one), then every redaction above it, so redacted pixels stay obscured inside a loupe. With
    // `bounds` (paintBounds() of every annotation, in order), only the marks that reach the part
    // of the image the loupe enlarges, so each loupe costs what lies under it.
    QList<Annotation> magnifierContents(qsizetype index, const QList<QRectF> &bounds = {}) const;
    // The part of the image a loupe shows enlarged, in points.
    static QRectF magnifierSourceRect(const Annotation &loupe);
    // Everything an annotation may paint (strokes, heads, shadows, text overhang), in points.
    static QRectF paintBounds(const Annotation &annotation);
    void drawMagnifier(QPainter &painter, const Annotation &loupe, const QList<Annotation> &contents) const;
    static QPainterPath magnifierPath(const Annotation &loupe);
    // Loupe zoom (1 … 8) and border width.
    static double magnifierZoom(const Annotation &loupe);
    static double magnifierBorderWidth(const Annotation &loupe);

    // The decoded image of a placed-image annotation. Decoded images are cached by identifier and
    // content, so an edited image under the same identifier is decoded anew; the cache is bounded.
    static std::optional<QImage> overlayImage(const Annotation &annotation);
    static void clearOverlayCache();
};

} // namespace glimark
