#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QWidget>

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

// A capture is titled with the name of the application in front, from its desktop entry or else its
// window's class, both the application's own words: however long, or broken over lines, the title
// reaches the history short and on one line. A name of 200 KB went into the index whole, and a
// history of such entries held the start window and its search up for seconds.
TEST(HistoryOverBus, ACapturesTitle_IsShortAndOnOneLine_WhateverTheApplicationCallsItself)
{
    QTemporaryDir home;
    QTemporaryDir saved;
    RunningGlimark::storeHomeSettings(home.path(), { { QStringLiteral("defaultSaveFolder"), saved.path() } });
    const QString applications = home.filePath(QStringLiteral("data/applications"));
    ASSERT_TRUE(QDir().mkpath(applications));
    QFile entry(applications + QStringLiteral("/longname.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nExec=true\nName=Long" + QByteArray(200000, 'n') + "Name\n");
    entry.close();
    RunningGlimark glimark(home.path(), {});
    ASSERT_TRUE(glimark.waitForAutomation());

    QWidget front;
    front.setWindowTitle(QStringLiteral("The application in front"));
    front.setGeometry(200, 200, 400, 300);
    front.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&front));
    const QString window = QString::number(front.winId());
    const HistoryStore history(home.filePath(QStringLiteral("data/glimark/glimark/History")));

    const struct
    {
        const char *name;
        QString windowClass;
        QString startsWith;
        QString endsWith;
    } cases[] = {
        { "a desktop entry's name of 200 KB", QStringLiteral("longname"), QStringLiteral("Longnnn"),
            QStringLiteral("nnnName") },
        { "a window class of three lines and no desktop entry",
            QStringLiteral("First line\nsecond line\r\n\tthird line"), QStringLiteral("First line second line "),
            QStringLiteral(" third line") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(glimark::test::xdotool({ QStringLiteral("set_window"), QStringLiteral("--classname"), c.windowClass,
                                               QStringLiteral("--class"), c.windowClass, window })
                        .isEmpty());
        glimark::test::xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
        ASSERT_TRUE(glimark::test::waitFor(
            [&] { return glimark::test::xdotool({ QStringLiteral("getwindowfocus") }) == window; }));
        QSet<QUuid> before;
        for (const HistoryEntry &kept : history.load().entries)
            before.insert(kept.id);
        ASSERT_TRUE(glimark.captureToFile());
        QString title;
        ASSERT_TRUE(glimark::test::waitFor(
            [&] {
                for (const HistoryEntry &kept : history.load().entries) {
                    if (!before.contains(kept.id)) {
                        title = kept.title;
                        return true;
                    }
                }
                return false;
            },
            30000))
            << "the capture never reached the history";
        EXPECT_LE(title.size(), 160) << title.left(200).toStdString();
        EXPECT_TRUE(title.startsWith(c.startsWith)) << title.left(200).toStdString();
        EXPECT_TRUE(title.endsWith(c.endsWith)) << title.right(200).toStdString();
        for (const QChar character : title)
            ASSERT_NE(character.category(), QChar::Other_Control) << title.toStdString();
    }
}
