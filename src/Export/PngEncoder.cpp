#include "Export/PngEncoder.h"

#include <new>

#include <zlib.h>

#include "Export/ImageRows.h"
#include "Export/RowDeflater.h"

namespace glimark {

namespace {

void appendBigEndian(QByteArray &out, quint32 value)
{
    const char bytes[4] = { char(value >> 24), char(value >> 16), char(value >> 8), char(value) };
    out.append(bytes, 4);
}

void appendChunk(QByteArray &out, const char type[4], const char *data, qsizetype size)
{
    appendBigEndian(out, quint32(size));
    const qsizetype typeAt = out.size();
    out.append(type, 4);
    if (size > 0)
        out.append(data, size);
    const auto *crcStart = reinterpret_cast<const Bytef *>(out.constData() + typeAt);
    appendBigEndian(out, quint32(crc32_z(crc32_z(0, nullptr, 0), crcStart, size_t(size) + 4)));
}

} // namespace

std::optional<QByteArray> PngEncoder::encode(const QImage &input, const Options &options)
{
    if (input.isNull())
        return std::nullopt;
    const QImage image = ImageRows::readable(input);
    if (image.isNull())
        return std::nullopt;

    // Flattened output always has an alpha channel but is usually opaque throughout; such an
    // image is written as RGB, a quarter less data to compress.
    const bool withAlpha = ImageRows::hasTransparentPixel(image);
    const int channels = withAlpha ? 4 : 3;
    const int width = image.width();
    const RowDeflater::RowFiller fillRow = [&image, withAlpha](int y, uchar *out) {
        if (withAlpha)
            ImageRows::rgbaRow(image, y, out);
        else
            ImageRows::rgbRow(image, y, out);
    };

    const int level = options.compressionLevel < 0 ? RowDeflater::defaultLevel : options.compressionLevel;
    std::optional<QByteArrayList> stream
        = RowDeflater::compress(image.height(), qsizetype(width) * channels, channels, fillRow, level);
    if (!stream)
        return std::nullopt;

    try {
        qsizetype streamBytes = 0;
        for (const QByteArray &piece : *stream)
            streamBytes += piece.size() + 12;

        QByteArray png;
        png.reserve(streamBytes + 64);
        png.append("\x89PNG\r\n\x1a\n", 8);

        QByteArray header;
        appendBigEndian(header, quint32(width));
        appendBigEndian(header, quint32(image.height()));
        // Bit depth 8; colour type RGBA (6) or RGB (2); deflate; adaptive filtering; no interlace.
        const char rest[5] = { 8, char(withAlpha ? 6 : 2), 0, 0, 0 };
        header.append(rest, 5);
        appendChunk(png, "IHDR", header.constData(), header.size());

        if (options.dotsPerMeter > 0) {
            QByteArray phys;
            appendBigEndian(phys, quint32(options.dotsPerMeter));
            appendBigEndian(phys, quint32(options.dotsPerMeter));
            phys.append(char(1)); // unit: metre
            appendChunk(png, "pHYs", phys.constData(), phys.size());
        }

        for (const QByteArray &piece : *stream)
            appendChunk(png, "IDAT", piece.constData(), piece.size());
        appendChunk(png, "IEND", nullptr, 0);
        return png;
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
}

std::optional<QByteArray> PngEncoder::encode(const QImage &image)
{
    return encode(image, Options {});
}

} // namespace glimark
