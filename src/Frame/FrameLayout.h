#pragma once

#include <optional>

#include <QRectF>
#include <QSizeF>

#include "Frame/FrameStyle.h"

namespace glimark {

// Geometry of a framed canvas in image points: the whole canvas and where the image sits in it.
// Without a frame (or for an empty image) the canvas is the image itself.
struct FrameLayout
{
    QSizeF canvasSize;
    QRectF imageRect;

    FrameLayout() = default;
    // The canvas is snapped up and the image origin down to whole pixels at `pixelScale`
    // (pixels per point, taken as at least 1).
    FrameLayout(QSizeF imageSize, const std::optional<FrameStyle> &frame, double pixelScale);

    friend bool operator==(const FrameLayout &, const FrameLayout &) = default;
};

} // namespace glimark
