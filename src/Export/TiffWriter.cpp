#include "Export/TiffWriter.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include <tiffio.h>

#include <QColorSpace>

#include "Export/ImageRows.h"

namespace glimark::TiffWriter {

namespace {

// The file as it grows, with libtiff seeking back to patch offsets in.
struct Output
{
    QByteArray bytes;
    qint64 position = 0;
};

tmsize_t readNothing(thandle_t, void *, tmsize_t)
{
    return 0;
}

tmsize_t writeTo(thandle_t handle, void *data, tmsize_t size)
{
    auto *out = static_cast<Output *>(handle);
    if (size < 0)
        return -1;
    if (out->position > out->bytes.size())
        out->bytes.append(QByteArray(out->position - out->bytes.size(), '\0'));
    const qint64 end = out->position + size;
    if (end > out->bytes.size())
        out->bytes.resize(end);
    std::memcpy(out->bytes.data() + out->position, data, size_t(size));
    out->position = end;
    return size;
}

toff_t seekIn(thandle_t handle, toff_t offset, int whence)
{
    auto *out = static_cast<Output *>(handle);
    qint64 base = 0;
    if (whence == SEEK_CUR)
        base = out->position;
    else if (whence == SEEK_END)
        base = out->bytes.size();
    const qint64 position = base + qint64(offset);
    if (position < 0)
        return toff_t(-1);
    out->position = position;
    return toff_t(position);
}

int closeNothing(thandle_t)
{
    return 0;
}

toff_t sizeOf(thandle_t handle)
{
    return toff_t(static_cast<Output *>(handle)->bytes.size());
}

int mapNothing(thandle_t, void **, toff_t *)
{
    return 0;
}

void unmapNothing(thandle_t, void *, toff_t)
{ }

// Rows of about 4 MiB, as Qt asks libtiff for them.
quint32 stripRows(TIFF *tiff)
{
    const qint64 scanline = std::max<qint64>(1, qint64(TIFFScanlineSize(tiff)));
    const qint64 rows = (4 * 1024 * 1024) / scanline;
    return TIFFDefaultStripSize(tiff, quint32(std::clamp<qint64>(rows, 1, UINT_MAX)));
}

bool writeImage(TIFF *tiff, const QImage &image, QPoint density)
{
    const int width = image.width();
    const int height = image.height();
    if (!TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width) || !TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height)
        || !TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_NONE)
        || !TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG))
        return false;

    const int dotsX = density.x();
    const int dotsY = density.y();
    const bool resolutionSet = dotsX % 100 == 0 && dotsY % 100 == 0
        ? TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_CENTIMETER)
            && TIFFSetField(tiff, TIFFTAG_XRESOLUTION, dotsX / 100.0)
            && TIFFSetField(tiff, TIFFTAG_YRESOLUTION, dotsY / 100.0)
        : TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH)
            && TIFFSetField(tiff, TIFFTAG_XRESOLUTION, static_cast<float>(qRound(dotsX * 0.0254)))
            && TIFFSetField(tiff, TIFFTAG_YRESOLUTION, static_cast<float>(qRound(dotsY * 0.0254)));
    if (!resolutionSet || !TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT))
        return false;
    QByteArray profile = image.colorSpace().iccProfile();
    if (!profile.isEmpty() && !TIFFSetField(tiff, TIFFTAG_ICCPROFILE, quint32(profile.size()), profile.data()))
        return false;

    // An opaque image is written as RGB, as Qt writes one without an alpha channel: a quarter
    // smaller, and no reader has to make sense of an alpha that says nothing.
    const bool withAlpha = image.hasAlphaChannel() && ImageRows::hasTransparentPixel(image);
    const int samples = withAlpha ? 4 : 3;
    if (!TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB)
        || !TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples) || !TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8))
        return false;
    if (withAlpha) {
        const uint16_t extra
            = image.format() == QImage::Format_ARGB32 ? EXTRASAMPLE_UNASSALPHA : EXTRASAMPLE_ASSOCALPHA;
        if (!TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &extra))
            return false;
    }
    if (!TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, stripRows(tiff)))
        return false;

    std::vector<uchar> row(size_t(width) * size_t(samples));
    for (int y = 0; y < height; ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *out = row.data();
        for (int x = 0; x < width; ++x, out += samples) {
            const QRgb p = in[x];
            out[0] = uchar(qRed(p));
            out[1] = uchar(qGreen(p));
            out[2] = uchar(qBlue(p));
            if (withAlpha)
                out[3] = uchar(qAlpha(p));
        }
        if (TIFFWriteScanline(tiff, row.data(), quint32(y), 0) != 1)
            return false;
    }
    return true;
}

} // namespace

std::optional<QByteArray> encode(const QImage &image, std::optional<int> dotsPerMeter)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        break;
    default:
        return std::nullopt;
    }
    if (image.isNull())
        return std::nullopt;
    Output output;
    // Uncompressed: the pixels and a little more. Reserving it spares the copies of a growing buffer.
    output.bytes.reserve(image.sizeInBytes() + 4096);
    TIFF *tiff = TIFFClientOpen(
        "image", "wB", &output, readNothing, writeTo, seekIn, closeNothing, sizeOf, mapNothing, unmapNothing);
    if (!tiff)
        return std::nullopt;
    const QPoint density
        = dotsPerMeter ? QPoint(*dotsPerMeter, *dotsPerMeter) : QPoint(image.dotsPerMeterX(), image.dotsPerMeterY());
    const bool written = writeImage(tiff, image, density);
    TIFFClose(tiff);
    if (!written)
        return std::nullopt;
    return std::move(output.bytes);
}

} // namespace glimark::TiffWriter
