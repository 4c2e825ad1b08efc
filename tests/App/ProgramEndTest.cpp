#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include "History/CaptureHistory.h"
#include "History/HistoryStore.h"
#include "Platform/Settings.h"
#include "RunningGlimark.h"

namespace {

using glimark::CaptureHistory;
using glimark::HistoryEntry;
using glimark::HistoryStore;
using glimark::Settings;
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

// A screen full of small text, as a terminal or a log viewer shows it: seconds of recognition.
class DenseTextWindow : public QWidget
{
public:
    DenseTextWindow()
        : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setGeometry(QGuiApplication::primaryScreen()->geometry());
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        static const QStringList words { QStringLiteral("quarterly"), QStringLiteral("report"),
            QStringLiteral("network"), QStringLiteral("settings"), QStringLiteral("folder"), QStringLiteral("changes"),
            QStringLiteral("window"), QStringLiteral("document"), QStringLiteral("yesterday"),
            QStringLiteral("modified"), QStringLiteral("available"), QStringLiteral("hidden"), QStringLiteral("search"),
            QStringLiteral("results"), QStringLiteral("download"), QStringLiteral("connected"), QStringLiteral("items"),
            QStringLiteral("before"), QStringLiteral("closing") };
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xfa, 0xfa, 0xfa));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(10);
        painter.setFont(font);
        painter.setPen(QColor(0x20, 0x20, 0x20));
        QRandomGenerator random(7);
        for (int y = 12; y < height() - 2; y += 16) {
            QString line;
            while (line.size() < width() / 6)
                line += words[random.bounded(int(words.size()))] + QLatin1Char(' ');
            painter.drawText(QPoint(4, y), line);
        }
    }
};

// A few words in large print over the whole screen: read right by any recognition.
class WordsWindow : public QWidget
{
public:
    static inline const QStringList words { QStringLiteral("lantern"), QStringLiteral("orchard"),
        QStringLiteral("harbour"), QStringLiteral("marmalade") };

    WordsWindow()
        : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setGeometry(QGuiApplication::primaryScreen()->geometry());
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(64);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(rect(), Qt::AlignCenter, words.join(QLatin1Char(' ')));
    }
};

// Sends `number` to the process that `pidfd` stands for (never to another that took its number).
bool sendSignal(int pidfd, int number)
{
    return ::syscall(SYS_pidfd_send_signal, pidfd, number, nullptr, 0) == 0;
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
    constexpr int kCaptures = GLIMARK_BURST_CAPTURES;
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
    // As long as the test's limit counts for the saves: a busy machine slows them many times over.
    EXPECT_TRUE(
        waitFor([&] { return filesIn(saved.path()) == 1 + accepted; }, kCaptures * GLIMARK_BURST_SAVE_SECONDS * 1000))
        << filesIn(saved.path()) << " saved";
    EXPECT_TRUE(glimark.answersFromItsEventLoop());
    const qint64 peak = statusKilobytes(pid, "VmHWM");
    const qint64 screen = 1920LL * 1080 * 4 / 1024;
    EXPECT_LT(peak - before, kMostScreensHeld * screen) << "peak grew by " << (peak - before) / 1024 << " MiB";

    glimark.process().terminate();
    ASSERT_TRUE(glimark.process().waitForFinished(60000));
    EXPECT_EQ(historyEntries(home.path()), 1 + accepted);
}

// A logout's, a terminal's or Ctrl+C's signal right after a capture to a file: the end keeps the
// capture, and starts no recognition of it, which the end would only cut off (its entry then
// settled as holding no text). The next start reads it, and a search for the page's words finds it.
TEST(ProgramEnd, ASignalRightAfterACapture_LeavesItsTextToTheNextStart_WhichFindsIt)
{
    const struct
    {
        const char *name;
        int number;
    } cases[] = { { "SIGTERM", SIGTERM }, { "SIGINT", SIGINT }, { "SIGHUP", SIGHUP } };
    WordsWindow page;
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ASSERT_TRUE(glimark::test::settleScreen());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        QTemporaryDir saved;
        RunningGlimark::storeHomeSettings(home.path(), { { QStringLiteral("defaultSaveFolder"), saved.path() } });
        const HistoryStore history(historyFolder(home.path()));
        {
            RunningGlimark glimark(home.path(), {});
            ASSERT_TRUE(glimark.waitForAutomation());
            ASSERT_TRUE(glimark.captureToFile());
            ASSERT_EQ(::kill(pid_t(glimark.process().processId()), c.number), 0);
            EXPECT_TRUE(endedWithZero(glimark.process()))
                << "status " << glimark.process().exitStatus() << ", code " << glimark.process().exitCode();
        }
        EXPECT_EQ(filesIn(saved.path()), 1);
        QList<HistoryEntry> entries = history.load().entries;
        ASSERT_EQ(entries.size(), 1);
        const QUuid id = entries.first().id;
        EXPECT_EQ(entries.first().recognizedText, std::nullopt) << "the end stored a text for the capture";
        EXPECT_FALSE(QFile::exists(history.markerPath(id))) << "a recognition began during the end";

        {
            RunningGlimark again(home.path(), {});
            ASSERT_TRUE(again.waitForAutomation());
            ASSERT_TRUE(waitFor(
                [&] {
                    entries = history.load().entries;
                    return entries.size() == 1 && entries.first().recognizedText.has_value();
                },
                120000))
                << "the next start never read the capture";
            again.process().terminate();
            ASSERT_TRUE(endedWithZero(again.process()));
        }
        Settings settings(home.filePath(QStringLiteral("search.conf")));
        CaptureHistory search(historyFolder(home.path()), settings);
        const QList<HistoryEntry> found = search.search(WordsWindow::words.mid(0, 2).join(QLatin1Char(' ')));
        ASSERT_EQ(found.size(), 1) << "read as: " << entries.first().recognizedText->toStdString();
        EXPECT_EQ(found.first().id, id);
    }
}

