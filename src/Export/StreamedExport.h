#pragma once

#include <functional>

#include <QSize>
#include <QString>

#include "Export/ExportFormat.h"

namespace glimark::StreamedExport {

enum class Outcome {
    written,
    declined, // nothing written: take the usual way
    failed, // the destination could not be written
};

// Turns the PNG file at `source`, with nothing drawn on it, into a PNG or WebP file at
// `destination` while it is being decoded: the bytes that reading it with PngDecoder, flattening
// and ExportEncoder::data() give, without the image ever being held as a QImage. Declined for
// other formats and for files this way does not take (those the fast decoder leaves to Qt's
// reader, interlaced ones, ones with a transparent pixel); failed, with `error` set to the
// system's error number, when writing the destination fails. `passesThrough` says, for the
// image's pixel size, whether the export would give its pixels unchanged; declined when not.
Outcome convertPng(const QString &source, const std::function<bool(QSize)> &passesThrough, ExportFormat format,
    double quality, const QString &destination, int *error = nullptr);

} // namespace glimark::StreamedExport
