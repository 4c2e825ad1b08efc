#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>

namespace glimark::BmpWriter {

// The BMP file Qt's writer makes for an RGB32 image (24-bit rows, bottom row first, with the
// image's density in the header), made in one buffer of the file's final size and filled a band
// of rows per thread. `dotsPerMeter`, when given, is recorded instead of the image's own density.
// Nothing for other formats, or when the file would not fit in a BMP header.
std::optional<QByteArray> encode(const QImage &image, std::optional<int> dotsPerMeter = std::nullopt);

} // namespace glimark::BmpWriter
