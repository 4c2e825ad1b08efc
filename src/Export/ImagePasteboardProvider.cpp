#include "Export/ImagePasteboardProvider.h"

#include <cmath>
#include <new>

#include <QBuffer>
#include <QImageWriter>

#include "Export/ExportEncoder.h"
#include "Export/PngEncoder.h"

namespace glimark {

namespace {

// 72 dpi in dots per metre: one pixel per point.
constexpr double kPointDotsPerMeter = 72 / 0.0254;

std::optional<QByteArray> pngData(const QImage &image, int dotsPerMeter)
{
    // The encoder takes the resolution as an option: the pixels go in as they are, with no copy
    // of a whole screen made just to carry other metadata.
    PngEncoder::Options options;
    options.dotsPerMeter = dotsPerMeter;
    try {
        return PngEncoder::encode(image, options);
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
}

std::optional<QByteArray> writtenByQt(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return std::nullopt;
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return std::nullopt;
    return bytes;
}

} // namespace

ImagePasteboardProvider::ImagePasteboardProvider(const QImage &image, bool fullSize)
    // The same sRGB pixels, untagged, as every saved file.
    : m_image(ExportEncoder::untaggedSrgb(image))
    , m_sourceKey(image.cacheKey())
    , m_fullSize(fullSize)
{ }

ImagePasteboardProvider::~ImagePasteboardProvider() = default;

void ImagePasteboardProvider::encodeAhead()
{
    if (m_image.isNull() || m_pngAhead.isValid())
        return;
    PngEncoder::Options options;
    options.dotsPerMeter = offeredDotsPerMeter();
    m_pngAhead = PendingPng::start(m_image, options);
}

QStringList ImagePasteboardProvider::formats() const
{
    if (m_image.isNull())
        return {};
    // Only types that carry every pixel. The Qt image type is left out on purpose: listed, Qt
    // would offer the image as every type it can write, icons that shrink it to 256 pixels and
    // bitmaps of one bit among them, and another Qt program would ask for that type first and
    // wait for Qt to encode a PNG of its own here, instead of the one made ahead.
    QStringList types { pngType(), tiffType() };
    if (offersBmp())
        types.append(bmpType());
    return types;
}

bool ImagePasteboardProvider::hasFormat(const QString &mimeType) const
{
    // This program's own paste takes the image itself.
    return formats().contains(mimeType) || (!m_image.isNull() && mimeType == qtImageType());
}

double ImagePasteboardProvider::offeredPixelsPerPoint() const
{
    return m_fullSize ? 1.0 : std::max(m_image.devicePixelRatio(), 1.0);
}

int ImagePasteboardProvider::offeredDotsPerMeter() const
{
    return int(std::lround(kPointDotsPerMeter * offeredPixelsPerPoint()));
}

QImage ImagePasteboardProvider::offered() const
{
    QImage image = m_image;
    image.setDevicePixelRatio(offeredPixelsPerPoint());
    image.setDotsPerMeterX(offeredDotsPerMeter());
    image.setDotsPerMeterY(offeredDotsPerMeter());
    return image;
}

QVariant ImagePasteboardProvider::retrieveData(const QString &mimeType, QMetaType type) const
{
    Q_UNUSED(type)
    if (m_image.isNull())
        return {};
    if (mimeType == qtImageType())
        return offered();

    std::optional<QByteArray> bytes;
    try {
        if (mimeType == pngType()) {
            bytes = m_pngAhead.isValid() ? m_pngAhead.bytes() : pngData(m_image, offeredDotsPerMeter());
        } else if (mimeType == tiffType()) {
            bytes = writtenByQt(offered(), "tiff");
        } else if (mimeType == bmpType() && offersBmp()) {
            bytes = writtenByQt(offered(), "bmp");
        } else {
            return {};
        }
    } catch (const std::bad_alloc &) {
        bytes.reset();
    }
    ++m_encodeCount;
    if (!bytes)
        return {};
    return *bytes;
}

} // namespace glimark
