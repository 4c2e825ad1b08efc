/*
 * Drives the canvas interaction with presses, moves and releases and checks the annotation that
 * ends up in the store. A drag creates a draft with the store's current style, further moves
 * reshape it, and the release keeps it as one undo step and selects it, or discards it when it is
 * too small. The cases also cover loupe sizing, pen points, tools that draw nothing, and drags
 * that are interrupted. Most tests build their own fixture, and loops over cases build one per
 * case, so that undo depth and selection start afresh.
 */
#include <gtest/gtest.h>

#include "Annotation/AnnotationGeometry.h"
#include "CanvasTestSupport.h"

using namespace glimark;
using glimark::test::CanvasFixture;

namespace {

// One drag and whether its drawing should survive the release.
struct DrawCase
{
    const char *name;
    Tool tool;
    QPointF from;
    QPointF to;
    bool kept;
};

class DrawingRelease : public ::testing::TestWithParam<DrawCase>
{
};

// Only what is strictly below 4 points is dropped; what stays is one undo step and the selection.
TEST_P(DrawingRelease, KeepsOrDiscardsByStrictFourPointRule)
{
    const DrawCase c = GetParam();
    CanvasFixture f;
    f.store->setTool(c.tool);
    f.drag(c.from, c.to);

    if (c.kept) {
        ASSERT_EQ(f.store->annotations().size(), 1);
        // The kind is derived from the tool, so a single body serves every drawing tool in the
        // table.
        EXPECT_EQ(f.only().kind, *annotationKind(c.tool));
        EXPECT_EQ(f.store->selectedID(), f.only().id);
        EXPECT_EQ(f.undoDepth(), 1);
    } else {
        // Discarding must leave no trace to undo: the annotation, the selection and the undo step
        // all go.
        EXPECT_TRUE(f.store->annotations().isEmpty());
        EXPECT_FALSE(f.store->selectedID().has_value());
        EXPECT_FALSE(f.store->canUndo());
        // The abandoned step still counts as a change.
        EXPECT_TRUE(f.store->hasUnsavedChanges());
    }
    // Kept or not, the release ends the draft; one left behind would tie the next drag to an old
    // drawing.
    EXPECT_FALSE(f.interaction->draftID().has_value());
}

// Boxes are measured by side and lines by length. A rectangle 100 wide and 3 high is dropped, as
// is one 3.99 wide, while the 4 by 4 one stays. The arrow over (3, 2) is about 3.6 long and goes,
// but the line over (3, 4) is 5 long and stays, although both its sides don't reach 5.
INSTANTIATE_TEST_SUITE_P(Canvas, DrawingRelease,
    ::testing::Values(DrawCase { "RectangleThin", Tool::rectangle, { 10, 10 }, { 110, 13 }, false },
        DrawCase { "RectangleFourByFour", Tool::rectangle, { 10, 10 }, { 14, 14 }, true },
        DrawCase { "RectangleJustUnder", Tool::rectangle, { 10, 10 }, { 13.99, 50 }, false },
        DrawCase { "EllipseClick", Tool::ellipse, { 10, 10 }, { 10, 10 }, false },
        DrawCase { "HighlightClick", Tool::highlight, { 10, 10 }, { 10, 10 }, false },
        DrawCase { "PixelateKept", Tool::pixelate, { 10, 10 }, { 60, 40 }, true },
        DrawCase { "SpotlightClick", Tool::spotlight, { 10, 10 }, { 10, 10 }, false },
        DrawCase { "ArrowShort", Tool::arrow, { 10, 10 }, { 13, 12 }, false },
        DrawCase { "ArrowExactlyFour", Tool::arrow, { 10, 10 }, { 14, 10 }, true },
        DrawCase { "LineClick", Tool::line, { 10, 10 }, { 10, 10 }, false },
        DrawCase { "LineDiagonal", Tool::line, { 10, 10 }, { 13, 14 }, true },
        DrawCase { "PenClick", Tool::pen, { 10, 10 }, { 10, 10 }, false },
        DrawCase { "PenStroke", Tool::pen, { 10, 10 }, { 60, 40 }, true }),
    [](const ::testing::TestParamInfo<DrawCase> &info) { return std::string(info.param.name); });

TEST(CanvasDrawing, LoupeClick_BecomesA160SquareCentredOnThePress)
{
    CanvasFixture f;
    f.store->setTool(Tool::magnifier);
    // A click is too small to be a drawing, but a loupe gets a default size instead of being
    // dropped: 80 units each way from (200, 150) give (120, 70) and (280, 230).
    f.click({ 200, 150 });

    ASSERT_EQ(f.store->annotations().size(), 1);
    EXPECT_EQ(f.only().p1, QPointF(120, 70));
    EXPECT_EQ(f.only().p2, QPointF(280, 230));
    EXPECT_EQ(f.store->selectedID(), f.only().id);
    // The enlargement belongs to the same step as the creation, so one undo removes the loupe
    // entirely.
    f.store->undo();
    EXPECT_TRUE(f.store->annotations().isEmpty());
    EXPECT_FALSE(f.store->canUndo());
}

// The pointer's final position and the corner expected once the box has been squared.
struct LoupeCase
{
    QPointF to;
    QPointF p2;
};

TEST(CanvasDrawing, RoundLoupeDrag_StaysSquareTowardThePointersQuadrant)
{
    // The longer side wins and each axis keeps its own direction. From (100, 100) to (130, 90) the
    // offsets are 30 and -10, so the side is 30 and the corner (130, 70). To (60, 120) they are
    // -40 and 20, giving (60, 140); to (90, 50) the side is 50, giving (50, 50).
    for (const LoupeCase &c : { LoupeCase { { 130, 90 }, { 130, 70 } }, LoupeCase { { 60, 120 }, { 60, 140 } },
             LoupeCase { { 90, 50 }, { 50, 50 } } }) {
        CanvasFixture f;
        f.store->setTool(Tool::magnifier);
        f.store->setNextStyle(AnnotationKind::magnifier, &Annotation::magnifierRound, true);
        // The extra point keeps the end position from being the first change of the drag, which is
        // not squared.
        f.drag({ 100, 100 }, c.to, { { 101, 101 } });
        ASSERT_EQ(f.store->annotations().size(), 1);
        EXPECT_EQ(f.only().p2, c.p2) << c.to.x() << "," << c.to.y();
        EXPECT_TRUE(f.only().magnifierRound);
    }
}

TEST(CanvasDrawing, RectangularLoupe_FollowsThePointerFreely)
{
    CanvasFixture f;
    f.store->setTool(Tool::magnifier);
    f.store->setNextStyle(AnnotationKind::magnifier, &Annotation::magnifierRound, false);
    f.drag({ 100, 100 }, { 130, 90 }, { { 101, 101 } });
    EXPECT_EQ(f.only().p2, QPointF(130, 90));
}

TEST(CanvasDrawing, FirstChangeOfALoupe_IsNotSquared)
{
    CanvasFixture f;
    f.store->setTool(Tool::magnifier);
    // Calling dragChanged directly lets the first change already carry a distance, where a press
    // would start at zero. That change creates the loupe with its corner at the pointer; repeating
    // the same value takes the update path, which squares it.
    f.interaction->dragChanged({ { 100, 100 }, { 130, 90 } });
    EXPECT_EQ(f.only().p2, QPointF(130, 90));
    f.interaction->dragChanged({ { 100, 100 }, { 130, 90 } });
    EXPECT_EQ(f.only().p2, QPointF(130, 70));
}

TEST(CanvasDrawing, NewArrow_TakesTheStoresArrowStyleAndLeavesOtherFieldsAtTheirInitialValues)
{
    CanvasFixture f;
    f.store->setTool(Tool::arrow);
    f.store->setColorHex(QStringLiteral("#00FF00"));
    f.store->setLineWidth(7);
    f.store->setNextStyle(AnnotationKind::arrow, &Annotation::curved, true);
    f.store->setNextStyle(AnnotationKind::arrow, &Annotation::doubleHeaded, true);
    f.store->setNextStyle(AnnotationKind::arrow, &Annotation::arrowHead, ArrowHeadStyle::concave);
    // Set on another kind on purpose, to show that styles are stored per kind and don't leak into
    // the arrow.
    f.store->setNextStyle(AnnotationKind::rectangle, &Annotation::filled, true);
    f.drag({ 10, 10 }, { 100, 50 });

    const Annotation &a = f.only();
    EXPECT_EQ(a.kind, AnnotationKind::arrow);
    EXPECT_EQ(a.p1, QPointF(10, 10));
    EXPECT_EQ(a.p2, QPointF(100, 50));
    EXPECT_EQ(a.colorHex, QStringLiteral("#00FF00"));
    EXPECT_EQ(a.lineWidth, 7);
    EXPECT_TRUE(a.curved);
    EXPECT_TRUE(a.doubleHeaded);
    EXPECT_EQ(a.arrowHead, ArrowHeadStyle::concave);
    // Not set by this test, so this is the initial handle position, as the font size, tail length
    // and magnification below are initial values too.
    EXPECT_EQ(a.curveHandle, QPointF(0.5, -0.22));
    EXPECT_FALSE(a.filled); // the rectangle's fill is not the arrow's
    EXPECT_EQ(a.fontSize, 18);
    EXPECT_EQ(a.tailLength, 34);
    EXPECT_EQ(a.magnification, 2);
}

TEST(CanvasDrawing, EachKindTakesItsOwnStyleFromTheStore)
{
    CanvasFixture f;
    f.store->setNextStyle(AnnotationKind::rectangle, &Annotation::filled, true);
    f.store->setNextStyle(AnnotationKind::ellipse, &Annotation::filled, false);
    f.store->setNextStyle(AnnotationKind::pixelate, &Annotation::obscure, ObscureStyle::blur);
    f.store->setNextStyle(AnnotationKind::pixelate, &Annotation::obscureStrength, 0.3);
    f.store->setNextStyle(AnnotationKind::highlight, &Annotation::highlightOpacity, 0.7);
    f.store->setNextStyle(AnnotationKind::spotlight, &Annotation::spotEllipse, false);
    f.store->setNextStyle(AnnotationKind::spotlight, &Annotation::spotDim, 0.8);
    f.store->setNextStyle(AnnotationKind::magnifier, &Annotation::magnification, 3);
    f.store->setNextStyle(AnnotationKind::magnifier, &Annotation::magnifierRound, false);

    // Returns a copy of the newest annotation, so the result stays valid while later drags add to
    // the list. Every drag starts at the same point, over the earlier marks, and must still create
    // a new one.
    const auto drawn = [&f](Tool tool) {
        f.store->setTool(tool);
        f.drag({ 10, 10 }, { 60, 60 });
        return f.store->annotations().constLast();
    };
    EXPECT_TRUE(drawn(Tool::rectangle).filled);
    EXPECT_FALSE(drawn(Tool::ellipse).filled);
    const Annotation pixelate = drawn(Tool::pixelate);
    EXPECT_EQ(pixelate.obscure, ObscureStyle::blur);
    EXPECT_DOUBLE_EQ(pixelate.obscureStrength, 0.3);
    EXPECT_DOUBLE_EQ(drawn(Tool::highlight).highlightOpacity, 0.7);
    const Annotation spot = drawn(Tool::spotlight);
    EXPECT_FALSE(spot.spotEllipse);
    EXPECT_DOUBLE_EQ(spot.spotDim, 0.8);
    const Annotation loupe = drawn(Tool::magnifier);
    EXPECT_DOUBLE_EQ(loupe.magnification, 3);
    EXPECT_FALSE(loupe.magnifierRound);
    // Other kinds keep the initial values of these fields.
    const Annotation line = drawn(Tool::line);
    EXPECT_FALSE(line.filled);
    EXPECT_EQ(line.obscure, ObscureStyle::pixelate);
    EXPECT_DOUBLE_EQ(line.highlightOpacity, 0.45);
    EXPECT_TRUE(line.magnifierRound);
}

TEST(CanvasDrawing, StyleChangedWhileDrawing_DoesNotChangeTheDrawing)
{
    CanvasFixture f;
    f.store->setTool(Tool::rectangle);
    f.store->setColorHex(QStringLiteral("#112233"));
    // The style is taken up when the drawing begins, so the colour set after this press applies
    // only to later drawings.
    f.interaction->press({ 10, 10 });
    f.store->setColorHex(QStringLiteral("#445566"));
    f.interaction->move({ 50, 50 });
    f.interaction->release({ 50, 50 });
    EXPECT_EQ(f.only().colorHex, QStringLiteral("#112233"));
}

TEST(CanvasDrawing, PenStroke_KeepsEveryEventAndItsAnchorsStayWhereTheStrokeBegan)
{
    CanvasFixture f;
    f.store->setTool(Tool::pen);
    f.interaction->press({ 10, 10 });
    f.interaction->move({ 12, 11 });
    f.interaction->move({ 12, 11 }); // repeated points are kept too
    f.interaction->move({ 20, 30 });
    // Releasing where the last move ended adds no fifth point: the press and three moves account
    // for the four expected.
    f.interaction->release({ 20, 30 });

    const Annotation &pen = f.only();
    EXPECT_EQ(pen.points, (QList<QPointF> { { 10, 10 }, { 12, 11 }, { 12, 11 }, { 20, 30 } }));
    EXPECT_EQ(pen.p1, QPointF(10, 10));
    EXPECT_EQ(pen.p2, QPointF(10, 10)); // the press is the first change event
    EXPECT_EQ(f.undoDepth(), 1);
}

TEST(CanvasDrawing, LongDrawing_IsOneUndoStep)
{
    CanvasFixture f;
    f.store->setTool(Tool::ellipse);
    QList<QPointF> path;
    // Adds 49 positions between press and release. The many updates must share the step opened at
    // the start, or a single undo would only take back the last movement.
    for (int i = 1; i < 50; ++i)
        path << QPointF(10 + i, 10 + i);
    f.drag({ 10, 10 }, { 80, 90 }, path);
    EXPECT_EQ(f.undoDepth(), 1);
    f.store->undo();
    EXPECT_TRUE(f.store->annotations().isEmpty());
}

TEST(CanvasDrawing, CropAndFrameTools_CreateNothing)
{
    // These tools have no annotation to draw, so even a long drag must leave the store and the
    // undo history untouched.
    for (Tool tool : { Tool::crop, Tool::frame }) {
        CanvasFixture f;
        f.store->setTool(tool);
        f.drag({ 10, 10 }, { 200, 200 });
        EXPECT_TRUE(f.store->annotations().isEmpty());
        EXPECT_FALSE(f.store->canUndo());
        EXPECT_FALSE(f.interaction->draftID().has_value());
    }
}

TEST(CanvasDrawing, DragWhoseReleaseNeverCame_IsSettledByTheNextPress)
{
    CanvasFixture f;
    f.store->setTool(Tool::rectangle);
    f.interaction->press({ 10, 10 });
    f.interaction->move({ 12, 11 }); // too small, and its release is lost
    // A press while a draft is still open first settles the old one. At 2 by 1 it is too small and
    // goes together with its undo step, which is why only one step remains at the end.
    f.interaction->press({ 100, 100 });
    f.interaction->move({ 160, 150 });
    f.interaction->release({ 160, 150 });

    ASSERT_EQ(f.store->annotations().size(), 1);
    EXPECT_EQ(f.only().p1, QPointF(100, 100));
    EXPECT_EQ(f.only().p2, QPointF(160, 150));
    EXPECT_EQ(f.undoDepth(), 1);
}

TEST(CanvasDrawing, DrawingRemovedDuringTheDrag_IsLeftAlone)
{
    CanvasFixture f;
    f.store->setTool(Tool::rectangle);
    f.interaction->press({ 10, 10 });
    f.interaction->move({ 50, 50 });
    f.store->undo(); // the drawing disappears under the pointer
    // The draft's annotation no longer exists, so this move and the release must neither bring it
    // back nor touch another; the release still has to clear the draft id.
    f.interaction->move({ 90, 90 });
    f.interaction->release({ 90, 90 });
    EXPECT_TRUE(f.store->annotations().isEmpty());
    EXPECT_FALSE(f.interaction->draftID().has_value());
}

} // namespace
