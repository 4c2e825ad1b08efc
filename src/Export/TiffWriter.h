#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>

namespace glimark {

class AtomicFileWriter;

namespace TiffWriter {

// The uncompressed TIFF file Qt's writer makes for the image (for an image without a transparent
// pixel, the one it makes for the image as RGB32), written with libtiff straight from
// the image's rows: each row is reordered into R, G, B(, A) samples on its own, where Qt's writer
// first copies and converts the image in large chunks. Takes RGB32 and ARGB32 images, straight
// or premultiplied; nothing for others, or when libtiff fails. `dotsPerMeter`, when given, is
// recorded instead of the image's own density, as Qt would write the image with that density.
std::optional<QByteArray> encode(const QImage &image, std::optional<int> dotsPerMeter = std::nullopt);

// The same file written into `file` as libtiff makes it, a strip of a few megabytes at a time:
// the whole file is never held in memory. False for the images encode() declines, when libtiff
// fails, and when a write fails (see file.error()); the file is then unfinished.
bool write(const QImage &image, std::optional<int> dotsPerMeter, AtomicFileWriter &file);

} // namespace TiffWriter

} // namespace glimark
