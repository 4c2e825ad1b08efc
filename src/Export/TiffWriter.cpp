/*
 * Builds a TIFF by giving libtiff callbacks in place of a file, so one code path fills either a
 * byte array or an AtomicFileWriter. encode() and write() first check the pixel format, then pass
 * a matching Output to writeTiff(), which opens a libtiff handle on it. writeImage() sets the tags
 * and feeds the rows from top to bottom. What libtiff writes and seeks comes back through the
 * callbacks to the Output, whose position, end and failure flag carry the state from call to call.
 */
#include "Export/TiffWriter.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include <tiffio.h>

#include <QColorSpace>

#include "Export/ImageRows.h"
#include "Platform/AtomicFile.h"

namespace glimark::TiffWriter {

namespace {

// Where libtiff's file goes: it writes at the end, and seeks back to patch offsets in.
class Output
{
public:
    virtual ~Output() = default;
    Output() = default;
    Output(const Output &) = delete;
    Output &operator=(const Output &) = delete;

    // Only put() and seekIn() move these. A seek may leave position anywhere from 0 up, while end
    // counts the bytes stored so far.
    qint64 position = 0;
    qint64 end = 0;
    bool failed = false;

    // `size` bytes at `position`, which may lie before the end or past it (the gap read as zeros).
    bool put(const char *data, qint64 size)
    {
        // A failure is final: position and end no longer match the stored bytes after one, so
        // later writes are refused.
        if (failed)
            return false;
        // The part of the data that lands on existing bytes. With end 100, position 90 and size
        // 30, 10 bytes are replaced and 20 appended; with position 120, over is 0 and 20 zeros go
        // in first.
        const qint64 over = std::clamp<qint64>(end - position, 0, size);
        failed = (position > end && !append(nullptr, position - end)) || (over > 0 && !replace(position, data, over))
            || (size > over && !append(data + over, size - over));
        if (failed)
            return false;
        position += size;
        end = std::max(end, position);
        return true;
    }

protected:
    // Bytes after the end (zeros without `data`), and over bytes already there.
    virtual bool append(const char *data, qint64 size) = 0;
    // put() asks only for ranges that lie wholly before end, so an implementation need not grow
    // anything here.
    virtual bool replace(qint64 offset, const char *data, qint64 size) = 0;
};

class MemoryOutput : public Output
{
public:
    QByteArray bytes;

protected:
    bool append(const char *data, qint64 size) override
    {
        if (data)
            bytes.append(data, qsizetype(size));
        else
            bytes.append(qsizetype(size), '\0');
        return true;
    }
    bool replace(qint64 offset, const char *data, qint64 size) override
    {
        std::memcpy(bytes.data() + offset, data, size_t(size));
        return true;
    }
};

class FileOutput : public Output
{
public:
    explicit FileOutput(AtomicFileWriter &file)
        : m_file(file)
    { }

protected:
    bool append(const char *data, qint64 size) override
    {
        if (data)
            return m_file.write(data, size);
        const std::vector<char> zeros(size_t(size), '\0');
        return m_file.write(zeros.data(), size);
    }
    bool replace(qint64 offset, const char *data, qint64 size) override { return m_file.overwrite(offset, data, size); }

private:
    AtomicFileWriter &m_file;
};

tmsize_t readNothing(thandle_t, void *, tmsize_t)
{
    return 0;
}

tmsize_t writeTo(thandle_t handle, void *data, tmsize_t size)
{
    // libtiff takes -1 as a failed write; the reason stays with the Output.
    if (size < 0 || !static_cast<Output *>(handle)->put(static_cast<const char *>(data), qint64(size)))
        return -1;
    return size;
}

toff_t seekIn(thandle_t handle, toff_t offset, int whence)
{
    auto *out = static_cast<Output *>(handle);
    qint64 base = 0;
    if (whence == SEEK_CUR)
        base = out->position;
    else if (whence == SEEK_END)
        base = out->end;
    // toff_t is unsigned, so a backward seek arrives as a huge number; the cast to qint64 makes it
    // negative again. A target before the start is refused and position stays as it was.
    const qint64 position = base + qint64(offset);
    if (position < 0)
        return toff_t(-1);
    out->position = position;
    return toff_t(position);
}

int closeNothing(thandle_t)
{
    // The Output belongs to the caller of writeTiff(), which still reads it after the handle is
    // closed.
    return 0;
}

toff_t sizeOf(thandle_t handle)
{
    return toff_t(static_cast<Output *>(handle)->end);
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
    // The scanline size follows from the width, samples and bits tags, so those must be set first.
    // An RGB row of 1000 pixels is 3000 bytes, giving 1398 rows; a row above 4 MiB gives 0, raised
    // to 1.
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

    // Dots per metre become whole dots per centimetre when both axes divide by 100, as 3800 gives
    // 38. Otherwise they are rounded to whole dots per inch: 3780 × 0.0254 is 96.012, stored as
    // 96.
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
        // Samples are written as they are stored, so the tag has to say whether the colours are
        // already multiplied by alpha. Past takes(), the only other format with alpha is the
        // premultiplied one.
        const uint16_t extra
            = image.format() == QImage::Format_ARGB32 ? EXTRASAMPLE_UNASSALPHA : EXTRASAMPLE_ASSOCALPHA;
        if (!TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &extra))
            return false;
    }
    if (!TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, stripRows(tiff)))
        return false;

    std::vector<uchar> row(size_t(width) * size_t(samples));
    for (int y = 0; y < height; ++y) {
        // Reading the row as QRgb relies on takes() having let through 32-bit formats only.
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

bool takes(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return !image.isNull();
    default:
        return false;
    }
}

bool writeTiff(const QImage &image, std::optional<int> dotsPerMeter, Output &output)
{
    TIFF *tiff = TIFFClientOpen(
        "image", "wB", &output, readNothing, writeTo, seekIn, closeNothing, sizeOf, mapNothing, unmapNothing);
    if (!tiff)
        return false;
    const QPoint density
        = dotsPerMeter ? QPoint(*dotsPerMeter, *dotsPerMeter) : QPoint(image.dotsPerMeterX(), image.dotsPerMeterY());
    const bool written = writeImage(tiff, image, density);
    // Closing writes the directory, which says where the strips are: the file is whole only then.
    const qint64 before = output.end;
    // Needed after a failed writeImage() too, since it also frees the handle. It returns nothing,
    // so success is read from the output: no failed write, and an end that grew during the close.
    TIFFClose(tiff);
    return written && !output.failed && output.end > before;
}

} // namespace

std::optional<QByteArray> encode(const QImage &image, std::optional<int> dotsPerMeter)
{
    if (!takes(image))
        return std::nullopt;
    MemoryOutput output;
    // Uncompressed: the pixels and a little more. Reserving it spares the copies of a growing buffer.
    output.bytes.reserve(image.sizeInBytes() + 4096);
    if (!writeTiff(image, dotsPerMeter, output))
        return std::nullopt;
    // Without the move, returning a member of a local object would copy the whole file.
    return std::move(output.bytes);
}

bool write(const QImage &image, std::optional<int> dotsPerMeter, AtomicFileWriter &file)
{
    if (!takes(image))
        return false;
    // Committing the file is left to the caller, who should do so only after true.
    FileOutput output(file);
    return writeTiff(image, dotsPerMeter, output);
}

} // namespace glimark::TiffWriter
