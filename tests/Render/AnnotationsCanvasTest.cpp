/*
 * Paints annotations with AnnotationsCanvas into offscreen images and checks the pixels that come
 * out. Most tests build marks with make, put them in the canvas's list in stacking order, paint
 * through render and then probe single pixels or compare two whole images. The golden tests
 * compare a whole scene with a stored picture instead. The canvas's source, which redactions and
 * loupes read, is set apart from the picture painted beneath the marks, so a test that needs both
 * has to pass both.
 */
#include "Render/AnnotationsCanvas.h"

#include <cmath>

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

#include "Imaging/ImageEffects.h"
#include "Render/Color.h"
#include "TestSupport.h"

namespace glimark {
namespace {

// Sizes and marks are in points, and scale is the number of pixels per point: 160 × 60 at scale 2
// gives a 320 × 120 image. The device pixel ratio makes the painter do the conversion. What is
// passed as under is painted first, so that marks blend with it, but it does not become the
// canvas's source.
QImage render(const AnnotationsCanvas &canvas, QSize size, double scale = 1, const QImage &under = QImage())
{
    QImage image(QSize(int(size.width() * scale), int(size.height() * scale)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (!under.isNull())
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), under);
    canvas.paint(painter);
    painter.end();
    return image;
}

// A colourful, detailed source: redactions and loupes must visibly change it.
QImage sampleSource(QSize size)
{
    // A new QImage of this kind holds undefined pixels; the opaque gradient has to cover all of it
    // before the translucent tiles are laid on top.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(0x2E, 0x7D, 0xF6));
    gradient.setColorAt(1, QColor(0xFF, 0x9F, 0x0A));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::NoPen);
    for (int y = 0; y < size.height(); y += 10) {
        // Even rows of tiles start at x = 0 and odd rows at x = 10, with a step of 20, which makes
        // a checkerboard. At y = 30 the start is 3 % 2 * 10 = 10.
        for (int x = (y / 10) % 2 * 10; x < size.width(); x += 20)
            painter.fillRect(x, y, 10, 10, QColor(255, 255, 255, 140));
    }
    return image;
}

Annotation make(AnnotationKind kind, QPointF p1, QPointF p2, const char *color = "#FF3366")
{
    Annotation a(kind, p1, p2);
    a.colorHex = QString::fromLatin1(color);
    return a;
}

// PNG is lossless, so a pure colour encoded here can be compared exactly after the canvas has
// decoded it.
QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// qGray weighs green most and blue least, so white gives 255 and black 0, but pure blue counts as
// dark.
int grey(QRgb pixel)
{
    return qGray(pixel);
}

// Ink rows: the number of rows holding any pixel darker than mid grey.
int inkHeight(const QImage &image)
{
    // The result spans the first dark row to the last, blank rows between them included: dark rows
    // at 10 and 20 alone give 11. An image without ink gives 0.
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (grey(image.pixel(x, y)) < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

TEST(AnnotationsCanvasTest, OverlappingSpotlights_DimTheirCommonArea)
{
    AnnotationsCanvas canvas;
    canvas.imageSize = QSizeF(200, 100);
    Annotation left = make(AnnotationKind::spotlight, { 10, 10 }, { 110, 90 });
    left.spotEllipse = false;
    left.spotDim = 0.5;
    Annotation right = make(AnnotationKind::spotlight, { 90, 10 }, { 190, 90 });
    right.spotEllipse = false;
    right.spotDim = 0.8; // the strongest dim wins everywhere
    canvas.annotations = { left, right };
    const QImage image = render(canvas, { 200, 100 });

    const int outside = grey(image.pixel(3, 50));
    // A dim of 0.8 leaves a fifth of the white, 51. The left spotlight's 0.5 would have left about
    // 127, so the stronger value has to apply beside the left mark as well.
    EXPECT_NEAR(outside, 255 * 0.2, 3);
    EXPECT_EQ(grey(image.pixel(50, 50)), 255); // inside the left hole only
    EXPECT_EQ(grey(image.pixel(150, 50)), 255); // inside the right hole only
    // x = 100 lies in the strip from 90 to 110 that both rectangles cover. Two holes cancel each
    // other there, and the result must equal the outside exactly, not be dimmed twice.
    EXPECT_EQ(grey(image.pixel(100, 50)), outside); // in both: dimmed again

    // A spotlight inside another is dimmed entirely.
    Annotation inner = make(AnnotationKind::spotlight, { 30, 30 }, { 60, 60 });
    canvas.annotations = { left, inner };
    const QImage nested = render(canvas, { 200, 100 });
    EXPECT_EQ(grey(nested.pixel(20, 20)), 255);
    EXPECT_LT(grey(nested.pixel(45, 45)), 200);
}

TEST(AnnotationsCanvasTest, EditedAnnotationIsSkipped_ButStillSpotlights)
{
    AnnotationsCanvas canvas;
    canvas.imageSize = QSizeF(100, 100);
    Annotation box = make(AnnotationKind::rectangle, { 10, 10 }, { 40, 40 });
    box.filled = true;
    Annotation spot = make(AnnotationKind::spotlight, { 60, 60 }, { 90, 90 });
    spot.spotEllipse = false;
    canvas.annotations = { box, spot };
    // Naming a mark as the edited one keeps it out of the painting. The two pixels compared both
    // lie outside the spotlight, so they are dimmed alike and differ only if the box is drawn.
    canvas.editingID = box.id;
    QImage image = render(canvas, { 100, 100 });
    EXPECT_EQ(image.pixel(25, 25), image.pixel(5, 5)); // box left out, dimmed like its surroundings
    EXPECT_EQ(grey(image.pixel(75, 75)), 255);

    // With the spotlight edited instead, its hole must stay, or the whole picture would change its
    // dimming during the edit. The box is painted again, so its pixel now differs from the
    // surroundings.
    canvas.editingID = spot.id;
    image = render(canvas, { 100, 100 });
    EXPECT_EQ(grey(image.pixel(75, 75)), 255); // still a hole
    EXPECT_NE(image.pixel(25, 25), image.pixel(5, 5));
}

TEST(AnnotationsCanvasTest, NoImageSize_MeansNoDimming)
{
    AnnotationsCanvas canvas;
    canvas.annotations = { make(AnnotationKind::spotlight, { 10, 10 }, { 20, 20 }) };
    const QImage image = render(canvas, { 50, 50 });
    // The probed pixel lies outside the spotlight and would be darkened if the dimming covered the
    // target; without an image size there is no area to dim.
    EXPECT_EQ(grey(image.pixel(40, 40)), 255);
}

TEST(AnnotationsCanvasTest, TextIsSizedInImagePointsWhateverTheDeviceResolution)
{
    Annotation text = make(AnnotationKind::text, { 4, 4 }, { 4, 4 }, "#000000");
    text.text = QStringLiteral("HHH");
    text.fontSize = 40;
    AnnotationsCanvas canvas;
    canvas.imageSize = QSizeF(160, 60);
    canvas.annotations = { text };

    QImage lowDpi(160, 60, QImage::Format_ARGB32_Premultiplied);
    // Image resolution is stored in dots per metre: 2835 × 0.0254 is about 72 dpi, and 11811 ×
    // 0.0254 about 300. Qt scales point-sized fonts by this figure, so a 40-point font left to it
    // would be about 167 pixels high on the second image.
    lowDpi.setDotsPerMeterX(2835); // 72 dpi
    lowDpi.setDotsPerMeterY(2835);
    QImage highDpi = lowDpi.copy();
    highDpi.setDotsPerMeterX(11811); // 300 dpi
    highDpi.setDotsPerMeterY(11811);
    for (QImage *image : { &lowDpi, &highDpi }) {
        // Both images are still uninitialised at this point, the copy included, so each is filled
        // before it is painted.
        image->fill(Qt::white);
        QPainter painter(image);
        canvas.paint(painter);
    }
    const int low = inkHeight(lowDpi);
    // A capital H of a 40-point font is roughly 0.7 × 40 points tall.
    EXPECT_NEAR(low, 29, 4);
    EXPECT_NEAR(inkHeight(highDpi), low, 1);

    // At two pixels per point the same text is twice as many pixels tall.
    EXPECT_NEAR(inkHeight(render(canvas, { 160, 60 }, 2)), 2 * low, 3);
}

TEST(AnnotationsCanvasTest, MultiLineTextStartsAtP1AndNeverWraps)
{
    // The box is only 10 points wide, far narrower than the row of 24 letters, so a text layout
    // that respected p2 would have to break the first line.
    Annotation text = make(AnnotationKind::text, { 10, 10 }, { 20, 20 }, "#000000");
    text.text = QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMM\nM\nM");
    text.fontSize = 12;
    AnnotationsCanvas canvas;
    canvas.annotations = { text };
    const QImage image = render(canvas, { 400, 80 });
    // Two line steps of about 14 plus a capital of about 9 make 37. A wrapped first line would add
    // more steps and go past the tolerance of 6.
    EXPECT_NEAR(inkHeight(image), 2 * 14 + 9, 6); // three lines
    int rightmost = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (grey(image.pixel(x, y)) < 128)
                rightmost = std::max(rightmost, x);
        }
    }
    EXPECT_GT(rightmost, 200); // the first line runs on past any wrap width
    // No ink may fall in the columns left of p1, so the later lines must start at the same x as
    // the first.
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 10; ++x)
            ASSERT_GT(grey(image.pixel(x, y)), 128) << x << "," << y;
    }
}

