// The real program's own windows and captures: a capture holds none of our windows but the pins,
// brings them back as they were without taking the keyboard from another program, and our alerts
// and panels open above our pins.
#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "RunningGlimark.h"

using namespace glimark;
using namespace glimark::test;

namespace {

const QString kCard = QStringLiteral("^Screenshot taken$");
const QString kExportPanel = QStringLiteral("^Export Image$");
const QString kSaveAlert = QStringLiteral("^Couldn't save to the default save folder$");

// An image of colours nothing else on the screen shows, its file named `name` in `folder`.
QString writeImage(const QTemporaryDir &folder, const QString &name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xc8, 0x37, 0x8f));
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(0, 0), size / 2), QColor(0x21, 0x9e, 0x5b));
    painter.end();
    const QString path = folder.filePath(name);
    return image.save(path) ? path : QString();
}

// A folder that takes no new file, whoever runs the test (the superuser ignores a folder's mode).
QString refusingFolder(const QTemporaryDir &scratch)
{
    QString folder = QStringLiteral("/sys/kernel");
    if (::geteuid() != 0) {
        folder = scratch.filePath(QStringLiteral("read-only"));
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    QFile probe(folder + QStringLiteral("/.probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        return {};
    }
    return folder;
}

QString focusedWindow()
{
    return xdotool({ QStringLiteral("getwindowfocus") });
}

// Gives `window` the keyboard as a click on it would.
bool focus(const QString &window)
{
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
    return waitFor([&window] { return focusedWindow() == window; });
}

// The program's full-screen capture on the clipboard; a null image when none came.
QImage captureToClipboard(const RunningGlimark &glimark)
{
    QApplication::clipboard()->clear();
    if (glimark.call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("clipboard") }).exitCode != 0)
        return {};
    QImage copied;
    waitFor([&copied] {
        copied = QApplication::clipboard()->image();
        return !copied.isNull();
    });
    QApplication::clipboard()->clear();
    return copied.convertToFormat(QImage::Format_RGB32);
}

// The pixels in which two captures of the screen differ.
qsizetype differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    qsizetype count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            count += (rowA[x] | 0xFF000000u) != (rowB[x] | 0xFF000000u);
    }
    return count;
}

// The program's visible window of exactly `size` (client area), or none.
QString windowOfSize(const RunningGlimark &glimark, QSize size)
{
    for (const QString &window : glimark.windows()) {
        if (windowGeometry(window).size() == size)
            return window;
    }
    return {};
}

// The managed windows from bottom to top, as the window manager stacks them (its frames' clients).
QStringList stackingBottomToTop()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), { QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING") });
    xprop.waitForFinished(5000);
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput());
    QStringList ids;
    for (const QString &part : line.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const quint32 id = part.trimmed().toUInt(&ok, 16);
        if (ok)
            ids.append(QString::number(id));
    }
    return ids;
}

// Pins the image of the editor `editor` through its Image menu, as a user does from the keyboard,
// and returns the pin's window (of the image's size).
QString pinFromMenu(const RunningGlimark &glimark, const QString &editor, QSize imageSize)
{
    if (!focus(editor))
        return {};
    // Pin to Screen is the menu's last item.
    xdotool({ QStringLiteral("key"), QStringLiteral("alt+i") });
    xdotool({ QStringLiteral("key"), QStringLiteral("Up") });
    xdotool({ QStringLiteral("key"), QStringLiteral("Return") });
    QString pin;
    waitFor([&] {
        pin = windowOfSize(glimark, imageSize);
        return !pin.isEmpty();
    });
    return pin;
}

} // namespace

