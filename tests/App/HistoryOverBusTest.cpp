#include <gtest/gtest.h>

#include <QDirIterator>
#include <QRegularExpression>

#include "History/HistoryStore.h"
#include "RunningGlimark.h"

namespace {

using glimark::HistoryEntry;
using glimark::HistoryStore;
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

// The history folder of a program whose data folders are under `home`.
QString historyFolder(const QString &home)
{
    return home + QStringLiteral("/data/glimark/glimark/History");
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
    const HistoryStore history(historyFolder(home));
    QList<HistoryEntry> entries;
    ASSERT_TRUE(glimark::test::waitFor(
        [&] {
            entries = history.load().entries;
            return !entries.isEmpty();
        },
        15000))
        << "the capture never reached the history";

    // The editor is known by its title, the entry's: the capture took the program's other windows
    // (the welcome window) off the screen, and the window manager may bring them back only now.
    const QString title = QStringLiteral("^%1 — ").arg(QRegularExpression::escape(entries.first().title));
    ASSERT_TRUE(glimark.windows(title).isEmpty()) << "an editor was open before Open Last Capture";
    const PrivateBus::Result last = glimark.call(QStringLiteral("OpenLastCapture"));
    ASSERT_EQ(last.exitCode, 0) << last.error.toStdString();
    const QString editor = glimark.waitForWindow(title, 15000);
    ASSERT_FALSE(editor.isEmpty()) << "no editor opened";
    // Opening it again fronts the same editor rather than a second one. Once the program has
    // answered a later call, any window it meant to open has been asked for; once the window
    // manager has activated the editor for us, it has mapped whatever was asked before.
    ASSERT_EQ(glimark.call(QStringLiteral("OpenLastCapture")).exitCode, 0);
    ASSERT_TRUE(glimark.answersFromItsEventLoop());
    glimark::test::xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), editor });
    EXPECT_EQ(glimark.windows(title).join(QLatin1Char(' ')).toStdString(), editor.toStdString());
    // One capture made one entry, and opening it twice kept it the only one.
    EXPECT_EQ(historyPackages(home).size(), 1) << historyPackages(home).join(QLatin1Char(' ')).toStdString();
}
