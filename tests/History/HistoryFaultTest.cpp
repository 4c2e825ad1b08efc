#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <mutex>

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "History/CaptureHistory.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

const char *const kChildFolderVariable = "GLIMARK_HISTORY_FAULT_FOLDER";

QImage imageOf(QColor color)
{
    QImage image(QSize(32, 24), QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

std::mutex logMutex;
QStringList logLines;

void collectLog(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (QByteArray(context.category) != "glimark.history")
        return;
    std::lock_guard lock(logMutex);
    logLines.append(message);
}

} // namespace

// Runs only as the child of KillBetweenPackageAndIndex_LosesNothing: records three captures,
// then a fourth whose index write never comes, because the parent kills the process first.
TEST(HistoryFaultChild, RecordsUntilKilled)
{
    const QByteArray folder = qgetenv(kChildFolderVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "runs as a child process only";
    Settings settings(QString::fromLocal8Bit(folder) + QStringLiteral("/settings.conf"));
    CaptureHistory history(QString::fromLocal8Bit(folder) + QStringLiteral("/History"), settings);
    for (int i = 0; i < 3; ++i)
        history.record(imageOf(Qt::red), QStringLiteral("Capture %1").arg(i));
    history.flush();
    history.setAfterPackageWritten([] {
        std::fputs("package-written\n", stdout);
        std::fflush(stdout);
        // Held here, doing nothing, until the parent's kill ends the process.
        for (;;)
            pause();
    });
    history.record(imageOf(Qt::blue), QStringLiteral("Last"));
    history.flush();
    FAIL() << "the parent should have killed this process";
}

TEST(HistoryFault, KillBetweenPackageAndIndex_LosesNothing)
{
    QTemporaryDir dir;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildFolderVariable), dir.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=HistoryFaultChild.*") });
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    while (!output.contains("package-written") && child.waitForReadyRead(30000))
        output += child.readAllStandardOutput();
    ASSERT_TRUE(output.contains("package-written")) << output.constData();
    child.kill(); // SIGKILL: no destructor, no flush
    ASSERT_TRUE(child.waitForFinished());

    const HistoryStore files(dir.filePath(QStringLiteral("History")));
    QFile index(files.indexPath());
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    EXPECT_EQ(HistoryStore::decodeIndex(index.readAll())->size(), 3); // the index lags behind

    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    CaptureHistory history(files.directory(), settings);
    ASSERT_EQ(history.entries().size(), 4);
    EXPECT_TRUE(std::any_of(history.entries().cbegin(), history.entries().cend(),
        [](const HistoryEntry &entry) { return entry.title == QStringLiteral("Last"); }));
    history.flush();
    EXPECT_FALSE(files.load().repaired); // the repaired index was written back
}

TEST(HistoryFault, UnwritableFolder_LogsOneLineAndKeepsTheList)
{
    struct Case
    {
        const char *name;
        bool readOnlyFolder; // a real read-only folder; root writes anyway, so it then uses the hook
    };
    for (const Case c : { Case { "write refused", false }, Case { "read-only folder", true } }) {
        if (c.readOnlyFolder && geteuid() == 0)
            continue;
        QTemporaryDir dir;
        Settings settings(dir.filePath(QStringLiteral("settings.conf")));
        const QString folder = dir.filePath(QStringLiteral("History"));
        CaptureHistory history(folder, settings);
        history.record(imageOf(Qt::red), QStringLiteral("Before"));
        history.flush();
        QCoreApplication::processEvents();
        const QList<HistoryEntry> before = history.entries();
        ASSERT_EQ(before.size(), 1);

        if (c.readOnlyFolder) {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        } else {
            history.setWriteHook([](GlimarkDocument::WriteStep step) {
                return step == GlimarkDocument::WriteStep::createFolder ? EROFS : 0;
            });
        }
        logLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectLog);
        history.record(imageOf(Qt::blue), QStringLiteral("Refused"));
        history.flush();
        QCoreApplication::processEvents();
        qInstallMessageHandler(previous);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        ASSERT_EQ(logLines.size(), 1) << c.name;
        EXPECT_TRUE(logLines.first().startsWith(QStringLiteral("Glimark: no se pudo guardar en el historial: ")))
            << logLines.first().toStdString();
        EXPECT_EQ(history.entries(), before) << c.name;
        EXPECT_EQ(HistoryStore(folder).load().entries, before) << c.name;
    }
}