TEST(AnnotationsCanvasTest, SolidAndStripes_IgnoreTheAnnotationColour)
{
    for (ObscureStyle style : { ObscureStyle::solid, ObscureStyle::stripes }) {
        Annotation red = make(AnnotationKind::pixelate, { 0, 0 }, { 60, 40 }, "#FF0000");
        red.obscure = style;
        // The copy differs in its colour alone, so any trace of that colour in the fill makes the
        // two images unequal.
        Annotation blue = red;
        blue.colorHex = QStringLiteral("#0000FF");
        AnnotationsCanvas a, b;
        a.annotations = { red };
        b.annotations = { blue };
        EXPECT_EQ(render(a, { 60, 40 }), render(b, { 60, 40 }));
    }
}

TEST(AnnotationsCanvasTest, BlurWithoutSource_IsAnOpaqueBlackBlock)
{
    Annotation blur = make(AnnotationKind::pixelate, { 10, 10 }, { 50, 30 });
    blur.obscure = ObscureStyle::blur;
    AnnotationsCanvas canvas;
    canvas.imageSize = QSizeF(60, 40);
    canvas.annotations = { blur };
    // With no source there is nothing to blur. The mark must then still cover what lies beneath
    // it, so it falls back to solid black, while the pixel outside it stays white.
    const QImage image = render(canvas, { 60, 40 });
    EXPECT_EQ(image.pixel(30, 20), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));
}

