#pragma once

#include <optional>

#include <QList>
#include <QString>

namespace glimark {

class Settings;

// The seven file formats output images are written in. The raw value is the case name; the
// order is the order of every list of formats (the save panel's menu among them).
enum class ExportFormat { png, jpeg, webp, pdf, tiff, gif, bmp };

const QList<ExportFormat> &allExportFormats();
QString rawValue(ExportFormat format);
// Exactly the lower-case raw value: "JPEG" or "jpg" give nothing (callers fall back to png).
std::optional<ExportFormat> exportFormatFromRaw(const QString &raw);

// "PNG", "JPEG", "WebP", …
QString label(ExportFormat format);
// File extension without the dot ("jpg" for JPEG).
QString ext(ExportFormat format);
QString mimeType(ExportFormat format);
// JPEG and WebP take a quality; the others are written losslessly.
bool isLossy(ExportFormat format);

// The remembered quality, 0 … 1 (1 = best): for JPEG and WebP the number stored under their
// key, else 0.9; always 1 for the lossless formats.
double quality(ExportFormat format, const Settings &settings);
// Stores the quality of JPEG or WebP as given (no clamping); does nothing for the others.
void setQuality(ExportFormat format, double value, Settings &settings);

// The format last chosen in the export save panel, png when none (or an unknown one) is stored.
ExportFormat storedExportFormat(const Settings &settings);

} // namespace glimark
