#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "Frame/Watermark.h"

class QPainter;

namespace glimark {

// A watermark drawn over a whole canvas: text or logo, at one of nine spots or tiled.
namespace WatermarkDrawing {

// Draws `watermark` over the area (0, 0, canvasSize); nothing for an empty canvas or a logo
// that does not decode.
void paint(QPainter &painter, const Watermark &watermark, QSizeF canvasSize);

// Type size of a text watermark: a quarter of `size` times the shorter canvas side, at least 6.
double textSize(const Watermark &watermark, QSizeF canvasSize);

// A logo scaled so its longer side is `size` times the shorter canvas side.
QSizeF logoSize(QSizeF logoPointSize, const Watermark &watermark, QSizeF canvasSize);

// Where an item of `itemSize` goes at a placed position, 4 % of the shorter side from the edges.
QRectF placedRect(WatermarkPosition position, QSizeF itemSize, QSizeF canvasSize);

// Centres of the tiles, relative to the canvas centre in the (possibly rotated) tile frame. The
// grid covers the canvas in any rotation; absurdly dense grids are thinned so their number stays
// bounded.
QList<QPointF> tileCenters(QSizeF itemSize, QSizeF canvasSize);

// The most tiles a grid may hold before it is thinned.
inline constexpr int kMaxTiles = 20000;

} // namespace WatermarkDrawing

} // namespace glimark
