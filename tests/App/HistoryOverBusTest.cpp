#include <gtest/gtest.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "PrivateBus.h"

namespace {

using glimark::test::PrivateBus;

const QString busName = QStringLiteral("com.quorvanta.glimark");

// The history's packages (folders) under `root`, wherever the program keeps its data there.
QStringList historyPackages(const QString &root)
{
    QStringList found;
    QDirIterator it(root, { QStringLiteral("*.glimark") }, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    return found;
}

// The program's visible top-level windows.
QStringList visibleWindows(qint64 pid)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"),
        { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid) });
    tool.waitForFinished(5000);
    return QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// A capture that opens no editor still lands in the history, and Open Last Capture brings it back.
TEST(HistoryOverBus, AClipboardCapture_IsKept_AndOpenLastCaptureOpensIt)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    PrivateBus bus;
    QProcessEnvironment environment = bus.environment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));

    QProcess glimark;
    glimark.setProcessChannelMode(QProcess::ForwardedChannels);
    glimark.setProcessEnvironment(environment);
    glimark.start(QStringLiteral(GLIMARK_EXECUTABLE));
    const auto stop = qScopeGuard([&glimark] {
        glimark.terminate();
        if (!glimark.waitForFinished(5000))
            glimark.kill();
        glimark.waitForFinished(2000);
    });
    ASSERT_TRUE(bus.waitForName(busName));

    const auto call = [&bus](const QString &method, const QStringList &arguments = {}) {
        return bus.run(QStringLiteral("gdbus"),
            QStringList { QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"), busName,
                QStringLiteral("--object-path"), QStringLiteral("/com/quorvanta/glimark"), QStringLiteral("--method"),
                QStringLiteral("com.quorvanta.glimark.Automation.") + method }
                + arguments);
    };

    const PrivateBus::Result empty = call(QStringLiteral("OpenLastCapture"));
    EXPECT_TRUE(empty.error.contains(QLatin1String("com.quorvanta.glimark.Error.NoCaptures"))) << empty.error.toStdString();

    const PrivateBus::Result capture = call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("clipboard") });
    ASSERT_EQ(capture.exitCode, 0) << capture.error.toStdString();
    QElapsedTimer clock;
    clock.start();
    while (historyPackages(home.path()).isEmpty() && clock.elapsed() < 15000)
        QTest::qWait(100);
    // Give a second write the chance to show up before counting.
    QTest::qWait(1500);
    EXPECT_EQ(historyPackages(home.path()).size(), 1) << historyPackages(home.path()).join(QLatin1Char(' ')).toStdString();

    const QStringList before = visibleWindows(glimark.processId());
    const PrivateBus::Result last = call(QStringLiteral("OpenLastCapture"));
    ASSERT_EQ(last.exitCode, 0) << last.error.toStdString();
    QStringList after;
    clock.restart();
    do {
        QTest::qWait(100);
        after = visibleWindows(glimark.processId());
    } while (after.size() <= before.size() && clock.elapsed() < 15000);
    EXPECT_GT(after.size(), before.size()) << "no editor opened";
    // Opening it again fronts the same editor rather than a second one.
    ASSERT_EQ(call(QStringLiteral("OpenLastCapture")).exitCode, 0);
    QTest::qWait(1000);
    EXPECT_EQ(visibleWindows(glimark.processId()).size(), after.size());
    // Opening keeps the one entry.
    EXPECT_EQ(historyPackages(home.path()).size(), 1);
}
