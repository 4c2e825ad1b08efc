#pragma once

#include <QImage>
#include <QList>

#include "Text/RecognizedContent.h"

namespace glimark::code_reader {

// One code as ZXing reports it, before de-duplication.
struct Observation
{
    QString payload;
    bool isQR = false;
    QRectF boundingBox; // normalized, top left
};

// Every code ZXing finds in `image`, in ZXing's order.
QList<Observation> read(const QImage &image);

// One code per distinct non-empty payload (the first seen wins), sorted top to bottom, then
// left to right; ties keep their order.
QList<RecognizedContent::Code> distinct(const QList<Observation> &observations);

} // namespace glimark::code_reader
