#include <string_view>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "App/AppShell.h"
#include "App/ProgramParts.h"
#include "Editor/EditorView.h"
#include "Editor/EditorWindowController.h"
#include "Hotkey/HotkeyService.h"
#include "Platform/Settings.h"
#include "../Hotkey/FakeHotKeys.h"

using namespace glimark;

namespace {

// The shell of a program without a tray icon, whose quit is only counted.
struct ShellWithoutTray
{
    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("glimark.conf")) };
    EditorWindowController editors { settings };
    ProgramParts parts { editors, settings };
    test::FakeHotKeyRegistrar registrar;
    HotkeyService hotkeys { registrar, settings, [](CaptureAction) {} };
    std::unique_ptr<AppShell> shell;
    int quits = 0;
    bool windowsComingBack = false;

    ShellWithoutTray()
    {
        settings.setValue(QStringLiteral("showInMenuBar"), false);
        settings.setValue(QStringLiteral("showInDock"), true);
        parts.quit.setTerminate([this] { ++quits; });
        shell = std::make_unique<AppShell>(parts, hotkeys);
        shell->applyPresence();
        shell->setWindowsComingBack([this] { return windowsComingBack; });
    }
};

// Lets the event loop run until what was queued before now has run.
void runQueued()
{
    bool turned = false;
    QTimer::singleShot(0, [&turned] { turned = true; });
    ASSERT_TRUE(QTest::qWaitFor([&turned] { return turned; }));
}

} // namespace

// What keeps a program without a tray icon running: any window of it a person can come back
// through, not a menu or a tool tip, and windows a capture hides for a moment.
TEST(AppShell, WithoutATray_AnyWindowOfItKeepsItRunning_NotAMenuOrAToolTip)
{
    ShellWithoutTray f;
    ASSERT_FALSE(f.shell->presence().trayIcon);
    EXPECT_TRUE(f.shell->hasNothingLeft());

    struct Case
    {
        const char *what;
        Qt::WindowFlags flags;
        bool keepsRunning;
    } const cases[] = {
        { "a window (Settings, the start window)", Qt::Window, true },
        { "a dialog", Qt::Dialog, true },
        { "a pin or a thumbnail", Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint, true },
        { "a menu", Qt::Popup, false },
        { "a tool tip", Qt::ToolTip, false },
    };
    for (const Case &c : cases) {
        QWidget window(nullptr, c.flags);
        window.resize(200, 100);
        window.show();
        EXPECT_EQ(f.shell->hasNothingLeft(), !c.keepsRunning) << c.what;
        window.hide();
        EXPECT_TRUE(f.shell->hasNothingLeft()) << c.what << ", hidden";
        f.windowsComingBack = true;
        EXPECT_FALSE(f.shell->hasNothingLeft()) << c.what << ", hidden by a capture";
        f.windowsComingBack = false;
    }
}

// The last editor closing while another window is open leaves the program running; the last
// window leaving ends it, once.
TEST(AppShell, WithoutATray_QuitsWhenTheLastWindowLeaves_NotTheLastEditor)
{
    ShellWithoutTray f;
    QWidget settingsWindow;
    settingsWindow.resize(300, 200);
    settingsWindow.show();
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_NE(f.editors.open(image, {}), nullptr);
    ASSERT_EQ(f.editors.editors().size(), 1);

    ASSERT_TRUE(f.editors.closeEditor(f.editors.editors().first()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.editors.editors().isEmpty(); }));
    runQueued();
    EXPECT_EQ(f.quits, 0) << "the last editor ended the program while Settings was open";

    // Hidden by a capture, the window comes back.
    f.windowsComingBack = true;
    settingsWindow.hide();
    runQueued();
    EXPECT_EQ(f.quits, 0);
    f.windowsComingBack = false;
    settingsWindow.show();

    settingsWindow.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.quits > 0; }));
    runQueued();
    EXPECT_EQ(f.quits, 1);
}

