#include "Text/TerminalCells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <unordered_map>

#include <tesseract/resultiterator.h>

#include <QHash>

#include "Text/InstalledFaces.h"

namespace glimark::terminal_cells {

namespace {

// Darker than this is ink: the page has its text dark on white on every ground.
constexpr int inkLevel = 128;
// A thin stroke between two columns of pixels ("|") is no darker than this in either.
constexpr int faintInk = 64;

// Two cells hold one glyph when they differ by little of their ink and in no pixel by much: in an
// outline font, occurrences of one character differ by the antialiased edge of a neighbour only.
constexpr double sameShare = 0.1;
constexpr int samePixel = 48;
// Glyphs alike beyond that may still be one character drawn a little differently; those that differ
// more are surely two: a "0" and the "6" the model reads it as.
constexpr double alikeShare = 0.25;
constexpr int alikePixel = 180;

// A glyph takes the character of an installed face whose drawing differs from it by no more than
// this share of their ink, and the next most like by this much more.
constexpr double clearlyDrawn = 0.3;
constexpr double drawnMargin = 0.1;

// The model's misreadings of small monospaced text, the character first: a glyph read as the second
// may well be the first.
constexpr std::pair<char16_t, char16_t> misreadings[]
    = { { u'0', u'6' }, { u'0', u'8' }, { u'0', u'O' }, { u'O', u'0' }, { u'G', u'6' }, { u'c', u'e' }, { u'l', u'1' },
          { u'1', u'l' }, { u'/', u'f' }, { u'/', u'"' }, { u'~', u'"' }, { u'g', u'9' }, { u'5', u'S' } };

int darknessAt(const QImage &page, int x, int y)
{
    if (x < 0 || y < 0 || x >= page.width() || y >= page.height())
        return 0;
    return 255 - page.constScanLine(y)[x];
}

// A terminal shows straight quotes; the model reads them as typographic ones.
QString straightened(QString text)
{
    for (QChar &ch : text) {
        if (ch == QChar(0x2018) || ch == QChar(0x2019))
            ch = QLatin1Char('\'');
        else if (ch == QChar(0x201C) || ch == QChar(0x201D))
            ch = QLatin1Char('"');
    }
    return text;
}

// A run of columns of a line that holds ink.
struct Piece
{
    double centre;
    int width;
};

// A line of the page in its pixels, with what the model read there.
struct Row
{
    int line = -1; // in the lines given
    const ReadLine *read = nullptr;
    QRect box;
    std::vector<Piece> pieces;
    int grid = -1;
    int baseline = 0;
};

std::vector<Piece> piecesOf(const QImage &page, const QRect &band)
{
    std::vector<Piece> pieces;
    int start = -1;
    for (int x = band.left(); x <= band.right() + 1; ++x) {
        bool ink = false;
        for (int y = band.top(); x <= band.right() && y <= band.bottom() && !ink; ++y)
            ink = darknessAt(page, x, y) >= inkLevel;
        if (ink && start < 0) {
            start = x;
        } else if (!ink && start >= 0) {
            pieces.push_back({ (start + x - 1) / 2.0, x - start });
            start = -1;
        }
    }
    return pieces;
}

// The centres of the pieces of `row` narrow enough to be one glyph each.
std::vector<double> glyphCentres(const Row &row, double widest)
{
    std::vector<double> centres;
    for (const Piece &piece : row.pieces) {
        if (piece.width <= widest)
            centres.push_back(piece.centre);
    }
    return centres;
}

// How well positions fall on a comb of teeth `pitch` apart (1: all on it), and where its teeth stand.
struct Comb
{
    double pitch = 0;
    double phase = 0; // a tooth, from 0 to the pitch
    double strength = 0;
};

Comb combAt(const std::vector<double> &positions, double pitch)
{
    std::complex<double> sum;
    for (double at : positions)
        sum += std::polar(1.0, 2 * std::numbers::pi * at / pitch);
    Comb comb { pitch, std::arg(sum) / (2 * std::numbers::pi) * pitch, std::abs(sum) / double(positions.size()) };
    if (comb.phase < 0)
        comb.phase += pitch;
    return comb;
}

// Refines a comb over `positions` by least squares of those near a tooth against the tooth's
// number, within `drift` of its width.
void fitComb(const std::vector<double> &positions, Comb &comb, double drift)
{
    for (int round = 0; round < 3; ++round) {
        double n = 0, sk = 0, sp = 0, skk = 0, skp = 0;
        for (double at : positions) {
            const double k = std::round((at - comb.phase) / comb.pitch);
            if (std::abs(at - comb.phase - k * comb.pitch) > 0.3 * comb.pitch)
                continue;
            n += 1;
            sk += k;
            sp += at;
            skk += k * k;
            skp += k * at;
        }
        const double det = n * skk - sk * sk;
        if (n < 3 || std::abs(det) < 1e-9)
            return;
        const double pitch = (n * skp - sk * sp) / det;
        if (!(pitch > (1 - drift) * comb.pitch && pitch < (1 + drift) * comb.pitch))
            return;
        comb.pitch = pitch;
        comb.phase = (sp - pitch * sk) / n;
    }
}

// The cell width a line keeps to, if it keeps to one: the widest whose comb holds the centres of
// its single glyphs (a comb of half the width holds them as well). Proportional text keeps to none.
std::optional<Comb> ownComb(const Row &row)
{
    const double height = row.box.height();
    const std::vector<double> centres = glyphCentres(row, 0.6 * height);
    if (centres.size() < 6)
        return std::nullopt;
    std::vector<Comb> combs;
    double best = 0;
    for (double pitch = 0.3 * height; pitch <= 0.9 * height; pitch += 0.01) {
        combs.push_back(combAt(centres, pitch));
        best = std::max(best, combs.back().strength);
    }
    if (best < 0.85)
        return std::nullopt;
    const auto widest
        = std::find_if(combs.rbegin(), combs.rend(), [best](const Comb &comb) { return comb.strength >= best - 0.05; });
    if (widest == combs.rend())
        return std::nullopt;
    // Cells wider than their glyphs (xterm's for a face with ideographs twice as wide as its
    // letters) are about as wide as the line is high, or wider where it has no capitals: a comb of
    // twice the width, up to twice the line's height, that holds the glyphs as well is the cells'.
    Comb chosen = *widest;
    const double pitch = chosen.pitch;
    for (int times = 2; times * pitch <= 2.0 * height; ++times) {
        Comb wider;
        for (double trial = 0.98 * times * pitch; trial <= 1.02 * times * pitch; trial += 0.01) {
            const Comb comb = combAt(centres, trial);
            if (comb.strength > wider.strength)
                wider = comb;
        }
        if (wider.strength >= best - 0.05)
            chosen = wider;
    }
    return chosen;
}

// Whether lines with `glyphs` single glyphs between them are enough to show a grid of cells: two
// lines of proportional text may keep to one width by chance, but not a dozen glyphs or more that a
// comb holds closely (a region of one row of a terminal: the shortest command lines hold a dozen).
bool manyRows(size_t lines, size_t glyphs)
{
    constexpr size_t fewestGlyphs = 12;
    return lines >= 3 || glyphs >= fewestGlyphs;
}

// One grid of cells: a terminal, or a block of monospaced text.
struct Grid
{
    double pitch = 0;
    double phase = 0; // the centre of a cell
    int ascent = 0; // the rows of pixels of a glyph above its baseline
    int descent = 0;
    bool bitmap = false; // drawn without antialiasing
    // The columns of a cell its glyphs' ink reaches, all of them but where cells are wider than their
    // glyphs: xterm makes its cells as wide as a face's widest glyphs, and a face with ideographs
    // twice as wide as its Latin letters (NanumGothicCoding) leaves a letter in half of its cell.
    int inkColumns = 0;
    // It stands on a line or two of many glyphs (a region of a row of a terminal): few cells of a
    // glyph for the vote to go by.
    bool fewLines = false;
    std::vector<Row *> rows;

