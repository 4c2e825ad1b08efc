// The real program's global capture keys, pressed as a person presses them (held a moment, then
// let go) with each kind of window in front: every press runs its action once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <xcb/xcb.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "Hotkey/CaptureAction.h"
#include "RunningGlimark.h"

using namespace glimark;
using namespace glimark::test;

namespace {

enum class Focus { ourEditor, ourSettings, foreignWindow, noWindow };

// What an action leaves behind with the after-capture choice "save to disk", and so what the
// test waits for and takes back before the next press.
enum class Trace { overlay, savedFile, none };

struct ActionKeys
{
    CaptureAction action;
    const char *keys; // its default combination, as xdotool names it
    Trace trace;
};

const ActionKeys actions[] = {
    { CaptureAction::region, "ctrl+alt+4", Trace::overlay },
    { CaptureAction::window, "ctrl+alt+5", Trace::overlay },
    { CaptureAction::frontWindow, "ctrl+alt+shift+5", Trace::savedFile },
    { CaptureAction::fullScreen, "ctrl+alt+3", Trace::savedFile },
    // Without a region captured before it only beeps.
    { CaptureAction::lastRegion, "ctrl+alt+shift+4", Trace::none },
    { CaptureAction::copyText, "ctrl+alt+7", Trace::overlay },
};

// How long the key is held: a tap, and the moment a person holds it, all below the autorepeat delay.
const int holds[] = { 0, 150, 300 };

std::string nameOf(Focus focus)
{
    switch (focus) {
    case Focus::ourEditor:
        return "ourEditor";
    case Focus::ourSettings:
        return "ourSettings";
    case Focus::foreignWindow:
        return "foreignWindow";
    case Focus::noWindow:
        return "noWindow";
    }
    return {};
}

// The actions the program's log says its hot keys ran, in order.
QStringList ranActions(const QString &log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList ran;
    static const QByteArray marker = "The hot key runs ";
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype at = line.indexOf(marker);
        if (at >= 0)
            ran.append(QString::fromUtf8(line.mid(at + marker.size()).trimmed()));
    }
    return ran;
}

void press(const QString &keys, int holdMs)
{
    if (holdMs == 0) {
        xdotool({ QStringLiteral("key"), keys });
        return;
    }
    xdotool({ QStringLiteral("keydown"), keys, QStringLiteral("sleep"), QString::number(holdMs / 1000.0),
        QStringLiteral("keyup"), keys });
}

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t inputFocus()
{
    xcb_get_input_focus_reply_t *reply
        = xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr);
    const xcb_window_t focus = reply ? reply->focus : XCB_NONE;
    std::free(reply);
    return focus;
}

// Gives `window` the focus through the window manager, as a click on it would.
bool activate(const QString &window)
{
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
    return waitFor([&] { return xdotool({ QStringLiteral("getwindowfocus") }) == window; }, 10000);
}

xcb_window_t rootWindow()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

