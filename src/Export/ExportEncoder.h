#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "Export/ExportFormat.h"

namespace glimark {

class AtomicFileWriter;

// The single encoder behind every saved, exported, copied and dragged file: an already flattened
// image in, the bytes of the file out. No widgets; safe to call from a worker thread as long as
// the quality is passed in (reading the remembered one goes through the shared settings).
class ExportEncoder
{
public:
    // The file's bytes, or nothing when the image is empty or the encoder fails (the caller tells
    // the user). `quality` (0 … 1) counts for the lossy formats only. Every format records one
    // pixel per point (72 dpi), except PDF, whose page has the image's point size. Every format
    // writes the same sRGB pixels and no colour tag (see untaggedSrgb()).
    static std::optional<QByteArray> data(const QImage &image, ExportFormat format, double quality);

    enum class Saved {
        written,
        notEncoded, // data() gives nothing for the image
        notWritten, // the file could not be written
    };
    // The file data() makes, written at `path` through a hidden file beside it that takes the
    // name only once complete and synced (AtomicFileWriter): on failure any file at `path` is left
    // as it was. BMP and TIFF go into that file as they are made, never whole in memory. When not
    // written, `error` receives the system's error number (errno).
    static Saved save(
        const QImage &image, ExportFormat format, double quality, const QString &path, int *error = nullptr);
    // The same file written into `file`, which is opened here and left for the caller to commit.
    static Saved write(
        const QImage &image, ExportFormat format, double quality, AtomicFileWriter &file, int *error = nullptr);

    // What writes BMP and TIFF into the file as they are made: the image as the format takes it,
    // the density to record. False when it declines the image or a write fails, perhaps after
    // writing a part of the file.
    using StreamedWriter = std::function<bool(const QImage &image, int dotsPerMeter, AtomicFileWriter &file)>;
    // write() with another streamed writer, for tests of a writer that declines partway.
    static Saved write(const QImage &image, ExportFormat format, double quality, AtomicFileWriter &file,
        const StreamedWriter &streamedWriter, int *error = nullptr);

    // The JPEG compression factor (0 = smallest file, 1 = best) for a quality of 0 … 1: a curve
    // that keeps the slider's upper half from producing needlessly large files.
    static double jpegCompressionFactor(double quality);

    // The image on opaque white, for formats without transparency. An image without an alpha
    // channel comes back as it is, not redrawn. The pixel density is kept.
    static QImage opaque(const QImage &image);

    // The image's pixels in sRGB without a colour tag: converted when it carries another colour
    // space, as it stands when untagged. GIF and BMP cannot carry a tag, so no format does: all seven
    // say the same thing about the same pixels, and an untagged file is read as sRGB everywhere.
    static QImage untaggedSrgb(const QImage &image);
    // Whether untaggedSrgb() changes the pixels: the image carries a colour space other than sRGB.
    static bool convertsToSrgb(const QImage &image);
};

// What a view shows of an image so that it looks as its exports do: untagged and sRGB images as
// they are, others through untaggedSrgb(), converted once and kept while the image stays the same.
class SrgbImage
{
public:
    const QImage &of(const QImage &image) const;

private:
    mutable QImage m_converted;
    mutable qint64 m_key = 0;
};

} // namespace glimark
