/*
 * Drives the selection view, the overlay, the loupe, the mode bar and the countdown with simulated
 * mouse and key events, and checks what they report. A view tells its outcome through callbacks:
 * onFinish with a selection or with none when cancelled, and onConfirm for a region that was being
 * adjusted. ViewFixture records these for a single view, while the overlay tests go through
 * CaptureOverlay, which owns a list of views and ends a session through the callback given to
 * begin(). Events are sent straight to the widgets, so coordinates are those of the widget.
 */
#include "Capture/CaptureSelectionView.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include "Capture/CaptureCountdown.h"
#include "Capture/CaptureModeBar.h"
#include "Capture/CaptureOverlay.h"
#include "Capture/LoupeView.h"
#include "Platform/FakeScreenGrabber.h"
#include "Platform/Settings.h"

namespace glimark {
namespace {

using Handle = CaptureSelectionView::Handle;

// One shown view with its own settings file. The callbacks capture this, so a fixture must stay
// where it was made and is not to be copied or moved.
struct ViewFixture
{
    ViewFixture(QSize size = QSize(800, 600))
        : view(OverlayMode::region, QGuiApplication::primaryScreen(), QPoint(), 1, settings)
    {
        view.resize(size);
        // Two fields are needed to tell the outcomes apart: finished with an empty result is a
        // cancel, while not finished means the view is still waiting.
        view.onFinish = [this](const std::optional<RegionSelection> &selection) {
            finished = true;
            result = selection;
        };
        view.onConfirm = [this] { ++confirms; };
        view.show();
    }
    // The order of these members matters: the settings file lies in dir, and the view is
    // constructed with settings. Destruction runs backwards, so the view goes before the settings
    // and the folder it depends on.
    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("settings.conf")) };
    CaptureSelectionView view;
    bool finished = false;
    std::optional<RegionSelection> result;
    int confirms = 0;
};

// Moves through the midpoint first, so the widget sees a drag in progress and not a single jump.
// The release goes to the same widget even when the end point lies outside it.
void drag(QWidget *widget, QPoint from, QPoint to)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(widget, (from + to) / 2);
    QTest::mouseMove(widget, to);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
}

TEST(CaptureSelectionView, Drag_SpansTheTwoCornersAndSmallOnesAreDiscarded)
{
    // The corners may come in any order: from (100, 100) to (50, 300) gives x 50 to 100 and y 100
    // to 300. A side of 3 is too small and one of 4 is enough. In the last case the pointer goes
    // to (900, 700), but the view ends at (800, 600), so 100 × 100 remains.
    struct Case
    {
        QPoint from, to;
        std::optional<QRectF> expected;
    } cases[] = {
        { { 100, 100 }, { 50, 300 }, QRectF(50, 100, 50, 200) }, { { 10, 10 }, { 13, 110 }, std::nullopt }, // 3 × 100
        { { 10, 10 }, { 14, 14 }, QRectF(10, 10, 4, 4) }, // 4 × 4 is a result
        { { 700, 500 }, { 900, 700 }, QRectF(700, 500, 100, 100) }, // stops at the screen's edge
    };
    for (const Case &c : cases) {
        // A new view for each case, because a drag that succeeds finishes the view.
        ViewFixture f;
        drag(&f.view, c.from, c.to);
        // A discarded drag must not end the session: the user can try again.
        ASSERT_EQ(f.finished, c.expected.has_value()) << c.from.x() << "," << c.from.y();
        if (c.expected) {
            ASSERT_TRUE(f.result);
            EXPECT_EQ(f.result->rect, *c.expected);
            EXPECT_FALSE(f.result->window);
        } else {
            EXPECT_TRUE(f.view.selection().isNull()) << "the small rectangle is cleared";
        }
    }
}

