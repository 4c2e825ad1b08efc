// The real program's life: starts that never crash, a second start that never ends the first, and
// an end only once nothing of it is left, an end that is clean.

#include <algorithm>

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "RunningGlimark.h"
#include "TestSupport.h"

namespace {

using glimark::Settings;
using glimark::test::leaveScreen;
using glimark::test::PrivateBus;
using glimark::test::RunningGlimark;
using glimark::test::visibleWindows;
using glimark::test::waitFor;
using glimark::test::waitForWindow;
using glimark::test::windowGeometry;
using glimark::test::xdotool;

// The program on a bus and in folders of its own, with its error output kept. The settings given
// are stored before it starts; it never shows its welcome window.
class Glimark
{
public:
    Glimark(const PrivateBus &bus, const QTemporaryDir &folders, const QVariantMap &settings)
        : m_bus(bus)
    {
        m_environment = bus.environment();
        for (const char *name : { "config", "data", "cache" }) {
            const QString folder = folders.filePath(QString::fromLatin1(name));
            m_environment.insert(QStringLiteral("XDG_%1_HOME").arg(QString::fromLatin1(name).toUpper()), folder);
        }
        // Qt warns when the runtime folder is missing; that warning is not the program's.
        const QString runtime = folders.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);

        const QString settingsPath = folders.filePath(QStringLiteral("config/glimark/glimark.conf"));
        QDir().mkpath(QFileInfo(settingsPath).absolutePath());
        Settings stored(settingsPath);
        stored.setValue(QStringLiteral("showOnboardingOnLaunch"), false);
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            stored.setValue(it.key(), it.value());
        stored.sync();
    }
    ~Glimark() { stop(); }

    QProcessEnvironment &environment() { return m_environment; }

    // Starts it as `launcher` followed by the program and its arguments.
    void start(const QStringList &arguments, const QStringList &launcher = {})
    {
        m_process.setProcessEnvironment(m_environment);
        m_error.clear();
        const QStringList command = launcher + QStringList { QStringLiteral(GLIMARK_EXECUTABLE) } + arguments;
        m_process.start(command.first(), command.mid(1));
        ASSERT_TRUE(m_process.waitForStarted(20000));
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        // Its windows must be off the screen before anything else looks at it.
        QSet<quint32> shown;
        for (const QString &window : visibleWindows(QStringLiteral("--pid"), QString::number(m_process.processId())))
            shown.insert(window.toUInt());
        leaveScreen(shown, [this] {
            m_process.kill();
            m_process.waitForFinished(20000);
        });
    }

    QProcess &process() { return m_process; }
    // Whether it still runs: a wait of no time takes an end that this process's event loop has not
    // read yet.
    bool isRunning() { return m_process.state() == QProcess::Running && !m_process.waitForFinished(0); }
    // What it has written to its error output so far, one line each.
    QStringList errorLines()
    {
        m_error += QString::fromLocal8Bit(m_process.readAllStandardError());
        return m_error.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Its visible windows.
    QStringList windows() const
    {
        return visibleWindows(QStringLiteral("--pid"), QString::number(m_process.processId()));
    }
    // Its visible windows whose titles match `name`.
    QStringList windows(const QString &name) const
    {
        const QStringList mine = visibleWindows(QStringLiteral("--pid"), QString::number(m_process.processId()));
        const QStringList named = visibleWindows(QStringLiteral("--name"), name);
        QStringList both;
        for (const QString &window : mine) {
            if (named.contains(window))
                both.append(window);
        }
        return both;
    }
    // Whether it answers on the bus: it runs and its event loop turns.
    bool answers() const
    {
        return m_bus
                   .run(QStringLiteral("gdbus"),
                       { QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                           RunningGlimark::busName, QStringLiteral("--object-path"), QStringLiteral("/"),
                           QStringLiteral("--method"), QStringLiteral("org.freedesktop.DBus.Peer.Ping") },
                       10000)
                   .exitCode
            == 0;
    }
    // Another start of the program on the same bus and folders; its exit code (-1 when it crashed
    // or never ended).
    int startAgain(const QStringList &arguments)
    {
        QProcess second;
        second.setProcessEnvironment(m_environment);
        second.start(QStringLiteral(GLIMARK_EXECUTABLE), arguments);
        if (!second.waitForFinished(30000)) {
            second.kill();
            second.waitForFinished();
            return -1;
        }
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
    }

private:
    const PrivateBus &m_bus;
    QProcessEnvironment m_environment;
    QProcess m_process;
    QString m_error;
};

// Without the tray icon, shown in the taskbar.
const QVariantMap withoutTray { { QStringLiteral("showInMenuBar"), false }, { QStringLiteral("showInDock"), true } };

// Whether a window manager runs on the display: the tests close windows through it.
bool windowManagerRuns()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), { QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK") });
    return xprop.waitForFinished(10000) && xprop.exitCode() == 0
        && QString::fromUtf8(xprop.readAllStandardOutput()).contains(QLatin1String("window id"));
}

