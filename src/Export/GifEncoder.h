#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>

namespace glimark {

// GIF files through giflib. An image of at most 256 colours keeps them exactly; any other gets a
// median-cut palette refined to its pixels, each pixel taking the nearest entry (no dithering).
// Alpha: a pixel of at least half opacity (alpha 128 or more) is kept, drawn over white as JPEG
// and BMP draw it; a fainter one becomes transparent.
class GifEncoder
{
public:
    // The largest side a GIF can hold.
    static constexpr int maxDimension = 65535;

    static std::optional<QByteArray> encode(const QImage &image);
};

} // namespace glimark
