#pragma once

#include <QImage>

namespace glimark::ImageRows {

// Pixel rows as the file formats store them: 8-bit samples, straight alpha.

// The image in a format whose rows the functions below read: RGB32, ARGB32 or
// ARGB32_Premultiplied (the image itself when it is one of them).
QImage readable(const QImage &image);

// True when a pixel of a readable image is less than fully opaque. Big images are scanned on
// several threads.
bool hasTransparentPixel(const QImage &readableImage);

// Row `y` of a readable image as R, G, B (3 bytes a pixel), R, G, B, A (4) or A (1).
// rgbRow() also says whether every pixel of the row is opaque, which costs nothing extra there.
bool rgbRow(const QImage &readableImage, int y, uchar *out);
void rgbaRow(const QImage &readableImage, int y, uchar *out);
void alphaRow(const QImage &readableImage, int y, uchar *out);

} // namespace glimark::ImageRows
