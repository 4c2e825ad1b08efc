#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include "History/HistoryStore.h"
#include "RunningGlimark.h"

namespace {

using glimark::HistoryEntry;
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
