// Feeds untrusted bytes to the PNG decoder. Besides crashes it checks that an image the fast path
// reads is the image Qt's reader gives for the same bytes, and that the row-by-row reader reads a
// file through only when the fast path reads it, with the same samples.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "Imaging/PngDecoder.h"

using namespace glimark;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Keep decoded images small: the fuzzer's memory limit is not the program's.
    QImageReader::setAllocationLimit(64);
    return 0;
}

namespace {

// The bytes as a file, for the reader that takes a path.
QString asFile(const QByteArray &bytes)
{
    static const int fd = memfd_create("png", 0);
    if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, bytes.constData(), size_t(bytes.size()), 0) != bytes.size())
        std::abort();
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

void checkRows(const QByteArray &bytes, const std::optional<QImage> &fast)
{
    const std::unique_ptr<PngDecoder::RowReader> rows = PngDecoder::RowReader::open(asFile(bytes));
    if (!rows)
        return;
    const int channels = rows->hasAlpha() ? 4 : 3;
    std::vector<uchar> samples(size_t(rows->width()) * size_t(channels));
    for (int y = 0; y < rows->height(); ++y) {
        if (!rows->readRow(samples.data()))
            return;
        if (!fast)
            continue;
        const auto *line = reinterpret_cast<const QRgb *>(fast->constScanLine(y));
        for (int x = 0; x < rows->width(); ++x) {
            const uchar *s = samples.data() + size_t(x) * size_t(channels);
            const QRgb p = line[x];
            if (s[0] != qRed(p) || s[1] != qGreen(p) || s[2] != qBlue(p) || (channels == 4 && s[3] != qAlpha(p)))
                std::abort();
        }
    }
    if (rows->finish() && !fast)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QImage> fast = PngDecoder::decodePlain(bytes);
    (void)PngDecoder::read(bytes);
    checkRows(bytes, fast);
    if (fast) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        reader.setDecideFormatFromContent(false);
        const QImage expected = reader.read();
        if (expected.isNull() || expected.format() != fast->format() || expected != *fast)
            std::abort();
    }
    return 0;
}
