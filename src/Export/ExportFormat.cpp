/*
 * Holds what the program knows about each export format: its names, extension, MIME type and
 * remembered quality. rawValue() is the base: label() and ext() derive from it, and
 * exportFormatFromRaw() inverts it by searching allExportFormats(). The quality functions reach
 * the settings through qualityKey(), which has a key for the lossy formats alone.
 */
#include "Export/ExportFormat.h"

#include "Platform/Settings.h"

namespace glimark {

namespace {

constexpr double kDefaultLossyQuality = 0.9;

// Nothing means the format has no quality to remember; quality() and setQuality() both rely on
// that. The cases here must match isLossy().
std::optional<QString> qualityKey(ExportFormat format)
{
    switch (format) {
    case ExportFormat::jpeg:
        return Setting::jpegQuality.name();
    case ExportFormat::webp:
        return Setting::webpQuality.name();
    default:
        return std::nullopt;
    }
}

} // namespace

const QList<ExportFormat> &allExportFormats()
{
    // A format left out of this list could not be parsed back from its raw value, as the search
    // runs over it.
    static const QList<ExportFormat> formats { ExportFormat::png, ExportFormat::jpeg, ExportFormat::webp,
        ExportFormat::pdf, ExportFormat::tiff, ExportFormat::gif, ExportFormat::bmp };
    return formats;
}

QString rawValue(ExportFormat format)
{
    switch (format) {
    case ExportFormat::png:
        return QStringLiteral("png");
    case ExportFormat::jpeg:
        return QStringLiteral("jpeg");
    case ExportFormat::webp:
        return QStringLiteral("webp");
    case ExportFormat::pdf:
        return QStringLiteral("pdf");
    case ExportFormat::tiff:
        return QStringLiteral("tiff");
    case ExportFormat::gif:
        return QStringLiteral("gif");
    case ExportFormat::bmp:
        return QStringLiteral("bmp");
    }
    // Reached only by a value that is none of the enumerators, as every case returns above.
    return QStringLiteral("png");
}

std::optional<ExportFormat> exportFormatFromRaw(const QString &raw)
{
    for (ExportFormat format : allExportFormats()) {
        if (raw == rawValue(format))
            return format;
    }
    return std::nullopt;
}

QString label(ExportFormat format)
{
    // Upper-casing the raw value would give "WEBP".
    if (format == ExportFormat::webp)
        return QStringLiteral("WebP");
    return rawValue(format).toUpper();
}

QString ext(ExportFormat format)
{
    // The one extension that differs from the raw value, so an extension cannot be fed to
    // exportFormatFromRaw() in general.
    if (format == ExportFormat::jpeg)
        return QStringLiteral("jpg");
    return rawValue(format);
}

QString mimeType(ExportFormat format)
{
    switch (format) {
    case ExportFormat::png:
        return QStringLiteral("image/png");
    case ExportFormat::jpeg:
        return QStringLiteral("image/jpeg");
    case ExportFormat::webp:
        return QStringLiteral("image/webp");
    case ExportFormat::pdf:
        return QStringLiteral("application/pdf");
    case ExportFormat::tiff:
        return QStringLiteral("image/tiff");
    case ExportFormat::gif:
        return QStringLiteral("image/gif");
    case ExportFormat::bmp:
        return QStringLiteral("image/bmp");
    }
    return QStringLiteral("image/png");
}

bool isLossy(ExportFormat format)
{
    return format == ExportFormat::jpeg || format == ExportFormat::webp;
}

double quality(ExportFormat format, const Settings &settings)
{
    const std::optional<QString> key = qualityKey(format);
    if (!key)
        return 1.0;
    // Returned as stored, without a range check; jpegCompressionFactor() limits its own input to 0
    // … 1.
    return settings.storedDouble(*key).value_or(kDefaultLossyQuality);
}

void setQuality(ExportFormat format, double value, Settings &settings)
{
    if (const std::optional<QString> key = qualityKey(format))
        settings.setValue(*key, value);
}

ExportFormat storedExportFormat(const Settings &settings)
{
    // Hands over the parser, so stored text is matched by the same exact comparison as elsewhere.
    return settings.enumValue(Setting::exportFormat, exportFormatFromRaw);
}

} // namespace glimark