TEST(HistoryFault, FailedWrites_AlertOnceUntilOneSucceeds)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    CaptureHistory history(dir.filePath(QStringLiteral("History")), settings);
    QStringList alerts;
    CaptureHistory::Windows windows;
    windows.showAlert
        = [&alerts](const QString &message, const QString &details) { alerts.append(message + u'|' + details); };
    history.setWindows(std::move(windows));
    const auto record = [&history](const QString &title) {
        history.record(imageOf(Qt::red), title);
        history.flush();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    const auto refuse
        = [](GlimarkDocument::WriteStep step) { return step == GlimarkDocument::WriteStep::createFolder ? ENOSPC : 0; };

    history.setWriteHook(refuse);
    record(QStringLiteral("Full 1"));
    record(QStringLiteral("Full 2"));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().startsWith(QStringLiteral("Couldn't save to the history|")))
        << alerts.first().toStdString();
    EXPECT_TRUE(alerts.first().contains(QStringLiteral("space"))) << "the reason: " << alerts.first().toStdString();

    history.setWriteHook({});
    record(QStringLiteral("Saved"));
    EXPECT_EQ(alerts.size(), 1);
    history.setWriteHook(refuse);
    record(QStringLiteral("Full again"));
    EXPECT_EQ(alerts.size(), 2);
}

// A capture recorded while the disk refuses its package is kept: written once the disk takes it,
// and, when the disk still refuses it at the end, kept in the recovery place, from which the next
// start puts it into the history.
TEST(HistoryFault, RefusedCaptures_AreWrittenLater_OrKeptForTheNextStart)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    const QString folder = dir.filePath(QStringLiteral("History"));
    const RecoveryPlace recovery(dir.filePath(QStringLiteral("Recovery")));
    const auto refuse
        = [](GlimarkDocument::WriteStep step) { return step == GlimarkDocument::WriteStep::createFolder ? ENOSPC : 0; };
    const auto settle = [](CaptureHistory &history) {
        history.drain();
        QCoreApplication::processEvents();
    };
    {
        CaptureHistory history(folder, settings, nullptr, recovery);
        history.setWriteHook(refuse);
        history.record(imageOf(Qt::red), QStringLiteral("Later"));
        settle(history);
        EXPECT_TRUE(history.entries().isEmpty());
        EXPECT_EQ(history.unwrittenCount(), 1);
        history.setWriteHook({});
        EXPECT_TRUE(QTest::qWaitFor([&history] { return history.entries().size() == 1; }, 20000));
        settle(history);
        EXPECT_EQ(HistoryStore(folder).load().entries.size(), 1);
        EXPECT_EQ(history.unwrittenCount(), 0);

        history.setWriteHook(refuse);
        history.record(imageOf(Qt::blue), QStringLiteral("Next start"));
        settle(history);
        ASSERT_EQ(history.unwrittenCount(), 1);
        history.flush();
        EXPECT_EQ(history.unwrittenCount(), 0);
    }
    EXPECT_EQ(HistoryStore(folder).load().entries.size(), 1);
    CaptureHistory again(folder, settings, nullptr, recovery);
    ASSERT_EQ(again.entries().size(), 2);
    EXPECT_EQ(again.entries().first().title, QStringLiteral("Next start"));
    EXPECT_TRUE(QDir(recovery.historyFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST(HistoryFault, ShowingTheFolderWithoutAFileManager_SaysWhy)
{
    // Qt's offscreen platform opens nothing, and no file manager serves the test's session bus.
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    CaptureHistory history(dir.filePath(QStringLiteral("History")), settings);
    QStringList alerts;
    CaptureHistory::Windows windows;
    windows.showAlert = [&alerts](const QString &message, const QString &) { alerts.append(message); };
    history.setWindows(std::move(windows));
    history.record(imageOf(Qt::red), QStringLiteral("Shown"));
    history.flush();
    QCoreApplication::processEvents();
    ASSERT_EQ(history.entries().size(), 1);

    history.revealFolder();
    history.revealInFileManager(history.entries().first());
    QElapsedTimer clock;
    clock.start();
    while (alerts.size() < 2 && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(alerts,
        (QStringList { QStringLiteral("Couldn't open the history folder"),
            QStringLiteral("Couldn't show the capture in its folder") }));
}
