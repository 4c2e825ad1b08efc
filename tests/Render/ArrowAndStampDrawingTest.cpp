#include <cmath>
#include <numbers>

#include <QPainter>

#include <gtest/gtest.h>

#include "Render/ArrowDrawing.h"
#include "Render/DrawingSupport.h"
#include "Render/StampDrawing.h"

namespace glimark {
namespace {

void expectPoint(QPointF actual, QPointF expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

double halfWidthAt(const QPolygonF &outline, double x)
{
    // Largest |y| of the outline's vertices at a given x (body vertices come in ± pairs).
    double best = -1;
    for (const QPointF &p : outline) {
        if (std::abs(p.x() - x) < 1e-6)
            best = std::max(best, std::abs(p.y()));
    }
    return best;
}

TEST(ArrowDrawingTest, HeadSizesDependOnWidthOnly)
{
    struct Case
    {
        ArrowHeadStyle style;
        double width;
        double length;
        double headWidth;
        double inset;
    };
    const Case cases[] = {
        { ArrowHeadStyle::filled, 4, 14, 11, 11.9 },
        { ArrowHeadStyle::open, 4, 14, 11, 2 },
        // The concave shaft stops at half the head, past the notch, so no gap shows.
        { ArrowHeadStyle::concave, 4, 14, 11, 7 },
        { ArrowHeadStyle::tapered, 4, 18, 16, 18 },
        { ArrowHeadStyle::filled, 10, 30, 26, 25.5 },
        { ArrowHeadStyle::open, 10, 30, 26, 5 },
        { ArrowHeadStyle::tapered, 10, 34, 36, 34 },
    };
    for (const Case &c : cases) {
        const auto head = ArrowDrawing::headMetrics(c.style, c.width);
        EXPECT_DOUBLE_EQ(head.length, c.length);
        EXPECT_DOUBLE_EQ(head.width, c.headWidth);
        EXPECT_NEAR(head.inset, c.inset, 1e-12);
    }
    EXPECT_DOUBLE_EQ(ArrowDrawing::taperedBodyHalfWidth(2), 3.5);
    EXPECT_DOUBLE_EQ(ArrowDrawing::taperedBodyHalfWidth(10), 10.5);
}

TEST(ArrowDrawingTest, SingleTaperedBody_WidensFromAPointToTheHeadBase)
{
    // Width 4: head length 18, half head width 8, body half-width t = 4.2.
    const QList<QPointF> path { { 0, 0 }, { 25, 0 }, { 50, 0 }, { 100, 0 } };
    const QPolygonF outline = ArrowDrawing::taperedOutline(path, { 1, 0 }, { -1, 0 }, false, 4);
    EXPECT_NEAR(halfWidthAt(outline, 0), 0, 1e-9);
    EXPECT_NEAR(halfWidthAt(outline, 50), 4.2 * 50 / 82, 1e-9); // linear in arc length along the 82-point body
    EXPECT_NEAR(halfWidthAt(outline, 82), 8, 1e-9); // body end at t, barbs at 8
    EXPECT_TRUE(outline.contains(QPointF(100, 0)));
    // Outline order: one side tail→base, the head, the other side back.
    expectPoint(outline.first(), { 0, 0 });
    expectPoint(outline[outline.size() - 1], { 0, 0 });
}

TEST(ArrowDrawingTest, DoubleTaperedBody_IsNarrowestInTheMiddle)
{
    const QList<QPointF> path { { 0, 0 }, { 50, 0 }, { 100, 0 } };
    const QPolygonF outline = ArrowDrawing::taperedOutline(path, { 1, 0 }, { -1, 0 }, true, 4);
    EXPECT_NEAR(halfWidthAt(outline, 50), 0.55 * 4.2, 1e-9);
    // Both heads: tips at both ends.
    EXPECT_TRUE(outline.contains(QPointF(0, 0)));
    EXPECT_TRUE(outline.contains(QPointF(100, 0)));
    // At the head bases (18 from each end) the body is at its full half-width t; the barbs stick out to 8.
    EXPECT_NEAR(halfWidthAt(outline, 18), 8, 1e-9);
    EXPECT_NEAR(halfWidthAt(outline, 82), 8, 1e-9);
}

TEST(ArrowDrawingTest, PathShorterThanItsHeads_DrawsHeadsAlone)
{
    const QPolygonF both = ArrowDrawing::taperedOutline({ { 0, 0 }, { 30, 0 } }, { 1, 0 }, { -1, 0 }, true, 4);
    EXPECT_EQ(both.size(), 6);
    const QPolygonF single = ArrowDrawing::taperedOutline({ { 0, 0 }, { 18, 0 } }, { 1, 0 }, { -1, 0 }, false, 4);
    ASSERT_EQ(single.size(), 3);
    expectPoint(single[0], { 0, 8 });
    expectPoint(single[1], { 18, 0 });
    expectPoint(single[2], { 0, -8 });
    EXPECT_TRUE(ArrowDrawing::taperedOutline({}, { 1, 0 }, { -1, 0 }, false, 4).isEmpty());
}

TEST(ArrowDrawingTest, PathArrowDirections_FollowTheCurveAndFallBackForPoints)
{
    Annotation curved(AnnotationKind::arrow, { 0, 0 }, { 100, 0 });
    curved.curved = true; // control point (50, -44)
    const auto [endDir, startDir] = ArrowDrawing::pathArrowDirections(curved);
    const double len = std::hypot(50.0, 44.0);
    expectPoint(endDir, { 50 / len, 44 / len });
    expectPoint(startDir, { -50 / len, 44 / len });

    Annotation dot(AnnotationKind::arrow, { 7, 7 }, { 7, 7 });
    dot.curved = true;
    const auto [tip, tail] = ArrowDrawing::pathArrowDirections(dot);
    expectPoint(tip, { 1, 0 });
    expectPoint(tail, { -1, 0 });
}

TEST(ArrowDrawingTest, StraightShaftInsets_ShowInPixels)
{
    // Open head, width 4: the shaft stops 2 short of the tip, where the stroked head begins; a
    // single-headed shaft starts exactly at the tail.
    QImage image(120, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        ArrowDrawing::drawArrow(painter, { 10, 20 }, { 110, 20 }, Qt::black, 4, ArrowHeadStyle::open, false);
    }
    EXPECT_LT(qGray(image.pixel(9, 20)), 64); // round cap reaches 2 behind the tail
    EXPECT_GT(qGray(image.pixel(7, 20)), 200);
    EXPECT_LT(qGray(image.pixel(110, 20)), 128); // round join at the tip
}

TEST(StampDrawingTest, TailBaseSitsInsideTheStamp)
{
    Annotation stamp(AnnotationKind::stamp, { 0, 0 }, { 40, 40 });
    stamp.tailAngle = 0;
    stamp.tailLength = 56; // within 1.4 r … 3 r for r = 20
    const auto triangle = StampDrawing::tailTriangle(stamp);
    ASSERT_TRUE(triangle.has_value());
    ASSERT_EQ(triangle->size(), 3);
    expectPoint((*triangle)[1], { 76, 20 });
    expectPoint((*triangle)[0], { 36, 20 + 12.4 });
    expectPoint((*triangle)[2], { 36, 20 - 12.4 });

    stamp.tailAngle.reset();
    EXPECT_FALSE(StampDrawing::tailTriangle(stamp).has_value());
}

TEST(StampDrawingTest, StarAndGlyphRect)
{
    const QPainterPath star = StampDrawing::starPath(QRectF(0, 0, 100, 80));
    ASSERT_GE(star.elementCount(), 10);
    expectPoint(star.elementAt(0), { 50, 0 }); // top vertex straight above the centre
    const QPointF inner = star.elementAt(1);
    EXPECT_NEAR(std::hypot(inner.x() - 50, inner.y() - 40), 0.42 * 40, 1e-9);

    const QRectF g = StampDrawing::glyphRect(QRectF(0, 0, 100, 50), true);
    EXPECT_NEAR(g.left(), 17, 1e-9);
    EXPECT_NEAR(g.top(), 8.5, 1e-9);
    EXPECT_NEAR(g.width(), 66, 1e-9);
    EXPECT_NEAR(g.height(), 33, 1e-9);
    EXPECT_EQ(StampDrawing::glyphRect(QRectF(0, 0, 100, 50), false), QRectF(0, 0, 100, 50));
}

TEST(StampDrawingTest, DiscFollowsKindWhenUnset)
{
    // Number stamps show a disc unless told not to; check stamps only when asked.
    auto discPixel = [](StampKind kind, std::optional<bool> disc) {
        Annotation stamp(AnnotationKind::stamp, { 0, 0 }, { 40, 40 });
        stamp.stamp = kind;
        stamp.disc = disc;
        stamp.colorHex = QStringLiteral("#0000FF");
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        StampDrawing::drawStampAnnotation(painter, stamp, QColor(0, 0, 255));
        painter.end();
        return image.pixel(20, 4); // inside the disc, outside every glyph
    };
    EXPECT_EQ(discPixel(StampKind::number, std::nullopt), qRgb(0, 0, 255));
    EXPECT_EQ(discPixel(StampKind::number, false), qRgb(255, 255, 255));
    EXPECT_EQ(discPixel(StampKind::check, std::nullopt), qRgb(255, 255, 255));
    EXPECT_EQ(discPixel(StampKind::check, true), qRgb(0, 0, 255));
}

TEST(DrawingSupportTest, ContinuousRoundedRect_StaysInsideAndTouchesEveryEdge)
{
    const QRectF rect(10, 20, 200, 100);
    const QPainterPath path = Drawing::continuousRoundedRect(rect, 18);
    const QRectF bounds = path.boundingRect();
    EXPECT_NEAR(bounds.left(), 10, 1e-6);
    EXPECT_NEAR(bounds.top(), 20, 1e-6);
    EXPECT_NEAR(bounds.right(), 210, 1e-6);
    EXPECT_NEAR(bounds.bottom(), 120, 1e-6);
    EXPECT_FALSE(path.contains(QPointF(11, 21))); // the corner is cut
    EXPECT_TRUE(path.contains(QPointF(110, 21))); // edges stay straight
    EXPECT_TRUE(path.contains(QPointF(20, 30)));
    // A radius larger than the rectangle allows still gives a closed shape inside it.
    const QRectF huge = Drawing::continuousRoundedRect(QRectF(0, 0, 20, 10), 100).boundingRect();
    EXPECT_NEAR(huge.width(), 20, 1e-6);
    EXPECT_NEAR(huge.height(), 10, 1e-6);
}

TEST(DrawingSupportTest, ShadowLandsUnderTheShapeAtAnyPixelScale)
{
    for (double scale : { 1.0, 2.0 }) {
        QImage image(QSize(100, 100) * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(10, 0); // the painter's transform is honoured too
        Drawing::drawShadow(painter, QRectF(30, 30, 30, 30), Qt::black, 8, QPointF(0, 10),
            [](QPainter &p) { p.fillRect(QRectF(30, 30, 30, 30), Qt::red); });
        painter.end();
        auto at = [&](double x, double y) { return qGray(image.pixel(int(x * scale), int(y * scale))); };
        SCOPED_TRACE(scale);
        EXPECT_LT(at(55, 55), 40); // centre of the moved shape: dark
        EXPECT_GT(at(55, 92), 200); // far below it: white
        EXPECT_LT(at(55, 72), at(55, 27)); // the offset pushes the shadow down
        EXPECT_GT(at(5, 55), 250); // nothing left of the translated shape
        EXPECT_LT(at(38, 55), 200); // the blur spreads past the edge (x = 40)
    }
}

} // namespace
} // namespace glimark