    int cellOf(double x) const { return int(std::floor((x - phase) / pitch + 0.5)); }
    double cellAt(double x) const { return (x - phase) / pitch; }
    int cellLeft(int m) const { return int(std::floor(phase + (m - 0.5) * pitch + 0.5)); }
    // A glyph's box: a cell and a column to spare.
    int width() const { return int(std::ceil(pitch)) + 1; }
    int height() const { return ascent + descent + 1; }
    // Antialiased glyphs overlap where cells meet: no column there is theirs alone.
    int ownColumns() const { return bitmap ? 0 : int(std::lround(pitch)); }
    // Text is laid out in 64ths of a pixel: the advance the measured pitch stands for. The pitch
    // measured from the glyphs' ink is off by a few thousandths of a pixel (5.4018 for 5.40625).
    double advance() const { return std::round(pitch * 64) / 64; }
    // A good part of every cell stays empty: the glyphs stand in cells wider than their advance.
    bool isWide() const { return pitch - inkColumns >= std::max(2.5, 0.25 * pitch); }
    // The width a glyph takes of its cell: about its ink where cells are wider than their glyphs.
    double glyphPitch() const { return isWide() ? inkColumns + 1 : pitch; }
};

std::vector<double> glyphCentres(const std::vector<Row *> &rows, double widest)
{
    std::vector<double> centres;
    for (const Row *row : rows) {
        const std::vector<double> own = glyphCentres(*row, widest);
        centres.insert(centres.end(), own.begin(), own.end());
    }
    return centres;
}

// How a line's glyphs sit on the grid's cells: 1 when every one is centred in its cell.
double fitOn(const Row &row, const Grid &grid)
{
    const std::vector<double> centres = glyphCentres(row, grid.pitch);
    if (centres.empty())
        return 0;
    std::complex<double> sum;
    for (double c : centres)
        sum += std::polar(1.0, 2 * std::numbers::pi * grid.cellAt(c));
    // Off the cells' centres counts against a line, however regular it is.
    return std::abs(sum) / double(centres.size()) * std::cos(std::arg(sum));
}

void refine(Grid &grid)
{
    Comb comb { grid.pitch, grid.phase, 1 };
    fitComb(glyphCentres(grid.rows, grid.pitch), comb, 0.03);
    grid.pitch = comb.pitch;
    grid.phase = comb.phase;
}

// Where cells part: the columns between cells hold the least ink, as glyphs keep within their
// cells but for an antialiased pixel. The middle of the phases that part them best.
void partCells(const QImage &page, Grid &grid)
{
    std::vector<double> costs;
    const double start = grid.phase - grid.pitch / 2;
    constexpr double step = 0.05;
    for (double phase = start; phase < start + grid.pitch; phase += step) {
        Grid trial = grid;
        trial.phase = phase;
        double cost = 0;
        for (const Row *row : grid.rows) {
            for (int m = trial.cellOf(row->box.left()); m <= trial.cellOf(row->box.right()) + 1; ++m) {
                const int x = trial.cellLeft(m);
                for (int y = row->box.top(); y <= row->box.bottom(); ++y)
                    cost += darknessAt(page, x, y);
            }
        }
        costs.push_back(cost);
    }
    const double good = *std::min_element(costs.begin(), costs.end()) * 1.02 + 1;
    int bestStart = 0, bestLength = 0;
    for (int i = 0; i < int(costs.size());) {
        if (costs[size_t(i)] > good) {
            ++i;
            continue;
        }
        int j = i;
        while (j < int(costs.size()) && costs[size_t(j)] <= good)
            ++j;
        if (j - i > bestLength) {
            bestLength = j - i;
            bestStart = i;
        }
        i = j;
    }
    grid.phase = start + step * (bestStart + (bestLength - 1) / 2.0);
}

// The baseline of a line: the row of pixels from `top` to `bottom` most of its glyphs end on.
int baselineOf(const QImage &page, const Row &row, const Grid &grid, int top, int bottom)
{
    // On a line or two a cell counts as tall as its ink: dashes and the bars of "=" end above the
    // baseline, and in a line of options ("-r-x-r--r-- -x -y") they outnumber the letters that sit
    // on it. More lines put their baselines on the rows' comb.
    std::map<int, int> bottoms;
    for (int m = grid.cellOf(row.box.left()); m <= grid.cellOf(row.box.right()); ++m) {
        const int left = grid.cellLeft(m);
        const int right = grid.cellLeft(m + 1) - 1;
        auto inkIn = [&](int y) {
            for (int x = left; x <= right; ++x) {
                if (darknessAt(page, x, y) >= inkLevel)
                    return true;
            }
            return false;
        };
        for (int y = bottom; y >= top; --y) {
            if (inkIn(y)) {
                int highest = y;
                for (int up = y - 1; grid.fewLines && up >= top; --up) {
                    if (inkIn(up))
                        highest = up;
                }
                bottoms[y] += y - highest + 1;
                break;
            }
        }
    }
    int baseline = bottom;
    int most = 0;
    for (const auto &[y, count] : bottoms) {
        if (count > most) {
            most = count;
            baseline = y;
        }
    }
    return baseline;
}

// Settles a grid's lines, its cells' edges, whether it is drawn without antialiasing, its lines'
// baselines and the height of its glyphs. Lines of `rows` that sit on its cells join it. False
// when too few lines are left to tell glyphs apart by.
bool settle(const QImage &page, Grid &grid, int index, std::vector<Row> &rows)
{
    QRect extent;
    std::vector<int> heights;
    for (const Row *row : grid.rows) {
        extent = extent.united(row->box);
        heights.push_back(row->box.height());
    }
    std::sort(heights.begin(), heights.end());
    const int height = heights[heights.size() / 2];
    // A line of a few glyphs, or of glyphs that touch, keeps to no width of its own but sits on the
    // grid's cells: it joins when it stands within two rows of the grid's lines, starts within the
    // grid's columns and keeps to its cells (a line may reach further right than the others).
    for (bool joined = true; joined;) {
        joined = false;
        const QRect near = extent.adjusted(-int(grid.pitch), -2 * height, int(grid.pitch), 2 * height);
        for (Row &row : rows) {
            if (row.grid >= 0 || row.box.left() < near.left() || row.box.left() > near.right()
                || row.box.top() < near.top() || row.box.bottom() > near.bottom() || row.box.height() < 0.6 * height
                || row.box.height() > 1.5 * height)
                continue;
            const std::vector<double> centres = glyphCentres(row, grid.pitch);
            const bool sits = centres.size() >= 3 ? fitOn(row, grid) >= 0.6
                                                  : !centres.empty()
                    && std::all_of(centres.begin(), centres.end(),
                        [&](double c) { return std::abs(grid.cellAt(c) - std::round(grid.cellAt(c))) <= 0.25; });
            if (sits) {
                row.grid = index;
                grid.rows.push_back(&row);
                extent = extent.united(row.box);
                joined = true;
            }
        }
    }
    refine(grid);
    // A line that kept to a width of its own by chance does not keep to the grid's.
    grid.rows.erase(std::remove_if(grid.rows.begin(), grid.rows.end(),
                        [&](Row *row) {
                            if (glyphCentres(*row, grid.pitch).size() < 3 || fitOn(*row, grid) >= 0.6)
                                return false;
                            row->grid = -1;
                            return true;
                        }),
        grid.rows.end());
    if (!manyRows(grid.rows.size(), glyphCentres(grid.rows, grid.pitch).size()))
        return false;
    grid.fewLines = grid.rows.size() < 3;
    std::stable_sort(
        grid.rows.begin(), grid.rows.end(), [](const Row *a, const Row *b) { return a->box.top() < b->box.top(); });
    // A terminal's cells are a whole number of pixels wide; measured over a line or two the pitch
    // comes out a little off, by less than half a pixel over the lines' width, and the glyphs'
    // starts counted from it (DejaVu Sans Mono of 13 px in cells of 7.984 px) were unlike the face's.
    if (grid.fewLines) {
        QRect across;
        for (const Row *row : grid.rows)
            across = across.united(row->box);
        if (std::abs(grid.pitch - std::round(grid.pitch)) * across.width() / grid.pitch <= 0.5)
            grid.pitch = std::round(grid.pitch);
    }
    partCells(page, grid);

    std::vector<int> inkAt(size_t(grid.width()), 0);
    int inkedCells = 0;
    for (const Row *row : grid.rows) {
        for (int m = grid.cellOf(row->box.left()); m <= grid.cellOf(row->box.right()); ++m) {
            const int left = grid.cellLeft(m);
            bool any = false;
            for (int x = left; x < grid.cellLeft(m + 1) && x - left < grid.width(); ++x) {
                bool ink = false;
                for (int y = row->box.top(); y <= row->box.bottom() && !ink; ++y)
                    ink = darknessAt(page, x, y) >= inkLevel;
                inkAt[size_t(x - left)] += ink;
                any = any || ink;
            }
            inkedCells += any;
        }
    }
    // A column a stray pixel reaches now and then is none of the glyphs'.
    grid.inkColumns = int(
        std::count_if(inkAt.begin(), inkAt.end(), [&](int cells) { return cells > 0 && cells >= inkedCells / 50; }));

    qint64 inked = 0, grey = 0;
    for (const Row *row : grid.rows) {
        for (int y = row->box.top(); y <= row->box.bottom(); ++y) {
            for (int x = row->box.left(); x <= row->box.right(); ++x) {
                const int d = darknessAt(page, x, y);
                inked += d >= faintInk;
                grey += d >= faintInk && d < 224;
            }
        }
    }
    grid.bitmap = grey * 50 < inked;

    // Rows follow one another at one spacing too. A line's box that takes in the top of the row
    // below puts its baseline there: a baseline off the rows' comb goes to its tooth.
    std::vector<double> baselines;
    for (Row *row : grid.rows) {
        row->baseline = baselineOf(page, *row, grid, row->box.top(), row->box.bottom());
        baselines.push_back(row->baseline);
    }
    Comb rowComb;
    for (double pitch = 0.8 * height; pitch <= 3.0 * height; pitch += 0.05) {
        const Comb comb = combAt(baselines, pitch);
        if (comb.strength > rowComb.strength)
            rowComb = comb;
    }
    // A comb of half the spacing holds every baseline as well, and the glyphs' boxes end where the
    // spacing does: rows of 9 and 10 px stand 14 and 16 px apart, and a comb of 7 and 8 px cut their
    // glyphs at the baseline, without descenders or a full stop that reaches below it. The widest
    // comb that holds the baselines is the spacing.
    for (int times = 2; times * rowComb.pitch <= 3.0 * height; ++times) {
        Comb wider;
        for (double pitch = 0.98 * times * rowComb.pitch; pitch <= 1.02 * times * rowComb.pitch; pitch += 0.05) {
            const Comb comb = combAt(baselines, pitch);
            if (comb.strength > wider.strength)
                wider = comb;
        }
        if (wider.strength >= rowComb.strength - 0.05) {
            rowComb = wider;
            break;
        }
    }
    int spacing = 3 * height;
    fitComb(baselines, rowComb, 0.1);
    const auto onTooth = std::count_if(baselines.begin(), baselines.end(), [&](double b) {
        const double k = std::round((b - rowComb.phase) / rowComb.pitch);
        return std::abs(b - rowComb.phase - k * rowComb.pitch) <= 1.5;
    });
    if (baselines.size() >= 3 && 2 * onTooth > qsizetype(baselines.size())) {
        spacing = int(std::floor(rowComb.pitch + 0.1));
        for (Row *row : grid.rows) {
            // The tooth nearest the line's own baseline among those inside its box: a box that
            // takes in the descenders of the row above ends there.
            double tooth = rowComb.phase + std::round((row->baseline - rowComb.phase) / rowComb.pitch) * rowComb.pitch;
            if (tooth <= row->box.top() || tooth > row->box.bottom() + 1)
                tooth = rowComb.phase
                    + std::floor((row->box.bottom() + 1 - rowComb.phase) / rowComb.pitch) * rowComb.pitch;
            if (std::abs(row->baseline - tooth) > 1.5)
                row->baseline = baselineOf(page, *row, grid, int(std::floor(tooth)) - 2, int(std::ceil(tooth)) + 2);
            // Most cells of a line of dashes ("-rw-r--r--") end above the baseline.
            if (std::abs(row->baseline - tooth) > 1.5)
                row->baseline = int(std::lround(tooth));
        }
    } else {
        std::sort(baselines.begin(), baselines.end());
        for (size_t i = 1; i < baselines.size(); ++i) {
            if (baselines[i] - baselines[i - 1] >= height * 2 / 3)
                spacing = std::min(spacing, int(baselines[i] - baselines[i - 1]));
        }
    }

    // Glyphs reach above and below the baseline as far as the rows of pixels go on, without a
    // break, that hold ink in enough of the lines (capitals in most, descenders in some); beyond a
    // break lies the row above or below, and no glyph's box takes in a part of it (a cursor's
    // block, which fills its cell, would make cells of one glyph differ).
    auto inkShare = [&](int offset) {
        int lines = 0;
        for (const Row *row : grid.rows) {
            const int y = row->baseline + offset;
            const int left = grid.cellLeft(grid.cellOf(row->box.left()));
            const int right = grid.cellLeft(grid.cellOf(row->box.right()) + 1) - 1;
            bool ink = false;
            for (int x = left; x <= right && !ink; ++x)
                ink = darknessAt(page, x, y) >= faintInk;
            lines += ink;
        }
        return double(lines) / double(grid.rows.size());
    };
    grid.ascent = 0;
    while (grid.ascent + 1 < spacing && inkShare(-grid.ascent - 1) >= 0.2)
        ++grid.ascent;
    grid.descent = 0;
    while (grid.height() < spacing && inkShare(grid.descent + 1) >= 0.15)
        ++grid.descent;
    // A line or two may hold no descender, and a glyph below a break (an underscore two rows below
    // the baseline) that no other line reaches down to: the glyphs reach as far as the lines' ink.
    if (grid.fewLines) {
        for (const Row *row : grid.rows) {
            const int left = grid.cellLeft(grid.cellOf(row->box.left()));
            const int right = grid.cellLeft(grid.cellOf(row->box.right()) + 1) - 1;
            for (int y = row->baseline + grid.descent + 1; y <= row->box.bottom() && grid.height() < spacing; ++y) {
                for (int x = left; x <= right; ++x) {
                    if (darknessAt(page, x, y) >= faintInk) {
                        grid.descent = y - row->baseline;
                        break;
                    }
                }
            }
        }
    }
    // A line the model read across two rows has a box as high as both, and the glyphs measured on
    // one of them: a line or two like that are no grid.
    if (grid.fewLines && std::any_of(grid.rows.begin(), grid.rows.end(), [&](const Row *row) {
            return row->box.height() > 1.6 * grid.height();
        }))
        return false;

    // A piece of a line read apart from the rest of it, of small letters or dashes ("-r--" of
    // "-rw-r--r--", "grep" before "-rn"), may be lower than the grid's lines and join none above:
    // where its glyphs sit on the cells of a line, its middle between the tops of capitals and the
    // baseline, it is read with that line on its baseline, wherever the model cut the line.
    const QRect columns = extent.adjusted(-int(grid.pitch), 0, int(grid.pitch), 0);
    const std::vector<Row *> lines = grid.rows;
    for (Row &row : rows) {
        if (row.grid >= 0 || row.box.left() < columns.left() || row.box.right() > columns.right())
            continue;
        const auto holder = std::find_if(lines.begin(), lines.end(), [&](const Row *line) {
            const int middle = (row.box.top() + row.box.bottom()) / 2;
            return row.box.top() >= line->baseline - grid.ascent && middle <= line->baseline;
        });
        if (holder == lines.end())
            continue;
        const std::vector<double> centres = glyphCentres(row, grid.pitch);
        if (centres.empty() || !std::all_of(centres.begin(), centres.end(), [&](double c) {
                return std::abs(grid.cellAt(c) - std::round(grid.cellAt(c))) <= 0.25;
            }))
            continue;
        row.grid = index;
        row.baseline = (*holder)->baseline;
        grid.rows.push_back(&row);
    }
    std::stable_sort(
        grid.rows.begin(), grid.rows.end(), [](const Row *a, const Row *b) { return a->box.top() < b->box.top(); });
    return true;
}

// The grids of `rows`: from the lines that keep to a cell width of their own, those of one width
// below one another together; then every line that sits on a grid's cells joins it.
std::vector<Grid> gridsOf(const QImage &page, std::vector<Row> &rows)
{
    struct Seed
    {
        Row *row;
        Comb comb;
    };
    std::vector<Seed> seeds;
    for (Row &row : rows) {
        if (const auto comb = ownComb(row))
            seeds.push_back({ &row, *comb });
    }
    std::stable_sort(
        seeds.begin(), seeds.end(), [](const Seed &a, const Seed &b) { return a.row->box.top() < b.row->box.top(); });
    std::vector<Grid> grids;
    std::vector<bool> used(seeds.size(), false);
    for (size_t i = 0; i < seeds.size(); ++i) {
        if (used[i])
            continue;
        Grid grid;
        grid.pitch = seeds[i].comb.pitch;
        QRect extent = seeds[i].row->box;
        for (size_t j = i; j < seeds.size(); ++j) {
            const Seed &seed = seeds[j];
            // The lines of one grid stand below one another, a few rows apart at most.
            if (used[j] || std::abs(seed.comb.pitch - grid.pitch) > 0.03 * grid.pitch
                || seed.row->box.right() < extent.left() || seed.row->box.left() > extent.right()
                || seed.row->box.top() - extent.bottom() > 4 * seed.row->box.height())
                continue;
            used[j] = true;
            grid.rows.push_back(seed.row);
            extent = extent.united(seed.row->box);
        }
        // The comb that holds all their glyphs best, near the first line's width.
        const std::vector<double> centres = glyphCentres(grid.rows, grid.pitch);
        Comb best;
        for (double pitch = 0.97 * grid.pitch; pitch <= 1.03 * grid.pitch; pitch += 0.002) {
            const Comb comb = combAt(centres, pitch);
            if (comb.strength > best.strength)
                best = comb;
        }
        if (best.strength < 0.8 || (!manyRows(grid.rows.size(), centres.size()) && best.strength < 0.9))
            continue;
        grid.pitch = best.pitch;
        grid.phase = best.phase;
        refine(grid);
        // Lines of one grid whose own widths differed a little made a grid apart.
        const auto same = std::find_if(grids.begin(), grids.end(), [&](const Grid &other) {
            const double cells = other.cellAt(grid.phase);
            return std::abs(other.pitch - grid.pitch) < 0.01 * other.pitch && std::abs(cells - std::round(cells)) < 0.2;
        });
        if (same == grids.end()) {
            grids.push_back(std::move(grid));
        } else {
            same->rows.insert(same->rows.end(), grid.rows.begin(), grid.rows.end());
            refine(*same);
        }
    }
    for (int g = 0; g < int(grids.size()); ++g) {
        for (Row *row : grids[size_t(g)].rows)
            row->grid = g;
    }
    std::vector<Grid> settled;
    for (int g = 0; g < int(grids.size()); ++g) {
        if (settle(page, grids[size_t(g)], g, rows))
            settled.push_back(std::move(grids[size_t(g)]));
    }
    return settled;
}

// The pixels of a cell, dark as ink and scaled to full darkness, in a box of the grid's glyph size.
struct Glyph
{
    std::vector<uchar> darkness;
    int ink = 0; // the sum of darkness
    // Where in a pixel the cell begins, in quarters: a grid of cells a fractional number of pixels
    // wide (monospaced text outside a terminal) draws a character differently at each.
    int phase = 0;
    double start = -1; // where in a pixel the cell begins, from 0 to 1; -1 where all begin alike
    double origin = 0; // where the cell begins, in pixels right of its box's left edge
};

Glyph glyphAt(const QImage &page, const Grid &grid, int m, int baseline)
{
    Glyph glyph;
    const int left = grid.cellLeft(m);
    // Counted from the advance, not the measured pitch: over a row of 70 cells the pitch's starts
    // drifted by a third of a pixel, across the quarters the glyphs are told apart by.
    const double start = grid.phase + (m - 0.5) * grid.advance();
    glyph.origin = start - left;
    if (!grid.bitmap && std::abs(grid.pitch - std::round(grid.pitch)) >= 0.01)
        glyph.start = start - std::floor(start);
    const int right = grid.cellLeft(m + 1) - 1;
    const int width = grid.width();
    glyph.darkness.assign(size_t(width) * size_t(grid.height()), 0);
    int most = 0;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x <= right - left && x < width; ++x) {
            const int d = darknessAt(page, left + x, baseline - grid.ascent + y);
            glyph.darkness[size_t(y * width + x)] = uchar(d);
            most = std::max(most, d);
        }
    }
    // Text of another colour on the same ground is the same glyph.
    if (most >= faintInk) {
        for (uchar &d : glyph.darkness) {
            d = uchar(d * 255 / most);
            glyph.ink += d;
        }
    }
    return glyph;
}

