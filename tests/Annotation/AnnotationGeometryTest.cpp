/*
 * Checks the geometry of annotations with hand-computed numbers: rectangles, stamp tails and
 * labels, hit testing, curved arrows, and the polyline helpers for measuring and trimming paths.
 * Most cases build a small mark, change one or two fields and compare the resulting point or
 * rectangle. Coordinates are those of a screen, with y growing downwards, which decides the sign
 * of angles and curve offsets. Hit tests put points just inside and just outside a limit, so a
 * changed tolerance or a swapped comparison shows up.
 */
#include "Annotation/AnnotationGeometry.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

namespace glimark {
namespace {

using namespace AnnotationGeometry;

// Compares the axes separately and prints the other coordinate on failure, so one message gives
// the whole point.
void expectPoint(QPointF actual, QPointF expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance) << "y " << actual.y();
    EXPECT_NEAR(actual.y(), expected.y(), tolerance) << "x " << actual.x();
}

void expectRect(const QRectF &actual, const QRectF &expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

Annotation stamp()
{
    // Anchors given bottom-right first: the rectangle must still come out normalised.
    return Annotation(AnnotationKind::stamp, { 140, 140 }, { 100, 100 });
}

TEST(AnnotationGeometryTest, Rect_IsNormalisedWhateverTheAnchorOrder)
{
    expectRect(rect(stamp()), QRectF(100, 100, 40, 40));
    expectRect(rect(Annotation(AnnotationKind::rectangle, { 10, 60 }, { 110, 10 })), QRectF(10, 10, 100, 50));
    expectRect(stampDiscRect(stamp()), QRectF(100, 100, 40, 40));
}

// The stamp spans 100 to 140, so its centre is (120, 120) and its half width 20. The tail length
// is therefore held between 28 and 60, measured from the centre. A length of 34 at angle 0 ends at
// x = 154, while 100 becomes 60 and ends at 180. A quarter turn points down the screen.
TEST(AnnotationGeometryTest, TailTip_IsBoundedByTheStampWidth)
{
    struct Case
    {
        double angle;
        double length;
        QPointF tip;
    };
    const Case cases[] = {
        { 0, 34, { 154, 120 } },
        { 0, 100, { 180, 120 } }, // capped at 3 × half width
        { 0, 10, { 148, 120 } }, // raised to 1.4 × half width
        { std::numbers::pi / 2, 34, { 120, 154 } },
    };
    for (const Case &c : cases) {
        Annotation a = stamp();
        a.tailAngle = c.angle;
        a.tailLength = c.length;
        const auto tip = tailTip(a);
        ASSERT_TRUE(tip.has_value());
        expectPoint(*tip, c.tip);
    }
}

TEST(AnnotationGeometryTest, StampBoundingRect_JoinsLabelAndTail)
{
    Annotation a = stamp();
    EXPECT_FALSE(tailTip(a).has_value());
    EXPECT_FALSE(stampLabelRect(a).has_value());
    // With neither tail nor label the box is just the stamp's rectangle.
    expectRect(boundingRect(a), rect(a));

    a.stampLabel = QStringLiteral("OK");
    const auto label = stampLabelRect(a);
    ASSERT_TRUE(label.has_value());
    // The label sits right of the stamp and is centred on its middle: 109 plus half of 22 is 120.
    expectRect(*label, QRectF(144.84, 109, 38.28, 22));

    a.tailAngle = 0;
    // The right edge is the label's, 144.84 + 38.28 = 183.12, giving a width of 83.12. The tail
    // tip at x = 154 lies inside that, so it adds nothing.
    expectRect(boundingRect(a), QRectF(100, 100, 83.12, 40));

    // A tail pointing up-left grows the box the other way.
    a.tailAngle = std::numbers::pi;
    // The default tail length of 34 puts the tip at 120 - 34 = 86, and 183.12 - 86 = 97.12.
    expectRect(boundingRect(a), QRectF(86, 100, 97.12, 40));
}

TEST(AnnotationGeometryTest, StampLabelWidth_CountsGraphemeClusters)
{
    // The emoji literal below is split in two because a hex escape takes in every hex digit that
    // follows: joined up, the "e" would become part of \xBD.
    Annotation a = stamp();
    a.stampLabel = QStringLiteral("ok");
    const double twoLetters = stampLabelRect(a)->width();
    // A thumbs-up with a skin tone, and an e with a combining accent: two characters as seen.
    a.stampLabel = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"
                                     "e\xCC\x81");
    // The text holds six UTF-16 units and four code points but two clusters, so counting either of
    // the former would make the label too wide.
    EXPECT_DOUBLE_EQ(stampLabelRect(a)->width(), twoLetters);
}

// Both fields are set on a rectangle, and neither may produce geometry or widen its box. Fields
// left over on a mark of another kind are thus harmless.
TEST(AnnotationGeometryTest, TailAndLabel_OnlyBelongToStamps)
{
    Annotation a(AnnotationKind::rectangle, { 140, 140 }, { 100, 100 });
    a.tailAngle = 0;
    a.stampLabel = QStringLiteral("OK");
    EXPECT_FALSE(tailTip(a).has_value());
    EXPECT_FALSE(stampLabelRect(a).has_value());
    expectRect(boundingRect(a), QRectF(100, 100, 40, 40));
}

// Width is estimated as 0.6 of the font size per character and height as 1.3 of it: 5 × 0.6 × 18 =
// 54 and 1.3 × 18 = 23.4. Empty text still gets a width of 24, so its box doesn't collapse. The
// far second anchor plays no part.
TEST(AnnotationGeometryTest, TextBoundingRect_EstimatesOneLine)
{
    Annotation a(AnnotationKind::text, { 10, 10 }, { 500, 500 });
    a.text = QStringLiteral("Hello");
    a.fontSize = 18;
    expectRect(boundingRect(a), QRectF(10, 10, 54, 23.4));
    a.text.clear();
    expectRect(boundingRect(a), QRectF(10, 10, 24, 23.4));
    // A line break is one more character, never a second line.
    a.text = QStringLiteral("Hell\no");
    expectRect(boundingRect(a), QRectF(10, 10, 64.8, 23.4));
}

// The stroke's points reach well outside the anchors, yet the box stays at the anchors. Code that
// needs the extent of the stroke has to measure the points itself.
TEST(AnnotationGeometryTest, PenBoundingRect_UsesAnchorsNotPoints)
{
    Annotation a(AnnotationKind::pen, { 0, 0 }, { 10, 10 });
    a.points = { { -50, -50 }, { 200, 200 } };
    expectRect(boundingRect(a), QRectF(0, 0, 10, 10));
}

// The reach is the line width plus 6, limit included: 10 for width 4 and 26 for width 20. Width 1
// would give 7 but reaches 8, so thin lines stay easy to grab. The same reach applies beyond the
// ends, which is why x = 110 hits and x = -10.5 misses.
TEST(AnnotationGeometryTest, StraightArrowHit_UsesWidthTolerance)
{
    struct Case
    {
        double width;
        QPointF point;
        bool hits;
    };
    const Case cases[] = {
        { 4, { 50, 10 }, true },
        { 4, { 50, 10.5 }, false },
        { 4, { -6, 0 }, true },
        { 4, { -10.5, 0 }, false },
        { 4, { 110, 0 }, true },
        { 1, { 50, 8 }, true },
        { 1, { 50, 8.5 }, false },
        { 20, { 50, 26 }, true },
        { 20, { 50, 26.5 }, false },
    };
    for (const Case &c : cases) {
        Annotation arrow(AnnotationKind::arrow, { 0, 0 }, { 100, 0 });
        arrow.lineWidth = c.width;
        EXPECT_EQ(contains(arrow, c.point), c.hits) << c.width << " " << c.point.x() << "," << c.point.y();
        Annotation line = arrow;
        line.kind = AnnotationKind::line;
        line.curved = true; // lines are never curved, whatever the flag says
        EXPECT_EQ(contains(line, c.point), c.hits) << "line " << c.point.x() << "," << c.point.y();
    }
}

// The box from (10, 10) to (110, 60) grows to (4, 4) to (116, 66). Its left and top edges count as
// inside, its right and bottom edges don't.
TEST(AnnotationGeometryTest, BoxHit_GrowsBySixAndExcludesMaximumEdges)
{
    const Annotation a(AnnotationKind::rectangle, { 10, 10 }, { 110, 60 });
    EXPECT_TRUE(contains(a, { 4, 10 }));
    EXPECT_TRUE(contains(a, { 4, 4 }));
    EXPECT_FALSE(contains(a, { 3.9, 30 }));
    EXPECT_FALSE(contains(a, { 116, 30 }));
    EXPECT_TRUE(contains(a, { 115.9, 30 }));
    EXPECT_FALSE(contains(a, { 50, 66 }));
    EXPECT_TRUE(contains(a, { 50, 65.9 }));
}

// Points lying on the stroke and on both anchors all miss, so these kinds can't be picked through
// this function.
TEST(AnnotationGeometryTest, PenAndPixelate_AreNeverHit)
{
    for (auto kind : { AnnotationKind::pen, AnnotationKind::pixelate }) {
        Annotation a(kind, { 0, 0 }, { 100, 100 });
        a.points = { { 0, 0 }, { 50, 50 }, { 100, 100 } };
        for (QPointF p : { QPointF(50, 50), QPointF(0, 0), QPointF(100, 100) })
            EXPECT_FALSE(contains(a, p));
    }
}

// The default handle (0.5, -0.22) means halfway along the chord and 0.22 of its length to the
// side, here 22 upwards. A quadratic curve passes its middle halfway between chord and control
// point, so the control point must lie twice as far out, at -44.
TEST(AnnotationGeometryTest, CurvedArrow_PassesThroughItsHandle)
{
    Annotation a(AnnotationKind::arrow, { 0, 0 }, { 100, 0 });
    a.curved = true;
    expectPoint(curveHandlePoint(a), { 50, -22 });
    expectPoint(curveControlPoint(a), { 50, -44 });

    const QList<QPointF> samples = curveSamples(a, 48);
    // A count of 48 segments yields 49 points, and index 24 is the middle of the curve.
    ASSERT_EQ(samples.size(), 49);
    EXPECT_EQ(samples.first(), QPointF(0, 0));
    EXPECT_EQ(samples.last(), QPointF(100, 0));
    expectPoint(samples[24], { 50, -22 });

    // The box follows the curve itself; including the control point would stretch it to y = -44.
    expectRect(boundingRect(a), QRectF(0, -22, 100, 22));
    EXPECT_TRUE(contains(a, { 50, -22 }));
    EXPECT_FALSE(contains(a, { 50, 0 })); // on the chord, but far from the curve
}

TEST(AnnotationGeometryTest, CurveHandleNormal_PointsRightOfTravel)
{
    // Travelling down the screen, "right of travel" is towards −x.
    Annotation a(AnnotationKind::arrow, { 0, 0 }, { 0, 100 });
    a.curveHandle = { 0.5, 0.1 };
    // Offset 0.1 of a length of 100 is 10 to the side, and 0.5 is halfway down.
    expectPoint(curveHandlePoint(a), { -10, 50 });
}

TEST(AnnotationGeometryTest, CurveSamples_EndsAreExactForAwkwardAnchors)
{
    Annotation a(AnnotationKind::arrow, { 0.1, 0.7 }, { 1234.567, -89.3 });
    a.curveHandle = { 0.3, 0.41 };
    const QList<QPointF> samples = curveSamples(a, 48);
    EXPECT_EQ(samples.first(), a.p1);
    EXPECT_EQ(samples.last(), a.p2);
    // Even a single segment returns both ends.
    EXPECT_EQ(curveSamples(a, 1).size(), 2);
}

// Turns a dragged point back into a handle relative to the chord, so the curve then passes through
// that point. The slanted arrow proves this where both axes mix.
TEST(AnnotationGeometryTest, CurveHandlePlacing_InvertsTheHandlePoint)
{
    Annotation a(AnnotationKind::arrow, { 0, 0 }, { 100, 0 });
    expectPoint(curveHandle(a, { 50, -22 }), { 0.5, -0.22 });

    Annotation slanted(AnnotationKind::arrow, { 12, 30 }, { -40, 170 });
    const QPointF q(77, 13);
    slanted.curveHandle = curveHandle(slanted, q);
    expectPoint(curveHandlePoint(slanted), q, 1e-9);

    Annotation collapsed(AnnotationKind::arrow, { 5, 5 }, { 5, 5 });
    collapsed.curveHandle = { 0.3, 0.7 };
    // Coinciding anchors give no direction or length to divide by, so the stored handle is kept.
    EXPECT_EQ(curveHandle(collapsed, { 80, 80 }), QPointF(0.3, 0.7));
}

TEST(AnnotationGeometryTest, Distance_HandlesDegenerateAndFarSegments)
{
    // A segment only 0.005 long is treated as its first point; measuring to the second would give
    // hypot(4, 3.995).
    EXPECT_DOUBLE_EQ(distance({ 5, 5 }, { 1, 1 }, { 1, 1.005 }), std::hypot(4.0, 4.0));
    EXPECT_DOUBLE_EQ(distance({ 5, 3 }, { 0, 0 }, { 10, 0 }), 3);
    EXPECT_DOUBLE_EQ(distance({ 13, 4 }, { 0, 0 }, { 10, 0 }), 5); // beyond the end: to the end point
    // Coordinates whose squares overflow intermediate sums still give a finite distance.
    EXPECT_NEAR(distance({ 3e160, 4e160 }, { 0, 0 }, { 0, 0 }), 5e160, 1e146);
}

// No points give a zero rectangle at the origin, and one point gives a zero-sized rectangle at
// that point.
TEST(AnnotationGeometryTest, Bounds_OfEmptyAndSinglePoint)
{
    expectRect(bounds({}), QRectF(0, 0, 0, 0));
    expectRect(bounds({ { 3, 4 } }), QRectF(3, 4, 0, 0));
    expectRect(bounds({ { 3, 4 }, { -1, 10 }, { 2, -2 } }), QRectF(-1, -2, 4, 12));
}

// The list starts with 0 even for an empty path, so its last entry can be read as the total
// length. The steps here are 5, from a 3-4-5 triangle, and 6.
TEST(PolylineTest, CumulativeLengths_RunAlongThePath)
{
    EXPECT_EQ(Polyline::cumulativeLengths({}), QList<double> { 0 });
    EXPECT_EQ(Polyline::cumulativeLengths({ { 3, 3 } }), QList<double> { 0 });
    EXPECT_EQ(Polyline::cumulativeLengths({ { 0, 0 }, { 3, 4 }, { 3, 10 } }), (QList<double> { 0, 5, 11 }));
}

// The path is 20 long. Trimming 2 and 3 keeps the stretch from 2 to 17 with the corner at 10 in
// between. A cut that lands on a corner must not list that corner twice. Trims that add up to the
// whole length, or more, leave nothing.
TEST(PolylineTest, Trimmed_CutsBothEnds)
{
    const QList<QPointF> path { { 0, 0 }, { 10, 0 }, { 20, 0 } };
    struct Case
    {
        double start;
        double end;
        QList<QPointF> expected;
    };
    // NaN makes ordered comparisons false, so a plain "too long" check would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        { 2, 3, { { 2, 0 }, { 10, 0 }, { 17, 0 } } },
        { 10, 0, { { 10, 0 }, { 20, 0 } } },
        { 0, 0, { { 0, 0 }, { 10, 0 }, { 20, 0 } } },
        { 10, 10, {} },
        { 15, 7, {} },
        { nan, 1, {} },
        { 1, nan, {} },
    };
    for (const Case &c : cases) {
        const QList<QPointF> result = Polyline::trimmed(path, c.start, c.end);
        ASSERT_EQ(result.size(), c.expected.size()) << c.start << " " << c.end;
        for (qsizetype i = 0; i < result.size(); ++i)
            expectPoint(result[i], c.expected[i]);
    }
    // A lone point has no length, so the result is empty even with nothing to trim.
    EXPECT_TRUE(Polyline::trimmed({ { 1, 1 } }, 0, 0).isEmpty());
    EXPECT_TRUE(Polyline::trimmed({}, 0, 0).isEmpty());
}

TEST(PolylineTest, Trimmed_SurvivesRepeatedPointsAndTwoPointPaths)
{
    // Repeated points make segments of zero length, which must not lead to a division by zero or
    // linger as extra points in the result.
    const QList<QPointF> repeated { { 0, 0 }, { 0, 0 }, { 0, 0 }, { 10, 0 } };
    const QList<QPointF> result = Polyline::trimmed(repeated, 1, 1);
    ASSERT_EQ(result.size(), 2);
    expectPoint(result.first(), { 1, 0 });
    expectPoint(result.last(), { 9, 0 });

    const QList<QPointF> two = Polyline::trimmed({ { 0, 0 }, { 0, 40 } }, 5, 10);
    ASSERT_EQ(two.size(), 2);
    expectPoint(two.first(), { 0, 5 });
    expectPoint(two.last(), { 0, 30 });
}

} // namespace
} // namespace glimark
