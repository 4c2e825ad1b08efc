#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "RunningGlimark.h"
#include "TestSupport.h"

namespace {

using glimark::test::boundsOf;
using glimark::test::RunningGlimark;
using glimark::test::screenshot;
using glimark::test::visibleWindows;
using glimark::test::waitForWindow;
using glimark::test::windowGeometry;
using glimark::test::xdotool;

const QColor blue(30, 120, 220);
const QColor yellow(240, 200, 40);
const QColor green(40, 180, 90);
const QColor red(200, 50, 60);

// 640 × 400 pixels in four coloured quarters.
QImage quarters()
{
    QImage image(640, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 320, 200, blue);
    painter.fillRect(320, 0, 320, 200, yellow);
    painter.fillRect(0, 200, 320, 200, green);
    painter.fillRect(320, 200, 320, 200, red);
    return image;
}

// Screenshots until the image has been drawn (the window may be mapped before its first paint).
QImage screenshotShowing(const QColor &color)
{
    QImage shot;
    glimark::test::waitFor(
        [&] {
            shot = screenshot();
            return !boundsOf(shot, color).isEmpty();
        },
        10000);
    return shot;
}

} // namespace

TEST(GlimarkLaunch, ImageOnTheCommandLine_ShowsInAnEditorWindowAtActualSize)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("launch-check.png"));
    ASSERT_TRUE(quarters().save(path));

    RunningGlimark glimark({ path });
    const QString window = waitForWindow(QStringLiteral("launch-check.png"));
    ASSERT_FALSE(window.isEmpty()) << "no editor window appeared";
    // The window maps before it has laid itself out and painted for the last time: the picture is
    // taken once the program has run what it had queued and the compositor has painted it.
    ASSERT_TRUE(glimark.answersFromItsEventLoop());
    ASSERT_TRUE(glimark::test::settleScreen());
    QImage shot = screenshotShowing(blue);
    shot.save(glimark::test::artifactPath(QStringLiteral("glimark-launch.png")));
    // The menu bar (19) and the window toolbar (38 + a divider) sit above the editor; the
    // toolbar's thumbnail shows the image too, so only what lies below them counts here.
    const int toolbar = 19 + 38 + 1;
    const QRect frame = windowGeometry(window);
    QPainter(&shot).fillRect(QRect(frame.left(), frame.top(), frame.width(), toolbar), Qt::black);

    // Each quarter is on screen whole, at one screen pixel per image pixel, in its place.
    const QRect b = boundsOf(shot, blue);
    ASSERT_EQ(b.size(), QSize(320, 200));
    EXPECT_EQ(boundsOf(shot, yellow), b.translated(320, 0));
    EXPECT_EQ(boundsOf(shot, green), b.translated(0, 200));
    EXPECT_EQ(boundsOf(shot, red), b.translated(320, 200));

    // In a window of the minimum content size, toolbar included, plus the menu bar (which the
    // content size leaves out, as a menu bar outside the window would be); the canvas lies right
    // of the tool sidebar and below the options bar, centred in what remains.
    EXPECT_EQ(frame.size(), QSize(800, 600 + 19));
    const QRect image(b.topLeft(), QSize(640, 400));
    EXPECT_TRUE(frame.contains(image)) << "image outside its window";
    const int sidebar = 60 + 1;
    const int optionsBar = 44 + 1;
    const int statusBar = 28 + 1;
    EXPECT_NEAR(image.center().x() - frame.left(), sidebar + (frame.width() - sidebar) / 2, 2);
    EXPECT_NEAR(image.center().y() - frame.top(),
        toolbar + optionsBar + (frame.height() - toolbar - optionsBar - statusBar) / 2, 2);
}

