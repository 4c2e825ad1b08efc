/*
 * Checks a hover plate twice over: by the colours it reports, and by the pixels it leaves on a
 * small image. The plate tests build a plate in a given state, paint it onto a transparent ground
 * and read single pixels at the edge, centre and corners. The outline path behind such rounded
 * shapes is then tested by its geometry alone, without painting. Last, a button is driven by
 * clicks and by pointer events sent straight to it, so no real pointer is needed.
 */
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include "Render/Color.h"
#include "Render/DrawingSupport.h"
#include "Widgets/HoverBackground.h"
#include "Widgets/SymbolButton.h"

using namespace glimark;

namespace {

// The ground starts transparent, so any alpha in the result was put there by the plate or by the
// content callback. The painter is ended before the image is converted, and the result is not
// premultiplied, so tests read a translucent pixel's colour channels at their full value.
QImage paintPlate(const HoverBackground &plate, QSize size, const std::function<void(QPainter &)> &content = {})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    plate.paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), content);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

HoverBackground plate(bool active, bool hovered, qreal radius)
{
    HoverBackground background(active, radius);
    background.setHovered(hovered);
    return background;
}

} // namespace

TEST(HoverBackground, ActiveWinsOverHovered_GreyOnlyOnHover)
{
    const struct
    {
        bool active, hovered;
        QColor fill;
        bool border;
    } cases[] = {
        { true, true, brandColor(), true },
        { true, false, brandColor(), true },
        { false, true, QColor(128, 128, 128), false },
        { false, false, Qt::transparent, false },
    };
    for (const auto &c : cases) {
        const HoverBackground background = plate(c.active, c.hovered, 8);
        const QColor fill = background.fillColor();
        // QColor::rgb() leaves the alpha out, so hue and opacity are compared apart. The opaque
        // colours in the table stand for a tint of 0.16, and only the transparent row expects 0.
        EXPECT_EQ(fill.rgb(), c.fill.rgb()) << c.active << c.hovered;
        EXPECT_NEAR(fill.alphaF(), c.fill.alpha() == 0 ? 0.0 : 0.16, 0.01) << c.active << c.hovered;
        EXPECT_EQ(background.borderColor().alpha(), c.border ? 255 : 0) << c.active << c.hovered;
        if (c.border) {
            EXPECT_EQ(background.borderColor().rgb(), brandColor().rgb());
        }
    }
}

TEST(HoverBackground, ActivePlateHasAnInsideBorderAndRoundCorners)
{
    const QImage image = paintPlate(plate(true, false, 8), QSize(38, 34));
    // The border's outer edge lies on the frame: the outermost pixel column is accent, solid.
    const QRgb edge = image.pixel(0, 17);
    // Halfway down the left side of the 38 by 34 plate, far from the rounded corners, only the
    // border decides this pixel. The faint tint alone would give an alpha near 41.
    EXPECT_GT(qAlpha(edge), 200);
    EXPECT_GT(qRed(edge), 200);
    // Inside, the faint tint.
    const QRgb centre = image.pixel(19, 17);
    EXPECT_NEAR(qAlpha(centre), 41, 3); // 0.16 of 255
    // Corners are cut round.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(37, 33)), 0);
}

TEST(HoverBackground, IdlePlateDrawsNothing_RadiusZeroIsSquare)
{
    const QImage idle = paintPlate(plate(false, false, 8), QSize(38, 34));
    for (int y = 0; y < idle.height(); ++y) {
        for (int x = 0; x < idle.width(); ++x)
            ASSERT_EQ(qAlpha(idle.pixel(x, y)), 0) << x << "," << y;
    }
    // Same active state as the rounded plate, whose corner pixels were empty. With radius 0 the
    // border has to fill the corners too.
    const QImage square = paintPlate(plate(true, false, 0), QSize(22, 22));
    EXPECT_GT(qAlpha(square.pixel(0, 0)), 200);
    EXPECT_GT(qAlpha(square.pixel(21, 21)), 200);
}

TEST(HoverBackground, ContentIsClippedToThePlate)
{
    // An idle plate paints nothing of its own, so each red pixel comes from the callback, which
    // fills the whole square.
    const QImage image = paintPlate(
        plate(false, false, 6), QSize(30, 30), [](QPainter &p) { p.fillRect(QRect(0, 0, 30, 30), Qt::red); });
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(29, 0)), 0);
    EXPECT_EQ(image.pixel(15, 15), qRgb(255, 0, 0));
    // The middle of the top row is solid red: the clip cuts the corners only and does not shrink
    // the content along the straight sides.
    EXPECT_EQ(image.pixel(15, 0), qRgb(255, 0, 0));
}

TEST(HoverBackground, ContinuousCornersStayInsideTheirFrame)
{
    // The frame lies away from the origin, so a path built at (0, 0) would fail the bounds checks.
    const QRectF frame(2, 3, 38, 34);
    // A radius of 100 is far more than half the shorter side, 17, and must still give a path that
    // fills the frame exactly without spilling over it.
    for (qreal radius : { 0.0, 6.0, 8.0, 100.0 }) {
        const QPainterPath path = Drawing::continuousRoundedRect(frame, radius);
        EXPECT_NEAR(path.boundingRect().left(), frame.left(), 1e-6) << radius;
        EXPECT_NEAR(path.boundingRect().top(), frame.top(), 1e-6) << radius;
        EXPECT_NEAR(path.boundingRect().right(), frame.right(), 1e-6) << radius;
        EXPECT_NEAR(path.boundingRect().bottom(), frame.bottom(), 1e-6) << radius;
        EXPECT_TRUE(path.contains(frame.center())) << radius;
        // Half a unit in from the corner is inside a square frame but outside each of the rounded
        // ones.
        EXPECT_EQ(path.contains(frame.topLeft() + QPointF(0.5, 0.5)), radius == 0) << radius;
    }
    // A frame without width gives an empty path, not a degenerate line.
    EXPECT_TRUE(Drawing::continuousRoundedRect(QRectF(0, 0, 0, 10), 4).isEmpty());
}

TEST(SymbolButton, ClickAsksWithoutTogglingTheActiveState)
{
    SymbolButton button(QStringLiteral("crop"), QSize(38, 34), 8, 18);
    EXPECT_EQ(button.size(), QSize(38, 34));
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    button.click();
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(button.isActive());
    // Being active is set from outside: a click only emits the signal, and the state stays as
    // setActive left it, in both directions.
    button.setActive(true);
    button.click();
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_TRUE(button.isActive());
    EXPECT_EQ(button.symbolColor().rgb(), brandColor().rgb());
    button.setActive(false);
    // The colour group is named outright, so the expected colour does not depend on which group
    // the palette currently uses.
    EXPECT_EQ(button.symbolColor(), button.palette().color(QPalette::Active, QPalette::WindowText));
}

TEST(SymbolButton, HoverFollowsThePointer_AndEndsWhenHidden)
{
    SymbolButton button(QStringLiteral("crop"), QSize(22, 22), 6, 16);
    button.show();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&button, &enter);
    EXPECT_TRUE(button.isHovered());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    EXPECT_FALSE(button.isHovered());

    QCoreApplication::sendEvent(&button, &enter);
    button.setActive(true); // becoming active keeps the hover
    EXPECT_TRUE(button.isHovered());
    // The test sends no Leave event before this, so hiding the button has to clear the hover
    // itself.
    button.hide();
    EXPECT_FALSE(button.isHovered());
}
