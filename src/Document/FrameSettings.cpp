/*
 * Keeps the last used frame and watermark in the settings, and the logo as a separate PNG file.
 * Remembering stores an on/off flag and, when something is on, its style as JSON; a new capture
 * reads both back, with default styles as the fallback. The logo bytes are stripped from the
 * watermark before its JSON is stored and filled in again from the file when it is read. That file
 * is replaced either by importing a picture or by remembering a watermark that brings a different
 * logo.
 */
#include "Document/FrameSettings.h"

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

#include "Document/GlimarkDocument.h"
#include "Platform/PrivateFolder.h"

namespace glimark {

namespace {

// Descends through arrays and objects. Strings, booleans and null count as finite, and so does an
// empty array or object.
bool allNumbersFinite(const QJsonValue &value)
{
    if (value.isDouble())
        return std::isfinite(value.toDouble());
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::all_of(array.begin(), array.end(), [](const QJsonValue &v) { return allNumbersFinite(v); });
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        return std::all_of(object.begin(), object.end(), [](const QJsonValue &v) { return allNumbersFinite(v); });
    }
    return true;
}

// JSON has no infinities or NaN: such a value is not written, and the earlier one stays.
void storeJson(Settings &settings, const QString &key, const QJsonObject &object)
{
    if (allNumbersFinite(object))
        settings.setJson(key, QJsonDocument(object));
}

// A missing setting becomes a JSON null and an array is passed on as it is. The callers hand the
// result to fromJson() and use a default style when that yields nothing.
QJsonValue storedObject(const Settings &settings, const QString &key)
{
    const std::optional<QJsonDocument> document = settings.storedJson(key);
    if (!document)
        return QJsonValue();
    return document->isObject() ? QJsonValue(document->object()) : QJsonValue(document->array());
}

std::optional<QByteArray> readLogoCopy()
{
    const std::optional<QString> path = FrameSettings::logoPath();
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll() returns whatever it got before an error, so without this check a truncated logo
    // would pass for a whole one.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// Replaces the logo copy atomically; an earlier copy stays when anything fails.
bool writeLogoCopy(const QByteArray &bytes)
{
    const std::optional<QString> destination = FrameSettings::logoPath();
    // QSaveFile does not create missing folders, so the folder has to exist before the file is
    // opened.
    if (!destination || !PrivateFolder::makePath(QFileInfo(*destination).absolutePath()))
        return false;
    QSaveFile file(*destination);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The bytes go to a temporary file that only commit() moves into place. A short write skips
    // commit(), and the temporary file is then discarded on destruction.
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

// The "apply always" setting gates everything; after it, the frame and the watermark each depend
// on their own flag, so either may be present without the other.
FrameSettings::Start FrameSettings::forNewCapture(const Settings &settings)
{
    Start start;
    if (!settings.value(Setting::frameApplyAlways))
        return start;
    if (settings.value(Setting::frameLastOn))
        start.frame = rememberedFrame(settings);
    if (settings.value(Setting::watermarkLastOn)) {
        // The logo copy is already loaded into the watermark when isVisible() is asked.
        Watermark watermark = rememberedWatermark(settings);
        if (watermark.isVisible())
            start.watermark = std::move(watermark);
    }
    return start;
}

FrameStyle FrameSettings::rememberedFrame(const Settings &settings)
{
    return FrameStyle::fromJson(storedObject(settings, Setting::frameStyle)).value_or(FrameStyle());
}

Watermark FrameSettings::rememberedWatermark(const Settings &settings)
{
    Watermark watermark = Watermark::fromJson(storedObject(settings, Setting::watermarkStyle)).value_or(Watermark());
    // This overwrites any image data that came with the stored style; when the copy is missing or
    // unreadable, the watermark has no logo.
    watermark.imageData = readLogoCopy();
    return watermark;
}

void FrameSettings::remember(const std::optional<FrameStyle> &frame, Settings &settings)
{
    // The flag is stored even if storeJson() then declines the style for a non-finite number; in
    // that case the earlier style is the one restored.
    settings.setValue(Setting::frameLastOn, frame.has_value());
    if (frame)
        storeJson(settings, Setting::frameStyle, frame->toJson());
}

// The logo file is written only when the watermark carries a logo that differs from the copy on
// disk, and a missing copy counts as different. A watermark without a logo leaves the file alone.
// A failed write is not reported, and the earlier copy remains.
void FrameSettings::remember(const std::optional<Watermark> &watermark, Settings &settings)
{
    settings.setValue(Setting::watermarkLastOn, watermark.has_value());
    if (watermark) {
        // The logo is removed from a copy, because the original is still needed below to update
        // the logo file.
        Watermark withoutLogo = *watermark;
        withoutLogo.imageData.reset();
        storeJson(settings, Setting::watermarkStyle, withoutLogo.toJson());
        // A document may bring its own logo: new captures must get the logo the user saw, so
        // the copy follows the remembered watermark.
        if (watermark->imageData && watermark->imageData != readLogoCopy())
            writeLogoCopy(*watermark->imageData);
    }
}

std::optional<QString> FrameSettings::logoPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        return std::nullopt;
    return folder + QStringLiteral("/Watermark/logo.png");
}

std::optional<QByteArray> FrameSettings::importLogo(const QString &path, LogoError *error, QString *detail)
{
    const auto failed = [&](LogoError kind, const QString &text) -> std::optional<QByteArray> {
        if (error)
            *error = kind;
        if (detail)
            *detail = text;
        return std::nullopt;
    };

    // QImageReader's allocation limit applies to the whole process and has to be in place before
    // the decoding starts.
    GlimarkDocument::applyImageAllocationLimit();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The size before the orientation is applied; the longer side stays the longer side.
    const QSize size = reader.size();
    // Asking for the smaller size up front lets a decoder that supports it avoid building the full
    // image. If the limit were 1000, a 4000 by 2000 picture would become 1000 by 500; smaller
    // pictures are not enlarged.
    if (size.isValid() && std::max(size.width(), size.height()) > kMaxLogoPixels)
        reader.setScaledSize(size.scaled(kMaxLogoPixels, kMaxLogoPixels, Qt::KeepAspectRatio));
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return failed(LogoError::unreadable, reader.errorString());
    // Decoders that report no size up front are scaled after reading.
    if (std::max(image.width(), image.height()) > kMaxLogoPixels)
        image = image.scaled(kMaxLogoPixels, kMaxLogoPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    const std::optional<QByteArray> png = GlimarkDocument::pngData(image);
    // An image that decoded but cannot be encoded is also reported as unreadable, with an empty
    // detail text.
    if (!png)
        return failed(LogoError::unreadable, QString());

    const std::optional<QString> destination = logoPath();
    if (!destination)
        return png;
    const QString folder = QFileInfo(*destination).absolutePath();
    if (!PrivateFolder::makePath(folder))
        return failed(LogoError::fileSystem, QStringLiteral("Could not create %1").arg(folder));
    QSaveFile file(*destination);
    if (!file.open(QIODevice::WriteOnly))
        return failed(LogoError::fileSystem, file.errorString());
    // Until commit() succeeds the earlier logo is untouched, so each failure return above and here
    // leaves it in use.
    if (file.write(*png) != png->size() || !file.commit())
        return failed(LogoError::fileSystem, file.errorString());
    return png;
}

} // namespace glimark
