/*
 * Compares the area reported as damaged between two annotation lists with the pixels that really
 * differ when both are rendered. Each change is a before and after list; both are painted on the
 * same background, and the bounding box of the differing pixels must lie inside the reported
 * rectangle. The result has three meanings that callers must keep apart: a rectangle to repaint,
 * an empty rectangle for no change, and no value when the change can't be confined to a rectangle.
 * Further tests check that the area stays small.
 */
#include "Canvas/CanvasDamage.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "Render/AnnotationsCanvas.h"

using namespace glimark;

namespace {

const QSize kCanvas(600, 400);

// Stripes 10 pixels wide, repeating every 20, give marks that draw from the source something other
// than plain white to work on.
QImage background()
{
    QImage image(kCanvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int x = 0; x < kCanvas.width(); x += 20)
        painter.fillRect(x, 0, 10, kCanvas.height(), QColor(200, 220, 255));
    return image;
}

QImage render(const QList<Annotation> &annotations)
{
    const QImage source = background();
    // QImage shares its data until one copy is written to. Painting detaches this one, so the
    // source given to the canvas stays free of marks.
    QImage image = source;
    QPainter painter(&image);
    AnnotationsCanvas canvas;
    canvas.annotations = annotations;
    canvas.imageSize = QSizeF(kCanvas);
    canvas.source = source;
    canvas.paint(painter);
    return image;
}

// Bounding box of the pixels that differ.
QRect changedPixels(const QImage &a, const QImage &b)
{
    // Starts as a null rectangle, which united() ignores, so the first differing pixel sets the
    // box and two equal images leave it empty.
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                box = box.united(QRect(x, y, 1, 1));
        }
    }
    return box;
}

Annotation make(AnnotationKind kind, QPointF p1, QPointF p2, double width = 4)
{
    Annotation a(kind, p1, p2);
    a.lineWidth = width;
    return a;
}

// One edit, held as the complete annotation lists on either side of it; the name identifies it in
// failure messages.
struct Change
{
    const char *name;
    QList<Annotation> before;
    QList<Annotation> after;
};

// Each modified annotation is a copy of the first, so it keeps the id and counts as the same mark
// changed. The cases favour marks whose painted area reaches beyond the box of p1 and p2, because
// damage taken from those points alone would be too small.
QList<Change> changes()
{
    QList<Change> list;
    {
        Annotation arrow = make(AnnotationKind::arrow, { 100, 100 }, { 200, 150 }, 20);
        Annotation moved = arrow;
        moved.p2 = { 110, 230 }; // short and thick: the head reaches back past the tail
        list << Change { "ThickArrowReshaped", { arrow }, { moved } };
    }
    {
        Annotation rect = make(AnnotationKind::rectangle, { 50, 50 }, { 150, 120 }, 30);
        Annotation grown = rect;
        grown.p2 = { 260, 190 };
        list << Change { "RectangleGrows", { rect }, { grown } };
    }
    {
        // Both points coincide, so the painted extent can only come from the string and its font.
        // Typing changes neither point.
        Annotation text = make(AnnotationKind::text, { 40, 300 }, { 40, 300 });
        text.fontSize = 40;
        text.italic = true;
        text.text = QStringLiteral("WWW");
        Annotation typed = text;
        typed.text = QStringLiteral("WWWWWWWW");
        list << Change { "TextTyped", { text }, { typed } };
    }
    {
        Annotation stamp = make(AnnotationKind::stamp, { 300, 100 }, { 330, 130 });
        stamp.stamp = StampKind::number;
        stamp.disc = true;
        stamp.text = QStringLiteral("1");
        Annotation renumbered = stamp;
        // Five digits in a box of only 30 by 30 test whether the damage allows for the wider
        // number.
        renumbered.text = QStringLiteral("88888");
        list << Change { "StampNumberWidens", { stamp }, { renumbered } };
    }
    {
        Annotation sticker = make(AnnotationKind::sticker, { 400, 200 }, { 444, 244 });
        sticker.text = QStringLiteral("W");
        list << Change { "StickerPlaced", {}, { sticker } };
    }
    {
        Annotation pen = make(AnnotationKind::pen, { 100, 100 }, { 100, 100 }, 16);
        pen.points = { { 100, 100 }, { 150, 120 } };
        Annotation longer = pen;
        longer.points << QPointF(300, 50);
        list << Change { "PenExtended", { pen }, { longer } };
        // A stroke being drawn: its bounds (p1, p2) grow with it, but only the tail is repainted.
        Annotation drawing = pen;
        // Adds points from x 150 to 349, giving a long stroke whose unchanged part should not need
        // repainting.
        for (int i = 0; i < 200; ++i)
            drawing.points << QPointF(150 + i, 120 + (i % 7));
        Annotation drawn = drawing;
        drawn.points << QPointF(360, 140) << QPointF(380, 200);
        // Moving p2 as well means that the two versions differ in more than their points, and the
        // change must still be recognised as an extension.
        drawn.p2 = { 380, 200 };
        list << Change { "PenGrowing", { drawing }, { drawn } };
    }
    {
        // The rectangle lies wholly inside the loupe and both are centred on (280, 230). The loupe
        // itself is unchanged, yet damage worked out from the rectangle alone may miss pixels that
        // change in the magnified picture.
        Annotation loupe = make(AnnotationKind::magnifier, { 200, 150 }, { 360, 310 });
        loupe.magnification = 3;
        Annotation under = make(AnnotationKind::rectangle, { 270, 220 }, { 290, 240 });
        Annotation movedUnder = under;
        movedUnder.p1 = { 272, 222 };
        movedUnder.p2 = { 288, 238 };
        list << Change { "ChangeUnderALoupe", { under, loupe }, { movedUnder, loupe } };
    }
    {
        Annotation highlight = make(AnnotationKind::highlight, { 10, 10 }, { 80, 40 });
        highlight.colorHex = QStringLiteral("#FFFF00");
        list << Change { "HighlightRemoved", { highlight }, {} };
    }
    return list;
}

