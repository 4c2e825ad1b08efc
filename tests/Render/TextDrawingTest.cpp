/*
 * Checks which parts of a text count as emoji, how much of a long text is kept, and how emoji look
 * once painted. The first two tests call Drawing helpers on plain strings; the last paints a whole
 * AnnotationsCanvas into an image and inspects its pixels. String positions and lengths are UTF-16
 * units, as QString counts them, so an emoji stored as a surrogate pair takes two.
 */
#include "Render/TextDrawing.h"

#include <QFontDatabase>
#include <QPainter>

#include <gtest/gtest.h>

#include "Editing/AnnotationStore.h"
#include "Render/AnnotationsCanvas.h"
#include "Render/PaintBounds.h"

namespace glimark {
namespace {

using Ranges = QList<std::pair<int, int>>;

TEST(TextDrawingTest, EmojiRanges_CoverWholeSequences_AndLeaveTextAlone)
{
    // U+FE0F asks for emoji and belongs to the range; U+FE0E asks for text and cancels it. A lone
    // surrogate gives no range, yet must not hide the real emoji that starts at index 2.
    const struct
    {
        const char *name;
        QString text;
        // Start and length of each sequence, in text order. The family is three pairs and two
        // joiners, 3 × 2 + 2 = 8; two adjacent flags stay two ranges of 4 rather than one of 8.
        Ranges ranges;
    } cases[] = {
        { "plain text, digits and symbols", QStringLiteral("Call 911 # * © → ☺ ok"), {} },
        { "pictograph between words", QStringLiteral("Hi \U0001F600 there"), { { 3, 2 } } },
        { "default-emoji character", QStringLiteral("done \u2705"), { { 5, 1 } } },
        { "text character asked for as emoji", QStringLiteral("\u2764\uFE0F!"), { { 0, 2 } } },
        { "emoji asked for as text", QStringLiteral("\u2705\uFE0E \U0001F600\uFE0E"), {} },
        { "skin tone", QStringLiteral("\U0001F44D\U0001F3FD."), { { 0, 4 } } },
        { "joined family", QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467 x"), { { 0, 8 } } },
        { "keycap", QStringLiteral("1\uFE0F\u20E3 and 2"), { { 0, 3 } } },
        { "two flags", QStringLiteral("\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7"), { { 0, 4 }, { 4, 4 } } },
        { "subdivision flag with tags", QStringLiteral("\U0001F3F4\U000E0067\U000E0062\U000E007F"), { { 0, 8 } } },
        { "unpaired surrogate", QString(QChar(0xD83D)) + QStringLiteral("a\U0001F600"), { { 2, 2 } } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Drawing::emojiRanges(c.text), c.ranges) << c.name;
}

// Text past what the largest canvas shows is never laid out; what a canvas can show is kept.
TEST(TextDrawingTest, ShownText_KeepsWhatACanvasShows_AndNoMore)
{
    // The limits below scale with this side. At 18 points, side / 18 allows for letters as wide as
    // the font size and side / 1.8 for letters a tenth as wide. Size 0.1 has the same limits as
    // size 1, so a tiny font must not make the kept text grow further.
    const double side = double(AnnotationStore::maximumResizeSide);
    const QString face = QStringLiteral("\U0001F600");
    QString manyLines;
    for (int i = 0; i < 200000; ++i)
        manyLines += QStringLiteral("ab\n");
    const struct
    {
        const char *name;
        QString text;
        double size;
        qsizetype minimumColumns; // the longest line kept is at least this long...
        qsizetype maximumColumns; // ...and at most this
        qsizetype minimumLines;
        qsizetype maximumLines;
    } cases[] = {
        { "a line of two million letters at 18 points", QString(2'000'000, QLatin1Char('W')), 18, qsizetype(side / 18),
            qsizetype(side / 1.8) + 1, 1, 1 },
        { "the same at 1 point", QString(2'000'000, QLatin1Char('W')), 1, qsizetype(side), qsizetype(side / 0.1) + 1, 1,
            1 },
        { "the same at a tenth of a point", QString(2'000'000, QLatin1Char('W')), 0.1, qsizetype(side),
            qsizetype(side / 0.1) + 1, 1, 1 },
        { "200,000 short lines at 18 points", manyLines, 18, 2, 2, qsizetype(side / (18 * 1.5)),
            qsizetype(side / 9) + 1 },
        { "a short text", QStringLiteral("Two\nlines"), 18, 5, 5, 2, 2 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList lines = Drawing::shownText(c.text, c.size).split(QLatin1Char('\n'));
        qsizetype longest = 0;
        for (const QString &line : lines)
            longest = std::max(longest, line.size());
        EXPECT_GE(longest, c.minimumColumns);
        EXPECT_LE(longest, c.maximumColumns);
        EXPECT_GE(lines.size(), c.minimumLines);
        EXPECT_LE(lines.size(), c.maximumLines);
        // A cut may only remove text from the end of a line, so the first line must still begin
        // the input.
        EXPECT_TRUE(c.text.startsWith(lines.first()));
    }
    // A character of two units is kept whole or left out whole.
    QString pairs;
    for (int i = 0; i < 100000; ++i)
        pairs += face;
    // The leading "a" puts every pair at an odd index, so a cut after an even number of units
    // would split one and leave a high surrogate last.
    const QString shown = Drawing::shownText(QLatin1Char('a') + pairs, 18);
    // Proves that something was cut; otherwise the check on the last unit would pass trivially.
    EXPECT_LT(shown.size(), pairs.size());
    EXPECT_FALSE(shown.back().isHighSurrogate());
}

// Counts device pixels whose HSV saturation and value both exceed 120 of 255. Greys have no
// saturation, and the value test drops near-black pixels, where a tiny channel difference already
// gives a high saturation.
int colourfulPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (p.hsvSaturation() > 120 && p.value() > 120)
                ++count;
        }
    }
    return count;
}

// Emoji draw from the colour emoji font wherever a mark carries text, and nothing lands outside the
// bounds a partial repaint relies on.
TEST(TextDrawingTest, EmojiInTextMarksAndStampLabels_DrawInColour_InsideTheMarksBounds)
{
    if (!QFontDatabase::hasFamily(QStringLiteral("Noto Color Emoji")))
        GTEST_SKIP() << "no colour emoji font";
    // Black text, and white text on a grey stamp: whatever is colourful comes from the emoji font.
    // The default font has U+1F600 in black and white.
    Annotation text(AnnotationKind::text, { 10, 10 }, { 10, 10 });
    text.colorHex = QStringLiteral("#000000");
    text.fontSize = 28;
    text.text = QStringLiteral("Hi \U0001F600\nline 2 \U0001F44D\U0001F3FD");
    Annotation stamp(AnnotationKind::stamp, { 20, 40 }, { 60, 80 });
    stamp.colorHex = QStringLiteral("#444444");
    stamp.stamp = StampKind::check;
    stamp.stampLabel = QStringLiteral("OK \U0001F600");
    const struct
    {
        const char *name;
        Annotation mark;
        // The count must exceed this many device pixels; at a ratio of 2, 400 of them cover 100
        // square units of the canvas.
        int colourful;
    } cases[] = { { "text mark", text, 400 }, { "stamp label", stamp, 100 } };

    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new canvas holding one mark, so any stray pixel can be blamed on that mark.
        AnnotationsCanvas canvas;
        canvas.imageSize = QSizeF(240, 120);
        canvas.annotations = { c.mark };
        QImage image(480, 240, QImage::Format_ARGB32_Premultiplied);
        // 480 × 240 pixels at ratio 2 give the 240 × 120 logical size of the canvas. The ratio has
        // to be set before the painter opens on the image.
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        QPainter painter(&image);
        canvas.paint(painter);
        painter.end();

        EXPECT_GT(colourfulPixels(image), c.colourful);
        // toAlignedRect rounds outwards, so a pixel partly covered by fractional bounds counts as
        // inside.
        const QRect bounds = PaintBounds::of(c.mark).toAlignedRect();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Halving turns device pixels into logical ones: columns 20 and 21 both belong to
                // logical column 10.
                if (!bounds.contains(QPoint(x / 2, y / 2))) {
                    // Exact white is required, so even a faint antialiased edge outside the bounds
                    // fails. ASSERT ends the test at the first such pixel instead of reporting
                    // thousands.
                    ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << ',' << y;
                }
            }
        }
    }
}

} // namespace
} // namespace glimark
