// Pixel operations of AnnotationStore: quarter turns, mirrors, resampling and sharpening. Each
// builds the new image first and records an undo step only once it has one, so a failure leaves
// the store exactly as it was. Images without a colour space (untagged PNGs) are taken as sRGB:
// the operations keep whatever tag the source has and never refuse an untagged one.

#include "Editing/AnnotationStore.h"

#include <algorithm>
#include <cstring>

#include <QColorSpace>

#include "Annotation/AnnotationTransform.h"
#include "Imaging/ImageFilters.h"

namespace glimark {

namespace {

constexpr qint64 kMaxPixelCount = AnnotationStore::maximumResizePixelCount;
constexpr qint64 kMaxPixelSide = AnnotationStore::maximumResizeSide;

// Moves whole pixels of `bytes` bytes each from `source` into `target` (already sized h × w),
// turned a quarter. Walks in tiles so that both images stay in cache.
template <int Bytes> void turnPixels(const QImage &source, QImage &target, bool clockwise, int runtimeBytes = 0)
{
    constexpr int tile = 64;
    const qsizetype bytes = Bytes > 0 ? Bytes : runtimeBytes;
    const int w = source.width();
    const int h = source.height();
    const uchar *src = source.constBits();
    uchar *dst = target.bits();
    const qsizetype srcStride = source.bytesPerLine();
    const qsizetype dstStride = target.bytesPerLine();
    for (int j0 = 0; j0 < h; j0 += tile) {
        const int j1 = std::min(j0 + tile, h);
        for (int i0 = 0; i0 < w; i0 += tile) {
            const int i1 = std::min(i0 + tile, w);
            for (int j = j0; j < j1; ++j) {
                const uchar *row = src + j * srcStride;
                for (int i = i0; i < i1; ++i) {
                    // Clockwise the pixel in column i, row j lands in column h - 1 - j, row i;
                    // counter-clockwise in column j, row w - 1 - i.
                    const int x = clockwise ? h - 1 - j : j;
                    const int y = clockwise ? i : w - 1 - i;
                    std::memcpy(dst + y * dstStride + x * bytes, row + i * bytes, size_t(bytes));
                }
            }
        }
    }
}

} // namespace

std::optional<QImage> AnnotationStore::rotateImage(const QImage &image, bool clockwise)
{
    if (image.isNull())
        return std::nullopt;
    // Whole pixels move unchanged, in the source's own format; only formats packing several
    // pixels into a byte are widened first (losslessly, to palette indices).
    const QImage source = image.depth() < 8 ? image.convertToFormat(QImage::Format_Indexed8) : image;
    if (source.isNull() || source.depth() % 8 != 0)
        return std::nullopt;

    QImage turned(source.height(), source.width(), source.format());
    if (turned.isNull())
        return std::nullopt;
    turned.setColorTable(source.colorTable());
    turned.setColorSpace(source.colorSpace());
    turned.setDevicePixelRatio(source.devicePixelRatio());
    turned.setDotsPerMeterX(source.dotsPerMeterY());
    turned.setDotsPerMeterY(source.dotsPerMeterX());

    switch (source.depth()) {
    case 8:
        turnPixels<1>(source, turned, clockwise);
        break;
    case 16:
        turnPixels<2>(source, turned, clockwise);
        break;
    case 24:
        turnPixels<3>(source, turned, clockwise);
        break;
    case 32:
        turnPixels<4>(source, turned, clockwise);
        break;
    case 64:
        turnPixels<8>(source, turned, clockwise);
        break;
    default:
        turnPixels<0>(source, turned, clockwise, source.depth() / 8);
        break;
    }
    return turned;
}

std::optional<QImage> AnnotationStore::flipImage(const QImage &image, bool horizontal)
{
    if (image.isNull())
        return std::nullopt;
    QImage flipped = image.mirrored(horizontal, !horizontal);
    if (flipped.isNull())
        return std::nullopt;
    flipped.setColorSpace(image.colorSpace());
    flipped.setDevicePixelRatio(image.devicePixelRatio());
    return flipped;
}

std::optional<QImage> AnnotationStore::scaleImage(const QImage &image, QSize pixels, QSizeF logicalSize)
{
    if (image.isNull())
        return std::nullopt;
    const int w = std::max(pixels.width(), 1);
    const int h = std::max(pixels.height(), 1);
    if (w > kMaxPixelSide || h > kMaxPixelSide || qint64(w) * h > kMaxPixelCount)
        return std::nullopt;

    // Resampled with premultiplied alpha so transparent pixels do not bleed their colour into
    // their neighbours. Qt's smooth scaling averages every covered pixel when shrinking and
    // interpolates bilinearly when enlarging; x and y scale on their own.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (source.isNull())
        return std::nullopt;
    QImage scaled = source.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull() || scaled.size() != QSize(w, h))
        return std::nullopt;
    scaled.setColorSpace(image.colorSpace());
    scaled.setDevicePixelRatio(logicalSize.width() > 0 ? w / logicalSize.width() : 1.0);
    return scaled;
}

