#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>

namespace glimark {

// One-page PDF documents holding a single image losslessly: the page is the image's point size
// (72 points to the inch) and the image fills it at its own pixel resolution, as a Flate stream
// with the PNG predictors, with a soft mask when any pixel is transparent.
class PdfWriter
{
public:
    static std::optional<QByteArray> imagePage(const QImage &image);
};

} // namespace glimark