TEST(AnnotationsCanvasTest, PixelateWithSource_ObscuresThoseVeryPixels)
{
    const QImage source = sampleSource({ 120, 80 });
    Annotation mosaic = make(AnnotationKind::pixelate, { 20, 20 }, { 100, 60 });
    AnnotationsCanvas canvas;
    canvas.imageSize = QSizeF(120, 80);
    // The redaction computes its mosaic from the source, and the same picture is painted
    // underneath, so the crops can be compared position by position. The check against black rules
    // out the fallback used when there is no source.
    canvas.source = source;
    canvas.annotations = { mosaic };
    const QImage image = render(canvas, { 120, 80 }, 1, source);
    EXPECT_NE(image.pixel(30, 30), qRgb(0, 0, 0));
    EXPECT_GT(test::maxChannelDifference(image.copy(20, 20, 80, 40), source.copy(20, 20, 80, 40)), 20);
    EXPECT_EQ(image.pixel(5, 5), source.pixel(5, 5));
}

TEST(AnnotationsCanvasTest, FilledRectangle_IgnoresLineWidth)
{
    Annotation thin = make(AnnotationKind::rectangle, { 10, 10 }, { 50, 40 });
    thin.filled = true;
    thin.lineWidth = 1;
    Annotation thick = thin;
    // A centred stroke 30 wide would reach 15 points past each edge, so drawing an outline as well
    // as the fill would make the two images differ.
    thick.lineWidth = 30;
    AnnotationsCanvas a, b;
    a.annotations = { thin };
    b.annotations = { thick };
    EXPECT_EQ(render(a, { 60, 50 }), render(b, { 60, 50 }));
}

TEST(AnnotationsCanvasTest, ZeroWidthStroke_DrawsNothing)
{
    Annotation line = make(AnnotationKind::line, { 10, 10 }, { 50, 40 });
    // In Qt a pen of width 0 is a cosmetic pen that still draws a line one pixel wide, so a zero
    // width has to be handled before it reaches the painter.
    line.lineWidth = 0;
    AnnotationsCanvas canvas;
    canvas.annotations = { line };
    const QImage image = render(canvas, { 60, 50 });
    QImage white(image.size(), image.format());
    white.fill(Qt::white);
    EXPECT_EQ(image, white);
}

TEST(AnnotationsCanvasTest, LineHasRoundCaps)
{
    Annotation line = make(AnnotationKind::line, { 20, 20 }, { 60, 20 }, "#000000");
    line.lineWidth = 10;
    AnnotationsCanvas canvas;
    canvas.annotations = { line };
    const QImage image = render(canvas, { 80, 40 });
    // The cap has a radius of 5 around (20, 20). The centre of pixel (16, 20) is about 3.5 away
    // and inside it, while that of (15, 15) is about 6.4 away. A square cap would cover both.
    EXPECT_LT(grey(image.pixel(16, 20)), 64); // the cap reaches past the end point
    EXPECT_GT(grey(image.pixel(15, 15)), 200); // but is round, not square
}

