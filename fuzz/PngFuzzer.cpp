// Feeds untrusted bytes to the PNG decoder. Besides crashes it checks that an image the fast path
// reads is the image Qt's reader gives for the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QImage> fast = PngDecoder::decodePlain(bytes);
    (void)PngDecoder::read(bytes);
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
