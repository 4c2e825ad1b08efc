/*
 * Turns an RGB32 image into a BMP file, either as one buffer or in runs handed to a file writer.
 * Both ways share the same steps: layoutOf() checks the image and computes the sizes, putHeader()
 * writes the headers and putRows() converts a range of rows. An image that layoutOf() declines
 * ends either way before any output.
 */
#include "Export/BmpWriter.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

#include "Imaging/ParallelLoop.h"
#include "Platform/AtomicFile.h"

namespace glimark::BmpWriter {

namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;
constexpr int kHeaderBytes = kFileHeaderBytes + kInfoHeaderBytes;
// What Qt records for an image without a density: 72 dpi, rounded down.
constexpr int kNoDensity = 2834;
// How much of the file write() converts before handing it on.
constexpr qint64 kRunBytes = qint64(1) << 20;

// Stores the low byte first whatever the machine's byte order, and returns the position after it
// so that calls can be chained.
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

struct Layout
{
    int width;
    int height;
    // Rows of B, G, R samples, each padded with zeros to a multiple of four bytes.
    qint64 rowBytes;
    qint64 pixelBytes;
};

std::optional<Layout> layoutOf(const QImage &image)
{
    if (image.isNull() || image.format() != QImage::Format_RGB32)
        return std::nullopt;
    Layout layout { image.width(), image.height(), 0, 0 };
    // Rounds the row's bits up to whole 32-bit words: a width of 5 gives 120 bits, (120 + 31) / 32
    // = 4 words, so 16 bytes, of which 15 are samples and 1 is padding.
    layout.rowBytes = ((qint64(layout.width) * 24 + 31) / 32) * 4;
    layout.pixelBytes = layout.rowBytes * layout.height;
    // The sums are 64-bit, so an oversized image is caught here before the sizes are narrowed to
    // the header's 32-bit fields.
    if (kHeaderBytes + layout.pixelBytes > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return layout;
}

void putHeader(uchar *at, const Layout &layout, const QImage &image, std::optional<int> dotsPerMeter)
{
    // A density of zero, from the image or from the caller, is replaced by kNoDensity below.
    const int densityX = dotsPerMeter ? *dotsPerMeter : image.dotsPerMeterX();
    const int densityY = dotsPerMeter ? *dotsPerMeter : image.dotsPerMeterY();
    *at++ = 'B';
    *at++ = 'M';
    at = put32(at, quint32(kHeaderBytes + layout.pixelBytes));
    at = put16(at, 0);
    at = put16(at, 0);
    at = put32(at, kHeaderBytes);
    at = put32(at, kInfoHeaderBytes);
    at = put32(at, quint32(layout.width));
    // A positive height means the rows run from the bottom up, the order putRows() produces.
    at = put32(at, quint32(layout.height));
    at = put16(at, 1); // planes
    at = put16(at, 24); // bits per pixel
    at = put32(at, 0); // uncompressed
    at = put32(at, quint32(layout.pixelBytes));
    at = put32(at, quint32(densityX ? densityX : kNoDensity));
    at = put32(at, quint32(densityY ? densityY : kNoDensity));
    at = put32(at, 0); // colours used
    put32(at, 0); // colours important
}

// The file's rows [first, first + count) into `out`, a band of rows per thread. The file's first
// row is the image's last.
void putRows(const QImage &image, const Layout &layout, int first, int count, uchar *out)
{
    const qsizetype padding = qsizetype(layout.rowBytes - qint64(layout.width) * 3);
    const int width = layout.width;
    Parallel::forEachRange(count, width, [&](int begin, int end) {
        for (int r = begin; r < end; ++r) {
            // `r` counts within the run and `first` shifts only the image row: with height 10 and
            // first 4, r = 2 reads image row 3 and fills output row 2. Each row has its own
            // stretch of `out`, so threads need no lock.
            const auto *in = reinterpret_cast<const QRgb *>(image.constScanLine(layout.height - 1 - (first + r)));
            uchar *row = out + qint64(r) * layout.rowBytes;
            for (int x = 0; x < width; ++x, row += 3) {
                const QRgb p = in[x];
                row[0] = uchar(qBlue(p));
                row[1] = uchar(qGreen(p));
                row[2] = uchar(qRed(p));
            }
            // `row` now points just past the last pixel. The padding must be written, as both
            // callers pass uninitialised memory.
            std::memset(row, 0, size_t(padding));
        }
    });
}

} // namespace

std::optional<QByteArray> encode(const QImage &image, std::optional<int> dotsPerMeter)
{
    const std::optional<Layout> layout = layoutOf(image);
    if (!layout)
        return std::nullopt;
    QByteArray bytes(qsizetype(kHeaderBytes + layout->pixelBytes), Qt::Uninitialized);
    auto *out = reinterpret_cast<uchar *>(bytes.data());
    putHeader(out, *layout, image, dotsPerMeter);
    putRows(image, *layout, 0, layout->height, out + kHeaderBytes);
    return bytes;
}

bool write(const QImage &image, std::optional<int> dotsPerMeter, AtomicFileWriter &file)
{
    const std::optional<Layout> layout = layoutOf(image);
    if (!layout)
        return false;
    // A width of 1920 gives rows of 5760 bytes, so 182 to a run. A row larger than kRunBytes still
    // gets a run of its own, and a small image goes out in one.
    const int runRows = int(std::clamp<qint64>(kRunBytes / layout->rowBytes, 1, layout->height));
    // The header goes out with the first run of rows.
    const std::unique_ptr<uchar[]> run(new uchar[size_t(kHeaderBytes + runRows * layout->rowBytes)]);
    putHeader(run.get(), *layout, image, dotsPerMeter);
    uchar *rows = run.get() + kHeaderBytes;
    const char *start = reinterpret_cast<const char *>(run.get());
    for (int first = 0; first < layout->height; first += runRows) {
        const int count = std::min(runRows, layout->height - first);
        putRows(image, *layout, first, count, rows);
        // The header lies directly before the rows, so the first write covers both; later runs
        // reuse the row space and skip the header.
        const char *from = first == 0 ? start : reinterpret_cast<const char *>(rows);
        const qint64 bytes = count * layout->rowBytes + (first == 0 ? kHeaderBytes : 0);
        // Stops at the first failure; nothing here commits or discards what `file` has already
        // taken.
        if (!file.write(from, bytes))
            return false;
    }
    return true;
}

} // namespace glimark::BmpWriter