// Closes a window as the user does, with the window manager's close key.
void closeWindow(const QString &window)
{
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
    xdotool({ QStringLiteral("key"), QStringLiteral("alt+F4") });
}

// An image of one colour saved in `folders` as `name`, for the program to open; empty when it could
// not be written.
QString savedImage(const QTemporaryDir &folders, const QString &name, const QColor &colour)
{
    const QString path = folders.filePath(name);
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path) ? path : QString();
}

// The editor window whose title matches `title`, once it has the keyboard; empty when none shows or
// it never takes the keyboard.
QString focusedEditor(const QString &title)
{
    const QString editor = waitForWindow(title);
    if (editor.isEmpty())
        return {};
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), editor });
    return waitFor([&] { return xdotool({ QStringLiteral("getwindowfocus") }) == editor; }) ? editor : QString();
}

// Lines of the error output that are not the program's own log (whose categories are "glimark.…"):
// Qt's warnings.
QStringList qtMessages(const QStringList &lines)
{
    QStringList foreign;
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1String("glimark.")))
            foreign.append(line);
    }
    return foreign;
}

} // namespace

// A start with files decodes them while the program starts, which once raced Qt's loading of its
// plugins: on two cores, with accessibility on (more plugins), about one start in fifteen crashed.
TEST(GlimarkLifecycle, StartingWithFiles_OnTwoCoresWithAccessibility_NeverCrashes)
{
    QTemporaryDir folders;
    // Files that Qt's readers and their plugins read, not our PNG decoder: grey, a palette, JPEG.
    QImage colour(320, 200, QImage::Format_RGB32);
    colour.fill(QColor(30, 120, 220));
    const QStringList paths { folders.filePath(QStringLiteral("start-race-grey.png")),
        folders.filePath(QStringLiteral("start-race-palette.png")),
        folders.filePath(QStringLiteral("start-race.jpg")) };
    ASSERT_TRUE(colour.convertToFormat(QImage::Format_Grayscale8).save(paths[0]));
    ASSERT_TRUE(colour.convertToFormat(QImage::Format_Indexed8).save(paths[1]));
    ASSERT_TRUE(colour.save(paths[2]));

    PrivateBus bus;
    Glimark glimark(bus, folders, {});
    glimark.environment().insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    for (int run = 1; run <= 30; ++run) {
        glimark.start(paths, { QStringLiteral("taskset"), QStringLiteral("-c"), QStringLiteral("0,1") });
        ASSERT_TRUE(waitFor(
            [&] { return !glimark.isRunning() || !glimark.windows(QStringLiteral("start-race")).isEmpty(); }, 60000))
            << "start " << run << ": no editor came";
        ASSERT_TRUE(glimark.isRunning()) << "start " << run << " ended before its first editor showed: "
                                         << glimark.errorLines().join(QLatin1Char('\n')).toStdString();
        glimark.stop();
    }
}

