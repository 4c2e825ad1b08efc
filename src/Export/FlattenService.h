#pragma once

#include <functional>
#include <optional>

#include <QImage>
#include <QSizeF>
#include <QString>

#include "Editing/AnnotationStore.h"
#include "Frame/FrameComposition.h"

namespace glimark {

class AnnotationStore;

// The one way to the final image of an open edit: the base image with every annotation and,
// when set, the presentation frame and watermark baked in, drawn by the same renderer as the
// editor canvas, at the base image's pixel density. Holds no state.
class FlattenService
{
public:
    // Shows a modal warning with a title and an informative text, and returns once it is
    // dismissed. The interface layer provides it; the core never touches widgets.
    using AlertPresenter = std::function<void(const QString &title, const QString &text)>;

    // Largest output, in bytes of 32-bit pixels; anything bigger yields nothing. Room for the
    // largest image the editor makes twice over, so a frame around it still flattens.
    static constexpr qint64 maxOutputBytes = qint64(1) << 30;
    static_assert(maxOutputBytes >= 2 * 4 * AnnotationStore::maximumImagePixelCount);

    // The image with the store's point size (or the frame's canvas size) and pixel density, in sRGB
    // and untagged (a base image in another colour space is converted first); what nothing covers
    // stays transparent. Nothing for an image without area, an absurd or
    // non-finite output size, or an output that cannot be allocated.
    static std::optional<QImage> flatten(const AnnotationStore &store);

    // Whether flatten() of a store whose image has `pixels` at `devicePixelRatio`, with no
    // annotations and no presentation, gives the image's own pixels: its output has exactly
    // their size.
    static bool passesImageThrough(QSize pixels, double devicePixelRatio);

    // flatten(), and when that yields nothing, the "Couldn't prepare the image" alert first.
    static std::optional<QImage> flattenOrAlert(const AnnotationStore &store, const AlertPresenter &showAlert);

    // The output variant of the framed composition of a store, laid out at its canvas size. Its
    // content is painted with paintContent().
    static FrameComposition composition(const AnnotationStore &store);

    // The content layer: the base image stretched over (0, 0, point size) with the annotations
    // over it, in image points.
    static void paintContent(QPainter &painter, const AnnotationStore &store);

private:
    // `base` is the store's image as the output shows it (in sRGB).
    static void paintContent(QPainter &painter, const AnnotationStore &store, const QImage &base);
    static void paintAnnotations(QPainter &painter, const AnnotationStore &store, const QImage &base);
    static std::optional<QImage> flattenFramed(const AnnotationStore &store);
    // A raster of `pointSize` at `pixelScale` that starts as `underlay` when that has exactly its
    // pixel size, else transparent (or, without `clear`, undefined, for `prepare` to paint every
    // pixel of), with `prepare` (when set) applied to it and `paint` (when set) drawn over it.
    // Without either the underlay's pixels are shared, not copied.
    static std::optional<QImage> render(QSizeF pointSize, double pixelScale, const QImage &underlay,
        const std::function<void(QPainter &)> &paint, const std::function<void(QImage &)> &prepare = {},
        bool clear = true);
};

} // namespace glimark
