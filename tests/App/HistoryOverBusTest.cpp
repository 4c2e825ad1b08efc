#include <gtest/gtest.h>

#include <QDirIterator>
#include <QTest>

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
    glimark::test::waitFor([&home] { return !historyPackages(home).isEmpty(); }, 15000);
    // Give a second write the chance to show up before counting.
    QTest::qWait(1500);
    EXPECT_EQ(historyPackages(home).size(), 1) << historyPackages(home).join(QLatin1Char(' ')).toStdString();

    const QStringList before = glimark.windows();
    const PrivateBus::Result last = glimark.call(QStringLiteral("OpenLastCapture"));
    ASSERT_EQ(last.exitCode, 0) << last.error.toStdString();
    QStringList after;
    glimark::test::waitFor(
        [&] {
            after = glimark.windows();
            return after.size() > before.size();
        },
        15000);
    EXPECT_GT(after.size(), before.size()) << "no editor opened";
    // Opening it again fronts the same editor rather than a second one.
    ASSERT_EQ(glimark.call(QStringLiteral("OpenLastCapture")).exitCode, 0);
    QTest::qWait(1000);
    EXPECT_EQ(glimark.windows().size(), after.size());
    // Opening keeps the one entry.
    EXPECT_EQ(historyPackages(home).size(), 1);
}
