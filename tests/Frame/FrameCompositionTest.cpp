/*
 * Renders framed images off screen and checks single pixels, computed geometry and, at the end,
 * whole pictures against golden files. The helpers form a chain: solidFrame or a FrameStyle gives
 * the look, framed turns it into a FrameComposition with its layout, and render paints that with
 * the content supplied through a callback. Pixel positions are derived from the layout's
 * imageRect, so frame and content must share the same layout. The watermark tests mostly call
 * WatermarkDrawing directly, without a composition around it.
 */
#include "Frame/FrameComposition.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

#include "Render/AnnotationsCanvas.h"
#include "Frame/WatermarkDrawing.h"
#include "TestSupport.h"

namespace glimark {
namespace {

// An opaque picture that changes from top to bottom and has a white block near its upper left, so
// content drawn shifted or flipped gives different pixels.
QImage photo(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(0x30, 0xC8, 0xD6));
    gradient.setColorAt(1, QColor(0x1C, 0x1C, 0x1E));
    painter.fillRect(image.rect(), gradient);
    painter.fillRect(QRect(10, 10, size.width() / 3, size.height() / 3), QColor(0xFF, 0xFF, 0xFF));
    return image;
}

// Renders a composition whose content is the image itself (plus optional annotations).
QImage render(const FrameComposition &composition, const QImage &content, double scale = 1,
    const AnnotationsCanvas *canvas = nullptr)
{
    const QSizeF canvasSize = composition.layout.canvasSize;
    // Rounding up keeps a fractional canvas edge inside the image. With the ratio set to the
    // scale, painting is in canvas units: at scale 2 a canvas 100 wide becomes 200 pixels, and the
    // drawing code stays the same.
    QImage out(QSize(int(std::ceil(canvasSize.width() * scale)), int(std::ceil(canvasSize.height() * scale))),
        QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(scale);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    // The callback draws at (0, 0) because the composition has already moved the painter to the
    // image's corner. Content and annotations thus share image coordinates, whatever the padding.
    composition.paint(painter, [&](QPainter &p) {
        p.drawImage(QRectF(QPointF(0, 0), composition.layout.imageRect.size()), content);
        if (canvas)
            canvas->paint(p);
    });
    painter.end();
    return out;
}

FrameComposition framed(QSize imageSize, FrameStyle style, bool forEditor = false)
{
    FrameComposition composition;
    composition.layout = FrameLayout(QSizeF(imageSize), style, 1);
    composition.frame = style;
    // The composition's own image is separate from the content render draws inside the frame. A
    // test whose shadow has to follow another shape must replace this one as well.
    composition.image = photo(imageSize);
    composition.forEditor = forEditor;
    return composition;
}

FrameStyle solidFrame(const char *hex, double shadow, double padding, double cornerRadius)
{
    FrameStyle style;
    style.background = FrameBackgroundKind::solid;
    style.solidHex = QString::fromLatin1(hex);
    style.shadow = shadow;
    style.padding = padding;
    style.cornerRadius = cornerRadius;
    return style;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(FrameCompositionTest, ShadowFollowsTheNarrowerMargin)
{
    struct Case
    {
        // The image's corner within the canvas, whose coordinates are the left and top margins.
        // For (100, 20) the 20 is the one that counts.
        QPointF origin;
        double strength;
        double blur;
        double offset;
        double opacity;
    };
    // In these rows the offset is 0.4 of the blur (4.5 gives 1.8, 60 gives 24), and the opacity
    // follows the strength alone: 0.5 gives 0.3 with a margin of 20 as well as with none.
    const Case cases[] = {
        { { 100, 20 }, 0.5, 4.5, 1.8, 0.3 }, { { 200, 200 }, 1, 60, 24, 0.45 },
        { { 0, 0 }, 0.5, 3, 1.2, 0.3 }, // no padding: 6 × s
    };
    for (const Case &c : cases) {
        FrameComposition composition;
        FrameStyle style;
        style.shadow = c.strength;
        composition.frame = style;
        composition.layout.imageRect = QRectF(c.origin, QSizeF(100, 100));
        const auto shadow = composition.shadow();
        ASSERT_TRUE(shadow.has_value());
        EXPECT_DOUBLE_EQ(shadow->blurRadius, c.blur);
        EXPECT_DOUBLE_EQ(shadow->offsetY, c.offset);
        EXPECT_DOUBLE_EQ(shadow->opacity, c.opacity);
    }
    // A composition without a frame and a frame of strength 0 must both give no shadow, rather
    // than one of zero size.
    FrameComposition none;
    EXPECT_FALSE(none.shadow().has_value());
    FrameStyle flat;
    flat.shadow = 0;
    none.frame = flat;
    EXPECT_FALSE(none.shadow().has_value());
}

TEST(FrameCompositionTest, NoFrameNoWatermark_IsJustTheContent)
{
    FrameComposition composition;
    const QImage image = photo({ 60, 40 });
    composition.layout = FrameLayout(QSizeF(60, 40), std::nullopt, 1);
    composition.image = image;
    EXPECT_EQ(test::maxChannelDifference(render(composition, image), image), 0);
}

TEST(FrameCompositionTest, OutputRoundsTheImageCorners_EditorCoversThem)
{
    FrameStyle style = solidFrame("#FF0000", 0, 0.1, 20);
    const QImage content = photo({ 200, 100 });

    const FrameComposition output = framed({ 200, 100 }, style);
    const QPointF corner = output.layout.imageRect.topLeft();
    const QImage exported = render(output, content);
    // One pixel in from the corner is about 26 from the centre of an arc of radius 20, hence
    // outside it, and shows the red background. The pixel 40 in is clear of the arc and shows the
    // content unchanged, which also proves the content's position.
    EXPECT_EQ(exported.pixel(int(corner.x()) + 1, int(corner.y()) + 1), qRgb(255, 0, 0));
    EXPECT_EQ(exported.pixel(int(corner.x()) + 40, int(corner.y()) + 40), content.pixel(40, 40));

    // In the editor the content is not clipped; the background is laid over its corners instead.
    // Both ways must leave the same red pixel.
    const FrameComposition editor = framed({ 200, 100 }, style, true);
    const QImage edited = render(editor, content);
    EXPECT_EQ(edited.pixel(int(corner.x()) + 1, int(corner.y()) + 1), qRgb(255, 0, 0));

    // A radius of 0 clips nothing.
    style.cornerRadius = 0;
    const QImage square = render(framed({ 200, 100 }, style), content);
    EXPECT_EQ(square.pixel(int(corner.x()) + 1, int(corner.y()) + 1), content.pixel(1, 1));
}

TEST(FrameCompositionTest, TransparentBackground_IsClearInOutputAndCheckeredInTheEditor)
{
    FrameStyle style;
    style.background = FrameBackgroundKind::transparent;
    style.shadow = 0;
    style.padding = 0.2;
    const QImage content = photo({ 100, 100 });
    const QImage exported = render(framed({ 100, 100 }, style), content);
    EXPECT_EQ(qAlpha(exported.pixel(2, 2)), 0);

    const QImage edited = render(framed({ 100, 100 }, style, true), content);
    // The squares alternate: moving 8 pixels along one axis changes the shade, and moving 8 along
    // both brings the first shade back.
    const int light = qGray(edited.pixel(2, 2));
    const int dark = qGray(edited.pixel(10, 2));
    EXPECT_NEAR(light, 245, 1);
    EXPECT_NEAR(dark, 214, 1);
    EXPECT_EQ(qGray(edited.pixel(10, 10)), light);
    EXPECT_EQ(qGray(edited.pixel(2, 10)), dark);
}

TEST(FrameCompositionTest, GradientOfOneColour_FillsWithThatColour)
{
    FrameStyle style;
    style.shadow = 0;
    // The default background is a gradient, so replacing its colours is enough here. A single
    // colour has no second stop to blend with and must still fill the whole area.
    style.gradientColors = { QStringLiteral("#00FF00") };
    const QImage content = photo({ 50, 50 });
    EXPECT_EQ(render(framed({ 50, 50 }, style), content).pixel(1, 1), qRgb(0, 255, 0));

    style.gradientColors.clear(); // only code can do this; it draws no background
    EXPECT_EQ(qAlpha(render(framed({ 50, 50 }, style), content).pixel(1, 1)), 0);
}

TEST(FrameCompositionTest, ShadowDarkensBelowTheImageOnly)
{
    const FrameStyle style = solidFrame("#FFFFFF", 1, 0.25, 0);
    const FrameComposition composition = framed({ 100, 100 }, style);
    const QImage out = render(composition, photo({ 100, 100 }));
    const QRectF r = composition.layout.imageRect;
    // Both samples lie 4 pixels outside the image, at its middle. The shadow is shifted downwards,
    // so the lower one must be darker, while the canvas corner, farther away, stays pure white.
    const int below = qGray(out.pixel(int(r.center().x()), int(r.bottom()) + 4));
    const int above = qGray(out.pixel(int(r.center().x()), int(r.top()) - 4));
    EXPECT_LT(below, 235);
    EXPECT_LT(below, above);
    EXPECT_EQ(qGray(out.pixel(1, 1)), 255);
}

// Shadow layers are kept between renders; each must still be the one of its own image and frame.
TEST(FrameCompositionTest, ShadowOfEachRender_FollowsItsOwnShapeAndStrength)
{
    // The two logos below agree in size, frame and strength and differ in their opaque pixels
    // alone, so a kept layer looked up without regard to the pixels would give one logo the
    // other's shadow.
    const FrameStyle style = solidFrame("#FFFFFF", 1, 0.25, 0);
    // Two logos of one size: opaque on the left half, or on the right half only.
    auto halfOpaque = [](bool left) {
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // The temporary painter is gone at the end of this statement, so nothing is painting on
        // the image when it is returned.
        QPainter(&image).fillRect(left ? QRect(0, 0, 50, 100) : QRect(50, 0, 50, 100), Qt::darkBlue);
        return image;
    };
    auto shadowBelow = [&](const QImage &logo, double strength) {
        FrameStyle s = style;
        s.shadow = strength;
        FrameComposition composition = framed(logo.size(), s);
        composition.image = logo;
        const QImage out = render(composition, logo);
        const QRectF r = composition.layout.imageRect;
        const int y = int(r.bottom()) + 4;
        // The greys are read 4 pixels below the image, 20 in from its left and right edges, so
        // each lies under a different half of the logo.
        return std::pair(qGray(out.pixel(int(r.left()) + 20, y)), qGray(out.pixel(int(r.right()) - 20, y)));
    };
    const QImage left = halfOpaque(true);
    const QImage right = halfOpaque(false);
    // The second round repeats the same requests once layers for all of them have been made, which
    // is when a wrongly matched layer could be picked up.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const auto [leftUnderLeft, rightUnderLeft] = shadowBelow(left, 1);
        EXPECT_LT(leftUnderLeft, rightUnderLeft);
        const auto [leftUnderRight, rightUnderRight] = shadowBelow(right, 1);
        EXPECT_GT(leftUnderRight, rightUnderRight);
        // A weaker shadow of the same logo is lighter.
        const auto [weakLeft, weakRight] = shadowBelow(left, 0.3);
        EXPECT_GT(weakLeft, leftUnderLeft);
        // Going back to full strength must give exactly the earlier grey, not the layer of the
        // weaker shadow drawn in between.
        EXPECT_EQ(shadowBelow(left, 1).first, leftUnderLeft);
        (void)weakRight;
    }
}

TEST(WatermarkDrawingTest, SizesAndPlacement)
{
    Watermark watermark;
    watermark.size = 0.2;
    // Type does not shrink in proportion to the image: one ten times as wide gets 40, which would
    // leave this one 4 at most, yet 6 is expected.
    EXPECT_DOUBLE_EQ(WatermarkDrawing::textSize(watermark, { 100, 60 }), 6);
    EXPECT_DOUBLE_EQ(WatermarkDrawing::textSize(watermark, { 1000, 800 }), 40);

    const QRectF placed = WatermarkDrawing::placedRect(WatermarkPosition::bottomRight, { 30, 8 }, { 100, 60 });
    // The gap is the same at both edges although the sides differ; 2.4 is 0.04 of the shorter
    // side, 60.
    EXPECT_NEAR(100 - placed.right(), 2.4, 1e-9);
    EXPECT_NEAR(60 - placed.bottom(), 2.4, 1e-9);
    const QRectF centred = WatermarkDrawing::placedRect(WatermarkPosition::center, { 30, 8 }, { 100, 60 });
    EXPECT_NEAR(centred.center().x(), 50, 1e-9);
    EXPECT_NEAR(centred.center().y(), 30, 1e-9);

    // The width is the watermark size times the shorter side, 0.2 × 800 = 160, and the height
    // keeps the logo's 4 to 1 shape, giving 40.
    const QSizeF logo = WatermarkDrawing::logoSize({ 400, 100 }, watermark, { 1000, 800 });
    EXPECT_NEAR(logo.width(), 160, 1e-9);
    EXPECT_NEAR(logo.height(), 40, 1e-9);
    EXPECT_TRUE(WatermarkDrawing::logoSize({ 0, 100 }, watermark, { 1000, 800 }).isEmpty());
}

TEST(WatermarkDrawingTest, TilesOffsetOddRowsAndStayBounded)
{
    // Centres are measured from the middle of the canvas. Half the diagonal of 400 by 300 is 250,
    // so a grid reaching that far plus one step still covers the corners when it is rotated.
    const QList<QPointF> tiles = WatermarkDrawing::tileCenters({ 40, 10 }, { 400, 300 });
    ASSERT_FALSE(tiles.isEmpty());
    // Step: x 40 + max(20, 24) = 64, y 32; reach 250 + 64 = 314.
    EXPECT_DOUBLE_EQ(tiles.first().x(), -314);
    EXPECT_DOUBLE_EQ(tiles.first().y(), -314);
    // Tiles are listed row by row, so the first one with a larger y opens the second row. It
    // starts half a step, 64 / 2 = 32, further right than the first row.
    const auto secondRow = std::find_if(tiles.begin(), tiles.end(), [](QPointF p) { return p.y() > -314; });
    ASSERT_NE(secondRow, tiles.end());
    EXPECT_DOUBLE_EQ(secondRow->y(), -314 + 32);
    EXPECT_DOUBLE_EQ(secondRow->x(), -314 + 32);

    // Tiny type on a very long strip would ask for millions of tiles.
    const QList<QPointF> dense = WatermarkDrawing::tileCenters({ 4, 1 }, { 200000, 20 });
    // The cap must thin the grid, not empty it, hence the lower bound on the next line.
    EXPECT_LE(dense.size(), WatermarkDrawing::kMaxTiles);
    EXPECT_GT(dense.size(), 100);
    EXPECT_TRUE(WatermarkDrawing::tileCenters({ 0, 0 }, { 100, 100 }).isEmpty());
}

TEST(WatermarkDrawingTest, UndecodableLogo_DrawsNothing)
{
    Watermark watermark;
    watermark.kind = WatermarkKind::image;
    watermark.imageData = QByteArray("not a png");
    watermark.opacity = 1;
    QImage out(100, 100, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    WatermarkDrawing::paint(painter, watermark, { 100, 100 });
    painter.end();
    QImage clear(out.size(), out.format());
    clear.fill(Qt::transparent);
    // Image equality compares pixels, so even a faint placeholder for the broken logo would fail
    // here.
    EXPECT_EQ(out, clear);
}

TEST(WatermarkDrawingTest, TiledLogoIsNotRotated)
{
    QImage logo(20, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    Watermark watermark;
    watermark.kind = WatermarkKind::image;
    watermark.imageData = png(logo);
    watermark.position = WatermarkPosition::tile;
    watermark.opacity = 1;
    watermark.size = 0.1;
    QImage out(300, 400, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::white);
    QPainter painter(&out);
    WatermarkDrawing::paint(painter, watermark, { 300, 400 });
    painter.end();
    // 30-point tiles, steps 90 by 96, reach 346: an even row has a tile centred at (164, 46), the
    // next (odd) row one at (119, 142), half a step to the left.
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb white = qRgb(255, 255, 255);
    // The tile spans 149 to 179 across and 31 to 61 down. Pixels just inside two opposite corners
    // are blue and those just beyond the side edges white; a rotated square would pull its corners
    // in and push past the edges.
    EXPECT_EQ(out.pixel(150, 32), blue);
    EXPECT_EQ(out.pixel(178, 60), blue);
    EXPECT_EQ(out.pixel(148, 46), white);
    EXPECT_EQ(out.pixel(180, 46), white);
    EXPECT_EQ(out.pixel(105, 128), blue);
    EXPECT_EQ(out.pixel(133, 156), blue);
    // This point lies straight below the centre of the even row's tile. It would be blue if the
    // odd row were not shifted.
    EXPECT_EQ(out.pixel(164, 142), white);
}

TEST(FrameCompositionGoldenTest, FramedCaptureWithShadowAndWatermark)
{
    FrameStyle style; // pink gradient, padding 0.08, radius 10, shadow 0.5
    style.aspect = CropAspect::r16x9;
    FrameComposition composition;
    const QImage content = photo({ 160, 100 });
    // The layout is built for scale 2, the same scale render is given below.
    composition.layout = FrameLayout(QSizeF(160, 100), style, 2);
    composition.frame = style;
    composition.image = content;
    Watermark watermark;
    watermark.text = QStringLiteral("glimark.example");
    watermark.position = WatermarkPosition::bottomRight;
    watermark.opacity = 0.8;
    composition.watermark = watermark;

    AnnotationsCanvas canvas;
    canvas.imageSize = QSizeF(160, 100);
    // The arrow's points are in image coordinates, and render paints it inside the content
    // callback, so it moves with the image when the frame changes.
    Annotation arrow(AnnotationKind::arrow, { 120, 80 }, { 70, 40 });
    canvas.annotations = { arrow };

    const QImage out = render(composition, content, 2, &canvas);
    EXPECT_TRUE(test::matchesGolden(out, QStringLiteral("frame-composition.png")));

    // The tiled variant: rotated text over the same frame.
    composition.watermark->position = WatermarkPosition::tile;
    // The watermark is changed in place while layout, image and annotations stay as they were, so
    // the two golden pictures differ by the watermark alone.
    composition.watermark->text = QStringLiteral("DRAFT");
    composition.watermark->colorHex = QStringLiteral("#1C1C1E");
    composition.watermark->opacity = 0.3;
    EXPECT_TRUE(
        test::matchesGolden(render(composition, content, 2, &canvas), QStringLiteral("frame-composition-tiled.png")));
}

} // namespace
} // namespace glimark
