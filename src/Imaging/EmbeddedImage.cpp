/*
 * Picks the decoder from the leading bytes, checks the size the reader reports, and only then
 * decodes the pixels.
 */
#include "Imaging/EmbeddedImage.h"

#include <QBuffer>
#include <QImageReader>

namespace glimark {

QImage decodeEmbeddedImage(const QByteArray &bytes, qint64 maxPixels)
{
    const char *format = nullptr;
    if (bytes.startsWith(QByteArrayLiteral("\x89PNG\r\n\x1a\n")))
        format = "png";
    else if (bytes.startsWith(QByteArrayLiteral("\xFF\xD8\xFF")))
        format = "jpeg";
    else
        return {};
    QByteArray data = bytes;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // The product is taken in 64 bits: 65536 x 65536 is 2^32, which would overflow an int and
    // could pass the limit.
    if (!size.isValid() || qint64(size.width()) * size.height() > maxPixels)
        return {};
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

} // namespace glimark