// Without a tray, a second start naming a file that does not read shows the alert in the running
// program, which goes on running: it once quit, and crashed on the way out.
TEST(GlimarkLifecycle, WithoutTray_ASecondStartWithAnUnreadableFile_LeavesTheFirstRunning)
{
    ASSERT_TRUE(waitFor(windowManagerRuns)) << "no window manager on the display";
    QTemporaryDir folders;
    PrivateBus bus;
    Glimark glimark(bus, folders, withoutTray);
    glimark.start({});
    // In the taskbar with nothing to open, the program shows its start window. Its own: a window
    // of an earlier program may still be leaving the display under the same title.
    QString startWindow;
    ASSERT_TRUE(waitFor([&] {
        const QStringList windows = glimark.windows(QStringLiteral("^Glimark$"));
        startWindow = windows.value(0);
        return windows.size() == 1;
    })) << "no start window";

    EXPECT_EQ(glimark.startAgain({ QStringLiteral("/etc/hostname") }), 0);
    QString alert;
    ASSERT_TRUE(waitFor([&] {
        const QStringList windows = glimark.windows(QStringLiteral("^Glimark$"));
        alert = windows.value(windows.indexOf(startWindow) == 0 ? 1 : 0);
        return windows.size() == 2;
    })) << "no alert about the file";
    // A key sent before the alert has the keyboard is lost: wait for the focus, then type.
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), alert });
    ASSERT_TRUE(waitFor([&] { return xdotool({ QStringLiteral("getwindowfocus") }) == alert; }))
        << "the alert never took the keyboard";
    xdotool({ QStringLiteral("key"), QStringLiteral("Return") });
    ASSERT_TRUE(waitFor([&] { return glimark.windows(QStringLiteral("^Glimark$")) == QStringList { startWindow }; }))
        << "the alert stayed";

    EXPECT_TRUE(glimark.answers()) << "the program ended with the alert";
    EXPECT_TRUE(glimark.isRunning());
    // And it still takes what later starts hand it.
    EXPECT_EQ(glimark.startAgain({}), 0);
    EXPECT_TRUE(glimark.isRunning());
    EXPECT_EQ(glimark.windows(QStringLiteral("^Glimark$")), QStringList { startWindow });
}