// A file named at start is painted before the work that can wait (the image plug-ins, the
// overlay made ready) begins; with nothing to open, that work waits only for the next turn.
TEST(AppShell, WorkThatWaits_RunsOnceTheOpenedFileIsOnScreen)
{
    ShellWithoutTray f;
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = f.dir.filePath(QStringLiteral("named.png"));
    ASSERT_TRUE(image.save(path));

    int ran = 0;
    bool exposedWhenRun = false;
    f.shell->openFiles({ path });
    f.shell->afterOpenedFileShows([&] {
        ++ran;
        const QList<EditorView *> editors = f.editors.editors();
        const QWindow *window = editors.isEmpty() ? nullptr : editors.first()->window()->windowHandle();
        exposedWhenRun = window && window->isExposed();
    });
    EXPECT_EQ(ran, 0);
    ASSERT_TRUE(QTest::qWaitFor([&ran] { return ran > 0; }, 10000));
    EXPECT_TRUE(exposedWhenRun) << "ran before the editor was on screen";
    runQueued();
    EXPECT_EQ(ran, 1);

    // Nothing being opened: on the next turn.
    int later = 0;
    f.shell->afterOpenedFileShows([&later] { ++later; });
    EXPECT_EQ(later, 0);
    runQueued();
    EXPECT_EQ(later, 1);
    for (EditorView *view : f.editors.editors())
        view->window()->close();
}

// A window of a program without a tray icon leaves while a file named to it is still being read:
// the file is on its way to an editor, and the program waits for it.
TEST(AppShell, WithoutATray_AWindowLeavingWhileANamedFileIsRead_LeavesItRunning)
{
    ShellWithoutTray f;
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = f.dir.filePath(QStringLiteral("named.png"));
    ASSERT_TRUE(image.save(path));

    for (const char *leaving : { "hidden", "closed" }) {
        SCOPED_TRACE(leaving);
        f.quits = 0;
        QWidget window;
        window.resize(300, 200);
        window.show();
        f.shell->openFiles({ path });
        if (std::string_view(leaving) == "hidden")
            window.hide();
        else
            window.close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.editors.editors().isEmpty(); }, 10000));
        runQueued();
        EXPECT_EQ(f.quits, 0) << "ended while the file was on its way";
        // Out of the way of the next round, which starts with nothing left.
        window.show();
        for (EditorView *view : f.editors.editors())
            ASSERT_TRUE(f.editors.closeEditor(view));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.editors.editors().isEmpty(); }));
        runQueued();
    }
}

// A hand-over of many paths is looked for a slice at a time: a slice that ends before it found a
// file is not the end of the batch. Files named after the first slices' worth of paths that don't
// exist each open, up to the bound, and the one alert counts the rest.
TEST(AppShell, ManyPathsHandedOver_FilesPastTheFirstSliceOpen_AndTheAlertCountsTheRest)
{
    ShellWithoutTray f;
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    constexpr int kMissing = 30000; // each half takes far longer than a slice to look for
    constexpr int kFiles = 22; // past the bound of files opened at once
    const auto missing = [&f](int from, int to, QStringList &paths) {
        for (int i = from; i < to; ++i)
            paths.append(f.dir.filePath(QStringLiteral("gone-%1.png").arg(i)));
    };
    const auto files = [&f, &image](int from, int to, QStringList &paths) {
        for (int i = from; i < to; ++i) {
            const QString path = f.dir.filePath(QStringLiteral("shot-%1.png").arg(i));
            ASSERT_TRUE(image.save(path));
            paths.append(path);
        }
    };
    // Half of the files among the paths that don't exist, half after them all.
    QStringList paths;
    missing(0, kMissing / 2, paths);
    files(0, kFiles / 2, paths);
    missing(kMissing / 2, 2 * kMissing, paths);
    files(kFiles / 2, kFiles, paths);

    // The alert runs an event loop of its own: it is read and closed from inside it.
    QStringList alerts;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&alerts] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (box && box->isVisible()) {
                alerts.append(box->text() + u'|' + box->informativeText());
                box->done(QMessageBox::Ok);
            }
        }
    });
    closer.start(20);
    f.shell->openFiles(paths);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 60000)) << "no alert";
    runQueued();
    EXPECT_EQ(f.editors.editors().size(), 20);
    const QString gone0 = f.dir.filePath(QStringLiteral("gone-0.png"));
    EXPECT_EQ(alerts.join(u'\n').toStdString(),
        QStringLiteral("Some files couldn't be opened|2 more files weren't opened: Glimark opens at most "
                       "20 files at a time. \u201c%1\u201d and %2 more don't exist.")
            .arg(gone0, QLocale().toString(2 * kMissing - 1))
            .toStdString());
    closer.stop();
    for (EditorView *view : f.editors.editors())
        f.editors.closeEditor(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.editors.editors().isEmpty(); }));
    runQueued();
}
