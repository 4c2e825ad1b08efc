/*
 * Renders the program's named symbols and checks the pixels, since a missing or broken drawing
 * would otherwise show up only on screen. The names are gathered from the same functions that map
 * tools, stamps and redaction styles to symbols, so a new entry there is tested without a change
 * to the list. Other tests cover recolouring, names that must give nothing, and the sizes of
 * pixmaps and icons. One test also writes a contact sheet for viewing by eye.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSet>

#include "Annotation/AnnotationEnums.h"
#include "Annotation/Tool.h"
#include "TestSupport.h"
#include "Widgets/SymbolIcon.h"

using namespace glimark;

namespace {

// Every symbol the editor asks for: the tools (both sticker faces) and the stamp and redaction
// pickers.
QStringList usedSymbols()
{
    // Different entries may share a symbol, so each name is added only once; the count checked
    // below is of distinct names.
    QStringList names;
    for (Tool tool : allTools()) {
        for (bool dark : { false, true }) {
            const QString name = outlineSymbol(tool, dark);
            if (!names.contains(name))
                names << name;
        }
        if (!names.contains(symbolName(tool)))
            names << symbolName(tool);
    }
    for (StampKind kind : allStampKinds()) {
        if (!names.contains(symbolName(kind)))
            names << symbolName(kind);
    }
    for (ObscureStyle style : allObscureStyles()) {
        if (!names.contains(symbolName(style)))
            names << symbolName(style);
    }
    return names;
}

// Counts pixels with more than about a quarter of full alpha, so the faint fringe of smoothed
// edges does not count as drawn.
int coveredPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 64)
                ++count;
        }
    }
    return count;
}

// A sheet of every symbol at the sizes the editor draws them, on a light and a dark ground, for
// a person to judge (written to the test artifacts).
QImage contactSheet(const QStringList &names)
{
    const int cell = 112;
    const int columns = 6;
    // Rounds up so that a part-filled last row still gets its space: 27 names in 6 columns give
    // (27 + 5) / 6 = 5 rows.
    const int rows = int((names.size() + columns - 1) / columns);
    QImage sheet(columns * cell * 2, rows * cell, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    for (int half = 0; half < 2; ++half) {
        const bool dark = half == 1;
        const QColor ground = dark ? QColor(0x2a, 0x2a, 0x2c) : QColor(0xf6, 0xf6, 0xf6);
        const QColor ink = dark ? QColor(0xe8, 0xe8, 0xea) : QColor(0x22, 0x22, 0x24);
        painter.fillRect(half * columns * cell, 0, columns * cell, rows * cell, ground);
        for (int i = 0; i < names.size(); ++i) {
            // The dark half repeats the light one, shifted right by a full set of columns. In the
            // light half, name 7 falls in column 1 of row 1, at (112, 112).
            const int x0 = half * columns * cell + (i % columns) * cell;
            const int y0 = (i / columns) * cell;
            int x = x0 + 6;
            for (int size : { 16, 18, 20 }) {
                painter.drawPixmap(x, y0 + 8, symbolPixmap(names[i], size, ink, 1.0));
                x += size + 6;
            }
            // At a ratio of 2 these pixmaps hold 36 pixels a side but are laid out as 18, beside
            // the larger drawing at 48.
            painter.drawPixmap(x0 + 6, y0 + 34, symbolPixmap(names[i], 18, ink, 2.0));
            painter.drawPixmap(x0 + 34, y0 + 34, symbolPixmap(names[i], 18, QColor(0xff, 0x33, 0x66), 2.0));
            painter.drawImage(QRect(x0 + 62, y0 + 30, 48, 48), renderSymbol(names[i], 48, ink));
            painter.setPen(ink);
            painter.drawText(QRect(x0 + 2, y0 + 84, cell - 4, 24), Qt::AlignCenter | Qt::TextWrapAnywhere, names[i]);
        }
    }
    return sheet;
}

} // namespace

TEST(SymbolIcon, EverySymbolTheEditorUses_IsDrawn)
{
    const QStringList names = usedSymbols();
    // Adding or removing a distinct symbol changes this number, which has to be updated with it.
    ASSERT_EQ(names.size(), 27);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(hasSymbol(name));
        const QImage image = renderSymbol(name, 36, Qt::black);
        ASSERT_FALSE(image.isNull());
        // Something visible, but no solid square: a broken file renders nothing or a blob.
        const int covered = coveredPixels(image);
        // Of the 1296 pixels, more than 64 and fewer than 972 must be covered.
        EXPECT_GT(covered, 36 * 36 / 20);
        EXPECT_LT(covered, 36 * 36 * 3 / 4);
    }
    const QImage sheet = contactSheet(names);
    EXPECT_TRUE(sheet.save(test::artifactPath(QStringLiteral("symbol-contact-sheet.png"))));
}

TEST(SymbolIcon, RecoloursToTheGivenColour_AndStaysInside)
{
    const QImage image = renderSymbol(QStringLiteral("circle.fill"), 40, QColor(0xff, 0x33, 0x66));
    const QRgb centre = image.pixel(20, 20);
    // The middle of a filled circle is fully covered, so the colour arrives there exactly, with no
    // blending at an edge.
    EXPECT_EQ(qAlpha(centre), 255);
    EXPECT_EQ(qRed(centre), 0xff);
    EXPECT_EQ(qGreen(centre), 0x33);
    EXPECT_EQ(qBlue(centre), 0x66);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(39, 39)), 0);
}

TEST(SymbolIcon, UnknownOrUnsafeName_GivesNothing)
{
    // A name holding a path must be turned away just like an unknown one, and by all four
    // functions alike.
    for (const QString &name : { QStringLiteral("no.such.symbol"), QString(), QStringLiteral("../icons.qrc") }) {
        EXPECT_FALSE(hasSymbol(name));
        EXPECT_TRUE(renderSymbol(name, 20, Qt::black).isNull());
        EXPECT_TRUE(symbolPixmap(name, 20, Qt::black, 1.0).isNull());
        EXPECT_TRUE(symbolIcon(name).isNull());
    }
    // A known symbol at size 0 also gives a null image.
    EXPECT_TRUE(renderSymbol(QStringLiteral("crop"), 0, Qt::black).isNull());
}

TEST(SymbolIcon, PixmapHasTheScreensPixelRatio)
{
    const QPixmap pixmap = symbolPixmap(QStringLiteral("crop"), 18, Qt::black, 2.0);
    // The size is asked for in logical units: 18 at a ratio of 2 makes 36 real pixels.
    EXPECT_EQ(pixmap.size(), QSize(36, 36));
    EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);

    const QIcon icon = symbolIcon(QStringLiteral("crop"), Qt::red);
    ASSERT_FALSE(icon.isNull());
    // The icon was made without a size, so it has to render at whatever size is requested here.
    const QImage drawn = icon.pixmap(QSize(24, 24)).toImage();
    EXPECT_EQ(drawn.size(), QSize(24, 24));
    EXPECT_GT(coveredPixels(drawn), 0);
}