// Whether cell `m` holds ink of its own. An antialiased glyph reaches a column or so past its cell
// where cells are a fractional number of pixels wide (a font of 9 px draws 4.5 px a character): the
// cell beside it, a space, then held ink, took a character and the words ran together. A glyph of
// the cell's own, however narrow (a full stop, a bar), has ink near its middle; a neighbour's edge
// does not reach that far.
bool inkNearCentre(const QImage &page, const Grid &grid, int m, int baseline)
{
    const double centre = grid.phase + m * grid.pitch;
    const int from = int(std::ceil(centre - 0.3 * grid.pitch));
    const int to = int(std::floor(centre + 0.3 * grid.pitch));
    for (int y = baseline - grid.ascent; y <= baseline + grid.descent; ++y) {
        for (int x = from; x <= to; ++x) {
            if (darknessAt(page, x, y) >= faintInk)
                return true;
        }
    }
    return false;
}

// How two glyphs differ at the best of three horizontal offsets: the share of their ink that
// differs, and the largest difference of one pixel in the columns that are a cell's own.
struct Difference
{
    double share = 0;
    int most = 0;
};

Difference difference(const Glyph &a, const Glyph &b, const Grid &grid)
{
    const int total = a.ink + b.ink;
    if (total == 0)
        return {};
    const int width = grid.width();
    const int own = grid.ownColumns();
    const int height = int(a.darkness.size()) / width;
    Difference best { 2.0, 255 };
    for (int dx = -1; dx <= 1; ++dx) {
        int sum = 0;
        int most = 0;
        for (int y = 0; y < height; ++y) {
            const uchar *ra = a.darkness.data() + y * width;
            const uchar *rb = b.darkness.data() + y * width;
            for (int x = 0; x < width; ++x) {
                const int xb = x + dx;
                const int d = std::abs(int(ra[x]) - (xb >= 0 && xb < width ? rb[xb] : 0));
                sum += d;
                if (own == 0 || (x > 0 && x < own - 1))
                    most = std::max(most, d);
            }
            // The column of b shifted out of the box.
            const int out = dx == -1 ? rb[0] : dx == 1 ? rb[width - 1] : 0;
            sum += out;
            if (own == 0)
                most = std::max(most, out);
        }
        const double share = double(sum) / total;
        if (share < best.share)
            best = { share, most };
    }
    return best;
}

