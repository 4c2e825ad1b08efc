#pragma once

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include "Annotation/Tool.h"

namespace glimark {

// The mouse cursors of the editor canvas: a small black-and-white crosshair with the tool's symbol as
// a badge at its lower right, and the capture cursor of the selection overlay, whose camera badge is in
// the accent colour. Each is drawn once, on first use, and kept for the life of the process: handing
// the same cursor to a widget again never resets anything. GUI thread only.
//
// Set them on the canvas scroll area's viewport, not on the scroll area: the viewport is exactly the
// visible part of the canvas, so the scroll bars and the window around it keep the arrow.
class ToolCursor
{
public:
    static constexpr QSize imageSize { 32, 32 };
    static constexpr QPoint hotSpot { 10, 10 };
    // Where the badge symbol is fitted, below and to the right of the crosshair.
    static constexpr QRectF badgeBox { 17, 17, 14, 14 };

    ToolCursor() = delete;

    // The tool's cursor; the same tool always gives the very same object.
    static const QCursor &cursor(Tool tool);
    // The crosshair with a camera badge in the accent colour.
    static const QCursor &capture();

    // The cursor the editor shows over its canvas: the crop cursor while cropping, the tool's own for
    // every tool that draws or places something, the arrow for select and frame.
    static QCursor canvasCursor(bool isCropping, Tool tool);

    // The picture of one cursor, imageSize points at `devicePixelRatio`: the crosshair, then the
    // symbol's badge, haloed in white and filled with `tint`. An unknown symbol gives the bare
    // crosshair.
    static QImage cursorImage(const QString &symbol, const QColor &tint, qreal devicePixelRatio = 1);

    // `size` scaled to fit `box` keeping its proportions (enlarging as well as shrinking) and centred
    // in it; a size with a side of zero or less gives the box itself.
    static QRectF aspectFit(QSizeF size, const QRectF &box);
};

} // namespace glimark