TEST(AnnotationsCanvasTest, HighlightMultipliesWithTheImageBeneath)
{
    QImage under(60, 40, QImage::Format_ARGB32_Premultiplied);
    under.fill(QColor(0, 0, 255));
    Annotation highlight = make(AnnotationKind::highlight, { 0, 0 }, { 60, 40 }, "#FFFF00");
    // Full opacity lets the result be compared exactly; a lower one would mix some of the blue
    // back in.
    highlight.highlightOpacity = 1;
    AnnotationsCanvas canvas;
    canvas.annotations = { highlight };
    const QImage image = render(canvas, { 60, 40 }, 1, under);
    // Yellow times blue is black; a plain translucent fill would have stayed bright.
    EXPECT_EQ(image.pixel(30, 20), qRgb(0, 0, 0));

    highlight.highlightOpacity = 3; // stored values are not clamped; drawing clamps them
    canvas.annotations = { highlight };
    EXPECT_EQ(render(canvas, { 60, 40 }, 1, under).pixel(30, 20), qRgb(0, 0, 0));
}

TEST(AnnotationsCanvasTest, Stickers_ShowColourEmoji)
{
    // The empty sticker and the default one, whose glyph the general font also has in black and white.
    for (const QString &emoji : { QString(), QStringLiteral("\U0001F600") }) {
        Annotation sticker = make(AnnotationKind::sticker, { 10, 10 }, { 70, 70 });
        sticker.text = emoji;
        AnnotationsCanvas canvas;
        canvas.annotations = { sticker };
        const QImage image = render(canvas, { 80, 80 });
        // Counts pixels with strong red and green but little blue. Black fails on red and white on
        // blue, so a glyph drawn in black and white cannot reach the count.
        int yellowish = 0;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 80; ++x) {
                const QRgb p = image.pixel(x, y);
                if (qRed(p) > 180 && qGreen(p) > 120 && qBlue(p) < 90)
                    ++yellowish;
            }
        }
        EXPECT_GT(yellowish, 500) << emoji.toStdString();
    }
}

TEST(AnnotationsCanvasTest, LoupeDrawsOnlyWhatReachesItsView_AndLooksTheSame)
{
    AnnotationsCanvas canvas;
    canvas.imageSize = QSizeF(300, 200);
    canvas.source = sampleSource(QSize(300, 200));
    Annotation near(AnnotationKind::rectangle, { 90, 70 }, { 110, 90 });
    Annotation text(AnnotationKind::text, { 60, 60 }, { 64, 64 }); // its words run on past its box
    text.text = QStringLiteral("a long line of words");
    Annotation far(AnnotationKind::ellipse, { 250, 160 }, { 290, 190 });
    Annotation loupe(AnnotationKind::magnifier, { 70, 50 }, { 150, 130 });
    // At zoom 2 the 80-point loupe around (110, 90) shows the 40 points from (90, 70) to (130,
    // 110). The first rectangle and the redaction above lie in that area, and the words of the
    // text run into it. The ellipse and the far redaction lie clear of it.
    loupe.magnification = 2;
    Annotation redactionAbove(AnnotationKind::pixelate, { 100, 95 }, { 130, 110 });
    Annotation farRedaction(AnnotationKind::pixelate, { 10, 150 }, { 40, 190 });
    canvas.annotations = { near, text, far, loupe, redactionAbove, farRedaction };

    // The bounds must line up with the annotations index by index, and they come from paintBounds
    // rather than from p1 and p2, because text reaches beyond its box.
    QList<QRectF> bounds;
    for (const Annotation &a : canvas.annotations)
        bounds.append(AnnotationsCanvas::paintBounds(a));
    QList<QUuid> shown;
    for (const Annotation &a : canvas.magnifierContents(3, bounds))
        shown.append(a.id);
    EXPECT_EQ(shown, (QList<QUuid> { near.id, text.id, redactionAbove.id }));

    // The same pixels as a loupe that draws every mark.
    const QImage culled = render(canvas, QSize(300, 200), 2);
    QImage everything(culled.size(), QImage::Format_ARGB32_Premultiplied);
    everything.setDevicePixelRatio(2);
    everything.fill(Qt::white);
    QPainter painter(&everything);
    // The marks are drawn one by one here, without paint, so the hints are set by hand; different
    // antialiasing would break the exact comparison below. No spotlight is in the list, so there
    // is no dimming to reproduce.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    for (qsizetype i = 0; i < canvas.annotations.size(); ++i) {
        // Index 3 is the loupe. Without bounds, magnifierContents does not leave marks out by
        // position, which gives the uncut drawing to compare with.
        if (i == 3)
            canvas.drawMagnifier(painter, loupe, canvas.magnifierContents(3));
        else
            canvas.drawAnnotation(painter, canvas.annotations[i]);
    }
    painter.end();
    EXPECT_EQ(test::maxChannelDifference(culled, everything), 0);
}

