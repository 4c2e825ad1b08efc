#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "History/CaptureHistory.h"
#include "Platform/Settings.h"
#include "Preferences/PreferencesWindow.h"
#include "PreferencesTestServices.h"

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
            window.move(c.leftAt);
            QTest::qWait(300);
            window.hide();
        }
        QCursor::setPos(c.pointer);
        QTest::qWait(100);
        window.present();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The frame is reported, and the window kept inside, a moment after it is mapped.
        QTRY_VERIFY_WITH_TIMEOUT(window.frameGeometry() != window.geometry(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(available.contains(window.frameGeometry()), 3000);
        QTest::qWait(500);
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(available.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        // Centred from an estimate of the frame: a pixel or two off is fine.
        EXPECT_LE((frame.center() - available.center()).manhattanLength(), 4)
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_EQ(window.size(), PreferencesWindow::kSize);
        window.hide();
        QTest::qWait(200);
    }
}
