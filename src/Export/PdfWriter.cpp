/*
 * Turns one image into a complete PDF held in memory. The image's rows are compressed as RGB
 * first, and that same pass finds out whether a second, grey stream of alpha values is needed. The
 * numbered objects are then appended to one byte array in order, each one's position being noted
 * for the table at the end. A null image, an unusable size, failed compression or exhausted memory
 * gives nothing.
 */
#include "Export/PdfWriter.h"

#include <atomic>
#include <cmath>
#include <new>
#include <vector>

#include "Export/ImageRows.h"
#include "Export/RowDeflater.h"

namespace glimark {

namespace {

// PDF numbers have no exponent: a fixed number of decimals with the trailing zeros cut.
QByteArray pdfNumber(double value)
{
    // 612.5 becomes "612.5000" and then "612.5"; 612 loses its point as well. A tiny negative
    // value rounds to "-0.0000" and is cut to "-0", hence the last check.
    QByteArray text = QByteArray::number(value, 'f', 4);
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    return text == "-0" ? QByteArray("0") : text;
}

QByteArray joined(const QByteArrayList &pieces)
{
    // Adding up the sizes first lets the copy run without regrowing the array.
    qsizetype size = 0;
    for (const QByteArray &piece : pieces)
        size += piece.size();
    QByteArray all;
    all.reserve(size);
    for (const QByteArray &piece : pieces)
        all.append(piece);
    return all;
}

// Collects numbered objects and writes the file with its cross-reference table.
class Document
{
public:
    // The header goes in before any object, so the recorded offsets count from the start of the
    // file.
    Document() { m_bytes.append("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"); }

    // Numbers start at 1. `body` must already state the stream's exact /Length, as nothing here
    // adds or checks it.
    void addObject(int number, const QByteArray &body, const QByteArray *stream = nullptr)
    {
        if (int(m_offsets.size()) < number)
            m_offsets.resize(size_t(number), 0);
        // Taken before the object is written: the table must point at its "N 0 obj" line.
        m_offsets[size_t(number - 1)] = m_bytes.size();
        m_bytes.append(QByteArray::number(number) + " 0 obj\n");
        m_bytes.append(body);
        if (stream) {
            m_bytes.append("\nstream\n");
            m_bytes.append(*stream);
            m_bytes.append("\nendstream");
        }
        m_bytes.append("\nendobj\n");
    }

    QByteArray finish(int rootObject)
    {
        const qsizetype xrefAt = m_bytes.size();
        // One more than the objects, for the free entry 0 that heads the table: five objects give
        // 6.
        const int count = int(m_offsets.size()) + 1;
        m_bytes.append("xref\n0 " + QByteArray::number(count) + "\n");
        // Every entry is exactly 20 bytes, its line break included.
        m_bytes.append("0000000000 65535 f \n");
        for (qsizetype offset : m_offsets)
            m_bytes.append(QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n");
        m_bytes.append("trailer\n<< /Size " + QByteArray::number(count) + " /Root " + QByteArray::number(rootObject)
            + " 0 R >>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n");
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    std::vector<qsizetype> m_offsets;
};

// Predictor 15 tells readers that each row starts with its own filter byte, as RowDeflater writes
// it. Colors and Columns must match the compressed rows, or the filters are undone with the wrong
// neighbours.
QByteArray imageDictionary(
    int width, int height, int colors, const QByteArray &colorSpace, qsizetype length, const QByteArray &extra)
{
    return "<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(width) + " /Height "
        + QByteArray::number(height) + " /ColorSpace " + colorSpace
        + " /BitsPerComponent 8 /Filter /FlateDecode /DecodeParms << /Predictor 15 /Colors "
        + QByteArray::number(colors) + " /BitsPerComponent 8 /Columns " + QByteArray::number(width) + " >>" + extra
        + " /Length " + QByteArray::number(length) + " >>";
}

} // namespace

std::optional<QByteArray> PdfWriter::imagePage(const QImage &input)
{
    if (input.isNull())
        return std::nullopt;
    const QSizeF points = input.deviceIndependentSize();
    // Written as negated comparisons so that NaN is rejected too.
    if (!(points.width() > 0) || !(points.height() > 0) || !std::isfinite(points.width())
        || !std::isfinite(points.height()))
        return std::nullopt;

    try {
        const QImage image = ImageRows::readable(input);
        if (image.isNull())
            return std::nullopt;
        const int width = image.width();
        const int height = image.height();

        // Whether a soft mask is needed comes out of the colour rows, without a pass of its own.
        std::atomic<bool> transparent { false };
        // Rows may be filled on several threads, hence the atomic. A transparent row does not stop
        // the pass, because the colours are needed alongside the mask.
        std::optional<QByteArrayList> color
            = RowDeflater::compress(height, qsizetype(width) * 3, 3, [&image, &transparent](int y, uchar *out) {
                  if (!ImageRows::rgbRow(image, y, out))
                      transparent.store(true, std::memory_order_relaxed);
                  return true;
              });
        if (!color)
            return std::nullopt;
        std::optional<QByteArrayList> alpha;
        if (transparent) {
            alpha = RowDeflater::compress(height, width, 1, [&image](int y, uchar *out) {
                ImageRows::alphaRow(image, y, out);
                return true;
            });
            if (!alpha)
                return std::nullopt;
        }

        // These numbers are repeated as literals in the references below, such as "5 0 R" for
        // Image, so both must change together.
        enum : int { Catalog = 1, Pages, Page, Contents, Image, Mask };
        const QByteArray w = pdfNumber(points.width());
        const QByteArray h = pdfNumber(points.height());

        Document pdf;
        pdf.addObject(Catalog, "<< /Type /Catalog /Pages 2 0 R >>");
        pdf.addObject(Pages, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
        pdf.addObject(Page,
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + w + ' ' + h
                + "] /Resources << /XObject << /Im0 5 0 R >> >> /Contents 4 0 R >>");
        // The image space is the unit square: scale it to the page.
        const QByteArray drawing = "q\n" + w + " 0 0 " + h + " 0 0 cm\n/Im0 Do\nQ";
        pdf.addObject(Contents, "<< /Length " + QByteArray::number(drawing.size()) + " >>", &drawing);

        const QByteArray colorStream = joined(*color);
        // Object 6 is named only when it is also written below; an opaque image ends at object 5.
        const QByteArray maskReference = alpha ? QByteArray(" /SMask 6 0 R") : QByteArray();
        pdf.addObject(
            Image, imageDictionary(width, height, 3, "/DeviceRGB", colorStream.size(), maskReference), &colorStream);
        if (alpha) {
            const QByteArray alphaStream = joined(*alpha);
            pdf.addObject(
                Mask, imageDictionary(width, height, 1, "/DeviceGray", alphaStream.size(), QByteArray()), &alphaStream);
        }
        return pdf.finish(Catalog);
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
}

} // namespace glimark
