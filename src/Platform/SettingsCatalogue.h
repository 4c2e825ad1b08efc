#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QString>

namespace glimark {

// A setting's key in the settings file. Converts to the key text, so every `Settings` call
// that takes a key takes the entry itself.
struct SettingKey
{
    constexpr SettingKey(const char *text)
        : key(text)
    { }

    QLatin1StringView key;

    QString name() const { return QString(key); }
    operator QString() const { return name(); }
};

// A setting that reads as `fallback` until the user picks another value. Text settings (enums
// among them, stored as their raw strings) keep their fallback as Latin-1 text.
template <typename T> struct TypedSetting : SettingKey
{
    template <typename V>
    constexpr TypedSetting(const char *text, const V &value)
        : SettingKey(text)
        , fallback(value)
    { }

    T fallback;
};

using BoolSetting = TypedSetting<bool>;
using IntSetting = TypedSetting<qint64>;
using TextSetting = TypedSetting<QLatin1StringView>;

// Every setting the program keeps, each key and default written here and nowhere else. Plain
// `SettingKey`s have no default of their own: counters, dates, remembered places and structured
// values whose reader decides what absence means.
namespace Setting {

// After a capture.
inline constexpr BoolSetting afterCaptureShow { "afterCaptureShow", true };
inline constexpr BoolSetting afterCaptureCopy { "afterCaptureCopy", false };
inline constexpr BoolSetting afterCaptureSaveToDisk { "afterCaptureSaveToDisk", false };
inline constexpr BoolSetting afterCaptureQuickAccess { "afterCaptureQuickAccess", false };
inline constexpr TextSetting quickAccessCorner { "quickAccessCorner", "bottomRight" };

// While capturing.
inline constexpr IntSetting captureDelay { "captureDelay", 0 };
inline constexpr BoolSetting captureSound { "captureSound", false };
inline constexpr BoolSetting adjustRegionBeforeCapture { "adjustRegionBeforeCapture", false };
inline constexpr BoolSetting freezeScreenWhileSelecting { "freezeScreenWhileSelecting", false };
inline constexpr BoolSetting showMagnifierWhileSelecting { "showMagnifierWhileSelecting", true };
inline constexpr BoolSetting hideDesktopIconsWhileCapturing { "hideDesktopIconsWhileCapturing", false };
inline constexpr BoolSetting windowCaptureShadow { "windowCaptureShadow", true };
inline constexpr BoolSetting windowCaptureTransparentBackground { "windowCaptureTransparentBackground", true };
inline constexpr SettingKey lastRegionRect { "lastRegionRect" };
inline constexpr BoolSetting watchSystemScreenshots { "watchSystemScreenshots", false };
inline constexpr TextSetting systemScreenshotsFolderBookmark { "systemScreenshotsFolderBookmark", "" };

// Saving and copying.
inline constexpr TextSetting exportFormat { "exportFormat", "png" };
inline constexpr SettingKey jpegQuality { "jpegQuality" };
inline constexpr SettingKey webpQuality { "webpQuality" };
inline constexpr TextSetting defaultSaveFolder { "defaultSaveFolder", "" };
inline constexpr SettingKey defaultSaveFolderBookmark { "defaultSaveFolderBookmark" };
// The folder of the last image saved through the panel, where the next panel opens when no
// default save folder is set.
inline constexpr TextSetting lastSaveFolder { "lastSaveFolder", "" };
inline constexpr BoolSetting autoCopyAfterSave { "autoCopyAfterSave", false };
inline constexpr BoolSetting copyAtFullSize { "copyAtFullSize", false };
inline constexpr BoolSetting alsoSaveGlimarkDocument { "alsoSaveGlimarkDocument", false };
inline constexpr SettingKey reviewExportCount { "reviewExportCount" };
inline constexpr SettingKey reviewFirstLaunch { "reviewFirstLaunch" };

// General.
inline constexpr TextSetting settingsTab { "settingsTab", "general" };
inline constexpr TextSetting appearance { "appearance", "system" };
inline constexpr TextSetting appLanguage { "appLanguage", "system" };
// The chosen language as a one-element list, the first entry winning over `appLanguage`.
inline constexpr SettingKey appleLanguages { "AppleLanguages" };
inline constexpr BoolSetting showInDock { "showInDock", false };
inline constexpr BoolSetting showInMenuBar { "showInMenuBar", true };
inline constexpr BoolSetting showOnboardingOnLaunch { "showOnboardingOnLaunch", true };
inline constexpr BoolSetting didShowOnboarding { "didShowOnboarding", false };
inline constexpr BoolSetting whatsNew2Shown { "whatsNew2Shown", false };
inline constexpr BoolSetting updatesCheckAutomatically { "updatesCheckAutomatically", true };
inline constexpr SettingKey updatesLastCheck { "updatesLastCheck" };
inline constexpr SettingKey newsletterFirstLaunch { "newsletterFirstLaunch" };
inline constexpr SettingKey newsletterNextPrompt { "newsletterNextPrompt" };
inline constexpr SettingKey newsletterCaptureCount { "newsletterCaptureCount" };
inline constexpr BoolSetting newsletterSubscribed { "newsletterSubscribed", false };

// History.
inline constexpr BoolSetting historyEnabled { "historyEnabled", true };
inline constexpr IntSetting historyRetentionDays { "historyRetentionDays", 30 };

// Windows.
inline constexpr BoolSetting showOptionsBar { "showOptionsBar", true };
inline constexpr BoolSetting liveTextEnabled { "liveTextEnabled", false };
inline constexpr SettingKey sharpenAmount { "sharpenAmount" };
inline constexpr SettingKey editorToolbar { "toolbar/editor" };
inline constexpr SettingKey startWindowFrame { "GlimarkStartWindow" };
inline constexpr SettingKey recentDocuments { "recentDocuments" };

// Frame and watermark.
inline constexpr BoolSetting frameApplyAlways { "frameApplyAlways", false };
inline constexpr BoolSetting frameLastOn { "frameLastOn", false };
inline constexpr SettingKey frameStyle { "frameStyle" };
inline constexpr BoolSetting watermarkLastOn { "watermarkLastOn", false };
inline constexpr SettingKey watermarkStyle { "watermarkStyle" };

// The next mark's style, per tool. Absent means the tool's own default.
inline constexpr SettingKey savedAnnotationStyles { "savedAnnotationStyles" };
inline constexpr SettingKey defaultColor { "defaultColor" };
inline constexpr SettingKey defaultLineWidth { "defaultLineWidth" };
inline constexpr SettingKey defaultArrowHead { "defaultArrowHead" };
inline constexpr SettingKey defaultTextSize { "defaultTextSize" };
inline constexpr SettingKey defaultObscureStyle { "defaultObscureStyle" };
inline constexpr SettingKey defaultObscureStrength { "defaultObscureStrength" };
inline constexpr SettingKey defaultHighlightOpacity { "defaultHighlightOpacity" };
inline constexpr SettingKey defaultSpotlightDim { "defaultSpotlightDim" };
inline constexpr SettingKey defaultSpotlightEllipse { "defaultSpotlightEllipse" };
inline constexpr SettingKey defaultStampKind { "defaultStampKind" };

// Every key above, for checks over the whole catalogue.
const QList<SettingKey> &all();

} // namespace Setting

} // namespace glimark
