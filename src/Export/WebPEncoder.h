#pragma once

#include <functional>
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

    // Writes R, G, B (3 bytes a pixel) into `rgb` for row `y`; rows are asked for in order, each
    // once. Returning false stops the encoder.
    using RowFiller = std::function<bool(int y, uchar *rgb)>;
    // Receives the file's bytes in order; returning false stops the encoder.
    using ByteSink = std::function<bool(const char *data, qsizetype size)>;

    // The file encode() writes at 72 dpi for an opaque image of `width` × `height` pixels, from
    // rows handed over one by one: only the encoder's own planes are ever held whole. False when
    // the size is out of range, memory runs out, or the filler or the sink stopped it.
    static bool write(int width, int height, double quality, const RowFiller &fillRow, const ByteSink &sink);

private:
    static QByteArray withResolution(const QByteArray &webp, double dpi);
    static QByteArray exifResolution(quint32 dpiTimes1000);
};

} // namespace glimark