// A bitmap font draws a character with the same pixels wherever it stands: cells that differ by a
// pixel hold two characters ("c" and "o" of a small font differ by a column of three).
bool same(const Difference &d, const Grid &grid)
{
    return grid.bitmap ? d.most == 0 : d.share <= sameShare && d.most <= samePixel;
}

bool alike(const Difference &d, const Grid &grid)
{
    return grid.bitmap ? d.most == 0 : d.share <= alikeShare && d.most <= alikePixel;
}

struct GlyphHash
{
    size_t operator()(const std::vector<uchar> &v) const { return qHashBits(v.data(), v.size()); }
};

// Aligns the symbols of a line (their centres, in cells) to its cells with ink, in order: a pair
// costs how far apart they are, a symbol or a cell left alone a fixed amount. Pairs of indices.
std::vector<std::pair<int, int>> aligned(const std::vector<double> &symbols, const std::vector<int> &cells)
{
    constexpr double alone = 0.7;
    const size_t n = symbols.size();
    const size_t k = cells.size();
    std::vector<double> cost((n + 1) * (k + 1), 0);
    std::vector<uchar> step((n + 1) * (k + 1), 0);
    auto at = [k](size_t i, size_t j) { return i * (k + 1) + j; };
    for (size_t i = 1; i <= n; ++i) {
        cost[at(i, 0)] = double(i) * alone;
        step[at(i, 0)] = 1;
    }
    for (size_t j = 1; j <= k; ++j) {
        cost[at(0, j)] = double(j) * alone;
        step[at(0, j)] = 2;
    }
    for (size_t i = 1; i <= n; ++i) {
        for (size_t j = 1; j <= k; ++j) {
            double best = cost[at(i - 1, j)] + alone;
            uchar how = 1;
            if (cost[at(i, j - 1)] + alone < best) {
                best = cost[at(i, j - 1)] + alone;
                how = 2;
            }
            const double apart = std::abs(symbols[i - 1] - cells[j - 1]);
            if (apart <= 1.0 && cost[at(i - 1, j - 1)] + apart < best) {
                best = cost[at(i - 1, j - 1)] + apart;
                how = 3;
            }
            cost[at(i, j)] = best;
            step[at(i, j)] = how;
        }
    }
    std::vector<std::pair<int, int>> pairs;
    for (size_t i = n, j = k; i > 0 || j > 0;) {
        const uchar how = step[at(i, j)];
        if (how == 3) {
            pairs.push_back({ int(i - 1), int(j - 1) });
            --i;
            --j;
        } else if (how == 1) {
            --i;
        } else {
            --j;
        }
    }
    std::reverse(pairs.begin(), pairs.end());
    return pairs;
}

// How well `text` explains a glyph's readings: each reading as it counts one, each reading as
// something it is often misread as half.
double fitOf(const std::map<QString, int> &read, const QString &text)
{
    double fit = 0;
    for (const auto &[reading, count] : read) {
        if (reading == text) {
            fit += count;
        } else if (text.size() == 1 && reading.size() == 1) {
            for (const auto &[truth, misread] : misreadings) {
                if (text.front() == truth && reading.front() == misread)
                    fit += 0.5 * count;
            }
        }
    }
    return fit;
}

// The assignment of rows to columns that costs least (`cost` is rows by columns, rows no more than
// columns), by the Hungarian method: the column of each row.
std::vector<int> cheapestAssignment(const std::vector<std::vector<double>> &cost)
{
    const size_t n = cost.size();
    const size_t m = n == 0 ? 0 : cost[0].size();
    constexpr double infinite = std::numeric_limits<double>::infinity();
    std::vector<double> u(n + 1, 0), v(m + 1, 0);
    std::vector<size_t> p(m + 1, 0), way(m + 1, 0);
    for (size_t i = 1; i <= n; ++i) {
        p[0] = i;
        size_t j0 = 0;
        std::vector<double> least(m + 1, infinite);
        std::vector<bool> used(m + 1, false);
        do {
            used[j0] = true;
            const size_t i0 = p[j0];
            double delta = infinite;
            size_t j1 = 0;
            for (size_t j = 1; j <= m; ++j) {
                if (used[j])
                    continue;
                const double current = cost[i0 - 1][j - 1] - u[i0] - v[j];
                if (current < least[j]) {
                    least[j] = current;
                    way[j] = j0;
                }
                if (least[j] < delta) {
                    delta = least[j];
                    j1 = j;
                }
            }
            for (size_t j = 0; j <= m; ++j) {
                if (used[j]) {
                    u[p[j]] += delta;
                    v[j] -= delta;
                } else {
                    least[j] -= delta;
                }
            }
            j0 = j1;
        } while (p[j0] != 0);
        do {
            const size_t j1 = way[j0];
            p[j0] = p[j1];
            j0 = j1;
        } while (j0 != 0);
    }
    std::vector<int> column(n, -1);
    for (size_t j = 1; j <= m; ++j) {
        if (p[j] > 0)
            column[p[j] - 1] = int(j - 1);
    }
    return column;
}

// The cells of one glyph across the grid and what the model read at them.
struct Cluster
{
    Glyph glyph; // its first occurrence
    int occurrences = 0; // those read
    std::map<QString, int> read; // how often each character was read
    QString label; // the character it stands for; empty while undecided
    bool drawn = false; // the label is the character an installed face draws as this glyph
};

// What a glyph was read as more often than as anything else, if anything.
QString mostRead(const Cluster &cluster)
{
    QString most;
    int count = 0;
    bool tie = false;
    for (const auto &[text, n] : cluster.read) {
        if (n > count) {
            count = n;
            most = text;
            tie = false;
        } else if (n == count) {
            tie = true;
        }
    }
    return tie ? QString() : most;
}

// A cell of a line with ink.
struct Cell
{
    int m;
    int cluster;
    QString read; // what the model read there, if anything
};

// Reads the lines of one grid from their cells.
class GridReader
{
public:
    GridReader(const QImage &page, const Grid &grid)
        : m_page(page)
        , m_grid(grid)
    { }

    void read(QList<RecognizedContent::Line> &lines);

private:
    static double phaseShift(const std::vector<std::vector<Glyph>> &glyphs);
    int clusterOf(const Glyph &glyph);
    void vote(size_t row);
    void label();
    bool labelByInstalledFace();
    bool heldElsewhere(int cluster, const QString &text) const;
    QString characterAt(const Cell &cell) const;
    QString fitted(const QString &character, const Glyph &glyph) const;
    bool isFullStop(const Glyph &glyph) const;
    QRect inkBox(const Glyph &glyph) const;

    const QImage &m_page;
    const Grid &m_grid;
    std::vector<Cluster> m_clusters;
    std::unordered_map<std::vector<uchar>, int, GlyphHash> m_known; // a glyph and its phase
    std::vector<std::vector<Cell>> m_cells; // of each row
    std::vector<std::vector<const ReadLine *>> m_reads; // of each row, with those of rows it took in
};

// Where the quarters of a pixel begin that the glyphs are told apart by. A text renderer draws a
// glyph at a few places within a pixel (four), and a cell a fractional number of pixels wide begins
// anywhere: 7.1875 px at sixteen places, 4.5 px at two. Quarters counted from the grid's estimate of
// where cells begin, which is off by a constant, split one drawing into two quarters and put two in
// one: NanumGothicCoding of 9 px begins at about 0.45 and 0.95 of a pixel, on the quarters' edges,
// and each drawing fell into small groups that voted apart. Cells whose pixels are the same are one
// drawing: the quarters begin where the fewest of them fall apart, in the middle of the best shifts.
double GridReader::phaseShift(const std::vector<std::vector<Glyph>> &glyphs)
{
    std::unordered_map<std::vector<uchar>, std::vector<double>, GlyphHash> starts;
    for (const std::vector<Glyph> &row : glyphs) {
        for (const Glyph &glyph : row) {
            if (glyph.start >= 0)
                starts[glyph.darkness].push_back(glyph.start);
        }
    }
    constexpr int shifts = 16; // across a quarter
    std::vector<int> apart(shifts, 0);
    for (const auto &[darkness, at] : starts) {
        if (at.size() < 2)
            continue;
        for (int k = 0; k < shifts; ++k) {
            const double shift = k / (4.0 * shifts);
            std::array<int, 4> in {};
            for (double start : at) {
                const double s = start - shift;
                ++in[size_t(std::clamp(int((s - std::floor(s)) * 4), 0, 3))];
            }
            apart[size_t(k)] += int(at.size()) - *std::max_element(in.begin(), in.end());
        }
    }
    // The middle of the longest run of the best shifts, around the quarter (it wraps).
    const int fewest = *std::min_element(apart.begin(), apart.end());
    if (std::all_of(apart.begin(), apart.end(), [fewest](int a) { return a == fewest; }))
        return 0;
    int bestStart = 0, bestLength = 0;
    for (int k = 0; k < shifts; ++k) {
        if (apart[size_t(k)] != fewest || apart[size_t((k + shifts - 1) % shifts)] == fewest)
            continue;
        int length = 0;
        while (length < shifts && apart[size_t((k + length) % shifts)] == fewest)
            ++length;
        if (length > bestLength) {
            bestLength = length;
            bestStart = k;
        }
    }
    return (bestStart + (bestLength - 1) / 2.0) / (4.0 * shifts);
}

int GridReader::clusterOf(const Glyph &glyph)
{
    std::vector<uchar> key = glyph.darkness;
    key.push_back(uchar(glyph.phase));
    if (const auto found = m_known.find(key); found != m_known.end())
        return found->second;
    int nearest = -1;
    double closest = 2;
    for (int c = 0; c < int(m_clusters.size()); ++c) {
        const Glyph &other = m_clusters[size_t(c)].glyph;
        // The share that differs is at least the difference of the sums.
        if (other.phase != glyph.phase || std::abs(other.ink - glyph.ink) > sameShare * (other.ink + glyph.ink))
            continue;
        const Difference d = difference(glyph, other, m_grid);
        if (same(d, m_grid) && d.share < closest) {
            closest = d.share;
            nearest = c;
        }
    }
    if (nearest < 0) {
        m_clusters.push_back({ glyph, 0, {}, {}, false });
        nearest = int(m_clusters.size()) - 1;
    }
    m_known.emplace(std::move(key), nearest);
    return nearest;
}

