/*
 * Finds barcodes in an image with ZXing, then reduces them to a sorted list without repeats.
 * read() passes a greyscale copy to the decoder and scales each result's box to the image;
 * distinct() takes such a list and keeps the first code of each payload. Neither keeps state
 * between calls.
 */
#include "Text/CodeReader.h"

#include <algorithm>
#include <exception>

// Must precede the include: it makes text() return a UTF-8 std::string, which fromStdString()
// expects.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <QLoggingCategory>
#include <QSet>

Q_LOGGING_CATEGORY(lcCodes, "glimark.text.codes")

namespace glimark::code_reader {

QList<Observation> read(const QImage &image)
{
    QList<Observation> found;
    if (image.isNull())
        return found;
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // The view borrows grey's pixels, so grey must outlive the decoding. The stride is passed
    // because QImage pads rows to four bytes: 5 pixels take 8.
    const ZXing::ImageView view(
        grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Any);
    hints.setTryHarder(true);
    ZXing::Results results;
    try {
        results = ZXing::ReadBarcodes(view, hints);
    } catch (const std::exception &error) {
        qCWarning(lcCodes) << "ZXing failed:" << error.what();
        return found;
    }
    const double width = grey.width();
    const double height = grey.height();
    for (const ZXing::Result &result : results) {
        if (!result.isValid())
            continue;
        // A code may be tilted, so the box spans the extremes of its corners.
        int left = std::numeric_limits<int>::max(), top = left, right = std::numeric_limits<int>::min(), bottom = right;
        for (const auto &point : result.position()) {
            left = std::min(left, point.x);
            right = std::max(right, point.x);
            top = std::min(top, point.y);
            bottom = std::max(bottom, point.y);
        }
        const auto format = result.format();
        // In an image 200 pixels wide, corners from 50 to 150 give left 0.25 and width 0.5.
        found.append({ QString::fromStdString(result.text()),
            format == ZXing::BarcodeFormat::QRCode || format == ZXing::BarcodeFormat::MicroQRCode,
            QRectF(left / width, top / height, (right - left) / width, (bottom - top) / height) });
    }
    return found;
}

QList<RecognizedContent::Code> distinct(const QList<Observation> &observations)
{
    QList<RecognizedContent::Code> codes;
    QSet<QString> seen;
    for (const Observation &observation : observations) {
        if (observation.payload.isEmpty() || seen.contains(observation.payload))
            continue;
        seen.insert(observation.payload);
        codes.append({ observation.payload, observation.isQR, observation.boundingBox });
    }
    // Tops compare exactly, so a code slightly higher comes first even when it is further right.
    std::stable_sort(
        codes.begin(), codes.end(), [](const RecognizedContent::Code &a, const RecognizedContent::Code &b) {
            if (a.boundingBox.top() != b.boundingBox.top())
                return a.boundingBox.top() < b.boundingBox.top();
            return a.boundingBox.left() < b.boundingBox.left();
        });
    return codes;
}

} // namespace glimark::code_reader
