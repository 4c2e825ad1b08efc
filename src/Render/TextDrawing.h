#pragma once

#include <utility>

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class QPaintDevice;

namespace glimark::Drawing {

// The emoji of `text` as (start, length) ranges in UTF-16 units: pictographs shown as emoji by
// default and any character asked for as one (U+FE0F), with their skin tones, keycaps, tags and
// zero-width-joined sequences; flags as pairs of regional indicators. A character followed by the
// text selector (U+FE0E) stays text.
QList<std::pair<int, int>> emojiRanges(const QString &text);

// The part of `text` at `size` points that a canvas can show: no canvas is more than
// maximumImageSide points a side, lines are at least half the size apart and no
// glyph is narrower than a tenth of it, so lines and characters past these are never laid out.
QString shownText(const QString &text, double size);

// Annotation text drawn from its top-left corner at `origin`, breaking only at its own line breaks.
// Emoji are drawn with the colour emoji font: the general font may carry black-and-white glyphs
// for them (DejaVu Sans does), which would otherwise win over the colour ones.
void drawText(QPainter &painter, const QFont &font, QPointF origin, const QString &text);

// The extent drawText() covers with its origin at (0, 0), measured on `device` (the default one
// when null).
QRectF textExtent(const QFont &font, const QString &text, const QPaintDevice *device);

} // namespace glimark::Drawing
