/*
 * Checks how a hotkey service turns stored keys into registrations, against a fake registrar and a
 * settings file in a temporary directory. The fixture stores the default keys, reload() registers
 * what is stored, and a simulated press travels from the registrar through the service to a
 * callback that appends the action to a list. Each test calls reload() before it looks at
 * anything, after first changing a stored key or the registrar's refusals where it needs to.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "FakeHotKeys.h"
#include "Hotkey/CaptureHotKey.h"
#include "Hotkey/HotkeyService.h"
#include "Platform/Settings.h"

using namespace glimark;
using glimark::test::FakeHotKeyRegistrar;

namespace {

struct HotkeyServiceTest : ::testing::Test
{
    // Members are built in this order and destroyed in reverse. The settings need the directory's
    // path, and the service takes the registrar, the settings and a callback into ran, so it comes
    // last.
    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("glimark.conf")) };
    FakeHotKeyRegistrar registrar;
    std::vector<CaptureAction> ran;
    HotkeyService service { registrar, settings, [this](CaptureAction action) { ran.push_back(action); } };

    void SetUp() override { CaptureHotKey::registerDefaults(settings); }

    QList<quint32> identifiers() const
    {
        QList<quint32> ids;
        for (const HotkeyService::Registration &r : service.registrations())
            ids.append(r.identifier);
        return ids;
    }
};

} // namespace

TEST_F(HotkeyServiceTest, Reload_RegistersTheStoredKeys_InActionOrder_WithFreshIdentifiers)
{
    EXPECT_TRUE(service.reload().isEmpty());
    EXPECT_EQ(identifiers(), QList<quint32>({ 1, 2, 3, 4, 5, 6 }));
    ASSERT_EQ(registrar.registered.size(), 6U);
    // Lookups go by identifier, not by position: 4 belongs to the fourth action, full screen.
    const auto &fullScreen = registrar.registered.at(4);
    EXPECT_EQ(fullScreen.keysym, quint32('3'));
    EXPECT_EQ(fullScreen.modifiers, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(registrar.registered.at(3).modifiers, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);

    // A new region key: the old registrations are gone, the new ones numbered on.
    CaptureHotKey { 25, 0x0900, QStringLiteral("9") }.save(CaptureAction::region, settings);
    service.reload();
    EXPECT_EQ(identifiers(), QList<quint32>({ 7, 8, 9, 10, 11, 12 }));
    EXPECT_EQ(registrar.registered.size(), 6U);
    // Region is first in action order, so it gets 7, the first number of the second round.
    EXPECT_EQ(registrar.registered.at(7).keysym, quint32('9'));
}

TEST_F(HotkeyServiceTest, TwoActionsWithOneKey_OnlyTheEarlierIsRegistered)
{
    // Same key and modifiers under another label still is the same key.
    CaptureHotKey { 21, 0x0900, QStringLiteral("$") }.save(CaptureAction::copyText, settings);
    service.reload();
    QList<CaptureAction> actions;
    for (const HotkeyService::Registration &r : service.registrations())
        actions.append(r.action);
    EXPECT_EQ(actions,
        QList<CaptureAction>({ CaptureAction::region, CaptureAction::window, CaptureAction::frontWindow,
            CaptureAction::fullScreen, CaptureAction::lastRegion }));
    // A duplicate is left out quietly; only a key the registrar turns down counts as refused.
    EXPECT_TRUE(service.refused().isEmpty());
}

TEST_F(HotkeyServiceTest, ARefusedKey_IsReported_AndTheOthersStillWork)
{
    // This is the default key of copyText, the last action, so full screen still gets identifier
    // 4.
    registrar.refusedKeysyms = { quint32('7') };
    EXPECT_EQ(service.reload(), QList<CaptureAction>({ CaptureAction::copyText }));
    EXPECT_EQ(service.refused(), QList<CaptureAction>({ CaptureAction::copyText }));
    EXPECT_EQ(service.registrations().size(), 5);

    registrar.press(4);
    // Nothing runs inside the press: the capture starts on a later turn.
    EXPECT_TRUE(ran.empty());
    // Two passes, so that work queued during the first one also runs before the check.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, std::vector<CaptureAction>({ CaptureAction::fullScreen }));

    // An identifier from before a reload does nothing.
    service.reload();
    registrar.press(4);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran.size(), 1U);
}

TEST_F(HotkeyServiceTest, Suspend_LetsGoOfEveryKey_ResumeTakesThemBack)
{
    service.reload();
    service.suspend();
    EXPECT_TRUE(registrar.registered.empty());
    EXPECT_TRUE(service.isSuspended());
    service.resume();
    EXPECT_EQ(registrar.registered.size(), 6U);
    EXPECT_FALSE(service.isSuspended());
}
