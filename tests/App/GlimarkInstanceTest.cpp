/*
 * Runs the program on a private session bus and checks what a client, a user at the tray and a
 * second start of the program see of it. Each test starts its own instance and waits until it is
 * ready before calling it, as a call or a second start relies on the first one being reachable on
 * the bus. Bus calls are judged by exit code and error text. The tray is judged from screenshots
 * combined with window geometry, polled because the icon and the menu appear in their own time.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "RunningGlimark.h"
#include "TestSupport.h"

namespace {

using glimark::test::PrivateBus;
using glimark::test::RunningGlimark;

const QString busName = RunningGlimark::busName;
const QString objectPath = RunningGlimark::objectPath;

} // namespace

TEST(GlimarkInstance, TheAutomationInterface_HasExactlyFiveMethods_AndTheTrayIconShows)
{
    RunningGlimark glimark;
    ASSERT_TRUE(glimark.waitUntilReady()) << "the program did not take its bus name";
    const PrivateBus::Result introspection = glimark.bus().run(QStringLiteral("gdbus"),
        { QStringLiteral("introspect"), QStringLiteral("--session"), QStringLiteral("--dest"), busName,
            QStringLiteral("--object-path"), objectPath });
    const QString text = introspection.output;
    const qsizetype start = text.indexOf(QLatin1String("interface com.quorvanta.glimark.Automation"));
    ASSERT_GE(start, 0) << text.toStdString();
    // The slice ends at the first closing brace after the interface's heading, so methods of the
    // standard interfaces listed beside it are not counted.
    const QString automation = text.mid(start, text.indexOf(QLatin1String("};"), start) - start);
    QStringList methods;
    // A method is a name that opens its line and is followed directly by a parenthesis; headings
    // and the interface line do not match.
    const QRegularExpression method(QStringLiteral("\\n\\s+([A-Za-z]+)\\("));
    for (auto it = method.globalMatch(automation); it.hasNext();)
        methods.append(it.next().captured(1));
    // The lists are compared in order, so declaring the methods in another sequence fails here
    // too.
    EXPECT_EQ(methods,
        QStringList(
            { QStringLiteral("CaptureRegion"), QStringLiteral("CaptureWindow"), QStringLiteral("CaptureFullScreen"),
                QStringLiteral("CopyTextFromRegion"), QStringLiteral("OpenLastCapture") }))
        << automation.toStdString();
    // Nothing else: no signal, no property (their headings stay empty).
    int members = 0;
    // Counts what the pattern above cannot see: a signal or property line would raise the total
    // past five even with the method list intact.
    for (const QString &line : automation.split(QLatin1Char('\n'))) {
        const QString item = line.trimmed();
        if (!item.isEmpty() && !item.startsWith(QLatin1String("interface")) && !item.endsWith(QLatin1Char(':')))
            ++members;
    }
    EXPECT_EQ(members, 5) << automation.toStdString();

    // No editor opens by itself: the program sits in the tray, bottom right on this desktop.
    QImage shot;
    int coloured = 0;
    QRect icon;
    // The icon is the program's own window inside the tray, and the click goes where the X server
    // has that window. The screen as the compositor last painted it may still show the icon where
    // the tray had it before it laid its icons out again: the icon counts as shown once the pixels
    // lie inside the window.
    QString iconWindow;
    QRect iconFrame;
    const auto trayShowsIcon = [&] {
        shot = glimark::test::screenshot();
        // The bottom right 200 × 24 pixels: on a 1920 × 1080 screen the strip starts at (1720,
        // 1056).
        const QRect strip(shot.width() - 200, shot.height() - 24, 200, 24);
        const QImage tray = shot.copy(strip);
        coloured = 0;
        icon = QRect();
        for (int y = 0; y < tray.height(); ++y) {
            for (int x = 0; x < tray.width(); ++x) {
                const QColor c = tray.pixelColor(x, y);
                // Greys have nearly equal channels and do not count: (128, 128, 128) differs by 0,
                // while (30, 120, 220) differs by 190 between red and blue.
                if (std::abs(c.red() - c.blue()) > 40 || std::abs(c.green() - c.blue()) > 40) {
                    ++coloured;
                    // Grows the bounding box of the coloured pixels, in the strip's coordinates.
                    icon |= QRect(x, y, 1, 1);
                }
            }
        }
        // Cleared on each poll, so a window found earlier that has since left the strip cannot
        // satisfy the check.
        iconWindow.clear();
        for (const QString &window : glimark.windows()) {
            const QRect frame = glimark::test::windowGeometry(window);
            if (strip.contains(frame)) {
                iconWindow = window;
                iconFrame = frame;
            }
        }
        // The box is moved to screen coordinates before the comparison: with the strip at (1720,
        // 1056), a pixel at (100, 4) lies at (1820, 1060).
        return coloured > 20 && !iconWindow.isEmpty() && iconFrame.contains(icon.translated(strip.topLeft()));
    };
    ASSERT_TRUE(glimark::test::waitFor(trayShowsIcon)) << "no icon in the tray";
    shot.copy(shot.width() - 200, shot.height() - 24, 200, 24)
        .save(glimark::test::artifactPath(QStringLiteral("glimark-tray.png")));

    // A click on the icon opens its menu above it.
    QProcess::execute(QStringLiteral("xdotool"),
        { QStringLiteral("mousemove"), QStringLiteral("--window"), iconWindow, QString::number(iconFrame.width() / 2),
            QString::number(iconFrame.height() / 2), QStringLiteral("click"), QStringLiteral("1") });
    // Ends where the tray strip begins, so the icon itself adds nothing to the count: at a height
    // of 1080 it covers rows 356 to 1055.
    const QRect above(shot.width() - 400, shot.height() - 724, 400, 700);
    // Samples every fourth pixel in both directions, 100 × 175 = 17500 points; the threshold of
    // 1000 thus stands for about 16000 light pixels.
    const auto light = [&above](const QImage &image) {
        int count = 0;
        for (int y = above.top(); y <= above.bottom(); y += 4) {
            for (int x = above.left(); x <= above.right(); x += 4)
                count += image.pixelColor(x, y).lightness() > 180;
        }
        return count;
    };
    QImage withMenu;
    // The result is kept rather than asserted at once, so the last screenshot is saved even when
    // no menu came.
    const bool menuShows = glimark::test::waitFor([&] {
        withMenu = glimark::test::screenshot();
        return light(withMenu) > 1000;
    });
    withMenu.copy(above).save(glimark::test::artifactPath(QStringLiteral("glimark-tray-menu.png")));
    EXPECT_TRUE(menuShows) << "no menu opened";
    QProcess::execute(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("Escape") });
}

TEST(GlimarkInstance, Errors_ForAnUnknownDestination_AndAnEmptyHistory)
{
    RunningGlimark glimark;
    ASSERT_TRUE(glimark.waitUntilReady());
    const PrivateBus::Result last = glimark.call(QStringLiteral("OpenLastCapture"));
    EXPECT_NE(last.exitCode, 0);
    EXPECT_TRUE(last.error.contains(QLatin1String("com.quorvanta.glimark.Error.NoCaptures")))
        << last.error.toStdString();
    EXPECT_TRUE(last.error.contains(QLatin1String("There are no captures in the history yet.")))
        << last.error.toStdString();

    // One string is what the method takes, so the call gets as far as its value and fails as
    // InvalidArgs, unlike the surplus arguments below.
    const PrivateBus::Result bogus = glimark.call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("printer") });
    EXPECT_NE(bogus.exitCode, 0);
    EXPECT_TRUE(bogus.error.contains(QLatin1String("org.freedesktop.DBus.Error.InvalidArgs")))
        << bogus.error.toStdString();

    // Every method refuses arguments it does not take, before doing anything.
    const struct
    {
        const char *method;
        QStringList arguments;
    } extra[] = {
        { "CaptureFullScreen", { QStringLiteral("editor"), QStringLiteral("extra") } },
        { "CopyTextFromRegion", { QStringLiteral("editor") } },
        { "OpenLastCapture", { QStringLiteral("1") } },
    };
    // D-Bus methods are matched with their argument types, hence a known name with one argument
    // too many is answered as an unknown method.
    for (const auto &c : extra) {
        SCOPED_TRACE(c.method);
        const PrivateBus::Result refused = glimark.call(QString::fromLatin1(c.method), c.arguments);
        EXPECT_NE(refused.exitCode, 0);
        EXPECT_TRUE(refused.error.contains(QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")))
            << refused.error.toStdString();
    }

    // The launcher's actions reach the running program and report its answer.
    const PrivateBus::Result action = glimark.bus().run(
        QStringLiteral(GLIMARK_EXECUTABLE), { QStringLiteral("--action"), QStringLiteral("open-last-capture") });
    EXPECT_EQ(action.exitCode, 1);
    EXPECT_TRUE(action.error.contains(QLatin1String("There are no captures in the history yet.")));
    // The failed action ends only the process that asked for it.
    EXPECT_TRUE(glimark.isRunning());
}

TEST(GlimarkInstance, ASecondStart_HandsItsFileToTheFirst_AndEnds)
{
    RunningGlimark glimark;
    ASSERT_TRUE(glimark.waitUntilReady());
    // Created after the first program started, so this folder cannot be that program's working
    // directory; it is also removed before the program is stopped.
    QTemporaryDir dir;
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 220));
    const QString path = dir.filePath(QStringLiteral("handed-over.png"));
    ASSERT_TRUE(image.save(path));

    // A relative path, as a shell would pass it.
    QProcess second;
    // Puts the second process on the first one's private bus; on another bus it would find no
    // running instance to hand its file to.
    second.setProcessEnvironment(glimark.bus().environment());
    second.setWorkingDirectory(dir.path());
    second.start(QStringLiteral(GLIMARK_EXECUTABLE), { QStringLiteral("handed-over.png") });
    // A second process that stayed open as an instance of its own would run into this time limit.
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    // The bare name means nothing in the first program's working directory, so this window shows
    // that the file's folder came across with it.
    EXPECT_FALSE(glimark::test::waitForWindow(QStringLiteral("handed-over.png")).isEmpty())
        << "the first instance opened nothing";
    EXPECT_TRUE(glimark.isRunning());
}
