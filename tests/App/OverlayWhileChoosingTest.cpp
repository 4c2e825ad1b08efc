// The real program asked for another capture while the region overlay waits for the user's
// choice: whatever is taken, the overlay's dimming is not in it, and a newer overlay shows the
// screen as the older one did. A full-screen capture in between leaves the older overlay to carry
// on as the user left it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>

#include "KnownScreen.h"
#include "RunningGlimark.h"

using namespace glimark::test;

namespace {

enum class Second { fullScreen, window, region, text, fullScreenKey };

struct Case
{
    const char *name;
    bool frozen;
    Second second;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

// Where the pointer rests while the screen is looked at: clear of the patch and the other window,
// so the loupe beside it covers neither.
const QPoint kRest(1000, 420);
// What the user had chosen in the first overlay when the second request came: a region across
// both halves of the patch, still being adjusted.
const QRect kFirstRegion(250, 140, 160, 110);
// A part of the patch the first overlay dims (away from its region, its handles and its size).
const QRect kDimmedByTheFirst(110, 110, 80, 180);
// What the second overlay selects.
const QRect kSecondRegion(320, 160, 150, 100);

QStringList savedFiles(const QString &folder)
{
    return QDir(folder).entryList({ QStringLiteral("*.png") }, QDir::Files, QDir::Name);
}

QImage saved(const QString &folder, const QString &name)
{
    return QImage(QDir(folder).filePath(name)).convertToFormat(QImage::Format_RGB32);
}

// The saved file whose image has the size of the whole screen, and the other one.
std::pair<QString, QString> fullScreenAndOther(const QString &folder)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QString full;
    QString other;
    for (const QString &name : savedFiles(folder))
        (saved(folder, name).size() == screen ? full : other) = name;
    return { full, other };
}

bool overlayShown(const RunningGlimark &glimark)
{
    return !glimark.windows(QStringLiteral("^Capture$")).isEmpty() && keyboardIsHeld();
}

void key(const char *keys)
{
    xdotool({ QStringLiteral("key"), QString::fromLatin1(keys) });
}

void rest()
{
    xdotool({ QStringLiteral("mousemove"), QString::number(kRest.x()), QString::number(kRest.y()) });
}

// Whether the screen shows the patch at `point` undimmed (or dimmed, when `undimmed` is false).
bool showsUndimmed(QPoint point, bool undimmed)
{
    const QColor now = screenshot().pixelColor(point);
    const QColor patch = KnownScreen::patchColourAt(point);
    const int difference = std::max({ std::abs(now.red() - patch.red()), std::abs(now.green() - patch.green()),
        std::abs(now.blue() - patch.blue()) });
    return undimmed ? difference <= 2 : difference > 16;
}

class OverlayWhileChoosing : public ::testing::TestWithParam<Case>
{
};

} // namespace

