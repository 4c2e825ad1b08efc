#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>

namespace glimark::TiffWriter {

// The uncompressed TIFF file Qt's writer makes for the image (for an image without a transparent
// pixel, the one it makes for the image as RGB32), written with libtiff straight from
// the image's rows: each row is reordered into R, G, B(, A) samples on its own, where Qt's writer
// first copies and converts the image in large chunks. Takes RGB32 and ARGB32 images, straight
// or premultiplied; nothing for others, or when libtiff fails.
std::optional<QByteArray> encode(const QImage &image);

} // namespace glimark::TiffWriter