TEST(CaptureSelectionView, HandleDraggedAcrossTheOppositeEdge_FlipsTheRectangle)
{
    const QRectF r(100, 100, 200, 100);
    // The edges the handle does not hold stay put, and the rectangle spans from them to the
    // pointer. For topLeft the fixed corner is (300, 200), so moving to (350, 120) gives x 300 to
    // 350 and y 120 to 200. The top handle ignores the pointer's x and the right handle its y.
    struct Case
    {
        Handle handle;
        QPointF to;
        QRectF expected;
    } cases[] = {
        { Handle::topLeft, { 350, 120 }, QRectF(300, 120, 50, 80) },
        { Handle::bottomRight, { 50, 50 }, QRectF(50, 50, 50, 50) },
        { Handle::top, { 0, 260 }, QRectF(100, 200, 200, 60) },
        { Handle::right, { 120, 0 }, QRectF(100, 100, 20, 100) },
    };
    for (const Case &c : cases)
        EXPECT_EQ(CaptureSelectionView::resized(r, c.handle, c.to), c.expected) << int(c.handle);

    // Driven by the mouse: the grabbed handle stays the one taken at the press.
    ViewFixture f;
    // With this setting the release leaves the rectangle open for changes and does not finish. It
    // is set after the view was made, so the view has to read it later than its construction.
    f.settings.setValue(QStringLiteral("adjustRegionBeforeCapture"), true);
    drag(&f.view, { 100, 100 }, { 300, 200 });
    ASSERT_TRUE(f.view.isAdjusting());
    EXPECT_FALSE(f.finished);
    // The top-left corner crosses the right edge at 300, which leaves (300, 150, 50, 50). The
    // dragged corner is now the top right one, and the next drag must pick it up there.
    drag(&f.view, { 100, 100 }, { 350, 150 });
    drag(&f.view, { 350, 150 }, { 380, 160 }); // the same corner, now on the right
    EXPECT_EQ(f.view.selection(), QRectF(300, 160, 80, 40));
    // Return reports through onConfirm, which carries no rectangle. The selection stays in the
    // view to be read from there.
    QTest::keyClick(&f.view, Qt::Key_Return);
    EXPECT_EQ(f.confirms, 1);
}

