#include "Export/WebPEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include <webp/encode.h>
#include <webp/mux.h>

#include <QColorSpace>

#include "Export/ImageRows.h"

namespace glimark {

namespace {

struct WebPBufferFree
{
    void operator()(uint8_t *buffer) const { WebPFree(buffer); }
};
using WebPBuffer = std::unique_ptr<uint8_t, WebPBufferFree>;

// A picture that frees its planes.
struct Picture
{
    WebPPicture picture;
    Picture() { WebPPictureInit(&picture); }
    ~Picture() { WebPPictureFree(&picture); }
    Picture(const Picture &) = delete;
    Picture &operator=(const Picture &) = delete;
};

// The settings every WebP file is written with: libwebp's default preset at the quality, lossless
// (at libwebp's usual effort of 70) from quality 1. NaN and negative qualities are the lowest.
struct Encoding
{
    WebPConfig config;
    Picture planes;
    WebPPicture &picture = planes.picture;

    bool prepare(int width, int height, double quality)
    {
        const bool lossless = quality >= 1;
        const float factor = lossless ? 70.0f : quality > 0 ? float(quality * 100) : 0.0f;
        if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, factor))
            return false;
        config.lossless = lossless ? 1 : 0;
        // A second thread for the analysis passes; libwebp's output does not depend on it.
        config.thread_level = 1;
        picture.use_argb = lossless ? 1 : 0;
        picture.width = width;
        picture.height = height;
        return true;
    }
};

using Importer = int (*)(WebPPicture *, const uint8_t *, int);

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

    // libwebp wants straight alpha. QImage's 32-bit pixels are B, G, R, A bytes in memory, which
    // it imports as they stand; premultiplied ones only when every pixel is opaque, so that they
    // equal straight ones. Anything else is converted to R, G, B, A first.
    Importer import = nullptr;
    switch (pixels.format()) {
    case QImage::Format_RGB32:
        import = WebPPictureImportBGRX;
        break;
    case QImage::Format_ARGB32:
        import = WebPPictureImportBGRA;
        break;
    case QImage::Format_ARGB32_Premultiplied:
        if (!ImageRows::hasTransparentPixel(pixels))
            import = WebPPictureImportBGRA;
        break;
    default:
        break;
    }
    if (!import) {
        pixels.convertTo(QImage::Format_RGBA8888);
        import = WebPPictureImportRGBA;
    }
    if (pixels.isNull())
        return std::nullopt;

    Encoding encoding;
    WebPMemoryWriter memory;
    WebPMemoryWriterInit(&memory);
    bool ok = encoding.prepare(pixels.width(), pixels.height(), quality);
    if (ok) {
        encoding.picture.writer = WebPMemoryWrite;
        encoding.picture.custom_ptr = &memory;
        ok = import(&encoding.picture, pixels.constBits(), int(pixels.bytesPerLine()))
            && WebPEncode(&encoding.config, &encoding.picture);
    }
    const WebPBuffer written(memory.mem);
    if (!ok || memory.size < 1 || !written)
        return std::nullopt;

    const QByteArray bytes(reinterpret_cast<const char *>(memory.mem), qsizetype(memory.size));
    return withResolution(bytes, dpi);
}

bool WebPEncoder::write(int width, int height, double quality, const RowFiller &fillRow, const ByteSink &sink)
{
    if (width <= 0 || height <= 0 || width > maxDimension || height > maxDimension || !fillRow || !sink)
        return false;
    Encoding encoding;
    if (!encoding.prepare(width, height, quality) || !WebPPictureAlloc(&encoding.picture))
        return false;
    WebPPicture &picture = encoding.picture;

    // Rows are taken a strip at a time. A lossy picture is converted to YUV strip by strip, which
    // gives exactly the planes of converting it whole: luma is per pixel, and each chroma sample
    // comes from a 2 × 2 block inside one strip, all strips but the last having an even height.
    constexpr int kStripRows = 16;
    const qsizetype rowBytes = qsizetype(width) * 3;
    std::vector<uchar> strip(size_t(rowBytes) * kStripRows);
    for (int top = 0; top < height; top += kStripRows) {
        const int rows = std::min(kStripRows, height - top);
        for (int r = 0; r < rows; ++r) {
            if (!fillRow(top + r, strip.data() + r * rowBytes))
                return false;
        }
        if (picture.use_argb) {
            for (int r = 0; r < rows; ++r) {
                const uchar *in = strip.data() + r * rowBytes;
                uint32_t *out = picture.argb + qsizetype(top + r) * picture.argb_stride;
                for (int x = 0; x < width; ++x, in += 3)
                    out[x] = 0xff000000u | (uint32_t(in[0]) << 16) | (uint32_t(in[1]) << 8) | in[2];
            }
            continue;
        }
        Picture part;
        part.picture.width = width;
        part.picture.height = rows;
        if (!WebPPictureImportRGB(&part.picture, strip.data(), int(rowBytes)))
            return false;
        for (int r = 0; r < rows; ++r) {
            std::memcpy(picture.y + qsizetype(top + r) * picture.y_stride,
                part.picture.y + qsizetype(r) * part.picture.y_stride, size_t(width));
        }
        const int uvWidth = (width + 1) / 2;
        for (int r = 0; r < (rows + 1) / 2; ++r) {
            const qsizetype row = qsizetype(top / 2 + r);
            std::memcpy(picture.u + row * picture.uv_stride, part.picture.u + qsizetype(r) * part.picture.uv_stride,
                size_t(uvWidth));
            std::memcpy(picture.v + row * picture.uv_stride, part.picture.v + qsizetype(r) * part.picture.uv_stride,
                size_t(uvWidth));
        }
    }

    picture.writer = [](const uint8_t *data, size_t size, const WebPPicture *self) {
        const auto *out = static_cast<const ByteSink *>(self->custom_ptr);
        return (*out)(reinterpret_cast<const char *>(data), qsizetype(size)) ? 1 : 0;
    };
    picture.custom_ptr = const_cast<ByteSink *>(&sink);
    return WebPEncode(&encoding.config, &picture) != 0;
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
