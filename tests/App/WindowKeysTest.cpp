// The keyboard in the program's windows that are no editor: the welcome window's default button,
// and the main menu's program-wide keys wherever the focus is, but for an alert or a panel that
// waits for an answer.
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "RunningGlimark.h"

using namespace glimark::test;

namespace {

QString key(const QString &keys)
{
    return xdotool({ QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys });
}

// Gives `window` the keyboard as a click on it would, and waits until the X server has the
// focus there: keys go where the focus is.
bool focus(const QString &window)
{
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
    return waitFor([&] { return xdotool({ QStringLiteral("getwindowfocus") }) == window; });
}

// A window of the program that an editor's keys open, as a user who knows them would. A menu opened
// from the keyboard starts on its first item: in Help that is Glimark Help, with What's New two
// below it and About Glimark the last item.
struct KeyedWindow
{
    const char *name;
    QStringList keys;
    QString title;
};

std::vector<KeyedWindow> windowsFromAnEditor()
{
    return {
        { "About", { QStringLiteral("alt+h"), QStringLiteral("Up"), QStringLiteral("Return") },
            QStringLiteral("^About Glimark$") },
        { "What's New",
            { QStringLiteral("alt+h"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return") },
            QStringLiteral("^What's New in Glimark") },
        { "Settings", { QStringLiteral("ctrl+comma") }, QStringLiteral("^Settings$") },
    };
}

} // namespace

// "Try it now" is the last step's default button: Return presses it from the keyboard, and Space
// on it (where the steps' keys leave the focus) does what a click does: the window goes and the
// region capture starts.
TEST(WelcomeKeys, ReturnAndSpaceOnTryItNow_StartTheRegionCapture)
{
    for (const QString &press : { QStringLiteral("Return"), QStringLiteral("space") }) {
        SCOPED_TRACE(press.toStdString());
        // A first start, in English: the welcome window opens by itself.
        RunningGlimark glimark(
            {}, RunningGlimark::Folders::own, { { QStringLiteral("appLanguage"), QStringLiteral("en") } });
        ASSERT_TRUE(glimark.waitUntilReady());
        const QString welcome = glimark.waitForWindow(QStringLiteral("^Welcome to Glimark$"));
        ASSERT_FALSE(welcome.isEmpty()) << "no welcome window";
        ASSERT_TRUE(focus(welcome)) << "the welcome window never got the keyboard";
        // Next, Next: the last step.
        key(QStringLiteral("Return"));
        key(QStringLiteral("Return"));
        key(press);
        const QString overlay = glimark.waitForWindow(QStringLiteral("^Capture$"));
        if (overlay.isEmpty())
            screenshot().save(artifactPath(QStringLiteral("welcome-keys-%1.png").arg(press)));
        EXPECT_FALSE(overlay.isEmpty()) << "no region capture started";
        EXPECT_TRUE(glimark.windows(QStringLiteral("^Welcome to Glimark$")).isEmpty()) << "the welcome window stayed";
        if (!overlay.isEmpty()) {
            key(QStringLiteral("Escape"));
            EXPECT_TRUE(waitFor([&] { return glimark.windows(QStringLiteral("^Capture$")).isEmpty(); }))
                << "Escape left the capture on";
        }
    }
}

// The main menu's items that need no editor answer their keys whichever window of the program has
// the keyboard: here New Blank Canvas (Ctrl+N) from each kind of window, and Start Window
// (Ctrl+Shift+1) from the settings. An editor keeps them under its own menu bar.
TEST(ProgramKeys, NewCanvasAndStartWindow_FromEveryKindOfWindow)
{
    RunningGlimark glimark(
        {}, RunningGlimark::Folders::own, { { QStringLiteral("appLanguage"), QStringLiteral("en") } });
    ASSERT_TRUE(glimark.waitUntilReady());
    // Captures open as "Untitled", new canvases as "Blank Canvas".
    const QString editorTitles = QStringLiteral("^(Untitled|Blank Canvas)");
    const auto newCanvasFrom = [&](const QString &window) {
        const qsizetype before = glimark.windows(editorTitles).size();
        if (!focus(window))
            return false;
        key(QStringLiteral("ctrl+n"));
        return waitFor([&] { return glimark.windows(editorTitles).size() > before; });
    };
    // Opens a window of the program from an editor's keys, as a user who knows them would.
    const auto openFromEditor = [&](const QString &editor, const QStringList &keys, const QString &title) {
        if (!focus(editor))
            return QString();
        for (const QString &keys : keys)
            key(keys);
        return glimark.waitForWindow(title);
    };

    const QString welcome = glimark.waitForWindow(QStringLiteral("^Welcome to Glimark$"));
    ASSERT_FALSE(welcome.isEmpty()) << "no welcome window at the first start";
    EXPECT_TRUE(newCanvasFrom(welcome)) << "Ctrl+N in the welcome window";

    // An editor with a picture in it.
    ASSERT_EQ(glimark.call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("editor") }).exitCode, 0);
    const QString editor = glimark.waitForWindow(QStringLiteral("^Untitled"));
    ASSERT_FALSE(editor.isEmpty()) << "no editor for the capture";
    EXPECT_TRUE(newCanvasFrom(editor)) << "Ctrl+N in an editor";

