#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "History/CaptureHistory.h"
#include "Hotkey/CaptureHotKey.h"
#include "Hotkey/HotKeyRecorderView.h"
#include "Platform/Settings.h"
#include "Preferences/PreferencesWindow.h"
#include "../Preferences/PreferencesTestServices.h"
#include "Preferences/ShortcutsTab.h"
#include "RunningGlimark.h"
#include "TestSupport.h"

using namespace glimark;
using namespace glimark::test;

namespace {

// The program's windows on screen.
qsizetype glimarkWindows()
{
    return visibleWindows(QStringLiteral("--class"), QStringLiteral("glimark")).size();
}

// Where the recorder of `action` lies in the client area of the settings window: a window of our
// own, built and laid out as the program's is, tells.
QPoint recorderInSettingsWindow(CaptureAction action)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("glimark.conf")));
    CaptureHistory history(dir.filePath(QStringLiteral("History")), settings);
    PreferencesWindow window(history, settings, test::lookOnlyPreferencesServices());
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.tabs()->setCurrentIndex(int(PreferencesWindow::tabTags().indexOf(QStringLiteral("shortcuts"))));
    window.show();
    QTest::qWait(100);
    const auto *tab = qobject_cast<ShortcutsTab *>(window.tabs()->currentWidget());
    if (!tab)
        return {};
    const QWidget *button = tab->recorder(action)->button();
    return button->mapTo(&window, button->rect().center());
}

} // namespace

// The program as the user starts it: its global key captures the screen into an editor, and the
// automation interface puts the screen on the clipboard.
TEST(GlimarkCapture, TheFullScreenKeyOpensAnEditor_AutomationCopiesTheScreen)
{
    // A patch of a colour nothing else shows, top left, where no window of the program opens.
    QWidget marker;
    marker.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
    marker.setStyleSheet(QStringLiteral("background: #12d4a7"));
    marker.setGeometry(0, 0, 120, 90);
    marker.show();
    QTest::qWait(300);

    RunningGlimark glimark({}, RunningGlimark::Folders::own);
    ASSERT_TRUE(glimark.waitUntilReady());
    // The welcome window of a first start comes after the keys are registered.
    ASSERT_FALSE(waitForWindow(QStringLiteral("Welcome to Glimark")).isEmpty());
    QTest::qWait(500);

    const qsizetype before = glimarkWindows();
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+alt+3") });
    EXPECT_TRUE(waitFor([before] { return glimarkWindows() > before; })) << "Ctrl+Alt+3 opened no editor";

    QApplication::clipboard()->clear();
    const PrivateBus::Result call = glimark.call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("clipboard") });
    EXPECT_EQ(call.exitCode, 0) << call.output.toStdString();
    QImage copied;
    EXPECT_TRUE(waitFor([&copied] {
        copied = QApplication::clipboard()->image();
        return !copied.isNull();
    })) << "no image on the clipboard";
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), QGuiApplication::primaryScreen()->geometry().size());
    EXPECT_EQ(copied.pixelColor(60, 45), QColor(0x12, 0xd4, 0xa7));
}

// A key recorded in the Shortcuts tab of the settings, as a user records it there, captures the
// screen at once.
TEST(GlimarkCapture, AShortcutRecordedInTheSettings_CapturesTheScreen)
{
    const QPoint recorder = recorderInSettingsWindow(CaptureAction::fullScreen);
    ASSERT_FALSE(recorder.isNull());

    // In English, as the window measured above is.
    RunningGlimark glimark({}, RunningGlimark::Folders::own,
        { { QStringLiteral("showOnboardingOnLaunch"), false }, { QStringLiteral("appLanguage"), QStringLiteral("en") },
            { QStringLiteral("settingsTab"), QStringLiteral("shortcuts") } });
    ASSERT_TRUE(glimark.waitUntilReady());

    // The settings open from an editor's menu, on the tab stored last.
    const QStringList first = glimark.windows();
    ASSERT_EQ(glimark.call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("editor") }).exitCode, 0);
    QString editor;
    ASSERT_TRUE(waitFor([&] {
        for (const QString &window : glimark.windows()) {
            if (!first.contains(window))
                editor = window;
        }
        return !editor.isEmpty();
    })) << "no editor opened";
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), editor });
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+comma") });
    const QString settingsWindow = waitForWindow(QStringLiteral("^Settings"));
    ASSERT_FALSE(settingsWindow.isEmpty()) << "Ctrl+, opened no settings window";
    QTest::qWait(500);

    // A click on Capture Full Screen's recorder, then the new keys.
    const QPoint click = windowGeometry(settingsWindow).topLeft() + recorder;
    xdotool({ QStringLiteral("mousemove"), QString::number(click.x()), QString::number(click.y()),
        QStringLiteral("click"), QStringLiteral("1") });
    QTest::qWait(300);
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+alt+8") });
    const auto stored = [&glimark] {
        const Settings settings(glimark.settingsPath());
        return CaptureHotKey::load(CaptureAction::fullScreen, settings).displayString();
    };
    EXPECT_TRUE(waitFor([&] { return stored() == QLatin1String("Ctrl+Alt+8"); }, 5000))
        << "recorded " << stored().toStdString();
    QTest::qWait(300);
    screenshot().save(artifactPath(QStringLiteral("settings-shortcut-recorded.png")));

    const qsizetype before = glimark.windows().size();
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+alt+8") });
    EXPECT_TRUE(waitFor([&] { return glimark.windows().size() > before; })) << "Ctrl+Alt+8 captured nothing";
}
