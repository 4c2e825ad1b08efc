#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>

namespace glimark::TiffWriter {

// The uncompressed TIFF file Qt's writer makes for the image (for an image without a transparent
// pixel, the one it makes for the image as RGB32), written with libtiff straight from
// the image's rows: each row is reordered into R, G, B(, A) samples on its own, where Qt's writer
// first copies and converts the image in large chunks. Takes RGB32 and ARGB32 images, straight
// or premultiplied; nothing for others, or when libtiff fails. `dotsPerMeter`, when given, is
// recorded instead of the image's own density, as Qt would write the image with that density.
std::optional<QByteArray> encode(const QImage &image, std::optional<int> dotsPerMeter = std::nullopt);

} // namespace glimark::TiffWriter
