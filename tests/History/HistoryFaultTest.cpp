#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <semaphore>

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "Editing/AnnotationStore.h"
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

Annotation arrow(int offset)
{
    return Annotation(AnnotationKind::arrow, QPointF(1, 1 + offset), QPointF(20, 20));
}

// The arrows kept in the entry's package.
qsizetype keptArrows(const CaptureHistory &history, const QUuid &id)
{
    const std::optional<GlimarkDocument::Contents> contents = GlimarkDocument::read(history.files().packagePath(id));
    return contents ? contents->document.annotations.size() : -1;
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
        // Not the quit's flush: that also (rightly) logs that the refused capture has nowhere to
        // wait for the next start.
        history.drain();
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

    // Once the program's end has begun nobody would answer one: what the disk refuses then is
    // kept for the next start without it.
    history.setWriteHook({});
    record(QStringLiteral("Saved again"));
    history.programWillEnd();
    history.setWriteHook(refuse);
    record(QStringLiteral("Full at the end"));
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

// Whatever the history was handed while the disk refused it, and whether or not that refusal was
// known before the quit, is kept at the quit for the next start, which puts the newest state of
// each entry into the history.
TEST(HistoryFault, RefusedAtTheEnd_KeptForTheNextStart)
{
    enum class BeforeTheQuit {
        nothing, // the quit comes before any refusal is known
        refusalsKnown, // each write's refusal came back first
        editorClosed,
    };
    struct Case
    {
        const char *name;
        bool inEditor; // else recorded
        bool captureWritten; // the disk took the capture before it filled
        bool edited; // an arrow drawn while the disk is full
        BeforeTheQuit before;
    };
    const Case cases[] = {
        { "recorded just before the quit", false, false, false, BeforeTheQuit::nothing },
        { "in an open editor", true, false, false, BeforeTheQuit::refusalsKnown },
        { "the quit before the refusal is known", true, false, false, BeforeTheQuit::nothing },
        { "an edit in an open editor", true, true, true, BeforeTheQuit::nothing },
        { "an edit refused before the quit", true, true, true, BeforeTheQuit::refusalsKnown },
        { "an edited capture", true, false, true, BeforeTheQuit::refusalsKnown },
        { "a closed editor's edit", true, true, true, BeforeTheQuit::editorClosed },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        Settings settings(dir.filePath(QStringLiteral("settings.conf")));
        const QString folder = dir.filePath(QStringLiteral("History"));
        const RecoveryPlace recovery(dir.filePath(QStringLiteral("Recovery")));
        auto full = std::make_shared<std::atomic<bool>>(!c.captureWritten);
        {
            CaptureHistory history(folder, settings, nullptr, recovery);
            history.setWriteHook([full](GlimarkDocument::WriteStep step) {
                return *full && step == GlimarkDocument::WriteStep::createFolder ? ENOSPC : 0;
            });
            const auto settle = [&history] {
                history.drain();
                QCoreApplication::processEvents();
                QCoreApplication::processEvents();
            };
            std::unique_ptr<AnnotationStore> store;
            if (c.inEditor) {
                store = std::make_unique<AnnotationStore>(imageOf(Qt::red), settings);
                history.track(store.get(), QStringLiteral("Capture"), std::nullopt, false);
            } else {
                history.record(imageOf(Qt::red), QStringLiteral("Capture"));
            }
            if (c.captureWritten || c.before == BeforeTheQuit::refusalsKnown)
                settle();
            if (c.captureWritten) {
                ASSERT_EQ(HistoryStore(folder).load().entries.size(), 1);
            }
            *full = true;
            if (c.edited) {
                store->setAnnotations({ arrow(0) });
                if (c.before == BeforeTheQuit::refusalsKnown) {
                    ASSERT_TRUE(QTest::qWaitFor([&] { return !history.pendingWriteInMilliseconds(store.get()); }));
                    settle();
                }
            }
            if (c.before == BeforeTheQuit::editorClosed)
                history.editorWillClose(store.get());
            // The quit.
            history.flush();
        }
        *full = false;
        const CaptureHistory again(folder, settings, nullptr, recovery);
        EXPECT_EQ(again.entries().size(), 1);
        if (again.entries().size() == 1) {
            EXPECT_EQ(keptArrows(again, again.entries().first().id), c.edited ? 1 : 0);
        }
        EXPECT_TRUE(QDir(recovery.historyFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }
}

// A logout stores what waits for the next start before it ends the program; when it is cancelled
// the program goes on, and an editor whose capture was kept so goes on being written: its later
// changes reach the history once the disk takes them, and the next start finds the newest.
TEST(HistoryFault, KeptForTheNextStart_ThenTheSessionGoesOn_LaterChangesAreKept)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    const QString folder = dir.filePath(QStringLiteral("History"));
    const RecoveryPlace recovery(dir.filePath(QStringLiteral("Recovery")));
    auto full = std::make_shared<std::atomic<bool>>(true);
    QUuid id;
    {
        CaptureHistory history(folder, settings, nullptr, recovery);
        history.setWriteHook([full](GlimarkDocument::WriteStep step) {
            return *full && step == GlimarkDocument::WriteStep::createFolder ? ENOSPC : 0;
        });
        AnnotationStore store(imageOf(Qt::red), settings);
        history.track(&store, QStringLiteral("Capture"), std::nullopt, false);
        history.flush();
        ASSERT_EQ(QDir(recovery.historyFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);

        store.setAnnotations({ arrow(0) });
        ASSERT_TRUE(QTest::qWaitFor([&] { return !history.pendingWriteInMilliseconds(&store); }));
        *full = false;
        ASSERT_TRUE(QTest::qWaitFor([&] { return history.entries().size() == 1; }, 20000));
        id = history.entries().first().id;
        EXPECT_TRUE(QTest::qWaitFor([&] { return keptArrows(history, id) == 1; }, 20000));
        // Nothing waits for the next start any more. The copy goes once the write's outcome has
        // reached the history, which comes on a later turn than the package reaching the disk.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                history.drain();
                return QDir(recovery.historyFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
            },
            20000));
        history.flush();
    }
    const CaptureHistory again(folder, settings, nullptr, recovery);
    ASSERT_EQ(again.entries().size(), 1);
    EXPECT_EQ(keptArrows(again, id), 1);
}

// An editor's changes that the disk refused wait as one package per entry, the newest, and are
// written once the disk takes them again; a waiting one never lands over a newer write of its
// entry that was under way when the disk came back.
TEST(HistoryFault, RefusedEdits_AreWrittenOnceTheDiskTakesThem_NeverOverANewerOne)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    // How many more package writes the disk takes; below zero, all.
    auto room = std::make_shared<std::atomic<int>>(-1);
    CaptureHistory history(dir.filePath(QStringLiteral("History")), settings);
    history.setWriteHook([room](GlimarkDocument::WriteStep step) {
        if (step != GlimarkDocument::WriteStep::createFolder || *room < 0)
            return 0;
        return *room > 0 && room->fetch_sub(1) > 0 ? 0 : ENOSPC;
    });
    AnnotationStore store(imageOf(Qt::red), settings);
    history.track(&store, QStringLiteral("Capture"), std::nullopt, false);
    history.drain();
    QCoreApplication::processEvents();
    ASSERT_EQ(history.entries().size(), 1);
    const QUuid id = history.entries().first().id;
    QList<Annotation> drawn;
    const auto drawAndRefuse = [&] {
        *room = 0;
        drawn.append(arrow(int(drawn.size())));
        store.setAnnotations(drawn);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !history.pendingWriteInMilliseconds(&store); }));
        history.drain();
        QCoreApplication::processEvents();
    };

    drawAndRefuse();
    drawAndRefuse();
    EXPECT_EQ(history.unwrittenCount(), 1);
    EXPECT_EQ(keptArrows(history, id), 0);
    *room = -1;
    EXPECT_TRUE(QTest::qWaitFor([&] { return history.unwrittenCount() == 0 && keptArrows(history, id) == 2; }, 20000))
        << keptArrows(history, id) << " arrows kept";

    // A third arrow waits. Then, with room for two packages, another capture is recorded and a
    // fourth arrow written as the editor closes; the latter is held between its package and its
    // index until the disk has room for all, while the other capture's success asks for what
    // waits to be written again.
    drawAndRefuse();
    ASSERT_EQ(history.unwrittenCount(), 1);
    std::binary_semaphore held { 0 };
    std::binary_semaphore go { 0 };
    auto packages = std::make_shared<std::atomic<int>>(0);
    history.setAfterPackageWritten([&held, &go, packages] {
        if (++*packages == 2) {
            held.release();
            go.acquire();
        }
    });
    *room = 2;
    history.record(imageOf(Qt::blue), QStringLiteral("Other"));
    drawn.append(arrow(int(drawn.size())));
    store.setAnnotations(drawn);
    history.editorWillClose(&store);
    held.acquire();
    auto release = qScopeGuard([&go] { go.release(); });
    *room = -1;
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    release.dismiss();
    go.release();
    history.drain();
    QCoreApplication::processEvents();
    history.drain();
    QCoreApplication::processEvents();
    EXPECT_EQ(history.unwrittenCount(), 0);
    EXPECT_EQ(keptArrows(history, id), 4);
    EXPECT_EQ(HistoryStore(history.files().directory()).load().entries, history.entries());
}

