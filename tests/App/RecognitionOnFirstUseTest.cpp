#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "History/HistoryStore.h"
#include "RunningGlimark.h"

namespace {

using glimark::HistoryStore;
using glimark::Settings;
using glimark::test::PrivateBus;
using glimark::test::RunningGlimark;
using glimark::test::waitFor;

QByteArray mapsOf(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

bool mapsTesseract(qint64 pid)
{
    const QByteArray maps = mapsOf(pid);
    return maps.contains("glimark_tesseract") || maps.contains("libtesseract");
}

// Processor time the process has used, in clock ticks; -1 once it is gone.
qint64 processorTime(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The fields after the command's name, which ends with the last ')': utime and stime are the
    // 12th and 13th of them.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

// Whether none of the process's threads is running or waiting for a processor.
bool noThreadRuns(qint64 pid)
{
    const QStringList threads
        = QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &thread : threads) {
        QFile stat(QStringLiteral("/proc/%1/task/%2/stat").arg(pid).arg(thread));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const qsizetype at = text.lastIndexOf(')') + 2;
        const char state = at > 1 && at < text.size() ? text.at(at) : '?';
        if (state == 'R' || state == 'D')
            return false;
    }
    return !threads.isEmpty();
}

// Waits until the program has had nothing to do for a second on end: no processor time used and
// no thread runnable at each look.
bool waitUntilQuiet(qint64 pid)
{
    qint64 last = -2;
    QElapsedTimer quiet;
    return waitFor(
        [&] {
            const qint64 now = processorTime(pid);
            if (now != last || !noThreadRuns(pid)) {
                last = now;
                quiet.start();
                return false;
            }
            return quiet.elapsed() >= 1000;
        },
        60000);
}

} // namespace

// Tesseract, its libraries and its language data are tens of megabytes the program held from its
// start on, and loading them there held the dynamic loader's lock while the interface started
// threads. They are loaded by the first recognition instead, which still succeeds; and the
// program answers the bus meanwhile.
TEST(RecognitionOnFirstUse, NothingLoadedUntilARecognitionIsAsked_ThenItSucceeds)
{
    QTemporaryDir home;
    QTemporaryDir saved;
    {
        Settings settings(RunningGlimark::homeSettingsPath(home.path()));
        settings.setValue(QStringLiteral("showOnboardingOnLaunch"), false);
        settings.setValue(QStringLiteral("defaultSaveFolder"), saved.path());
        settings.sync();
    }
    RunningGlimark glimark(home.path(), {});
    ASSERT_TRUE(glimark.waitUntilReady());
    const qint64 pid = glimark.process().processId();
    ASSERT_TRUE(waitFor([&glimark] { return glimark.answersFromItsEventLoop(); }, 30000));
    ASSERT_TRUE(waitUntilQuiet(pid)) << "the program never came to rest";
    EXPECT_FALSE(mapsTesseract(pid)) << "recognition was loaded at start";
    EXPECT_TRUE(glimark.answersFromItsEventLoop());

    // A capture goes into the history, which recognises its text.
    ASSERT_EQ(glimark.call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("file") }).exitCode, 0);
    const HistoryStore store(home.path() + QStringLiteral("/data/glimark/glimark/History"));
    const bool recognised = waitFor(
        [&store] {
            const QList<glimark::HistoryEntry> entries = store.load().entries;
            return entries.size() == 1 && entries.first().recognizedText.has_value();
        },
        60000);
    EXPECT_TRUE(recognised) << "the first recognition gave no text";
    EXPECT_TRUE(mapsTesseract(pid));
    EXPECT_TRUE(glimark.answersFromItsEventLoop());
}
