/*
 * Tests 32-bit images for transparency and unpacks their rows into plain 8-bit samples. The row
 * functions cast a scan line to QRgb without checking the layout, so an image in another format
 * has to pass through readable() first. They keep no state between calls, so rows can be taken in
 * any order, each into a buffer the caller has made large enough.
 */
#include "Export/ImageRows.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "Imaging/ParallelLoop.h"

namespace glimark::ImageRows {

namespace {

bool rowsHaveTransparentPixel(const QImage &image, int firstRow, int endRow)
{
    const int width = image.width();
    for (int y = firstRow; y < endRow; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // ANDing the pixels leaves the top byte at 0xFF only if every alpha is 255: a single alpha
        // of 0x80 brings it down to 0x80 or less.
        quint32 all = 0xFF000000u;
        for (int x = 0; x < width; ++x)
            all &= line[x];
        if ((all >> 24) != 0xFF)
            return true;
    }
    return false;
}

} // namespace

QImage readable(const QImage &image)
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

bool hasTransparentPixel(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return false;
    constexpr int kRowsPerChunk = 128;
    // Rounded up so that a short last chunk is counted: 300 rows give 427 / 128 = 3 chunks, the
    // last one covering rows 256 to 299.
    const int chunks = (image.height() + kRowsPerChunk - 1) / kRowsPerChunk;
    // The width is widened before multiplying so that the pixel count cannot overflow an int.
    if (chunks <= 1 || qsizetype(image.width()) * image.height() < (qsizetype(1) << 20))
        return rowsHaveTransparentPixel(image, 0, image.height());

    std::atomic<bool> found { false };
    Parallel::forEachTask(chunks, [&image, &found](int chunk) {
        const int start = chunk * kRowsPerChunk;
        // The flag only ever goes from false to true, so chunks may finish in any order; those
        // starting after a hit skip their scan.
        if (!found && rowsHaveTransparentPixel(image, start, std::min(image.height(), start + kRowsPerChunk)))
            found = true;
    });
    return found;
}

bool rgbRow(const QImage &image, int y, uchar *out)
{
    const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    const int width = image.width();
    if (image.format() == QImage::Format_RGB32) {
        for (int x = 0; x < width; ++x, out += 3) {
            const QRgb p = line[x];
            out[0] = uchar(qRed(p));
            out[1] = uchar(qGreen(p));
            out[2] = uchar(qBlue(p));
        }
        return true;
    }
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    quint32 all = 0xFF000000u;
    for (int x = 0; x < width; ++x, out += 3) {
        QRgb p = line[x];
        all &= p;
        // Opaque pixels are identical in both forms and skip the conversion; red 20 at alpha 51
        // becomes 100.
        if (premultiplied && qAlpha(p) != 255)
            p = qUnpremultiply(p);
        out[0] = uchar(qRed(p));
        out[1] = uchar(qGreen(p));
        out[2] = uchar(qBlue(p));
    }
    return (all >> 24) == 0xFF;
}

void rgbaRow(const QImage &image, int y, uchar *out)
{
    const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    const int width = image.width();
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    const bool opaque = image.format() == QImage::Format_RGB32;
    for (int x = 0; x < width; ++x, out += 4) {
        QRgb p = line[x];
        if (premultiplied && qAlpha(p) != 255)
            p = qUnpremultiply(p);
        out[0] = uchar(qRed(p));
        out[1] = uchar(qGreen(p));
        out[2] = uchar(qBlue(p));
        out[3] = opaque ? uchar(255) : uchar(qAlpha(p));
    }
}

void alphaRow(const QImage &image, int y, uchar *out)
{
    const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    const bool opaque = image.format() == QImage::Format_RGB32;
    const int width = image.width();
    // Premultiplying leaves alpha itself unchanged, so no conversion is needed here.
    for (int x = 0; x < width; ++x)
        out[x] = opaque ? uchar(255) : uchar(qAlpha(line[x]));
}

} // namespace glimark::ImageRows
