#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>

#include <memory>
#include <ostream>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "History/HistoryStore.h"
#include "RunningGlimark.h"

namespace {

using glimark::HistoryStore;
using glimark::test::keyboardIsHeld;
using glimark::test::RunningGlimark;
using glimark::test::waitFor;
using glimark::test::xdotool;

constexpr int kCaptures = 7;
constexpr int kCapturesToEditors = 3;

// A filesystem of 20 MB that the test fills and frees, seen only by the test and by the programs it
// starts: a tmpfs mounted in a mount namespace of its own, which a process sleeping in it holds.
// The test reaches it through that process's root (/proc/<pid>/root), the program by joining the
// namespace. Mounting needs the superuser; without it the disk is not made.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &mountPoint)
        : m_mountPoint(mountPoint)
    {
        QDir().mkpath(mountPoint);
        m_holder.start(QStringLiteral("unshare"),
            { QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                QStringLiteral("sh"), QStringLiteral("-c"),
                QStringLiteral("mount -t tmpfs -o size=20m,mode=0700 glimark-test \"$0\" && echo mounted && exec sleep "
                               "infinity"),
                mountPoint });
        m_holder.waitForStarted(10000);
        QElapsedTimer clock;
        clock.start();
        while (!m_output.contains("mounted") && m_holder.state() == QProcess::Running && clock.elapsed() < 10000) {
            m_holder.waitForReadyRead(1000);
            m_output += m_holder.readAllStandardOutput();
        }
        m_mounted = m_output.contains("mounted");
        if (m_mounted) {
            m_namespace
                = ::open(QFile::encodeName(QStringLiteral("/proc/%1/ns/mnt").arg(m_holder.processId())).constData(),
                    O_RDONLY | O_CLOEXEC);
        }
    }
    ~SmallDisk()
    {
        if (m_namespace >= 0)
            ::close(m_namespace);
        m_holder.kill();
        m_holder.waitForFinished(5000);
    }

    bool isMounted() const { return m_mounted && m_namespace >= 0; }
    QString error() { return QString::fromLocal8Bit(m_holder.readAllStandardError()); }

    // `path` (somewhere in the test's view of the folders) as the programs on the disk see it.
    QString seen(const QString &path) const
    {
        return QStringLiteral("/proc/%1/root%2").arg(m_holder.processId()).arg(QFileInfo(path).absoluteFilePath());
    }
    // Puts a process that was just forked into the disk's namespace.
    std::function<void()> joiner() const
    {
        return [fd = m_namespace] {
            if (::setns(fd, CLONE_NEWNS) != 0)
                ::_exit(127);
        };
    }

    // Fills what is left of the disk; true once it is full.
    bool fill()
    {
        QFile filler(seen(m_mountPoint + QStringLiteral("/filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const QByteArray block(64 * 1024, 'x');
        while (filler.write(block) == block.size()) { }
        // The last few bytes too.
        const QByteArray byte(1, 'x');
        while (filler.write(byte) == 1) { }
        return true;
    }
    void free() { QFile::remove(seen(m_mountPoint + QStringLiteral("/filler"))); }

private:
    QString m_mountPoint;
    QProcess m_holder;
    QByteArray m_output;
    bool m_mounted = false;
    int m_namespace = -1;
};

// The windows the captures waiting for the user bring up, answered with Return: the alert about
// the save folder (Save…), each export panel (Save, with the name it proposes), and the program's
// other alerts (OK): the history's, and a panel's own failure.
const QString kWaitingWindows = QStringLiteral("^(Couldn't save to the default save folder|Export Image|Glimark)$");

// Answers every such window with Return until none has been open for a while.
void answerEverything(RunningGlimark &glimark)
{
    QElapsedTimer quiet;
    quiet.start();
    QElapsedTimer total;
    total.start();
    while (quiet.elapsed() < 3000 && total.elapsed() < 45000) {
        const QStringList open = glimark.windows(kWaitingWindows);
        if (open.isEmpty()) {
            QTest::qWait(200);
            continue;
        }
        // The window the keyboard can reach is the one opened last, over the others.
        for (auto it = open.crbegin(); it != open.crend(); ++it) {
            xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), *it }, 3000);
            if (!waitFor([&] { return xdotool({ QStringLiteral("getwindowfocus") }) == *it; }, 2000))
                continue;
            xdotool({ QStringLiteral("key"), QStringLiteral("Return") });
            waitFor([&] { return !glimark.windows().contains(*it); }, 5000);
            break;
        }
        quiet.restart();
    }
}

