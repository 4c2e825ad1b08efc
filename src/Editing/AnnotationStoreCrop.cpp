// Crop operations of AnnotationStore: the aspect presets, the size fields of the crop bar and the cut.

#include "Editing/AnnotationStore.h"

#include <algorithm>
#include <cmath>

#include "Annotation/AnnotationTransform.h"

namespace glimark {

namespace {

// Rounds outwards to whole pixels. A value a hair away from a whole number (point sizes times a
// non-integral scale rarely multiply back exactly) counts as that number, so a rectangle already on
// the pixel grid does not grow by a pixel.
double snapped(double v)
{
    const double nearest = std::round(v);
    return std::abs(v - nearest) < 1e-6 ? nearest : v;
}

QRectF integral(const QRectF &r, double scale)
{
    const double left = std::floor(snapped(r.left() * scale));
    const double top = std::floor(snapped(r.top() * scale));
    const double right = std::ceil(snapped(r.right() * scale));
    const double bottom = std::ceil(snapped(r.bottom() * scale));
    return QRectF(left, top, right - left, bottom - top);
}

} // namespace

std::optional<double> AnnotationStore::activeRatio() const
{
    if (std::optional<double> r = ratio(m_cropAspect))
        return r;
    if (m_cropLock && m_cropRect.height() > 0)
        return m_cropRect.width() / m_cropRect.height();
    return std::nullopt;
}

void AnnotationStore::setCropAspect(CropAspect aspect)
{
    assignCropAspect(aspect);
    const std::optional<double> r = ratio(aspect);
    if (!r)
        return;
    const double imageHeight = imagePointSize().height();
    double width = m_cropRect.width();
    double height = width / *r;
    if (m_cropRect.top() + height > imageHeight) {
        height = imageHeight - m_cropRect.top();
        width = height * *r;
    }
    setCropRect(QRectF(m_cropRect.left(), m_cropRect.top(), width, height));
}

// The side that is set gets at least 10 points and stops at the image's edge. With a ratio the
// other side follows; when that side would run past the edge it is cut there and the set side is
// recomputed from it, so a preset's proportions survive near the edges too, as long as the set
// side keeps its 10 points.
void AnnotationStore::setCropWidth(double width)
{
    const QSizeF size = imagePointSize();
    const std::optional<double> r = activeRatio();
    double w = std::max(std::min(width, size.width() - m_cropRect.left()), 10.0);
    double h = m_cropRect.height();
    if (r) {
        h = w / *r;
        const double room = size.height() - m_cropRect.top();
        if (h > room) {
            h = room;
            // Near the bottom edge the ratio would shrink the typed side below the minimum.
            w = std::max(h * *r, std::min(10.0, size.width() - m_cropRect.left()));
        }
    }
    setCropRect(QRectF(m_cropRect.left(), m_cropRect.top(), w, h));
}

void AnnotationStore::setCropHeight(double height)
{
    const QSizeF size = imagePointSize();
    const std::optional<double> r = activeRatio();
    double h = std::max(std::min(height, size.height() - m_cropRect.top()), 10.0);
    double w = m_cropRect.width();
    if (r) {
        w = h * *r;
        const double room = size.width() - m_cropRect.left();
        if (w > room) {
            w = room;
            h = std::max(w / *r, std::min(10.0, size.height() - m_cropRect.top()));
        }
    }
    setCropRect(QRectF(m_cropRect.left(), m_cropRect.top(), w, h));
}

void AnnotationStore::applyCrop()
{
    // A rectangle reaching past the image keeps only its part on the image: the cut never
    // invents pixels, and the new image's size always matches what was cut.
    const QRectF imageRect(QPointF(0, 0), imagePointSize());
    const QRectF wanted = m_cropRect.normalized().intersected(imageRect);

    // Edges go out to whole pixels, so the applied rectangle contains the one asked for.
    const double s = pixelScale();
    const QRectF pixels = integral(wanted, s);
    const QRectF applied(pixels.left() / s, pixels.top() / s, pixels.width() / s, pixels.height() / s);

    if (applied.width() > 1 && applied.height() > 1) {
        if (std::optional<QImage> cut = cropImage(m_image, applied)) {
            beginChange();
            setAnnotations(AnnotationTransform::cropped(m_annotations, applied.topLeft()));
            setImage(*cut);
        }
    }
    setCropping(false);
    setTool(Tool::select);
}

std::optional<QImage> AnnotationStore::cropImage(const QImage &image, const QRectF &rect)
{
    if (image.isNull())
        return std::nullopt;
    const double pointWidth = pointSize(image).width();
    if (!(pointWidth > 0))
        return std::nullopt;
    // The true pixels per point, which may be below 1 for an image with fewer pixels than points.
    const double k = image.width() / pointWidth;
    const QRect pixels = integral(rect, k).toRect().intersected(image.rect());
    if (pixels.isEmpty())
        return std::nullopt;
    QImage cut = image.copy(pixels);
    if (cut.isNull())
        return std::nullopt;
    cut.setDevicePixelRatio(image.devicePixelRatio());
    return cut;
}

} // namespace glimark
