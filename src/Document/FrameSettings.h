#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "Frame/FrameStyle.h"
#include "Frame/Watermark.h"
#include "Platform/Settings.h"

namespace glimark {

// Carries the user's last frame and watermark over to the next capture. Everything lives in the
// settings and in the program's own copy of the watermark logo; nothing is held in memory.
class FrameSettings
{
public:
    FrameSettings() = delete;

    // The styles are stored in the form of FrameStyle::toJson() and Watermark::toJson().

    static constexpr int kMaxLogoPixels = Watermark::kMaxLogoPixels;

    enum class LogoError {
        unreadable, // the chosen file gives no image
        fileSystem, // the copy could not be written
    };

    struct Start
    {
        std::optional<FrameStyle> frame;
        std::optional<Watermark> watermark;
    };

    // The frame and watermark a newly opened capture starts with: none unless "apply to new
    // captures" is on; then the remembered ones that were on (a watermark only when it would
    // show anything).
    static Start forNewCapture(const Settings &settings);

    static FrameStyle rememberedFrame(const Settings &settings);
    // Carries the current logo copy as its imageData, whatever its kind.
    static Watermark rememberedWatermark(const Settings &settings);

    // Record the store's new frame or watermark (absent: switched off). Switching off keeps the
    // last value so switching on again restores it; the logo is never put into the settings.
    static void remember(const std::optional<FrameStyle> &frame, Settings &settings);
    static void remember(const std::optional<Watermark> &watermark, Settings &settings);

    // "Watermark/logo.png" in the application data folder; absent when there is none.
    static std::optional<QString> logoPath();

    // Makes the logo copy from the image file at `path`: upright, scaled down to at most
    // kMaxLogoPixels on the longer side, PNG. Returns its bytes; without an application data
    // folder the bytes are returned and nothing is written. An earlier copy is replaced
    // atomically, and stays as it was when anything fails.
    static std::optional<QByteArray> importLogo(
        const QString &path, LogoError *error = nullptr, QString *detail = nullptr);
};

} // namespace glimark
