#pragma once

#include <QByteArray>
#include <QImage>

namespace glimark {

// Decodes an image stored inside a document (a placed image, a watermark logo). Such bytes come
// from outside, so only the PNG and JPEG decoders ever see them, chosen by their signature:
// formats that can refer to other files (SVG and the like) never reach an installed plugin.
// Images of more than `maxPixels` pixels are refused before they are decoded. A null image
// when the bytes are neither, do not decode, or are too large.
QImage decodeEmbeddedImage(const QByteArray &bytes, qint64 maxPixels);

} // namespace glimark
