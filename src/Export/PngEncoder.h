#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QFuture>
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

        friend bool operator==(const Options &, const Options &) = default;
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

// A PNG being encoded on a worker thread, handed to every part that needs the same file so the
// image is encoded once. The encoding reads the pixels only while a copy of this is held: one
// that had not started when the last copy went gives nothing, and keeps no image alive meanwhile.
class PendingPng
{
public:
    PendingPng() = default;

    // Starts encoding `image` with `options` on a worker thread.
    static PendingPng start(const QImage &image, const PngEncoder::Options &options);

    bool isValid() const { return m_bytes.isValid(); }
    // Whether bytes() answers without waiting: the bytes are made, or the encoding gave up.
    bool isReady() const { return m_bytes.isValid() && m_bytes.isResultReadyAt(0); }
    const PngEncoder::Options &options() const { return m_options; }
    // The bytes encode() gives, once made: waits for the rest of the encoding, or makes them on
    // the calling thread when no worker has begun. Nothing when invalid or the encoding failed.
    std::optional<QByteArray> bytes() const;

private:
    std::shared_ptr<const QImage> m_image;
    QFuture<std::optional<QByteArray>> m_bytes;
    PngEncoder::Options m_options;
};

} // namespace glimark
