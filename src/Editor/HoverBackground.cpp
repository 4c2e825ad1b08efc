/*
 * Paints a rounded plate with optional content on it. Two flags choose the colours, and active
 * wins over hovered; only the active state has a border. paint() lays down the fill, then the
 * content clipped to the plate, then the border on top. Fill, clip and border all take their shape
 * from continuousRoundedRect().
 */
#include "Editor/HoverBackground.h"

#include <algorithm>

#include <QPainter>
#include <QPen>

#include "Editor/Color.h"

namespace glimark {

namespace {

// The corner of a continuous rounded rectangle reaches this many radii along each edge; its three
// cubic segments are described by the control offsets below, in radii from the corner.
constexpr qreal cornerReach = 1.52866483;
// The values pair up as offsets along and inward from the edge: (c1, 0), (c2, c7), (c3, c4), then
// the same points mirrored across the corner's diagonal. With a radius of 10 the first segment
// starts about 15.3 from the corner and ends 6.3 along and 0.7 inward.
constexpr qreal c1 = 1.08849323;
constexpr qreal c2 = 0.86840689;
constexpr qreal c3 = 0.63149399;
constexpr qreal c4 = 0.07491100;
constexpr qreal c5 = 0.37282383;
constexpr qreal c6 = 0.16905956;
constexpr qreal c7 = 0.02013338;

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

void HoverBackground::paint(QPainter &painter, const QRectF &frame, const std::function<void(QPainter &)> &content) const
{
    const QPainterPath plate = continuousRoundedRect(frame, m_cornerRadius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor fill = fillColor();
    if (fill.alpha() > 0)
        painter.fillPath(plate, fill);

    if (content) {
        painter.save();
        // Intersecting keeps a clip the caller has set, and the inner save and restore lift the
        // plate's clip again before the border is drawn.
        painter.setClipPath(plate, Qt::IntersectClip);
        content(painter);
        painter.restore();
    }

    const QColor border = borderColor();
    if (border.alpha() > 0) {
        // Stroked inside the edge: the line's outer side lies on the frame.
        const qreal inset = borderWidth / 2;
        // The radius shrinks by the same inset so that the line follows the plate's edge, and
        // stops at 0.
        const QPainterPath line = continuousRoundedRect(frame.adjusted(inset, inset, -inset, -inset),
                                                        std::max(m_cornerRadius - inset, 0.0));
        QPen pen(border, borderWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.strokePath(line, pen);
    }
    painter.restore();
}

QPainterPath HoverBackground::continuousRoundedRect(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    const QRectF r = rect.normalized();
    if (r.isEmpty())
        return path;
    // Two corners must fit on the shorter side, each reaching cornerReach radii. A 40 × 20
    // rectangle caps the radius at 20 / 2 / 1.52866, about 6.54. The empty check above keeps the
    // limit positive, as std::clamp needs an upper bound not below 0.
    const qreal limit = std::min(r.width(), r.height()) / 2 / cornerReach;
    const qreal k = std::clamp(radius, 0.0, limit);
    if (k <= 0) {
        path.addRect(r);
        return path;
    }
    const qreal l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();

    // Runs clockwise on screen from the end of the top left corner, whose last curve comes back to
    // this same point.
    path.moveTo(l + cornerReach * k, t);
    // Top right.
    path.lineTo(rt - cornerReach * k, t);
    path.cubicTo(rt - c1 * k, t, rt - c2 * k, t + c7 * k, rt - c3 * k, t + c4 * k);
    path.cubicTo(rt - c5 * k, t + c6 * k, rt - c6 * k, t + c5 * k, rt - c4 * k, t + c3 * k);
    path.cubicTo(rt - c7 * k, t + c2 * k, rt, t + c1 * k, rt, t + cornerReach * k);
    // Bottom right.
    path.lineTo(rt, b - cornerReach * k);
    path.cubicTo(rt, b - c1 * k, rt - c7 * k, b - c2 * k, rt - c4 * k, b - c3 * k);
    path.cubicTo(rt - c6 * k, b - c5 * k, rt - c5 * k, b - c6 * k, rt - c3 * k, b - c4 * k);
    path.cubicTo(rt - c2 * k, b - c7 * k, rt - c1 * k, b, rt - cornerReach * k, b);
    // Bottom left.
    path.lineTo(l + cornerReach * k, b);
    path.cubicTo(l + c1 * k, b, l + c2 * k, b - c7 * k, l + c3 * k, b - c4 * k);
    path.cubicTo(l + c5 * k, b - c6 * k, l + c6 * k, b - c5 * k, l + c4 * k, b - c3 * k);
    path.cubicTo(l + c7 * k, b - c2 * k, l, b - c1 * k, l, b - cornerReach * k);
    // Top left.
    path.lineTo(l, t + cornerReach * k);
    path.cubicTo(l, t + c1 * k, l + c7 * k, t + c2 * k, l + c4 * k, t + c3 * k);
    path.cubicTo(l + c6 * k, t + c5 * k, l + c5 * k, t + c6 * k, l + c3 * k, t + c4 * k);
    path.cubicTo(l + c2 * k, t + c7 * k, l + c1 * k, t, l + cornerReach * k, t);
    path.closeSubpath();
    return path;
}

} // namespace glimark
