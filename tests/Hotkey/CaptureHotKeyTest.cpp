/*
 * Checks how a hot key record is read from settings, built from a pressed key, shown and compared
 * with other actions' keys, and what each capture action asks of the capture service. The larger
 * tests walk a table of cases, with a trace naming the current row so a failure points at it.
 * Settings tests start from a new store with the defaults registered, since loading falls back to
 * those when a field is absent or unusable. No key is grabbed: presses are plain arguments and
 * captures go to a recording service.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "FakeHotKeys.h"
#include "Hotkey/CaptureAction.h"
#include "Hotkey/CaptureHotKey.h"
#include "Hotkey/HotKeyKeys.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

// The directory is declared before the settings because the file path comes from it; members are
// destroyed in reverse order, so the settings go away while the directory still exists. GoogleTest
// builds a new fixture for each test, so values stored by one don't reach the next.
struct HotKeySettings : ::testing::Test
{
    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("glimark.conf")) };
    void SetUp() override { CaptureHotKey::registerDefaults(settings); }
};

} // namespace

TEST_F(HotKeySettings, NothingStored_LoadsTheDefaults_ShownTheDesktopsWay)
{
    const struct
    {
        CaptureAction action;
        QString shown;
        // The symbol without Shift: Ctrl+Alt+Shift+5 still expects '5', as Shift is held in the
        // modifiers and not in the key code.
        quint32 keysym;
    } cases[] = {
        { CaptureAction::region, QStringLiteral("Ctrl+Alt+4"), '4' },
        { CaptureAction::window, QStringLiteral("Ctrl+Alt+5"), '5' },
        { CaptureAction::frontWindow, QStringLiteral("Ctrl+Alt+Shift+5"), '5' },
        { CaptureAction::fullScreen, QStringLiteral("Ctrl+Alt+3"), '3' },
        { CaptureAction::lastRegion, QStringLiteral("Ctrl+Alt+Shift+4"), '4' },
        { CaptureAction::copyText, QStringLiteral("Ctrl+Alt+7"), '7' },
    };
    // An assertion and not an expectation, since the loop pairs rows with actions by index and a
    // seventh action would read past the array.
    ASSERT_EQ(allCaptureActions().size(), 6);
    for (qsizetype i = 0; i < allCaptureActions().size(); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(rawValue(c.action).toStdString());
        EXPECT_EQ(allCaptureActions().at(i), c.action);
        const CaptureHotKey key = CaptureHotKey::load(c.action, settings);
        EXPECT_EQ(key, CaptureHotKey::defaultHotKey(c.action));
        EXPECT_EQ(key.displayString(), c.shown);
        EXPECT_EQ(HotKeyKeys::keysym(key.keyCode), c.keysym);
        // The menus show the same key.
        EXPECT_EQ(key.keySequence(), QKeySequence::fromString(c.shown));
    }
    // Registering wrote nothing.
    EXPECT_FALSE(settings.isStored(QStringLiteral("captureHotKeyKeyCode")));
    // Region's setting has no action in its name, while this one carries Window.
    EXPECT_EQ(CaptureHotKey::keyCodeKey(CaptureAction::window), QStringLiteral("captureHotKeyWindowKeyCode"));
}

// The hot keys' settings are entries of the settings catalogue like every other setting.
TEST(CaptureHotKey, EveryKeyIsACatalogueEntry)
{
    QStringList catalogue;
    for (const SettingKey &setting : Setting::all())
        catalogue << setting.name();
    for (CaptureAction action : allCaptureActions()) {
        for (const QString &key : { CaptureHotKey::keyCodeKey(action), CaptureHotKey::modifiersKey(action),
                 CaptureHotKey::keyLabelKey(action) })
            EXPECT_TRUE(catalogue.contains(key)) << qPrintable(key);
    }
}

TEST_F(HotKeySettings, EachStoredFieldReadsByItself_BadValuesFallBackToTheDefault)
{
    // Both out-of-range numbers would survive a plain cast to 32 bits: -1 would become 4294967295
    // and 4294967296 would become 0. They must give region's default 21 instead, while 4294967295
    // itself is the largest value that fits and is kept.
    const struct
    {
        QVariant storedKeyCode;
        quint32 expected;
    } cases[] = {
        { qint64(-1), 21 },
        { qint64(4294967296LL), 21 },
        { QStringLiteral("four"), 21 },
        { qint64(4294967295LL), 4294967295U },
        { qint64(25), 25 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.storedKeyCode.toString().toStdString());
        settings.setValue(QStringLiteral("captureHotKeyKeyCode"), c.storedKeyCode);
        // Valid modifiers and a label are stored beside a bad key code to show that one rejected
        // field doesn't discard the others. Region's default modifiers are 0x0900, so 0x1000 can't
        // come from the fallback.
        settings.setValue(QStringLiteral("captureHotKeyModifiers"), qint64(0x1000));
        settings.setValue(QStringLiteral("captureHotKeyKeyLabel"), QStringLiteral("Q"));
        const CaptureHotKey key = CaptureHotKey::load(CaptureAction::region, settings);
        EXPECT_EQ(key.keyCode, c.expected);
        EXPECT_EQ(key.modifiers, 0x1000U);
        EXPECT_EQ(key.keyLabel, QStringLiteral("Q"));
        // The text comes from the stored label and not from the key code: code 21 is region's 4
        // key, yet the result reads Meta+Q.
        EXPECT_EQ(key.displayString(), QStringLiteral("Meta+Q"));
    }
}

TEST(CaptureHotKey, FromAPressedKey)
{
    const auto ctrl = Qt::ControlModifier;
    // The modifier bits add up: 0x0100 is Ctrl, 0x0200 Shift, 0x0800 Alt and 0x1000 Meta, so
    // Ctrl+Alt+Shift gives 0x0B00 and all four give 0x1B00.
    const struct
    {
        const char *name;
        // Code 0 is a real key here, so a missing code needs its own empty state and can't be
        // tested as zero.
        std::optional<quint32> keyCode;
        QString characters;
        Qt::KeyboardModifiers modifiers;
        std::optional<CaptureHotKey> expected;
        QString shown;
    } cases[] = {
        { "shift alone is enough", 0, QStringLiteral("A"), Qt::ShiftModifier,
            CaptureHotKey { 0, 0x0200, QStringLiteral("A") }, QStringLiteral("Shift+A") },
        { "no modifier gives nothing", 0, QStringLiteral("a"), {}, std::nullopt, {} },
        { "keypad flag is not a modifier", 0, QStringLiteral("a"), Qt::KeypadModifier, std::nullopt, {} },
        { "letters are upper case", 0, QStringLiteral("a"), ctrl, CaptureHotKey { 0, 0x0100, QStringLiteral("A") },
            QStringLiteral("Ctrl+A") },
        { "a key that types nothing", 122, QString(), ctrl, CaptureHotKey { 122, 0x0100, QStringLiteral("Key 122") },
            QStringLiteral("Ctrl+Key 122") },
        { "space by name", 49, QStringLiteral(" "), ctrl, CaptureHotKey { 49, 0x0100, QStringLiteral("Space") },
            QStringLiteral("Ctrl+Space") },
        { "return by symbol", 36, QString(), ctrl, CaptureHotKey { 36, 0x0100, QStringLiteral("\u21A9") },
            QStringLiteral("Ctrl+\u21A9") },
        { "shifted label", 23, QStringLiteral("%"), ctrl | Qt::AltModifier | Qt::ShiftModifier,
            CaptureHotKey { 23, 0x0B00, QStringLiteral("%") }, QStringLiteral("Ctrl+Alt+Shift+%") },
        { "a key without a code", std::nullopt, QStringLiteral("x"), ctrl, std::nullopt, {} },
        { "all four, in the desktop's order", 21, QStringLiteral("4"),
            Qt::MetaModifier | Qt::ShiftModifier | Qt::AltModifier | ctrl,
            CaptureHotKey { 21, 0x1B00, QStringLiteral("4") }, QStringLiteral("Meta+Ctrl+Alt+Shift+4") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<CaptureHotKey> key = CaptureHotKey::fromKey(c.keyCode, c.characters, c.modifiers);
        EXPECT_EQ(key, c.expected);
        if (key) {
            EXPECT_EQ(key->displayString(), c.shown);
        }
    }
}

TEST_F(HotKeySettings, Conflicts_CompareKeyAndModifiersOnly)
{
    const struct
    {
        const char *name;
        CaptureHotKey candidate;
        // The action being edited is left out of the comparison, so its own key isn't a conflict:
        // region's Ctrl+Alt+4 gives none for region, but gives region when window asks for it.
        CaptureAction excluding;
        std::optional<CaptureAction> expected;
    } cases[] = {
        { "own record", CaptureHotKey::defaultHotKey(CaptureAction::region), CaptureAction::region, std::nullopt },
        { "another action's key", CaptureHotKey::defaultHotKey(CaptureAction::region), CaptureAction::window,
            CaptureAction::region },
        { "same key, another label", { 21, 0x0900, QStringLiteral("$") }, CaptureAction::window,
            CaptureAction::region },
        { "shift makes it another key", CaptureHotKey::defaultHotKey(CaptureAction::frontWindow),
            CaptureAction::frontWindow, std::nullopt },
        { "a free key", { 25, 0x0900, QStringLiteral("9") }, CaptureAction::region, std::nullopt },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CaptureHotKey::conflict(c.candidate, c.excluding, settings), c.expected);
    }
}

TEST(CaptureAction, RawValuesMatchExactly)
{
    for (CaptureAction action : allCaptureActions())
        EXPECT_EQ(captureActionFromRaw(rawValue(action)), action);
    // Raw values are read back case for case, and an unknown or empty one gives no action instead
    // of a default one.
    EXPECT_EQ(captureActionFromRaw(QStringLiteral("Region")), std::nullopt);
    EXPECT_EQ(captureActionFromRaw(QStringLiteral("")), std::nullopt);
    EXPECT_EQ(rawValue(CaptureAction::frontWindow), QStringLiteral("frontWindow"));
}

// What each command starts, with the default destination and with the clipboard: the four that
// take a destination keep it, Copy Text always reads text, the last region always opens an editor.
TEST(CaptureAction, EachCommandStartsItsCapture_WithTheDestinationItTakes)
{
    using Request = test::RecordingCaptureService::Request;
    const auto capture = [](CaptureMode mode, CaptureSink sink) {
        return Request { QStringLiteral("capture"), mode, sink };
    };
    // Expected for both destinations below, because captureLastRegion() takes no sink and the
    // recorder fills in the editor itself.
    const Request lastRegion { QStringLiteral("lastRegion"), CaptureMode::region, CaptureSink::editor };
    const struct
    {
        CaptureAction action;
        Request toEditor;
        Request toClipboard;
    } cases[] = {
        { CaptureAction::region, capture(CaptureMode::region, CaptureSink::editor),
            capture(CaptureMode::region, CaptureSink::clipboard) },
        { CaptureAction::window, capture(CaptureMode::window, CaptureSink::editor),
            capture(CaptureMode::window, CaptureSink::clipboard) },
        { CaptureAction::frontWindow, { QStringLiteral("frontWindow"), CaptureMode::window, CaptureSink::editor },
            { QStringLiteral("frontWindow"), CaptureMode::window, CaptureSink::clipboard } },
        { CaptureAction::fullScreen, capture(CaptureMode::fullScreen, CaptureSink::editor),
            capture(CaptureMode::fullScreen, CaptureSink::clipboard) },
        { CaptureAction::lastRegion, lastRegion, lastRegion },
        { CaptureAction::copyText, capture(CaptureMode::region, CaptureSink::text),
            capture(CaptureMode::region, CaptureSink::text) },
    };
    // A new action without a row changes the count and stops the test here.
    ASSERT_EQ(std::size(cases), std::size_t(allCaptureActions().size()));
    for (const auto &c : cases) {
        SCOPED_TRACE(rawValue(c.action).toStdString());
        test::RecordingCaptureService service;
        run(c.action, service);
        run(c.action, service, CaptureSink::clipboard);
        // Comparing the whole list also catches an extra or missing request and a wrong order.
        EXPECT_EQ(service.requests, (std::vector<Request> { c.toEditor, c.toClipboard }));
    }
}

TEST(HotKeyKeys, ALetterInEitherCaseIsOneKeyCode)
{
    // For ASCII letters the keysym equals the character code, so the loop's characters can be
    // passed as keysyms.
    for (char lower = 'a'; lower <= 'z'; ++lower) {
        const char upper = char(lower - 'a' + 'A');
        SCOPED_TRACE(std::string(1, upper));
        const std::optional<quint32> code = HotKeyKeys::keyCode(quint32(lower));
        ASSERT_TRUE(code.has_value());
        EXPECT_EQ(HotKeyKeys::keyCode(quint32(upper)), code);
        EXPECT_EQ(HotKeyKeys::keysym(*code), quint32(lower)) << "stored codes name the unshifted symbol";
    }
    EXPECT_EQ(HotKeyKeys::keyCode('Z'), 6U);
}
