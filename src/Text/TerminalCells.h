#pragma once

#include <vector>

#include <QImage>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>

#include "Text/RecognizedContent.h"

namespace tesseract {
class ResultIterator;
}

// Terminal text sits on a grid of cells, and every occurrence of a character draws the same pixels
// in its cell (exactly in a bitmap font, but for a neighbour's antialiased edge in an outline
// font). The model misreads small monospaced glyphs now and then ("0" as "6", "c" as "e", "/" as
// "f"), rarely the same way at every occurrence: the cells of a screen that hold one glyph take one
// character, decided by what was read at all of them, and the lines are written again from their
// cells.
namespace glimark::terminal_cells {

// A character as the model read it, its box in the page's pixels.
struct Symbol
{
    QString text;
    QRectF box;
};

// One line as the model read it: its box in the page's pixels and its characters left to right.
struct ReadLine
{
    QRectF box;
    std::vector<Symbol> symbols;
};

// The lines of the model's last recognition, their boxes mapped to the page as `origin` plus the
// recognised image's pixels over `factor`.
std::vector<ReadLine> readLines(tesseract::ResultIterator &it, QPointF origin, double factor);

// Rewrites the lines of `lines` (boxes normalized to `page`) that lie on a grid of cells from the
// glyphs of `page` (text dark on white) and the model's readings in `read`. Other lines stay as
// they are.
void readOnCells(const QImage &page, QList<RecognizedContent::Line> &lines, const std::vector<ReadLine> &read);

// `lines` (boxes in the pixels of `page`, text dark on white) with each box that holds rows of text
// one above the other cut between them, where a row of pixels has next to no ink, and without a
// part that holds next to no ink (a cursor's outline below a row). The rows of a terminal stand
// close together, and the layout took a short row ("17") and the row above it for one line, which
// was read at the size of two and came back as garbage.
std::vector<QRect> rowsApart(const QImage &page, const std::vector<QRect> &lines);

} // namespace glimark::terminal_cells
