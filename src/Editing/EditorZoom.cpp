#include "Editing/EditorZoom.h"

#include <algorithm>
#include <cmath>

namespace glimark {

namespace {

// A fit this close to 1 opens at actual size: a canvas that misses the window by a hair is
// sharper at 1.0 than shrunk by half a percent.
constexpr qreal actualSizeThreshold = 0.995;

// Qt reports one notch of a classic mouse wheel as 120 eighths of a degree.
constexpr qreal notch = 120.0;

} // namespace

const QList<qreal> &EditorZoom::presets()
{
    static const QList<qreal> values { 0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0 };
    return values;
}

EditorZoom::EditorZoom(qreal scale, QObject *parent)
    : QObject(parent)
    , m_scale(scale)
{ }

void EditorZoom::setScale(qreal scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    Q_EMIT scaleChanged(m_scale);
}

void EditorZoom::set(qreal value)
{
    // NaN from a degenerate gesture would poison every later step; keep the scale instead.
    if (std::isnan(value))
        return;
    setScale(std::min(std::max(value, minimumScale), maximumScale));
}

void EditorZoom::zoomIn()
{
    set(m_scale * step);
}

void EditorZoom::zoomOut()
{
    set(m_scale / step);
}

void EditorZoom::actualSize()
{
    set(1.0);
}

void EditorZoom::zoomBy(qreal factor)
{
    set(m_scale * factor);
}

void EditorZoom::fit(const QSizeF &canvasSize)
{
    const qreal w = canvasSize.width();
    const qreal h = canvasSize.height();
    const qreal vw = m_viewportSize.width();
    const qreal vh = m_viewportSize.height();
    if (!(w > 0) || !(h > 0) || !(vw > 0) || !(vh > 0))
        return;
    const qreal availableWidth = std::max(vw - fitMargin, 1.0);
    const qreal availableHeight = std::max(vh - fitMargin, 1.0);
    const qreal fitting = std::min(availableWidth / w, availableHeight / h);
    setScale(std::max(std::min(fitting, maximumScale), minimumFitScale));
}

qreal EditorZoom::initialZoom(const QSizeF &canvasSize, const QSizeF &contentSize, const QSizeF &chrome)
{
    const qreal w = canvasSize.width();
    const qreal h = canvasSize.height();
    if (!(w > 0) || !(h > 0))
        return 1.0;
    const qreal availableWidth = std::max(contentSize.width() - chrome.width(), 1.0);
    const qreal availableHeight = std::max(contentSize.height() - chrome.height(), 1.0);
    const qreal fitting = std::min(availableWidth / w, availableHeight / h);
    if (fitting < actualSizeThreshold)
        return std::max(fitting, minimumFitScale);
    return 1.0;
}

EditorZoom::WheelZoom EditorZoom::wheelZoom(Qt::KeyboardModifiers modifiers, QPoint pixelDelta, QPoint angleDelta)
{
    if (!(modifiers & Qt::ControlModifier))
        return {};
    if (!pixelDelta.isNull()) {
        const int dy = pixelDelta.y();
        if (dy == 0)
            return { true, std::nullopt };
        return { true, 1.0 + dy / 100.0 };
    }
    const int dy = angleDelta.y();
    if (dy == 0)
        return { true, std::nullopt };
    // One notch steps by 1.25 up and 0.8 down; the finer steps of high-resolution wheels
    // compound to the same per notch.
    return { true, std::pow(step, dy / notch) };
}

} // namespace glimark
