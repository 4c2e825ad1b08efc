#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>

namespace glimark {

// GIF files through giflib. An image of at most 256 colours keeps them exactly; any other gets a
// median-cut palette with error diffusion. Pixels under half opacity become transparent.
class GifEncoder
{
public:
    // The largest side a GIF can hold.
    static constexpr int maxDimension = 65535;

    static std::optional<QByteArray> encode(const QImage &image);
};

} // namespace glimark