TEST(AnnotationsCanvasTest, PlacedImage_FollowsItsDataUnderTheSameIdentifier)
{
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage green(4, 4, QImage::Format_RGB32);
    green.fill(Qt::green);

    Annotation placed = make(AnnotationKind::imageOverlay, { 10, 10 }, { 50, 50 });
    placed.imageData = pngBytes(red);
    AnnotationsCanvas canvas;
    canvas.annotations = { placed };
    EXPECT_EQ(render(canvas, { 60, 60 }).pixel(30, 30), qRgb(255, 0, 0));

    // Replacing the data keeps the identifier; the new picture must show, not the cached one.
    canvas.annotations[0].imageData = pngBytes(green);
    EXPECT_EQ(render(canvas, { 60, 60 }).pixel(30, 30), qRgb(0, 255, 0));

    canvas.annotations[0].imageData = QByteArray("not an image");
    // Data that cannot be decoded shows a placeholder, a mid grey at 30 percent over white: 178.5
    // + 38.4, about 216. The second pass makes sure a repeated paint after the failed decoding
    // gives the same.
    for (int redraw = 0; redraw < 2; ++redraw) {
        const QRgb placeholder = render(canvas, { 60, 60 }).pixel(30, 30);
        EXPECT_NEAR(grey(placeholder), int(255 * 0.7 + 128 * 0.3), 3);
    }
    // Image data is optional, and a mark without any gets the same placeholder as one with broken
    // data.
    canvas.annotations[0].imageData.reset();
    EXPECT_NEAR(grey(render(canvas, { 60, 60 }).pixel(30, 30)), int(255 * 0.7 + 128 * 0.3), 3);
}

TEST(AnnotationsCanvasTest, LoupeContents_ShowWhatLiesBelowAndEveryRedaction)
{
    AnnotationsCanvas canvas;
    const Annotation below = make(AnnotationKind::rectangle, { 0, 0 }, { 10, 10 });
    const Annotation edited = make(AnnotationKind::text, { 0, 0 }, { 10, 10 });
    const Annotation spot = make(AnnotationKind::spotlight, { 0, 0 }, { 10, 10 });
    const Annotation lowerLoupe = make(AnnotationKind::magnifier, { 0, 0 }, { 10, 10 });
    const Annotation loupe = make(AnnotationKind::magnifier, { 0, 0 }, { 10, 10 });
    const Annotation above = make(AnnotationKind::arrow, { 0, 0 }, { 10, 10 });
    const Annotation redaction = make(AnnotationKind::pixelate, { 0, 0 }, { 10, 10 });
    // List order is stacking order, and index 4 is the loupe. Of the marks below it, the edited
    // one, the spotlight and the other loupe are left out. Of those above it, the arrow is left
    // out but the redaction is kept, since the loupe would otherwise show magnified what the
    // redaction hides.
    canvas.annotations = { below, edited, spot, lowerLoupe, loupe, above, redaction };
    canvas.editingID = edited.id;
    const QList<Annotation> contents = canvas.magnifierContents(4);
    ASSERT_EQ(contents.size(), 2);
    EXPECT_EQ(contents[0].id, below.id);
    EXPECT_EQ(contents[1].id, redaction.id);
}

