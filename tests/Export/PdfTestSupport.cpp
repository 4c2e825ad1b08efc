/*
 * Takes a PDF apart without a PDF library and rebuilds its page image as pixels a test can
 * compare. The bytes are first split into numbered objects by following the cross-reference table,
 * then each RGB image object is rewrapped as a PNG and decoded, and its soft mask, if it names
 * one, becomes the alpha channel. Parsing is strict about the exact layout, down to line endings
 * and entry width, so a change in how the file is written can fail here even where a PDF reader
 * would accept it.
 */
#include "PdfTestSupport.h"

#include <map>

#include <gtest/gtest.h>
#include <zlib.h>

#include <QRegularExpression>
#include <QtEndian>

namespace glimark::test {

namespace {

struct PdfObject
{
    // Text between the object's opening line and its stream or end. Latin-1 maps each byte to one
    // character, so nothing is lost.
    QString dictionary;
    // Still compressed, and empty for an object without a stream.
    QByteArray stream;
};

// Reads the objects through the cross-reference table, so that a wrong offset fails the parse.
std::optional<std::map<int, PdfObject>> parsePdf(const QByteArray &pdf, QString *error)
{
    auto fail = [error](const QString &why) {
        *error = why;
        return std::nullopt;
    };
    if (!pdf.startsWith("%PDF-1.") || !pdf.endsWith("%%EOF\n"))
        return fail(QStringLiteral("no header or trailer"));
    const qsizetype startxref = pdf.lastIndexOf("startxref\n");
    if (startxref < 0)
        return fail(QStringLiteral("no startxref"));
    // Text that is not a number gives 0, which points at the file header and so fails the table
    // check below.
    const qsizetype xrefAt = pdf.mid(startxref + 10).split('\n').value(0).toLongLong();
    const QByteArray xref = pdf.mid(xrefAt);
    const QRegularExpression head(QStringLiteral("^xref\n0 (\\d+)\n"));
    const QRegularExpressionMatch match = head.match(QString::fromLatin1(xref.left(32)));
    if (!match.hasMatch())
        return fail(QStringLiteral("startxref does not point at the table"));
    // The count includes free entry 0, so a count of 6 means objects 1 to 5.
    const int count = match.captured(1).toInt();
    const qsizetype entries = match.capturedLength(0);
    if (xref.mid(entries, 20) != "0000000000 65535 f \n")
        return fail(QStringLiteral("bad free entry"));

    std::map<int, PdfObject> objects;
    for (int number = 1; number < count; ++number) {
        // Entries are exactly 20 bytes, which lets the position be computed; past the end of the
        // file, mid returns fewer bytes and the size check catches it.
        const QByteArray entry = xref.mid(entries + 20 * number, 20);
        if (entry.size() != 20 || !entry.endsWith(" 00000 n \n"))
            return fail(QStringLiteral("bad entry %1").arg(number));
        const qsizetype offset = entry.left(10).toLongLong();
        const QByteArray opening = QByteArray::number(number) + " 0 obj\n";
        if (pdf.mid(offset, opening.size()) != opening)
            return fail(QStringLiteral("object %1 is not at its offset").arg(number));
        const qsizetype bodyAt = offset + opening.size();
        const qsizetype end = pdf.indexOf("\nendobj\n", bodyAt);
        const qsizetype streamAt = pdf.indexOf("\nstream\n", bodyAt);
        PdfObject object;
        // The stream keyword found may belong to a later object, so it counts only if it comes
        // before this object's end.
        if (streamAt >= 0 && streamAt < end) {
            object.dictionary = QString::fromLatin1(pdf.mid(bodyAt, streamAt - bodyAt));
            const QRegularExpressionMatch length
                = QRegularExpression(QStringLiteral("/Length (\\d+)")).match(object.dictionary);
            if (!length.hasMatch())
                return fail(QStringLiteral("stream without length"));
            // The payload is cut by its declared length, not by searching for an end marker,
            // because compressed data may contain those same bytes.
            object.stream = pdf.mid(streamAt + 8, length.captured(1).toLongLong());
            if (pdf.mid(streamAt + 8 + object.stream.size(), 18) != "\nendstream\nendobj\n")
                return fail(QStringLiteral("stream %1 has the wrong length").arg(number));
        } else {
            object.dictionary = QString::fromLatin1(pdf.mid(bodyAt, end - bodyAt));
        }
        objects[number] = object;
    }
    return objects;
}

// Gives the first group of the first match, or an empty string without a match, which decodePage
// reads as having no mask.
QString captured(const QString &text, const QString &pattern)
{
    return QRegularExpression(pattern).match(text).captured(1);
}

void appendChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    char length[4];
    qToBigEndian(quint32(data.size()), length);
    png.append(length, 4);
    // The checksum covers the type and the data but not the length, so these two are joined first.
    const QByteArray body = QByteArray(type, 4) + data;
    png.append(body);
    char crc[4];
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))), crc);
    png.append(crc, 4);
}

// A Flate stream with the PNG predictors is exactly the image data of a PNG file: wrapping it
// lets an independent decoder check it.
QImage decodePredictedStream(const QByteArray &stream, int width, int height, bool gray)
{
    QByteArray header(13, '\0');
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    // Eight bits per channel, then colour type 0 for grey or 2 for RGB; the last three header
    // bytes stay 0 for standard compression, standard filtering and no interlacing.
    header[8] = 8;
    header[9] = gray ? 0 : 2;
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", stream);
    appendChunk(png, "IEND", QByteArray());
    return QImage::fromData(png, "png");
}

} // namespace

DecodedPage decodePage(const QByteArray &pdf)
{
    QString error;
    const std::optional<std::map<int, PdfObject>> objects = parsePdf(pdf, &error);
    // EXPECT records the failure but carries on, so the empty page has to be returned separately.
    EXPECT_TRUE(objects.has_value()) << error.toStdString();
    if (!objects)
        return {};
    DecodedPage page;
    int pages = 0;
    for (const auto &[number, object] : *objects) {
        // The trailing space keeps the page tree's "/Type /Pages" from being counted as a page.
        if (object.dictionary.contains(QLatin1String("/Type /Page "))) {
            ++pages;
            page.mediaBox = captured(object.dictionary, QStringLiteral("/MediaBox \\[([^\\]]*)\\]"));
        }
        // Grey masks are passed over here and reached through the reference in the colour image
        // that uses them.
        if (!object.dictionary.contains(QLatin1String("/ColorSpace /DeviceRGB")))
            continue;
        const int width = captured(object.dictionary, QStringLiteral("/Width (\\d+)")).toInt();
        const int height = captured(object.dictionary, QStringLiteral("/Height (\\d+)")).toInt();
        EXPECT_TRUE(object.dictionary.contains(QLatin1String("/Predictor 15")));
        page.image = decodePredictedStream(object.stream, width, height, false).convertToFormat(QImage::Format_ARGB32);
        const QString mask = captured(object.dictionary, QStringLiteral("/SMask (\\d+) 0 R"));
        if (!mask.isEmpty()) {
            page.hasMask = true;
            // The mask is decoded with the colour image's width and height, so both must have the
            // same size.
            const QImage alpha = decodePredictedStream(objects->at(mask.toInt()).stream, width, height, true);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const QRgb p = page.image.pixel(x, y);
                    // A grey pixel has three equal channels, so qGray returns the mask value
                    // unchanged.
                    page.image.setPixel(x, y, qRgba(qRed(p), qGreen(p), qBlue(p), qGray(alpha.pixel(x, y))));
                }
            }
        }
    }
    EXPECT_EQ(pages, 1);
    return page;
}

} // namespace glimark::test