TEST(CaptureSelectionView, Keys_NudgeAndResizeWithinBounds)
{
    ViewFixture f;
    // With nothing selected the arrow creates the rectangle and does not move it as well: (800 -
    // 240) / 2 = 280 and (600 - 240) / 2 = 180.
    QTest::keyClick(&f.view, Qt::Key_Left);
    EXPECT_EQ(f.view.selection(), QRectF(280, 180, 240, 240)) << "the first arrow: 240 × 240 in the middle";
    // Shift resizes by 20 and a plain arrow moves by 10. Shift-Left pulls in the right edge, so x
    // stays at 280.
    QTest::keyClick(&f.view, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(f.view.selection(), QRectF(280, 180, 220, 240));

    // 15 - 20 would be negative, so the width stops at its minimum of 10. The move after it would
    // go from 5 to -5 and stops at 0.
    f.view.setSelection(QRectF(5, 20, 15, 30));
    QTest::keyClick(&f.view, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(f.view.selection(), QRectF(5, 20, 10, 30)) << "10 wide, not −5";
    QTest::keyClick(&f.view, Qt::Key_Left);
    EXPECT_EQ(f.view.selection(), QRectF(0, 20, 10, 30)) << "a move stops at the edge";
    // Unlike Shift-Left, this moves the near edge: the top goes from 20 to 0 and the height from
    // 30 to 50.
    QTest::keyClick(&f.view, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(f.view.selection(), QRectF(0, 0, 10, 50)) << "Shift-Up grows upward, the bottom stays";
    QTest::keyClick(&f.view, Qt::Key_Down);
    EXPECT_EQ(f.view.selection(), QRectF(0, 10, 10, 50));

    // Moves stop at the right and bottom edges too (the view is 800 × 600).
    f.view.setSelection(QRectF(785, 585, 10, 10));
    // A full step would put x at 795 and the right edge at 805, so the move is cut to 5. The next
    // press changes nothing, and the size is never squeezed to make room.
    QTest::keyClick(&f.view, Qt::Key_Right);
    EXPECT_EQ(f.view.selection(), QRectF(790, 585, 10, 10));
    QTest::keyClick(&f.view, Qt::Key_Right);
    EXPECT_EQ(f.view.selection(), QRectF(790, 585, 10, 10));
    QTest::keyClick(&f.view, Qt::Key_Down);
    EXPECT_EQ(f.view.selection(), QRectF(790, 590, 10, 10));
    QTest::keyClick(&f.view, Qt::Key_Down);
    EXPECT_EQ(f.view.selection(), QRectF(790, 590, 10, 10));
    f.view.setSelection(QRectF(700, 500, 90, 50));
    // 90 + 20 would be 110, but only 100 points are left between x 700 and the edge.
    QTest::keyClick(&f.view, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(f.view.selection(), QRectF(700, 500, 100, 50)) << "Shift-Right grows only to the edge";

    QTest::keyClick(&f.view, Qt::Key_Escape);
    EXPECT_TRUE(f.finished);
    EXPECT_FALSE(f.result);
}

TEST(CaptureOverlay, Keys123_SwitchToRegionOrWindow_OrTakeTheFullScreen)
{
    FakeScreenGrabber grabber(QImage(QGuiApplication::primaryScreen()->geometry().size(), QImage::Format_RGB32));
    // Window mode reads the window list on a worker, which must be done before the grabber goes.
    const auto workersDone = qScopeGuard([] { QThreadPool::globalInstance()->waitForDone(); });
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    // Declared after the guard and the grabber, so it is destroyed first, then the guard waits for
    // the workers, and the grabber they read from goes last.
    CaptureOverlay overlay(&grabber, settings);
    // The outer optional tells whether the callback ran, the inner one whether it brought a
    // result. A cancel would be an outer value with an empty inner one.
    std::optional<std::optional<OverlayResult>> outcome;
    overlay.begin(
        OverlayMode::region, std::nullopt, [&outcome](std::optional<OverlayResult> result) { outcome = result; });
    CaptureSelectionView *keys = overlay.keyView();
    ASSERT_NE(keys, nullptr);
    const auto modes = [&overlay] {
        QList<OverlayMode> result;
        for (const CaptureSelectionView *view : overlay.views())
            result.append(view->mode());
        return result;
    };

    QTest::keyClick(keys, Qt::Key_2);
    // One view gets the key, but the mode must change in the whole list, so that the screens do
    // not disagree.
    EXPECT_EQ(modes(), QList<OverlayMode>(overlay.views().size(), OverlayMode::window));
    QTest::keyClick(keys, Qt::Key_1);
    EXPECT_EQ(modes(), QList<OverlayMode>(overlay.views().size(), OverlayMode::region));
    EXPECT_FALSE(outcome) << "switching modes ends nothing";

    QTest::keyClick(keys, Qt::Key_3);
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ((*outcome)->kind, OverlayResult::Kind::fullScreen);
    // The screen taken is that of the view which got the key, which matters when there are
    // several.
    EXPECT_EQ((*outcome)->screen, keys->screen());
    EXPECT_FALSE(overlay.isOpen());
}

// The loupe follows the settings the overlay was made with, read again at each session.
TEST(CaptureOverlay, EachSessionShowsTheLoupeAsItsSettingsSay)
{
    FakeScreenGrabber grabber(QImage(QGuiApplication::primaryScreen()->geometry().size(), QImage::Format_RGB32));
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    CaptureOverlay overlay(&grabber, settings);
    // Off, on and off again, so that a value kept from the session before would be noticed in both
    // directions.
    for (const bool shows : { false, true, false }) {
        settings.setValue(QStringLiteral("showMagnifierWhileSelecting"), shows);
        // The setting is written before begin(), because that is when a session reads it.
        overlay.begin(OverlayMode::region, std::nullopt, [](const std::optional<OverlayResult> &) {});
        // With an empty list the loop below would check nothing and the test would pass.
        ASSERT_FALSE(overlay.views().isEmpty());
        for (const CaptureSelectionView *view : overlay.views())
            EXPECT_EQ(view->showsLoupe(), shows);
        // Closes this session so that the next round begins a new one.
        overlay.finish(std::nullopt);
    }
}

TEST(CaptureSelectionView, Badge_SitsAboveTheSelectionOrInsideAtTheTop)
{
    ViewFixture f;
    // The sides are cut, not rounded: 640.7 is shown as 640.
    EXPECT_EQ(CaptureSelectionView::badgeLabel(QRectF(0, 0, 640.7, 480.2)), QStringLiteral("640 \u00D7 480"));
    const QRectF above = f.view.badgeRect(QRectF(100, 200, 300, 100));
    EXPECT_EQ(above.left(), 100);
    // For a QRectF the bottom is top plus height, with no pixel taken off, so 200 - 6 is exactly
    // 194.
    EXPECT_EQ(above.bottom(), 194) << "6 points above the top edge";
    const QRectF atTop = f.view.badgeRect(QRectF(100, 0, 300, 100));
    EXPECT_EQ(atTop.top(), 4) << "inside, 4 points below the screen's top";
}

TEST(CaptureSelectionView, Loupe_AtTheTopLeftPixelShowsBlackBeyondTheImage)
{
    ViewFixture f(QSize(400, 300));
    f.view.setShowsLoupe(true);
    QImage still(800, 600, QImage::Format_RGB32); // twice the view: a HiDPI still image
    still.fill(QColor(0x12, 0x34, 0x56));
    f.view.setSnapshot(still);
    f.view.updateLoupe(QPointF(0, 0));
    LoupeView *loupe = f.view.loupe();
    ASSERT_TRUE(loupe->isVisible());
    // The pixel under the pointer is at (7, 7) in the sample. With the pointer on the image's
    // first pixel, the indices 0 to 6 lie outside the image in both directions and must be filled
    // with black, not with stray memory or a repeated edge.
    const QImage sample = loupe->sample();
    EXPECT_EQ(sample.pixelColor(6, 6), QColor(Qt::black));
    EXPECT_EQ(sample.pixelColor(7, 0), QColor(Qt::black)) << "the 7 rows above";
    EXPECT_EQ(sample.pixelColor(0, 7), QColor(Qt::black)) << "the 7 columns to the left";
    EXPECT_EQ(sample.pixelColor(7, 7), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(loupe->hex(), QStringLiteral("#123456"));
    EXPECT_EQ(loupe->position(), QStringLiteral("x 0   y 0"));
    EXPECT_EQ(loupe->pos(), QPoint(22, 22)) << "below and to the right of the pointer";
    EXPECT_EQ(loupe->height(), LoupeView::kHeight);

    // Near the bottom-right corner it moves to the left of and above the pointer.
    f.view.updateLoupe(QPointF(390, 290));
    // To the right the loupe would start at 390 + 22 = 412, beyond the view's 400, and below at
    // 312, beyond its 300. So each direction flips, with the same gap of 22.
    EXPECT_EQ(loupe->pos(), QPoint(390 - 22 - LoupeView::kWidth, 290 - 22 - LoupeView::kHeight));

    // A 100 × 50 point selection is 200 × 100 pixels of the still image.
    f.view.setSelection(QRectF(10, 10, 100, 50));
    // The loupe is updated again after the selection was set, and then gains the line with the
    // size and the height for it.
    f.view.updateLoupe(QPointF(50, 50));
    EXPECT_EQ(loupe->sizeText(), QStringLiteral("200 \u00D7 100 px"));
    EXPECT_EQ(loupe->height(), LoupeView::kHeightWithSize);

    // Control-C is not the loupe's shortcut and must leave the clipboard without the colour. It is
    // tried first, since afterwards the text would be there already.
    QTest::keyClick(&f.view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_NE(QGuiApplication::clipboard()->text(), QStringLiteral("#123456"));
    QTest::keyClick(&f.view, Qt::Key_C, Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#123456"));
    EXPECT_TRUE(loupe->showsCopied());

    f.view.setShowsLoupe(false);
    f.view.updateLoupe(QPointF(50, 50));
    EXPECT_FALSE(loupe->isVisible());
}

// The still image shows dimmed outside the selection and as it is inside it, at the screen's size
// and at twice it (a HiDPI still), painted into an image (as into the window's buffer) or a
// pixmap, and is left as it came.
TEST(CaptureSelectionView, Backdrop_IsDimmedOutsideTheSelectionOnly)
{
    for (const auto &[factor, intoImage] : { std::pair(1, true), std::pair(1, false), std::pair(2, true) }) {
        SCOPED_TRACE(factor);
        SCOPED_TRACE(intoImage ? "into an image" : "into a pixmap");
        ViewFixture f(QSize(400, 300));
        QImage still(400 * factor, 300 * factor, QImage::Format_RGB32);
        for (int y = 0; y < still.height(); ++y) {
            // Red follows x and green follows y, so a shifted, mirrored or wrongly scaled picture
            // has other colours at the sample points. At factor 2 each block of 2 × 2 pixels has
            // one colour, so scaling it down gives that colour exactly.
            for (int x = 0; x < still.width(); ++x)
                still.setPixel(x, y, qRgb(x / factor % 256, y / factor % 256, 200));
        }
        // A deep copy. A plain assignment would share the pixels with the still image, and a write
        // past Qt's sharing would then change both and go unseen.
        const QImage untouched = still.copy();
        f.view.setBackdrop(still);
        f.view.setSelection(QRectF(100, 100, 200, 150));
        QImage shown(400, 300, QImage::Format_RGB32);
        if (intoImage)
            f.view.render(&shown);
        else
            shown = f.view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), QSize(400, 300));
        const QImage atViewSize = still.scaled(400, 300).convertToFormat(QImage::Format_RGB32);
        // The expected picture is made with the same kind of blending, black at the view's own
        // opacity, so the pixels can be compared for equality without a tolerance.
        QImage dimmed = atViewSize.copy();
        QPainter(&dimmed).fillRect(dimmed.rect(), QColor(0, 0, 0, qRound(CaptureSelectionView::kDimming * 255)));
        // These points lie on every side of the selection, which covers x 100 to 299 and y 100 to
        // 249. The points in the next loop lie well within it.
        for (const QPoint p : { QPoint(0, 0), QPoint(50, 280), QPoint(399, 299), QPoint(350, 120), QPoint(120, 270) })
            EXPECT_EQ(shown.pixel(p), dimmed.pixel(p)) << p.x() << "," << p.y();
        for (const QPoint p : { QPoint(110, 140), QPoint(200, 200), QPoint(290, 240) })
            EXPECT_EQ(shown.pixel(p), atViewSize.pixel(p)) << p.x() << "," << p.y();
        EXPECT_EQ(still, untouched);
    }
}

TEST(CaptureSelectionView, ModeBar_ReportsChoicesAndShowsCaptureWhileAdjusting)
{
    ViewFixture f;
    std::optional<OverlayMode> chosen;
    int fullScreen = 0;
    f.view.onModeChange = [&](OverlayMode mode) { chosen = mode; };
    f.view.onFullScreen = [&] { ++fullScreen; };
    f.view.showModeBar();
    CaptureModeBar *bar = f.view.modeBar();
    ASSERT_TRUE(bar);
    // QRect::bottom() is the last row inside, so one is added to get the edge itself.
    EXPECT_EQ(bar->geometry().bottom() + 1, f.view.height() - CaptureSelectionView::kModeBarBottom);
    EXPECT_NEAR(bar->geometry().center().x(), f.view.width() / 2, 1);
    const int narrow = bar->width();
    // The extra button makes the bar wider, so it has to be placed again or it would sit off
    // centre. The tolerance of 1 is for the whole-pixel centre of a QRect.
    f.view.setCaptureButtonVisible(true);
    EXPECT_GT(bar->width(), narrow);
    EXPECT_NEAR(bar->geometry().center().x(), f.view.width() / 2, 1) << "still centred";

    // The buttons are found by object name. If a name changes in the bar, findChild() gives null
    // here and the click has no target.
    QTest::mouseClick(bar->findChild<QWidget *>(QStringLiteral("windowSegment")), Qt::LeftButton);
    EXPECT_EQ(chosen, OverlayMode::window);
    QTest::mouseClick(bar->findChild<QWidget *>(QStringLiteral("fullScreenSegment")), Qt::LeftButton);
    EXPECT_EQ(fullScreen, 1);
    // A press on the bar's margin starts no selection beneath it.
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(3, bar->height() / 2));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(3, bar->height() / 2));
    EXPECT_FALSE(f.finished);
    QTest::mouseClick(bar->findChild<QWidget *>(QStringLiteral("cancelButton")), Qt::LeftButton);
    EXPECT_TRUE(f.finished);
    EXPECT_FALSE(f.result);
}

TEST(CaptureCountdown, TicksDownThenRunsOnceAndANewOneSupersedes)
{
    // In each call of run() the action for a cancel comes before the one for the end of the
    // countdown. Both are plain callables, so swapping them would still compile.
    int done = 0, cancelled = 0;
    CaptureCountdown::run(
        0, [&] { ++cancelled; }, [&] { ++done; });
    EXPECT_EQ(done, 1) << "no delay: at once";
    EXPECT_FALSE(CaptureCountdown::current());

    CaptureCountdown::run(
        3, [&] { ++cancelled; }, [&] { ++done; });
    CaptureCountdown *countdown = CaptureCountdown::current();
    ASSERT_TRUE(countdown);
    ASSERT_TRUE(countdown->badge());
    EXPECT_EQ(countdown->badge()->size(), QSize(150, 150));
    // Compared as QRectF, because the centre of a QRect is rounded and could hide or invent a
    // difference of one pixel.
    EXPECT_EQ(
        QRectF(countdown->badge()->geometry()).center(), QRectF(QGuiApplication::primaryScreen()->geometry()).center());
    EXPECT_EQ(countdown->remaining(), 3);
    // The test ticks by hand and does not wait for real seconds. Three ticks take it from 3 to 0.
    countdown->tick();
    EXPECT_EQ(countdown->remaining(), 2);
    countdown->tick();
    countdown->tick();
    EXPECT_FALSE(CaptureCountdown::current());
    EXPECT_EQ(done, 1) << "the continuation waits a moment after the badge has gone";
    // The continuation comes through the event loop, so the test has to let it run, for at most a
    // second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return done == 2; }, 1000));

    // A second countdown silently ends the first: neither of its actions runs.
    int firstDone = 0, firstCancelled = 0;
    CaptureCountdown::run(
        5, [&] { ++firstCancelled; }, [&] { ++firstDone; });
    // A QPointer turns null when the widget is deleted. The replaced badge may be gone or merely
    // hidden, and either will do.
    QPointer<QWidget> firstBadge = CaptureCountdown::current()->badge();
    CaptureCountdown::run(
        2, [&] { ++cancelled; }, [&] { ++done; });
    EXPECT_TRUE(!firstBadge || !firstBadge->isVisible());
    EXPECT_EQ(firstDone + firstCancelled, 0);
    QTest::mouseClick(CaptureCountdown::current()->badge(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(cancelled, 1) << "a click anywhere on the badge cancels";
    EXPECT_FALSE(CaptureCountdown::current());

    CaptureCountdown::run(
        2, [&] { ++cancelled; }, [&] { ++done; });
    QWidget other;
    other.show();
    // The key goes to an unrelated window, so the countdown has to notice Escape wherever the
    // focus is, not just on its badge.
    QTest::keyClick(&other, Qt::Key_Escape);
    EXPECT_EQ(cancelled, 2);
    // Whatever the cancelled countdown left queued has run.
    QCoreApplication::processEvents();
    // Still 2, from the immediate run and the one that ticked down: neither cancelled countdown
    // went on to its continuation.
    EXPECT_EQ(done, 2);
}

} // namespace
} // namespace glimark
