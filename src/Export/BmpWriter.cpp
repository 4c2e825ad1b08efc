#include "Export/BmpWriter.h"

#include <cstring>
#include <limits>

#include "Imaging/ParallelLoop.h"

namespace glimark::BmpWriter {

namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;
constexpr int kHeaderBytes = kFileHeaderBytes + kInfoHeaderBytes;
// What Qt records for an image without a density: 72 dpi, rounded down.
constexpr int kNoDensity = 2834;

uchar *put16(uchar *at, quint16 value)
{
    at[0] = uchar(value);
    at[1] = uchar(value >> 8);
    return at + 2;
}

uchar *put32(uchar *at, quint32 value)
{
    at[0] = uchar(value);
    at[1] = uchar(value >> 8);
    at[2] = uchar(value >> 16);
    at[3] = uchar(value >> 24);
    return at + 4;
}

} // namespace

std::optional<QByteArray> encode(const QImage &image, std::optional<int> dotsPerMeter)
{
    if (image.isNull() || image.format() != QImage::Format_RGB32)
        return std::nullopt;
    const int width = image.width();
    const int height = image.height();
    // Rows of B, G, R samples, each padded with zeros to a multiple of four bytes.
    const qint64 rowBytes = ((qint64(width) * 24 + 31) / 32) * 4;
    const qint64 pixelBytes = rowBytes * height;
    if (kHeaderBytes + pixelBytes > std::numeric_limits<qint32>::max())
        return std::nullopt;
    const int densityX = dotsPerMeter ? *dotsPerMeter : image.dotsPerMeterX();
    const int densityY = dotsPerMeter ? *dotsPerMeter : image.dotsPerMeterY();

    QByteArray bytes(qsizetype(kHeaderBytes + pixelBytes), Qt::Uninitialized);
    auto *out = reinterpret_cast<uchar *>(bytes.data());
    uchar *at = out;
    *at++ = 'B';
    *at++ = 'M';
    at = put32(at, quint32(kHeaderBytes + pixelBytes));
    at = put16(at, 0);
    at = put16(at, 0);
    at = put32(at, kHeaderBytes);
    at = put32(at, kInfoHeaderBytes);
    at = put32(at, quint32(width));
    at = put32(at, quint32(height));
    at = put16(at, 1); // planes
    at = put16(at, 24); // bits per pixel
    at = put32(at, 0); // uncompressed
    at = put32(at, quint32(pixelBytes));
    at = put32(at, quint32(densityX ? densityX : kNoDensity));
    at = put32(at, quint32(densityY ? densityY : kNoDensity));
    at = put32(at, 0); // colours used
    put32(at, 0); // colours important

    uchar *pixels = out + kHeaderBytes;
    const qsizetype padding = qsizetype(rowBytes - qint64(width) * 3);
    Parallel::forEachRange(height, width, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const auto *in = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            uchar *row = pixels + qint64(height - 1 - y) * rowBytes;
            for (int x = 0; x < width; ++x, row += 3) {
                const QRgb p = in[x];
                row[0] = uchar(qBlue(p));
                row[1] = uchar(qGreen(p));
                row[2] = uchar(qRed(p));
            }
            std::memset(row, 0, size_t(padding));
        }
    });
    return bytes;
}

} // namespace glimark::BmpWriter
