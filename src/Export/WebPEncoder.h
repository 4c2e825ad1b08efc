#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>

namespace glimark {

// WebP files through libwebp: lossless at quality 1, lossy below, from straight (not
// premultiplied) sRGB pixels; a resolution other than 72 dpi is recorded in an EXIF chunk so that
// other programs show the image at its intended size.
class WebPEncoder
{
public:
    // The largest side WebP can hold.
    static constexpr int maxDimension = 16383;

    // The resolution is the image's: 72 dpi times its device pixel ratio.
    static std::optional<QByteArray> encode(const QImage &image, double quality);
    static std::optional<QByteArray> encode(const QImage &image, double quality, double dpi);

private:
    static QByteArray withResolution(const QByteArray &webp, double dpi);
    static QByteArray exifResolution(quint32 dpiTimes1000);
};

} // namespace glimark