// What the model read at the cells of a row, each symbol at the cell it is aligned to.
void GridReader::vote(size_t row)
{
    std::vector<Symbol> symbols;
    for (const ReadLine *read : m_reads[row])
        symbols.insert(symbols.end(), read->symbols.begin(), read->symbols.end());
    std::stable_sort(symbols.begin(), symbols.end(),
        [](const Symbol &a, const Symbol &b) { return a.box.center().x() < b.box.center().x(); });
    std::vector<double> centres;
    for (const Symbol &symbol : symbols)
        centres.push_back(m_grid.cellAt(symbol.box.center().x()));
    std::vector<int> cells;
    for (const Cell &cell : m_cells[row])
        cells.push_back(cell.m);
    for (const auto &[s, c] : aligned(centres, cells)) {
        Cell &cell = m_cells[row][size_t(c)];
        cell.read = straightened(symbols[size_t(s)].text);
        Cluster &cluster = m_clusters[size_t(cell.cluster)];
        ++cluster.occurrences;
        ++cluster.read[cell.read];
    }
}

// Glyphs that differ stand for different characters: each takes the character that, with those the
// others take, explains the readings best. Glyphs alike and read alike (one character drawn a
// little differently) decide together.
void GridReader::label()
{
    const size_t count = m_clusters.size();
    std::vector<size_t> group(count);
    for (size_t c = 0; c < count; ++c) {
        group[c] = c;
        const QString most = mostRead(m_clusters[c]);
        for (size_t d = 0; d < c && !most.isEmpty(); ++d) {
            const Cluster &other = m_clusters[d];
            if (group[d] == d && other.glyph.phase == m_clusters[c].glyph.phase && mostRead(other) == most
                && alike(difference(m_clusters[c].glyph, other.glyph, m_grid), m_grid)) {
                group[c] = d;
                break;
            }
        }
    }
    for (int phase = 0; phase < 4; ++phase) {
        std::map<size_t, std::map<QString, int>> reads;
        std::vector<QString> texts;
        auto consider = [&texts](const QString &text) {
            if (text.size() == 1 && std::find(texts.begin(), texts.end(), text) == texts.end())
                texts.push_back(text);
        };
        for (size_t c = 0; c < count; ++c) {
            const Cluster &cluster = m_clusters[c];
            if (cluster.glyph.phase != phase || cluster.occurrences == 0)
                continue;
            std::map<QString, int> &read = reads[group[c]];
            for (const auto &[text, n] : cluster.read) {
                read[text] += n;
                consider(text);
                for (const auto &[truth, misread] : misreadings) {
                    if (text.size() == 1 && text.front() == misread)
                        consider(QString(QChar(truth)));
                }
            }
        }
        if (reads.empty())
            continue;
        std::vector<size_t> rows;
        for (const auto &[g, read] : reads)
            rows.push_back(g);
        // A column for each character, and one for each glyph left undecided.
        std::vector<std::vector<double>> cost(rows.size(), std::vector<double>(texts.size() + rows.size(), 0));
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t t = 0; t < texts.size(); ++t)
                cost[r][t] = -fitOf(reads[rows[r]], texts[t]);
        }
        const std::vector<int> column = cheapestAssignment(cost);
        for (size_t r = 0; r < rows.size(); ++r) {
            const int t = column[r];
            if (t < 0 || size_t(t) >= texts.size() || cost[r][size_t(t)] >= 0)
                continue;
            for (size_t c = 0; c < count; ++c) {
                if (group[c] == rows[r] && m_clusters[c].glyph.phase == phase)
                    m_clusters[c].label = texts[size_t(t)];
            }
        }
    }
}

// The characters of an installed face at one size, each drawn in a box of the grid's glyph size as
// a cell of the grid holds it: its pen's origin where the cell begins, its baseline on the grid's.
// Made as they are asked for; empty where the face has no such character.
class FaceTemplates
{
public:
    FaceTemplates(const MonospacedFace &face, double pixelSize, const Grid &grid)
        : m_face(face)
        , m_pixelSize(pixelSize)
        , m_grid(grid)
    { }

    // Character `c` with its pen's origin `origin` pixels right of the box's left edge and its
    // baseline `dy` rows below the grid's.
    const Glyph &at(char32_t c, double origin, int dy)
    {
        const int eighths = int(std::lround(origin * 8));
        const auto key = std::make_tuple(c, eighths, dy);
        if (const auto found = m_made.find(key); found != m_made.end())
            return found->second;
        Glyph &glyph = m_made[key];
        const int width = m_grid.width();
        const int height = m_grid.height();
        glyph.darkness.assign(size_t(width) * size_t(height), 0);
        const int whole = int(std::floor(eighths / 8.0));
        const std::shared_ptr<const GlyphDrawing> drawing = drawingOf(m_face, m_pixelSize, eighths - 8 * whole, c);
        if (!drawing)
            return glyph;
        const int most
            = drawing->coverage.empty() ? 0 : *std::max_element(drawing->coverage.begin(), drawing->coverage.end());
        if (most == 0)
            return glyph;
        for (int r = 0; r < drawing->height; ++r) {
            // The grid's baseline is the row of pixels glyphs end on, just above the line they
            // stand on.
            const int y = m_grid.ascent - drawing->top + 1 + r + dy;
            if (y < 0 || y >= height)
                continue;
            for (int col = 0; col < drawing->width; ++col) {
                const int x = whole + drawing->left + col;
                if (x < 0 || x >= width)
                    continue;
                const int d = drawing->coverage[size_t(r * drawing->width + col)] * 255 / most;
                glyph.darkness[size_t(y * width + x)] = uchar(d);
                glyph.ink += d;
            }
        }
        return glyph;
    }

private:
    const MonospacedFace &m_face;
    double m_pixelSize;
    const Grid &m_grid;
    std::map<std::tuple<char32_t, int, int>, Glyph> m_made;
};

// The share of two glyphs' ink that differs, in place.
double apart(const Glyph &a, const Glyph &b)
{
    const int total = a.ink + b.ink;
    if (total == 0 || a.darkness.size() != b.darkness.size())
        return 2;
    int sum = 0;
    for (size_t i = 0; i < a.darkness.size(); ++i)
        sum += std::abs(int(a.darkness[i]) - int(b.darkness[i]));
    return double(sum) / total;
}

// The character of an installed face a glyph is drawn most like, how far it is from it, and from
// the next most like.
struct Likeness
{
    char character = 0;
    double nearest = 2;
    double next = 2;
};

Likeness likenessOf(const Glyph &glyph, FaceTemplates &templates, double origin, int dy)
{
    Likeness likeness;
    for (char c = 0x21; c <= 0x7e; ++c) {
        const double d = apart(glyph, templates.at(c, origin, dy));
        if (d < likeness.nearest) {
            likeness.next = likeness.nearest;
            likeness.nearest = d;
            likeness.character = c;
        } else if (d < likeness.next) {
            likeness.next = d;
        }
    }
    return likeness;
}

