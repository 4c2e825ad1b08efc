#include "Export/FlattenService.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include <QColorSpace>
#include <QCoreApplication>
#include <QPainter>
#include <QRegion>

#include "Editing/AnnotationStore.h"
#include "Export/ExportEncoder.h"
#include "Export/ImageRows.h"
#include "Imaging/ImageBuffers.h"
#include "Imaging/ParallelLoop.h"
#include "Render/AnnotationsCanvas.h"

namespace glimark {

namespace {

// 72 dpi: one point is one unit for text drawn into the output.
constexpr int kPointDotsPerMeter = 2835;

// Pixel dimensions of `points` at `scale`, or nothing when they are not finite, not positive or
// beyond the output limit. A fractional pixel is rounded up, with a little slack for the
// arithmetic of an already whole size.
std::optional<QSize> outputPixels(QSizeF points, double scale)
{
    const double width = points.width() * scale;
    const double height = points.height() * scale;
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height))
        return std::nullopt;
    const double pixelsWide = std::max(1.0, std::ceil(width - 1e-6));
    const double pixelsHigh = std::max(1.0, std::ceil(height - 1e-6));
    if (pixelsWide * pixelsHigh * 4 > double(FlattenService::maxOutputBytes) || pixelsWide > INT_MAX / 4
        || pixelsHigh > INT_MAX / 4)
        return std::nullopt;
    return QSize(int(pixelsWide), int(pixelsHigh));
}

// The pixels of a 32-bit opaque or premultiplied `image` as a premultiplied image that shares
// them read-only: its resolution can be set without a copy, and the first painter on it copies
// them once. Untagged, as every output is. A null image for other formats.
QImage sharedPremultiplied(const QImage &image)
{
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        return {};
    // RGB32 keeps 0xFF in the alpha byte, so its pixels are premultiplied ARGB as they stand.
    auto *owner = new QImage(image);
    QImage view(
        owner->constBits(), owner->width(), owner->height(), owner->bytesPerLine(), QImage::Format_ARGB32_Premultiplied,
        [](void *held) { delete static_cast<QImage *>(held); }, owner);
    return view;
}

// A writable copy of a 32-bit opaque or premultiplied `image` as a premultiplied image, copied on
// several threads into pooled memory, untagged; a null image for other formats.
QImage premultipliedCopy(const QImage &image)
{
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        return {};
    QImage copy = ImageBuffers::make(image.size(), QImage::Format_ARGB32_Premultiplied);
    if (copy.isNull())
        return {};
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    const qsizetype stride = copy.bytesPerLine();
    uchar *bits = copy.bits();
    Parallel::forEachRange(image.height(), image.width(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            std::memcpy(bits + y * stride, image.constScanLine(y), size_t(rowBytes));
    });
    return copy;
}

// The base image in the space of the output, sRGB: annotation colours are sRGB, so they must land
// on sRGB pixels, and every export then writes the pixels as they are. Only an image tagged with
// another colour space is converted; untagged and sRGB ones are shared as they stand.
QImage srgbBase(const QImage &image)
{
    return ExportEncoder::convertsToSrgb(image) ? ExportEncoder::untaggedSrgb(image) : image;
}

// An image with an alpha channel but not one transparent pixel (a window capture of an opaque
// window, a pasted PNG) as RGB32, sharing its pixels read-only: opaque straight and premultiplied
// pixels are RGB32 pixels as they stand. The frame then lays it on the canvas as it does any
// opaque capture instead of blending it through a mask. Other images as they are.
QImage opaqueAsRgb32(const QImage &image)
{
    if ((image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32)
        || ImageRows::hasTransparentPixel(image))
        return image;
    auto *owner = new QImage(image);
    QImage view(
        owner->constBits(), owner->width(), owner->height(), owner->bytesPerLine(), QImage::Format_RGB32,
        [](void *held) { delete static_cast<QImage *>(held); }, owner);
    view.setDevicePixelRatio(image.devicePixelRatio());
    return view;
}

