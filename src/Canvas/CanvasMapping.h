#pragma once

#include <functional>

#include <QPointF>
#include <QtGlobal>

namespace glimark {

// How a canvas widget places image points: the input adapter and the in-place field use it, so
// they work over any widget that draws an image at a zoom.
struct CanvasMapping
{
    std::function<QPointF(QPointF)> toImage; // widget coordinates → image points
    std::function<QPointF(QPointF)> toWidget; // image points → widget coordinates
    std::function<qreal()> scale; // widget units per image point (the zoom)

    // Image origin at the widget's top-left corner, `scale` units per point.
    static CanvasMapping scaled(std::function<qreal()> scale)
    {
        return { [scale](QPointF p) { return p / scale(); }, [scale](QPointF p) { return p * scale(); }, scale };
    }
};

} // namespace glimark
