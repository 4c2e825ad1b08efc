#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include "Document/GlimarkDocument.h"
#include "History/HistoryStore.h"
#include "PrivateBus.h"
#include "RunningGlimark.h"

namespace {

using glimark::GlimarkDocument;
using glimark::HistoryEntry;
using glimark::HistoryStore;
using glimark::Settings;
using glimark::test::PrivateBus;
using glimark::test::RunningGlimark;
using glimark::test::waitFor;

// The program with data folders that outlive it, so that the next start finds what a kill left.
class Program
{
public:
    Program(const PrivateBus &bus, const QString &home)
    {
        QProcessEnvironment environment = bus.environment();
        for (const char *name : { "config", "data", "cache" }) {
            environment.insert(QStringLiteral("XDG_%1_HOME").arg(QString::fromLatin1(name).toUpper()),
                home + QLatin1Char('/') + QString::fromLatin1(name));
        }
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(GLIMARK_EXECUTABLE), {});
        // Started for QProcess only once this process's event loop has read so, which a test that
        // finds the program ready at its first look never turns.
        if (!m_process.waitForStarted(20000))
            ADD_FAILURE() << "the program did not start: " << m_process.errorString().toStdString();
    }
    ~Program() { kill(); }

    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill(); // SIGKILL: no flush, no destructor
        m_process.waitForFinished(10000);
    }

private:
    QProcess m_process;
};

// Bus calls that run on their own, so the program can be killed while it works on them.
class Calls
{
public:
    explicit Calls(const PrivateBus &bus)
        : m_bus(bus)
    { }

    void start(const QString &method, const QStringList &arguments = {})
    {
        auto call = std::make_unique<QProcess>();
        call->setProcessEnvironment(m_bus.environment());
        call->setProcessChannelMode(QProcess::MergedChannels);
        call->start(QStringLiteral("gdbus"),
            QStringList { QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                RunningGlimark::busName, QStringLiteral("--object-path"), RunningGlimark::objectPath,
                QStringLiteral("--method"), QStringLiteral("com.quorvanta.glimark.Automation.") + method }
                + arguments);
        m_calls.push_back(std::move(call));
    }
    // Waits for every call to end; those the kill cut off end with an error.
    void finish()
    {
        for (const std::unique_ptr<QProcess> &call : m_calls) {
            if (!call->waitForFinished(30000))
                call->kill();
            call->waitForFinished();
        }
        m_calls.clear();
    }

private:
    const PrivateBus &m_bus;
    std::vector<std::unique_ptr<QProcess>> m_calls;
};

// The automation object comes after the history has loaded its folder; the bus name before.
bool waitForAutomation(const PrivateBus &bus)
{
    return waitFor(
        [&bus] {
            const PrivateBus::Result described = bus.run(QStringLiteral("gdbus"),
                { QStringLiteral("introspect"), QStringLiteral("--session"), QStringLiteral("--dest"),
                    RunningGlimark::busName, QStringLiteral("--object-path"), RunningGlimark::objectPath });
            return described.output.contains(QLatin1String("com.quorvanta.glimark.Automation"));
        },
        30000);
}

// Names of the finished packages in the history folder.
QSet<QString> packages(const QString &folder)
{
    const QStringList names
        = QDir(folder).entryList({ QStringLiteral("*.glimark") }, QDir::Dirs | QDir::NoDotAndDotDot);
    return QSet<QString>(names.cbegin(), names.cend());
}

// Everything hidden in the history folder or in its packages: what an interrupted write leaves.
QStringList hiddenItems(const QString &folder)
{
    QStringList hidden;
    QDirIterator it(
        folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo item(it.next());
        if (item.fileName().startsWith(QLatin1Char('.')))
            hidden.append(QDir(folder).relativeFilePath(item.filePath()));
    }
    return hidden;
}

