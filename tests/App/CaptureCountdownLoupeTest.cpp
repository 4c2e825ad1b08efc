// The real program beside another program that has the keyboard focus: Escape during the capture
// countdown, and the colour the loupe copies.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QHBoxLayout>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "RunningGlimark.h"

using namespace glimark::test;

namespace {

// The history's packages (folders) under `root`, wherever the program keeps its data there.
QStringList historyPackages(const QString &root)
{
    QStringList found;
    QDirIterator it(
        root, { QStringLiteral("*.glimark") }, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    return found;
}

// The program's visible window of exactly `size`, or none.
QString windowOfSize(const RunningGlimark &glimark, QSize size)
{
    for (const QString &window : glimark.windows()) {
        if (windowGeometry(window).size() == size)
            return window;
    }
    return {};
}

void pointAt(QPoint at)
{
    xdotool({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()) });
}

// The program as a user starts it again, in English, with nothing stored but `settings`.
QVariantMap startSettings(const QVariantMap &settings)
{
    QVariantMap all { { QStringLiteral("showOnboardingOnLaunch"), false },
        { QStringLiteral("appLanguage"), QStringLiteral("en") } };
    all.insert(settings);
    return all;
}

} // namespace

// Our windows are hidden during a capture, so the keyboard is another program's: Escape must
// still end the countdown, and nothing may be captured or kept.
TEST(GlimarkCountdown, EscapeWhileAnotherProgramHasTheKeys_CapturesNothing)
{
    RunningGlimark glimark({}, RunningGlimark::Folders::own, startSettings({ { QStringLiteral("captureDelay"), 3 } }));
    ASSERT_TRUE(glimark.waitUntilReady());
    QWidget other;
    other.setWindowTitle(QStringLiteral("Another program"));
    other.setGeometry(100, 100, 400, 300);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    const QSize badge(150, 150);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const auto captured
        = [&] { return !historyPackages(glimark.folder()).isEmpty() || !QApplication::clipboard()->image().isNull(); };

    struct Case
    {
        const char *method;
        bool selects;
    };
    for (const Case &c : { Case { "CaptureFullScreen", false }, Case { "CaptureRegion", true } }) {
        SCOPED_TRACE(c.method);
        QApplication::clipboard()->clear();
        xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(other.winId()) });
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        const PrivateBus::Result call = glimark.call(QString::fromLatin1(c.method), { QStringLiteral("clipboard") });
        ASSERT_EQ(call.exitCode, 0) << call.error.toStdString();
        if (c.selects) {
            ASSERT_TRUE(waitFor([&] { return !windowOfSize(glimark, screen).isEmpty(); })) << "no overlay";
            xdotool({ QStringLiteral("mousemove"), QStringLiteral("700"), QStringLiteral("300"),
                QStringLiteral("mousedown"), QStringLiteral("1") });
            xdotool({ QStringLiteral("mousemove"), QStringLiteral("800"), QStringLiteral("360") });
            xdotool({ QStringLiteral("mousemove"), QStringLiteral("900"), QStringLiteral("420"),
                QStringLiteral("mouseup"), QStringLiteral("1") });
        }
        ASSERT_TRUE(waitFor([&] { return !windowOfSize(glimark, badge).isEmpty(); })) << "no countdown";
        // Over the other program, not over the badge.
        pointAt(QPoint(300, 250));
        xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
        EXPECT_TRUE(waitFor([&] { return windowOfSize(glimark, badge).isEmpty(); }));
        // Well past the end of the countdown.
        EXPECT_FALSE(waitFor(captured, 5000)) << "captured although Escape was pressed";
    }

    // Left to run, the same countdown captures, and the test sees it.
    QApplication::clipboard()->clear();
    ASSERT_EQ(glimark.call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("clipboard") }).exitCode, 0);
    EXPECT_TRUE(waitFor([&] { return historyPackages(glimark.folder()).size() == 1; }));
    QApplication::clipboard()->clear();
}

// The loupe reads the screen, not the overlay's dimming over it: C copies the very colour.
TEST(GlimarkLoupe, CopiesTheScreensColour)
{
    struct Patch
    {
        QColor colour;
        QString hex;
    };
    const Patch patches[] = { { QColor(0xff, 0xff, 0xff), QStringLiteral("#FFFFFF") },
        { QColor(0xa1, 0x1a, 0xe2), QStringLiteral("#A11AE2") } };
    QWidget shown(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
    auto *layout = new QHBoxLayout(&shown);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const Patch &patch : patches) {
        auto *square = new QWidget(&shown);
        square->setStyleSheet(QStringLiteral("background: %1").arg(patch.colour.name()));
        layout->addWidget(square);
    }
    shown.setGeometry(100, 100, 400, 200);
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));

    RunningGlimark glimark(
        {}, RunningGlimark::Folders::own, startSettings({ { QStringLiteral("showMagnifierWhileSelecting"), true } }));
    ASSERT_TRUE(glimark.waitUntilReady());
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    ASSERT_EQ(glimark.call(QStringLiteral("CaptureRegion"), { QStringLiteral("clipboard") }).exitCode, 0);
    ASSERT_TRUE(waitFor([&] { return !windowOfSize(glimark, screen).isEmpty(); })) << "no overlay";

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(patches[i].hex.toStdString());
        QApplication::clipboard()->clear();
        const QPoint centre(200 + 200 * i, 200);
        pointAt(centre + QPoint(1, 1));
        pointAt(centre);
        xdotool({ QStringLiteral("key"), QStringLiteral("c") });
        QString copied;
        waitFor(
            [&] {
                copied = QApplication::clipboard()->text();
                return !copied.isEmpty();
            },
            5000);
        EXPECT_EQ(copied, patches[i].hex);
    }
    xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
    EXPECT_TRUE(waitFor([&] { return windowOfSize(glimark, screen).isEmpty(); })) << "the overlay stayed";
    QApplication::clipboard()->clear();
}
