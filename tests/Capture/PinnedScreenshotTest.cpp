/*
 * Checks pinned screenshots at two levels. The placement tests call the controller's static
 * geometry functions with plain numbers, so they need no window. The others build a controller on
 * the shared settings, pin a filled image, take the window from the controller's list and act on
 * it as the user would, by locking, closing, copying, scrolling or clicking. Each of these asserts
 * the count before it takes a window from the list, and closes its pins at the end.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include "Capture/PinnedScreenshotController.h"
#include "Editing/AnnotationStore.h"
#include "Editor/EditorTabHost.h"
#include "Editor/EditorWindowController.h"
#include "Platform/Settings.h"
#include "Platform/ShareTargets.h"
#include "Sharing/ExportPanels.h"
#include "Sharing/ExportService.h"
#include "Widgets/CaptureToast.h"

namespace glimark {
namespace {

TEST(PinnedScreenshotPlacement, FitsHalfTheScreenCascadesAndStaysOnIt)
{
    // The visible area starts at y 25, so a result that forgot the offset shows up: a height of
    // 100 is centred at 25 + (875 - 100) / 2 = 412.5, expected as 413.
    const QRect visible(0, 25, 1440, 875);
    struct Case
    {
        QSizeF image;
        // Without an anchor the pin is centred on the screen. With one, its centre decides: the
        // anchor at 1400, 500 sized 60 by 40 has its centre at x 1430, which puts a 200 wide pin
        // at 1330, and the right edge then pulls it back to 1440 - 200 = 1240.
        std::optional<QRect> near;
        // How many pins there are already; the offset is 24 times this number modulo 8.
        int pinned;
        QRect expected;
    };
    const Case cases[] = {
        // At most half the screen, centred on it.
        { { 4000, 2000 }, {}, 0, QRect(360, 283, 720, 360) },
        // Never enlarged.
        { { 200, 100 }, {}, 0, QRect(620, 413, 200, 100) },
        // Each further pin 24 right and 24 down; the ninth starts again.
        { { 200, 100 }, {}, 1, QRect(644, 437, 200, 100) },
        { { 200, 100 }, {}, 2, QRect(668, 461, 200, 100) },
        { { 200, 100 }, {}, 8, QRect(620, 413, 200, 100) },
        // Centred on the anchor, then moved back inside the screen.
        { { 200, 100 }, QRect(1400, 500, 60, 40), 0, QRect(1240, 470, 200, 100) },
        { { 200, 100 }, QRect(-300, -300, 10, 10), 0, QRect(0, 25, 200, 100) },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PinnedScreenshotController::placement(c.image, c.near, visible, c.pinned), c.expected)
            << c.image.width() << "x" << c.image.height() << " pinned " << c.pinned;
    }
}

TEST(PinnedScreenshotPlacement, MinimumSizeKeepsProportionsWithinTheFirstSizeAndTheScreen)
{
    const QSize screen(1440, 875);
    struct Case
    {
        QSizeF image;
        QSize expected;
    };
    const Case cases[] = {
        { { 1200, 600 }, { 120, 60 } },
        { { 50, 50 }, { 50, 50 } }, // a tiny pin may not grow past its first size
        // A long thin capture: 60 on the short side would make it 18000 wide.
        { { 1200, 4 }, { 600, 2 } },
        { { 4, 1200 }, { 1, 300 } },
    };
    for (const Case &c : cases) {
        // Only the size of this first placement matters here. 1200 by 600 is limited by half the
        // width, 720, and so opens at 720 by 360, well above its minimum of 120 by 60.
        const QRect first = PinnedScreenshotController::placement(c.image, {}, QRect(QPoint(), screen), 0);
        EXPECT_EQ(PinnedScreenshotController::minimumSize(c.image, first.size(), screen), c.expected)
            << c.image.width() << "x" << c.image.height();
    }
    // The factor applies to the current width and the result is held between the two limits: 600 *
    // 0.01 = 6 becomes 120, 600 * 1.5 = 900 passes, and 600 * 10 = 6000 becomes 1440.
    EXPECT_EQ(PinnedScreenshotController::resizedWidth(600, 0.01, 120, 1440), 120);
    EXPECT_EQ(PinnedScreenshotController::resizedWidth(600, 1.5, 120, 1440), 900);
    EXPECT_EQ(PinnedScreenshotController::resizedWidth(600, 10, 120, 1440), 1440);
}

TEST(PinnedScreenshotController, CountsFollowPinsLocksAndClosing)
{
    PinnedScreenshotController pins(Settings::shared(), {});
    EXPECT_EQ(pins.count(), 0);
    EXPECT_EQ(pins.lockedCount(), 0);
    pins.pin(QImage());
    EXPECT_EQ(pins.count(), 0) << "an empty image pins nothing";

    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::green);
    pins.pin(image);
    pins.pin(image);
    ASSERT_EQ(pins.count(), 2);
    PinnedScreenshotWindow *first = pins.windows().front();
    first->lock();
    // A window with this flag lets clicks through to what lies beneath, so a locked pin cannot be
    // unlocked by clicking it; the controller's unlockAll has to reach it.
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_EQ(pins.lockedCount(), 1);
    pins.unlockAll();
    EXPECT_EQ(pins.lockedCount(), 0);
    EXPECT_FALSE(first->windowFlags().testFlag(Qt::WindowTransparentForInput));
    first->closePin();
    EXPECT_EQ(pins.count(), 1);
    // Closed as the window manager or Close Window closes a window.
    pins.windows().front()->close();
    EXPECT_EQ(pins.count(), 0);
    pins.pin(image);
    pins.closeAll();
    EXPECT_EQ(pins.count(), 0);
}

// Copy tells on the program's toast and Edit opens the pin's image in the program's editors: the
// ones the controller was handed.
TEST(PinnedScreenshotController, CopyAndEditReachThePartsHandedIn)
{
    // Declared before the controller that is given their addresses, the toast, editors and export
    // service are destroyed after it.
    CaptureToast toast({}, [] { return false; });
    EditorWindowController editors(Settings::shared());
    const std::unique_ptr<ExportPanels> panels = ExportPanels::createDialogs(Settings::shared());
    const std::unique_ptr<ShareTargets> shareTargets = ShareTargets::createDesktop();
    ExportService exports(*panels, *shareTargets, Settings::shared(), {});
    PinnedScreenshotController pins(Settings::shared(), &exports, &toast, &editors);
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::green);
    pins.pin(image);
    ASSERT_EQ(pins.count(), 1);
    PinnedScreenshotWindow *pin = pins.windows().front();

    pin->copyImage();
    ASSERT_TRUE(toast.currentToast());
    EXPECT_EQ(toast.currentToast()->accessibleName(), QStringLiteral("Copied to clipboard"));
    pin->openInEditor();
    ASSERT_EQ(editors.editors().size(), 1);
    // QImage compares contents, so this holds for a copy as well as for shared pixels.
    EXPECT_EQ(editors.editors().front()->store()->image(), image);

    delete editors.hostOf(editors.editors().front());
    pins.closeAll();
}

TEST(PinnedScreenshotWindow, ScrollChangesOpacityWithinLimits_ActualSizeStaysWithinX11Limits)
{
    PinnedScreenshotController pins(Settings::shared(), {});
    // Far wider than any usual screen and only 2 high: fitted in proportion, the height would fall
    // below one pixel, yet a pin must still appear.
    QImage wide(40000, 2, QImage::Format_RGB32);
    wide.fill(Qt::gray);
    pins.pin(wide);
    ASSERT_EQ(pins.count(), 1);
    PinnedScreenshotWindow *window = pins.windows().front();

    // Starting midway leaves room for a step of 5 points either way before a limit is met.
    window->setOpacityPercent(50);
    auto scroll = [window](QPoint pixels, QPoint angle) {
        QWheelEvent event(QPointF(5, 5), window->mapToGlobal(QPointF(5, 5)), pixels, angle, Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers at once and does not take ownership, so an event on the stack will
        // do.
        QCoreApplication::sendEvent(window, &event);
    };
    scroll({}, { 0, 120 }); // one wheel notch
    EXPECT_NEAR(window->windowOpacity(), 0.55, 0.01);
    window->setOpacityPercent(50);
    // Ten pixels must count for 5 points. The angle of 10 alone, at 5 points per 120, would give
    // about 0.4 and miss the expected value, so the pixel delta has to win when both are present.
    scroll({ 0, 10 }, { 0, 10 }); // a trackpad
    EXPECT_NEAR(window->windowOpacity(), 0.55, 0.01);
    // Forty notches down would take off 200 points; the opacity stops at 20 percent, so the pin
    // never scrolls out of sight.
    scroll({}, { 0, -120 * 40 });
    EXPECT_NEAR(window->windowOpacity(), 0.2, 0.01);

    window->actualSize();
    // Only the width is cut to the limit; the height keeps its 2 pixels instead of shrinking in
    // proportion.
    EXPECT_EQ(window->width(), PinnedScreenshotController::kLargestWindowPixels);
    EXPECT_EQ(window->height(), 2);
    pins.closeAll();
}

// A click on a pin gives it the keyboard, for its Escape, Ctrl+C and Ctrl+W, while the user was
// working in another window.
TEST(PinnedScreenshotWindow, AClickGivesItTheKeyboard)
{
    PinnedScreenshotController pins(Settings::shared(), {});
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::green);
    pins.pin(image);
    ASSERT_EQ(pins.count(), 1);
    PinnedScreenshotWindow *pin = pins.windows().front();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pin));

    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    // The other window must really hold the focus first, or the pin might have it already and the
    // click would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&other] { return QGuiApplication::focusWindow() == other.windowHandle(); }));

    QTest::mouseClick(pin, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // Focus changes arrive through the window system some time after the click, so this polls
    // instead of checking once.
    EXPECT_TRUE(QTest::qWaitFor([pin] { return QGuiApplication::focusWindow() == pin->windowHandle(); }))
        << "a click left the keyboard elsewhere";
    pins.closeAll();
}

} // namespace
} // namespace glimark