TEST(AnnotationsCanvasTest, LoupeZoomsAboutItsCentre)
{
    // Vertical black/white bands 10 points wide; a 3× loupe over (50,50)-(150,150) shows 30-point bands.
    QImage source(200, 200, QImage::Format_ARGB32_Premultiplied);
    // Black bands start at every multiple of 20 and are 10 wide, so source x from 100 to 109 is
    // black and from 110 to 119 white.
    source.fill(Qt::white);
    {
        QPainter p(&source);
        for (int x = 0; x < 200; x += 20)
            p.fillRect(x, 0, 10, 200, Qt::black);
    }
    Annotation loupe = make(AnnotationKind::magnifier, { 50, 50 }, { 150, 150 });
    loupe.magnification = 3;
    loupe.magnifierRound = false;
    AnnotationsCanvas canvas;
    canvas.imageSize = QSizeF(200, 200);
    canvas.source = source;
    canvas.annotations = { loupe };
    const QImage image = render(canvas, { 200, 200 }, 1, source);
    // Source x = 100 + (x - 100) / 3: image x 100..129 maps to source 100..109.67 (black band).
    EXPECT_LT(grey(image.pixel(102, 100)), 40);
    EXPECT_LT(grey(image.pixel(127, 100)), 40);
    EXPECT_GT(grey(image.pixel(133, 100)), 215); // source 111: white band
    EXPECT_EQ(AnnotationsCanvas::magnifierBorderWidth(loupe), 3);

    // The stored magnification is left as it is, and the zoom used for drawing is held between 1
    // and 8, so a value below 1 does not make the loupe shrink its contents.
    loupe.magnification = 20;
    EXPECT_EQ(AnnotationsCanvas::magnifierZoom(loupe), 8);
    loupe.magnification = 0.2;
    EXPECT_EQ(AnnotationsCanvas::magnifierZoom(loupe), 1);
}

TEST(AnnotationsCanvasGoldenTest, Arrows)
{
    AnnotationsCanvas canvas;
    canvas.imageSize = QSizeF(260, 220);
    const ArrowHeadStyle heads[]
        = { ArrowHeadStyle::tapered, ArrowHeadStyle::filled, ArrowHeadStyle::open, ArrowHeadStyle::concave };
    // One row for each head style, 28 points apart at y = 20, 48, 76 and 104, with the
    // single-headed arrow on the left and the double-headed one on the right. The curved arrows go
    // below them, from y = 140.
    for (int i = 0; i < 4; ++i) {
        Annotation a = make(AnnotationKind::arrow, { 15, 20.0 + 28 * i }, { 120, 20.0 + 28 * i });
        a.arrowHead = heads[i];
        canvas.annotations.append(a);
        Annotation d = make(AnnotationKind::arrow, { 140, 20.0 + 28 * i }, { 245, 20.0 + 28 * i }, "#2E7DF6");
        d.arrowHead = heads[i];
        d.doubleHeaded = true;
        canvas.annotations.append(d);
    }
    Annotation curved = make(AnnotationKind::arrow, { 20, 200 }, { 120, 140 }, "#30C8D6");
    curved.curved = true;
    curved.lineWidth = 6;
    canvas.annotations.append(curved);
    Annotation curvedOpen = curved;
    // Copying an annotation copies its identifier too, so the second arrow gets one of its own.
    curvedOpen.id = QUuid::createUuid();
    curvedOpen.p1 = { 140, 140 };
    curvedOpen.p2 = { 245, 200 };
    curvedOpen.arrowHead = ArrowHeadStyle::open;
    curvedOpen.doubleHeaded = true;
    curvedOpen.lineWidth = 3;
    canvas.annotations.append(curvedOpen);
    EXPECT_TRUE(test::matchesGolden(render(canvas, { 260, 220 }, 2), QStringLiteral("annotations-arrows.png")));
}

TEST(AnnotationsCanvasGoldenTest, ShapesLinesPenHighlight)
{
    const QImage under = sampleSource({ 240, 160 });
    AnnotationsCanvas canvas;
    canvas.imageSize = QSizeF(240, 160);
    Annotation rect = make(AnnotationKind::rectangle, { 15, 15 }, { 105, 70 });
    rect.lineWidth = 5;
    Annotation filled = make(AnnotationKind::rectangle, { 125, 15 }, { 225, 70 }, "#1C1C1E");
    filled.filled = true;
    Annotation ellipse = make(AnnotationKind::ellipse, { 15, 85 }, { 105, 145 }, "#FFFFFF");
    ellipse.lineWidth = 3;
    Annotation line = make(AnnotationKind::line, { 125, 90 }, { 225, 140 }, "#30C8D6");
    line.lineWidth = 8;
    // A pen stroke takes its course from its points, so both corners can stay at the origin.
    Annotation pen = make(AnnotationKind::pen, { 0, 0 }, { 0, 0 }, "#000000");
    pen.points = { { 130, 140 }, { 150, 110 }, { 170, 140 }, { 190, 110 }, { 210, 140 } };
    pen.lineWidth = 4;
    Annotation highlight = make(AnnotationKind::highlight, { 30, 40 }, { 210, 60 }, "#FFE100");
    canvas.annotations = { rect, filled, ellipse, line, pen, highlight };
    // The picture is passed to render alone and not set as the canvas's source: the highlight
    // blends with what is already painted, and none of the marks here reads the source.
    EXPECT_TRUE(test::matchesGolden(render(canvas, { 240, 160 }, 2, under), QStringLiteral("annotations-shapes.png")));
}

