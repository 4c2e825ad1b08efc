/*
 * Surrounds an image with a margin, grows the canvas to a fixed aspect ratio if asked, then snaps
 * both to whole pixels.
 */
#include "Frame/FrameLayout.h"

#include <algorithm>
#include <cmath>

namespace glimark {

FrameLayout::FrameLayout(QSizeF imageSize, const std::optional<FrameStyle> &frame, double pixelScale)
{
    const double w = imageSize.width();
    const double h = imageSize.height();
    if (!frame || !(w > 0) || !(h > 0)) {
        canvasSize = QSizeF(w, h);
        imageRect = QRectF(0, 0, w, h);
        return;
    }
    const double s = pixelScale > 1 ? pixelScale : 1.0;
    // The geometric mean treats wide and tall images alike: 400 × 100 with padding 0.1 gets 20 a
    // side.
    const double margin = std::sqrt(w * h) * frame->padding;
    double cw = w + 2 * margin;
    double ch = h + 2 * margin;
    if (const auto r = ratio(frame->aspect)) {
        // The canvas only ever grows to reach the ratio.
        if (cw / ch < *r)
            cw = ch * *r;
        else
            ch = cw / *r;
    }
    canvasSize = QSizeF(std::ceil(cw * s) / s, std::ceil(ch * s) / s);
    // Rounding down leaves an odd spare pixel on the right or bottom.
    const double x = std::floor((canvasSize.width() - w) * 0.5 * s) / s;
    const double y = std::floor((canvasSize.height() - h) * 0.5 * s) / s;
    imageRect = QRectF(x, y, w, h);
}

} // namespace glimark