enum class Order {
    freeThenAnswer, // the space comes back, then the user answers what is still open
    answerThenFree, // the user answers (Save… and Save in each panel) while the disk is full
    quitWhileFull, // a logout's SIGTERM while the disk is full; the next start has room
    // The space comes back while the user chooses a region, our windows off the screen: the alerts
    // close themselves out of sight, and the user answers nothing.
    freeWhileChoosing,
};

struct Case
{
    const char *name;
    bool historyOnSmallDisk;
    bool saveFolderOnSmallDisk;
    Order order;
    // Each capture opens in an editor (the history keeps it, no file is saved) instead of going
    // to a file.
    bool toEditors = false;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

class FullDisk : public ::testing::TestWithParam<Case>
{
};

} // namespace

// Captures to a file or to editors are accepted while the disk under the history, the save folder
// or both is full. Whatever the order in which the space comes back, the user answers and the
// program ends, every capture ends up in the history and every capture to a file in the save
// folder, and nothing is left waiting.
TEST_P(FullDisk, EveryAcceptedCaptureIsKept)
{
    const Case c = GetParam();
    QTemporaryDir home;
    const QString small = home.filePath(QStringLiteral("small"));
    SmallDisk disk(small);
    if (!disk.isMounted())
        GTEST_SKIP() << "no tmpfs in a mount namespace of our own here: " << disk.error().toStdString();

    // The program's data folder is home/data; it leads onto the small disk when the history is to
    // be there. The save folder likewise.
    const QString data = home.filePath(QStringLiteral("data"));
    if (c.historyOnSmallDisk) {
        // Relative, so it leads onto the disk also when followed through /proc/<pid>/root.
        ASSERT_TRUE(QDir().mkpath(disk.seen(small + QStringLiteral("/data"))));
        ASSERT_EQ(::symlink("small/data", QFile::encodeName(data).constData()), 0);
    }
    const QString saved = (c.saveFolderOnSmallDisk ? small : home.path()) + QStringLiteral("/Screenshots");
    QDir().mkpath(saved);
    QDir().mkpath(disk.seen(saved));
    const QString history = disk.seen(data + QStringLiteral("/glimark/glimark/History"));
    const auto inHistory = [&] { return HistoryStore(history).load().entries.size(); };
    const auto savedFiles = [&] { return QDir(disk.seen(saved)).entryList({ QStringLiteral("*.png") }, QDir::Files); };
    const QString recovery = disk.seen(data + QStringLiteral("/glimark/glimark/Recovery"));
    const auto recovered = [&] {
        return QDir(recovery + QStringLiteral("/History")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()
            + QDir(recovery + QStringLiteral("/Saves")).entryList(QDir::Files).size();
    };

    RunningGlimark::storeHomeSettings(home.path(), { { QStringLiteral("defaultSaveFolder"), saved } });
    auto glimark = std::make_unique<RunningGlimark>(home.path(), QStringList(), disk.joiner());
    ASSERT_TRUE(glimark->waitForAutomation());
    // The room the program holds for what a full disk leaves waiting at the end is taken first
    // (a program that holds none fails below, where its captures are lost).
    if (c.historyOnSmallDisk)
        waitFor([&] { return QFileInfo(recovery + QStringLiteral("/.reserve")).size() >= (qint64(16) << 20); }, 10000);
    ASSERT_TRUE(disk.fill());

    const int captures = c.toEditors ? kCapturesToEditors : kCaptures;
    const int toBeSaved = c.toEditors ? 0 : captures;
    for (int i = 0; i < captures; ++i) {
        if (c.toEditors)
            ASSERT_EQ(glimark->call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("editor") }).exitCode, 0);
        else
            ASSERT_TRUE(glimark->captureToFile()) << "capture " << i;
    }
    if (c.toEditors) {
        EXPECT_TRUE(waitFor([&] { return glimark->windows(QStringLiteral("^Untitled")).size() == captures; }))
            << glimark->windows(QStringLiteral("^Untitled")).size() << " editors";
    }
    // While the disk is full, a history on it holds none of them and a save folder on it no file.
    if (c.historyOnSmallDisk)
        EXPECT_EQ(inHistory(), 0);
    else
        EXPECT_TRUE(waitFor([&] { return inHistory() == captures; })) << inHistory() << " in the history";
    if (c.saveFolderOnSmallDisk)
        EXPECT_TRUE(savedFiles().isEmpty());
    else
        EXPECT_TRUE(waitFor([&] { return savedFiles().size() == toBeSaved; })) << savedFiles().size() << " saved";

    switch (c.order) {
    case Order::freeThenAnswer:
        disk.free();
        answerEverything(*glimark);
        break;
    case Order::answerThenFree:
        answerEverything(*glimark);
        disk.free();
        break;
    case Order::freeWhileChoosing:
        // The alerts are up first: one for the history, one for the save folder.
        ASSERT_TRUE(waitFor([&] {
            return glimark->windows(kWaitingWindows).size() == int(c.historyOnSmallDisk) + int(c.saveFolderOnSmallDisk);
        }));
        ASSERT_EQ(glimark->call(QStringLiteral("CaptureRegion"), { QStringLiteral("clipboard") }).exitCode, 0);
        ASSERT_FALSE(glimark->waitForWindow(QStringLiteral("^Capture$"), 30000).isEmpty()) << "no capture overlay";
        ASSERT_TRUE(waitFor(keyboardIsHeld, 10000)) << "the overlay never took the keyboard";
        disk.free();
        EXPECT_TRUE(waitFor([&] { return inHistory() == captures && savedFiles().size() == toBeSaved; }, 30000));
        xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
        ASSERT_TRUE(waitFor([&] { return glimark->windows(QStringLiteral("^Capture$")).isEmpty(); }))
            << "Escape left the overlay open";
        break;
    case Order::quitWhileFull: {
        // A logout's signal while the alert waits: the captures still being taken are finished
        // first, and nothing the user has not answered holds the end back.
        ::kill(pid_t(glimark->process().processId()), SIGTERM);
        ASSERT_TRUE(glimark->process().waitForFinished(30000));
        EXPECT_EQ(glimark->process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(glimark->process().exitCode(), 0);
        glimark.reset();
        disk.free();
        glimark = std::make_unique<RunningGlimark>(home.path(), QStringList(), disk.joiner());
        ASSERT_TRUE(glimark->waitForAutomation());
        break;
    }
    }

    EXPECT_TRUE(waitFor([&] { return inHistory() == captures && savedFiles().size() == toBeSaved; }, 30000))
        << inHistory() << " in the history, " << savedFiles().size()
        << " saved: " << savedFiles().join(u'|').toStdString();
    // Each under a name of its own, from the time it was taken.
    for (const QString &name : savedFiles())
        EXPECT_TRUE(name.startsWith(QStringLiteral("Screenshot "))) << name.toStdString();
    // Nothing is still waiting: no window asks, nothing is kept aside for a next start.
    EXPECT_TRUE(waitFor([&] { return glimark->windows(kWaitingWindows).isEmpty(); }, 10000)) << [&] {
        QStringList titles;
        for (const QString &window : glimark->windows(kWaitingWindows))
            titles.append(xdotool({ QStringLiteral("getwindowname"), window }));
        return titles.join(u'|').toStdString();
    }();
    EXPECT_EQ(recovered(), 0);
    EXPECT_TRUE(glimark->answersFromItsEventLoop());
}

INSTANTIATE_TEST_SUITE_P(Orders, FullDisk,
    ::testing::Values(Case { "BothFull_FreedBeforeAnswering", true, true, Order::freeThenAnswer },
        Case { "BothFull_AnsweredWhileFull", true, true, Order::answerThenFree },
        Case { "BothFull_QuitWhileFull", true, true, Order::quitWhileFull },
        Case { "BothFull_FreedWhileChoosingARegion", true, true, Order::freeWhileChoosing },
        Case { "HistoryFull_FreedWhileChoosingARegion", true, false, Order::freeWhileChoosing },
        Case { "SaveFolderFull", false, true, Order::freeThenAnswer },
        Case { "HistoryFull", true, false, Order::freeThenAnswer },
        Case { "SaveFolderFull_QuitWhileFull", false, true, Order::quitWhileFull },
        Case { "HistoryFull_QuitWhileFull", true, false, Order::quitWhileFull },
        Case { "HistoryFull_ToEditors", true, false, Order::freeThenAnswer, true },
        Case { "HistoryFull_ToEditors_QuitWhileFull", true, false, Order::quitWhileFull, true }),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
