/*
 * Proves that a colour-tagged source ends up as the same untagged sRGB pixels in all export
 * formats. Helpers build PNGs with identical pixel numbers but different colour tags. The test
 * decodes such a PNG, flattens it with a filled annotation on top, and compares the flat image
 * with Qt's own conversion to sRGB. It then encodes the flat image in each format, decodes the
 * result and compares it with the PNG export, exactly or, for JPEG, within a small tolerance.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>
#include <zlib.h>

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>
#include <QtEndian>

#include "Editing/AnnotationStore.h"
#include "Export/ExportEncoder.h"
#include "Export/FlattenService.h"
#include "Export/PngEncoder.h"
#include "Imaging/PngDecoder.h"
#include "ExportTestSupport.h"
#include "PdfTestSupport.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

// A PNG chunk is a big-endian length, a four-byte type, the data and a CRC. The length counts the
// data alone, while the CRC covers type and data. For gAMA with 4 bytes of data the length says 4
// and the chunk takes 16 bytes.
QByteArray chunk(const char *type, const QByteArray &data)
{
    QByteArray out(4, '\0');
    qToBigEndian(quint32(data.size()), out.data());
    const QByteArray body = QByteArray(type, 4) + data;
    out.append(body);
    char crc[4];
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))), crc);
    out.append(crc, 4);
    return out;
}

// PNG stores its integers in big-endian order, so the words are swapped where the machine's order
// differs.
QByteArray bigEndianWords(std::initializer_list<quint32> values)
{
    QByteArray out;
    for (const quint32 v : values) {
        char word[4];
        qToBigEndian(v, word);
        out.append(word, 4);
    }
    return out;
}

// Blocks of 40 colours, saturated and mid-tone alike, opaque: every format can hold it exactly, and
// JPEG's colour blocks (16 pixels with halved chroma) hold one colour each.
QImage blocks()
{
    QImage image(128, 80, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Numbers the blocks row by row, 8 across and 5 down, from 0 to 39. Pixel (20, 35) is
            // in column 1 of row 2, so i is 17 and the colour is (133, 153, 97).
            const int i = (y / 16) * 8 + x / 16;
            image.setPixel(x, y, qRgb((i * 53) % 256, (i * 97 + 40) % 256, (i * 151 + 90) % 256));
        }
    }
    return image;
}

// An untagged PNG of blocks() with gAMA (linear light) and cHRM (wide primaries) after IHDR.
QByteArray gammaAndChromaticitiesPng()
{
    QByteArray png = PngEncoder::encode(blocks()).value_or(QByteArray());
    // Skips the 8-byte signature and the IHDR chunk: 4 length, 4 type, 13 data and 4 CRC bytes
    // make 25. Both new chunks have to stand before the image data to count.
    const qsizetype afterHeader = 8 + 25;
    // PNG stores these values multiplied by 100000, so 100000 is a gamma of 1.0. The cHRM pairs
    // are x and y of white, red, green and blue; white is 0.3127, 0.3290.
    png.insert(afterHeader,
        chunk("gAMA", bigEndianWords({ 100000 }))
            + chunk("cHRM", bigEndianWords({ 31270, 32900, 64000, 33000, 21000, 71000, 15000, 6000 })));
    return png;
}

// Setting the colour space labels the pixels without converting them. The numbers stay those of
// blocks(), and their meaning changes with the profile that the writer embeds.
QByteArray profiledPng(const QColorSpace &space)
{
    QImage image = blocks();
    image.setColorSpace(space);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

// PDF gets a null name, with which Qt would guess the format from the bytes; the test decodes PDF
// pages on another path.
const char *qtName(ExportFormat format)
{
    switch (format) {
    case ExportFormat::png:
        return "png";
    case ExportFormat::jpeg:
        return "jpeg";
    case ExportFormat::webp:
        return "webp";
    case ExportFormat::tiff:
        return "tiff";
    case ExportFormat::gif:
        return "gif";
    case ExportFormat::bmp:
        return "bmp";
    case ExportFormat::pdf:
        break;
    }
    return nullptr;
}

// The largest channel difference at the centres of the blocks, away from JPEG's edge ringing.
int centreDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    // Starting at 8 in steps of 16 hits the middle of each block, 40 samples for a 128 by 80
    // image. Both images must have the same size, which the caller asserts first.
    for (int y = 8; y < a.height(); y += 16) {
        for (int x = 8; x < a.width(); x += 16) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({ largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)) });
        }
    }
    return largest;
}

} // namespace

TEST(ColourTagsTest, TaggedSource_EveryFormatWritesTheSameSrgbPixelsAndNoTag)
{
    const struct
    {
        const char *name;
        QByteArray png;
    } sources[] = {
        { "gAMA and cHRM", gammaAndChromaticitiesPng() },
        { "Display P3 profile", profiledPng(QColorSpace::DisplayP3) },
        { "sRGB profile", profiledPng(QColorSpace::SRgb) },
    };
    for (const auto &source : sources) {
        SCOPED_TRACE(source.name);
        const QImage tagged = PngDecoder::read(source.png);
        // Without a valid colour space here the conversion below would change nothing, and the
        // test would prove nothing.
        ASSERT_TRUE(tagged.colorSpace().isValid());
        const QImage srgb = tagged.convertedToColorSpace(QColorSpace::SRgb).convertToFormat(QImage::Format_ARGB32);

        AnnotationStore store(tagged, Settings::shared());
        // The mark spans x 80 to 112 and y 48 to 64. Its middle (96, 56) must show the fill, while
        // (3, 3) and (120, 70) lie outside and show the base.
        Annotation mark(AnnotationKind::rectangle, { 80, 48 }, { 112, 64 });
        mark.filled = true;
        mark.colorHex = QStringLiteral("#FF8000");
        store.setAnnotations({ mark });
        const std::optional<QImage> flat = FlattenService::flatten(store);
        ASSERT_TRUE(flat.has_value());
        EXPECT_FALSE(flat->colorSpace().isValid());
        // The base converted, the mark in its own colour on top.
        EXPECT_EQ(flat->pixel(3, 3), srgb.pixel(3, 3));
        EXPECT_EQ(flat->pixel(120, 70), srgb.pixel(120, 70));
        EXPECT_EQ(flat->pixel(96, 56), qRgb(0xFF, 0x80, 0x00));

        const QImage png
            = QImage::fromData(ExportEncoder::data(*flat, ExportFormat::png, 1.0).value_or(QByteArray()), "png")
                  .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(png.size(), flat->size());
        // Once the PNG is known to match the flat image exactly, it serves as the reference for
        // the other formats.
        EXPECT_EQ(test::maxVisibleDifference(png, flat->convertToFormat(QImage::Format_ARGB32)), 0);

        for (const ExportFormat format : allExportFormats()) {
            SCOPED_TRACE(rawValue(format).toStdString());
            const QByteArray bytes = ExportEncoder::data(*flat, format, 1.0).value_or(QByteArray());
            QImage decoded;
            if (format == ExportFormat::pdf) {
                // ICCBased is the PDF name for a colour space that carries an embedded profile.
                EXPECT_FALSE(bytes.contains("ICCBased"));
                decoded = test::decodePage(bytes).image;
            } else {
                decoded = QImage::fromData(bytes, qtName(format));
                EXPECT_FALSE(decoded.colorSpace().isValid())
                    << "a colour tag: " << decoded.colorSpace().description().toStdString();
            }
            decoded = decoded.convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(decoded.size(), png.size());
            // JPEG loses detail even at quality 1.0, so it is compared at block centres with 4
            // levels of slack. The remaining formats must match at all pixels.
            if (format == ExportFormat::jpeg)
                EXPECT_LE(centreDifference(decoded, png), 4);
            else
                EXPECT_EQ(test::maxVisibleDifference(decoded, png), 0);
        }
    }
}