// A terminal on this screen was most likely drawn by this machine, with a face installed on it:
// the model misreads some small glyphs the same way at every cell ("0" as "6", "m" as "n"), and
// no vote mends that, but the face's own drawings tell them apart. A face is taken only when it
// explains the screen: nearly every glyph the model read one way at most of its cells is most like
// the face's drawing of that character. Then a glyph clearly most like one character of the face
// takes it. A screen drawn with a face not installed here (a screenshot of another machine)
// matches none, and reads as the model and the vote read it.
bool GridReader::labelByInstalledFace()
{
    if (m_grid.bitmap)
        return false;
    const double advance = m_grid.advance();
    std::vector<std::pair<int, char>> confident;
    for (int c = 0; c < int(m_clusters.size()); ++c) {
        const Cluster &cluster = m_clusters[size_t(c)];
        const QString most = mostRead(cluster);
        if (most.size() != 1 || most.front().unicode() <= 0x20 || most.front().unicode() > 0x7e)
            continue;
        const int n = cluster.read.at(most);
        if (n >= 2 && 3 * n >= 2 * cluster.occurrences)
            confident.push_back({ c, char(most.front().unicode()) });
    }
    constexpr size_t fewestConfident = 8;
    if (confident.size() < fewestConfident)
        return false;
    // Listed only here: most screens hold no terminal.
    const std::vector<MonospacedFace> &faces = monospacedFaces();
    if (faces.empty())
        return false;
    std::stable_sort(confident.begin(), confident.end(), [this](const auto &a, const auto &b) {
        return m_clusters[size_t(a.first)].occurrences > m_clusters[size_t(b.first)].occurrences;
    });
    // Which face, at which size, and where its pen's origin stands against the grid's estimate of
    // where cells begin: the best fit of the glyphs read most often to their characters.
    struct Fit
    {
        size_t face = 0;
        double pixelSize = 0;
        double shift = 0;
        int dy = 0;
        double mean = 2;
        double around = 0; // the pen's estimate the shift was looked for around
    };
    // The pen is looked for within a pixel of its estimate, and within a pixel and a half in cells
    // wider than their glyphs, where it stands less surely.
    const int reach = m_grid.isWide() ? 12 : 8;
    auto fitFace = [&](FaceTemplates &templates, size_t sample, Fit &best, size_t f, double pixelSize, double around) {
        for (int k = -reach; k < reach; ++k) {
            for (int dy = -1; dy <= 1; ++dy) {
                double sum = 0;
                for (size_t i = 0; i < sample; ++i) {
                    const Glyph &glyph = m_clusters[size_t(confident[i].first)].glyph;
                    sum += apart(glyph, templates.at(confident[i].second, glyph.origin + around + k / 8.0, dy));
                }
                if (sum / double(sample) < best.mean)
                    best = { f, pixelSize, around + k / 8.0, dy, sum / double(sample), around };
            }
        }
    };
    // A few glyphs tell the faces apart; more settle where the chosen one's pen stands.
    Fit coarse;
    for (size_t f = 0; f < faces.size(); ++f) {
        if (m_grid.isWide()) {
            // The cells' width tells no size: the sizes whose advance, in whole pixels as the
            // terminal hints it, the widest glyphs' ink fills. A glyph's pen stands at its cell's
            // start, and the cells' edges were found midway between glyphs, half the room a glyph
            // leaves before it.
            for (int pixelSize = 6; pixelSize <= 48; ++pixelSize) {
                const double glyphAdvance = std::round(pixelSize * faces[f].advance);
                if (glyphAdvance < m_grid.inkColumns || glyphAdvance > m_grid.inkColumns + 1)
                    continue;
                FaceTemplates templates(faces[f], pixelSize, m_grid);
                fitFace(templates, 4, coarse, f, pixelSize, (m_grid.pitch - glyphAdvance) / 2);
            }
            continue;
        }
        double pixelSize = advance / faces[f].advance;
        if (std::abs(std::round(pixelSize) - pixelSize) * faces[f].advance <= 0.02)
            pixelSize = std::round(pixelSize);
        if (pixelSize < 6 || pixelSize > 48)
            continue;
        FaceTemplates templates(faces[f], pixelSize, m_grid);
        fitFace(templates, 4, coarse, f, pixelSize, 0);
    }
    if (coarse.mean > 1)
        return false;
    const size_t sample = std::min<size_t>(confident.size(), 12);
    auto templates = std::make_unique<FaceTemplates>(faces[coarse.face], coarse.pixelSize, m_grid);
    Fit best;
    fitFace(*templates, sample, best, coarse.face, coarse.pixelSize, coarse.around);
    if (!m_grid.isWide() && advance == std::round(advance)) {
        // A terminal that puts its cells a whole number of pixels apart rounds the face's advance:
        // DejaVu Sans Mono of 11.33 px stands in cells of 7 px, as it would at 11.63 px, and drawn
        // at that size its glyphs were too often most like other characters: the face was not
        // taken, or took glyphs for the wrong ones ("{{.1D}}" stayed). The sizes the face is
        // usually set in (thirds of a pixel: whole pixels, and points at 96 dpi) whose advance
        // rounds to the cell are tried too, and the one its glyphs fit best is taken.
        const double em = faces[coarse.face].advance;
        Fit other = best;
        std::unique_ptr<FaceTemplates> otherTemplates;
        for (int thirds = int(std::ceil((advance - 0.5) / em * 3)); thirds / 3.0 * em < advance + 0.5; ++thirds) {
            const double size = thirds / 3.0;
            if (std::abs(size - coarse.pixelSize) < 0.01 || size < 6 || size > 48)
                continue;
            auto drawn = std::make_unique<FaceTemplates>(faces[coarse.face], size, m_grid);
            const double closest = other.mean;
            fitFace(*drawn, sample, other, coarse.face, size, 0);
            if (other.mean < closest)
                otherTemplates = std::move(drawn);
        }
        if (otherTemplates) {
            templates = std::move(otherTemplates);
            best = other;
        }
    }
    std::vector<Likeness> likeness(m_clusters.size());
    std::vector<bool> known(m_clusters.size(), false);
    auto likenessAt = [&](int c) -> const Likeness & {
        if (!known[size_t(c)]) {
            const Glyph &glyph = m_clusters[size_t(c)].glyph;
            likeness[size_t(c)] = likenessOf(glyph, *templates, glyph.origin + best.shift, best.dy);
            known[size_t(c)] = true;
        }
        return likeness[size_t(c)];
    };
    // How far a glyph is from the face's drawing of `text`: 1 or more where the face has none.
    auto apartFrom = [&](int c, const QString &text) {
        const Glyph &glyph = m_clusters[size_t(c)].glyph;
        if (text.size() != 1 || text.front().isSurrogate())
            return 2.0;
        return apart(glyph, templates->at(char32_t(text.front().unicode()), glyph.origin + best.shift, best.dy));
    };
    // A glyph the model read one way at every cell that the face draws all but exactly as another
    // character, and unlike that one, is a misreading the drawings are there to mend, not a sign of
    // another face: a hyphen read "=" at every one of its cells, on a screen rich in hyphens,
    // outvoted the rest and the face was not taken.
    int agree = 0;
    for (const auto &[c, character] : confident) {
        const Likeness &l = likenessAt(c);
        agree += l.character == character
            || (l.nearest <= clearlyDrawn / 2 && l.next - l.nearest >= drawnMargin
                && apartFrom(c, QString(QChar(char16_t(character)))) - l.nearest >= 2 * drawnMargin);
    }
    if (agree < 0.9 * double(confident.size()))
        return false;
    for (int c = 0; c < int(m_clusters.size()); ++c) {
        Cluster &cluster = m_clusters[size_t(c)];
        if (cluster.glyph.ink == 0
            || (!cluster.label.isEmpty() && (cluster.label.size() != 1 || cluster.label.front().unicode() <= 0x20)))
            continue;
        const Likeness &l = likenessAt(c);
        if (l.nearest > clearlyDrawn)
            continue;
        // Clearly most like one drawing; or near it, and far from the drawing of what was taken; or
        // all but exactly it where the model read another (a small "0" read "6" at most of its
        // cells: its drawing is 0.1 from the "6", and a vote of the model's readings flipped it).
        const double taken = cluster.label.isEmpty() ? l.nearest : apartFrom(c, cluster.label);
        bool clear = l.next - l.nearest >= drawnMargin
            || (l.next - l.nearest >= drawnMargin / 2 && taken - l.nearest >= 2 * drawnMargin)
            || (cluster.label != QString(QChar(char16_t(l.character))) && l.nearest <= drawnMargin / 10
                && l.next - l.nearest >= drawnMargin / 2);
        // A character outside printable ASCII ("—" for a hyphen, "£" for an "f") has no drawing
        // among those compared: it gives way where the face draws it unlike the glyph, or not at all.
        if (cluster.label.size() == 1 && cluster.label.front().unicode() > 0x7e)
            clear = clear && taken - l.nearest >= drawnMargin;
        if (clear) {
            cluster.label = QString(QChar(char16_t(l.character)));
            cluster.drawn = true;
        }
    }
    return true;
}

// Whether a glyph unlike that of `cluster` took `text`.
bool GridReader::heldElsewhere(int cluster, const QString &text) const
{
    const Cluster &own = m_clusters[size_t(cluster)];
    for (int c = 0; c < int(m_clusters.size()); ++c) {
        const Cluster &other = m_clusters[size_t(c)];
        if (c != cluster && other.label == text && other.glyph.phase == own.glyph.phase
            && !alike(difference(own.glyph, other.glyph, m_grid), m_grid))
            return true;
    }
    return false;
}

// The character of a cell: its glyph's, over what the model read there, unless the glyph was read
// as that often enough to stand for both ("l" and "1" alike in a small font, told apart by the
// words around them) and no glyph unlike it took it.
QString GridReader::characterAt(const Cell &cell) const
{
    const Cluster &cluster = m_clusters[size_t(cell.cluster)];
    if (cluster.label.isEmpty() || cell.read == cluster.label)
        return cell.read;
    if (cluster.drawn)
        return cluster.label;
    if (cell.read.isEmpty() || heldElsewhere(cell.cluster, cell.read))
        return cluster.label;
    const auto count = cluster.read.find(cell.read);
    const bool both = cell.read.size() == 1 && cell.read.front().isLetterOrNumber()
        && cluster.label.front().isLetterOrNumber() && count != cluster.read.end() && count->second >= 2
        && count->second >= 0.25 * cluster.occurrences;
    return both ? cell.read : cluster.label;
}

