#include "Imaging/ImageFit.h"

#include <QCoreApplication>
#include <QImageReader>

#include "Imaging/PngDecoder.h"

namespace glimark {

QString imageTooLargeText()
{
    return QCoreApplication::translate(
        "ImageBounds", "The image is too large for Glimark (at most %L1 megapixels, and %L2 pixels on a side).")
        .arg(maximumImagePixelCount / 1000000)
        .arg(maximumImageSide);
}

BoundedImage readBoundedImageFile(const QString &path)
{
    BoundedImage result;
    {
        // The header says the size; a small file may claim a huge image.
        QImageReader header(path);
        const QSize size = header.size();
        if (size.isValid() && !fitsImageBounds(size)) {
            result.tooLarge = true;
            return result;
        }
    }
    if (std::optional<QImage> png = PngDecoder::readFile(path)) {
        result.image = std::move(*png);
    } else {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        result.image = reader.read();
    }
    // A format that states no size up front is measured once decoded.
    if (!result.image.isNull() && !fitsImageBounds(result.image.size())) {
        result.image = QImage();
        result.tooLarge = true;
    }
    return result;
}

} // namespace glimark
