/*
 * Holds PngDecoder to the verdicts and results of Qt's PNG reader, using files made on the spot.
 * The sample image is encoded by PngEncoder or by Qt, sometimes damaged or given extra chunks, and
 * then read through the decoder's ways in: from memory, from a file, by the plain path and row by
 * row. Qt's result for the same bytes is the expected one in the comparisons, so a case needs no
 * stored picture. The other tests state directly what must be refused, and how early.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QFile>
#include <QTemporaryDir>

#include "Export/PngEncoder.h"
#include "Imaging/PngDecoder.h"
#include "TestSupport.h"

using namespace glimark;

namespace {

// Each pixel depends on its place, so shifted or swapped rows show up in a comparison. Alpha runs
// from 40 in the first corner to 40 + 58 * 3 = 214 in the last, so in a format with alpha no pixel
// is opaque or fully clear.
QImage sample(QImage::Format format)
{
    QImage image(37, 23, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 7 % 256, y * 11 % 256, (x * y) % 256, 40 + (x + y) * 3 % 200));
    }
    return image;
}

QByteArray qtPng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

// Gives a null image when Qt cannot read the bytes; the tests take that as Qt's refusal.
QImage qtRead(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    return reader.read();
}

} // namespace

// Whatever path a file takes, it reads as Qt's reader reads it: pixels, format, resolution,
// colour space and text.
TEST(PngDecoderTest, ReadsEveryFileAsQtDoes)
{
    QImage withText = sample(QImage::Format_ARGB32);
    withText.setText(QStringLiteral("Title"), QStringLiteral("A note"));
    QImage srgb = sample(QImage::Format_RGB32);
    srgb.setColorSpace(QColorSpace(QColorSpace::SRgb));
    QImage wide = sample(QImage::Format_RGB32);
    wide.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    PngEncoder::Options dpi;
    dpi.dotsPerMeter = 5669;

    struct Case
    {
        const char *name;
        QByteArray bytes;
        // Whether decodePlain() takes the file itself. Where this is false it must decline, and
        // read() must still give Qt's result.
        bool fast;
    };
    const Case cases[] = {
        { "opaque from our encoder", PngEncoder::encode(sample(QImage::Format_RGB32)).value_or(QByteArray()), true },
        { "alpha from our encoder", PngEncoder::encode(sample(QImage::Format_ARGB32)).value_or(QByteArray()), true },
        { "resolution", PngEncoder::encode(sample(QImage::Format_RGB32), dpi).value_or(QByteArray()), true },
        { "opaque from Qt", qtPng(sample(QImage::Format_RGB32)), true },
        { "sRGB with gamma and primaries", qtPng(srgb), false },
        { "text", qtPng(withText), false },
        { "colour profile", qtPng(wide), false },
        { "grey", qtPng(sample(QImage::Format_Grayscale8)), false },
        { "palette", qtPng(sample(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8)), false },
        { "16 bits", qtPng(sample(QImage::Format_RGBA64)), false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An encoder that failed left an empty array through value_or(), which stops the test here
        // instead of passing as a file both readers refuse.
        ASSERT_FALSE(c.bytes.isEmpty());
        EXPECT_EQ(PngDecoder::decodePlain(c.bytes).has_value(), c.fast);
        const QImage expected = qtRead(c.bytes);
        const QImage image = PngDecoder::read(c.bytes);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.format(), expected.format());
        EXPECT_EQ(image, expected);
        // Comparing two images does not look at resolution or text, so these are checked on their
        // own. For text, the keys are compared and not the values.
        EXPECT_EQ(image.dotsPerMeterX(), expected.dotsPerMeterX());
        EXPECT_EQ(image.dotsPerMeterY(), expected.dotsPerMeterY());
        EXPECT_EQ(image.colorSpace(), expected.colorSpace());
        EXPECT_EQ(image.textKeys(), expected.textKeys());
    }
}

// Damaged files and files too large for the allocation limit fail as they do in Qt's reader.
TEST(PngDecoderTest, RefusesWhatQtRefuses)
{
    const QByteArray good = PngEncoder::encode(sample(QImage::Format_RGB32)).value_or(QByteArray());
    QByteArray badCrc = good;
    // The chunk's data starts 4 bytes after the start of its type, so this changes the data byte
    // at offset 6. The stored checksum stays as it was and no longer matches.
    badCrc[good.indexOf("IDAT") + 10] = char(badCrc[good.indexOf("IDAT") + 10] ^ 0x55);
    // The first cut keeps the signature and header (8 + 25 = 33 bytes) and 7 bytes of what
    // follows. The second loses the 12-byte end chunk and 18 bytes before it.
    const QByteArray cases[] = { good.left(40), good.left(good.size() - 30), badCrc, QByteArray("not a png") };
    for (const QByteArray &bytes : cases) {
        QString error;
        EXPECT_EQ(PngDecoder::read(bytes, &error).isNull(), qtRead(bytes).isNull());
    }

    const QByteArray huge = PngEncoder::encode(QImage(3000, 2000, QImage::Format_RGB32)).value_or(QByteArray());
    // The limit belongs to the whole process, so it must be put back before other tests run. The
    // checks in between are EXPECTs, since a failing ASSERT would return with the small limit
    // still set. At 4 bytes a pixel the image needs 24,000,000 bytes, more than the 16 MB allowed.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(16);
    QString error;
    EXPECT_TRUE(PngDecoder::read(huge, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(PngDecoder::decodePlain(huge).has_value());
    QImageReader::setAllocationLimit(limit);
    EXPECT_FALSE(PngDecoder::read(huge).isNull());
}

// Only files that start as a PNG are taken; everything else is left to QImageReader.
TEST(PngDecoderTest, ReadsFilesThatStartAsPng)
{
    QTemporaryDir dir;
    const QImage image = sample(QImage::Format_ARGB32);
    // The suffixes are swapped on purpose: the PNG is named .jpg and the JPEG .png, so a decoder
    // that went by the name would fail both checks.
    const QString png = dir.filePath(QStringLiteral("shot.jpg"));
    const QString jpeg = dir.filePath(QStringLiteral("shot.png"));
    QFile file(png);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PngEncoder::encode(image).value_or(QByteArray()));
    file.close();
    ASSERT_TRUE(image.save(jpeg, "jpeg"));

    // An empty optional means the file is not taken as a PNG, or could not be opened. A PNG that
    // is refused comes back as a null image inside the optional.
    const std::optional<QImage> read = PngDecoder::readFile(png);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, image);
    EXPECT_FALSE(PngDecoder::readFile(jpeg).has_value());
    EXPECT_FALSE(PngDecoder::readFile(dir.filePath(QStringLiteral("missing.png"))).has_value());
}

// A small file may claim a huge image, and a huge file a small one: the header is read first, and
// a file that cannot be what it claims is refused before the rest of it is read, or any memory is
// taken for its rows. Sides of 2^31 - 1 by 2^30 + 1 take more bytes than a 64-bit count holds.
TEST(PngDecoderTest, ReadsTheHeaderFirst_AndNotTheBodyOfAFileItRefuses)
{
    QTemporaryDir dir;
    constexpr qint64 large = qint64(400) << 20;
    const QByteArray small = PngEncoder::encode(sample(QImage::Format_RGB32)).value_or(QByteArray());
    // At 4 bytes a pixel, 40000 by 40000 needs 6.4 GB. The overflow case needs 2^63 + 2^32 - 4
    // bytes, just past the largest signed 64-bit number, so a plain multiplication would wrap and
    // could pass a size check.
    const struct
    {
        const char *name;
        QByteArray head;
        qint64 size;
        bool reads;
    } cases[] = {
        { "a signature, then zeros", QByteArray("\x89PNG\r\n\x1a\n", 8), large, false },
        { "a small image's header, then 400 MB", test::pngHeader(10, 10), large, false },
        { "pixels past the allocation limit", test::pngHeader(40000, 40000), large, false },
        { "sides whose bytes overflow the count", test::pngHeader(0x7fffffff, 0x40000001), large, false },
        { "a screenshot", small, small.size(), true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".png"));
        ASSERT_TRUE(test::writeSparseFile(path, c.head, c.size));
        // The count covers the whole process, so the margin below is 1 MiB and not zero. That is
        // still far below the 400 MiB of the large files.
        const qint64 before = test::bytesReadByThisProcess();
        const std::optional<QImage> image = PngDecoder::readFile(path);
        EXPECT_LT(test::bytesReadByThisProcess() - before, 1 << 20);
        ASSERT_TRUE(image.has_value()) << "a PNG is ours to refuse, not Qt's to read";
        EXPECT_EQ(!image->isNull(), c.reads);
        EXPECT_EQ(!PngDecoder::read(c.head).isNull(), c.reads) << "the header alone, in memory";
        EXPECT_EQ(PngDecoder::RowReader::open(path) != nullptr, c.reads) << "the row reader";
    }
}

// Qt's reader refuses a chunk whose type is not four ASCII letters, even an empty ancillary one
// that libspng would pass over: such a file reads as damaged on every path, before the pixels or
// after them. A private chunk with a proper name still reads.
TEST(PngDecoderTest, RefusesAChunkWhoseTypeIsNotFourLetters)
{
    QTemporaryDir dir;
    const QByteArray good = PngEncoder::encode(sample(QImage::Format_RGB32)).value_or(QByteArray());
    // The signature is 8 bytes. The header chunk is 25: length 4, type 4, data 13 and checksum 4.
    const qsizetype afterHeader = 8 + 25;
    // The end chunk has no data, so it takes 4 + 4 + 4 = 12 bytes, and inserting here puts the new
    // chunk right before it.
    const qsizetype beforeEnd = good.size() - 12;
    const struct
    {
        const char *name;
        // Types holding a nul need their length given, or the array would stop at the nul. The
        // bracket is the character right after 'Z', so a single range check from 'A' to 'z' would
        // let it through.
        QByteArray type;
        qsizetype at;
        bool reads;
    } cases[] = {
        { "a space, a nul and two 0xFF, before the pixels", QByteArray("\x20\x00\xff\xff", 4), afterHeader, false },
        { "a space, a nul and two 0xFF, after the pixels", QByteArray("\x20\x00\xff\xff", 4), beforeEnd, false },
        { "a digit second", "a1cd", afterHeader, false },
        { "a digit", "ab1d", afterHeader, false },
        { "a letter with its high bit set", QByteArray("ab\xc3t", 4), beforeEnd, false },
        { "a digit last", "abc1", afterHeader, false },
        { "a bracket last, after the pixels", "abc[", beforeEnd, false },
        { "a private chunk", "prVt", afterHeader, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Works on a copy, because insert() changes the array it is called on and each case needs
        // the undamaged file.
        const QByteArray bytes = QByteArray(good).insert(c.at, test::pngChunk(c.type, {}));
        ASSERT_EQ(qtRead(bytes).isNull(), !c.reads) << "Qt's reader decides";
        EXPECT_EQ(PngDecoder::decodePlain(bytes).has_value(), c.reads);
        EXPECT_EQ(PngDecoder::read(bytes).isNull(), !c.reads);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".png"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const std::unique_ptr<PngDecoder::RowReader> rows = PngDecoder::RowReader::open(path);
        // Stays false when open() refuses the file. The refusal may come from open(), from a row
        // or from finish(), and each of them counts.
        bool readThrough = false;
        if (rows) {
            std::vector<uchar> samples(size_t(rows->width()) * 4);
            readThrough = true;
            // readRow() stands before the &&, so the remaining rows are still asked for after one
            // has failed. finish() comes last, since a bad chunk after the pixels need not disturb
            // a row.
            for (int y = 0; y < rows->height(); ++y)
                readThrough = rows->readRow(samples.data()) && readThrough;
            readThrough = rows->finish() && readThrough;
        }
        EXPECT_EQ(readThrough, c.reads);
    }
}