TEST_P(OverlayWhileChoosing, NothingIsCapturedWithTheOverlayOnIt)
{
    const Case c = GetParam();
    KnownScreen known;
    ASSERT_TRUE(known.show());
    QTemporaryDir home;
    QTemporaryDir folder;
    // Every capture ends as a file in the save folder; a region is adjusted until Return.
    RunningGlimark::storeHomeSettings(home.path(),
        { { QStringLiteral("freezeScreenWhileSelecting"), c.frozen },
            { QStringLiteral("adjustRegionBeforeCapture"), true }, { QStringLiteral("afterCaptureShow"), false },
            { QStringLiteral("afterCaptureSaveToDisk"), true }, { QStringLiteral("afterCaptureQuickAccess"), false },
            { QStringLiteral("afterCaptureCopy"), false }, { QStringLiteral("defaultSaveFolder"), folder.path() },
            { QStringLiteral("windowCaptureShadow"), false }, { QStringLiteral("captureSound"), false } });
    RunningGlimark glimark(home.path(), {});
    ASSERT_TRUE(glimark.waitForAutomation());
    const QString path = folder.path();

    rest();
    ASSERT_EQ(glimark.call(QStringLiteral("CaptureRegion"), { QStringLiteral("editor") }).exitCode, 0);
    ASSERT_TRUE(waitFor([&] { return overlayShown(glimark); })) << "no overlay";

    if (c.second == Second::fullScreenKey) {
        key("3");
        ASSERT_TRUE(waitFor([&] { return savedFiles(path).size() == 1; })) << "nothing was captured";
        KnownScreen::expectFullScreen(saved(path, savedFiles(path).value(0)));
        EXPECT_TRUE(waitFor([&] { return glimark.windows(QStringLiteral("^Capture$")).isEmpty(); }))
            << "the overlay stayed";
        return;
    }

    KnownScreen::drag(kFirstRegion);
    rest();
    const QPoint inFirstRegion = kFirstRegion.center();
    ASSERT_TRUE(waitFor([&] { return showsUndimmed(inFirstRegion, true); })) << "the region was not dragged out";
    if (c.second == Second::fullScreen) {
        // Over a frozen screen the user turns to picking a window first: the overlay comes back
        // in the mode it was left in.
        if (c.frozen) {
            key("2");
            ASSERT_TRUE(waitFor([&] { return showsUndimmed(inFirstRegion, false); })) << "no window mode";
        }
        ASSERT_EQ(glimark.call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("editor") }).exitCode, 0);
        ASSERT_TRUE(waitFor([&] { return savedFiles(path).size() == 1; })) << "nothing was captured";
        KnownScreen::expectFullScreen(saved(path, savedFiles(path).value(0)));
        ASSERT_TRUE(waitFor([&] { return overlayShown(glimark); })) << "the overlay did not come back";
        if (c.frozen) {
            KnownScreen::pickTheOtherWindow();
        } else {
            // The region the user had dragged out is still there, taken with Return.
            key("Return");
        }
        ASSERT_TRUE(waitFor([&] { return savedFiles(path).size() == 2; })) << "the overlay's choice was not taken";
        const auto [full, other] = fullScreenAndOther(path);
        ASSERT_FALSE(full.isEmpty());
        ASSERT_FALSE(other.isEmpty());
        if (c.frozen)
            KnownScreen::expectWindow(saved(path, other));
        else
            KnownScreen::expectPatch(saved(path, other), kFirstRegion);
        EXPECT_TRUE(waitFor([&] { return glimark.windows(QStringLiteral("^Capture$")).isEmpty(); }))
            << "the overlay stayed";
        return;
    }

    // A newer request for the overlay, over the first one's still image of the screen.
    ASSERT_TRUE(c.frozen);
    ASSERT_TRUE(showsUndimmed(kDimmedByTheFirst.center(), false)) << "the first overlay does not dim the screen";
    const QImage firstLook = screenshot().copy(kDimmedByTheFirst);
    const QString method = c.second == Second::window ? QStringLiteral("CaptureWindow")
        : c.second == Second::region                  ? QStringLiteral("CaptureRegion")
                                                      : QStringLiteral("CopyTextFromRegion");
    const QStringList arguments = c.second == Second::text ? QStringList() : QStringList { QStringLiteral("editor") };
    ASSERT_EQ(glimark.call(method, arguments).exitCode, 0);
    // The newer overlay is up once the first one's region shows dimmed too; then it looks as the
    // first did (its screen dimmed once, not the first overlay dimmed again).
    ASSERT_TRUE(waitFor([&] { return overlayShown(glimark) && showsUndimmed(inFirstRegion, false); }))
        << "no newer overlay";
    EXPECT_TRUE(
        waitFor([&] { return maxChannelDifference(screenshot().copy(kDimmedByTheFirst), firstLook) <= 2; }, 5000))
        << "the newer overlay does not show the screen as the first one did";

    switch (c.second) {
    case Second::region:
        KnownScreen::drag(kSecondRegion);
        key("Return");
        ASSERT_TRUE(waitFor([&] { return savedFiles(path).size() == 1; })) << "nothing was captured";
        KnownScreen::expectPatch(saved(path, savedFiles(path).value(0)), kSecondRegion);
        break;
    case Second::window:
        KnownScreen::pickTheOtherWindow();
        ASSERT_TRUE(waitFor([&] { return savedFiles(path).size() == 1; })) << "nothing was captured";
        KnownScreen::expectWindow(saved(path, savedFiles(path).value(0)));
        break;
    default:
        key("Escape");
        break;
    }
    EXPECT_TRUE(waitFor([&] { return glimark.windows(QStringLiteral("^Capture$")).isEmpty(); })) << "an overlay stayed";
    // The first request never continues.
    EXPECT_TRUE(glimark.answersFromItsEventLoop());
    EXPECT_EQ(savedFiles(path).size(), c.second == Second::text ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Requests, OverlayWhileChoosing,
    ::testing::Values(Case { "FullScreenOverTheBus", false, Second::fullScreen },
        Case { "FullScreenOverTheBusFrozen", true, Second::fullScreen },
        Case { "WindowOverTheBusFrozen", true, Second::window },
        Case { "RegionOverTheBusFrozen", true, Second::region }, Case { "TextOverTheBusFrozen", true, Second::text },
        Case { "FullScreenKeyInTheOverlay", false, Second::fullScreenKey }),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
