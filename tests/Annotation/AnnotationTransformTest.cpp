/*
 * Checks how an annotation's positions, angles and lengths follow when the image under it is
 * turned, mirrored, resized or cropped. A table runs one sample through six mappings, compares the
 * touched fields with fixed values, then copies them back to show the rest is unchanged. Further
 * tests chain mappings, keep a missing tail angle missing and map a list. Turns and mirrors take
 * the image size before the mapping, so chained quarter turns must swap width and height.
 */
#include <cmath>
#include <functional>
#include <numbers>

#include <gtest/gtest.h>

#include "Annotation/AnnotationTransform.h"

using namespace glimark;
namespace AT = glimark::AnnotationTransform;

namespace {

constexpr double pi = std::numbers::pi;
// Width and height differ, so mixing them up shows: turning (100, 50) clockwise gives x = 600 - 50
// = 550, not 800 - 50 = 750.
const QSizeF kSize(800, 600);

// A stamp with a tail, a curved arrow's handle and a pen path at once, so one record shows every
// field the mappings touch; the style fields prove that nothing else changes.
Annotation sample()
{
    Annotation a(AnnotationKind::stamp, QPointF(100, 50), QPointF(140, 90));
    a.points = { QPointF(10, 20), QPointF(30, 40) };
    // Zero is a value, not a missing angle, so the mapped copy must have a tail angle too.
    a.tailAngle = 0;
    a.curveHandle = QPointF(0.5, -0.22);
    a.lineWidth = 4;
    a.fontSize = 18;
    a.tailLength = 34;
    a.colorHex = QStringLiteral("#123456");
    a.text = QStringLiteral("7");
    a.stampLabel = QStringLiteral("label");
    a.imageData = QByteArray("png");
    a.disc = true;
    a.curved = true;
    a.filled = true;
    a.magnification = 3;
    return a;
}

void expectNear(QPointF actual, QPointF expected, const char *what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << what;
}

// One mapping and the result expected for sample(). The lambdas give mappings with different
// parameters one signature; lengthFactor applies to line width, font size and tail length alike.
struct MappingCase
{
    const char *name;
    std::function<Annotation(const Annotation &)> map;
    QPointF p1, p2, pen0, pen1;
    double tailAngle;
    QPointF curveHandle;
    double lengthFactor;
};

} // namespace

// Clockwise takes (x, y) to (600 - y, x), counter-clockwise to (y, 800 - x). A left-right mirror
// turns tail angle 0 into pi and a top-bottom one leaves it 0; both negate the handle's y. The
// resize halves x and keeps y, and lengths follow the 0.5, so line width 4 becomes 2.
TEST(AnnotationTransform, MapsEveryTouchedField_AsTheTableSays)
{
    const MappingCase cases[] = {
        { "turn clockwise", [](const Annotation &a) { return AT::rotated(a, true, kSize); }, QPointF(550, 100),
            QPointF(510, 140), QPointF(580, 10), QPointF(560, 30), pi / 2, QPointF(0.5, -0.22), 1 },
        { "turn counter-clockwise", [](const Annotation &a) { return AT::rotated(a, false, kSize); }, QPointF(50, 700),
            QPointF(90, 660), QPointF(20, 790), QPointF(40, 770), -pi / 2, QPointF(0.5, -0.22), 1 },
        { "mirror left-right", [](const Annotation &a) { return AT::flipped(a, true, kSize); }, QPointF(700, 50),
            QPointF(660, 90), QPointF(790, 20), QPointF(770, 40), pi, QPointF(0.5, 0.22), 1 },
        { "mirror top-bottom", [](const Annotation &a) { return AT::flipped(a, false, kSize); }, QPointF(100, 550),
            QPointF(140, 510), QPointF(10, 580), QPointF(30, 560), 0, QPointF(0.5, 0.22), 1 },
        { "resize", [](const Annotation &a) { return AT::resized(a, 0.5, 1); }, QPointF(50, 50), QPointF(70, 90),
            QPointF(5, 20), QPointF(15, 40), 0, QPointF(0.5, -0.22), 0.5 },
        { "crop", [](const Annotation &a) { return AT::cropped(a, QPointF(10, 5)); }, QPointF(90, 45), QPointF(130, 85),
            QPointF(0, 15), QPointF(20, 35), 0, QPointF(0.5, -0.22), 1 },
    };
    const Annotation original = sample();
    for (const MappingCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Annotation mapped = c.map(original);
        expectNear(mapped.p1, c.p1, "p1");
        expectNear(mapped.p2, c.p2, "p2");
        // Must stop on a wrong count, because the next checks index both points.
        ASSERT_EQ(mapped.points.size(), 2);
        expectNear(mapped.points[0], c.pen0, "pen point 0");
        expectNear(mapped.points[1], c.pen1, "pen point 1");
        ASSERT_TRUE(mapped.tailAngle.has_value());
        EXPECT_NEAR(*mapped.tailAngle, c.tailAngle, 1e-12);
        expectNear(mapped.curveHandle, c.curveHandle, "curve handle");
        EXPECT_DOUBLE_EQ(mapped.lineWidth, 4 * c.lengthFactor);
        EXPECT_DOUBLE_EQ(mapped.fontSize, 18 * c.lengthFactor);
        EXPECT_DOUBLE_EQ(mapped.tailLength, 34 * c.lengthFactor);

        // Put the mapped fields back: whatever remains must be untouched.
        Annotation restored = mapped;
        restored.p1 = original.p1;
        restored.p2 = original.p2;
        restored.points = original.points;
        restored.tailAngle = original.tailAngle;
        restored.curveHandle = original.curveHandle;
        restored.lineWidth = original.lineWidth;
        restored.fontSize = original.fontSize;
        restored.tailLength = original.tailLength;
        EXPECT_EQ(restored, original);
    }
}

