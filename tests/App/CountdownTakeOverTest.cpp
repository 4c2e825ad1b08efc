// The real program meeting a second capture request while the first one counts down: the first
// countdown goes at once and its capture never comes, the second proceeds and ends with our windows
// back, and no capture holds the selection overlay.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "KnownScreen.h"
#include "RunningGlimark.h"

using namespace glimark::test;

namespace {

constexpr int kDelaySeconds = 5;
// The countdown's badge, the only window of ours of that size.
const QSize kBadge(150, 150);
// What the second request selects, in the right half of the patch.
const QRect kSecondRegion(350, 150, 100, 100);

enum class Kind { region, window, fullScreen, frontWindow };
enum class Via { bus, key };

struct Request
{
    Kind kind;
    Via via;
};

struct Case
{
    const char *name;
    Request first;
    Request second;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

QString windowOfSize(const RunningGlimark &glimark, QSize size)
{
    for (const QString &window : glimark.windows()) {
        if (windowGeometry(window).size() == size)
            return window;
    }
    return {};
}

QStringList savedFiles(const QString &folder)
{
    return QDir(folder).entryList({ QStringLiteral("*.png") }, QDir::Files, QDir::Name);
}

bool ask(const RunningGlimark &glimark, Request request)
{
    if (request.via == Via::key) {
        const char *keys = request.kind == Kind::region ? "ctrl+alt+4"
            : request.kind == Kind::window              ? "ctrl+alt+5"
            : request.kind == Kind::fullScreen          ? "ctrl+alt+3"
                                                        : "ctrl+alt+shift+5";
        xdotool({ QStringLiteral("key"), QString::fromLatin1(keys) });
        return true;
    }
    const QString method = request.kind == Kind::region ? QStringLiteral("CaptureRegion")
        : request.kind == Kind::window                  ? QStringLiteral("CaptureWindow")
                                                        : QStringLiteral("CaptureFullScreen");
    return glimark.call(method, { QStringLiteral("editor") }).exitCode == 0;
}

bool choosesInTheOverlay(Kind kind)
{
    return kind == Kind::region || kind == Kind::window;
}

// Drags the region `area` in the open overlay, or picks the other program's window.
void choose(Kind kind, QRect area)
{
    if (kind == Kind::region)
        KnownScreen::drag(area);
    else
        KnownScreen::pickTheOtherWindow();
}

// What the second request's image must show, undimmed: the right half of the patch for its region,
// the other program's window, or the patch on the whole screen.
void expectTheScreenAsItIs(const QImage &image, Kind kind, QRect region)
{
    switch (kind) {
    case Kind::region:
        KnownScreen::expectPatch(image, region);
        break;
    case Kind::window:
    case Kind::frontWindow:
        KnownScreen::expectWindow(image);
        break;
    case Kind::fullScreen:
        KnownScreen::expectFullScreen(image);
        break;
    }
}

class CountdownTakeOver : public ::testing::TestWithParam<Case>
{
};

} // namespace

// The first request is counting down when the second comes. Its badge goes at once, and nothing is
// captured when its time is up; the second chooses, counts down and is taken without a trace of the
// overlay; our editor is back at the end.
TEST_P(CountdownTakeOver, TheFirstNeverContinues)
{
    const Case c = GetParam();
    KnownScreen known;
    ASSERT_TRUE(known.show());
    QWidget &other = known.other();

    QTemporaryDir home;
    QTemporaryDir saved;
    QTemporaryDir files;
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(QColor(90, 90, 90));
    const QString path = files.filePath(QStringLiteral("kept-aside.png"));
    ASSERT_TRUE(picture.save(path));
    // Every capture, whichever way it was asked for, ends as a file in the save folder.
    RunningGlimark::storeHomeSettings(home.path(),
        { { QStringLiteral("captureDelay"), kDelaySeconds }, { QStringLiteral("afterCaptureShow"), false },
            { QStringLiteral("afterCaptureSaveToDisk"), true }, { QStringLiteral("afterCaptureQuickAccess"), false },
            { QStringLiteral("afterCaptureCopy"), false }, { QStringLiteral("defaultSaveFolder"), saved.path() },
            { QStringLiteral("windowCaptureShadow"), false }, { QStringLiteral("captureSound"), false } });
    RunningGlimark glimark(home.path(), { path });
    ASSERT_TRUE(glimark.waitForAutomation());
    const QString editor = glimark.waitForWindow(QStringLiteral("^kept-aside.png"));
    ASSERT_FALSE(editor.isEmpty()) << "no editor";
    // The other program in front, for the capture of the front window.
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(other.winId()) });
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();

    ASSERT_TRUE(ask(glimark, c.first));
    if (choosesInTheOverlay(c.first.kind)) {
        ASSERT_TRUE(waitFor([&] { return !windowOfSize(glimark, screen).isEmpty(); })) << "no overlay";
        choose(c.first.kind, QRect(150, 150, 100, 100));
    }
    QString firstBadge;
    ASSERT_TRUE(waitFor([&] {
        firstBadge = windowOfSize(glimark, kBadge);
        return !firstBadge.isEmpty();
    })) << "no countdown";
    QElapsedTimer sinceFirst;
    sinceFirst.start();

    ASSERT_TRUE(ask(glimark, c.second));
    const auto firstBadgeGone = [&] { return !glimark.windows().contains(firstBadge); };
    if (choosesInTheOverlay(c.second.kind)) {
        ASSERT_TRUE(waitFor([&] { return !windowOfSize(glimark, screen).isEmpty(); })) << "no second overlay";
        EXPECT_TRUE(waitFor(firstBadgeGone, 2000)) << "the first countdown goes on over the second overlay";
        // The first request's time runs out while the second one chooses: nothing comes of it.
        const int left = kDelaySeconds * 1000 + 1500 - int(sinceFirst.elapsed());
        EXPECT_FALSE(waitFor([&] { return !savedFiles(saved.path()).isEmpty(); }, std::max(left, 0)))
            << "the first request was captured";
        EXPECT_FALSE(windowOfSize(glimark, screen).isEmpty()) << "the second overlay went";
        choose(c.second.kind, kSecondRegion);
    } else {
        EXPECT_TRUE(waitFor(firstBadgeGone, 2000)) << "the first countdown goes on";
    }

    ASSERT_TRUE(waitFor([&] { return !savedFiles(saved.path()).isEmpty(); }, 30000)) << "nothing was captured";
    // Past the end of both countdowns: the one capture stays the only one.
    const int left = 2 * kDelaySeconds * 1000 + 1500 - int(sinceFirst.elapsed());
    waitFor([&] { return savedFiles(saved.path()).size() > 1; }, std::max(left, 1500));
    const QStringList captured = savedFiles(saved.path());
    EXPECT_EQ(captured.size(), 1) << captured.join(u' ').toStdString();
    const QImage image = QImage(QDir(saved.path()).filePath(captured.value(0))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    expectTheScreenAsItIs(image, c.second.kind, kSecondRegion);
    EXPECT_TRUE(waitFor([&] { return glimark.windows().contains(editor); })) << "the editor stayed hidden";
    EXPECT_TRUE(windowOfSize(glimark, kBadge).isEmpty()) << "a countdown stayed";
    EXPECT_TRUE(windowOfSize(glimark, screen).isEmpty()) << "an overlay stayed";
}

INSTANTIATE_TEST_SUITE_P(Requests, CountdownTakeOver,
    ::testing::Values(Case { "RegionThenRegionOverTheBus", { Kind::region, Via::bus }, { Kind::region, Via::bus } },
        Case { "RegionThenRegionByKey", { Kind::region, Via::bus }, { Kind::region, Via::key } },
        Case { "RegionThenWindow", { Kind::region, Via::key }, { Kind::window, Via::bus } },
        Case { "RegionThenFullScreen", { Kind::region, Via::bus }, { Kind::fullScreen, Via::key } },
        Case { "FullScreenThenRegion", { Kind::fullScreen, Via::bus }, { Kind::region, Via::bus } },
        Case { "WindowThenRegion", { Kind::window, Via::bus }, { Kind::region, Via::key } },
        Case { "FrontWindowThenRegion", { Kind::frontWindow, Via::key }, { Kind::region, Via::bus } }),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
