#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>
#include <QString>

namespace glimark::PngDecoder {

// Reads PNG bytes into the image QImageReader would give for them, with the same allocation limit
// (QImageReader::allocationLimit()). Plain 8-bit RGB and RGBA files, which is what screenshots are,
// are decoded with libspng straight into the image's rows; anything else (palette, grey, 16 bits,
// transparency keys, colour profiles, text, damage) goes to Qt's PNG reader, so every other file
// reads exactly as before. Only the PNG decoder ever sees the bytes. Null with `error` set when
// the bytes don't read as an image.
QImage read(const QByteArray &bytes, QString *error = nullptr);

// A file that starts as a PNG, read as read() reads its bytes; nullopt for any other file (and
// for one too large to hold at once), which is left to QImageReader.
std::optional<QImage> readFile(const QString &path, QString *error = nullptr);

// The fast path alone: nullopt where read() hands the bytes to Qt's reader.
std::optional<QImage> decodePlain(const QByteArray &bytes);

} // namespace glimark::PngDecoder