// The smallest box of the cell that holds all of a glyph's ink; null where it has none.
QRect GridReader::inkBox(const Glyph &glyph) const
{
    const int width = m_grid.width();
    int top = m_grid.height(), bottom = -1, left = width, right = -1;
    for (int y = 0; y < m_grid.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            if (glyph.darkness[size_t(y * width + x)] >= inkLevel) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Marks the model takes for one another at this size, told apart by their ink: a comma reaches
// below the baseline in a tail taller than it is wide, or two rows below it (a full stop of a
// bitmap font may sit a row low); a full stop read as an underscore is no wider than half a cell;
// a double quote is two strokes side by side, an apostrophe one, a tilde a wave.
QString GridReader::fitted(const QString &character, const Glyph &glyph) const
{
    const bool quote = character == u'\'' || character == u'"';
    if (!quote && character != u'.' && character != u',' && character != u'_')
        return character;
    const int width = m_grid.width();
    const QRect ink = inkBox(glyph);
    if (ink.isNull())
        return character;
    const int top = ink.top(), bottom = ink.bottom(), left = ink.left(), right = ink.right();
    if (quote) {
        // The strokes of the columns' darkest pixels: peaks apart where the darkness falls well
        // below them. Antialiased, the two strokes of a small double quote may meet in a grey
        // column: one stroke is an apostrophe only when it is no wider than two fifths of a cell.
        std::vector<int> darkest(size_t(width), 0);
        for (int y = 0; y < m_grid.height(); ++y) {
            for (int x = 0; x < width; ++x)
                darkest[size_t(x)] = std::max(darkest[size_t(x)], int(glyph.darkness[size_t(y * width + x)]));
        }
        const int most = *std::max_element(darkest.begin(), darkest.end());
        int strokes = 0, peak = 0, inkWidth = 0;
        bool in = false;
        for (int value : darkest) {
            inkWidth += 4 * value >= most;
            if (!in && 2 * value >= most) {
                in = true;
                ++strokes;
                peak = value;
            } else if (in) {
                peak = std::max(peak, value);
                in = 5 * value >= 3 * peak;
            }
        }
        if (strokes == 2)
            return QStringLiteral("\"");
        if (strokes == 1 && 5 * inkWidth <= 2 * m_grid.glyphPitch())
            return QStringLiteral("'");
        // A tilde of a bitmap font, a wave lower than it is wide, read as a quote: the tops of its
        // columns rise and fall by two rows or more, where a quote's strokes start at one height.
        if (strokes == 1 && right - left + 1 > bottom - top + 1) {
            int highest = bottom, lowest = top;
            for (int x = left; x <= right; ++x) {
                int y = top;
                while (y <= bottom && glyph.darkness[size_t(y * width + x)] < inkLevel)
                    ++y;
                if (y > bottom)
                    continue;
                highest = std::min(highest, y);
                lowest = std::max(lowest, y);
            }
            if (lowest - highest >= 2)
                return QStringLiteral("~");
        }
        return character;
    }
    const int wide = right - left + 1;
    const int high = bottom - top + 1;
    if (character == u'_' && 2 * wide > m_grid.glyphPitch())
        return character;
    const int below = bottom - m_grid.ascent;
    const bool comma = below >= 2 || (below >= 1 && 2 * high >= 3 * wide);
    return comma ? QStringLiteral(",") : QStringLiteral(".");
}

// A glyph the model read nowhere that is a full stop by its ink: a dot of a row or two and no
// wider than a third of a cell, on the baseline or the row below it (at 9 px a full stop's antialiased
// edge falls there). The model passes over small full stops between letters ("Reader.cpp").
bool GridReader::isFullStop(const Glyph &glyph) const
{
    const QRect ink = inkBox(glyph);
    if (ink.isNull())
        return false;
    const int top = ink.top(), bottom = ink.bottom(), left = ink.left(), right = ink.right();
    return bottom - top <= 1 && 3 * (right - left + 1) <= std::max(3.0, m_grid.glyphPitch()) && bottom >= m_grid.ascent
        && bottom <= m_grid.ascent + 1;
}

void GridReader::read(QList<RecognizedContent::Line> &lines)
{
    const double pageWidth = m_page.width();
    m_cells.assign(m_grid.rows.size(), {});
    std::vector<std::vector<Glyph>> glyphs(m_grid.rows.size());
    // The cells of each line: those its box takes in.
    std::vector<std::pair<int, int>> spans;
    int firstCell = std::numeric_limits<int>::max(), lastCell = std::numeric_limits<int>::min();
    for (const Row *row : m_grid.rows) {
        spans.push_back({ m_grid.cellOf(row->box.left()), m_grid.cellOf(row->box.right()) });
        firstCell = std::min(firstCell, spans.back().first);
        lastCell = std::max(lastCell, spans.back().second);
    }
    // Lines the model read on one baseline may overlap or meet (". Size Used" began inside
    // "Filesystem", "build" inside a misread "du -sh b", "bui" met "ld"): they are one line, its
    // cells read once, with what the model read in each of them.
    std::vector<size_t> order(m_grid.rows.size());
    for (size_t r = 0; r < order.size(); ++r)
        order[r] = r;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return spans[a].first < spans[b].first; });
    m_reads.assign(m_grid.rows.size(), {});
    std::vector<bool> merged(m_grid.rows.size(), false);
    for (size_t i = 0; i < order.size(); ++i) {
        const size_t r = order[i];
        if (merged[r])
            continue;
        m_reads[r].push_back(m_grid.rows[r]->read);
        for (size_t j = i + 1; j < order.size(); ++j) {
            const size_t other = order[j];
            if (merged[other] || std::abs(m_grid.rows[other]->baseline - m_grid.rows[r]->baseline) > 1
                || spans[other].first > spans[r].second + 1)
                continue;
            merged[other] = true;
            spans[r].second = std::max(spans[r].second, spans[other].second);
            m_reads[r].push_back(m_grid.rows[other]->read);
        }
    }
    auto inked = [&](int m, int baseline) {
        return glyphAt(m_page, m_grid, m, baseline).ink > 0
            && (m_grid.bitmap || inkNearCentre(m_page, m_grid, m, baseline));
    };
    // In cells wider than their glyphs every glyph stands apart, and the model passes over one
    // alone between words ("$" before a command, the "1" of a listing's links) as it would over a
    // speck: a line takes in the glyphs beside it on its baseline, a space apart at most, within
    // the grid's columns and up to another line's box.
    if (m_grid.isWide()) {
        std::vector<QRect> boxes;
        for (const RecognizedContent::Line &line : std::as_const(lines)) {
            const QRectF &box = line.boundingBox;
            boxes.push_back(QRectF(box.left() * pageWidth, box.top() * m_page.height(), box.width() * pageWidth,
                box.height() * m_page.height())
                                .toAlignedRect());
        }
        // A line read in pieces stands in the way of the lines beside it as a whole: its first
        // piece's box takes in the cells of the others.
        for (size_t r = 0; r < spans.size(); ++r) {
            if (merged[r])
                boxes[size_t(m_grid.rows[r]->line)] = QRect();
        }
        for (size_t r = 0; r < spans.size(); ++r) {
            if (merged[r])
                continue;
            QRect &own = boxes[size_t(m_grid.rows[r]->line)];
            own.setLeft(std::min(own.left(), m_grid.cellLeft(spans[r].first)));
            own.setRight(std::max(own.right(), m_grid.cellLeft(spans[r].second + 1) - 1));
        }
        for (size_t r = 0; r < spans.size(); ++r) {
            const Row &row = *m_grid.rows[r];
            if (merged[r])
                continue;
            // Another line's box on this line's cells: its middle between the tops of capitals and
            // the baseline. A piece of small letters ("-rn", "grep") stays below the middle of
            // the capitals' height.
            auto taken = [&](int m) {
                const int x = int(std::lround(m_grid.phase + m * m_grid.pitch));
                for (int other = 0; other < int(boxes.size()); ++other) {
                    const QRect &box = boxes[size_t(other)];
                    const int middle = (box.top() + box.bottom()) / 2;
                    if (other != row.line && !box.isNull() && x >= box.left() && x <= box.right()
                        && middle >= row.baseline - m_grid.ascent && middle <= row.baseline)
                        return true;
                }
                return false;
            };
            for (const int step : { -1, 1 }) {
                int &end = step < 0 ? spans[r].first : spans[r].second;
                for (int m = end + step; m >= firstCell && m <= lastCell && std::abs(m - end) <= 2 && !taken(m);
                     m += step) {
                    if (inked(m, row.baseline))
                        end = m;
                }
            }
            QRect &own = boxes[size_t(row.line)];
            own.setLeft(std::min(own.left(), m_grid.cellLeft(spans[r].first)));
            own.setRight(std::max(own.right(), m_grid.cellLeft(spans[r].second + 1) - 1));
        }
    }
    for (size_t r = 0; r < m_grid.rows.size(); ++r) {
        if (merged[r])
            continue;
        for (int m = spans[r].first; m <= spans[r].second; ++m) {
            Glyph glyph = glyphAt(m_page, m_grid, m, m_grid.rows[r]->baseline);
            if (glyph.ink > 0 && (m_grid.bitmap || inkNearCentre(m_page, m_grid, m, m_grid.rows[r]->baseline))) {
                m_cells[r].push_back({ m, -1, {} });
                glyphs[r].push_back(std::move(glyph));
            }
        }
    }
    const double shift = phaseShift(glyphs);
    // Where a glyph starts within a pixel, in quarters, counted from the grid's shift.
    auto placePhase = [shift](Glyph &glyph) {
        if (glyph.start >= 0) {
            const double start = glyph.start - shift;
            glyph.phase = std::clamp(int((start - std::floor(start)) * 4), 0, 3);
        }
    };
    for (size_t r = 0; r < m_grid.rows.size(); ++r) {
        for (size_t i = 0; i < glyphs[r].size(); ++i) {
            Glyph &glyph = glyphs[r][i];
            placePhase(glyph);
            m_cells[r][i].cluster = clusterOf(glyph);
        }
    }
    for (size_t r = 0; r < m_grid.rows.size(); ++r)
        vote(r);
    label();
    // A line or two of proportional text may keep to a comb of cells by chance ("No Recent
    // Captures"), and few cells of a glyph vote no better than the model read them ("-x" and "-X"):
    // a grid of a line or two is read on its cells only where an installed face explains it.
    if (!labelByInstalledFace() && m_grid.fewLines)
        return;
    // The bar that ends a row of a table stands as far from the row's last word as its column is
    // wide, and the model passes over it there now and then ("| a.c | 1.2K | ok"): the next glyph
    // beyond either end of a line, with nothing between, that is drawn like a bar the line holds
    // is one too, unless another line on the same baseline holds it.
    for (size_t r = 0; r < m_grid.rows.size(); ++r) {
        if (merged[r] || m_cells[r].empty())
            continue;
        const int baseline = m_grid.rows[r]->baseline;
        std::vector<const Glyph *> bars;
        for (const Cell &cell : m_cells[r]) {
            if (characterAt(cell) == u"|")
                bars.push_back(&m_clusters[size_t(cell.cluster)].glyph);
        }
        if (bars.empty())
            continue;
        auto elsewhere = [&](int m) {
            for (size_t other = 0; other < m_grid.rows.size(); ++other) {
                if (other != r && !merged[other] && std::abs(m_grid.rows[other]->baseline - baseline) <= 1
                    && m >= spans[other].first && m <= spans[other].second)
                    return true;
            }
            return false;
        };
        std::vector<Glyph> found;
        std::vector<int> at;
        for (const int step : { -1, 1 }) {
            const int end = step < 0 ? m_cells[r].front().m : m_cells[r].back().m;
            for (int m = end + step; m >= firstCell && m <= lastCell; m += step) {
                if (!inked(m, baseline))
                    continue;
                Glyph glyph = glyphAt(m_page, m_grid, m, baseline);
                const bool bar = !elsewhere(m) && std::any_of(bars.begin(), bars.end(), [&](const Glyph *own) {
                    return alike(difference(glyph, *own, m_grid), m_grid);
                });
                if (bar) {
                    found.push_back(std::move(glyph));
                    at.push_back(m);
                }
                break;
            }
        }
        for (size_t i = 0; i < found.size(); ++i) {
            Glyph &glyph = found[i];
            placePhase(glyph);
            const Cell cell { at[i], clusterOf(glyph), QStringLiteral("|") };
            if (at[i] < m_cells[r].front().m)
                m_cells[r].insert(m_cells[r].begin(), cell);
            else
                m_cells[r].push_back(cell);
        }
    }
    // Each line written again from its cells: a word a run of cells without an empty one between.
    for (size_t r = 0; r < m_grid.rows.size(); ++r) {
        RecognizedContent::Line &line = lines[m_grid.rows[r]->line];
        QList<RecognizedContent::Word> words;
        int lastInk = std::numeric_limits<int>::min();
        // A glyph nobody read holds ink all the same: it is no space between words ("notes.txt"
        // with its full stop unread read "notes txt").
        bool wordEnded = false;
        for (const Cell &cell : m_cells[r]) {
            const Glyph &glyph = m_clusters[size_t(cell.cluster)].glyph;
            QString character = characterAt(cell);
            if (character.isEmpty() && isFullStop(glyph))
                character = QStringLiteral(".");
            character = fitted(character, glyph);
            if (character.isEmpty()) {
                // An aliased glyph's edge past its cell is no glyph: the cell beside "$" in a small
                // bitmap font stays the space it is.
                if (inkNearCentre(m_page, m_grid, cell.m, m_grid.rows[r]->baseline)) {
                    wordEnded = wordEnded || cell.m > lastInk + 1;
                    lastInk = cell.m;
                }
                continue;
            }
            const QRectF box(QPointF(m_grid.cellLeft(cell.m) / pageWidth, line.boundingBox.top()),
                QPointF(m_grid.cellLeft(cell.m + 1) / pageWidth, line.boundingBox.bottom()));
            if (words.isEmpty() || cell.m > lastInk + 1 || wordEnded) {
                words.append({ character, box });
            } else {
                words.last().text += character;
                words.last().boundingBox = words.last().boundingBox.united(box);
            }
            wordEnded = false;
            lastInk = cell.m;
        }
        if (merged[r]) {
            line.text.clear();
            line.words.clear();
        }
        if (words.isEmpty())
            continue;
        QStringList texts;
        for (const RecognizedContent::Word &word : std::as_const(words))
            texts.append(word.text);
        line.text = texts.join(u' ');
        line.words = words;
    }
}

