/*
 * Names the program's settings once and lets both the constants and the list of keys grow from
 * that one table. GLIMARK_SETTINGS takes a macro X and applies it to each entry; this header
 * expands it into constants in `Setting`, and `Setting::all()` expands it again into a list. A
 * SettingKey carries just the stored key text, and TypedSetting derives from it to add the value
 * used when nothing usable is stored. Settings picks its `value` overload by the entry's type, so
 * changing a BoolSetting to an IntSetting in the table also changes how the stored value is
 * parsed.
 */
#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QString>

#include "Platform/BrandColor.h"

namespace glimark {

// A setting's key in the settings file. Converts to the key text, so every `Settings` call
// that takes a key takes the entry itself.
struct SettingKey
{
    // Keeps a view of `text`, not a copy, so the characters must outlive the entry; the string
    // literals in the table last as long as the program. Not explicit, so a literal can stand
    // where a SettingKey is expected. Being constexpr lets the constants below be built at compile
    // time, the key's length included, so code that runs during static initialisation finds them
    // ready.
    constexpr SettingKey(const char *text)
        : key(text)
    { }

    // This text, not the C++ name, is what the file is searched for, and the two can differ:
    // `startWindowFrame` is kept under "GlimarkStartWindow". Changing the text leaves values
    // already stored under the old key unread. In the INI file QSettings turns the part before a
    // slash into a section, so "toolbar/editor" is the key `editor` under [toolbar], while a key
    // without a slash goes under [General].
    QLatin1StringView key;

