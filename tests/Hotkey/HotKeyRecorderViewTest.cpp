/*
 * Drives the hot key recorder widget with simulated key clicks and a fake registrar, so no X grab
 * is involved. A click on its button starts recording and lets the global keys go; the next usable
 * combination is stored or reported as a conflict, and Escape ends recording without a change. The
 * clicks go to an ordinary text field beside the recorder, which shows that recording takes keys
 * meant for other widgets and that the field gets them back afterwards.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "FakeHotKeys.h"
#include "Hotkey/CaptureHotKey.h"
#include "Hotkey/HotKeyRecorderView.h"
#include "Hotkey/HotkeyService.h"
#include "Platform/Settings.h"

using namespace glimark;
using glimark::test::FakeHotKeyRegistrar;

namespace {

struct RecorderTest : ::testing::Test
{
    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("glimark.conf")) };
    FakeHotKeyRegistrar registrar;
    HotkeyService service { registrar, settings, [](CaptureAction) {} };
    QWidget window;
    QLineEdit *field = new QLineEdit(&window);
    // Declared after the objects it uses, so it is destroyed before the service and before the
    // window, which is also its parent.
    std::unique_ptr<HotKeyRecorderView> recorder;
    std::vector<CaptureHotKey> changes;

    void SetUp() override
    {
        CaptureHotKey::registerDefaults(settings);
        // Registers the six default keys, which the recorder must let go and bring back.
        service.reload();
    }

    HotKeyRecorderView &make(CaptureAction action)
    {
        recorder = std::make_unique<HotKeyRecorderView>(action, settings, &service, &window);
        recorder->setOnChange([this](const CaptureHotKey &key) {
            changes.push_back(key);
            service.reload();
        });
        window.show();
        field->setFocus();
        return *recorder;
    }
};

} // namespace

TEST_F(RecorderTest, ANewKey_IsStoredAsTheSettingsValues_AndTheOwnerTold)
{
    HotKeyRecorderView &view = make(CaptureAction::region);
    EXPECT_EQ(view.button()->text(), QStringLiteral("Ctrl+Alt+4"));
    view.button()->click();
    EXPECT_EQ(view.button()->text(), QStringLiteral("Press shortcut…"));
    // The global keys are let go while recording.
    EXPECT_TRUE(registrar.registered.empty());

    // A key without a modifier is ignored and reaches no widget.
    QTest::keyClick(field, Qt::Key_Q);
    EXPECT_TRUE(view.isRecording());
    EXPECT_TRUE(field->text().isEmpty());

    QTest::keyClick(field, Qt::Key_9, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(view.isRecording());
    EXPECT_EQ(settings.storedInt(QStringLiteral("captureHotKeyKeyCode")), 25);
    // 0x0900 in decimal: 0x0800 for Alt plus 0x0100 for Ctrl, 2048 + 256.
    EXPECT_EQ(settings.storedInt(QStringLiteral("captureHotKeyModifiers")), 2304);
    EXPECT_EQ(settings.storedString(QStringLiteral("captureHotKeyKeyLabel")), QStringLiteral("9"));
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes.front(), (CaptureHotKey { 25, 2304, QStringLiteral("9") }));
    EXPECT_EQ(view.button()->text(), QStringLiteral("Ctrl+Alt+9"));
    EXPECT_EQ(registrar.registered.size(), 6U);

    // Keys reach their widgets again.
    QTest::keyClick(field, Qt::Key_Q);
    EXPECT_EQ(field->text(), QStringLiteral("q"));

    // Qt names a letter key by its capital; it is stored as the key's one code.
    view.button()->click();
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(view.isRecording());
    EXPECT_EQ(settings.storedInt(QStringLiteral("captureHotKeyKeyCode")), 6);
    EXPECT_EQ(view.button()->text(), QStringLiteral("Ctrl+Alt+Z"));
}

TEST_F(RecorderTest, AKeyAnotherActionUses_ShowsTheConflict_AndStoresNothing)
{
    HotKeyRecorderView &view = make(CaptureAction::window);
    view.button()->click();
    QTest::keyClick(field, Qt::Key_4, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(view.isRecording());
    EXPECT_EQ(view.conflict(), CaptureAction::region);
    const auto *message = view.findChild<QLabel *>();
    ASSERT_NE(message, nullptr);
    // Asks about visibility relative to the recorder, so the state of the window around it doesn't
    // matter.
    EXPECT_TRUE(message->isVisibleTo(&view));
    EXPECT_EQ(message->text(), QStringLiteral("Already used by Capture Region"));
    // Nothing was stored for window, so its default stays in force.
    EXPECT_FALSE(settings.isStored(QStringLiteral("captureHotKeyWindowKeyCode")));
    EXPECT_TRUE(changes.empty());
    // The grabs came back though nothing changed.
    EXPECT_EQ(registrar.registered.size(), 6U);
}

TEST_F(RecorderTest, EscapeOrItsOwnKey)
{
    HotKeyRecorderView &view = make(CaptureAction::region);
    view.button()->click();
    // Ctrl is held to show that Escape cancels even in a combination that would otherwise count as
    // a hot key.
    QTest::keyClick(field, Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_FALSE(view.isRecording());
    EXPECT_TRUE(changes.empty());

    // Its own current key is no conflict: stored again.
    view.button()->click();
    QTest::keyClick(field, Qt::Key_4, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(view.conflict());
    // One change from the second recording; the cancelled one added none.
    ASSERT_EQ(changes.size(), 1U);
    // Stored although it equals region's default.
    EXPECT_EQ(settings.storedInt(QStringLiteral("captureHotKeyKeyCode")), 21);
}
