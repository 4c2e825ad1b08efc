#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "History/CaptureHistory.h"
#include "Platform/Settings.h"
#include "Preferences/PreferencesWindow.h"
#include "PreferencesTestServices.h"
#include "TestSupport.h"

using namespace glimark;

// Each time it opens, the window comes up centred on the screen, the window manager's frame and
// all inside the part of the screen that panels leave free: wherever the pointer is, and also
// when the user left it hanging off the screen.
TEST(PreferencesWindowX11, OpensCentred_WithItsWholeFrameOnTheScreen)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    CaptureHistory history(dir.filePath(QStringLiteral("History")), settings);
    PreferencesWindow window(history, settings, test::lookOnlyPreferencesServices());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // An editor filling most of the screen, as when the settings open from its menu: the window
    // manager's own placement then looks for the corner it covers least.
    QWidget editor;
    editor.setGeometry(available.adjusted(40, 60, -200, -200));
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));

    const struct
    {
        const char *name;
        QPoint pointer;
        QPoint leftAt; // where the window was when it was closed, if it was shown before
    } cases[] = {
        { "pointer in the bottom right corner", available.bottomRight() - QPoint(4, 4), {} },
        { "pointer in the top left corner", available.topLeft() + QPoint(4, 4), {} },
        { "left below the bottom right", available.bottomRight() - QPoint(4, 4),
            available.bottomRight() - QPoint(200, 150) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.leftAt.isNull()) {
            // Moved there while it showed, then closed.
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            window.move(c.leftAt);
            ASSERT_TRUE(QTest::qWaitFor([&] { return test::geometryOnServer(window) == window.geometry(); }, 10000));
            ASSERT_TRUE(test::leaveScreen({ quint32(window.winId()) }, [&] { window.hide(); }));
        }
        QCursor::setPos(c.pointer);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == c.pointer; }, 10000));
        window.present();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The frame as the window system reports it: the widget's own copy of it can keep the
        // margins it had before the window manager framed the window again.
        const auto frame = [&window] { return window.windowHandle()->frameGeometry(); };
        const auto where = [&frame] {
            const QRect rect = frame();
            return QString::asprintf("%d,%d %dx%d", rect.x(), rect.y(), rect.width(), rect.height()).toStdString();
        };
        // The frame is reported, and the window kept inside, a moment after it is mapped.
        ASSERT_TRUE(QTest::qWaitFor([&] { return frame() != window.geometry(); }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return available.contains(frame()); }, 10000)) << where();
        // Centred from an estimate of the frame: a pixel or two off is fine. The server has it there.
        const auto centred = [&] {
            return available.contains(frame()) && (frame().center() - available.center()).manhattanLength() <= 4
                && test::geometryOnServer(window) == window.geometry();
        };
        EXPECT_TRUE(QTest::qWaitFor(centred, 10000)) << where();
        EXPECT_EQ(window.size(), PreferencesWindow::kSize);
        ASSERT_TRUE(test::leaveScreen({ quint32(window.winId()) }, [&] { window.hide(); }));
    }
}