TEST(AnnotationsCanvasGoldenTest, TextStickersAndPlacedImages)
{
    AnnotationsCanvas canvas;
    canvas.imageSize = QSizeF(240, 140);
    Annotation text = make(AnnotationKind::text, { 10, 10 }, { 10, 10 });
    text.text = QStringLiteral("Glimark\nsecond line");
    text.fontSize = 18;
    text.bold = true;
    Annotation italic = make(AnnotationKind::text, { 10, 70 }, { 10, 70 }, "#2E7DF6");
    italic.text = QStringLiteral("italic 14");
    italic.fontSize = 14;
    italic.italic = true;
    Annotation sticker = make(AnnotationKind::sticker, { 150, 10 }, { 200, 60 });
    Annotation star = make(AnnotationKind::sticker, { 200, 15 }, { 235, 50 });
    star.text = QString::fromUtf8("\xE2\xAD\x90");
    QImage logo(30, 20, QImage::Format_RGB32);
    logo.fill(QColor(0x5E, 0x5C, 0xE6));
    // The temporary painter ends with the statement, so the logo is finished before pngBytes
    // encodes it.
    QPainter(&logo).fillRect(0, 0, 15, 10, Qt::yellow);
    Annotation placed = make(AnnotationKind::imageOverlay, { 150, 80 }, { 230, 130 });
    placed.imageData = pngBytes(logo);
    Annotation broken = make(AnnotationKind::imageOverlay, { 110, 95 }, { 140, 130 });
    broken.imageData = QByteArray("nope");
    canvas.annotations = { text, italic, sticker, star, placed, broken };
    EXPECT_TRUE(test::matchesGolden(render(canvas, { 240, 140 }, 2), QStringLiteral("annotations-text.png")));
}

TEST(AnnotationsCanvasGoldenTest, Redactions)
{
    const QImage source = sampleSource({ 240, 80 });
    AnnotationsCanvas canvas;
    canvas.imageSize = QSizeF(240, 80);
    canvas.source = source;
    const ObscureStyle styles[]
        = { ObscureStyle::pixelate, ObscureStyle::blur, ObscureStyle::solid, ObscureStyle::stripes };
    for (int i = 0; i < 4; ++i) {
        // Four boxes 50 wide at a step of 60, from x = 5 to 235, leave a strip of untouched source
        // between neighbours, where a redaction that spills over its box would show.
        Annotation a = make(AnnotationKind::pixelate, { 5.0 + 60 * i, 10 }, { 55.0 + 60 * i, 70 });
        a.obscure = styles[i];
        canvas.annotations.append(a);
    }
    // The mosaic carries a faint grain that is drawn afresh for each run; the tolerance absorbs it,
    // while a missing or misplaced redaction still differs by far more.
    EXPECT_TRUE(
        test::matchesGolden(render(canvas, { 240, 80 }, 1, source), QStringLiteral("annotations-redactions.png"), 32));
}

TEST(AnnotationsCanvasGoldenTest, Stamps)
{
    AnnotationsCanvas canvas;
    canvas.imageSize = QSizeF(260, 150);
    const StampKind kinds[] = { StampKind::number, StampKind::check, StampKind::cross, StampKind::star, StampKind::dot,
        StampKind::exclamation, StampKind::question };
    // Seven columns at a step of 36: the last box starts at 8 + 36 × 6 = 224 and ends at 254,
    // inside the width of 260. The upper row has the disc, the lower row the bare sign.
    for (int i = 0; i < 7; ++i) {
        Annotation onDisc = make(AnnotationKind::stamp, { 8.0 + 36 * i, 8 }, { 38.0 + 36 * i, 38 });
        onDisc.stamp = kinds[i];
        onDisc.disc = true;
        onDisc.text = QStringLiteral("7");
        canvas.annotations.append(onDisc);
        Annotation bare = make(AnnotationKind::stamp, { 8.0 + 36 * i, 50 }, { 38.0 + 36 * i, 80 }, "#2E7DF6");
        bare.stamp = kinds[i];
        bare.disc = false;
        canvas.annotations.append(bare);
    }
    Annotation callout = make(AnnotationKind::stamp, { 20, 100 }, { 60, 140 });
    callout.stamp = StampKind::number;
    callout.tailAngle = 2.4;
    callout.stampLabel = QStringLiteral("Click here");
    canvas.annotations.append(callout);
    EXPECT_TRUE(test::matchesGolden(render(canvas, { 260, 150 }, 2), QStringLiteral("annotations-stamps.png")));
}

