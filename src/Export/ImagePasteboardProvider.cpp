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

std::optional<QByteArray> tiffData(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return std::nullopt;
    QImageWriter writer(&buffer, "tiff");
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
    return { pngType(), tiffType(), qtImageType() };
}

bool ImagePasteboardProvider::hasFormat(const QString &mimeType) const
{
    return formats().contains(mimeType);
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
            bytes = tiffData(offered());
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