// What the user removes stays removed: neither a capture still waiting for the disk nor the outcome
// of a write still under way brings an entry back.
TEST(HistoryFault, RemovedEntries_StayRemoved_WhateverWasStillBeingWritten)
{
    for (const bool waitingForTheDisk : { true, false }) {
        SCOPED_TRACE(waitingForTheDisk ? "waiting for the disk" : "its write under way");
        QTemporaryDir dir;
        Settings settings(dir.filePath(QStringLiteral("settings.conf")));
        auto full = std::make_shared<std::atomic<bool>>(waitingForTheDisk);
        CaptureHistory history(dir.filePath(QStringLiteral("History")), settings);
        history.setWriteHook([full](GlimarkDocument::WriteStep step) {
            return *full && step == GlimarkDocument::WriteStep::createFolder ? ENOSPC : 0;
        });
        const auto settle = [&history] {
            for (int i = 0; i < 2; ++i) {
                history.drain();
                QCoreApplication::processEvents();
                QCoreApplication::processEvents();
            }
        };
        history.record(imageOf(Qt::red), QStringLiteral("Removed"));
        if (waitingForTheDisk) {
            settle();
            ASSERT_EQ(history.unwrittenCount(), 1);
            history.removeAll();
            *full = false;
        } else {
            ASSERT_EQ(history.entries().size(), 1);
            history.remove({ history.entries().first().id });
        }
        // A write that succeeds sends what waits to the disk at once.
        history.record(imageOf(Qt::blue), QStringLiteral("Kept"));
        settle();
        QStringList titles;
        for (const HistoryEntry &entry : history.entries())
            titles.append(entry.title);
        EXPECT_EQ(titles, QStringList { QStringLiteral("Kept") });
        EXPECT_EQ(history.unwrittenCount(), 0);
        EXPECT_EQ(HistoryStore(history.files().directory()).load().entries, history.entries());
    }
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