TEST(AnnotationsCanvasGoldenTest, SpotlightsAndLoupes)
{
    const QImage source = sampleSource({ 240, 160 });
    AnnotationsCanvas canvas;
    canvas.imageSize = QSizeF(240, 160);
    canvas.source = source;
    Annotation spot = make(AnnotationKind::spotlight, { 10, 10 }, { 90, 70 });
    Annotation squareSpot = make(AnnotationKind::spotlight, { 60, 40 }, { 120, 100 });
    squareSpot.spotEllipse = false;
    Annotation arrow = make(AnnotationKind::arrow, { 20, 140 }, { 140, 110 });
    Annotation round = make(AnnotationKind::magnifier, { 110, 60 }, { 170, 120 });
    round.magnification = 2.5;
    Annotation square = make(AnnotationKind::magnifier, { 175, 15 }, { 235, 75 }, "#FFFFFF");
    square.magnifierRound = false;
    // Lies inside the square loupe's box and around its centre, and comes after it in the list.
    // The scene therefore holds a redaction that shows in the loupe's contents and is also painted
    // over the loupe.
    Annotation redaction = make(AnnotationKind::pixelate, { 190, 35 }, { 220, 55 });
    redaction.obscure = ObscureStyle::solid;
    canvas.annotations = { spot, squareSpot, arrow, round, square, redaction };
    EXPECT_TRUE(test::matchesGolden(render(canvas, { 240, 160 }, 2, source), QStringLiteral("annotations-loupes.png")));
}

// A long stroke repainted through a small clip is built from the nearby segments only; the
// pixels inside the clip must be exactly those of a full repaint.
TEST(AnnotationsCanvasTest, LongPenStrokeUnderAClip_PaintsTheSamePixels)
{
    Annotation pen = make(AnnotationKind::pen, QPointF(0, 0), QPointF(300, 200));
    pen.lineWidth = 6;
    for (int i = 0; i < 2000; ++i) {
        const double t = i / 2000.0;
        // The radius grows with t, so the stroke winds outward from (150, 100), stays within 10 to
        // 290 by 10 to 190, and crosses the clip many times with segments both near to it and far
        // from it.
        pen.points << QPointF(150 + 140 * std::cos(t * 40) * t, 100 + 90 * std::sin(t * 37) * t);
    }
    AnnotationsCanvas canvas;
    canvas.annotations = { pen };
    canvas.imageSize = QSizeF(300, 200);

    const QImage full = render(canvas, QSize(300, 200));
    const QRect clip(120, 70, 60, 50);
    QImage clipped(QSize(300, 200), QImage::Format_ARGB32_Premultiplied);
    clipped.fill(Qt::white);
    {
        QPainter painter(&clipped);
        painter.setClipRect(clip);
        canvas.paint(painter);
    }
    // Outside the clip the second image is still plain white, so only the clipped part can be
    // compared.
    EXPECT_EQ(full.copy(clip), clipped.copy(clip));
}

} // namespace
TEST(AnnotationsCanvasTest, RepaintOfPartOfTheTarget_SkipsMarksThatCannotReachIt)
{
    AnnotationsCanvas canvas;
    canvas.imageSize = QSizeF(400, 300);
    canvas.source = sampleSource({ 400, 300 });
    canvas.annotations = { make(AnnotationKind::pixelate, { 250, 150 }, { 350, 250 }) };
    struct Case
    {
        QRect clip;
        bool computesTheRedaction;
    };
    const Case cases[] = {
        { { 0, 0, 100, 100 }, false },
        // The clip only touches the mark's antialiasing margin.
        { { 349, 249, 10, 10 }, true }, { {}, true }, // the whole target
    };
    for (const Case &c : cases) {
        // The cache is emptied for each case, because a redaction computed for an earlier one
        // would still be counted. Bytes in the cache after painting then mean that this very
        // repaint computed it.
        ImageEffects::clearCache();
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // A default QRect is null and stands for no clip at all; setting it as one would shut out
        // the whole target.
        if (!c.clip.isNull())
            painter.setClipRect(c.clip);
        canvas.paint(painter);
        painter.end();
        EXPECT_EQ(ImageEffects::cachedBytes() > 0, c.computesTheRedaction) << c.clip.x() << "," << c.clip.y();
    }
}

} // namespace glimark
