#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>

namespace glimark {

// Writes PNG files quickly: rows are filtered and deflated in parallel bands (RowDeflater), and
// an image whose alpha channel is fully opaque is written without one.
class PngEncoder
{
public:
    struct Options
    {
        // zlib level, 0 … 9.
        int compressionLevel = -1;
        // Resolution recorded in the pHYs chunk; 0 writes none. 2835 is 72 dpi.
        int dotsPerMeter = 2835;
    };

    // 8 bits per sample, RGB or RGBA (straight alpha). Nothing for a null image or when memory
    // runs out.
    static std::optional<QByteArray> encode(const QImage &image, const Options &options);
    static std::optional<QByteArray> encode(const QImage &image);
};

} // namespace glimark
