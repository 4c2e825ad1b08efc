#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>

namespace glimark {

class AtomicFileWriter;

namespace BmpWriter {

// The BMP file Qt's writer makes for an RGB32 image (24-bit rows, bottom row first, with the
// image's density in the header), made in one buffer of the file's final size and filled a band
// of rows per thread. `dotsPerMeter`, when given, is recorded instead of the image's own density.
// Nothing for other formats, or when the file would not fit in a BMP header.
std::optional<QByteArray> encode(const QImage &image, std::optional<int> dotsPerMeter = std::nullopt);

// The same file written into `file` a few megabytes at a time, each run of rows converted on
// several threads: the whole file is never held in memory. False for the images encode() declines
// (nothing is written then) and when a write fails (see file.error()).
bool write(const QImage &image, std::optional<int> dotsPerMeter, AtomicFileWriter &file);

} // namespace BmpWriter

} // namespace glimark
