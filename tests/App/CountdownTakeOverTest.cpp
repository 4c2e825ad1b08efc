// The real program meeting a second capture request while the first one counts down: the first
// countdown goes at once and its capture never comes, the second proceeds and ends with our windows
// back, and no capture holds the selection overlay.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "RunningGlimark.h"

using namespace glimark::test;

namespace {

constexpr int kDelaySeconds = 5;
// The countdown's badge, the only window of ours of that size.
const QSize kBadge(150, 150);
// Two colours side by side, shown above every managed window; the regions are cut from them.
const QRect kPatch(100, 100, 400, 200);
const QColor kLeft(0x21, 0x9e, 0x5b);
const QColor kRight(0xc8, 0x37, 0x8f);
// A window of another program's, for the window captures.
const QRect kWindow(1300, 650, 400, 300);
const QColor kWindowColour(0x2a, 0x6f, 0xd4);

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
    if (kind == Kind::region) {
        xdotool({ QStringLiteral("mousemove"), QString::number(area.left()), QString::number(area.top()),
            QStringLiteral("mousedown"), QStringLiteral("1") });
        xdotool(
            { QStringLiteral("mousemove"), QString::number(area.center().x()), QString::number(area.center().y()) });
        xdotool({ QStringLiteral("mousemove"), QString::number(area.right() + 1), QString::number(area.bottom() + 1),
            QStringLiteral("mouseup"), QStringLiteral("1") });
        return;
    }
    const QPoint centre = kWindow.center();
    xdotool({ QStringLiteral("mousemove"), QString::number(centre.x() - 10), QString::number(centre.y()) });
    xdotool({ QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
        QStringLiteral("click"), QStringLiteral("1") });
}

// The pixels of `image` inside `area` (image coordinates) that are not `colour`.
int differing(const QImage &image, QRect area, const QColor &colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += (image.pixel(x, y) | 0xff000000u) != colour.rgb();
    }
    return count;
}

// What the second request's image must show, undimmed: the right half of the patch for its region,
// the other program's window, or the patch on the whole screen.
void expectTheScreenAsItIs(const QImage &image, Kind kind)
{
    switch (kind) {
    case Kind::region:
        ASSERT_EQ(image.size(), QSize(100, 100));
        EXPECT_EQ(differing(image, image.rect(), kRight), 0) << "not the screen as it is";
        break;
    case Kind::window:
    case Kind::frontWindow: {
        ASSERT_GE(image.width(), kWindow.width());
        ASSERT_GE(image.height(), kWindow.height());
        const QPoint centre = image.rect().center();
        EXPECT_EQ(differing(image, QRect(centre - QPoint(50, 50), QSize(100, 100)), kWindowColour), 0)
            << "not the window as it is";
        break;
    }
    case Kind::fullScreen:
        ASSERT_EQ(image.size(), QGuiApplication::primaryScreen()->geometry().size());
        EXPECT_EQ(differing(image, QRect(kPatch.topLeft(), QSize(200, 200)), kLeft), 0) << "not the screen as it is";
        EXPECT_EQ(differing(image, QRect(kPatch.topLeft() + QPoint(200, 0), QSize(200, 200)), kRight), 0)
            << "not the screen as it is";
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
    QWidget patch(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
    auto *halves = new QHBoxLayout(&patch);
    halves->setContentsMargins(0, 0, 0, 0);
    halves->setSpacing(0);
    for (const QColor &colour : { kLeft, kRight }) {
        auto *half = new QWidget(&patch);
        half->setStyleSheet(QStringLiteral("background: %1").arg(colour.name()));
        halves->addWidget(half);
    }
    patch.setGeometry(kPatch);
    patch.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&patch));
    QWidget other;
    other.setWindowTitle(QStringLiteral("Another program"));
    other.setStyleSheet(QStringLiteral("background: %1").arg(kWindowColour.name()));
    other.setGeometry(kWindow);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));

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
        choose(c.second.kind, QRect(350, 150, 100, 100));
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
    expectTheScreenAsItIs(image, c.second.kind);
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