    // Makes a new QString from the Latin-1 text on each call, so the result does not depend on the
    // entry's lifetime.
    QString name() const { return QString(key); }
    // Not explicit, so `isStored(Setting::jpegQuality)` compiles although the parameter is a
    // `const QString &`; the temporary lasts for the call. Only the key passes through, a default
    // does not: with nothing stored or registered, `boolValue(Setting::afterCaptureShow)` gives
    // false, the parameter's own default, while `value(Setting::afterCaptureShow)` gives true.
    operator QString() const { return name(); }
};

// A setting that reads as `fallback` until the user picks another value. Text settings (enums
// among them, stored as their raw strings) keep their fallback as Latin-1 text.
template <typename T> struct TypedSetting : SettingKey
{
    // V is separate from T so that an entry can write its default as a plain literal: 20 becomes
    // the double 20.0, and "png" a Latin-1 view of the literal. The parentheses around `value`
    // matter, as braces would refuse the step from int to double. They also let unsuitable
    // conversions through: 0.5 in an IntSetting would become 0, and the text "false" in a
    // BoolSetting would become true, so the default must match the type.
    template <typename V>
    constexpr TypedSetting(const char *text, const V &value)
        : SettingKey(text)
        , fallback(value)
    { }

    // Used by the `value` reads when the key is neither stored in a readable form nor registered
    // in memory; a registered default wins over it. With nothing stored or registered,
    // `historyRetentionDays` reads 30. Reading does not write it to the file, so a new default
    // here reaches users who never set the key, while a stored value stays. For text it is a view
    // like `key`, and Settings makes a QString of it when reading.
    T fallback;
};

using BoolSetting = TypedSetting<bool>;
using IntSetting = TypedSetting<qint64>;
using DoubleSetting = TypedSetting<double>;
using TextSetting = TypedSetting<QLatin1StringView>;

// Every setting the program keeps, each key and default written here and nowhere else: the type,
// the name in `Setting`, the key and the default. Plain `SettingKey`s have no default of their
// own: counters, dates, remembered places and structured values whose reader decides what
// absence means.
#define GLIMARK_SETTINGS(X)                                                                                            \
    /* After a capture. */                                                                                             \
    X(BoolSetting, afterCaptureShow, "afterCaptureShow", true)                                                         \
    X(BoolSetting, afterCaptureCopy, "afterCaptureCopy", false)                                                        \
    X(BoolSetting, afterCaptureSaveToDisk, "afterCaptureSaveToDisk", false)                                            \
    X(BoolSetting, afterCaptureQuickAccess, "afterCaptureQuickAccess", false)                                          \
    X(TextSetting, quickAccessCorner, "quickAccessCorner", "bottomRight")                                              \
    /* While capturing. */                                                                                             \
    X(IntSetting, captureDelay, "captureDelay", 0)                                                                     \
    X(BoolSetting, captureSound, "captureSound", false)                                                                \
    X(BoolSetting, adjustRegionBeforeCapture, "adjustRegionBeforeCapture", false)                                      \
    X(BoolSetting, freezeScreenWhileSelecting, "freezeScreenWhileSelecting", false)                                    \
    X(BoolSetting, showMagnifierWhileSelecting, "showMagnifierWhileSelecting", true)                                   \
    X(BoolSetting, hideDesktopIconsWhileCapturing, "hideDesktopIconsWhileCapturing", false)                            \
    X(BoolSetting, windowCaptureShadow, "windowCaptureShadow", true)                                                   \
    X(BoolSetting, windowCaptureTransparentBackground, "windowCaptureTransparentBackground", true)                     \
    X(SettingKey, lastRegionRect, "lastRegionRect")                                                                    \
    X(BoolSetting, watchSystemScreenshots, "watchSystemScreenshots", false)                                            \
    X(TextSetting, systemScreenshotsFolderBookmark, "systemScreenshotsFolderBookmark", "")                             \
    /* Saving and copying. */                                                                                          \
    X(TextSetting, exportFormat, "exportFormat", "png")                                                                \
    X(SettingKey, jpegQuality, "jpegQuality")                                                                          \
    X(SettingKey, webpQuality, "webpQuality")                                                                          \
    X(TextSetting, defaultSaveFolder, "defaultSaveFolder", "")                                                         \
    X(SettingKey, defaultSaveFolderBookmark, "defaultSaveFolderBookmark")                                              \
    /* The folder of the last image saved through the panel, where the next panel opens when */                        \
    /* no default save folder is set. */                                                                               \
    X(TextSetting, lastSaveFolder, "lastSaveFolder", "")                                                               \
    X(BoolSetting, autoCopyAfterSave, "autoCopyAfterSave", false)                                                      \
    X(BoolSetting, copyAtFullSize, "copyAtFullSize", false)                                                            \
    X(BoolSetting, alsoSaveGlimarkDocument, "alsoSaveGlimarkDocument", false)                                          \
    X(SettingKey, reviewExportCount, "reviewExportCount")                                                              \
    X(SettingKey, reviewFirstLaunch, "reviewFirstLaunch")                                                              \
    /* General. */                                                                                                     \
    X(TextSetting, settingsTab, "settingsTab", "general")                                                              \
    X(TextSetting, appearance, "appearance", "system")                                                                 \
    X(TextSetting, appLanguage, "appLanguage", "system")                                                               \
    /* The chosen language as a one-element list, the first entry winning over `appLanguage`. */                       \
    X(SettingKey, appleLanguages, "AppleLanguages")                                                                    \
    X(BoolSetting, showInDock, "showInDock", false)                                                                    \
    X(BoolSetting, showInMenuBar, "showInMenuBar", true)                                                               \
    X(BoolSetting, showOnboardingOnLaunch, "showOnboardingOnLaunch", true)                                             \
    X(BoolSetting, didShowOnboarding, "didShowOnboarding", false)                                                      \
    X(BoolSetting, whatsNew2Shown, "whatsNew2Shown", false)                                                            \
    X(BoolSetting, updatesCheckAutomatically, "updatesCheckAutomatically", true)                                       \
    X(SettingKey, updatesLastCheck, "updatesLastCheck")                                                                \
    X(SettingKey, newsletterFirstLaunch, "newsletterFirstLaunch")                                                      \
    X(SettingKey, newsletterNextPrompt, "newsletterNextPrompt")                                                        \
    X(SettingKey, newsletterCaptureCount, "newsletterCaptureCount")                                                    \
    X(BoolSetting, newsletterSubscribed, "newsletterSubscribed", false)                                                \
    /* History. */                                                                                                     \
    X(BoolSetting, historyEnabled, "historyEnabled", true)                                                             \
    X(IntSetting, historyRetentionDays, "historyRetentionDays", 30)                                                    \
    /* Windows. */                                                                                                     \
    X(BoolSetting, showOptionsBar, "showOptionsBar", true)                                                             \
    X(BoolSetting, liveTextEnabled, "liveTextEnabled", false)                                                          \
    X(SettingKey, sharpenAmount, "sharpenAmount")                                                                      \
    X(SettingKey, editorToolbar, "toolbar/editor")                                                                     \
    X(SettingKey, startWindowFrame, "GlimarkStartWindow")                                                              \
    X(SettingKey, recentDocuments, "recentDocuments")                                                                  \
    /* Frame and watermark. */                                                                                         \
    X(BoolSetting, frameApplyAlways, "frameApplyAlways", false)                                                        \
    X(BoolSetting, frameLastOn, "frameLastOn", false)                                                                  \
    X(SettingKey, frameStyle, "frameStyle")                                                                            \
    X(BoolSetting, watermarkLastOn, "watermarkLastOn", false)                                                          \
    X(SettingKey, watermarkStyle, "watermarkStyle")                                                                    \
    /* The next mark's style, per tool. Absent means the default here, which new marks start with. */                  \
    X(SettingKey, savedAnnotationStyles, "savedAnnotationStyles")                                                      \
    X(TextSetting, defaultColor, "defaultColor", kBrandHex)                                                            \
    X(DoubleSetting, defaultLineWidth, "defaultLineWidth", 20)                                                         \
    X(TextSetting, defaultArrowHead, "defaultArrowHead", "tapered")                                                    \
    X(DoubleSetting, defaultTextSize, "defaultTextSize", 18)                                                           \
    X(TextSetting, defaultObscureStyle, "defaultObscureStyle", "pixelate")                                             \
    X(DoubleSetting, defaultObscureStrength, "defaultObscureStrength", 1)                                              \
    X(DoubleSetting, defaultHighlightOpacity, "defaultHighlightOpacity", 0.45)                                         \
    X(DoubleSetting, defaultSpotlightDim, "defaultSpotlightDim", 0.5)                                                  \
    X(BoolSetting, defaultSpotlightEllipse, "defaultSpotlightEllipse", true)                                           \
    X(TextSetting, defaultStampKind, "defaultStampKind", "check")                                                      \
    /* The global hot key of each capture: the key code and modifier mask in the stored format (0x0900 is */           \
    /* Ctrl+Alt, 0x0B00 Ctrl+Alt+Shift; the codes 20, 21, 23 and 26 are the number-row 3, 4, 5 and 7), */              \
    /* and the name of the key. */                                                                                     \
    X(IntSetting, captureHotKeyKeyCode, "captureHotKeyKeyCode", 21)                                                    \
    X(IntSetting, captureHotKeyModifiers, "captureHotKeyModifiers", 0x0900)                                            \
    X(TextSetting, captureHotKeyKeyLabel, "captureHotKeyKeyLabel", "4")                                                \
    X(IntSetting, captureHotKeyWindowKeyCode, "captureHotKeyWindowKeyCode", 23)                                        \
    X(IntSetting, captureHotKeyWindowModifiers, "captureHotKeyWindowModifiers", 0x0900)                                \
    X(TextSetting, captureHotKeyWindowKeyLabel, "captureHotKeyWindowKeyLabel", "5")                                    \
    X(IntSetting, captureHotKeyFrontWindowKeyCode, "captureHotKeyFrontWindowKeyCode", 23)                              \
    X(IntSetting, captureHotKeyFrontWindowModifiers, "captureHotKeyFrontWindowModifiers", 0x0B00)                      \
    X(TextSetting, captureHotKeyFrontWindowKeyLabel, "captureHotKeyFrontWindowKeyLabel", "5")                          \
    X(IntSetting, captureHotKeyFullScreenKeyCode, "captureHotKeyFullScreenKeyCode", 20)                                \
    X(IntSetting, captureHotKeyFullScreenModifiers, "captureHotKeyFullScreenModifiers", 0x0900)                        \
    X(TextSetting, captureHotKeyFullScreenKeyLabel, "captureHotKeyFullScreenKeyLabel", "3")                            \
    X(IntSetting, captureHotKeyLastRegionKeyCode, "captureHotKeyLastRegionKeyCode", 21)                                \
    X(IntSetting, captureHotKeyLastRegionModifiers, "captureHotKeyLastRegionModifiers", 0x0B00)                        \
    X(TextSetting, captureHotKeyLastRegionKeyLabel, "captureHotKeyLastRegionKeyLabel", "4")                            \
    X(IntSetting, captureHotKeyCopyTextKeyCode, "captureHotKeyCopyTextKeyCode", 26)                                    \
    X(IntSetting, captureHotKeyCopyTextModifiers, "captureHotKeyCopyTextModifiers", 0x0900)                            \
    X(TextSetting, captureHotKeyCopyTextKeyLabel, "captureHotKeyCopyTextKeyLabel", "7")

namespace Setting {

// The dots gather whatever follows the name, so one macro serves both kinds of entry:
// X(IntSetting, captureDelay, "captureDelay", 0) becomes `inline constexpr IntSetting captureDelay
// { "captureDelay", 0 };`, and a SettingKey gets its key alone. A typed entry without a default
// does not compile, as the TypedSetting constructor needs both arguments. `inline` gives the
// program one object per setting however many sources include the header.
#define GLIMARK_DECLARE_SETTING(Type, name, ...) inline constexpr Type name { __VA_ARGS__ };
// Two entries with the same name clash here, but two with the same key text compile and would
// share one stored value. Hot keys come as three entries that must change together: code 21 goes
// with label "4". Each capture defaults to its own combination: `captureHotKeyKeyCode` and
// `captureHotKeyLastRegionKeyCode` share 21, but their modifiers are 0x0900 and 0x0B00. In the
// table every line but the last ends in a backslash, and notes must be block comments, since a
// line comment would swallow the entries after it.
GLIMARK_SETTINGS(GLIMARK_DECLARE_SETTING)
#undef GLIMARK_DECLARE_SETTING

// Every key above, for checks over the whole catalogue.
const QList<SettingKey> &all();

} // namespace Setting

} // namespace glimark
