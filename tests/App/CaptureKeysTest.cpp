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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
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
    const QColor markerColour(0x12, 0xd4, 0xa7);
    ASSERT_TRUE(waitFor([&] { return screenshot().pixelColor(60, 45) == markerColour; })) << "the marker never showed";

    RunningGlimark glimark({}, RunningGlimark::Folders::own);
    ASSERT_TRUE(glimark.waitUntilReady());
    // The welcome window of a first start comes after the keys are registered.
    ASSERT_FALSE(waitForWindow(QStringLiteral("Welcome to Glimark")).isEmpty());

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
    EXPECT_EQ(copied.pixelColor(60, 45), markerColour) << "a window of the program was on the screen";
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

    // The settings open from an editor's menu, on the tab stored last. (The tray icon is a window
    // of the program too: the editor is found by its title.)
    ASSERT_EQ(glimark.call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("editor") }).exitCode, 0);
    // Its own: a window of an earlier program may still be leaving the display under that title.
    const QString editor = glimark.waitForWindow(QStringLiteral("^Untitled"));
    ASSERT_FALSE(editor.isEmpty()) << "no editor opened";
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), editor });
    // The keys go where the X server has the input focus, which follows the active window.
    ASSERT_TRUE(waitFor([&] { return xdotool({ QStringLiteral("getwindowfocus") }) == editor; }))
        << "the editor never got the input focus";
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+comma") });
    const QString settingsWindow = glimark.waitForWindow(QStringLiteral("^Settings"));
    if (settingsWindow.isEmpty())
        screenshot().save(artifactPath(QStringLiteral("settings-shortcut-no-window.png")));
    ASSERT_FALSE(settingsWindow.isEmpty())
        << "Ctrl+, opened no settings window; the active window: "
        << xdotool({ QStringLiteral("getactivewindow"), QStringLiteral("getwindowname") }).toStdString()
        << "; the editor: " << xdotool({ QStringLiteral("getwindowname"), editor }).toStdString();
    // Placed and given the focus by the window manager.
    ASSERT_TRUE(waitFor([&] { return xdotool({ QStringLiteral("getactivewindow") }) == settingsWindow; }))
        << "the settings window never became active";

    // A click on Capture Full Screen's recorder, then the new keys.
    const QPoint click = windowGeometry(settingsWindow).topLeft() + recorder;
    xdotool({ QStringLiteral("mousemove"), QString::number(click.x()), QString::number(click.y()),
        QStringLiteral("click"), QStringLiteral("1") });
    // The click starts the recording as it is handled. The window manager holds a click on a
    // window until it has raised and focused that window and lets it go on only then, while keys
    // pass at once: on a busy machine they would reach the window before the click.
    ASSERT_TRUE(syncWithWindowManager());
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+alt+8") });
    const auto stored = [&glimark] {
        const Settings settings(glimark.settingsPath());
        return CaptureHotKey::load(CaptureAction::fullScreen, settings).displayString();
    };
    EXPECT_TRUE(waitFor([&] { return stored() == QLatin1String("Ctrl+Alt+8"); }, 5000))
        << "recorded " << stored().toStdString();
    screenshot().save(artifactPath(QStringLiteral("settings-shortcut-recorded.png")));

    const qsizetype before = glimark.windows().size();
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+alt+8") });
    EXPECT_TRUE(waitFor([&] { return glimark.windows().size() > before; })) << "Ctrl+Alt+8 captured nothing";
}
