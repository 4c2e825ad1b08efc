#include "Export/JpegWriter.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

#include <QColorSpace>

namespace glimark::JpegWriter {

namespace {

struct ErrorManager
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void leave(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

void stayQuiet(j_common_ptr)
{ }

// Qt's choice of unit: dots per inch unless dots per centimetre come out rounder.
void setDensity(jpeg_compress_struct &info, int x, int y)
{
    const double diffInch
        = std::abs(x * 2.54 / 100. - qRound(x * 2.54 / 100.)) + std::abs(y * 2.54 / 100. - qRound(y * 2.54 / 100.));
    const double diffCm = (std::abs(x / 100. - qRound(x / 100.)) + std::abs(y / 100. - qRound(y / 100.))) * 2.54;
    if (diffInch < diffCm) {
        info.density_unit = 1;
        info.X_density = UINT16(qRound(x * 2.54 / 100.));
        info.Y_density = UINT16(qRound(y * 2.54 / 100.));
    } else {
        info.density_unit = 2;
        info.X_density = UINT16((x + 50) / 100);
        info.Y_density = UINT16((y + 50) / 100);
    }
}

// Every pixel of a premultiplied row on white: with premultiplied colour that is c + (255 − alpha).
// False when the row was opaque and `out` is untouched.
bool layOnWhite(const QRgb *row, int width, QRgb *out)
{
    quint32 all = 0xFF000000u;
    for (int x = 0; x < width; ++x)
        all &= row[x];
    if ((all >> 24) == 0xFF)
        return false;
    for (int x = 0; x < width; ++x) {
        const QRgb p = row[x];
        const int white = 255 - qAlpha(p);
        out[x] = qRgb(qRed(p) + white, qGreen(p) + white, qBlue(p) + white);
    }
    return true;
}

// The part that libjpeg may leave by a long jump: nothing here owns anything.
bool compress(jpeg_compress_struct &info, ErrorManager &errors, const QImage &image, int quality, QPoint density,
    const QByteArrayList &profileMarkers, QRgb *onWhite, unsigned char **buffer, unsigned long *size)
{
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    // Qt hands libjpeg R, G, B rows; B, G, R, X ones straight from the image convert to the same
    // samples without a pass over the pixels first.
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    setDensity(info, density.x(), density.y());
    jpeg_set_quality(&info, std::clamp(quality, 0, 100), TRUE);
    jpeg_start_compress(&info, TRUE);

    for (const QByteArray &marker : profileMarkers) {
        jpeg_write_marker(
            &info, JPEG_APP0 + 2, reinterpret_cast<const JOCTET *>(marker.constData()), unsigned(marker.size()));
    }

    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    while (info.next_scanline < info.image_height) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(int(info.next_scanline)));
        JSAMPROW line = const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE *>(row));
        if (premultiplied && layOnWhite(row, image.width(), onWhite))
            line = reinterpret_cast<JSAMPROW>(onWhite);
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// The colour profile as Qt writes it: in APP2 markers of "ICC_PROFILE\0", the marker's number and
// the count, then a part of the profile.
QByteArrayList profileMarkers(const QImage &image)
{
    const QByteArray profile = image.colorSpace().iccProfile();
    constexpr qsizetype kMaxData = 65533 - (12 + 2);
    const int count = int((profile.size() + kMaxData - 1) / kMaxData);
    QByteArrayList markers;
    for (int marker = 1; marker <= count; ++marker) {
        const QByteArray part = profile.mid((marker - 1) * kMaxData, kMaxData);
        markers.append(QByteArray("ICC_PROFILE", 12) + char(marker) + char(count) + part);
    }
    return markers;
}

} // namespace

std::optional<QByteArray> encode(const QImage &image, int quality, std::optional<int> dotsPerMeter)
{
    if (image.isNull() || !image.textKeys().isEmpty()
        || (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied))
        return std::nullopt;
    const QByteArrayList markers = profileMarkers(image);
    std::vector<QRgb> onWhite(size_t(image.width()));

    jpeg_compress_struct info {};
    ErrorManager errors {};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leave;
    errors.manager.output_message = stayQuiet;
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    const QPoint density
        = dotsPerMeter ? QPoint(*dotsPerMeter, *dotsPerMeter) : QPoint(image.dotsPerMeterX(), image.dotsPerMeterY());
    const bool ok = compress(info, errors, image, quality, density, markers, onWhite.data(), &buffer, &size);
    std::optional<QByteArray> bytes;
    if (ok && buffer)
        bytes = QByteArray(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

} // namespace glimark::JpegWriter