TEST(AnnotationTransform, TurnsCompose_AndUndoEachOther)
{
    Annotation a(AnnotationKind::arrow, QPointF(100, 50), QPointF(300, 400));
    const Annotation once = AT::rotated(a, true, kSize);
    // After one turn the image is 600 by 800, hence the transposed size. p1 goes from (100, 50) to
    // (550, 100), then to (800 - 100, 550) = (700, 550).
    const Annotation twice = AT::rotated(once, true, kSize.transposed());
    // Two clockwise quarter turns are half a turn of the first image.
    expectNear(twice.p1, QPointF(700, 550), "half turn p1");
    expectNear(twice.p2, QPointF(500, 200), "half turn p2");

    const Annotation back = AT::rotated(once, false, kSize.transposed());
    expectNear(back.p1, a.p1, "cw then ccw p1");
    expectNear(back.p2, a.p2, "cw then ccw p2");

    // Mirroring twice is exact in binary floating point for these values.
    const Annotation s = sample();
    // A mirror keeps the image size, so both calls take kSize; the x of p1 goes 100, 700, 100.
    EXPECT_EQ(AT::flipped(AT::flipped(s, true, kSize), true, kSize), s);
    EXPECT_EQ(AT::flipped(AT::flipped(s, false, kSize), false, kSize), s);
}

TEST(AnnotationTransform, AbsentTailAngle_StaysAbsent)
{
    Annotation a(AnnotationKind::stamp, QPointF(1, 2), QPointF(3, 4));
    // Guards the premise of the test: without an angle to start from, a mapping must not produce
    // one.
    ASSERT_FALSE(a.tailAngle.has_value());
    EXPECT_FALSE(AT::rotated(a, true, kSize).tailAngle.has_value());
    EXPECT_FALSE(AT::rotated(a, false, kSize).tailAngle.has_value());
    EXPECT_FALSE(AT::flipped(a, true, kSize).tailAngle.has_value());
    EXPECT_FALSE(AT::flipped(a, false, kSize).tailAngle.has_value());
    EXPECT_FALSE(AT::resized(a, 2, 3).tailAngle.has_value());
}

TEST(AnnotationTransform, ListMapping_KeepsOrderAndCount)
{
    const QList<Annotation> list { Annotation(AnnotationKind::line, QPointF(0, 0), QPointF(10, 10)),
        Annotation(AnnotationKind::text, QPointF(20, 30), QPointF(20, 30)) };
    const QList<Annotation> turned = AT::rotated(list, true, kSize);
    ASSERT_EQ(turned.size(), 2);
    EXPECT_EQ(turned[0].id, list[0].id);
    EXPECT_EQ(turned[1].id, list[1].id);
    // Checks the position as well as the order: (20, 30) turns to (600 - 30, 20).
    expectNear(turned[1].p1, QPointF(570, 20), "text anchor");
}
