/*
 * Pins down the arithmetic and limits of EditorZoom. Commands, set and zoomBy keep the scale
 * within 0.25 to 4, fit may go down to 0.1, and the constructor and setScale store what they are
 * given, which the tests use to start outside the command range. fit depends on an earlier
 * setViewportSize. initialZoom, wheelZoom and pinchFactor are static and only compute a value; a
 * factor takes effect once it is passed to zoomBy.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "Editing/EditorZoom.h"

using namespace glimark;

TEST(EditorZoom, CommandsStepByAQuarterWithinTheirLimits)
{
    // Failure messages print the command as a number: 0 is in, 1 is out, 2 is actual.
    enum Command { in, out, actual };
    const struct
    {
        // A step in multiplies by 1.25 and a step out divides by it. Results past a limit stop
        // there: 3.5 × 1.25 = 4.375 gives 4, and 0.3 / 1.25 = 0.24 gives 0.25.
        qreal from;
        Command command;
        qreal to;
    } cases[] = {
        { 1.0, in, 1.25 },
        { 1.25, in, 1.5625 },
        { 1.0, out, 0.8 },
        { 0.8, out, 0.64 },
        { 4.0, in, 4.0 },
        { 3.5, in, 4.0 },
        { 0.25, out, 0.25 },
        { 0.3, out, 0.25 },
        // A first zoom or fit may lie below the command floor; any step lands on the floor.
        { 0.1, out, 0.25 },
        { 0.1, in, 0.25 },
        { 0.1, actual, 1.0 },
        { 3.0, actual, 1.0 },
    };
    for (const auto &c : cases) {
        EditorZoom zoom(c.from);
        switch (c.command) {
        case in:
            zoom.zoomIn();
            break;
        case out:
            zoom.zoomOut();
            break;
        case actual:
            zoom.actualSize();
            break;
        }
        EXPECT_DOUBLE_EQ(zoom.scale(), c.to) << "from " << c.from << " command " << c.command;
    }
}

TEST(EditorZoom, ZoomOutDividesSoInAndOutReturnExactly)
{
    // Three steps reach 1.953125, below the limit of 4, so no clamping spoils the way back.
    // Stepping out by × 0.75 instead would end near 0.824.
    EditorZoom zoom(1.0);
    for (int i = 0; i < 3; ++i)
        zoom.zoomIn();
    for (int i = 0; i < 3; ++i)
        zoom.zoomOut();
    EXPECT_DOUBLE_EQ(zoom.scale(), 1.0);
}

TEST(EditorZoom, SetClamps_AssignmentStoresAsGiven)
{
    EditorZoom zoom(0.1);
    EXPECT_DOUBLE_EQ(zoom.scale(), 0.1);
    // Even a value below the fit floor of 0.1 is kept.
    zoom.setScale(0.05);
    EXPECT_DOUBLE_EQ(zoom.scale(), 0.05);
    const struct
    {
        qreal value, stored;
    } cases[] = { { 0.1, 0.25 }, { -0.5, 0.25 }, { 2.2, 2.2 }, { 9.0, 4.0 },
        { std::numeric_limits<qreal>::infinity(), 4.0 } };
    for (const auto &c : cases) {
        // The same 0.1 that the constructor accepted is raised to 0.25 here.
        zoom.set(c.value);
        EXPECT_DOUBLE_EQ(zoom.scale(), c.stored) << c.value;
    }
    // The expected 4.0 is what the infinity row left behind, so that row has to stay last.
    zoom.set(std::numeric_limits<qreal>::quiet_NaN());
    EXPECT_DOUBLE_EQ(zoom.scale(), 4.0);
}

TEST(EditorZoom, NotifiesOnlyRealChanges)
{
    // Starting at the upper limit makes the next zoomIn a step that changes nothing.
    EditorZoom zoom(4.0);
    QSignalSpy spy(&zoom, &EditorZoom::scaleChanged);
    zoom.zoomIn();
    zoom.set(4.0);
    EXPECT_EQ(spy.count(), 0);
    zoom.zoomOut();
    ASSERT_EQ(spy.count(), 1);
    // The signal carries the new scale as its first argument: 4 / 1.25 = 3.2.
    EXPECT_DOUBLE_EQ(spy.at(0).at(0).toDouble(), 3.2);
    // A new viewport size only matters to a later fit; it does not rescale by itself.
    zoom.setViewportSize(QSizeF(800, 600));
    EXPECT_EQ(spy.count(), 1);
}

TEST(EditorZoom, PresetsAreTheSevenMenuChoices)
{
    const QList<qreal> expected { 0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0 };
    // List equality checks the order as well as the values.
    EXPECT_EQ(EditorZoom::presets(), expected);
}

TEST(EditorZoom, FitUsesTheViewportLessItsMargin_WithinTenthToFour)
{
    const struct
    {
        QSizeF canvas, viewport;
        // The scale is the smaller of (viewport - 48) / canvas over both sides, then clamped. In
        // the first row 752 / 100 = 7.52 is cut to 4; in the fourth 952 / 1904 = 0.5 wins over 552
        // / 552 = 1. In the last row 40 - 48 is negative and ends at the floor.
        qreal scale;
    } cases[] = {
        { { 100, 100 }, { 1000, 800 }, 4.0 }, // a small canvas is enlarged up to 4
        { { 10000, 10000 }, { 500, 500 }, 0.1 }, // 0.0452 raised to the fit floor
        { { 952, 552 }, { 1000, 600 }, 1.0 }, // exactly fits after the 48-point margin
        { { 1904, 552 }, { 1000, 600 }, 0.5 }, // width decides
        { { 476, 1104 }, { 1000, 600 }, 0.5 }, // height decides
        { { 100, 100 }, { 40, 40 }, 0.1 }, // a viewport under the margin still fits something
    };
    for (const auto &c : cases) {
        EditorZoom zoom(1.0);
        zoom.setViewportSize(c.viewport);
        zoom.fit(c.canvas);
        EXPECT_DOUBLE_EQ(zoom.scale(), c.scale) << c.canvas.width() << "x" << c.canvas.height();
    }
}

TEST(EditorZoom, FitWithoutViewportOrCanvas_LeavesTheScale)
{
    // 0.7 is neither a limit nor a default of 1, so a scale that was touched would show.
    EditorZoom zoom(0.7);
    zoom.fit(QSizeF(800, 600));
    EXPECT_DOUBLE_EQ(zoom.scale(), 0.7);
    zoom.setViewportSize(QSizeF(1000, 800));
    // NaN needs its own row because every ordered comparison with it is false, so a check for
    // width <= 0 alone would let it pass.
    for (const QSizeF &canvas : { QSizeF(0, 600), QSizeF(800, 0), QSizeF(-5, 600), QSizeF(qQNaN(), 600) }) {
        zoom.fit(canvas);
        EXPECT_DOUBLE_EQ(zoom.scale(), 0.7);
    }
}

TEST(EditorZoom, FirstZoomOpensNearFitsAtActualSize)
{
    // Content 1109 x 1122 leaves 1000 x 1000 for a canvas beside the 109 x 122 chrome.
    const QSizeF chrome(109, 122);
    const QSizeF content(1109, 1122);
    const struct
    {
        QSizeF canvas;
        // The zoom is the smaller of 1000 / width and 1000 / height, but at most 1 and at least
        // 0.1. For 500 × 2000 that is min(2, 0.5) = 0.5. An empty side gives 1.
        qreal zoom;
    } cases[] = {
        { { 1000 / 0.996, 500 }, 1.0 }, // fit 0.996: close enough, actual size
        { { 1000 / 0.99, 500 }, 0.99 }, // fit 0.99: shrunk
        { { 1000 / 0.02, 500 }, 0.1 }, // fit 0.02: raised to the floor
        { { 400, 300 }, 1.0 }, // never enlarged
        { { 0, 300 }, 1.0 }, { { 400, 0 }, 1.0 }, { { 500, 2000 }, 0.5 }, // height decides
    };
    for (const auto &c : cases) {
        // A tolerance is needed because the widths are themselves quotients, such as 1000 / 0.99,
        // and carry rounding errors.
        EXPECT_NEAR(EditorZoom::initialZoom(c.canvas, content, chrome), c.zoom, 1e-9)
            << c.canvas.width() << "x" << c.canvas.height();
    }
    // A window without the options bar has 45 more points of height for the canvas.
    EXPECT_NEAR(EditorZoom::initialZoom(QSizeF(100, 1045), QSizeF(1109, 1122), QSizeF(109, 77)), 1.0, 1e-9);
    // With 122 points of chrome only 1000 remain for a canvas 1045 high, so it shrinks to about
    // 0.957; with 77 it fits exactly.
    EXPECT_NEAR(EditorZoom::initialZoom(QSizeF(100, 1045), QSizeF(1109, 1122), QSizeF(109, 122)), 1000.0 / 1045, 1e-9);
}

TEST(EditorZoom, WheelZoomsOnlyWithCtrl)
{
    const struct
    {
        Qt::KeyboardModifiers modifiers;
        QPoint pixelDelta, angleDelta;
        // Ctrl makes the event handled even when no zoom results, as in the horizontal rows.
        bool handled;
        qreal factor; // 0: swallowed without zooming
    } cases[] = {
        { Qt::NoModifier, {}, { 0, 120 }, false, 0 },
        { Qt::ShiftModifier, { 0, 10 }, { 0, 120 }, false, 0 },
        { Qt::ControlModifier, { 0, 10 }, { 0, 80 }, true, 1.1 }, // precise: 1 + dy / 100
        { Qt::ControlModifier, { 0, -150 }, { 0, -1200 }, true, -0.5 },
        { Qt::ControlModifier, {}, { 0, 120 }, true, 1.25 }, // one notch up
        { Qt::ControlModifier, {}, { 0, -120 }, true, 0.8 }, // one notch down
        { Qt::ControlModifier | Qt::ShiftModifier, {}, { 0, 120 }, true, 1.25 },
        { Qt::ControlModifier, {}, { 120, 0 }, true, 0 }, // horizontal only
        { Qt::ControlModifier, { 12, 0 }, { 120, 0 }, true, 0 },
    };
    for (const auto &c : cases) {
        // A vertical pixel delta takes precedence over the angle delta: 10 gives 1.1 although the
        // angle is 80. The factor is not limited here, so -150 yields -0.5 and zoomBy has to cope
        // with it.
        const auto wheel = EditorZoom::wheelZoom(c.modifiers, c.pixelDelta, c.angleDelta);
        EXPECT_EQ(wheel.handled, c.handled) << c.pixelDelta.y() << " " << c.angleDelta.y();
        // As 0 marks an absent factor, a row with a pixel delta of -100, where 1 + dy / 100 is
        // really 0, cannot be expressed in this table.
        EXPECT_EQ(wheel.factor.has_value(), c.factor != 0) << c.pixelDelta.y() << " " << c.angleDelta.y();
        // Prevents reading an empty optional after the check above has already failed.
        if (wheel.factor && c.factor != 0) {
            EXPECT_NEAR(*wheel.factor, c.factor, 1e-12);
        }
    }
    // Two half notches of a high-resolution wheel make one full step.
    const auto half = EditorZoom::wheelZoom(Qt::ControlModifier, {}, { 0, 60 });
    ASSERT_TRUE(half.factor);
    // The factor is exponential in the angle: 60 of 120 gives the square root of 1.25, about
    // 1.118, so splitting a notch does not change the total.
    EXPECT_NEAR(*half.factor * *half.factor, 1.25, 1e-12);
}

TEST(EditorZoom, WheelAndPinchCompoundFromTheScaleWithinLimits)
{
    EditorZoom zoom(4.0);
    // 4 × 1.25 = 5 is cut back to 4, and below 0.25 × 0.8 = 0.2 is raised to 0.25.
    zoom.zoomBy(1.25);
    EXPECT_DOUBLE_EQ(zoom.scale(), 4.0);
    zoom.setScale(0.25);
    zoom.zoomBy(0.8);
    EXPECT_DOUBLE_EQ(zoom.scale(), 0.25);
    zoom.setScale(1.0);
    // The product is negative, -0.5, and still ends at the lower limit.
    zoom.zoomBy(-0.5); // a wild trackpad delta
    EXPECT_DOUBLE_EQ(zoom.scale(), 0.25);
    zoom.setScale(2.0);
    // A pinch of 0.1 becomes the factor 1.1, so 2 grows to 2.2.
    zoom.zoomBy(EditorZoom::pinchFactor(0.1));
    EXPECT_DOUBLE_EQ(zoom.scale(), 2.2);
}
