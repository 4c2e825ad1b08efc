#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "History/HistoryStore.h"
#include "RunningGlimark.h"

namespace {

using glimark::HistoryStore;
using glimark::test::PrivateBus;
using glimark::test::RunningGlimark;
using glimark::test::waitFor;
using glimark::test::xdotool;

QString historyFolder(const QString &home)
{
    return home + QStringLiteral("/data/glimark/glimark/History");
}

qsizetype historyEntries(const QString &home)
{
    return HistoryStore(historyFolder(home)).load().entries.size();
}

qsizetype filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files).size();
}

// Whether the program ended by itself, as a program that quits ends: exit code 0.
bool endedWithZero(QProcess &process)
{
    if (!process.waitForFinished(60000))
        return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

qint64 statusKilobytes(qint64 pid, const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(field + ':')))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

// A logout (SIGTERM), Ctrl+C in a terminal (SIGINT) or a closed terminal (SIGHUP) right after a
// capture was answered: the program ends as its Quit command ends it, with the capture saved and
// in the history, and exit code 0.
TEST(ProgramEnd, ASignalRightAfterAnAnsweredCapture_EndsTheProgramWithTheCaptureKept)
{
    const struct
    {
        const char *name;
        int number;
    } cases[] = { { "SIGTERM", SIGTERM }, { "SIGINT", SIGINT }, { "SIGHUP", SIGHUP } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        QTemporaryDir saved;
        RunningGlimark::storeHomeSettings(home.path(), { { QStringLiteral("defaultSaveFolder"), saved.path() } });
        RunningGlimark glimark(home.path(), {});
        ASSERT_TRUE(glimark.waitForAutomation());
        ASSERT_TRUE(glimark.captureToFile());
        ASSERT_EQ(::kill(pid_t(glimark.process().processId()), c.number), 0);
        EXPECT_TRUE(endedWithZero(glimark.process()))
            << "status " << glimark.process().exitStatus() << ", code " << glimark.process().exitCode();
        EXPECT_EQ(filesIn(saved.path()), 1);
        EXPECT_EQ(historyEntries(home.path()), 1);
    }
}

// Quit (Ctrl+Q in the start window) while captures the bus accepted are still on their way: each
// is saved and in the history before the program ends.
TEST(ProgramEnd, QuitRightAfterAcceptedCaptures_KeepsEveryOne)
{
    constexpr int kCaptures = 5;
    QTemporaryDir home;
    QTemporaryDir saved;
    // In the taskbar, the start window shows at start: a window to press Ctrl+Q in.
    RunningGlimark::storeHomeSettings(
        home.path(), { { QStringLiteral("defaultSaveFolder"), saved.path() }, { QStringLiteral("showInDock"), true } });
    RunningGlimark glimark(home.path(), {});
    ASSERT_TRUE(glimark.waitForAutomation());
    const QString window = glimark.waitForWindow(QStringLiteral("^Glimark$"));
    ASSERT_FALSE(window.isEmpty()) << "no start window";

    int accepted = 0;
    for (int i = 0; i < kCaptures; ++i)
        accepted += glimark.captureToFile();
    ASSERT_EQ(accepted, kCaptures);
    // The captures take the window off the screen and bring it back: the key goes in once it is
    // back and has the keyboard.
    bool ended = false;
    for (int attempt = 0; attempt < 50 && !ended; ++attempt) {
        xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window }, 2000);
        if (xdotool({ QStringLiteral("getwindowfocus") }) == window)
            xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+q") });
        ended = glimark.process().waitForFinished(500);
    }
    ASSERT_TRUE(ended || glimark.process().waitForFinished(60000)) << "Ctrl+Q never ended the program";
    EXPECT_EQ(glimark.process().exitCode(), 0);
    EXPECT_EQ(filesIn(saved.path()), accepted);
    EXPECT_EQ(historyEntries(home.path()), accepted);
}

// Two hundred captures asked for at once: every one is saved and in the history, and the program
// never holds more than a few screens of them at a time (a screen each, all at once, was over a
// gigabyte at 1080p).
TEST(ProgramEnd, ABurstOfCaptures_IsKeptWhole_HoldingAFewScreensAtATime)
{
    constexpr int kCaptures = 200;
    // Far below one screen per capture, far above what the few held at once and the history's
    // work on them take.
    constexpr qint64 kMostScreensHeld = 30;
    QTemporaryDir home;
    QTemporaryDir saved;
    RunningGlimark::storeHomeSettings(home.path(), { { QStringLiteral("defaultSaveFolder"), saved.path() } });
    RunningGlimark glimark(home.path(), {});
    ASSERT_TRUE(glimark.waitForAutomation());
    // One capture first, so the grab's buffers and the encoders are in place before measuring.
    ASSERT_TRUE(glimark.captureToFile());
    ASSERT_TRUE(waitFor([&] { return filesIn(saved.path()) == 1; }, 60000));
    const qint64 pid = glimark.process().processId();
    const qint64 before = statusKilobytes(pid, "VmHWM");
    ASSERT_GT(before, 0);

    std::vector<std::unique_ptr<QProcess>> calls;
    for (int i = 0; i < kCaptures; ++i) {
        auto call = std::make_unique<QProcess>();
        call->setProcessEnvironment(glimark.bus().environment());
        call->start(QStringLiteral("gdbus"),
            { QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"), RunningGlimark::busName,
                QStringLiteral("--object-path"), RunningGlimark::objectPath, QStringLiteral("--method"),
                QStringLiteral("com.quorvanta.glimark.Automation.CaptureFullScreen"), QStringLiteral("file") });
        calls.push_back(std::move(call));
    }
    int accepted = 0;
    for (const auto &call : calls) {
        call->waitForFinished(60000);
        accepted += call->exitStatus() == QProcess::NormalExit && call->exitCode() == 0;
    }
    EXPECT_EQ(accepted, kCaptures);
    EXPECT_TRUE(waitFor([&] { return filesIn(saved.path()) == 1 + accepted; }, 240000))
        << filesIn(saved.path()) << " saved";
    EXPECT_TRUE(glimark.answersFromItsEventLoop());
    const qint64 peak = statusKilobytes(pid, "VmHWM");
    const qint64 screen = 1920LL * 1080 * 4 / 1024;
    EXPECT_LT(peak - before, kMostScreensHeld * screen) << "peak grew by " << (peak - before) / 1024 << " MiB";

    glimark.process().terminate();
    ASSERT_TRUE(glimark.process().waitForFinished(60000));
    EXPECT_EQ(historyEntries(home.path()), 1 + accepted);
}
