/*
 * Paints a button's plate from its stored state: active, hovered and corner radius. paint() asks
 * fillColor() and borderColor() for the colours of that state and skips a step whose colour is
 * fully transparent, so an idle plate shows just the content.
 */
#include "Widgets/HoverBackground.h"

#include <algorithm>

#include <QPainter>
#include <QPen>

#include "Render/Color.h"
#include "Render/DrawingSupport.h"

namespace glimark {

namespace {

QColor withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(float(opacity));
    return color;
}

} // namespace

QColor HoverBackground::fillColor() const
{
    if (m_isActive)
        return withOpacity(brandColor(), plateOpacity);
    if (m_isHovered)
        return withOpacity(QColor(128, 128, 128), plateOpacity);
    return Qt::transparent;
}

QColor HoverBackground::borderColor() const
{
    return m_isActive ? brandColor() : QColor(Qt::transparent);
}

void HoverBackground::paint(
    QPainter &painter, const QRectF &frame, const std::function<void(QPainter &)> &content) const
{
    const QPainterPath plate = Drawing::continuousRoundedRect(frame, m_cornerRadius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor fill = fillColor();
    if (fill.alpha() > 0)
        painter.fillPath(plate, fill);

    if (content) {
        painter.save();
        // IntersectClip narrows a clip the caller has set instead of replacing it. The inner
        // restore() ends the plate's clip before the border is stroked.
        painter.setClipPath(plate, Qt::IntersectClip);
        content(painter);
        painter.restore();
    }

    const QColor border = borderColor();
    if (border.alpha() > 0) {
        // Stroked inside the edge: the line's outer side lies on the frame.
        const qreal inset = borderWidth / 2;
        // With a radius of 6 the line runs 0.75 inside the frame at radius 5.25; a radius under
        // 0.75 stops at 0 instead of going negative.
        const QPainterPath line = Drawing::continuousRoundedRect(
            frame.adjusted(inset, inset, -inset, -inset), std::max(m_cornerRadius - inset, 0.0));
        QPen pen(border, borderWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.strokePath(line, pen);
    }
    painter.restore();
}

} // namespace glimark
