#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "PrivateBus.h"

namespace {

using glimark::test::PrivateBus;

QStringList visibleWindows(const QString &name)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"),
        { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), name });
    tool.waitForFinished(5000);
    return QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The program's windows on screen.
qsizetype glimarkWindows()
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"),
        { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"), QStringLiteral("glimark") });
    tool.waitForFinished(5000);
    return QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size();
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(100);
    }
    return true;
}

} // namespace

// The program as the user starts it: its global key captures the screen into an editor, and the
// automation interface puts the screen on the clipboard.
TEST(GlimarkCapture, TheFullScreenKeyOpensAnEditor_AutomationCopiesTheScreen)
{
    // A patch of a colour nothing else shows, top left, where no window of the program opens.
    QWidget marker;
    marker.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
    marker.setStyleSheet(QStringLiteral("background: #12d4a7"));
    marker.setGeometry(0, 0, 120, 90);
    marker.show();
    QTest::qWait(300);

    QTemporaryDir home;
    PrivateBus bus;
    QProcessEnvironment environment = bus.environment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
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
    ASSERT_TRUE(bus.waitForName(QStringLiteral("com.quorvanta.glimark")));
    // The welcome window of a first start comes after the keys are registered.
    ASSERT_TRUE(waitFor([] { return !visibleWindows(QStringLiteral("Welcome to Glimark")).isEmpty(); }));
    QTest::qWait(500);

    const qsizetype before = glimarkWindows();
    QProcess::execute(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("ctrl+alt+3") });
    EXPECT_TRUE(waitFor([before] { return glimarkWindows() > before; }))
        << "Ctrl+Alt+3 opened no editor";

    QApplication::clipboard()->clear();
    const PrivateBus::Result call = bus.run(QStringLiteral("gdbus"),
        { QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
            QStringLiteral("com.quorvanta.glimark"), QStringLiteral("--object-path"),
            QStringLiteral("/com/quorvanta/glimark"), QStringLiteral("--method"),
            QStringLiteral("com.quorvanta.glimark.Automation.CaptureFullScreen"), QStringLiteral("clipboard") });
    EXPECT_EQ(call.exitCode, 0) << call.output.toStdString();
    QImage copied;
    EXPECT_TRUE(waitFor([&copied] {
        copied = QApplication::clipboard()->image();
        return !copied.isNull();
    })) << "no image on the clipboard";
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), QGuiApplication::primaryScreen()->geometry().size());
    EXPECT_EQ(copied.pixelColor(60, 45), QColor(0x12, 0xd4, 0xa7));
}
