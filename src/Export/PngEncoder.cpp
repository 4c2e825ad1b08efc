#include "Export/PngEncoder.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <vector>

#include <zlib.h>

#include <QtConcurrent/QtConcurrentMap>

#include "Export/RowDeflater.h"

namespace glimark {

namespace {

void appendBigEndian(QByteArray &out, quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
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

// ARGB32, ARGB32_Premultiplied or RGB32: the formats whose rows are read directly.
QImage readableImage(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
}

bool rowsHaveTransparentPixel(const QImage &image, int firstRow, int endRow)
{
    const int width = image.width();
    for (int y = firstRow; y < endRow; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        quint32 all = 0xFF000000u;
        for (int x = 0; x < width; ++x)
            all &= line[x];
        if ((all >> 24) != 0xFF)
            return true;
    }
    return false;
}

// Flattened output always has an alpha channel, but usually every pixel is opaque; such an
// image is written as RGB, a quarter less data to compress.
bool hasTransparentPixel(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return false;
    constexpr int kRowsPerChunk = 128;
    const int chunks = (image.height() + kRowsPerChunk - 1) / kRowsPerChunk;
    if (chunks <= 1 || qsizetype(image.width()) * image.height() < (qsizetype(1) << 20))
        return rowsHaveTransparentPixel(image, 0, image.height());

    std::vector<int> starts;
    for (int c = 0; c < chunks; ++c)
        starts.push_back(c * kRowsPerChunk);
    std::atomic<bool> found{false};
    QtConcurrent::blockingMap(starts, [&image, &found](const int &start) {
        if (!found && rowsHaveTransparentPixel(image, start, std::min(image.height(), start + kRowsPerChunk)))
            found = true;
    });
    return found;
}

} // namespace

std::optional<QByteArray> PngEncoder::encode(const QImage &input, const Options &options)
{
    if (input.isNull())
        return std::nullopt;
    const QImage image = readableImage(input);
    if (image.isNull())
        return std::nullopt;

    const bool withAlpha = hasTransparentPixel(image);
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    const int channels = withAlpha ? 4 : 3;
    const int width = image.width();

    const RowDeflater::RowFiller fillRow = [&image, width, withAlpha, premultiplied](int y, uchar *out) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (!withAlpha) {
            for (int x = 0; x < width; ++x, out += 3) {
                const QRgb p = line[x];
                out[0] = uchar(qRed(p));
                out[1] = uchar(qGreen(p));
                out[2] = uchar(qBlue(p));
            }
            return;
        }
        for (int x = 0; x < width; ++x, out += 4) {
            QRgb p = line[x];
            if (premultiplied && qAlpha(p) != 255)
                p = qUnpremultiply(p);
            out[0] = uchar(qRed(p));
            out[1] = uchar(qGreen(p));
            out[2] = uchar(qBlue(p));
            out[3] = uchar(qAlpha(p));
        }
    };

    const int level = options.compressionLevel < 0 ? RowDeflater::defaultLevel : options.compressionLevel;
    std::optional<QByteArrayList> stream =
        RowDeflater::compress(image.height(), qsizetype(width) * channels, channels, fillRow, level);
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
        const char rest[5] = {8, char(withAlpha ? 6 : 2), 0, 0, 0};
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
    return encode(image, Options{});
}

} // namespace glimark
