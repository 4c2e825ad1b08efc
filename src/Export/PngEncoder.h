#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QImage>

#include "Export/RowDeflater.h"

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

    // Receives the file's bytes in order; returning false stops the encoder.
    using ByteSink = std::function<bool(const char *data, qsizetype size)>;

    // 8 bits per sample, RGB or RGBA (straight alpha). Nothing for a null image or when memory
    // runs out.
    static std::optional<QByteArray> encode(const QImage &image, const Options &options);
    static std::optional<QByteArray> encode(const QImage &image);

    // The file of `width` × `height` rows of 8-bit R, G, B (or R, G, B, A `withAlpha`) samples
    // that `fillRow` writes, handed to `sink` while later rows are still being compressed. The
    // bytes are those encode() gives for the same pixels. False when the size is out of range,
    // memory runs out, or the filler or the sink stopped it.
    static bool write(int width, int height, bool withAlpha, const RowDeflater::RowFiller &fillRow,
        const Options &options, const ByteSink &sink);
};

} // namespace glimark