// Without a tray, the program runs while any window of it is open: closing the last editor leaves
// it (and its global keys) running while Settings is open. It ends when Settings closes, cleanly:
// exit code 0 and no warning.
TEST(GlimarkLifecycle, WithoutTray_ItRunsWhileAnyWindowIsOpen_AndEndsCleanlyWithTheLast)
{
    ASSERT_TRUE(waitFor(windowManagerRuns)) << "no window manager on the display";
    QTemporaryDir folders;
    const QString path = savedImage(folders, QStringLiteral("last-window.png"), QColor(240, 200, 40));
    ASSERT_FALSE(path.isEmpty());

    PrivateBus bus;
    Glimark glimark(bus, folders, withoutTray);
    glimark.start({ path });
    const QString editor = focusedEditor(QStringLiteral("last-window.png"));
    ASSERT_FALSE(editor.isEmpty()) << "no editor took the keyboard";
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+comma") });
    const QString settings = waitForWindow(QStringLiteral("^Settings"));
    ASSERT_FALSE(settings.isEmpty()) << "Ctrl+, opened no settings";

    closeWindow(editor);
    ASSERT_TRUE(waitFor([&] { return glimark.windows(QStringLiteral("last-window.png")).isEmpty(); }));
    EXPECT_TRUE(glimark.answers()) << "the program ended with its last editor";
    ASSERT_TRUE(glimark.isRunning());
    EXPECT_EQ(glimark.windows(QStringLiteral("^Settings")), QStringList { settings });

    // The full-screen key still captures into a new editor.
    const auto editors = [&glimark] {
        const QStringList all = visibleWindows(QStringLiteral("--pid"), QString::number(glimark.process().processId()));
        return all.size();
    };
    const qsizetype before = editors();
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+alt+3") });
    ASSERT_TRUE(waitFor([&] { return editors() > before; })) << "Ctrl+Alt+3 opened no editor";
    QStringList captures;
    ASSERT_TRUE(waitFor([&] {
        captures = visibleWindows(QStringLiteral("--pid"), QString::number(glimark.process().processId()));
        captures.removeAll(settings);
        return captures.size() == 1;
    }));
    closeWindow(captures.first());
    ASSERT_TRUE(waitFor([&] {
        return visibleWindows(QStringLiteral("--pid"), QString::number(glimark.process().processId()))
            == QStringList { settings };
    }));
    EXPECT_TRUE(glimark.answers());

    // The last window closes: the program ends, and says nothing on the way out.
    const qsizetype said = glimark.errorLines().size();
    closeWindow(settings);
    // It may wait for work it started on a thread of low priority (a warm-up) on a busy machine.
    ASSERT_TRUE(glimark.process().waitForFinished(100000)) << "the program did not end with its last window";
    EXPECT_EQ(glimark.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(glimark.process().exitCode(), 0);
    EXPECT_EQ(qtMessages(glimark.errorLines().mid(said)), QStringList());
}

// Quit from an editor with the tray icon shown ends the program cleanly: the icon's own window and
// every window left go, each once, before the services they call.
TEST(GlimarkLifecycle, WithTray_QuitFromAnEditor_EndsCleanly)
{
    ASSERT_TRUE(waitFor(windowManagerRuns)) << "no window manager on the display";
    QTemporaryDir folders;
    const QString path = savedImage(folders, QStringLiteral("quit-with-tray.png"), QColor(60, 160, 90));
    ASSERT_FALSE(path.isEmpty());

    PrivateBus bus;
    Glimark glimark(bus, folders, { { QStringLiteral("showInMenuBar"), true } });
    glimark.start({ path });
    ASSERT_FALSE(focusedEditor(QStringLiteral("quit-with-tray.png")).isEmpty()) << "no editor took the keyboard";
    const qsizetype said = glimark.errorLines().size();
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+q") });
    ASSERT_TRUE(glimark.process().waitForFinished(100000)) << "Ctrl+Q did not end the program";
    EXPECT_EQ(glimark.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(glimark.process().exitCode(), 0);
    EXPECT_EQ(qtMessages(glimark.errorLines().mid(said)), QStringList());
}

namespace {

// The program's icon in the tray: its window in the panel strip at the bottom right of the screen;
// empty when none shows.
QString trayIcon(const Glimark &glimark)
{
    const QRect screen = glimark::test::screenshot().rect();
    const QRect strip(screen.width() - 200, screen.height() - 24, 200, 24);
    QString icon;
    waitFor([&] {
        for (const QString &window : glimark.windows()) {
            if (strip.contains(windowGeometry(window))) {
                icon = window;
                return true;
            }
        }
        return false;
    });
    return icon;
}

// Whether `window` is an open menu: a pop-up, which the window manager leaves alone, with room for
// its items (the tray icon is a small pop-up of its own). Qt shows each opening of a menu in the
// window it showed it in before, so a menu is known by what it is, never by being new.
bool isMenu(const QString &window)
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"), { QStringLiteral("-id"), window });
    if (!info.waitForFinished(10000) || info.exitCode() != 0)
        return false;
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    return text.contains(QLatin1String("Override Redirect State: yes")) && windowGeometry(window).height() > 100;
}

// The program's menus on the screen.
QStringList openMenus(const Glimark &glimark)
{
    QStringList menus = glimark.windows();
    menus.removeIf([](const QString &window) { return !isMenu(window); });
    return menus;
}

// The program's windows as the X server has them, for a message: id, place, size, and whether the
// window manager leaves it alone.
std::string windowsOf(const Glimark &glimark)
{
    QStringList listed;
    for (const QString &window : glimark.windows()) {
        const QRect frame = windowGeometry(window);
        listed.append(QStringLiteral("%1 %2x%3+%4+%5%6")
                          .arg(window)
                          .arg(frame.width())
                          .arg(frame.height())
                          .arg(frame.x())
                          .arg(frame.y())
                          .arg(isMenu(window) ? QStringLiteral(" (a menu)") : QString()));
    }
    return listed.join(QStringLiteral(", ")).toStdString();
}

// Opens the tray icon's menu with a click, as the user does, and chooses the item `fromBottom`
// places above its end with the keyboard (1: the last item). Empty when it did, else what failed.
std::string chooseFromTrayMenu(const Glimark &glimark, int fromBottom)
{
    const QString icon = trayIcon(glimark);
    if (icon.isEmpty())
        return "no tray icon";
    // A menu that a choice closed may still be leaving the screen, in the window the next opens in.
    if (!waitFor([&] { return openMenus(glimark).isEmpty(); }))
        return "a menu stayed open: " + windowsOf(glimark);
    // Two quick clicks at one spot make a double click, which opens no menu: a menu chosen from by
    // keys is over in a moment, so each click lands away from the one before.
    static bool leftHalf = false;
    leftHalf = !leftHalf;
    const QRect frame = windowGeometry(icon);
    const int x = leftHalf ? frame.width() / 4 : frame.width() * 3 / 4;
    xdotool({ QStringLiteral("mousemove"), QStringLiteral("--window"), icon, QString::number(x),
        QString::number(frame.height() / 2), QStringLiteral("click"), QStringLiteral("1") });
    // The menu is a window of its own; while it is open it takes every key the program gets.
    if (!waitFor([&] { return !openMenus(glimark).isEmpty(); }))
        return "a click on the tray icon " + icon.toStdString() + " opened no menu: " + windowsOf(glimark);
    for (int i = 0; i < fromBottom; ++i)
        xdotool({ QStringLiteral("key"), QStringLiteral("Up") });
    xdotool({ QStringLiteral("key"), QStringLiteral("Return") });
    return {};
}

// The tray menu's items, counted from its end.
constexpr int trayQuit = 1;
constexpr int trayNews = 3;
constexpr int trayAbout = 5;

// What is open when the user quits, besides an editor of an image file.
enum class Open {
    nothingElse,
    unsavedWorkDiscarded,
    unsavedWorkKept,
    whatsNew,
    welcome,
    news,
    settings,
    about,
    pin,
    quickAccess
};
enum class Way { trayMenu, ctrlQ };

struct QuitCase
{
    const char *name;
    Open open;
    Way way;
};

void PrintTo(const QuitCase &c, std::ostream *out)
{
    *out << c.name;
}

class GlimarkQuit : public testing::TestWithParam<QuitCase>
{
};

} // namespace

// Quit from the tray menu or with Ctrl+Q ends the program, cleanly, whatever else is open: windows
// that only hide on their close button once held the quit back (with the tray icon already gone),
// and the unsaved-work question keeps it running only when the user cancels.
TEST_P(GlimarkQuit, EndsTheProgram_UnlessTheUserKeepsUnsavedWork)
{
    ASSERT_TRUE(waitFor(windowManagerRuns)) << "no window manager on the display";
    const QuitCase c = GetParam();
    QVariantMap settings { { QStringLiteral("showInMenuBar"), true } };
    const bool unsaved = c.open == Open::unsavedWorkDiscarded || c.open == Open::unsavedWorkKept;
    if (unsaved) // nothing else keeps the work
        settings.insert(QStringLiteral("historyEnabled"), false);
    if (c.open == Open::whatsNew) // a launch after an update from an earlier version
        settings.insert(QStringLiteral("exportFormat"), QStringLiteral("png"));
    if (c.open == Open::welcome)
        settings.insert(QStringLiteral("showOnboardingOnLaunch"), true);
    if (c.open == Open::quickAccess)
        settings.insert(QStringLiteral("afterCaptureQuickAccess"), true);

    QTemporaryDir folders;
    const QString title = QStringLiteral("quit-%1.png").arg(QString::fromLatin1(c.name));
    const QString path = savedImage(folders, title, QColor(200, 90, 40));
    ASSERT_FALSE(path.isEmpty());
    PrivateBus bus;
    Glimark glimark(bus, folders, settings);
    glimark.start({ path });
    if (c.open == Open::whatsNew || c.open == Open::welcome) {
        // The window that opens at launch shows beside the file the user named, whatever opens
        // first: nothing here moves the keyboard, and it stays with that file's editor.
        const QString launchWindow = c.open == Open::whatsNew ? QStringLiteral("^What's New in Glimark")
                                                              : QStringLiteral("^Welcome to Glimark$");
        const QString editor = waitForWindow(title);
        ASSERT_FALSE(editor.isEmpty()) << "no editor";
        ASSERT_TRUE(waitFor([&] { return !glimark.windows(launchWindow).isEmpty(); }))
            << "no window " << launchWindow.toStdString();
        ASSERT_TRUE(waitFor([&] { return xdotool({ QStringLiteral("getwindowfocus") }) == editor; }))
            << "the file named at start lost the keyboard to " << launchWindow.toStdString();
    }
    ASSERT_FALSE(focusedEditor(title).isEmpty()) << "no editor took the keyboard";

    QString other; // the title of the window that is open besides the editor
    switch (c.open) {
    case Open::nothingElse:
        break;
    case Open::unsavedWorkDiscarded:
    case Open::unsavedWorkKept:
        xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+bracketright") });
        break;
    case Open::whatsNew:
        other = QStringLiteral("^What's New in Glimark");
        break;
    case Open::welcome:
        other = QStringLiteral("^Welcome to Glimark$");
        break;
    case Open::news:
        ASSERT_EQ(chooseFromTrayMenu(glimark, trayNews), "");
        other = QStringLiteral("^Glimark news$");
        break;
    case Open::settings:
        xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+comma") });
        other = QStringLiteral("^Settings");
        break;
    case Open::about:
        ASSERT_EQ(chooseFromTrayMenu(glimark, trayAbout), "");
        other = QStringLiteral("^About Glimark$");
        break;
    case Open::pin:
        // Image › Pin to Screen, the menu's last item.
        xdotool({ QStringLiteral("key"), QStringLiteral("alt+i") });
        ASSERT_TRUE(waitFor([&] { return !openMenus(glimark).isEmpty(); })) << "no Image menu";
        xdotool({ QStringLiteral("key"), QStringLiteral("Up") });
        xdotool({ QStringLiteral("key"), QStringLiteral("Return") });
        other = QStringLiteral("^Pinned screenshot$");
        break;
    case Open::quickAccess:
        ASSERT_EQ(
            bus.run(QStringLiteral("gdbus"),
                   { QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                       RunningGlimark::busName, QStringLiteral("--object-path"), RunningGlimark::objectPath,
                       QStringLiteral("--method"), QStringLiteral("com.quorvanta.glimark.Automation.CaptureFullScreen"),
                       QStringLiteral("editor") })
                .exitCode,
            0);
        other = QStringLiteral("^Screenshot taken$");
        break;
    }
    if (!other.isEmpty()) {
        ASSERT_TRUE(waitFor([&] { return !glimark.windows(other).isEmpty(); })) << "no window " << other.toStdString();
    }

    const qsizetype said = glimark.errorLines().size();
    if (c.way == Way::trayMenu) {
        ASSERT_EQ(chooseFromTrayMenu(glimark, trayQuit), "");
    } else {
        ASSERT_FALSE(focusedEditor(title).isEmpty()) << "the editor never took the keyboard back";
        xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+q") });
    }
    if (unsaved) {
        QString alert;
        ASSERT_TRUE(waitFor([&] {
            alert = glimark.windows(QStringLiteral("^Glimark$")).value(0);
            return !alert.isEmpty();
        })) << "no question about the unsaved work";
        xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), alert });
        ASSERT_TRUE(waitFor([&] { return xdotool({ QStringLiteral("getwindowfocus") }) == alert; }))
            << "the question never took the keyboard";
        xdotool({ QStringLiteral("key"),
            c.open == Open::unsavedWorkKept ? QStringLiteral("Escape") : QStringLiteral("ctrl+d") });
    }
    if (c.open == Open::unsavedWorkKept) {
        ASSERT_TRUE(waitFor([&] { return glimark.windows(QStringLiteral("^Glimark$")).isEmpty(); }))
            << "the question stayed";
        EXPECT_TRUE(glimark.answers()) << "the program ended although the user kept the work";
        EXPECT_TRUE(glimark.isRunning());
        EXPECT_EQ(glimark.windows(title).size(), 1) << "the editor with the work went";
        return;
    }
    ASSERT_TRUE(glimark.process().waitForFinished(60000)) << "the quit did not end the program";
    EXPECT_EQ(glimark.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(glimark.process().exitCode(), 0);
    EXPECT_EQ(qtMessages(glimark.errorLines().mid(said)), QStringList());
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, GlimarkQuit,
    testing::Values(QuitCase { "editor-tray", Open::nothingElse, Way::trayMenu },
        QuitCase { "editor-ctrlq", Open::nothingElse, Way::ctrlQ },
        QuitCase { "unsaved-discarded-tray", Open::unsavedWorkDiscarded, Way::trayMenu },
        QuitCase { "unsaved-discarded-ctrlq", Open::unsavedWorkDiscarded, Way::ctrlQ },
        QuitCase { "unsaved-kept-tray", Open::unsavedWorkKept, Way::trayMenu },
        QuitCase { "unsaved-kept-ctrlq", Open::unsavedWorkKept, Way::ctrlQ },
        QuitCase { "whatsnew-tray", Open::whatsNew, Way::trayMenu },
        QuitCase { "whatsnew-ctrlq", Open::whatsNew, Way::ctrlQ },
        QuitCase { "welcome-tray", Open::welcome, Way::trayMenu },
        QuitCase { "welcome-ctrlq", Open::welcome, Way::ctrlQ }, QuitCase { "news-tray", Open::news, Way::trayMenu },
        QuitCase { "news-ctrlq", Open::news, Way::ctrlQ }, QuitCase { "settings-tray", Open::settings, Way::trayMenu },
        QuitCase { "settings-ctrlq", Open::settings, Way::ctrlQ },
        QuitCase { "about-tray", Open::about, Way::trayMenu }, QuitCase { "about-ctrlq", Open::about, Way::ctrlQ },
        QuitCase { "pin-tray", Open::pin, Way::trayMenu }, QuitCase { "pin-ctrlq", Open::pin, Way::ctrlQ },
        QuitCase { "quickaccess-tray", Open::quickAccess, Way::trayMenu },
        QuitCase { "quickaccess-ctrlq", Open::quickAccess, Way::ctrlQ }),
    [](const testing::TestParamInfo<QuitCase> &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

namespace {

// Work that reaches the program while it asks about unsaved work before quitting.
enum class Arrival { busCapture, handOver, hotKey };

struct ArrivalCase
{
    const char *name;
    Arrival arrival;
};

void PrintTo(const ArrivalCase &c, std::ostream *out)
{
    *out << c.name;
}

class GlimarkQuitting : public testing::TestWithParam<ArrivalCase>
{
};

} // namespace

// While a quit asks about unsaved work, the program takes no new work: a capture asked for then
// hid the question, which cancelled the quit, and a file handed over opened an editor that the
// quit then closed. What comes is refused, the question stays, and the quit ends the program.
TEST_P(GlimarkQuitting, RefusesNewWork_AndStillEnds)
{
    ASSERT_TRUE(waitFor(windowManagerRuns)) << "no window manager on the display";
    const ArrivalCase c = GetParam();
    QTemporaryDir folders;
    const QString title = QStringLiteral("quitting-%1.png").arg(QString::fromLatin1(c.name));
    const QString path = savedImage(folders, title, QColor(40, 90, 200));
    const QString later = savedImage(folders, QStringLiteral("handed-in-while-quitting.png"), QColor(90, 200, 40));
    ASSERT_FALSE(path.isEmpty());
    ASSERT_FALSE(later.isEmpty());
    PrivateBus bus;
    Glimark glimark(
        bus, folders, { { QStringLiteral("showInMenuBar"), true }, { QStringLiteral("historyEnabled"), false } });
    glimark.start({ path });
    ASSERT_FALSE(focusedEditor(title).isEmpty()) << "no editor took the keyboard";
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+bracketright") });
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+q") });
    QString question;
    ASSERT_TRUE(waitFor([&] {
        question = glimark.windows(QStringLiteral("^Glimark$")).value(0);
        return !question.isEmpty();
    })) << "no question about the unsaved work";
    const QStringList before = glimark.windows();

    const auto call = [&bus](const QString &destination) {
        return bus.run(QStringLiteral("gdbus"),
            { QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"), RunningGlimark::busName,
                QStringLiteral("--object-path"), RunningGlimark::objectPath, QStringLiteral("--method"),
                QStringLiteral("com.quorvanta.glimark.Automation.CaptureFullScreen"), destination });
    };
    switch (c.arrival) {
    case Arrival::busCapture: {
        const PrivateBus::Result capture = call(QStringLiteral("editor"));
        EXPECT_NE(capture.exitCode, 0) << "the capture was taken";
        EXPECT_TRUE(capture.error.contains(QLatin1String("Glimark is quitting."))) << capture.error.toStdString();
        break;
    }
    case Arrival::handOver:
        EXPECT_EQ(glimark.startAgain({ later }), 1) << "the running program took the file";
        break;
    case Arrival::hotKey:
        xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+alt+3") });
        // Answered once the program has handled what came before.
        EXPECT_TRUE(glimark::test::handOverNothing(bus).error.contains(QLatin1String("Glimark is quitting.")));
        break;
    }
    EXPECT_EQ(glimark.windows().join(QLatin1Char(' ')).toStdString(), before.join(QLatin1Char(' ')).toStdString())
        << "windows came or went while the question was open";
    EXPECT_TRUE(glimark.windows(QStringLiteral("handed-in-while-quitting")).isEmpty());

    const qsizetype said = glimark.errorLines().size();
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), question });
    ASSERT_TRUE(waitFor([&] { return xdotool({ QStringLiteral("getwindowfocus") }) == question; }))
        << "the question never took the keyboard";
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+d") });
    ASSERT_TRUE(glimark.process().waitForFinished(60000)) << "the quit did not end the program";
    EXPECT_EQ(glimark.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(glimark.process().exitCode(), 0);
    EXPECT_EQ(qtMessages(glimark.errorLines().mid(said)), QStringList());
}