// Quick-access cards, an editor with its Export panel open and an alert over that panel: a
// full-screen capture holds none of them, and is the very image of the same desktop once they
// are gone. The pin stays in both, as untitled windows do. Afterwards every window is back as it
// was, the alert with the keyboard and the card under the pointer too; another card only while its
// time lasts.
TEST(OwnWindowsInCaptures, ACaptureHoldsNoneOfOurWindowsButThePins)
{
    QTemporaryDir home;
    QTemporaryDir scratch;
    const QSize imageSize(300, 180);
    const QString image = writeImage(scratch, QStringLiteral("pin-source.png"), imageSize);
    ASSERT_FALSE(image.isEmpty());
    const QString refusing = refusingFolder(scratch);
    ASSERT_FALSE(refusing.isEmpty()) << "no folder here refuses a new file";
    RunningGlimark::storeHomeSettings(home.path(),
        { { QStringLiteral("afterCaptureQuickAccess"), true }, { QStringLiteral("defaultSaveFolder"), refusing } });
    RunningGlimark glimark(home.path(), { image });
    ASSERT_TRUE(glimark.waitForAutomation());
    const QString editor = glimark.waitForWindow(QStringLiteral("pin-source"));
    ASSERT_FALSE(editor.isEmpty()) << "the image opened in no editor";

    const QString pin = pinFromMenu(glimark, editor, imageSize);
    ASSERT_FALSE(pin.isEmpty()) << "no pin";

    // The Export panel over the editor, then the alert of a capture that could not be saved.
    ASSERT_TRUE(focus(editor));
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+s") });
    const QString panel = glimark.waitForWindow(kExportPanel);
    ASSERT_FALSE(panel.isEmpty()) << "no Export panel";
    ASSERT_EQ(glimark.call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("file") }).exitCode, 0);
    const QString alert = glimark.waitForWindow(kSaveAlert);
    ASSERT_FALSE(alert.isEmpty()) << "no alert";
    ASSERT_TRUE(waitFor([&] { return focusedWindow() == alert; })) << "the alert never had the keyboard";

    // Two cards. Each leaves a few seconds after it came, which may be during the capture: then it
    // rightly stays away. The first may be gone before the second comes. The pointer rests on the
    // newest, which stays while it does, the capture included.
    QString card;
    for (int i = 1; i <= 2; ++i) {
        ASSERT_EQ(glimark.call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("editor") }).exitCode, 0);
        const QString previous = card;
        ASSERT_TRUE(waitFor([&] {
            for (const QString &shown : glimark.windows(kCard)) {
                if (shown != previous) {
                    card = shown;
                    return true;
                }
            }
            return false;
        })) << "no card "
            << i;
    }
    const QPoint onCard = windowGeometry(card).center();
    xdotool({ QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(onCard.x()),
        QString::number(onCard.y()) });
    ASSERT_TRUE(waitFor([&] { return focusedWindow() == alert; }))
        << "the keyboard with "
        << xdotool({ QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname") }).toStdString();

    // The cards are listed first: an older card that leaves between the two lists is then among
    // them, and not taken for a window that must come back.
    const QStringList cards = glimark.windows(kCard);
    QStringList before = glimark.windows();
    for (const QString &shown : cards) {
        if (shown != card)
            before.removeAll(shown);
    }
    ASSERT_TRUE(before.contains(card)) << "the newest card left before the pointer came to it";
    const QImage withThem = captureToClipboard(glimark);
    ASSERT_FALSE(withThem.isNull()) << "no capture";
    // Everything back, the keyboard where it was.
    QStringList missing;
    EXPECT_TRUE(waitFor([&] {
        const QStringList now = glimark.windows();
        missing.clear();
        for (const QString &window : std::as_const(before)) {
            if (!now.contains(window))
                missing.append(window);
        }
        return missing.isEmpty();
    })) << "not all our windows came back: "
        << missing.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(glimark.windows().contains(card)) << "the card under the pointer did not come back";
    EXPECT_TRUE(waitFor([&] { return focusedWindow() == alert; })) << "the alert lost the keyboard";

    // The same desktop without them: the pin alone, the pointer off the cards so that they go.
    xdotool({ QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("5"), QStringLiteral("5") });
    // "Save…" on the alert opens a panel for its capture, over the first one; both are cancelled,
    // the second first. Each has the keyboard before its Escape: the first may have it a moment
    // while the second opens, and an Escape then would be lost.
    ASSERT_TRUE(focus(alert));
    xdotool({ QStringLiteral("key"), QStringLiteral("Return") });
    ASSERT_TRUE(waitFor([&] { return !glimark.windows().contains(alert); })) << "the alert stayed";
    QString second;
    ASSERT_TRUE(waitFor([&] {
        second = focusedWindow();
        return second != panel && glimark.windows(kExportPanel).contains(second);
    })) << "no panel for the alert's capture";
    for (const QString &shown : { second, panel }) {
        ASSERT_TRUE(waitFor([&] { return focusedWindow() == shown; })) << "the panel never had the keyboard";
        xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
        ASSERT_TRUE(waitFor([&] { return !glimark.windows().contains(shown); })) << "the panel stayed";
    }
    ASSERT_TRUE(focus(editor));
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+w") });
    ASSERT_TRUE(waitFor([&] { return !glimark.windows().contains(editor); })) << "the editor stayed";
    ASSERT_TRUE(waitFor([&] { return glimark.windows(kCard).isEmpty(); })) << "the cards stayed";
    ASSERT_TRUE(glimark.windows().contains(pin));
    ASSERT_TRUE(settleScreen());
    const QImage without = captureToClipboard(glimark);
    ASSERT_FALSE(without.isNull()) << "no capture";

    EXPECT_EQ(differingPixels(withThem, without), 0);
    if (differingPixels(withThem, without) != 0) {
        withThem.save(artifactPath(QStringLiteral("own-windows-with-them.png")));
        without.save(artifactPath(QStringLiteral("own-windows-without-them.png")));
    }
    // The pin is in both.
    const QRect pinned = windowGeometry(pin);
    EXPECT_EQ(withThem.pixelColor(pinned.topLeft() + QPoint(10, 10)), QColor(0x21, 0x9e, 0x5b));
    EXPECT_EQ(withThem.pixelColor(pinned.bottomRight() - QPoint(10, 10)), QColor(0xc8, 0x37, 0x8f));
}

// Our windows leave the screen for a capture and come back without the keyboard: the program that
// had it keeps it, and one of ours that had it has it again.
TEST(OwnWindowsInCaptures, TheKeyboardStaysWithTheWindowThatHadIt)
{
    QTemporaryDir home;
    QTemporaryDir scratch;
    const QString image = writeImage(scratch, QStringLiteral("keys-source.png"), QSize(300, 180));
    ASSERT_FALSE(image.isEmpty());
    RunningGlimark::storeHomeSettings(home.path(), { { QStringLiteral("defaultSaveFolder"), scratch.path() } });
    RunningGlimark glimark(home.path(), { image });
    ASSERT_TRUE(glimark.waitForAutomation());
    const QString editor = glimark.waitForWindow(QStringLiteral("keys-source"));
    ASSERT_FALSE(editor.isEmpty()) << "the image opened in no editor";

    QWidget other;
    other.setWindowTitle(QStringLiteral("Another program"));
    other.setGeometry(1200, 100, 400, 300);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    const QString otherWindow = QString::number(other.winId());
    const auto savedFiles = [&scratch] { return QDir(scratch.path()).entryList({ QStringLiteral("*.png") }).size(); };

    struct Case
    {
        const char *name;
        bool oursHadIt;
        bool toFile; // else the clipboard
    };
    const Case cases[] = {
        { "another program, to the clipboard", false, false },
        { "another program, to a file", false, true },
        { "our editor, to the clipboard", true, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString had = c.oursHadIt ? editor : otherWindow;
        ASSERT_TRUE(focus(had));
        if (c.toFile) {
            const qsizetype before = savedFiles();
            ASSERT_EQ(glimark.call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("file") }).exitCode, 0);
            ASSERT_TRUE(waitFor([&] { return savedFiles() > before; })) << "nothing saved";
        } else {
            ASSERT_FALSE(captureToClipboard(glimark).isNull()) << "no capture";
        }
        // Back on the screen, and whatever the window manager does with a window shown again done.
        ASSERT_TRUE(waitFor([&] { return glimark.windows().contains(editor); })) << "the editor did not come back";
        ASSERT_TRUE(glimark.answersFromItsEventLoop());
        ASSERT_TRUE(syncWithWindowManager());
        EXPECT_TRUE(waitFor([&] { return focusedWindow() == had; }, 3000))
            << "the keyboard went to "
            << xdotool({ QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname") }).toStdString();
    }
}

// Our windows go back to their places among another program's: the editor that was beneath the
// other program's window stays beneath it, the settings window that was above it stays above it,
// and the other program keeps the keyboard. A capture asked for on the bus and one by the global
// key alike.
TEST(OwnWindowsInCaptures, OurWindowsGoBackToTheirPlacesAmongAnotherProgramsWindows)
{
    QTemporaryDir home;
    QTemporaryDir scratch;
    const QString image = writeImage(scratch, QStringLiteral("stacking-source.png"), QSize(300, 180));
    ASSERT_FALSE(image.isEmpty());
    // Every capture goes straight into a file: no window of a new capture comes in front.
    RunningGlimark::storeHomeSettings(home.path(),
        { { QStringLiteral("defaultSaveFolder"), scratch.path() }, { QStringLiteral("afterCaptureShow"), false },
            { QStringLiteral("afterCaptureSaveToDisk"), true } });
    RunningGlimark glimark(home.path(), { image });
    ASSERT_TRUE(glimark.waitForAutomation());
    const QString editor = glimark.waitForWindow(QStringLiteral("stacking-source"));
    ASSERT_FALSE(editor.isEmpty()) << "the image opened in no editor";
    ASSERT_TRUE(focus(editor));
    xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+comma") });
    const QString settings = glimark.waitForWindow(QStringLiteral("^Settings$"));
    ASSERT_FALSE(settings.isEmpty()) << "no settings window";

    QWidget other;
    other.setWindowTitle(QStringLiteral("Another program"));
    other.setGeometry(200, 150, 700, 500);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    const QString otherWindow = QString::number(other.winId());
    // The three windows as the window manager stacks them, bottom to top, by name.
    const QStringList windows { editor, otherWindow, settings };
    const QStringList expected { QStringLiteral("editor"), QStringLiteral("other"), QStringLiteral("settings") };
    const auto order = [&] {
        QStringList named;
        for (const QString &window : stackingBottomToTop()) {
            if (windows.contains(window))
                named.append(expected.at(windows.indexOf(window)));
        }
        return named;
    };
    // The other program has the keyboard; the settings window is raised above it without it.
    ASSERT_TRUE(focus(otherWindow));
    xdotool({ QStringLiteral("windowraise"), settings });
    ASSERT_TRUE(waitFor([&] { return order() == expected; })) << order().join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(focusedWindow(), otherWindow);

    const auto savedFiles = [&scratch] { return QDir(scratch.path()).entryList({ QStringLiteral("*.png") }).size(); };
    const struct
    {
        const char *name;
        std::function<bool()> capture;
    } cases[] = {
        { "on the bus, into a file", [&glimark] { return glimark.captureToFile(); } },
        { "by the global key",
            [] {
                xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+alt+3") });
                return true;
            } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = savedFiles();
        ASSERT_TRUE(c.capture());
        ASSERT_TRUE(waitFor([&] { return savedFiles() > before; })) << "nothing saved";
        ASSERT_TRUE(waitFor([&] {
            const QStringList shown = glimark.windows();
            return shown.contains(editor) && shown.contains(settings);
        })) << "our windows did not come back";
        ASSERT_TRUE(glimark.answersFromItsEventLoop());
        ASSERT_TRUE(syncWithWindowManager());
        EXPECT_TRUE(waitFor([&] { return order() == expected; }, 3000))
            << "stacked bottom to top: " << order().join(QLatin1Char(' ')).toStdString() << "; expected "
            << expected.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(waitFor([&] { return focusedWindow() == otherWindow; }, 3000))
            << "the keyboard went to "
            << xdotool({ QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname") }).toStdString();
    }
}

// A pin floats above every window, but not above our own alerts and panels: one opening beneath
// it would leave the program waiting for an answer nobody can see.
TEST(OwnWindowsInCaptures, AlertsAndPanelsOpenAboveThePins)
{
    QTemporaryDir home;
    QTemporaryDir scratch;
    const QSize imageSize(300, 180);
    const QString image = writeImage(scratch, QStringLiteral("above-source.png"), imageSize);
    ASSERT_FALSE(image.isEmpty());
    const QString refusing = refusingFolder(scratch);
    ASSERT_FALSE(refusing.isEmpty()) << "no folder here refuses a new file";
    // Without the history, which would keep an editor's changes, quitting asks about them.
    RunningGlimark::storeHomeSettings(home.path(),
        { { QStringLiteral("defaultSaveFolder"), refusing }, { QStringLiteral("historyEnabled"), false } });
    RunningGlimark glimark(home.path(), { image });
    ASSERT_TRUE(glimark.waitForAutomation());
    const QString editor = glimark.waitForWindow(QStringLiteral("above-source"));
    ASSERT_FALSE(editor.isEmpty()) << "the image opened in no editor";
    const QString pin = pinFromMenu(glimark, editor, imageSize);
    ASSERT_FALSE(pin.isEmpty()) << "no pin";

    struct Case
    {
        const char *name;
        std::function<void()> open;
        QString title;
        QString close;
        bool thenPanel = false;
    };
    const auto inEditor = [&](const char *keys) {
        return [&editor, keys] {
            if (focus(editor))
                xdotool(QStringList { QStringLiteral("key") } + QString::fromLatin1(keys).split(QLatin1Char(' ')));
        };
    };
    const Case cases[] = {
        { "the Export panel", inEditor("ctrl+s"), kExportPanel, QStringLiteral("Escape") },
        { "the alert of a capture that could not be saved",
            [&glimark] { glimark.call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("file") }); }, kSaveAlert,
            QStringLiteral("Return"), true },
        // Rotated first, so that quitting asks about the change.
        { "the question about unsaved changes", inEditor("ctrl+bracketright ctrl+q"), QStringLiteral("^Glimark$"),
            QStringLiteral("Escape") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        QString shown;
        ASSERT_TRUE(waitFor([&] {
            shown = glimark.windows(c.title).value(0);
            return !shown.isEmpty() && focusedWindow() == shown;
        })) << "it never opened with the keyboard";
        ASSERT_TRUE(syncWithWindowManager());
        const QStringList stacking = stackingBottomToTop();
        ASSERT_TRUE(stacking.contains(pin) && stacking.contains(shown));
        EXPECT_GT(stacking.indexOf(shown), stacking.indexOf(pin)) << "beneath the pin";
        xdotool({ QStringLiteral("key"), c.close });
        ASSERT_TRUE(waitFor([&] { return !glimark.windows().contains(shown); })) << "it stayed";
        if (c.thenPanel) {
            // "Save…" on the alert opens the panel for its capture.
            QString panel;
            ASSERT_TRUE(waitFor([&] {
                panel = focusedWindow();
                return glimark.windows(kExportPanel).contains(panel);
            })) << "no panel after the alert";
            xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
            ASSERT_TRUE(waitFor([&] { return !glimark.windows().contains(panel); })) << "the panel stayed";
        }
    }
}