// A second signal while the program ends, of any of the three kinds, and again and again until
// the process is gone (through each of the end's steps: the last captures kept, the history's
// writes, the windows and the application taken down, the recognition engines let go): the
// program ends as the first signal began to end it, with the capture kept and exit code 0.
TEST(ProgramEnd, SignalsWhileTheProgramEnds_EndNothingSooner)
{
    const struct
    {
        const char *name;
        int first;
        int then;
    } cases[] = { { "SIGTERM, then SIGTERM", SIGTERM, SIGTERM }, { "SIGINT, then SIGHUP", SIGINT, SIGHUP },
        { "SIGHUP, then SIGINT", SIGHUP, SIGINT } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        QTemporaryDir saved;
        RunningGlimark::storeHomeSettings(home.path(), { { QStringLiteral("defaultSaveFolder"), saved.path() } });
        RunningGlimark glimark(home.path(), {});
        ASSERT_TRUE(glimark.waitForAutomation());
        // The history's text recognition has its engine loaded: letting it go is among the end's
        // last steps.
        ASSERT_TRUE(glimark.captureToFile());
        const HistoryStore history(historyFolder(home.path()));
        ASSERT_TRUE(waitFor(
            [&] {
                const QList<HistoryEntry> entries = history.load().entries;
                return entries.size() == 1 && entries.first().recognizedText.has_value();
            },
            120000))
            << "the capture's text was never read";
        ASSERT_TRUE(glimark.captureToFile());

        const int pidfd = int(::syscall(SYS_pidfd_open, pid_t(glimark.process().processId()), 0));
        ASSERT_GE(pidfd, 0) << "pidfd_open: " << std::strerror(errno);
        const auto closePidfd = qScopeGuard([pidfd] { ::close(pidfd); });
        ASSERT_TRUE(sendSignal(pidfd, c.first));
        // One more signal every millisecond until the process has ended: one lands in each step.
        int sent = 0;
        QElapsedTimer clock;
        clock.start();
        while (!glimark.process().waitForFinished(1) && clock.elapsed() < 60000)
            sent += sendSignal(pidfd, c.then);
        EXPECT_GT(sent, 1) << "no signal came while the program ended";
        ASSERT_EQ(glimark.process().state(), QProcess::NotRunning) << "the program never ended";
        EXPECT_EQ(glimark.process().exitStatus(), QProcess::NormalExit) << "ended by a signal";
        EXPECT_EQ(glimark.process().exitCode(), 0);
        EXPECT_EQ(filesIn(saved.path()), 2);
        EXPECT_EQ(historyEntries(home.path()), 2);
    }
}

