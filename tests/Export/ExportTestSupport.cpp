/*
 * Supplies the export tests with a reproducible picture to encode, a splitter for WebP containers
 * and two measures of how far one image strays from another. Both measures run the same pixel loop
 * and differ just in the format they hand it, which decides how much the colour of a faint pixel
 * weighs. No state outlives a call: the noise seed is local, so equal arguments give equal pixels.
 */
#include "ExportTestSupport.h"

#include <algorithm>
#include <cstdlib>

#include <QtEndian>

namespace glimark::test {

QImage exportPattern(int width, int height, bool transparency)
{
    QImage image(width, height, QImage::Format_ARGB32);
    quint32 seed = 12345;
    // Unsigned arithmetic wraps modulo 2^32, and the top eight bits give a value from 0 to 255.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 24;
    };
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int r, g, b;
            if ((x / 37 + y / 23) % 3 == 0) {
                r = 240, g = 240, b = 236; // flat chrome
            } else if ((x / 37 + y / 23) % 3 == 1) {
                r = (x * 7 + y * 3) & 0xFF, g = (x * 2) & 0xFF, b = (y * 5) & 0xFF; // gradients
            } else {
                r = int(next()), g = int(next()), b = int(next()); // noise
            }
            int a = 255;
            if (transparency) {
                // Diagonal stripes 64 pixels apart: at y = 0, x = 0 is clear, x = 8 is 128, x = 16
                // varies and x = 24 is opaque.
                const int band = (x + 2 * y) % 64;
                a = band < 8 ? 0 : band < 16 ? 128 : band < 24 ? (x * 13 + y) & 0xFF : 255;
            }
            line[x] = qRgba(r, g, b, a);
        }
    }
    return image;
}

QList<QPair<QByteArray, QByteArray>> riffChunks(const QByteArray &file)
{
    QList<QPair<QByteArray, QByteArray>> chunks;
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WEBP")
        return chunks;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray code = file.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        // A chunk claiming more bytes than remain ends the walk; those before it are still
        // returned.
        if (at + 8 + qsizetype(size) > file.size())
            break;
        chunks.append({ code, file.mid(at + 8, size) });
        // An odd payload is followed by a pad byte its size leaves out: size 5 advances 8 + 5 + 1
        // = 14.
        at += 8 + qsizetype(size) + (size & 1);
    }
    return chunks;
}

namespace {

// The most any channel differs with both images in `format`; colour is not compared where the
// first is fully transparent. 256 for images of different sizes.
int maxDifferenceAs(const QImage &a, const QImage &b, QImage::Format format)
{
    if (a.size() != b.size())
        return 256;
    const QImage x = a.convertToFormat(format);
    const QImage y = b.convertToFormat(format);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            worst = std::max(worst, std::abs(qAlpha(p[col]) - qAlpha(q[col])));
            // Alpha is already compared, so a pixel clear in the first image alone still counts.
            if (qAlpha(p[col]) == 0)
                continue;
            worst = std::max({ worst, std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                std::abs(qBlue(p[col]) - qBlue(q[col])) });
        }
    }
    return worst;
}

} // namespace

int maxVisibleDifference(const QImage &a, const QImage &b)
{
    return maxDifferenceAs(a, b, QImage::Format_ARGB32);
}

// Red against black, both at alpha 1, differs by 1 here but by 255 in maxVisibleDifference.
int maxSeenDifference(const QImage &a, const QImage &b)
{
    return maxDifferenceAs(a, b, QImage::Format_ARGB32_Premultiplied);
}

} // namespace glimark::test