// The fully opaque pixels of a premultiplied `image`, as a region of runs at least kMinRun long
// (shorter ones save less than they cost the clip); empty when there are none, or so many runs
// that clipping to them would cost more than painting under them. Rows are read on several threads.
QRegion opaquePixels(const QImage &image)
{
    constexpr int kMinRun = 32;
    constexpr qsizetype kMaxRects = 4096;
    if (image.format() != QImage::Format_ARGB32_Premultiplied || image.isNull())
        return {};
    const int width = image.width();
    const int height = image.height();
    // Each row's runs as [begin, end) pairs.
    std::vector<std::vector<int>> runs(static_cast<size_t>(height));
    std::atomic<qsizetype> total { 0 };
    Parallel::forEachRange(height, width, [&](int begin, int end) {
        for (int y = begin; y < end && total.load(std::memory_order_relaxed) <= kMaxRects; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            std::vector<int> &row = runs[size_t(y)];
            int x = 0;
            while (x < width) {
                while (x < width && qAlpha(line[x]) != 255)
                    ++x;
                const int start = x;
                while (x < width && qAlpha(line[x]) == 255)
                    ++x;
                if (x - start >= kMinRun) {
                    row.push_back(start);
                    row.push_back(x);
                }
            }
            total.fetch_add(qsizetype(row.size() / 2), std::memory_order_relaxed);
        }
    });
    if (total.load() > kMaxRects)
        return {};
    // Rows with the same runs make one band of rectangles: the sorted, banded form setRects() takes.
    QList<QRect> rects;
    for (int y = 0; y < height;) {
        const std::vector<int> &row = runs[size_t(y)];
        int bottom = y + 1;
        while (bottom < height && runs[size_t(bottom)] == row)
            ++bottom;
        for (size_t i = 0; i < row.size(); i += 2)
            rects.append(QRect(row[i], y, row[i + 1] - row[i], bottom - y));
        y = bottom;
    }
    QRegion region;
    region.setRects(rects.constData(), int(rects.size()));
    return region;
}

double normalizedScale(double pixelScale)
{
    return pixelScale >= 1 && std::isfinite(pixelScale) ? pixelScale : 1.0;
}

} // namespace

std::optional<QImage> FlattenService::flatten(const AnnotationStore &store)
{
    const QSizeF points = store.imagePointSize();
    if (!(points.width() > 0) || !(points.height() > 0))
        return std::nullopt;
    if (store.hasPresentation())
        return flattenFramed(store);
    const double scale = normalizedScale(store.pixelScale());
    const QImage base = srgbBase(store.image());
    // When the output has exactly the base image's pixels, start from a copy of them instead of
    // blending them over transparency: the same pixels for one copy instead of a fill and a blend.
    if (outputPixels(points, scale) == base.size()) {
        if (store.annotations().isEmpty())
            return render(points, scale, base, {});
        return render(
            points, scale, base, [&store, &base](QPainter &painter) { paintAnnotations(painter, store, base); });
    }
    return render(points, scale, QImage(), [&store, &base](QPainter &painter) { paintContent(painter, store, base); });
}

bool FlattenService::passesImageThrough(QSize pixels, double devicePixelRatio)
{
    // The sums flatten() does with the store's point size and pixel scale.
    const QSizeF points = AnnotationStore::pointSize(pixels, devicePixelRatio);
    if (!(points.width() > 0) || !(points.height() > 0))
        return false;
    const double scale = normalizedScale(std::max(pixels.width() / points.width(), 1.0));
    return outputPixels(points, scale) == pixels;
}

std::optional<QImage> FlattenService::flattenOrAlert(const AnnotationStore &store, const AlertPresenter &showAlert)
{
    std::optional<QImage> image = flatten(store);
    if (!image && showAlert) {
        showAlert(QCoreApplication::translate("FlattenService", "Couldn't prepare the image"),
            QCoreApplication::translate("FlattenService",
                "The image couldn't be rendered with its annotations, so nothing was "
                "exported. Your work is still open — try again, or crop the image to "
                "make it smaller."));
    }
    return image;
}

