#pragma once

#include <optional>

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QtGlobal>

#include "Annotation/AnnotationEnums.h"

namespace glimark {

// The two redaction styles that are computed from the pixels under a pixelate annotation: a coarse
// mosaic with a faint grain, and a Gaussian blur. Results are cached per source image, so the canvas
// can draw every redaction on each repaint without recomputing it.
class ImageEffects
{
public:
    ImageEffects() = delete;

    // The pixelated (style pixelate) or blurred (style blur) copy of `rect` (image points, origin at
    // the top-left corner) of `source`, worked at the source's own pixel resolution
    // (devicePixelRatio() = pixels per point). The rectangle is first rounded outward to whole
    // points, then to whole pixels, then clipped to the image; the result holds the clipped pixels
    // (32-bit premultiplied, or RGB32 for an RGB32 source; the source's colour space;
    // devicePixelRatio() = the source's pixels per point) and is meant to be drawn stretched into the
    // annotation's rectangle.
    //
    // No result for solid and stripes, for a rectangle under 1 point wide or high once rounded, for
    // a null source, for a region that keeps less than one pixel of the image, for a non-finite
    // strength or rectangle, or when the effect cannot be computed. The caller then draws an opaque
    // black block: a redaction never falls back to the clear pixels.
    //
    // A repeated call with the same source (cacheKey()), rounded rectangle, style and strength in
    // hundredths returns the cached image itself (same cacheKey()). Thread-safe.
    static std::optional<QImage> obscuredRegion(
        const QImage &source, const QRectF &rect, ObscureStyle style, double strength);

    // Mosaic cell size in pixels for a region of `pixels` at `pixelsPerPoint` and `strength`.
    static double pixelateCellSize(QSize pixels, double strength, double pixelsPerPoint);
    // Blur radius (Gaussian standard deviation) in pixels for a region of `pixels` and `strength`.
    static double blurRadius(QSize pixels, double strength);

    // The cache keeps at most 240 results per source image (emptied, not trimmed, beyond that) and
    // at most cacheBudgetBytes() of pixels over all sources, dropping the least recently used first.
    static qsizetype cacheBudgetBytes();
    static void setCacheBudgetBytes(qsizetype bytes);
    static qsizetype cachedBytes();
    static void clearCache();
};

} // namespace glimark
