/*
 * Drives the canvas with scripted presses, moves, releases and key presses, and checks how
 * annotations are selected, moved, reshaped, nudged and opened for editing. The fixture tests send
 * events to the interaction and read the outcome back from the store: the annotations, the
 * selection and the number of undo steps. Adding an annotation through the fixture records no undo
 * step, so the steps counted come from what the test does afterwards. Time stands still unless a
 * test advances the fixture's clock, which decides whether two taps form a pair. The handle tests
 * without a fixture call the geometry functions directly on plain annotations.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Annotation/AnnotationGeometry.h"
#include "Canvas/SelectionHandles.h"
#include "CanvasTestSupport.h"

using namespace glimark;
using glimark::test::CanvasFixture;
using SelectionHandles::HandleID;

namespace {

// QRectF puts its bottom right at x + width and y + height, with no off-by-one as in QRect: { 100,
// 100, 50, 40 } gives p1 (100, 100) and p2 (150, 140). The expected corners below rely on this.
Annotation rectangle(QRectF r)
{
    return Annotation(AnnotationKind::rectangle, r.topLeft(), r.bottomRight());
}

// The constructor chooses the tool for `f` alone. Tests that loop over cases build a fixture per
// case, so that selection and undo steps don't carry over, and must choose the tool again on it.
class SelectTool : public ::testing::Test
{
protected:
    SelectTool() { f.store->setTool(Tool::select); }

    // Looks the annotation up by id, because the value add() returned is a copy from before the
    // gesture. The index is dereferenced unchecked, so the annotation must still be in the store.
    Annotation current(const Annotation &a) const { return f.store->annotations().at(*f.store->index(a.id)); }

    CanvasFixture f;
};

struct MoveCase
{
    // Where the release lies relative to the press.
    QPointF offset;
    bool moves;
};

// Each axis is compared with the limit by itself, not the distance: (1, 1) is about 1.41 away from
// the press and still moves nothing, while 1.5 on one axis does.
TEST_F(SelectTool, MoveThreshold_IsStrictlyMoreThanOnePointOnOneAxis)
{
    for (const MoveCase &c : { MoveCase { { 1, 1 }, false }, MoveCase { { -1, 0.5 }, false },
             MoveCase { { 1.5, 0 }, true }, MoveCase { { 0, -1.5 }, true } }) {
        CanvasFixture g;
        g.store->setTool(Tool::select);
        const Annotation a = g.add(rectangle({ 100, 100, 50, 40 }));
        // (120, 120) is inside the body and at least 20 from the nearest handle, the west one at
        // (100, 120), so the press can't take hold of a handle with its reach of 9.
        g.drag({ 120, 120 }, QPointF(120, 120) + c.offset);

        const Annotation after = g.store->annotations().constFirst();
        // Holds in both kinds of case: a press too still to move the rectangle selects it all the
        // same.
        EXPECT_EQ(g.store->selectedID(), a.id);
        if (c.moves) {
            EXPECT_EQ(after.p1, a.p1 + c.offset);
            EXPECT_EQ(after.p2, a.p2 + c.offset);
            EXPECT_EQ(g.undoDepth(), 1);
        } else {
            EXPECT_EQ(after.p1, a.p1);
            // A press that moves nothing must leave neither an undo step nor the unsaved mark, or
            // merely selecting something would count as a change to the document.
            EXPECT_FALSE(g.store->canUndo());
            EXPECT_FALSE(g.store->hasUnsavedChanges());
        }
    }
}

// The offset is taken from the press each time and not summed over the events: (150, 90) − (120,
// 120) = (30, −30), so p1 goes from (100, 100) to (130, 70) whatever the path between. All five
// move events share one undo step.
TEST_F(SelectTool, MoveFollowsTheTotalOffsetAndRecordsOneStep)
{
    const Annotation a = f.add(rectangle({ 100, 100, 50, 40 }));
    f.drag({ 120, 120 }, { 150, 90 }, { { 121, 121 }, { 130, 125 }, { 140, 80 }, { 121.5, 120 } });
    EXPECT_EQ(current(a).p1, QPointF(130, 70));
    EXPECT_EQ(current(a).p2, QPointF(180, 110));
    EXPECT_EQ(f.undoDepth(), 1);
}

// The move to 125 is 5 past the press and is applied, giving x = 105. The next, at 120.5, is only
// 0.5 away and is ignored, so the rectangle stays at 105 and goes neither to 100.5 nor back to
// 100.
TEST_F(SelectTool, MoveBackInsideTheThreshold_LeavesTheLastAppliedPosition)
{
    const Annotation a = f.add(rectangle({ 100, 100, 50, 40 }));
    f.drag({ 120, 120 }, { 120.5, 120 }, { { 125, 120 } });
    EXPECT_EQ(current(a).p1, QPointF(105, 100));
}

struct HandleCase
{
    double dx;
    bool reshapes;
};

// Handles react to smaller movements than the body does: 0.6 reshapes here, while a whole point on
// an axis isn't enough to move a body.
TEST_F(SelectTool, HandleThreshold_IsStrictlyMoreThanHalfAPoint)
{
    for (const HandleCase &c : { HandleCase { 0.5, false }, HandleCase { 0.6, true } }) {
        CanvasFixture g;
        g.store->setTool(Tool::select);
        const Annotation a = g.add(rectangle({ 100, 100, 50, 40 }));
        g.store->setSelectedID(a.id);
        g.drag({ 150, 140 }, { 150 + c.dx, 140 }); // the se handle

        const Annotation after = g.store->annotations().constFirst();
        EXPECT_EQ(after.p2.x(), c.reshapes ? 150 + c.dx : 150) << c.dx;
        // The corner opposite the dragged handle stays where it was.
        EXPECT_EQ(after.p1, a.p1);
        EXPECT_EQ(g.undoDepth(), c.reshapes ? 1 : 0);
    }
}

// (150, 140) is the se corner of the lower rectangle and also lies inside the upper one, which
// spans (140, 130) to (200, 190). The handles of the selection have to be tried before the bodies,
// or an overlapped annotation could not be resized.
TEST_F(SelectTool, HandleOfTheSelection_WinsOverAnAnnotationOnTop)
{
    const Annotation below = f.add(rectangle({ 100, 100, 50, 40 }));
    const Annotation above = f.add(rectangle({ 140, 130, 60, 60 }));
    f.store->setSelectedID(below.id);
    f.drag({ 150, 140 }, { 170, 160 });
    EXPECT_EQ(f.store->selectedID(), below.id);
    EXPECT_EQ(current(below).p2, QPointF(170, 160));
    EXPECT_EQ(current(above).p1, above.p1);
}

// The selection is read between press and release, so it has to change on the press itself. The
// release then only ends the gesture.
TEST_F(SelectTool, PressOnAnotherAnnotation_SelectsItOnThePress)
{
    const Annotation first = f.add(rectangle({ 100, 100, 50, 40 }));
    const Annotation second = f.add(rectangle({ 300, 300, 50, 40 }));
    f.store->setSelectedID(first.id);
    f.interaction->press({ 320, 320 });
    EXPECT_EQ(f.store->selectedID(), second.id);
    f.interaction->release({ 320, 320 });
}

// Clearing the selection is no change to the image and so leaves no undo step.
TEST_F(SelectTool, PressOnEmptyImage_ClearsTheSelection)
{
    const Annotation a = f.add(rectangle({ 100, 100, 50, 40 }));
    f.store->setSelectedID(a.id);
    f.drag({ 500, 500 }, { 520, 530 });
    EXPECT_FALSE(f.store->selectedID().has_value());
    EXPECT_FALSE(f.store->canUndo());
}

// Both presses land squarely on the annotation: (150, 150) is a point of the stroke and the centre
// of its box, (350, 150) the centre of the pixelated area. Nothing is selected beforehand, so no
// handle is involved, and neither press selects or moves anything.
TEST_F(SelectTool, PenAndPixelate_AreNeverGrabbedOutsideTheirHandles)
{
    Annotation pen(AnnotationKind::pen, { 100, 100 }, { 200, 200 });
    pen.points = { { 100, 100 }, { 150, 150 }, { 200, 200 } };
    f.add(pen);
    f.add(Annotation(AnnotationKind::pixelate, { 300, 100 }, { 400, 200 }));
    f.drag({ 150, 150 }, { 170, 170 });
    f.drag({ 350, 150 }, { 370, 170 });
    EXPECT_FALSE(f.store->selectedID().has_value());
    EXPECT_FALSE(f.store->canUndo());
}

// p2 ends up left of and above p1, and the two aren't swapped. Code that reads an annotation's
// corners can't take p1 for the top left.
TEST_F(SelectTool, SeHandlePastTheOppositeCorner_LeavesTheRectangleUnnormalised)
{
    const Annotation a = f.add(rectangle({ 100, 100, 50, 40 }));
    f.store->setSelectedID(a.id);
    f.drag({ 150, 140 }, { 80, 70 });
    EXPECT_EQ(current(a).p1, QPointF(100, 100));
    EXPECT_EQ(current(a).p2, QPointF(80, 70));
}

// applyResize() takes the annotation as it was before the resize and the total offset, and writes
// the result to its first argument.
TEST(SelectionHandles, RoundLoupeHandles_KeepItSquare)
{
    Annotation loupe(AnnotationKind::magnifier, { 100, 100 }, { 180, 180 });
    loupe.magnifierRound = true;
    struct Case
    {
        HandleID handle;
        QPointF offset;
        QPointF p1;
        QPointF p2;
    };
    // The loupe starts 80 × 80. For nw the sides would become 110 and 90; 110 is kept and measured
    // from the fixed corner, so p1 = 180 − 110 = 70 on both axes. For se, 85 and 100 give 100. An
    // edge handle uses one axis: n makes it 100 tall and as wide, growing to the right, and w
    // ignores its offset of 7 down.
    for (const Case &c : {
             // The east edge 40 further: 40 taller too, growing downward.
             Case { HandleID::e, { 40, 0 }, { 100, 100 }, { 220, 220 } },
             // A corner keeps the larger side, anchored at the opposite corner.
             Case { HandleID::nw, { -30, -10 }, { 70, 70 }, { 180, 180 } },
             Case { HandleID::se, { 5, 20 }, { 100, 100 }, { 200, 200 } },
             Case { HandleID::n, { 0, -20 }, { 100, 80 }, { 200, 180 } },
             Case { HandleID::w, { -20, 7 }, { 80, 100 }, { 180, 200 } },
         }) {
        // A fresh copy per case, while `loupe` stays the unchanged starting state.
        Annotation a = loupe;
        SelectionHandles::applyResize(a, loupe, c.handle, c.offset.x(), c.offset.y());
        EXPECT_EQ(a.p1, c.p1) << int(c.handle);
        EXPECT_EQ(a.p2, c.p2) << int(c.handle);
    }
    // A rectangular loupe resizes freely.
    loupe.magnifierRound = false;
    Annotation a = loupe;
    SelectionHandles::applyResize(a, loupe, HandleID::e, 40, 0);
    EXPECT_EQ(a.p2, QPointF(220, 180));
}

// The positions in the list matter, as the tests pick handles by index: the curve handle follows
// the two ends of an arrow, and the tail handle comes ninth on a stamp. A text has no handles at
// all.
TEST(SelectionHandles, HandleListsByKind)
{
    Annotation line(AnnotationKind::line, { 10, 10 }, { 100, 50 });
    EXPECT_EQ(SelectionHandles::handlePoints(line).size(), 2);
    Annotation arrow(AnnotationKind::arrow, { 10, 10 }, { 100, 10 });
    arrow.curved = true;
    const auto arrowHandles = SelectionHandles::handlePoints(arrow);
    // Stops the test on a wrong size, since the next lines index the list.
    ASSERT_EQ(arrowHandles.size(), 3);
    EXPECT_EQ(arrowHandles[2].id, HandleID::curve);
    // (0.5, −0.22) of a 90-point chord along +x: 19.8 points above its middle.
    EXPECT_NEAR(arrowHandles[2].position.x(), 55, 1e-9);
    EXPECT_NEAR(arrowHandles[2].position.y(), 10 - 19.8, 1e-9);
    EXPECT_TRUE(SelectionHandles::handlePoints(Annotation(AnnotationKind::text, { 0, 0 }, { 0, 0 })).isEmpty());
    Annotation stamp(AnnotationKind::stamp, { 80, 80 }, { 120, 120 });
    const auto stampHandles = SelectionHandles::handlePoints(stamp);
    ASSERT_EQ(stampHandles.size(), 9);
    EXPECT_EQ(stampHandles[8].id, HandleID::tail);
    // 0.6 × 34 = 20.4, so without a tail the spot is at (140.4, 100), right of the stamp and level
    // with its centre.
    EXPECT_EQ(stampHandles[8].position, QPointF(120 + 0.6 * 34, 100));
    // With a label right of the body the spot moves below it, off the label's text.
    stamp.stampLabel = QStringLiteral("Login");
    EXPECT_EQ(SelectionHandles::handlePoints(stamp)[8].position, QPointF(100, 120 + 0.6 * 34));
    const QRectF label = *AnnotationGeometry::stampLabelRect(stamp);
    // The second point is where the tail spot was before the stamp had a label. It must no longer
    // count as a handle once the label takes that place.
    for (const QPointF &onLabel : { label.center(), QPointF(120 + 0.6 * 34, 100) })
        EXPECT_EQ(SelectionHandles::handleHit(onLabel, stamp), std::nullopt) << onLabel.x();
}

TEST(SelectionHandles, HitRadiusIncludesNinePointsAndEarlierHandlesWin)
{
    const Annotation small = rectangle({ 100, 100, 10, 10 });
    EXPECT_EQ(SelectionHandles::handleHit({ 91, 100 }, small), HandleID::nw);
    EXPECT_EQ(SelectionHandles::handleHit({ 90.9, 100 }, small), std::nullopt);
    // Every handle of the small box is within reach of its centre; the first in the list wins.
    EXPECT_EQ(SelectionHandles::handleHit({ 105, 105 }, small), HandleID::nw);
}

// Removing the tail and pulling it out again are two drags and two undo steps. The second drag
// starts from where the first left the stamp.
TEST_F(SelectTool, TailHandle_RemovesTheTailNearTheStampAndPullsOneOut)
{
    Annotation stamp(AnnotationKind::stamp, { 80, 80 }, { 120, 120 });
    stamp.disc = true;
    stamp.tailAngle = 0.0;
    stamp.tailLength = 50;
    f.add(stamp);
    f.store->setSelectedID(stamp.id);
    // The tip sits 50 right of the centre (100, 100); pulled to 19 from the centre: less than
    // half the width (20), so the tail goes.
    f.drag({ 150, 100 }, { 119, 100 });
    EXPECT_FALSE(current(stamp).tailAngle.has_value());
    // Only the angle is cleared. The remembered length puts the handle at 120 + 0.6 × 50 = 150,
    // which is where the next drag takes hold of it.
    EXPECT_EQ(current(stamp).tailLength, 50);

    // Pulled out again from the spot 0.6 × 50 right of the stamp, downward.
    f.drag({ 150, 100 }, { 100, 160 });
    ASSERT_TRUE(current(stamp).tailAngle.has_value());
    // The release is straight below the centre (100, 100). With y growing downward that is a
    // quarter turn, and the distance of 60 becomes the new length.
    EXPECT_NEAR(*current(stamp).tailAngle, M_PI / 2, 1e-9);
    EXPECT_NEAR(current(stamp).tailLength, 60, 1e-9);
    EXPECT_EQ(f.undoDepth(), 2);
}

// The bend is stored relative to the chord, as fractions of its length along and across it. The
// chord is 100 long, so (60, 78) stands for (0.5, −0.22), and (60, 100) on the chord for (0.5, 0).
// The ends of the arrow don't move.
TEST_F(SelectTool, CurveHandle_MovesTheBend)
{
    Annotation arrow(AnnotationKind::arrow, { 10, 100 }, { 110, 100 });
    arrow.curved = true;
    arrow.lineWidth = 4;
    f.add(arrow);
    f.store->setSelectedID(arrow.id);
    // The bend sits at (60, 78); drag it 22 down onto the chord.
    f.drag({ 60, 78 }, { 60, 100 });
    EXPECT_NEAR(current(arrow).curveHandle.x(), 0.5, 1e-9);
    EXPECT_NEAR(current(arrow).curveHandle.y(), 0, 1e-9);
    EXPECT_EQ(current(arrow).p1, arrow.p1);
}

struct TapCase
{
    // Added to the clock between the two clicks, so the test needs no real waiting.
    qint64 gapMs;
    bool opens;
};

// A gap of exactly 500 ms is already too long. The text has p1 equal to p2, so the area that (110,
// 110) hits has to come from its string and not from its corners.
TEST_F(SelectTool, DoubleTapOnText_OpensItWithinHalfASecond)
{
    for (const TapCase &c : { TapCase { 400, true }, TapCase { 500, false } }) {
        CanvasFixture g;
        g.store->setTool(Tool::select);
        Annotation text(AnnotationKind::text, { 100, 100 }, { 100, 100 });
        text.text = QStringLiteral("Done");
        g.add(text);
        g.click({ 110, 110 });
        g.clock += c.gapMs;
        g.click({ 110, 110 });
        EXPECT_EQ(g.interaction->editingTextID().has_value(), c.opens) << c.gapMs;
        if (c.opens) {
            EXPECT_EQ(g.interaction->editingField(), CanvasInteraction::EditField::text);
            EXPECT_FALSE(g.interaction->editingIsNew());
            // The canvas leaves the text out while it is edited, so that it isn't shown a second
            // time beside the field.
            EXPECT_EQ(g.interaction->hiddenWhileEditingID(), text.id);
        }
    }
}

// A number stamp opens its number and the other stamp its label. No time passes between the end of
// the first pair and the click at (300, 100), yet that click opens nothing by itself: it is on
// another stamp and starts a pair of its own.
TEST_F(SelectTool, DoubleTapOnStamps_EditsTheNumberOrTheLabel)
{
    Annotation numbered(AnnotationKind::stamp, { 80, 80 }, { 120, 120 });
    numbered.stamp = StampKind::number;
    numbered.text = QStringLiteral("3");
    Annotation check(AnnotationKind::stamp, { 280, 80 }, { 320, 120 });
    f.add(numbered);
    f.add(check);
    f.click({ 100, 100 });
    f.clock += 100;
    f.click({ 100, 100 });
    EXPECT_EQ(f.interaction->editingTextID(), numbered.id);
    EXPECT_EQ(f.interaction->editingField(), CanvasInteraction::EditField::text);
    EXPECT_FALSE(f.interaction->hiddenWhileEditingID().has_value()); // a stamp stays drawn

    f.click({ 300, 100 }); // ends the first edit
    f.clock += 100;
    f.click({ 300, 100 });
    EXPECT_EQ(f.interaction->editingTextID(), check.id);
    EXPECT_EQ(f.interaction->editingField(), CanvasInteraction::EditField::stampLabel);
}

// Being quick is not enough: a rectangle has nothing to edit, and two taps 100 ms apart on
// different texts aren't a pair.
TEST_F(SelectTool, TapsOnARectangleOrOnTwoDifferentTexts_NeverOpenAnEdit)
{
    f.add(rectangle({ 300, 300, 50, 40 }));
    f.click({ 320, 320 });
    f.clock += 100;
    f.click({ 320, 320 });
    EXPECT_FALSE(f.interaction->editingTextID().has_value());

    Annotation one(AnnotationKind::text, { 100, 100 }, { 100, 100 });
    one.text = QStringLiteral("one");
    Annotation two(AnnotationKind::text, { 100, 200 }, { 100, 200 });
    two.text = QStringLiteral("two");
    f.add(one);
    f.add(two);
    f.click({ 110, 110 });
    f.clock += 100;
    f.click({ 110, 210 });
    EXPECT_FALSE(f.interaction->editingTextID().has_value());
}

// Moving by 2 is past the move limit of one point, so the text now starts at (102, 100) and the
// clicks at (112, 110) meet the same spot on it. If the drag counted as a tap, the first of them
// would already open the text.
TEST_F(SelectTool, ReleaseWithinFourPoints_IsATapOnlyWhenNothingMoved)
{
    Annotation text(AnnotationKind::text, { 100, 100 }, { 100, 100 });
    text.text = QStringLiteral("Done");
    f.add(text);
    // A drag that moved the text is no tap, however short; the two clicks after it are.
    f.drag({ 110, 110 }, { 112, 110 }); // moves the text by 2: not a tap
    f.clock += 100;
    f.click({ 112, 110 });
    EXPECT_FALSE(f.interaction->editingTextID().has_value());
    f.clock += 100;
    f.click({ 112, 110 });
    EXPECT_TRUE(f.interaction->editingTextID().has_value());
}

// The limit of four is inclusive and applies per axis, as (4, 4) is about 5.66 away and still a
// tap. The click after it starts a new pair; the click 200 ms later completes that pair, because
// the drag of 4.5 in between was no tap.
TEST_F(SelectTool, EmptySpotDragOfFourByFour_CountsAsATap)
{
    Annotation text(AnnotationKind::text, { 100, 100 }, { 100, 100 });
    text.text = QStringLiteral("Done");
    f.add(text);
    f.click({ 110, 110 });
    f.clock += 100;
    f.drag({ 500, 500 }, { 504, 504 }); // a tap on nothing breaks the pair
    f.clock += 100;
    f.click({ 110, 110 });
    EXPECT_FALSE(f.interaction->editingTextID().has_value());

    f.clock += 100;
    f.drag({ 500, 500 }, { 504.5, 500 }); // not a tap: the pair is not broken
    f.clock += 100;
    f.click({ 110, 110 });
    EXPECT_TRUE(f.interaction->editingTextID().has_value());
}

// The press selects the rectangle and begins a move, then the deletion takes it away mid-gesture.
// The remaining events must cope with an id the store no longer has, and must add no step.
TEST_F(SelectTool, ChangeEventsAfterTheSelectionWasDeleted_DoNothing)
{
    const Annotation a = f.add(rectangle({ 100, 100, 50, 40 }));
    f.interaction->press({ 120, 120 });
    f.store->deleteSelected();
    f.interaction->move({ 160, 160 });
    f.interaction->release({ 160, 160 });
    EXPECT_TRUE(f.store->annotations().isEmpty());
    EXPECT_EQ(f.undoDepth(), 1); // only the deletion
}

struct NudgeCase
{
    int key;
    Qt::KeyboardModifiers modifiers;
    QPointF offset;
};

// Shift makes the step ten, also together with Control; Alt alone leaves it at one. The offsets
// add up over the cases, from (100, 100) to (120, 109).
TEST_F(SelectTool, ArrowKeys_NudgeOneOrTenPointsAsOneStepEach)
{
    const Annotation a = f.add(rectangle({ 100, 100, 50, 40 }));
    f.store->setSelectedID(a.id);
    QPointF expected = a.p1;
    const NudgeCase cases[] = {
        { Qt::Key_Right, Qt::NoModifier, { 1, 0 } },
        { Qt::Key_Right, Qt::ShiftModifier, { 10, 0 } },
        { Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier, { 10, 0 } },
        { Qt::Key_Up, Qt::NoModifier, { 0, -1 } },
        { Qt::Key_Down, Qt::ShiftModifier, { 0, 10 } },
        { Qt::Key_Left, Qt::AltModifier, { -1, 0 } },
    };
    for (const NudgeCase &c : cases) {
        EXPECT_TRUE(f.interaction->handleKeyPress(c.key, c.modifiers));
        expected += c.offset;
        EXPECT_EQ(current(a).p1, expected);
        // Both corners move alike, so the size stays the same.
        EXPECT_EQ(current(a).p2 - current(a).p1, a.p2 - a.p1);
    }
    EXPECT_EQ(f.undoDepth(), 6);
}

// A return of false says the key was not used here. Each of the three refusals must also leave the
// annotation and the undo history alone.
TEST_F(SelectTool, NudgeIsIgnoredWithoutSelectionForOtherKeysAndUnderOtherTools)
{
    const Annotation a = f.add(rectangle({ 100, 100, 50, 40 }));
    EXPECT_FALSE(f.interaction->handleKeyPress(Qt::Key_Right, Qt::NoModifier));
    f.store->setSelectedID(a.id);
    EXPECT_FALSE(f.interaction->handleKeyPress(Qt::Key_A, Qt::NoModifier));
    f.store->setTool(Tool::arrow);
    EXPECT_FALSE(f.interaction->handleKeyPress(Qt::Key_Right, Qt::NoModifier));
    EXPECT_EQ(current(a).p1, a.p1);
    EXPECT_FALSE(f.store->canUndo());
}

// The stroke is kept in `points`, apart from p1 and p2, so a move has to shift both or the handles
// would part from the line. The pen is selected through the store because a click on its body
// doesn't select it.
TEST_F(SelectTool, NudgingAPen_MovesItsStrokeToo)
{
    Annotation pen(AnnotationKind::pen, { 10, 10 }, { 10, 10 });
    pen.points = { { 10, 10 }, { 20, 25 } };
    f.add(pen);
    f.store->setSelectedID(pen.id);
    EXPECT_TRUE(f.interaction->handleKeyPress(Qt::Key_Left, Qt::ShiftModifier));
    EXPECT_EQ(current(pen).points, (QList<QPointF> { { 0, 10 }, { 10, 25 } }));
    EXPECT_EQ(current(pen).p1, QPointF(0, 10));
}

} // namespace
