#pragma once

#include <functional>
#include <optional>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QRegion>
#include <QString>

class QImage;
class QPainter;
class QPaintDevice;

namespace glimark {

// Small drawing pieces shared by the annotation renderer and the frame composition. Everything is
// drawn in the painter's user units (image points), whatever transform and device lie behind it.
namespace Drawing {

// The miter limit every stroke uses (Qt's default of 2 would bevel most arrow and check corners).
inline constexpr double kMiterLimit = 10;

// A rounded rectangle whose corners meet the straight edges without a jump in curvature. Each
// corner starts about 1.53 × radius from its vertex, less when the rectangle is too small.
QPainterPath continuousRoundedRect(const QRectF &rect, double radius);

// A solid pen with explicit cap and join and the miter limit above.
QPen pen(const QColor &color, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join);

// Strokes `path` with `pen`, and nothing at all for a width that is not positive and finite
// (Qt would turn a width of 0 into a one-pixel hairline).
void strokePath(QPainter &painter, const QPainterPath &path, const QPen &pen);

// A font whose size is `size` user units on `device`, as if the device had 72 dots per inch, so an
// 18-point text is 18 image points tall on screen and in output alike. An empty or unknown family
// gives the system font.
QFont font(const QString &family, double size, QFont::Weight weight, bool italic, const QPaintDevice *device);

// The colour emoji font first, then the system font: fontconfig would otherwise pick a monochrome
// emoji glyph from the general font (DejaVu Sans has one) and stickers would draw as black outlines.
QFont emojiFont(double size, const QPaintDevice *device);
void preferColourEmoji(QFont &font);

// `value` clamped into 0 … 1, with not-a-number as 0 (opacities come from stored files unclamped).
double unitInterval(double value);

// Casts the drop shadow of whatever `paintShape` paints (its alpha only; the colour is ignored)
// into `painter`: `shadowColor`, blurred by `blurRadius` user units and moved by `offset`. The
// shape itself is not drawn. `shapeBounds` bounds the painting in user units.
void drawShadow(QPainter &painter, const QRectF &shapeBounds, const QColor &shadowColor, double blurRadius,
    QPointF offset, const std::function<void(QPainter &)> &paintShape);

// drawShadow() in two steps: the shadow rendered once for `painter`, then drawn into it or into any
// painter whose device transform differs from its by whole device pixels (bands of one image
// painted on several threads).
struct ShadowLayer
{
    QImage image; // premultiplied colour, at the layer's own (often coarser) resolution
    QRectF bounds; // what it covers, in user units
};
std::optional<ShadowLayer> makeShadow(const QPainter &painter, const QRectF &shapeBounds, const QColor &shadowColor,
    double blurRadius, QPointF offset, const std::function<void(QPainter &)> &paintShape);
void drawShadowLayer(QPainter &painter, const ShadowLayer &shadow);

// Paints `paintContent` into an offscreen layer over `bounds` (user units) at the painter's device
// resolution, keeps it only inside `mask` (antialiased, unlike a QPainter clip on raster devices)
// and draws the layer into `painter`. A layer that would be unreasonably large falls back to a
// plain clip.
void drawMaskedLayer(QPainter &painter, const QRectF &bounds, const QPainterPath &mask,
    const std::function<void(QPainter &)> &paintContent);

// Narrows the painter's clip to `deviceRegion`, given in device pixels whatever the painter's
// transform; the transform itself is left as it was.
void clipToDeviceRegion(QPainter &painter, const QRegion &deviceRegion);

// Runs `paint` on several threads at once, each with a painter on one horizontal band of `target`
// whose transform makes the band look like the whole image (its pixel ratio as a scale): for
// filling a large image with something that costs per pixel, such as a gradient. `skipped` (in
// device pixels) is what `paint` leaves alone; the bands are cut to share out the rest evenly.
void paintInBands(QImage &target, const std::function<void(QPainter &)> &paint, const QRegion &skipped = QRegion());

// Gaussian-like blur (three box passes) of a premultiplied ARGB image in place; `sigma` in pixels.
void blurImage(QImage &image, double sigma);

} // namespace Drawing

} // namespace glimark
