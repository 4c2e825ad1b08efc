#include <gtest/gtest.h>

#include <QDirIterator>

#include "RunningGlimark.h"

namespace {

using glimark::test::PrivateBus;
using glimark::test::RunningGlimark;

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

} // namespace

// A capture that opens no editor still lands in the history, and Open Last Capture brings it back.
TEST(HistoryOverBus, AClipboardCapture_IsKept_AndOpenLastCaptureOpensIt)
{
    RunningGlimark glimark({}, RunningGlimark::Folders::own);
    ASSERT_TRUE(glimark.waitUntilReady());
    const QString home = glimark.folder();

    const PrivateBus::Result empty = glimark.call(QStringLiteral("OpenLastCapture"));
    EXPECT_TRUE(empty.error.contains(QLatin1String("com.quorvanta.glimark.Error.NoCaptures")))
        << empty.error.toStdString();

    const PrivateBus::Result capture
        = glimark.call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("clipboard") });
    ASSERT_EQ(capture.exitCode, 0) << capture.error.toStdString();
    ASSERT_TRUE(glimark::test::waitFor([&home] { return !historyPackages(home).isEmpty(); }, 15000))
        << "the capture never reached the history";

    // The windows that came since `before`: a toast about the capture may leave meanwhile.
    const QStringList before = glimark.windows();
    const auto opened = [&] {
        QStringList windows;
        for (const QString &window : glimark.windows()) {
            if (!before.contains(window))
                windows.append(window);
        }
        return windows;
    };
    const PrivateBus::Result last = glimark.call(QStringLiteral("OpenLastCapture"));
    ASSERT_EQ(last.exitCode, 0) << last.error.toStdString();
    QStringList after;
    glimark::test::waitFor(
        [&] {
            after = opened();
            return !after.isEmpty();
        },
        15000);
    ASSERT_EQ(after.size(), 1) << "no editor opened, or more than one window";
    const QString editor = after.first();
    // Opening it again fronts the same editor rather than a second one. Once the program has
    // answered a later call, any window it meant to open has been asked for; once the window
    // manager has activated the editor for us, it has mapped whatever was asked before.
    ASSERT_EQ(glimark.call(QStringLiteral("OpenLastCapture")).exitCode, 0);
    ASSERT_TRUE(glimark.answersFromItsEventLoop());
    glimark::test::xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), editor });
    EXPECT_EQ(opened(), QStringList { editor });
    // One capture made one entry, and opening it twice kept it the only one.
    EXPECT_EQ(historyPackages(home).size(), 1) << historyPackages(home).join(QLatin1Char(' ')).toStdString();
}