FrameComposition FlattenService::composition(const AnnotationStore &store)
{
    FrameComposition composition;
    composition.layout = store.frameLayout();
    composition.frame = store.frame();
    composition.watermark = store.watermark();
    composition.image = store.image();
    composition.forEditor = false;
    return composition;
}

void FlattenService::paintContent(QPainter &painter, const AnnotationStore &store)
{
    paintContent(painter, store, srgbBase(store.image()));
}

void FlattenService::paintContent(QPainter &painter, const AnnotationStore &store, const QImage &base)
{
    const QSizeF points = store.imagePointSize();
    painter.save();
    // Only matters when the image has fewer pixels than the output (a scale below one).
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), points), base);
    painter.restore();
    paintAnnotations(painter, store, base);
}

void FlattenService::paintAnnotations(QPainter &painter, const AnnotationStore &store, const QImage &base)
{
    const QSizeF points = store.imagePointSize();
    AnnotationsCanvas canvas;
    canvas.annotations = store.annotations();
    canvas.editingID = std::nullopt;
    canvas.imageSize = points;
    canvas.source = base;
    painter.save();
    canvas.paint(painter);
    painter.restore();
}

std::optional<QImage> FlattenService::flattenFramed(const AnnotationStore &store)
{
    const QImage base = opaqueAsRgb32(srgbBase(store.image()));
    FrameComposition framed = composition(store);
    // The output copies the image's pixels in where it can: the sRGB ones.
    framed.image = base;
    framed.opaquePixels = opaquePixels(base);
    // An opaque background is painted over every pixel: the canvas need not be cleared first.
    return render(
        framed.layout.canvasSize, normalizedScale(store.pixelScale()), QImage(), {},
        [&framed, &store, &base](QImage &canvas) {
            framed.paintOutput(
                canvas, [&store, &base](QPainter &content) { paintContent(content, store, base); },
                [&store, &base](QPainter &overImage) { paintAnnotations(overImage, store, base); });
        },
        !framed.hasOpaqueBackground());
}

std::optional<QImage> FlattenService::render(QSizeF pointSize, double pixelScale, const QImage &underlay,
    const std::function<void(QPainter &)> &paint, const std::function<void(QImage &)> &prepare, bool clear)
{
    const std::optional<QSize> pixels = outputPixels(pointSize, pixelScale);
    if (!pixels)
        return std::nullopt;
    try {
        QImage output;
        if (!underlay.isNull() && underlay.size() == *pixels) {
            // Nothing to draw: the pixels are shared. Else the one copy that is drawn on.
            output = paint || prepare ? premultipliedCopy(underlay) : sharedPremultiplied(underlay);
            if (output.isNull()) {
                output = underlay.convertToFormat(QImage::Format_ARGB32_Premultiplied);
                output.setColorSpace(QColorSpace());
            }
        } else {
            output = ImageBuffers::make(*pixels, QImage::Format_ARGB32_Premultiplied);
            if (!output.isNull() && clear) {
                // Transparent is all zeros; a large canvas is cleared on several threads.
                const qsizetype stride = output.bytesPerLine();
                uchar *bits = output.bits();
                Parallel::forEachRange(output.height(), output.width(), [bits, stride](int begin, int end) {
                    std::memset(bits + begin * stride, 0, size_t(end - begin) * size_t(stride));
                });
            }
        }
        if (output.isNull())
            return std::nullopt;
        output.setDotsPerMeterX(kPointDotsPerMeter);
        output.setDotsPerMeterY(kPointDotsPerMeter);
        output.setDevicePixelRatio(pixelScale);
        if (prepare)
            prepare(output);
        if (!paint)
            return output;
        QPainter painter(&output);
        if (!painter.isActive())
            return std::nullopt;
        paint(painter);
        painter.end();
        return output;
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
}

} // namespace glimark