QSet<QString> indexedPackages(const HistoryStore &files)
{
    QFile index(files.indexPath());
    if (!index.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> names;
    if (const std::optional<QList<HistoryEntry>> entries = HistoryStore::decodeIndex(index.readAll())) {
        for (const HistoryEntry &entry : *entries)
            names.insert(QFileInfo(files.packagePath(entry.id)).fileName());
    }
    return names;
}

} // namespace

// The program killed at random while it captures, opens an editor on a capture and writes the
// history, again and again. After a restart nothing of a cut-off write stays hidden in the
// folder, the index lists every package and no finished capture is missing.
TEST(HistoryKill, KilledAtRandomWhileWriting_LeavesNoLeftoverAndLosesNoCapture)
{
    // The build counts the test's time limit from the same number.
    constexpr int kKills = GLIMARK_HISTORY_KILLS;
    QTemporaryDir home;
    {
        Settings settings(home.filePath(QStringLiteral("config/glimark/glimark.conf")));
        settings.setValue(QStringLiteral("showOnboardingOnLaunch"), false);
        settings.sync();
    }
    const HistoryStore files(home.filePath(QStringLiteral("data/glimark/glimark/History")));
    PrivateBus bus;
    QSet<QString> finished;
    QStringList leftAfterStart;
    QRandomGenerator random(20261215);

    const auto checkStart = [&](int start) {
        // The start has dealt with what the last kill left, before any new write of this run.
        for (const QString &item : hiddenItems(files.directory())) {
            if (item.contains(QLatin1String(".glimark.")))
                leftAfterStart.append(QStringLiteral("start %1: %2").arg(start).arg(item));
        }
    };
    for (int kill = 0; kill < kKills; ++kill) {
        Program program(bus, home.path());
        ASSERT_TRUE(waitForAutomation(bus)) << "start " << kill;
        checkStart(kill);

        const qsizetype packagedBefore = packages(files.directory()).size();
        Calls calls(bus);
        const int captures = 1 + int(random.bounded(3));
        for (int i = 0; i < captures; ++i)
            calls.start(QStringLiteral("CaptureFullScreen"), { QStringLiteral("clipboard") });
        if (random.bounded(2) == 0)
            calls.start(QStringLiteral("OpenLastCapture"));
        // Half the kills fall while a package is being built (watched closely, as that takes
        // only a moment), the others anywhere in the first 1.2 seconds; every tenth only once its
        // captures are finished, so that some are on a machine too busy to finish one so soon.
        if (kill % 10 == 9) {
            waitFor([&] { return packages(files.directory()).size() >= packagedBefore + captures; }, 30000);
        } else if (kill % 2 == 0) {
            const qsizetype before = packages(files.directory()).size();
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 10000) {
                const QStringList hidden
                    = QDir(files.directory()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
                if (!hidden.filter(QStringLiteral(".glimark.")).isEmpty()
                    || packages(files.directory()).size() >= before + captures)
                    break;
                QTest::qWait(1);
            }
        } else {
            QTest::qWait(int(random.bounded(1200)));
        }
        finished.unite(packages(files.directory()));
        program.kill();
        calls.finish();
    }
    Program last(bus, home.path());
    ASSERT_TRUE(waitForAutomation(bus));
    checkStart(kKills);

    EXPECT_EQ(leftAfterStart, QStringList());
    EXPECT_FALSE(finished.isEmpty());
    // The last start saves the repaired index; nothing else writes.
    waitFor([&files] { return indexedPackages(files) == packages(files.directory()); });
    EXPECT_EQ(indexedPackages(files), packages(files.directory()));
    EXPECT_EQ(hiddenItems(files.directory()), QStringList());
    const QSet<QString> kept = packages(files.directory());
    for (const QString &name : finished)
        EXPECT_TRUE(kept.contains(name)) << "lost " << name.toStdString();
    for (const QString &name : kept) {
        GlimarkDocument::Failure failure;
        EXPECT_TRUE(GlimarkDocument::read(files.directory() + QLatin1Char('/') + name, &failure))
            << name.toStdString() << ": " << failure.description().toStdString();
    }
}