INSTANTIATE_TEST_SUITE_P(EveryArrival, GlimarkQuitting,
    testing::Values(ArrivalCase { "bus_capture", Arrival::busCapture }, ArrivalCase { "hand_over", Arrival::handOver },
        ArrivalCase { "hot_key", Arrival::hotKey }),
    [](const testing::TestParamInfo<ArrivalCase> &info) { return std::string(info.param.name); });

// Without a tray, files named at start keep the program running until the last has opened: a first
// file that does not exist is reported, and when its alert goes, nothing is on screen while the
// next file still waits. The program once took that moment for its end.
TEST(GlimarkLifecycle, WithoutTray_AMissingFirstFile_LeavesTheNextToOpen)
{
    ASSERT_TRUE(waitFor(windowManagerRuns)) << "no window manager on the display";
    QTemporaryDir folders;
    const QString path = savedImage(folders, QStringLiteral("opened-after-a-missing-one.png"), QColor(120, 40, 160));
    ASSERT_FALSE(path.isEmpty());
    PrivateBus bus;
    Glimark glimark(bus, folders, withoutTray);
    glimark.start({ folders.filePath(QStringLiteral("not-there.png")), path });
    QString alert;
    ASSERT_TRUE(waitFor([&] {
        alert = glimark.windows(QStringLiteral("^Glimark$")).value(0);
        return !alert.isEmpty();
    })) << "no alert about the missing file";
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), alert });
    ASSERT_TRUE(waitFor([&] { return xdotool({ QStringLiteral("getwindowfocus") }) == alert; }))
        << "the alert never took the keyboard";
    xdotool({ QStringLiteral("key"), QStringLiteral("Return") });
    EXPECT_TRUE(
        waitFor([&] { return !glimark.isRunning() || !glimark.windows(QStringLiteral("opened-after")).isEmpty(); }));
    EXPECT_TRUE(glimark.isRunning()) << "the program ended before the second file opened";
    EXPECT_EQ(glimark.windows(QStringLiteral("opened-after-a-missing-one.png")).size(), 1);
}
