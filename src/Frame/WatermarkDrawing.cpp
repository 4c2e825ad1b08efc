/*
 * Measures a watermark and paints it onto a canvas. paint first turns the text or logo into an
 * item with a size, then draws it once in the rectangle from placedRect or repeatedly around the
 * points from tileCenters. Item sizes follow the shorter canvas side, so a watermark keeps its
 * proportion on large and small captures. Tiled text is slanted and stamped from a picture
 * rendered beforehand, while tiled logos stay upright. The last decoded logo is the only state
 * kept between calls, and a mutex guards it.
 */
#include "Frame/WatermarkDrawing.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QTransform>

#include "Imaging/EmbeddedImage.h"
#include "Render/Color.h"
#include "Render/DrawingSupport.h"

namespace glimark::WatermarkDrawing {

namespace {

// The tile grid rises from left to right for text (y grows downwards, so the angle is negative).
constexpr double kTextTileAngle = -std::numbers::pi / 6;

// The editor repaints the watermark often; keep the last decoded logo instead of decoding it each time.
QImage decodedLogo(const QByteArray &data)
{
    static std::mutex mutex;
    static QByteArray lastData;
    static QImage lastLogo;
    std::lock_guard lock(mutex);
    // A shared buffer settles the question without comparing bytes. lastData holds its own
    // reference, so that buffer cannot be freed and reused for another logo while it is
    // remembered.
    if (data.isSharedWith(lastData) || data == lastData)
        return lastLogo;
    // Logos are stored at most kMaxLogoPixels a side; a larger one comes from elsewhere.
    constexpr qint64 maxPixels = qint64(4) * Watermark::kMaxLogoPixels * Watermark::kMaxLogoPixels;
    // The limit comes to 4 × 1024 × 1024 = 4,194,304 pixels, the area of a 2048 × 2048 image. The
    // result is remembered even if it is null, so the same bytes are not tried again on each
    // repaint.
    lastLogo = decodeEmbeddedImage(data, maxPixels);
    lastData = data;
    return lastLogo;
}

double shorterSide(QSizeF canvasSize)
{
    return std::min(canvasSize.width(), canvasSize.height());
}

} // namespace

// On a 1000 × 800 canvas a size of 0.2 gives 0.25 × 0.2 × 800 = 40; with a shorter side of 100 the
// result would be 5 and is raised to 6.
double textSize(const Watermark &watermark, QSizeF canvasSize)
{
    return std::max(0.25 * watermark.size * shorterSide(canvasSize), 6.0);
}

QSizeF logoSize(QSizeF logoPointSize, const Watermark &watermark, QSizeF canvasSize)
{
    const double longer = std::max(logoPointSize.width(), logoPointSize.height());
    // A logo without extent would divide by zero; the invalid size returned instead counts as
    // empty, and paint draws nothing for it.
    if (!(longer > 0))
        return QSizeF();
    const double k = watermark.size * shorterSide(canvasSize) / longer;
    return QSizeF(logoPointSize.width() * k, logoPointSize.height() * k);
}

// The anchor divides the room left over after margins and item, so 0 touches the near margin, 1
// the far one and 0.5 centres. For a 160 × 80 item at bottomRight on 1000 × 800 the margin is 32
// and x = 32 + (1000 - 64 - 160) = 808, which ends the item at 968, 32 from the edge. An item
// wider than the room makes the leftover negative and extends past the opposite margin.
QRectF placedRect(WatermarkPosition position, QSizeF itemSize, QSizeF canvasSize)
{
    const double margin = 0.04 * shorterSide(canvasSize);
    const QPointF a = anchor(position);
    const double x = margin + (canvasSize.width() - 2 * margin - itemSize.width()) * a.x();
    const double y = margin + (canvasSize.height() - 2 * margin - itemSize.height()) * a.y();
    return QRectF(QPointF(x, y), itemSize);
}

QList<QPointF> tileCenters(QSizeF itemSize, QSizeF canvasSize)
{
    const double w = itemSize.width();
    const double h = itemSize.height();
    const double m = shorterSide(canvasSize);
    const double gap = std::max(2 * h, 0.08 * m);
    double stepX = w + gap;
    double stepY = 3.2 * h;
    if (!(stepX > 0) || !(stepY > 0) || !std::isfinite(stepX) || !std::isfinite(stepY))
        return {};
    // Half the diagonal is the radius of the circle around the canvas, so a grid reaching that far
    // covers it at any angle. One more step takes in tiles whose centre lies outside but whose
    // edge reaches in.
    const double halfDiagonal = 0.5 * std::hypot(canvasSize.width(), canvasSize.height());
    double reach = halfDiagonal + std::max(stepX, stepY);
    if (!(reach >= 0) || !std::isfinite(reach))
        return {};

    // Thin out a grid that would hold more than kMaxTiles (tiny type on a huge canvas).
    for (int attempt = 0; attempt < 8; ++attempt) {
        const double rows = std::floor(2 * reach / stepY) + 1;
        const double columns = std::floor(2 * reach / stepX) + 2;
        if (rows * columns <= kMaxTiles)
            break;
        // Stretching both steps by the square root of the excess divides the count by about that
        // excess: 80,000 tiles give a factor of 2 × 1.01. The reach grows with the steps, so the
        // count is checked again on the next pass.
        const double factor = std::sqrt(rows * columns / kMaxTiles) * 1.01;
        stepX *= factor;
        stepY *= factor;
        reach = halfDiagonal + std::max(stepX, stepY);
    }

    QList<QPointF> centers;
    int row = 0;
    // Positions are computed from the row and column numbers rather than summed up, so rounding
    // errors do not accumulate. Odd rows start half a step later, like bricks, and the size check
    // enforces kMaxTiles even if thinning fell short.
    for (double y = -reach; y <= reach && centers.size() < kMaxTiles; y = -reach + (++row) * stepY) {
        const double start = row % 2 == 0 ? -reach : -reach + stepX / 2;
        int column = 0;
        for (double x = start; x <= reach && centers.size() < kMaxTiles; x = start + (++column) * stepX)
            centers.append(QPointF(x, y));
    }
    return centers;
}

void paint(QPainter &painter, const Watermark &watermark, QSizeF canvasSize)
{
    const double W = canvasSize.width();
    const double H = canvasSize.height();
    const double m = std::min(W, H);
    if (!(m > 0) || !std::isfinite(W) || !std::isfinite(H) || !painter.device())
        return;

    // The item: a laid-out text or a decoded logo, drawn the same way into every rectangle.
    QSizeF itemSize;
    const QFont font
        = Drawing::font(QString(), textSize(watermark, canvasSize), QFont::DemiBold, false, painter.device());
    // Measured against the target device, whose resolution the font's size was set for.
    QTextLayout textLayout(watermark.text, font, painter.device());
    QImage logo;
    if (watermark.kind == WatermarkKind::text) {
        textLayout.setCacheEnabled(true);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        textLayout.setTextOption(option);
        double height = 0;
        double width = 0;
        textLayout.beginLayout();
        // Lines wrap at the canvas width, but the item takes the widest natural line width. Using
        // W instead would leave short text no room to move between left and right.
        for (QTextLine line = textLayout.createLine(); line.isValid(); line = textLayout.createLine()) {
            line.setLineWidth(W);
            line.setPosition(QPointF(0, height));
            height += line.height();
            width = std::max(width, line.naturalTextWidth());
        }
        textLayout.endLayout();
        itemSize = QSizeF(width, height);
    } else {
        if (!watermark.imageData)
            return;
        logo = decodedLogo(*watermark.imageData);
        if (logo.isNull())
            return;
        const QSizeF points = logo.deviceIndependentSize();
        if (!(points.width() > 0) || !(points.height() > 0))
            return;
        itemSize = logoSize(points, watermark, canvasSize);
    }
    if (itemSize.isEmpty())
        return;

    const QColor color = colorFromHex(watermark.colorHex);
    // A null logo stands for text here, since the image branch has already returned without one. A
    // logo is scaled to the rectangle; text uses only its top-left corner and keeps its laid-out
    // size.
    auto drawItem = [&](QPainter &p, const QRectF &rect) {
        if (logo.isNull()) {
            p.setPen(color);
            textLayout.draw(&p, rect.topLeft());
        } else {
            p.drawImage(rect, logo, QRectF(logo.rect()));
        }
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Multiplied into the opacity the painter already has, so a caller's fade still applies;
    // restore() brings the old value back on both ways out.
    painter.setOpacity(painter.opacity() * Drawing::unitInterval(watermark.opacity));

    if (watermark.position != WatermarkPosition::tile) {
        drawItem(painter, placedRect(watermark.position, itemSize, canvasSize));
        painter.restore();
        return;
    }

    const bool rotated = logo.isNull();
    // Rotated glyphs miss the glyph cache and would be filled as paths in every tile: the text is
    // rendered once at the device's resolution and that picture is stamped into the tiles.
    QImage stamp;
    QSizeF stampSize;
    if (rotated) {
        // The determinant is the factor by which areas grow, so its root is the scale of lengths:
        // at 2 device pixels per unit it is 4 and the root 2. A 200 × 40 item then needs 402 × 82
        // pixels, including a one-pixel border on each side that keeps glyph edges from being cut
        // off.
        const double scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
        const QSize pixels(int(std::ceil(itemSize.width() * scale)) + 2, int(std::ceil(itemSize.height() * scale)) + 2);
        // Computed in 64 bits so that huge sizes cannot overflow. Past the limit no stamp is made
        // and the text is drawn directly in each tile.
        if (scale > 0 && std::isfinite(scale) && qint64(pixels.width()) * pixels.height() < 64LL * 1024 * 1024) {
            stamp = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            stamp.fill(Qt::transparent);
            // The layout was measured at the target's resolution, so the stamp must report the
            // same one: 96 dots per inch become 3780 per metre.
            stamp.setDotsPerMeterX(int(std::lround(painter.device()->logicalDpiX() / 0.0254)));
            stamp.setDotsPerMeterY(int(std::lround(painter.device()->logicalDpiY() / 0.0254)));
            QPainter p(&stamp);
            p.setRenderHint(QPainter::TextAntialiasing);
            // Shifting before scaling keeps the border at one stamp pixel whatever the scale.
            p.translate(1, 1);
            p.scale(scale, scale);
            drawItem(p, QRectF(QPointF(0, 0), itemSize));
            stampSize = QSizeF(pixels.width() / scale, pixels.height() / scale);
        }
    }

    QTransform tileFrame = QTransform::fromTranslate(W / 2, H / 2);
    if (rotated)
        tileFrame.rotateRadians(kTextTileAngle);
    // The origin moves to the canvas centre, where tileCenters measures from. Combining with the
    // current transform preserves the caller's own scaling and offset.
    painter.setTransform(tileFrame, true);
    // Only tiles that can touch the canvas are drawn.
    const QRectF canvas(0, 0, W, H);
    // The radius of the circle around the item holds for slanted tiles too, plus one unit of
    // slack.
    const double itemRadius = 0.5 * std::hypot(itemSize.width(), itemSize.height()) + 1;
    const QRectF reachable = canvas.adjusted(-itemRadius, -itemRadius, itemRadius, itemRadius);
    for (const QPointF &center : tileCenters(itemSize, canvasSize)) {
        if (!reachable.contains(tileFrame.map(center)))
            continue;
        const QRectF rect(center - QPointF(itemSize.width() / 2, itemSize.height() / 2), itemSize);
        // The stamp is larger than the item by its border, so its rectangle starts half the extra
        // width further up and left, which puts the text back where the item belongs.
        if (stamp.isNull())
            drawItem(painter, rect);
        else
            painter.drawImage(
                QRectF(rect.topLeft() - QPointF(1, 1) * (stampSize.width() - itemSize.width()) / 2, stampSize), stamp,
                QRectF(stamp.rect()));
    }
    painter.restore();
}

} // namespace glimark::WatermarkDrawing
