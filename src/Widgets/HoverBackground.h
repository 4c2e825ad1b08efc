#pragma once

#include <functional>

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace glimark {

// The plate of every small icon button in the editor: the accent colour at 16 % with a 1.5-point
// accent border while the button stands for the current choice, faint grey while the pointer is
// over it, nothing otherwise. The border always takes its place inside the frame, so a button
// keeps its size whether it is active or not.
class HoverBackground
{
public:
    static constexpr qreal borderWidth = 1.5;
    static constexpr qreal plateOpacity = 0.16;

    HoverBackground() = default;
    HoverBackground(bool active, qreal cornerRadius)
        : m_isActive(active)
        , m_cornerRadius(cornerRadius)
    { }

    bool isActive() const { return m_isActive; }
    void setActive(bool active) { m_isActive = active; }
    bool isHovered() const { return m_isHovered; }
    void setHovered(bool hovered) { m_isHovered = hovered; }
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius) { m_cornerRadius = radius; }

    // Active wins over hovered. Transparent when neither.
    QColor fillColor() const;
    // The accent while active, transparent otherwise.
    QColor borderColor() const;

    // Paints the plate in `frame`: the fill, then `content`, then the border, the content clipped
    // to the plate's rounded shape.
    void paint(QPainter &painter, const QRectF &frame, const std::function<void(QPainter &)> &content = {}) const;

private:
    bool m_isActive = false;
    bool m_isHovered = false;
    qreal m_cornerRadius = 0;
};

} // namespace glimark
