#pragma once

#include <optional>

#include <QColor>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include "Annotation/Annotation.h"

class QPainter;

namespace glimark {

// Stamps: a symbol or number, optionally on a disc, with an optional callout tail and text label.
namespace StampDrawing {

// The whole stamp: tail, disc, glyph, label, in that order.
void drawStampAnnotation(QPainter &painter, const Annotation &stamp, const QColor &color);

// The drawn glyphs (check, cross, star, dot) inside the glyph rectangle; the text glyphs
// (exclamation, question, number) draw nothing here.
void drawStamp(QPainter &painter, const QRectF &glyphRect, StampKind kind, const QColor &color);

// Five-pointed star with its top vertex straight above the centre.
QPainterPath starPath(const QRectF &rect);

// The triangle of the callout tail: base corner, tip, other base corner; none without a tail.
std::optional<QPolygonF> tailTriangle(const Annotation &stamp);

// Where the check, cross and star glyphs go: inset by 17 % on a disc, the whole rectangle without.
QRectF glyphRect(const QRectF &stampRect, bool onDisc);

} // namespace StampDrawing

} // namespace glimark