std::optional<QImage> AnnotationStore::sharpened(const QImage &image, double amount)
{
    if (image.isNull())
        return std::nullopt;
    const double pointWidth = pointSize(image).width();
    if (!(pointWidth > 0))
        return std::nullopt;
    // One point's worth of pixels, at least one pixel: the same look at every pixel density.
    const double radius = std::max(image.width() / pointWidth, 1.0);
    std::optional<QImage> result = ImageFilters::unsharpMask(image, radius, 1.5 * amount);
    if (!result || result->isNull())
        return std::nullopt;
    result->setColorSpace(image.colorSpace());
    result->setDevicePixelRatio(image.devicePixelRatio());
    return result;
}

void AnnotationStore::rotate(bool clockwise)
{
    const QSizeF size = imagePointSize();
    std::optional<QImage> turned = rotateImage(m_image, clockwise);
    if (!turned)
        return;
    beginChange();
    setAnnotations(AnnotationTransform::rotated(m_annotations, clockwise, size));
    setImage(*turned);
}

void AnnotationStore::flipHorizontal()
{
    const QSizeF size = imagePointSize();
    std::optional<QImage> flipped = flipImage(m_image, true);
    if (!flipped)
        return;
    beginChange();
    setAnnotations(AnnotationTransform::flipped(m_annotations, true, size));
    setImage(*flipped);
}

void AnnotationStore::flipVertical()
{
    const QSizeF size = imagePointSize();
    std::optional<QImage> flipped = flipImage(m_image, false);
    if (!flipped)
        return;
    beginChange();
    setAnnotations(AnnotationTransform::flipped(m_annotations, false, size));
    setImage(*flipped);
}

void AnnotationStore::resize(qint64 pixelWidth, qint64 pixelHeight)
{
    if (pixelWidth < 1 || pixelHeight < 1)
        return;
    if (pixelWidth > kMaxPixelSide || pixelHeight > kMaxPixelSide || pixelWidth * pixelHeight > kMaxPixelCount)
        return;
    const QSizeF size = imagePointSize();
    if (!(size.width() > 0 && size.height() > 0))
        return;
    const QSize pixels { int(pixelWidth), int(pixelHeight) };
    if (pixels == pixelDimensions())
        return;
    // The image keeps its pixels per point: the point size follows the pixel size.
    const double s = pixelScale();
    const QSizeF logical(pixelWidth / s, pixelHeight / s);
    if (logical.width() < 1 || logical.height() < 1)
        return;
    std::optional<QImage> scaled = scaleImage(m_image, pixels, logical);
    if (!scaled)
        return;

    const double sx = logical.width() / size.width();
    const double sy = logical.height() / size.height();
    beginChange();
    setAnnotations(AnnotationTransform::resized(m_annotations, sx, sy));
    setImage(*scaled);
    setSelectedID(std::nullopt);
}

void AnnotationStore::sharpen(double amount)
{
    if (!(amount > 0))
        return;
    std::optional<QImage> result = sharpened(m_image, amount);
    if (!result)
        return;
    beginChange();
    setImage(*result);
}

} // namespace glimark
