#include "Export/WebPEncoder.h"

#include <cmath>
#include <limits>
#include <memory>

#include <webp/encode.h>
#include <webp/mux.h>

#include <QColorSpace>

namespace glimark {

namespace {

struct WebPBufferFree
{
    void operator()(uint8_t *buffer) const { WebPFree(buffer); }
};
using WebPBuffer = std::unique_ptr<uint8_t, WebPBufferFree>;

struct MuxDelete
{
    void operator()(WebPMux *mux) const { WebPMuxDelete(mux); }
};

void appendLittleEndian16(QByteArray &out, quint16 value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void appendLittleEndian32(QByteArray &out, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xFF));
}

void appendDirectoryEntry(QByteArray &out, quint16 tag, quint16 type, quint32 count, quint32 value)
{
    appendLittleEndian16(out, tag);
    appendLittleEndian16(out, type);
    appendLittleEndian32(out, count);
    appendLittleEndian32(out, value);
}

} // namespace

std::optional<QByteArray> WebPEncoder::encode(const QImage &image, double quality)
{
    const double ratio = image.devicePixelRatio();
    return encode(image, quality, ratio > 0 ? 72.0 * ratio : 72.0);
}

std::optional<QByteArray> WebPEncoder::encode(const QImage &image, double quality, double dpi)
{
    if (image.isNull() || image.width() > maxDimension || image.height() > maxDimension)
        return std::nullopt;

    QImage pixels = image;
    const QColorSpace sRgb(QColorSpace::SRgb);
    if (pixels.colorSpace().isValid() && pixels.colorSpace() != sRgb)
        pixels.convertToColorSpace(sRgb);
    // libwebp wants straight alpha; RGBA8888 is R, G, B, A in memory whatever the byte order.
    pixels.convertTo(QImage::Format_RGBA8888);
    if (pixels.isNull())
        return std::nullopt;

    const int width = pixels.width();
    const int height = pixels.height();
    const int stride = int(pixels.bytesPerLine());
    uint8_t *output = nullptr;
    size_t size = 0;
    if (quality >= 1) {
        size = WebPEncodeLosslessRGBA(pixels.constBits(), width, height, stride, &output);
    } else {
        // NaN falls here too and is taken as the lowest quality, as a negative one is.
        const float factor = quality > 0 ? float(quality * 100) : 0.0f;
        size = WebPEncodeRGBA(pixels.constBits(), width, height, stride, factor, &output);
    }
    const WebPBuffer encoded(output);
    if (size < 1 || !encoded)
        return std::nullopt;

    const QByteArray bytes(reinterpret_cast<const char *>(encoded.get()), qsizetype(size));
    return withResolution(bytes, dpi);
}

QByteArray WebPEncoder::withResolution(const QByteArray &webp, double dpi)
{
    if (!(dpi > 0) || std::abs(dpi - 72) <= 0.5)
        return webp;
    // The EXIF rational holds dpi × 1000 in 32 bits; a resolution beyond that is left unrecorded.
    const double scaled = std::round(dpi * 1000);
    if (!(scaled <= double(std::numeric_limits<quint32>::max())))
        return webp;
    const QByteArray exif = exifResolution(quint32(scaled));

    const std::unique_ptr<WebPMux, MuxDelete> mux(WebPMuxNew());
    if (!mux)
        return webp;

    const WebPData image { reinterpret_cast<const uint8_t *>(webp.constData()), size_t(webp.size()) };
    const WebPData exifData { reinterpret_cast<const uint8_t *>(exif.constData()), size_t(exif.size()) };
    WebPData assembled { nullptr, 0 };
    const bool ok = WebPMuxSetImage(mux.get(), &image, 1) == WEBP_MUX_OK
        && WebPMuxSetChunk(mux.get(), "EXIF", &exifData, 1) == WEBP_MUX_OK
        && WebPMuxAssemble(mux.get(), &assembled) == WEBP_MUX_OK && assembled.bytes;
    // The assembled buffer belongs to us whether or not assembly reported success.
    const WebPBuffer assembledBuffer(const_cast<uint8_t *>(assembled.bytes));
    if (!ok)
        return webp;
    return QByteArray(reinterpret_cast<const char *>(assembled.bytes), qsizetype(assembled.size));
}

// A little-endian TIFF structure of 66 bytes: header, one directory with X and Y resolution and
// the unit (inches), and the two rationals dpi × 1000 / 1000.
QByteArray WebPEncoder::exifResolution(quint32 dpiTimes1000)
{
    constexpr quint16 kRational = 5;
    constexpr quint16 kShort = 3;
    QByteArray exif;
    exif.reserve(66);
    exif.append("II", 2);
    appendLittleEndian16(exif, 42);
    appendLittleEndian32(exif, 8);
    appendLittleEndian16(exif, 3);
    appendDirectoryEntry(exif, 0x011A, kRational, 1, 50);
    appendDirectoryEntry(exif, 0x011B, kRational, 1, 58);
    appendDirectoryEntry(exif, 0x0128, kShort, 1, 2);
    appendLittleEndian32(exif, 0);
    for (int axis = 0; axis < 2; ++axis) {
        appendLittleEndian32(exif, dpiTimes1000);
        appendLittleEndian32(exif, 1000);
    }
    return exif;
}

} // namespace glimark
