#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "Imaging/ImageBounds.h"

namespace glimark {

// Whether an image of `width` × `height` pixels keeps to the bounds of ImageBounds.h. Every way an image
// comes into the editor (a file, the clipboard, a capture, a collage, a placed image, a resize)
// asks this before it takes the image, so nothing the editor holds fails to reopen once saved.
inline constexpr bool fitsImageBounds(qint64 width, qint64 height)
{
    return width <= maximumImageSide && height <= maximumImageSide && width * height <= maximumImagePixelCount;
}
inline bool fitsImageBounds(QSize pixels)
{
    return fitsImageBounds(pixels.width(), pixels.height());
}

// What a user is told of an image refused for its size.
QString imageTooLargeText();

// An image file read within the bounds: a file whose header states a size beyond them is refused
// before a pixel of it is decoded, and so is a decoded image beyond them.
struct BoundedImage
{
    QImage image; // null when the file does not read as an image or is too large
    bool tooLarge = false;
};
// Any format Qt reads, its orientation applied; PNG files through our faster decoder.
BoundedImage readBoundedImageFile(const QString &path);

} // namespace glimark