TEST(GlimarkLaunch, UnreadableFile_IsReported_AndTheOtherFilesStillOpen)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken-image.png"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x89PNG\r\n\x1a\nnot really an image");
    file.close();
    const QString good = dir.filePath(QStringLiteral("after-broken.png"));
    ASSERT_TRUE(quarters().save(good));

    RunningGlimark glimark({ broken, good });
    const QString alert = waitForWindow(QStringLiteral("Glimark"));
    ASSERT_FALSE(alert.isEmpty()) << "no message about the broken file";
    // The next file waits until the message has been read: while the alert is up, and after the
    // program has answered a later call from its event loop, no editor shows it.
    auto nextFileShows
        = [] { return !visibleWindows(QStringLiteral("--name"), QStringLiteral("after-broken.png")).isEmpty(); };
    EXPECT_FALSE(nextFileShows());
    screenshot().save(glimark::test::artifactPath(QStringLiteral("glimark-unreadable-file.png")));
    EXPECT_TRUE(glimark.answersFromItsEventLoop());
    EXPECT_FALSE(nextFileShows());

    // Typed where the X server has the focus: xdotool sends a key aimed at a named window through
    // the server only while that window has the focus, so the release of a key that closed it
    // would never reach the server, and the key would stay down for every later program.
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), alert });
    ASSERT_TRUE(glimark::test::waitFor([&] { return xdotool({ QStringLiteral("getwindowfocus") }) == alert; }))
        << "the alert never took the keyboard";
    xdotool({ QStringLiteral("key"), QStringLiteral("Return") });
    EXPECT_FALSE(waitForWindow(QStringLiteral("after-broken.png")).isEmpty());
    EXPECT_FALSE(boundsOf(screenshotShowing(blue), blue).isEmpty());
}

// An image larger than a document could hold once saved is refused where it comes in, with one
// alert that says why, and no editor; the file named after it opens once the alert is read.
TEST(GlimarkLaunch, ImageTooLargeForADocument_IsRefusedWithOneAlert)
{
    QTemporaryDir dir;
    const QString huge = dir.filePath(QStringLiteral("pano.png"));
    // 12000 × 12000 at one bit a pixel: past the bound for a few megabytes.
    QImage panorama(12000, 12000, QImage::Format_Mono);
    panorama.fill(1);
    ASSERT_TRUE(panorama.save(huge));
    const QString good = dir.filePath(QStringLiteral("after-pano.png"));
    ASSERT_TRUE(quarters().save(good));

    RunningGlimark glimark({ huge, good });
    const QString alertTitle = QStringLiteral("^Glimark$");
    const QString alert = glimark.waitForWindow(alertTitle, 60000);
    ASSERT_FALSE(alert.isEmpty()) << "no word about the image that is too large";
    screenshot().save(glimark::test::artifactPath(QStringLiteral("glimark-too-large.png")));
    EXPECT_TRUE(glimark.windows(QStringLiteral("^pano")).isEmpty());
    EXPECT_EQ(glimark.windows(alertTitle).size(), 1);

    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), alert });
    ASSERT_TRUE(glimark::test::waitFor([&] { return xdotool({ QStringLiteral("getwindowfocus") }) == alert; }))
        << "the alert never took the keyboard";
    xdotool({ QStringLiteral("key"), QStringLiteral("Return") });
    EXPECT_FALSE(waitForWindow(QStringLiteral("after-pano.png")).isEmpty());
    // No second alert about the same file came behind the first.
    EXPECT_TRUE(glimark.answersFromItsEventLoop());
    EXPECT_TRUE(glimark.windows(alertTitle).isEmpty());
    EXPECT_TRUE(glimark.windows(QStringLiteral("^pano")).isEmpty());
}

// A thousand files named at once would open a thousand editors, and as many missing ones an alert
// each: a bounded number opens, and one alert says what was left out.
TEST(GlimarkLaunch, ManyFilesAtOnce_OpenABoundedNumber_AndOneAlertTellsTheRest)
{
    QTemporaryDir dir;
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(blue);
    QStringList paths;
    for (int i = 0; i < 30; ++i) {
        paths.append(dir.filePath(QStringLiteral("batch-%1.png").arg(i, 2, 10, QLatin1Char('0'))));
        ASSERT_TRUE(image.save(paths.last()));
    }
    for (int i = 0; i < 40; ++i)
        paths.append(dir.filePath(QStringLiteral("missing-%1.png").arg(i)));

    RunningGlimark glimark(paths);
    const QString alertTitle = QStringLiteral("^Glimark$");
    const QString alert = glimark.waitForWindow(alertTitle, 120000);
    ASSERT_FALSE(alert.isEmpty()) << "no word about the files left out";
    // The editors show as their files are read, which on a busy machine ends after the alert.
    EXPECT_TRUE(glimark::test::waitFor([&] { return glimark.windows(QStringLiteral("^batch-")).size() >= 20; }))
        << "fewer editors than the bound";
    screenshot().save(glimark::test::artifactPath(QStringLiteral("glimark-many-files.png")));
    EXPECT_EQ(glimark.windows(QStringLiteral("^batch-")).size(), 20);
    EXPECT_EQ(glimark.windows(alertTitle).size(), 1);

    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), alert });
    ASSERT_TRUE(glimark::test::waitFor([&] { return xdotool({ QStringLiteral("getwindowfocus") }) == alert; }))
        << "the alert never took the keyboard";
    xdotool({ QStringLiteral("key"), QStringLiteral("Return") });
    ASSERT_TRUE(glimark::test::waitFor([&] { return glimark.windows(alertTitle).isEmpty(); }));
    // Nothing more was queued behind it: the program answers, and no other alert or editor came.
    EXPECT_TRUE(glimark.answersFromItsEventLoop());
    EXPECT_TRUE(glimark.windows(alertTitle).isEmpty());
    EXPECT_EQ(glimark.windows(QStringLiteral("^batch-")).size(), 20);
}

