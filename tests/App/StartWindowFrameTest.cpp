// The start window comes back where the user left it, also when the program quit with it open.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Platform/Settings.h"
#include "RunningGlimark.h"

namespace {

using glimark::Settings;
using glimark::test::RunningGlimark;
using glimark::test::waitFor;
using glimark::test::windowGeometry;
using glimark::test::xdotool;

// Started in `home` with the taskbar entry that shows the start window at launch, and no welcome.
std::unique_ptr<RunningGlimark> startIn(const QString &home)
{
    // Both values must be on disk before the program starts, since it runs as a process of its
    // own: hence the sync ahead of the launch.
    Settings stored(RunningGlimark::homeSettingsPath(home));
    stored.setValue(QStringLiteral("showOnboardingOnLaunch"), false);
    stored.setValue(QStringLiteral("showInDock"), true);
    stored.sync();
    return std::make_unique<RunningGlimark>(home, QStringList {});
}

// Two runs share one home folder, so whatever brings the frame back in the second has to have been
// stored by the first.
TEST(StartWindowFrame, AQuitWithTheWindowOpen_KeepsWhereItWasMovedAndHowBig)
{
    QTemporaryDir home;
    std::unique_ptr<RunningGlimark> glimark = startIn(home.path());
    ASSERT_TRUE(glimark->waitUntilReady());
    QString window = glimark->waitForWindow(QStringLiteral("^Glimark$"));
    ASSERT_FALSE(window.isEmpty()) << "no start window";
    // The target depends on where the window opened, so that it really moves: from left 200, top
    // 150 it goes to 500, 260. Either way the two shifts add up to at least 262 pixels.
    const QRect first = windowGeometry(window);

    // Well away from the centre it opens in, and larger.
    const QRect moved(
        first.left() < 300 ? 500 : 60, first.top() < 200 ? 260 : 40, first.width() + 90, first.height() + 50);
    xdotool({ QStringLiteral("windowsize"), QStringLiteral("--sync"), window, QString::number(moved.width()),
        QString::number(moved.height()) });
    xdotool({ QStringLiteral("windowmove"), QStringLiteral("--sync"), window, QString::number(moved.left()),
        QString::number(moved.top()) });
    // Holds the frame as reported after the move, not as requested, since the window need not land
    // on the exact spot. The size must match; the position only has to be over 100 pixels away.
    QRect before;
    ASSERT_TRUE(waitFor([&] {
        before = windowGeometry(window);
        return before.size() == moved.size() && (before.topLeft() - first.topLeft()).manhattanLength() > 100;
    })) << "the window did not move";
    ASSERT_TRUE(glimark->answersFromItsEventLoop());

    // The key press goes to whichever window has the focus, so Ctrl+Q must wait until the start
    // window holds it.
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
    ASSERT_TRUE(waitFor([&] { return xdotool({ QStringLiteral("getwindowfocus") }) == window; }))
        << "the start window never took the keyboard";
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+q") });
    ASSERT_TRUE(glimark->process().waitForFinished(30000)) << "Ctrl+Q did not end the program";
    // Destroyed before the next start: a plain assignment would build the second program while the
    // first object still existed.
    glimark.reset();

    glimark = startIn(home.path());
    ASSERT_TRUE(glimark->waitUntilReady());
    window = glimark->waitForWindow(QStringLiteral("^Glimark$"));
    ASSERT_FALSE(window.isEmpty()) << "no start window at the second start";
    QRect after;
    // The size must match exactly, while the offsets across and down may add up to 4 pixels: 2 and
    // 1 pass, 3 and 2 do not. The last geometry polled is what a failure prints.
    EXPECT_TRUE(waitFor([&] {
        after = windowGeometry(window);
        return after.size() == before.size() && (after.topLeft() - before.topLeft()).manhattanLength() <= 4;
    })) << "came back at "
        << after.x() << "," << after.y() << " " << after.width() << "x" << after.height() << ", left at " << before.x()
        << "," << before.y() << " " << before.width() << "x" << before.height();
}

} // namespace
