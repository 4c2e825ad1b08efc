#include "Export/PngEncoder.h"

#include <atomic>
#include <new>

#include <zlib.h>

#include <QtConcurrent>

#include "Export/ImageRows.h"

namespace glimark {

namespace {

void putBigEndian(char *out, quint32 value)
{
    out[0] = char(value >> 24);
    out[1] = char(value >> 16);
    out[2] = char(value >> 8);
    out[3] = char(value);
}

bool writeChunk(const PngEncoder::ByteSink &sink, const char type[4], const char *data, qsizetype size)
{
    char head[8];
    putBigEndian(head, quint32(size));
    std::copy(type, type + 4, head + 4);
    uLong crc = crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef *>(type), 4);
    if (size > 0)
        crc = crc32_z(crc, reinterpret_cast<const Bytef *>(data), size_t(size));
    char tail[4];
    putBigEndian(tail, quint32(crc));
    return sink(head, 8) && (size == 0 || sink(data, size)) && sink(tail, 4);
}

} // namespace

bool PngEncoder::write(int width, int height, bool withAlpha, const RowDeflater::RowFiller &fillRow,
    const Options &options, const ByteSink &sink)
{
    // The format's limit, and rows whose byte count fits comfortably in a qsizetype.
    if (width <= 0 || height <= 0 || width > 0x7fffffff / 8)
        return false;
    if (!sink("\x89PNG\r\n\x1a\n", 8))
        return false;

    char header[13];
    putBigEndian(header, quint32(width));
    putBigEndian(header + 4, quint32(height));
    // Bit depth 8; colour type RGBA (6) or RGB (2); deflate; adaptive filtering; no interlace.
    const char rest[5] = { 8, char(withAlpha ? 6 : 2), 0, 0, 0 };
    std::copy(rest, rest + 5, header + 8);
    if (!writeChunk(sink, "IHDR", header, 13))
        return false;

    if (options.dotsPerMeter > 0) {
        char phys[9];
        putBigEndian(phys, quint32(options.dotsPerMeter));
        putBigEndian(phys + 4, quint32(options.dotsPerMeter));
        phys[8] = 1; // unit: metre
        if (!writeChunk(sink, "pHYs", phys, 9))
            return false;
    }

    // Every piece of the compressed stream becomes one IDAT chunk, written as soon as it is done.
    const int channels = withAlpha ? 4 : 3;
    const int level = options.compressionLevel < 0 ? RowDeflater::defaultLevel : options.compressionLevel;
    const bool compressed = RowDeflater::compress(height, qsizetype(width) * channels, channels, fillRow, level,
        [&sink](QByteArray &&piece) { return writeChunk(sink, "IDAT", piece.constData(), piece.size()); });
    return compressed && writeChunk(sink, "IEND", nullptr, 0);
}

std::optional<QByteArray> PngEncoder::encode(const QImage &input, const Options &options)
{
    if (input.isNull())
        return std::nullopt;
    const QImage image = ImageRows::readable(input);
    if (image.isNull())
        return std::nullopt;

    try {
        // Room for the raw samples at once: a compressed screenshot is a fraction of that, and
        // growing the file piece by piece copied it over and over while every band waited on the
        // copy. Pages never written are never touched; the rest is given back at the end.
        const qsizetype rawBytes = qsizetype(image.height()) * (qsizetype(image.width()) * 4 + 1);
        QByteArray png;
        try {
            png.reserve(rawBytes + 1024);
        } catch (const std::bad_alloc &) {
            // Then it grows as it goes.
        }
        const ByteSink append = [&png](const char *data, qsizetype size) {
            png.append(data, size);
            return true;
        };
        // Flattened output always has an alpha channel but is usually opaque throughout; such an
        // image is written as RGB, a quarter less data to compress. The rows say whether it is
        // while they are converted: the first one that is not stops the RGB attempt.
        std::atomic<bool> transparent { false };
        const RowDeflater::RowFiller rgbRows = [&image, &transparent](int y, uchar *out) {
            if (ImageRows::rgbRow(image, y, out))
                return true;
            transparent = true;
            return false;
        };
        if (write(image.width(), image.height(), false, rgbRows, options, append)) {
            png.squeeze();
            return png;
        }
        if (!transparent)
            return std::nullopt;

        png.resize(0); // keeps the room
        const RowDeflater::RowFiller rgbaRows = [&image](int y, uchar *out) {
            ImageRows::rgbaRow(image, y, out);
            return true;
        };
        if (write(image.width(), image.height(), true, rgbaRows, options, append)) {
            png.squeeze();
            return png;
        }
        return std::nullopt;
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
}

std::optional<QByteArray> PngEncoder::encode(const QImage &image)
{
    return encode(image, Options {});
}

PendingPng PendingPng::start(const QImage &image, const PngEncoder::Options &options)
{
    PendingPng pending;
    if (image.isNull())
        return pending;
    pending.m_image = std::make_shared<const QImage>(image);
    pending.m_options = options;
    pending.m_bytes = QtConcurrent::run(
        [weak = std::weak_ptr<const QImage>(pending.m_image), options]() -> std::optional<QByteArray> {
            const std::shared_ptr<const QImage> kept = weak.lock();
            return kept ? PngEncoder::encode(*kept, options) : std::nullopt;
        });
    return pending;
}

std::optional<QByteArray> PendingPng::bytes() const
{
    if (!m_bytes.isValid())
        return std::nullopt;
    // Never cancelled: every copy may ask, from any thread.
    return m_bytes.result();
}

} // namespace glimark