TEST(GlimarkLaunch, ClosingTheOnlyEditor_LeavesTheProgramInTheTray)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("close-check.png"));
    ASSERT_TRUE(quarters().save(path));

    RunningGlimark glimark({ path });
    const QString window = waitForWindow(QStringLiteral("close-check.png"));
    ASSERT_FALSE(window.isEmpty());
    // The window manager's close key, as a user would press it.
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
    xdotool({ QStringLiteral("key"), QStringLiteral("alt+F4") });
    ASSERT_TRUE(glimark::test::waitFor([] {
        return visibleWindows(QStringLiteral("--name"), QStringLiteral("close-check.png")).isEmpty();
    })) << "the editor stayed";
    // The desktop of the X tests has a tray: the program waits there for the next capture. Its
    // check whether anything is left runs on the next turn of its event loop; a call it answers
    // from that loop comes after it.
    EXPECT_TRUE(glimark.answersFromItsEventLoop()) << "the program ended";
    EXPECT_TRUE(glimark.isRunning());
}

// Watching the desktop's screenshots, once turned on, holds from the program's start: a screenshot
// saved in the watched folder after a launch opens in an editor.
TEST(GlimarkLaunch, WithTheScreenshotWatcherOn_AScreenshotSavedAfterTheStartOpens)
{
    QTemporaryDir screenshots;
    RunningGlimark glimark({}, RunningGlimark::Folders::own,
        { { QStringLiteral("showOnboardingOnLaunch"), false }, { QStringLiteral("watchSystemScreenshots"), true },
            { QStringLiteral("systemScreenshotsFolderBookmark"), screenshots.path() } });
    ASSERT_TRUE(glimark.waitUntilReady());
    ASSERT_TRUE(glimark.answersFromItsEventLoop());
    ASSERT_TRUE(quarters().save(QDir(screenshots.path()).filePath(QStringLiteral("Screenshot after launch.png"))));
    EXPECT_FALSE(glimark.waitForWindow(QStringLiteral("Screenshot after launch")).isEmpty())
        << "the screenshot opened no editor";
}

// Quit while the history still recognises the text of captures: the recognitions are stopped or
// finished with the program, which ends cleanly.
TEST(GlimarkLaunch, QuitWhileTheHistoryRecognisesCaptures_EndsCleanly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quit-recognising.png"));
    ASSERT_TRUE(quarters().save(path));
    RunningGlimark glimark({ path }, RunningGlimark::Folders::own,
        { { QStringLiteral("showOnboardingOnLaunch"), false }, { QStringLiteral("defaultSaveFolder"), dir.path() } });
    const QString editor = glimark.waitForWindow(QStringLiteral("^quit-recognising"));
    ASSERT_FALSE(editor.isEmpty()) << "no editor";
    ASSERT_TRUE(glimark.waitUntilReady());
    ASSERT_TRUE(glimark.answersFromItsEventLoop());

    // The captures go to files and into the history, which recognises their text one by one.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(glimark.call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("file") }).exitCode, 0);
    ASSERT_TRUE(glimark::test::waitFor([&] {
        return QDir(dir.path()).entryList({ QStringLiteral("Screenshot*") }, QDir::Files).size() == 3;
    })) << "the captures saved no files";
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), editor });
    ASSERT_TRUE(glimark::test::waitFor([&] { return xdotool({ QStringLiteral("getwindowfocus") }) == editor; }))
        << "the editor never took the keyboard";
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+q") });
    ASSERT_TRUE(glimark.process().waitForFinished(30000)) << "the quit did not end the program";
    EXPECT_EQ(glimark.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(glimark.process().exitCode(), 0);
}
