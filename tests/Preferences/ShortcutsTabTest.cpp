/*
 * Tests the Shortcuts tab together with the real hotkey service, whose registrar is a fake, so no
 * key is taken from the desktop. A recorded key goes from the tab into the settings and on to the
 * registrar, and a key the registrar refuses comes back as a note on its row.
 */
#include "Preferences/ShortcutsTab.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "../Hotkey/FakeHotKeys.h"
#include "Hotkey/HotKeyRecorderView.h"
#include "Hotkey/HotkeyService.h"
#include "Platform/Settings.h"

namespace glimark {
namespace {

struct ShortcutsTabTest : testing::Test
{
    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("glimark.conf")) };
    test::FakeHotKeyRegistrar registrar;
    // Built from the registrar and the settings, so it must stay declared after both. Pressed
    // hotkeys lead nowhere.
    HotkeyService service { registrar, settings, [](CaptureAction) {} };

    void SetUp() override
    {
        // The defaults have to be in place before the reload, which registers the keys the
        // settings give.
        CaptureHotKey::registerDefaults(settings);
        service.reload();
    }
};

TEST_F(ShortcutsTabTest, RecordingShowsResetAndResetRestoresTheDefault)
{
    ShortcutsTab tab(settings, &service);
    QLineEdit field(&tab);
    tab.show();
    for (CaptureAction action : allCaptureActions())
        EXPECT_FALSE(tab.resetButton(action)->isVisibleTo(&tab)) << rawValue(action).toStdString();

    HotKeyRecorderView *recorder = tab.recorder(CaptureAction::region);
    recorder->button()->click();
    // The key goes to another field and not to the recorder, so a recording must catch it wherever
    // the focus is.
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_8, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(tab.hotKey(CaptureAction::region).keyLabel, QStringLiteral("8"));
    EXPECT_TRUE(tab.resetButton(CaptureAction::region)->isVisibleTo(&tab));
    EXPECT_EQ(registrar.registered.size(), 6U) << "the new key is registered at once";

    tab.resetButton(CaptureAction::region)->click();
    // Key code and label are stored separately, so the reset has to restore both.
    EXPECT_EQ(settings.storedInt(QStringLiteral("captureHotKeyKeyCode")),
        CaptureHotKey::defaultHotKey(CaptureAction::region).keyCode);
    EXPECT_EQ(settings.storedString(QStringLiteral("captureHotKeyKeyLabel")), QStringLiteral("4"));
    EXPECT_FALSE(tab.resetButton(CaptureAction::region)->isVisibleTo(&tab));
    EXPECT_EQ(recorder->button()->text(), QStringLiteral("Ctrl+Alt+4"));

    // Same key and modifiers with another label still counts as changed.
    CaptureHotKey relabelled = CaptureHotKey::defaultHotKey(CaptureAction::window);
    relabelled.keyLabel = QStringLiteral("five");
    relabelled.save(CaptureAction::window, settings);
    ShortcutsTab fresh(settings, &service);
    fresh.show();
    EXPECT_TRUE(fresh.resetButton(CaptureAction::window)->isVisibleTo(&fresh));
}

TEST_F(ShortcutsTabTest, ARefusedKeyIsShownOnItsRow)
{
    // Ctrl+Alt+3 (full screen) is held by another program.
    registrar.refusedKeysyms.insert(0x33);
    ShortcutsTab tab(settings, &service);
    tab.show();
    // SetUp loaded the keys before any was refused. This second load, with the tab already open,
    // is what brings the refusal to its row.
    service.reload();
    EXPECT_TRUE(tab.refusedNote(CaptureAction::fullScreen)->isVisibleTo(&tab));
    EXPECT_FALSE(tab.refusedNote(CaptureAction::region)->isVisibleTo(&tab));
}

} // namespace
} // namespace glimark