    QString settings;
    for (const KeyedWindow &w : windowsFromAnEditor()) {
        const QString window = openFromEditor(editor, w.keys, w.title);
        ASSERT_FALSE(window.isEmpty()) << "no " << w.name << " window";
        EXPECT_TRUE(newCanvasFrom(window)) << "Ctrl+N in " << w.name;
        settings = window;
    }
    ASSERT_TRUE(focus(settings));
    key(QStringLiteral("ctrl+shift+1"));
    EXPECT_FALSE(glimark.waitForWindow(QStringLiteral("^Glimark$")).isEmpty()) << "Ctrl+Shift+1 in the settings";

    // Image › Pin to Screen is the Image menu's last item; a click gives the pin the keyboard.
    const QString pin
        = openFromEditor(editor, { QStringLiteral("alt+i"), QStringLiteral("Up"), QStringLiteral("Return") },
            QStringLiteral("^Pinned screenshot$"));
    ASSERT_FALSE(pin.isEmpty()) << "no pin";
    const QPoint centre = windowGeometry(pin).center();
    xdotool({ QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(centre.x()),
        QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1") });
    ASSERT_TRUE(waitFor([&] { return xdotool({ QStringLiteral("getwindowfocus") }) == pin; }))
        << "a click on the pin did not give it the keyboard";
    EXPECT_TRUE(newCanvasFrom(pin)) << "Ctrl+N in a pin";
}

// Quit from a window that is no editor: the program ends.
TEST(ProgramKeys, CtrlQInTheWelcomeWindow_Quits)
{
    RunningGlimark glimark(
        {}, RunningGlimark::Folders::own, { { QStringLiteral("appLanguage"), QStringLiteral("en") } });
    ASSERT_TRUE(glimark.waitUntilReady());
    const QString welcome = glimark.waitForWindow(QStringLiteral("^Welcome to Glimark$"));
    ASSERT_FALSE(welcome.isEmpty()) << "no welcome window at the first start";
    ASSERT_TRUE(focus(welcome));
    key(QStringLiteral("ctrl+q"));
    EXPECT_TRUE(waitFor([&] { return glimark.process().state() == QProcess::NotRunning; })) << "still running";
}

// An alert or a panel that waits for an answer keeps the program-wide keys out: Ctrl+N and Ctrl+Q
// typed into it do nothing, and the question stays the user's to answer.
TEST(ProgramKeys, InAnAlertOrAPanelWaitingForAnAnswer_DoNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("asking.png"));
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(QColor(70, 120, 170));
    ASSERT_TRUE(picture.save(path));
    RunningGlimark glimark({ path }, RunningGlimark::Folders::own,
        { { QStringLiteral("appLanguage"), QStringLiteral("en") }, { QStringLiteral("showOnboardingOnLaunch"), false },
            // Nothing else keeps the work: closing its window asks about it.
            { QStringLiteral("historyEnabled"), false } });
    ASSERT_TRUE(glimark.waitUntilReady());
    const QString title = QStringLiteral("^asking\\.png");
    const QString editor = glimark.waitForWindow(title);
    ASSERT_FALSE(editor.isEmpty()) << "no editor";
    ASSERT_TRUE(focus(editor));
    key(QStringLiteral("ctrl+bracketright")); // unsaved work

    const struct
    {
        const char *name;
        const char *opens;
        QString title;
    } asking[] = {
        { "unsaved-changes alert", "ctrl+w", QStringLiteral("^Glimark$") },
        { "save panel", "ctrl+s", QStringLiteral("^Export Image$") },
    };
    for (const auto &a : asking) {
        SCOPED_TRACE(a.name);
        ASSERT_TRUE(focus(editor));
        key(QString::fromLatin1(a.opens));
        const QString window = glimark.waitForWindow(a.title);
        ASSERT_FALSE(window.isEmpty()) << "nothing asked";
        ASSERT_TRUE(focus(window));
        key(QStringLiteral("ctrl+n"));
        key(QStringLiteral("ctrl+q"));
        // Escape answers "Cancel". The keys before it have been handled once the question has gone,
        // and what they started once the program answers on the bus.
        key(QStringLiteral("Escape"));
        const bool answered = waitFor([&] { return glimark.windows(a.title).isEmpty(); });
        ASSERT_TRUE(glimark.answersFromItsEventLoop()) << "the program ended";
        EXPECT_EQ(glimark.windows(QStringLiteral("^Blank Canvas")), QStringList()) << "Ctrl+N opened a canvas";
        ASSERT_TRUE(answered) << "still asking";
        EXPECT_EQ(glimark.windows(title), QStringList { editor });
    }
}

// Close Window (Ctrl+W) closes whichever window of the program is in front, as it closes an
// editor: the welcome window, the newsletter window, About, What's New, the settings and the start
// window. The editor behind them stays.
TEST(ProgramKeys, CtrlW_ClosesEveryKindOfWindow)
{
    // A first start, with the newsletter due: it offers itself after the next capture.
    RunningGlimark glimark({}, RunningGlimark::Folders::own,
        { { QStringLiteral("appLanguage"), QStringLiteral("en") }, { QStringLiteral("newsletterNextPrompt"), 1.0 } });
    ASSERT_TRUE(glimark.waitUntilReady());
    const auto closes = [&](const QString &window) {
        if (!focus(window))
            return false;
        key(QStringLiteral("ctrl+w"));
        return waitFor([&] { return !glimark.windows().contains(window); });
    };

    const QString welcome = glimark.waitForWindow(QStringLiteral("^Welcome to Glimark$"));
    ASSERT_FALSE(welcome.isEmpty()) << "no welcome window at the first start";
    EXPECT_TRUE(closes(welcome)) << "Ctrl+W in the welcome window";

    ASSERT_EQ(glimark.call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("editor") }).exitCode, 0);
    const QString editor = glimark.waitForWindow(QStringLiteral("^Untitled"));
    ASSERT_FALSE(editor.isEmpty()) << "no editor for the capture";
    const QString news = glimark.waitForWindow(QStringLiteral("^Glimark news$"));
    ASSERT_FALSE(news.isEmpty()) << "the newsletter did not offer itself after the capture";
    EXPECT_TRUE(closes(news)) << "Ctrl+W in the newsletter window";

    std::vector<KeyedWindow> windows = windowsFromAnEditor();
    windows.push_back({ "the start window", { QStringLiteral("ctrl+shift+1") }, QStringLiteral("^Glimark$") });
    for (const KeyedWindow &w : windows) {
        ASSERT_TRUE(focus(editor)) << "the editor never got the keyboard back";
        for (const QString &keys : w.keys)
            key(keys);
        const QString window = glimark.waitForWindow(w.title);
        ASSERT_FALSE(window.isEmpty()) << "no " << w.name << " window";
        EXPECT_TRUE(closes(window)) << "Ctrl+W in " << w.name;
        EXPECT_TRUE(glimark.windows().contains(editor)) << "Ctrl+W in " << w.name << " closed the editor";
    }
}