// Quit and a logout's SIGTERM while the history reads the text of a capture: the recognition is
// stopped, not waited for (a screen of small text took Tesseract many seconds, and the program
// ended only after it). Its marker stays, and the next start settles the entry as holding no text.
TEST(ProgramEnd, QuitDuringARecognition_EndsAtOnce_AndTheNextStartSettlesIt)
{
    // Well above what the program's own end takes on a busy machine, well below the recognition.
    constexpr qint64 kEndsWithinMs = 6000;
    enum class Quit { signal, ctrlQ };
    for (const Quit quit : { Quit::signal, Quit::ctrlQ }) {
        SCOPED_TRACE(quit == Quit::signal ? "SIGTERM" : "Ctrl+Q");
        DenseTextWindow page;
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        ASSERT_TRUE(glimark::test::settleScreen());
        QTemporaryDir home;
        QTemporaryDir saved;
        // In the taskbar, the start window shows at start: a window to press Ctrl+Q in.
        RunningGlimark::storeHomeSettings(home.path(),
            { { QStringLiteral("defaultSaveFolder"), saved.path() }, { QStringLiteral("showInDock"), true } });
        const HistoryStore history(historyFolder(home.path()));
        QUuid id;
        {
            RunningGlimark glimark(home.path(), {});
            ASSERT_TRUE(glimark.waitForAutomation());
            const QString window = glimark.waitForWindow(QStringLiteral("^Glimark$"));
            ASSERT_FALSE(window.isEmpty()) << "no start window";
            ASSERT_TRUE(glimark.captureToFile());
            ASSERT_TRUE(waitFor(
                [&] {
                    const QList<HistoryEntry> entries = history.load().entries;
                    id = entries.value(0).id;
                    return entries.size() == 1 && QFile::exists(history.markerPath(id));
                },
                60000))
                << "the capture's text was never being read";

            QElapsedTimer clock;
            if (quit == Quit::signal) {
                clock.start();
                ASSERT_EQ(::kill(pid_t(glimark.process().processId()), SIGTERM), 0);
            } else {
                // The capture took the window off the screen and brought it back: the key goes in
                // once it has the keyboard.
                ASSERT_TRUE(waitFor([&] {
                    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window }, 2000);
                    return xdotool({ QStringLiteral("getwindowfocus") }) == window;
                })) << "the start window never took the keyboard";
                clock.start();
                xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+q") });
            }
            const bool ended = glimark.process().waitForFinished(int(kEndsWithinMs));
            EXPECT_TRUE(ended) << "still running " << clock.elapsed() << " ms after the quit";
            ASSERT_TRUE(ended || glimark.process().waitForFinished(120000));
            EXPECT_EQ(glimark.process().exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(glimark.process().exitCode(), 0);
        }
        const QList<HistoryEntry> kept = history.load().entries;
        ASSERT_EQ(kept.size(), 1);
        EXPECT_FALSE(kept.first().recognizedText.has_value()) << "the stopped recognition left a text";
        EXPECT_TRUE(QFile::exists(history.markerPath(id))) << "the stopped recognition left no marker";

        // The next start settles the entry rather than reading the page again.
        RunningGlimark again(home.path(), {});
        ASSERT_TRUE(again.waitForAutomation());
        std::optional<QString> text;
        ASSERT_TRUE(waitFor([&] {
            text = history.load().entries.value(0).recognizedText;
            return text && !QFile::exists(history.markerPath(id));
        })) << "the next start never settled the entry";
        EXPECT_EQ(text, QString());
    }
}

// An edit to a capture reopened from the history, and Quit right after it, before the history's
// second of quiet: the edit is in the history the next start finds.
TEST(ProgramEnd, QuitRightAfterAnEditToAReopenedCapture_KeepsTheEdit)
{
    QTemporaryDir home;
    QTemporaryDir saved;
    RunningGlimark::storeHomeSettings(home.path(), { { QStringLiteral("defaultSaveFolder"), saved.path() } });
    RunningGlimark glimark(home.path(), {});
    ASSERT_TRUE(glimark.waitForAutomation());
    ASSERT_TRUE(glimark.captureToFile());
    const HistoryStore history(historyFolder(home.path()));
    QList<HistoryEntry> entries;
    ASSERT_TRUE(waitFor(
        [&] {
            entries = history.load().entries;
            return entries.size() == 1;
        },
        60000));
    const HistoryEntry captured = entries.first();
    ASSERT_NE(captured.pixelWidth, captured.pixelHeight);

    ASSERT_EQ(glimark.call(QStringLiteral("OpenLastCapture")).exitCode, 0);
    const QString editor
        = glimark.waitForWindow(QStringLiteral("^%1 — ").arg(QRegularExpression::escape(captured.title)));
    ASSERT_FALSE(editor.isEmpty()) << "the capture never opened in an editor";
    ASSERT_TRUE(waitFor([&] {
        xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), editor }, 2000);
        return xdotool({ QStringLiteral("getwindowfocus") }) == editor;
    })) << "the editor never took the keyboard";
    // Rotate Clockwise, and Quit at once.
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+bracketright"), QStringLiteral("ctrl+q") });
    ASSERT_TRUE(glimark.process().waitForFinished(60000)) << "Ctrl+Q did not end the program";
    EXPECT_EQ(glimark.process().exitCode(), 0);
    entries = history.load().entries;
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.first().pixelWidth, captured.pixelHeight) << "the rotation was lost";
    EXPECT_EQ(entries.first().pixelHeight, captured.pixelWidth);
}