// The window manager's own window, where it puts the focus when no window is to have it.
xcb_window_t windowManagerWindow()
{
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t *atom
        = xcb_intern_atom_reply(connection(), xcb_intern_atom(connection(), 1, sizeof name - 1, name), nullptr);
    if (!atom)
        return XCB_NONE;
    xcb_get_property_reply_t *property = xcb_get_property_reply(
        connection(), xcb_get_property(connection(), 0, rootWindow(), atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    std::free(atom);
    xcb_window_t window = XCB_NONE;
    if (property && xcb_get_property_value_length(property) == sizeof(xcb_window_t))
        window = *static_cast<const xcb_window_t *>(xcb_get_property_value(property));
    std::free(property);
    return window;
}

// No window has the focus, as on a desktop with every window closed or minimized: the focus is
// let go of, and the window manager parks it on its own window. It may still be placing the
// focus after a window of the program came back from a capture, so it is let go of until it stays.
bool focusNothing()
{
    const xcb_window_t nowhere[] = { XCB_NONE, XCB_INPUT_FOCUS_POINTER_ROOT, rootWindow(), windowManagerWindow() };
    return waitFor(
        [&nowhere] {
            xcb_set_input_focus(
                connection(), XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_CURRENT_TIME);
            xcb_flush(connection());
            if (!syncWithWindowManager())
                return false;
            return std::find(std::begin(nowhere), std::end(nowhere), inputFocus()) != std::end(nowhere);
        },
        10000);
}

// The program with `files` open in editors, its captures saved straight into `saves` and the
// actions its hot keys run written to `log`.
std::unique_ptr<RunningGlimark> startLoggingHotKeys(const QStringList &files, const QString &saves, const QString &log)
{
    const QByteArray rules = qgetenv("QT_LOGGING_RULES");
    qputenv("QT_LOGGING_RULES", "glimark.hotkey.debug=true");
    auto started = std::make_unique<RunningGlimark>(files, RunningGlimark::Folders::own,
        QVariantMap { { QStringLiteral("showOnboardingOnLaunch"), false },
            { QStringLiteral("appLanguage"), QStringLiteral("en") }, { QStringLiteral("afterCaptureShow"), false },
            { QStringLiteral("afterCaptureSaveToDisk"), true }, { QStringLiteral("defaultSaveFolder"), saves },
            { QStringLiteral("showMagnifierWhileSelecting"), false } },
        log);
    if (rules.isNull())
        qunsetenv("QT_LOGGING_RULES");
    else
        qputenv("QT_LOGGING_RULES", rules);
    return started;
}

// Waits until the program holds its keys. Its name on the bus comes first, before the rest of it
// is built and its start-up steps run, the grabs of its keys among them: a key pressed before them
// reaches whichever window has the focus. A call on the bus is answered only from its event loop,
// which turns once the steps are over.
bool waitUntilListening(const RunningGlimark &glimark)
{
    return glimark.waitUntilReady() && glimark.answersFromItsEventLoop();
}

void PrintTo(Focus focus, std::ostream *out)
{
    *out << nameOf(focus);
}

class GlimarkHotKeys : public ::testing::TestWithParam<Focus>
{
};

} // namespace

TEST_P(GlimarkHotKeys, EveryPress_RunsItsActionOnce)
{
    const Focus focus = GetParam();
    const xcb_window_t focusBefore = inputFocus();
    QTemporaryDir dir;
    const QString saves = dir.filePath(QStringLiteral("saves"));
    ASSERT_TRUE(QDir().mkpath(saves));
    const QString image = dir.filePath(QStringLiteral("hot-key-editor.png"));
    QImage picture(480, 320, QImage::Format_RGB32);
    picture.fill(QColor(0x3c, 0x8d, 0xbc));
    ASSERT_TRUE(picture.save(image));
    const QString log = dir.filePath(QStringLiteral("glimark.log"));
    const auto savedFiles = [&saves] { return QDir(saves).entryList(QDir::Files).size(); };

    // Another program's window, in front for the foreign state and always there for the front
    // window capture to take. With no window to have the focus, it takes none, or the window
    // manager would hand it the focus let go of.
    QWidget foreign;
    foreign.setWindowTitle(QStringLiteral("Another program"));
    foreign.setWindowFlag(Qt::WindowDoesNotAcceptFocus, focus == Focus::noWindow);
    foreign.setGeometry(40, 40, 360, 240);
    foreign.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&foreign));
    const QString foreignWindow = QString::number(foreign.winId());

    // An editor of the program only where the test puts the focus in one.
    const bool opensEditor = focus == Focus::ourEditor || focus == Focus::ourSettings;
    const std::unique_ptr<RunningGlimark> started
        = startLoggingHotKeys(opensEditor ? QStringList { image } : QStringList(), saves, log);
    RunningGlimark &glimark = *started;
    ASSERT_TRUE(waitUntilListening(glimark));
    const QString editor = opensEditor ? glimark.waitForWindow(QStringLiteral("^hot-key-editor")) : QString();
    ASSERT_EQ(editor.isEmpty(), !opensEditor) << "the image opened no editor";

    QString settings;
    if (focus == Focus::ourSettings) {
        // The editor of a file named at start opens before the program has finished starting.
        ASSERT_TRUE(glimark.answersFromItsEventLoop());
        ASSERT_TRUE(activate(editor));
        xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+comma") });
        settings = glimark.waitForWindow(QStringLiteral("^Settings"));
        if (settings.isEmpty())
            screenshot().save(artifactPath(QStringLiteral("hot-keys-no-settings.png")));
        ASSERT_FALSE(settings.isEmpty())
            << "Ctrl+, opened no settings window; the focus is on "
            << xdotool({ QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname") }).toStdString()
            << ", the active window "
            << xdotool({ QStringLiteral("getactivewindow"), QStringLiteral("getwindowname") }).toStdString();
    }
    const auto giveFocus = [&]() -> bool {
        switch (focus) {
        case Focus::ourEditor:
            return activate(editor);
        case Focus::ourSettings:
            return activate(settings);
        case Focus::foreignWindow:
            return activate(foreignWindow);
        case Focus::noWindow:
            return focusNothing();
        }
        return false;
    };

    QStringList pressed;
    for (const ActionKeys &action : actions) {
        for (int hold : holds) {
            const QString keys = QString::fromLatin1(action.keys);
            const std::string what = keys.toStdString() + " held " + std::to_string(hold) + " ms";
            ASSERT_TRUE(giveFocus()) << "the focus did not go where the test put it, before " << what
                                     << "; it is on window " << inputFocus();
            const qsizetype files = savedFiles();
            press(keys, hold);
            pressed.append(rawValue(action.action));
            const bool ran = waitFor([&] { return ranActions(log).size() >= pressed.size(); }, 3000);
            EXPECT_TRUE(ran) << what << " ran nothing";
            if (!ran) {
                pressed.removeLast();
                continue;
            }
            EXPECT_EQ(ranActions(log), pressed) << "after " << what;

            // The capture goes its whole way before the next press.
            switch (action.trace) {
            case Trace::overlay: {
                const QString overlay = glimark.waitForWindow(QStringLiteral("^Capture$"), 10000);
                ASSERT_FALSE(overlay.isEmpty()) << what << " opened no capture overlay";
                xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
                ASSERT_TRUE(waitFor([&] { return glimark.windows(QStringLiteral("^Capture$")).isEmpty(); }))
                    << "Escape left the overlay of " << what << " open";
                break;
            }
            case Trace::savedFile:
                ASSERT_TRUE(waitFor([&] { return savedFiles() > files; })) << what << " saved no capture";
                break;
            case Trace::none:
                break;
            }
        }
    }
    // Nothing ran late, twice or for a key's autorepeat.
    ASSERT_TRUE(glimark.answersFromItsEventLoop());
    EXPECT_EQ(ranActions(log), pressed);

    if (focus == Focus::noWindow) {
        xcb_set_input_focus(connection(), XCB_INPUT_FOCUS_POINTER_ROOT, focusBefore, XCB_CURRENT_TIME);
        xcb_flush(connection());
    }
}

INSTANTIATE_TEST_SUITE_P(EachFocus, GlimarkHotKeys,
    ::testing::Values(Focus::ourEditor, Focus::ourSettings, Focus::foreignWindow, Focus::noWindow),
    [](const ::testing::TestParamInfo<Focus> &info) { return nameOf(info.param); });

// While the capture overlay holds the keyboard, a global key pressed there is typing in the
// overlay, not a second capture on top of the first.
TEST(GlimarkHotKeysInTheOverlay, AKeyPressedWhileTheOverlayHoldsTheKeyboard_RunsNoOtherCapture)
{
    QTemporaryDir dir;
    const QString saves = dir.filePath(QStringLiteral("saves"));
    ASSERT_TRUE(QDir().mkpath(saves));
    const QString log = dir.filePath(QStringLiteral("glimark.log"));
    const std::unique_ptr<RunningGlimark> started = startLoggingHotKeys({}, saves, log);
    RunningGlimark &glimark = *started;
    ASSERT_TRUE(waitUntilListening(glimark));

    press(QStringLiteral("ctrl+alt+4"), 0);
    ASSERT_FALSE(glimark.waitForWindow(QStringLiteral("^Capture$"), 10000).isEmpty()) << "no capture overlay";
    ASSERT_TRUE(waitFor(keyboardIsHeld, 10000)) << "the overlay never took the keyboard";
    // Keys the overlay has no use for (its 1, 2 and 3 switch what it captures).
    for (const char *keys : { "ctrl+alt+shift+5", "ctrl+alt+7" })
        press(QString::fromLatin1(keys), 0);
    ASSERT_TRUE(glimark.answersFromItsEventLoop());
    xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
    ASSERT_TRUE(waitFor([&] { return glimark.windows(QStringLiteral("^Capture$")).isEmpty(); }))
        << "Escape left the overlay open";
    ASSERT_TRUE(glimark.answersFromItsEventLoop());
    EXPECT_EQ(ranActions(log), QStringList { rawValue(CaptureAction::region) });
    EXPECT_TRUE(QDir(saves).entryList(QDir::Files).isEmpty()) << "a capture was saved";
}
