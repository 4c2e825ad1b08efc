/*
 * Paints a crosshair and a tinted symbol badge into an image and wraps the result as a mouse
 * cursor. makeCursor picks the pixel ratio, cursorImage paints with drawCross and then drawBadge,
 * and both work in points. Tool cursors and the capture cursor are held in function-local statics,
 * so a sharper screen attached later does not redraw them.
 */
#include "Editor/ToolCursor.h"

#include <array>
#include <cmath>
#include <map>

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>

#include "Render/Color.h"
#include "Render/DrawingSupport.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// The eight neighbours at one point's distance: a white copy stamped at each gives the badge its
// outline.
constexpr std::array<QPointF, 8> kHaloOffsets { { { -1, 0 }, { 1, 0 }, { 0, -1 }, { 0, 1 }, { -1, -1 }, { 1, -1 },
    { -1, 1 }, { 1, 1 } } };

// Cursors are made once, so they are drawn for the sharpest screen there is at that moment.
qreal cursorPixelRatio()
{
    qreal ratio = 1;
    for (const QScreen *screen : QGuiApplication::screens())
        ratio = std::max(ratio, screen->devicePixelRatio());
    // Rounding up keeps the bitmap's sides whole: a ratio of 1.5 becomes 2, so 32 points make 64
    // pixels.
    return std::ceil(ratio);
}

void drawCross(QPainter &painter)
{
    QPainterPath arms;
    // At 10.5 a one-point line covers exactly 10 to 11, the cell that starts at the hot spot.
    arms.moveTo(4, 10.5);
    arms.lineTo(17, 10.5);
    arms.moveTo(10.5, 4);
    arms.lineTo(10.5, 17);
    // White goes first and wider, leaving a one-point rim on both sides of the black line; its
    // square caps also reach past the black tips.
    painter.strokePath(arms, Drawing::pen(Qt::white, 3, Qt::SquareCap, Qt::MiterJoin));
    painter.strokePath(arms, Drawing::pen(Qt::black, 1, Qt::FlatCap, Qt::MiterJoin));
}

void drawBadge(QPainter &painter, const QString &symbol, const QColor &tint, qreal devicePixelRatio)
{
    // The symbol is drawn at the box's size in device pixels, so it is as sharp as the cursor.
    const int pixels = int(std::lround(ToolCursor::badgeBox.width() * devicePixelRatio));
    const QImage fill = renderSymbol(symbol, pixels, tint);
    const QImage halo = renderSymbol(symbol, pixels, Qt::white);
    if (fill.isNull() || halo.isNull())
        return;
    // The painter counts in points, so the pixel size is divided back: 28 pixels at ratio 2 are 14
    // points. With the halo the badge reaches at most 32, the image's edge.
    const QRectF rect = ToolCursor::aspectFit(QSizeF(fill.size()) / devicePixelRatio, ToolCursor::badgeBox);
    for (const QPointF &offset : kHaloOffsets)
        painter.drawImage(rect.translated(offset), halo);
    painter.drawImage(rect, fill);
}

QCursor makeCursor(const QString &symbol, const QColor &tint)
{
    const qreal ratio = cursorPixelRatio();
    QPixmap pixmap = QPixmap::fromImage(ToolCursor::cursorImage(symbol, tint, ratio));
    pixmap.setDevicePixelRatio(ratio);
    return QCursor(pixmap, ToolCursor::hotSpot.x(), ToolCursor::hotSpot.y());
}

} // namespace

const QCursor &ToolCursor::cursor(Tool tool)
{
    // A node-based map: the references handed out stay valid as the cache grows.
    static std::map<Tool, QCursor> cache;
    auto found = cache.find(tool);
    if (found == cache.end())
        found = cache.emplace(tool, makeCursor(symbolName(tool), Qt::black)).first;
    return found->second;
}

const QCursor &ToolCursor::capture()
{
    static const QCursor cursor = makeCursor(QStringLiteral("camera.fill"), brandColor());
    return cursor;
}

QCursor ToolCursor::canvasCursor(bool isCropping, Tool tool)
{
    // Cropping wins over whichever tool is selected.
    if (isCropping)
        return cursor(Tool::crop);
    if (tool != Tool::select && tool != Tool::frame)
        return cursor(tool);
    return QCursor(Qt::ArrowCursor);
}

QImage ToolCursor::cursorImage(const QString &symbol, const QColor &tint, qreal devicePixelRatio)
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    QImage image(imageSize * ratio, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);
    // Set before the painter opens, so that the drawing coordinates are points at any ratio.
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    drawCross(painter);
    drawBadge(painter, symbol, tint, ratio);
    painter.end();
    return image;
}

QRectF ToolCursor::aspectFit(QSizeF size, const QRectF &box)
{
    // Written as a negation so that a NaN side also ends up here.
    if (!(size.width() > 0 && size.height() > 0))
        return box;
    // The tighter side decides: 28 by 14 in a 14 by 14 box gives min(0.5, 1), so 14 by 7, centred.
    const qreal scale = std::min(box.width() / size.width(), box.height() / size.height());
    const QSizeF fitted = size * scale;
    return QRectF(
        box.center().x() - fitted.width() / 2, box.center().y() - fitted.height() / 2, fitted.width(), fitted.height());
}

} // namespace glimark
