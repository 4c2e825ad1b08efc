// While a quit waits for the captures it accepted before, the program takes nothing new: no second
// round of questions, no file still queued to open, no screenshot the desktop saves meanwhile.
#include <gtest/gtest.h>

#include <csignal>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "History/HistoryStore.h"
#include "RunningGlimark.h"

namespace {

using glimark::HistoryEntry;
using glimark::HistoryStore;
using glimark::test::RunningGlimark;
using glimark::test::waitFor;
using glimark::test::xdotool;

// Longer than the quit waits for a capture that makes no progress (five seconds): the countdown
// of a capture asked for before the quit keeps the quit waiting that long.
constexpr int kLongCountdownSeconds = 10;

QString historyFolder(const QString &home)
{
    return home + QStringLiteral("/data/glimark/glimark/History");
}

// An image saved as `path`: a gradient, so that `size` decides how long it takes to read.
bool saveImage(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(30, 90, 160));
    gradient.setColorAt(1, QColor(220, 180, 40));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    return image.save(path);
}

// Whether the program refuses new work because a quit is under way: a hand-over of no files,
// which only the quit refuses (a call refused for what it carries is answered without asking).
bool refusesForTheQuit(const RunningGlimark &glimark)
{
    return glimark::test::handOverNothing(glimark.bus()).error.contains(QLatin1String("Glimark is quitting."));
}

bool takesKeyboard(const QString &window)
{
    return waitFor([&] {
        xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window }, 2000);
        return xdotool({ QStringLiteral("getwindowfocus") }) == window;
    });
}

} // namespace

// A logout's signal begins the quit while a capture's countdown runs, and the user, still at an
// editor with unsaved work, presses Ctrl+Q too: the quit is agreed on already, and a question now
// would hold its end back until someone answers.
TEST(QuitWait, QuitAgainWhileTheQuitWaits_AsksNothing)
{
    QTemporaryDir home;
    QTemporaryDir saved;
    const QString image = QDir(saved.path()).filePath(QStringLiteral("asked-once.png"));
    ASSERT_TRUE(saveImage(image, { 320, 200 }));
    // The history keeps nothing, so the edit is work at risk; the front window's capture saves to a
    // file after its countdown.
    RunningGlimark::storeHomeSettings(home.path(),
        { { QStringLiteral("historyEnabled"), false }, { QStringLiteral("captureDelay"), kLongCountdownSeconds },
            { QStringLiteral("afterCaptureShow"), false }, { QStringLiteral("afterCaptureSaveToDisk"), true },
            { QStringLiteral("defaultSaveFolder"), saved.path() } });
    RunningGlimark glimark(home.path(), { image });
    ASSERT_TRUE(glimark.waitForAutomation());
    const QString editor = glimark.waitForWindow(QStringLiteral("asked-once.png"));
    ASSERT_FALSE(editor.isEmpty()) << "no editor";
    ASSERT_TRUE(takesKeyboard(editor)) << "the editor never took the keyboard";
    const QStringList before = glimark.windows();
    // Rotate Clockwise, then the front window's capture: its countdown leaves the editor in front.
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+bracketright"), QStringLiteral("ctrl+alt+shift+5") });
    ASSERT_TRUE(waitFor([&] { return glimark.windows().size() > before.size(); })) << "no countdown";

    ASSERT_EQ(::kill(pid_t(glimark.process().processId()), SIGTERM), 0);
    ASSERT_TRUE(waitFor([&] { return refusesForTheQuit(glimark); })) << "the signal began no quit";
    const QStringList questions = glimark.windows(QStringLiteral("^Glimark$"));
    ASSERT_TRUE(takesKeyboard(editor)) << "the editor lost the keyboard";
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+q") });
    const auto asked = [&] {
        for (const QString &window : glimark.windows(QStringLiteral("^Glimark$"))) {
            if (!questions.contains(window))
                return true;
        }
        return false;
    };
    waitFor([&] { return !glimark.isRunning() || asked(); }, 60000);
    EXPECT_FALSE(glimark.isRunning() && asked()) << "the second Quit asked about the unsaved work";
    ASSERT_TRUE(glimark.process().state() == QProcess::NotRunning || glimark.process().waitForFinished(60000))
        << "the quit never ended";
    EXPECT_EQ(glimark.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(glimark.process().exitCode(), 0);
}

// Files a second start handed over, still waiting for their turn to open, and a screenshot the
// desktop saves into the watched folder, both while the quit waits for a capture: none opens.
TEST(QuitWait, NothingQueuedOrSavedWhileTheQuitWaits_Opens)
{
    QTemporaryDir home;
    QTemporaryDir saved;
    QTemporaryDir watched;
    QTemporaryDir files;
    RunningGlimark::storeHomeSettings(home.path(),
        { { QStringLiteral("captureDelay"), kLongCountdownSeconds },
            { QStringLiteral("defaultSaveFolder"), saved.path() }, { QStringLiteral("watchSystemScreenshots"), true },
            { QStringLiteral("systemScreenshotsFolderBookmark"), watched.path() } });
    // The first file takes a while to read, so the others are still queued when the quit begins.
    QStringList handed { files.filePath(QStringLiteral("read-first.png")) };
    ASSERT_TRUE(saveImage(handed.first(), { 5000, 5000 }));
    QStringList queued;
    for (int i = 1; i <= 3; ++i) {
        queued.append(files.filePath(QStringLiteral("queued-%1.png").arg(i)));
        ASSERT_TRUE(saveImage(queued.last(), { 320, 200 }));
    }
    handed += queued;

    RunningGlimark glimark(home.path(), {});
    ASSERT_TRUE(glimark.waitForAutomation());
    QProcess second;
    second.setProcessEnvironment(glimark.process().processEnvironment());
    second.start(QStringLiteral(GLIMARK_EXECUTABLE), handed);
    ASSERT_TRUE(second.waitForFinished(30000));
    ASSERT_EQ(second.exitCode(), 0) << "the files were not handed over";
    ASSERT_TRUE(glimark.captureToFile());
    ASSERT_EQ(::kill(pid_t(glimark.process().processId()), SIGTERM), 0);
    ASSERT_TRUE(waitFor([&] { return refusesForTheQuit(glimark); })) << "the signal began no quit";

    QImage screenshot(640, 400, QImage::Format_RGB32);
    screenshot.fill(QColor(90, 160, 60));
    ASSERT_TRUE(screenshot.save(QDir(watched.path()).filePath(QStringLiteral("desktop-screenshot.png"))));
    ASSERT_TRUE(glimark.process().waitForFinished(60000)) << "the quit never ended";
    EXPECT_EQ(glimark.process().exitCode(), 0);

    // Every file the program opens is noted in the desktop's list of recent files.
    QFile recent(home.filePath(QStringLiteral("data/recently-used.xbel")));
    const QByteArray noted = recent.open(QIODevice::ReadOnly) ? recent.readAll() : QByteArray();
    for (const QString &path : std::as_const(queued))
        EXPECT_FALSE(noted.contains(QFileInfo(path).fileName().toUtf8())) << path.toStdString() << " opened";
    // A screenshot of the desktop's opens in an editor that the history keeps.
    for (const HistoryEntry &entry : HistoryStore(historyFolder(home.path())).load().entries)
        EXPECT_NE(entry.title.toStdString(), "desktop-screenshot") << "the desktop's screenshot opened";
}
