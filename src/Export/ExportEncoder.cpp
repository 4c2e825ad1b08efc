/*
 * Turns an image into the bytes of a file, either in memory through data() or into an
 * AtomicFileWriter through write(), which save() wraps with the final commit. Both routes convert
 * the pixels to untagged sRGB before encoding. BMP and TIFF are first streamed into the file; if
 * that is declined, write() rewinds and falls back to data(), as it does directly for the other
 * formats. Within data(), JPEG, TIFF and BMP have a second fallback, Qt's own writer. The encoder
 * keeps no state between calls, while SrgbImage caches its last conversion for views.
 */
#include "Export/ExportEncoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>

#include "Export/BmpWriter.h"
#include "Export/GifEncoder.h"
#include "Export/ImageRows.h"
#include "Export/JpegWriter.h"
#include "Export/PdfWriter.h"
#include "Export/PngEncoder.h"
#include "Export/TiffWriter.h"
#include "Export/WebPEncoder.h"
#include "Imaging/ParallelLoop.h"
#include "Platform/AtomicFile.h"

namespace glimark {

namespace {

// 72 dpi in dots per metre.
constexpr int kPointDotsPerMeter = 2835;

struct Knot
{
    double percent;
    double factor;
};

// Must stay in ascending order of percent, since the lookup takes the first knot that is not below
// the quality. The end factors double as the results for 0 and 100.
constexpr std::array<Knot, 16> kJpegFactorCurve { {
    { 0, 0.10 },
    { 30, 0.21 },
    { 35, 0.25 },
    { 40, 0.28 },
    { 45, 0.31 },
    { 50, 0.33 },
    { 55, 0.35 },
    { 60, 0.38 },
    { 65, 0.40 },
    { 70, 0.44 },
    { 75, 0.48 },
    { 80, 0.52 },
    { 85, 0.58 },
    { 90, 0.69 },
    { 95, 0.85 },
    { 100, 1.00 },
} };

// A negative quality leaves the writer at its own default, which is how TIFF and BMP call this.
std::optional<QByteArray> writeWithQt(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return std::nullopt;
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        return std::nullopt;
    buffer.close();
    return bytes;
}

// The image at one pixel per point, for Qt's writers, which record the image's own density. Our
// writers are told the density instead, which spares this copy.
QImage atPointResolution(const QImage &image)
{
    if (image.dotsPerMeterX() == kPointDotsPerMeter && image.dotsPerMeterY() == kPointDotsPerMeter)
        return image;
    QImage copy = image;
    copy.setDotsPerMeterX(kPointDotsPerMeter);
    copy.setDotsPerMeterY(kPointDotsPerMeter);
    return copy;
}

} // namespace

std::optional<QByteArray> ExportEncoder::data(const QImage &input, ExportFormat format, double quality)
{
    if (input.isNull())
        return std::nullopt;
    const QImage image = untaggedSrgb(input);
    try {
        switch (format) {
        case ExportFormat::png:
            return PngEncoder::encode(image);
        case ExportFormat::jpeg: {
            // Quality 0.9 becomes 90 on the curve, factor 0.69 and so 69 here. Rounding matters:
            // truncating a product that lands a hair under 69 would give 68.
            const int qtQuality = int(std::lround(jpegCompressionFactor(quality) * 100));
            if (std::optional<QByteArray> bytes = JpegWriter::encode(image, qtQuality, kPointDotsPerMeter))
                return bytes;
            return writeWithQt(atPointResolution(opaque(image)), "jpeg", qtQuality);
        }
        case ExportFormat::webp:
            // The factor curve is for JPEG alone; WebP gets the quality as passed in.
            return WebPEncoder::encode(image, quality, 72.0);
        case ExportFormat::pdf:
            return PdfWriter::imagePage(image);
        case ExportFormat::tiff:
            if (std::optional<QByteArray> bytes = TiffWriter::encode(image, kPointDotsPerMeter))
                return bytes;
            return writeWithQt(atPointResolution(image), "tiff");
        case ExportFormat::gif:
            return GifEncoder::encode(image);
        case ExportFormat::bmp: {
            const QImage onWhite = opaque(image);
            if (std::optional<QByteArray> bytes = BmpWriter::encode(onWhite, kPointDotsPerMeter))
                return bytes;
            return writeWithQt(atPointResolution(onWhite), "bmp");
        }
        }
    } catch (const std::bad_alloc &) {
        // Running out of memory while encoding is reported like any other encoder failure, so
        // callers have one empty result to handle.
        return std::nullopt;
    }
    return std::nullopt;
}

ExportEncoder::Saved ExportEncoder::save(
    const QImage &image, ExportFormat format, double quality, const QString &path, int *error)
{
    AtomicFileWriter file(path);
    const Saved saved = write(image, format, quality, file, error);
    if (saved != Saved::written)
        return saved;
    // Committing comes last, after a complete write. It can fail in its own right, and write() has
    // not filled `error` for that case, so the number is read from the file again.
    if (file.commit())
        return Saved::written;
    if (error)
        *error = file.error();
    return Saved::notWritten;
}

ExportEncoder::Saved ExportEncoder::write(
    const QImage &image, ExportFormat format, double quality, AtomicFileWriter &file, int *error)
{
    // Formats other than BMP also get the TIFF writer here, without effect: the overload below
    // calls it for BMP and TIFF alone.
    const StreamedWriter streamedWriter
        = format == ExportFormat::bmp ? StreamedWriter(BmpWriter::write) : StreamedWriter(TiffWriter::write);
    return write(image, format, quality, file, streamedWriter, error);
}

ExportEncoder::Saved ExportEncoder::write(const QImage &input, ExportFormat format, double quality,
    AtomicFileWriter &file, const StreamedWriter &streamedWriter, int *error)
{
    const auto notWritten = [error, &file] {
        if (error)
            *error = file.error();
        return Saved::notWritten;
    };
    // Checked before open(), so an empty image leaves the file unopened. The result is notEncoded,
    // and `error` stays untouched.
    if (input.isNull())
        return Saved::notEncoded;
    bool opened = false;
    if (format == ExportFormat::bmp || format == ExportFormat::tiff) {
        if (!file.open())
            return notWritten();
        opened = true;
        bool streamed = false;
        try {
            const QImage image = untaggedSrgb(input);
            streamed = streamedWriter(format == ExportFormat::bmp ? opaque(image) : image, kPointDotsPerMeter, file);
        } catch (const std::bad_alloc &) {
            // Treated as a decline rather than a final failure: data() still gets its turn after
            // the rewind.
            streamed = false;
        }
        if (streamed)
            return Saved::written;
        // The streamed writer returns false both for a decline and for a failed write; the file's
        // error number tells them apart.
        if (file.error() != 0)
            return notWritten();
        // Declined (an image in another format, a BMP too large for its header): the file starts
        // over for Qt's writer below.
        if (!file.rewind())
            return notWritten();
    }
    // Takes `input`, not the converted image, because data() does its own conversion. BMP and TIFF
    // pass through their in-memory encoders there before Qt's writer is tried.
    const std::optional<QByteArray> bytes = data(input, format, quality);
    if (!bytes)
        return Saved::notEncoded;
    // A file opened for streaming has been rewound and must not be opened twice. For the other
    // formats opening waits until the bytes exist, so a failed encoding never touches the file.
    if ((!opened && !file.open()) || !file.write(bytes->constData(), bytes->size()))
        return notWritten();
    return Saved::written;
}

double ExportEncoder::jpegCompressionFactor(double quality)
{
    double x = quality * 100;
    // Written as a negation so that NaN, which fails every comparison, also becomes 0.
    if (!(x >= 0))
        x = 0;
    x = std::min(x, 100.0);
    if (x <= 0)
        return kJpegFactorCurve.front().factor;
    for (size_t k = 1; k < kJpegFactorCurve.size(); ++k) {
        const Knot &high = kJpegFactorCurve[k];
        if (x <= high.percent) {
            const Knot &low = kJpegFactorCurve[k - 1];
            // Linear between the two knots: quality 0.72 gives x = 72, between 70 (0.44) and 75
            // (0.48), so 0.44 + 2 × 0.04 / 5 = 0.456.
            return low.factor + (x - low.percent) * (high.factor - low.factor) / (high.percent - low.percent);
        }
    }
    // Not reached while the last knot stands at 100, because x is capped there.
    return kJpegFactorCurve.back().factor;
}

// If the conversion or the new canvas comes out null, the input is returned as it is, alpha
// channel included.
QImage ExportEncoder::opaque(const QImage &image)
{
    if (image.isNull() || !image.hasAlphaChannel())
        return image;
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (source.isNull())
        return image;
    QImage out;
    if (!ImageRows::hasTransparentPixel(source)) {
        // Opaque premultiplied pixels are RGB32 pixels as they stand: shared read-only, not copied.
        auto *owner = new QImage(source);
        // A QImage built on foreign memory does not own it. This heap-held copy keeps the pixels
        // alive until the last image sharing them is gone, when the cleanup function deletes it.
        out = QImage(
            owner->constBits(), owner->width(), owner->height(), owner->bytesPerLine(), QImage::Format_RGB32,
            [](void *held) { delete static_cast<QImage *>(held); }, owner);
    } else {
        out = QImage(source.size(), QImage::Format_RGB32);
        if (out.isNull())
            return image;
        const qsizetype stride = out.bytesPerLine();
        // Fetched once before the threads start, because bits() may detach the image; each range
        // then writes its own rows.
        uchar *bits = out.bits();
        // Source-over on white: with premultiplied colour that is c + (255 − alpha), exactly.
        Parallel::forEachRange(source.height(), source.width(), [&](int begin, int end) {
            for (int y = begin; y < end; ++y) {
                const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
                auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
                for (int x = 0; x < source.width(); ++x) {
                    const QRgb p = in[x];
                    const int white = 255 - qAlpha(p);
                    // Half-transparent red, stored as (128, 0, 0) with alpha 128, gets 127 added
                    // and becomes (255, 127, 127). No channel can pass 255, since a premultiplied
                    // one is at most alpha.
                    line[x] = qRgb(qRed(p) + white, qGreen(p) + white, qBlue(p) + white);
                }
            }
        });
    }
    // Both branches build a new image that carries none of this, so it is copied over from the
    // input.
    out.setDevicePixelRatio(image.devicePixelRatio());
    out.setDotsPerMeterX(image.dotsPerMeterX());
    out.setDotsPerMeterY(image.dotsPerMeterY());
    out.setColorSpace(image.colorSpace());
    return out;
}

// The reference is either the argument itself or the cached conversion, so it holds only while the
// argument lives and until the next call. Although const, this writes the cache, so calls on one
// object must not overlap between threads.
const QImage &SrgbImage::of(const QImage &image) const
{
    if (!ExportEncoder::convertsToSrgb(image))
        return image;
    // The cache key changes when the image's contents do. The null test covers the first call and
    // a conversion that gave nothing.
    if (m_key != image.cacheKey() || m_converted.isNull()) {
        m_converted = ExportEncoder::untaggedSrgb(image);
        m_key = image.cacheKey();
    }
    return m_converted;
}

bool ExportEncoder::convertsToSrgb(const QImage &image)
{
    const QColorSpace space = image.colorSpace();
    return space.isValid() && space != QColorSpace(QColorSpace::SRgb);
}

QImage ExportEncoder::untaggedSrgb(const QImage &image)
{
    const QColorSpace space = image.colorSpace();
    if (!space.isValid())
        return image;
    QImage out = image;
    if (space != QColorSpace(QColorSpace::SRgb)) {
        out = image.convertedToColorSpace(QColorSpace::SRgb);
        // A space Qt cannot convert from leaves the pixels as they stand; they are still written.
        if (out.isNull())
            out = image;
    }
    // Setting the tag detaches `out` from the input, which keeps its own colour space.
    out.setColorSpace(QColorSpace());
    return out;
}

} // namespace glimark