// The repainted rectangle must hold every pixel that changed: anything less leaves stale pixels.
TEST(CanvasDamage, CoversEveryChangedPixel)
{
    for (const Change &c : changes()) {
        const QRect changed = changedPixels(render(c.before), render(c.after));
        // Guards the test itself: if the two renderings were equal, the containment check would
        // prove nothing.
        ASSERT_FALSE(changed.isEmpty()) << c.name;
        const std::optional<QRectF> damage = CanvasDamage::changedRect(c.before, c.after);
        ASSERT_TRUE(damage.has_value()) << c.name;
        EXPECT_TRUE(damage->contains(QRectF(changed)))
            << c.name << ": changed " << changed.x() << "," << changed.y() << " " << changed.width() << "×"
            << changed.height() << " outside the damage";
        // And it stays local: well short of the whole canvas.
        EXPECT_LT(damage->width() * damage->height(), 0.6 * kCanvas.width() * kCanvas.height()) << c.name;
    }
}

TEST(CanvasDamage, GrowingStroke_RepaintsOnlyItsTail)
{
    Annotation stroke = make(AnnotationKind::pen, { 0, 0 }, { 300, 10 }, 4);
    for (int i = 0; i <= 300; ++i)
        stroke.points << QPointF(i, i % 10);
    Annotation longer = stroke;
    // The old stroke ends at (300, 0), so the new segment spans 5 units in x. With a line width of
    // 4 that leaves room under the limit of 20.
    longer.points << QPointF(305, 12);
    const std::optional<QRectF> damage = CanvasDamage::changedRect({ stroke }, { longer });
    ASSERT_TRUE(damage.has_value());
    EXPECT_LT(damage->width(), 20);
    EXPECT_TRUE(damage->contains(QPointF(305, 12)));

    // A new colour affects the whole stroke, so the shortcut for added points must not apply even
    // though points were added too.
    Annotation recoloured = longer;
    recoloured.colorHex = QStringLiteral("#00FF00");
    EXPECT_GT(CanvasDamage::changedRect({ stroke }, { recoloured })->width(), 300);
}

TEST(CanvasDamage, NothingSpotlightsAndReordering)
{
    const Annotation a = make(AnnotationKind::rectangle, { 10, 10 }, { 50, 50 });
    const Annotation b = make(AnnotationKind::ellipse, { 100, 10 }, { 150, 50 });
    const QList<Annotation> list { a, b };
    // An empty rectangle says that nothing needs repainting. It differs from std::nullopt, which
    // is expected below where no limited area will do.
    EXPECT_EQ(CanvasDamage::changedRect(list, list), QRectF());
    EXPECT_EQ(CanvasDamage::changedRect(list, QList<Annotation> { a, b }), QRectF());
    // Swapping two marks changes what covers what anywhere they overlap.
    EXPECT_EQ(CanvasDamage::changedRect(list, QList<Annotation> { b, a }), std::nullopt);
    // A spotlight dims the whole image around it.
    const Annotation spot = make(AnnotationKind::spotlight, { 200, 200 }, { 300, 300 });
    EXPECT_EQ(CanvasDamage::changedRect(list, QList<Annotation> { a, b, spot }), std::nullopt);
}

} // namespace
