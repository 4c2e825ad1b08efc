#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>

namespace glimark::JpegWriter {

// The JPEG file Qt's writer makes at `quality` (0 … 100) for the image laid on opaque white, made
// straight from the image's rows: 32-bit pixels go to libjpeg as they stand, and a row with
// transparent pixels is laid on white on its own, so no opaque copy of the image is ever made.
// Takes RGB32 and premultiplied ARGB32 images without text (which Qt would write as comments);
// nothing for others, or when libjpeg fails. `dotsPerMeter`, when given, is recorded in the header
// instead of the image's own density, as Qt would write the image with that density.
std::optional<QByteArray> encode(const QImage &image, int quality, std::optional<int> dotsPerMeter = std::nullopt);

} // namespace glimark::JpegWriter