double overlapOf(const QRectF &a, const QRectF &b)
{
    const QRectF both = a.intersected(b);
    if (both.isEmpty())
        return 0;
    const double area = both.width() * both.height();
    return area / (a.width() * a.height() + b.width() * b.height() - area);
}

} // namespace

std::vector<ReadLine> readLines(tesseract::ResultIterator &it, QPointF origin, double factor)
{
    std::vector<ReadLine> lines;
    if (it.Empty(tesseract::RIL_SYMBOL))
        return lines;
    auto mapped = [&](int left, int top, int right, int bottom) {
        return QRectF(
            origin.x() + left / factor, origin.y() + top / factor, (right - left) / factor, (bottom - top) / factor);
    };
    it.Begin();
    do {
        int left = 0, top = 0, right = 0, bottom = 0;
        if (it.IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
            lines.emplace_back();
            if (it.BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom))
                lines.back().box = mapped(left, top, right, bottom);
        }
        std::unique_ptr<char[]> text(it.GetUTF8Text(tesseract::RIL_SYMBOL));
        const QString symbol = text ? QString::fromUtf8(text.get()).trimmed() : QString();
        if (lines.empty() || symbol.isEmpty() || !it.BoundingBox(tesseract::RIL_SYMBOL, &left, &top, &right, &bottom))
            continue;
        lines.back().symbols.push_back({ symbol, mapped(left, top, right, bottom) });
    } while (it.Next(tesseract::RIL_SYMBOL));
    return lines;
}

void readOnCells(const QImage &page, QList<RecognizedContent::Line> &lines, const std::vector<ReadLine> &read)
{
    const QSizeF size = page.size();
    std::vector<Row> rows;
    for (int i = 0; i < int(lines.size()); ++i) {
        const QRectF normalized = lines[i].boundingBox;
        const QRectF box(normalized.left() * size.width(), normalized.top() * size.height(),
            normalized.width() * size.width(), normalized.height() * size.height());
        // What the model read there: the line read at that place (lines read once and again
        // elsewhere, enlarged, are gone from `lines`).
        const ReadLine *match = nullptr;
        double best = 0.7;
        for (const ReadLine &candidate : read) {
            const double overlap = overlapOf(candidate.box, box);
            if (overlap > best) {
                best = overlap;
                match = &candidate;
            }
        }
        Row row;
        row.line = i;
        row.read = match;
        // A line's box may leave out a word of dashes it starts with ("---" of "--- a/src"): the
        // line's cells reach over all its words.
        QRectF words = box;
        for (const RecognizedContent::Word &word : std::as_const(lines[i].words)) {
            const QRectF wordBox(word.boundingBox.left() * size.width(), box.top(),
                word.boundingBox.width() * size.width(), box.height());
            words = words.united(wordBox);
        }
        row.box = words.toAlignedRect() & page.rect();
        if (!match || row.box.height() < 5)
            continue;
        rows.push_back(std::move(row));
    }
    // A line read alone may come with a box as high as the room it was read in, reaching into the
    // rows above and below: their ink made its glyphs' boxes rows high, and left no cell empty
    // between its words ("$dockerps"). Rows whose boxes overlap part at the emptiest row of
    // pixels they share.
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.box.top() < b.box.top(); });
    for (size_t a = 0; a < rows.size(); ++a) {
        for (size_t b = a + 1; b < rows.size(); ++b) {
            QRect &upper = rows[a].box;
            QRect &lower = rows[b].box;
            // Not two readings of one row, nor one row taking in another.
            if (lower.top() > upper.bottom() || lower.bottom() <= upper.bottom() || lower.right() < upper.left()
                || lower.left() > upper.right()
                || 2 * (lower.center().y() - upper.center().y()) < std::min(upper.height(), lower.height()))
                continue;
            const int left = std::min(upper.left(), lower.left());
            const int right = std::max(upper.right(), lower.right());
            int emptiest = -1;
            int least = std::numeric_limits<int>::max();
            for (int y = std::max(lower.top(), upper.top() + 1); y <= std::min(upper.bottom(), lower.bottom() - 1);
                 ++y) {
                int ink = 0;
                for (int x = left; x <= right; ++x)
                    ink += darknessAt(page, x, y) >= inkLevel;
                if (ink < least) {
                    least = ink;
                    emptiest = y;
                }
            }
            if (emptiest < 0)
                continue;
            upper.setBottom(emptiest - 1);
            lower.setTop(emptiest + 1);
        }
    }
    for (Row &row : rows)
        row.pieces = piecesOf(page, row.box);
    const std::vector<Grid> grids = gridsOf(page, rows);
    for (const Grid &grid : grids)
        GridReader(page, grid).read(lines);
    // The model reads a few glyphs of a line in cells wider than their glyphs once more as a line of
    // their own, off the grid ("-sn" of "du -sh build"): the grid's line holds them already.
    std::vector<bool> onGrid(size_t(lines.size()), false);
    for (const Row &row : rows)
        onGrid[size_t(row.line)] = row.line >= 0 && row.grid >= 0;
    std::vector<QRectF> wideLines;
    for (const Grid &grid : grids) {
        if (!grid.isWide())
            continue;
        for (const Row *row : grid.rows) {
            QRectF box;
            for (const RecognizedContent::Word &word : std::as_const(lines[row->line].words))
                box = box.united(word.boundingBox);
            if (!box.isEmpty())
                wideLines.push_back(box);
        }
    }
    for (int i = 0; i < int(lines.size()); ++i) {
        if (onGrid[size_t(i)])
            continue;
        const QPointF centre = lines[i].boundingBox.center();
        if (std::any_of(wideLines.begin(), wideLines.end(), [&](const QRectF &box) { return box.contains(centre); })) {
            lines[i].text.clear();
            lines[i].words.clear();
        }
    }
}

std::vector<QRect> rowsApart(const QImage &page, const std::vector<QRect> &lines)
{
    std::vector<QRect> apart;
    // Whether each of `apart` is a part of a box that was cut.
    std::vector<bool> cut;
    std::vector<int> ink;
    for (const QRect &line : lines) {
        const QRect box = line & page.rect();
        const size_t parts = apart.size();
        cut.resize(parts, false);
        // Less is an accent above a capital, a colon's dot or the bar of an equals sign.
        const int minRow = std::max(5, box.height() * 3 / 10);
        if (box.height() < 2 * minRow + 1) {
            apart.push_back(line);
            continue;
        }
        ink.assign(size_t(box.height()), 0);
        for (int y = box.top(); y <= box.bottom(); ++y) {
            const uchar *pixels = page.constScanLine(y);
            ink[size_t(y - box.top())] = int(std::count_if(
                pixels + box.left(), pixels + box.right() + 1, [](uchar v) { return 255 - v >= inkLevel; }));
        }
        const int most = *std::max_element(ink.begin(), ink.end());
        // Rows of a terminal may touch where a descender meets a capital below: they part at a row
        // of pixels with next to no ink, between parts as high as a row with far more ink than it.
        auto dense = [&](int from, int to, int valley) {
            for (int y = from; y <= to; ++y) {
                if (ink[size_t(y)] >= std::max(3, 4 * ink[size_t(valley)] + 1))
                    return true;
            }
            return false;
        };
        // At the page's edge a part may be as low as a pixel: a row the edge cuts through, whose
        // tops or bottoms read with the whole row beside it made that row garbage.
        const int first = box.top() == page.rect().top() ? 1 : minRow;
        const int last = box.height() - (box.bottom() == page.rect().bottom() ? 2 : minRow + 1);
        int top = 0;
        int bottom = box.height() - 1;
        for (int y = first; y <= last; ++y) {
            if (ink[size_t(y)] * 33 > most || y - top < (top == 0 ? first : minRow))
                continue;
            // The emptiest row of the valley.
            int valley = y;
            for (int next = y + 1; next <= last && ink[size_t(next)] * 33 <= most; ++next) {
                if (ink[size_t(next)] < ink[size_t(valley)])
                    valley = next;
            }
            const bool above = dense(top, valley - 1, valley);
            const bool below = dense(valley + 1, box.height() - 1, valley);
            if (above && below) {
                apart.push_back(
                    QRect(QPoint(box.left(), box.top() + top), QPoint(box.right(), box.top() + valley - 1)));
                top = valley + 1;
            } else if (above) {
                bottom = valley - 1;
                break;
            } else if (below) {
                top = valley + 1;
            }
            y = valley;
        }
        apart.push_back(QRect(QPoint(box.left(), box.top() + top), QPoint(box.right(), box.top() + bottom)));
        if (top > 0 || bottom < box.height() - 1 || apart.size() > parts + 1)
            cut.resize(apart.size(), true);
    }
    cut.resize(apart.size(), false);
    // A box that was cut holds parts of something taller than a row, the outline of a tile around
    // a label among them. Each part loses the empty room at its ends: the label under a tile's icon
    // kept the empty room of the tile below it and the tile's edges beside it, as high as two rows
    // of its text, and was not read as the small row it is. The valley search stops a row's height
    // short of the box's ends, and the edges are fainter than a row's ink.
    for (size_t i = 0; i < apart.size(); ++i) {
        if (!cut[i])
            continue;
        QRect &part = apart[i];
        int left = std::numeric_limits<int>::max(), right = -1, top = left, bottom = -1;
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const uchar *pixels = page.constScanLine(y);
            for (int x = part.left(); x <= part.right(); ++x) {
                if (255 - pixels[x] >= inkLevel) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = y;
                }
            }
        }
        if (right < 0)
            continue;
        const QRect inked(QPoint(left, top), QPoint(right, bottom));
        // Room of half the ink's height or more: the gap between rows of a terminal, a row of
        // lower-case letters under its cell's height, stay.
        const int room = std::max(2, inked.height() / 2);
        if (inked.top() - part.top() >= room)
            part.setTop(inked.top());
        if (part.bottom() - inked.bottom() >= room)
            part.setBottom(inked.bottom());
        if (inked.left() - part.left() >= room)
            part.setLeft(inked.left());
        if (part.right() - inked.right() >= room)
            part.setRight(inked.right());
    }
    return apart;
}

} // namespace glimark::terminal_cells
