// The part of text recognition that needs Tesseract, built as the module TesseractLines loads.
#include "Text/TesseractModule.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <vector>

#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <QFile>
#include <QLoggingCategory>
#include <QPainter>

#include "Text/TerminalCells.h"

Q_LOGGING_CATEGORY(lcTesseract, "glimark.text.tesseract")

namespace glimark::tesseract_lines {

namespace {

using Engine = std::unique_ptr<tesseract::TessBaseAPI>;

// Tesseract's OpenMP build asks for up to ten threads for each step of a text line; with a few
// recognitions at once on a busy machine they spin against each other and a page takes minutes
// instead of seconds. No parallel region of the calling thread is active beyond level 0, so each
// runs with that thread alone. The setting belongs to the thread, so every call makes it.
void singleThreaded()
{
    omp_set_max_active_levels(0);
}

// Loading a language model costs far more than a page of screen text, so engines are kept
// after use: a few per language set and level.
class Pool
{
public:
    static constexpr size_t idlePerKey = 2;

    Engine acquire(const QString &key, const std::function<Engine()> &make)
    {
        {
            std::lock_guard lock(m_mutex);
            auto found = m_idle.find(key);
            if (found != m_idle.end() && !found->second.empty()) {
                Engine engine = std::move(found->second.back());
                found->second.pop_back();
                return engine;
            }
        }
        return make();
    }

    void release(const QString &key, quint64 generation, Engine engine)
    {
        std::lock_guard lock(m_mutex);
        if (generation != m_generation)
            return;
        auto &idle = m_idle[key];
        if (idle.size() < idlePerKey)
            idle.push_back(std::move(engine));
    }

    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_idle.clear();
        ++m_generation;
    }

    quint64 generation()
    {
        std::lock_guard lock(m_mutex);
        return m_generation;
    }

    int idleCount()
    {
        std::lock_guard lock(m_mutex);
        size_t count = 0;
        for (const auto &[key, engines] : m_idle)
            count += engines.size();
        return int(count);
    }

private:
    std::mutex m_mutex;
    std::map<QString, std::vector<Engine>> m_idle;
    quint64 m_generation = 0;
};

Pool &pool()
{
    static Pool instance;
    return instance;
}

QString keyFor(const QStringList &languages, TextRecognizer::Level level)
{
    return languages.join(QLatin1Char('+')) + (level == TextRecognizer::Level::fast ? u":fast" : u":accurate");
}

Engine makeEngine(const QString &path, const QStringList &languages, TextRecognizer::Level level)
{
    if (languages.isEmpty())
        return {};
    auto engine = std::make_unique<tesseract::TessBaseAPI>();
    // Dictionaries can only be left out while the engine loads.
    std::vector<std::string> names;
    std::vector<std::string> values;
    if (level == TextRecognizer::Level::fast) {
        names = { "load_system_dawg", "load_freq_dawg" };
        values = { "0", "0" };
    }
    const QByteArray pathBytes = QFile::encodeName(path);
    const QByteArray languageBytes = languages.join(QLatin1Char('+')).toLatin1();
    if (engine->Init(pathBytes.constData(), languageBytes.constData(), tesseract::OEM_LSTM_ONLY, nullptr, 0, &names,
            &values, false)
        != 0) {
        qCWarning(lcTesseract) << "Tesseract did not start for" << languages << "in" << path;
        return {};
    }
    // A screenshot is no page: automatic layout drops text beside pictures as part of them.
    // Sparse text finds every piece; the recognizer puts them in reading order itself.
    engine->SetPageSegMode(tesseract::PSM_SPARSE_TEXT);
    // Tesseract otherwise complains about every page that has no resolution.
    engine->SetVariable("debug_file", "/dev/null");
    // Paragraphs are found with the layout already; the reading order is made of rows, so a second
    // search after the text is read is time wasted.
    engine->SetVariable("paragraph_text_based", "0");
    return engine;
}

// Rows lower than this read worse at their own size: capitals taken for small letters ("show
// previews", "off"), full stops and spaces lost in grey secondary text, a zero read as a six in a
// terminal. They are enlarged to a box of `targetLineHeight`, at most `maxLineScale` times.
// Measured on a settings window beside a terminal of 10 to 12 px monospace: targets of 20 to 40 px
// read alike within a character or two, 24 px best for the 10 px terminal (0.98 of its characters
// right, 22 px 0.974); the time grows with the enlarged pixels. Rows of 14 and 15 px lost capitals
// at their own size too ("keyboard layout" in 3 windows of 24 drawn from seeds, 13 and 14 px text
// with a descender), and the corpus's terminals read 97.1 % (median) against 95.5 %; rows of 16 px
// and more read right at their own size.
constexpr int smallLineHeight = 16;
constexpr double targetLineHeight = 24;
// Rows of 14 and 15 px keep their capitals enlarged to 18 px as well as to 24, at a third of the
// pixels: a page of 14 px text took 1.47 times tesseract's time enlarged to 24, 0.98 to 18.
constexpr int largerSmallLine = 14;
constexpr double largerTargetLineHeight = 18;
constexpr double maxLineScale = 3;
// A label inside a button, measured by its ink (from its capitals' tops to its descenders, or to
// its baseline when it has none) and read alone, is enlarged to this height. Measured on the 173
// labels of the corpus's 80 screens read alone: 18 and 20 px read all, 16 px lost capitals
// ("skip"), 22 to 32 px read "Leam More" or "Lear More" for "Learn More" in 1 to 3.
constexpr double labelInkHeight = 20;

// The highest a dash or another mark of a row stands (at the sizes text is read in strips): no
// row of text is this low.
constexpr int markHeight = 3;

// Rows of small text read together: fewer rows lost punctuation (a quote, a semicolon) that a
// neighbouring row makes clear, more took longer without reading better.
constexpr int rowsPerStrip = 4;

// The pieces of a row joined across gaps up to this many times its height: the layout leaves out
// parts of faint small lines ("Captu" … "lder than" … "0 days are mo"), which lie between pieces.
constexpr int rowReach = 5;

// How many pixels the rest of a page may take once enlarged: a screen's worth.
constexpr double restPixelBudget = 2'000'000;

// The ground above and below the rest of a page as it is read.
constexpr int restRoom = 8;

// A row with the room around it that holds its accents, descenders and punctuation.
QRect keptAround(const QRect &row)
{
    return row.adjusted(-row.height(), -row.height() / 4, row.height(), row.height() / 4);
}

// The height of a row's text without the underscores under it. At 12 px an underscore lies three
// pixels below the baseline and makes a row 16 px high: it was read at its own size, where the
// model took the underscore for a space ("LOG LEVEL"), and what the layout had left out of it was
// read in a strip that cut the underscore off. Underscores are the bars, one or two pixels high,
// alone on the row's lowest lines, with ground above them.
int textHeight(const QImage &grey, const QRect &row)
{
    auto inkAt = [&](int x, int y) { return grey.constScanLine(y)[x] < 128; };
    auto inkOn = [&](int y) {
        for (int x = row.left(); x <= row.right(); ++x) {
            if (inkAt(x, y))
                return true;
        }
        return false;
    };
    // A bar at least a third of the row's height long: the foot of a stroke is shorter, or has the
    // stroke over it.
    const int shortest = std::max(4, row.height() / 3);
    auto barsOnly = [&](int y) {
        for (int x = row.left(); x <= row.right(); ++x) {
            if (!inkAt(x, y))
                continue;
            int end = x;
            while (end < row.right() && inkAt(end + 1, y))
                ++end;
            if (end - x + 1 < shortest)
                return false;
            x = end;
        }
        return true;
    };
    int bottom = row.bottom();
    while (bottom > row.top() && !inkOn(bottom))
        --bottom;
    if (!barsOnly(bottom))
        return row.height();
    // A bar two pixels thick lies on itself; a descender's foot beside a bar does not.
    auto onBars = [&](int y) {
        if (!inkOn(y) || !barsOnly(y))
            return false;
        for (int x = row.left(); x <= row.right(); ++x) {
            if (inkAt(x, y) && !inkAt(x, y + 1))
                return false;
        }
        return true;
    };
    int above = bottom - 1;
    if (above > row.top() && onBars(above))
        --above;
    if (above <= row.top())
        return row.height();
    for (int x = row.left(); x <= row.right(); ++x) {
        if (inkAt(x, above + 1) && inkAt(x, above))
            return row.height();
    }
    int top = above;
    while (top >= row.top() && !inkOn(top))
        --top;
    return top < row.top() ? row.height() : top - row.top() + 1;
}

// `row` with the underscores under it that the layout left out of its box: bars alone on a line
// within a third of the row's height below it. At 11 px an xterm draws them four pixels below the
// baseline, and a row over a rule came in a box without them: in the strip enlarged by its box's
// height they read as spaces ("LOG LEVEL").
QRect withBarsBelow(const QImage &grey, QRect row)
{
    auto inkAt = [&](int x, int y) { return y < grey.height() && grey.constScanLine(y)[x] < 128; };
    const int shortest = std::max(4, row.height() / 3);
    for (int y = row.bottom() + 1; y < grey.height() && y <= row.bottom() + row.height() / 3; ++y) {
        bool ink = false;
        bool bars = true;
        for (int x = row.left(); x <= row.right(); ++x) {
            if (!inkAt(x, y))
                continue;
            ink = true;
            int start = x;
            while (start > 0 && inkAt(start - 1, y))
                --start;
            int end = x;
            while (end + 1 < grey.width() && inkAt(end + 1, y))
                ++end;
            // A pixel high, with ground over it and under it (the top of a "7" in the row below
            // has its stroke under it), within the row (the edge of a tile runs on beyond it).
            bars = bars && end - start + 1 >= shortest && start >= row.left() && end <= row.right();
            for (int i = start; i <= end && bars; ++i)
                bars = !inkAt(i, y - 1) && !inkAt(i, y + 1);
            x = end;
        }
        if (ink) {
            if (bars)
                row.setBottom(y);
            break;
        }
    }
    return row;
}

// Thin bars of small text drawn between two lines of pixels (an underscore at 11 px) are half as
// dark as the text or fainter, and the model took them for ground: "LOG LEVEL". Each faint bar of
// `grey` (on a ground of `background`) that starts `within`, one or two pixels high with ground
// above and below it and at least `shortest` pixels long with ground at its ends, is drawn as dark
// as the darkest ink.
void strengthenFaintBars(QImage &grey, const QRect &within, int background, int shortest)
{
    const int width = grey.width();
    const int height = grey.height();
    auto strength = [&](int x, int y) { return std::abs(int(grey.constScanLine(y)[x]) - background); };
    int strongest = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            strongest = std::max(strongest, strength(x, y));
    }
    // Ink as faint as this is no mark at all; ink as strong as half the strongest is read as it is.
    const int faint = strongest / 6;
    const int half = strongest / 2;
    std::vector<uchar> bar(size_t(width) * size_t(height), 0);
    for (int x = std::max(0, within.left()); x <= std::min(width - 1, within.right()); ++x) {
        for (int y = std::max(0, within.top()); y <= std::min(height - 1, within.bottom()); ++y) {
            if (strength(x, y) < faint)
                continue;
            int end = y;
            while (end + 1 < height && strength(x, end + 1) >= faint)
                ++end;
            bool faintOnly = true;
            for (int i = y; i <= end; ++i)
                faintOnly = faintOnly && strength(x, i) < half;
            if (y > 0 && strength(x, y - 1) < faint && end + 1 < height && end - y < 2 && faintOnly) {
                for (int i = y; i <= end; ++i)
                    bar[size_t(i) * size_t(width) + size_t(x)] = 1;
            }
            y = end;
        }
    }
    const uchar ink = uchar(background < 128 ? std::min(255, background + strongest) : background - strongest);
    for (int y = 0; y < height; ++y) {
        uchar *line = grey.scanLine(y);
        const uchar *marks = bar.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width;) {
            if (!marks[x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end + 1 < width && marks[end + 1])
                ++end;
            // Alone at both ends too: the faint top of a small "0" is as long, and runs on into
            // its sides.
            auto groundBeside = [&](int column) {
                if (column < 0 || column >= width)
                    return true;
                for (int i = std::max(0, y - 1); i <= std::min(height - 1, y + 1); ++i) {
                    if (strength(column, i) >= faint)
                        return false;
                }
                return true;
            };
            if (end - x + 1 >= shortest && groundBeside(x - 1) && groundBeside(end + 1)) {
                for (int i = x; i <= end; ++i)
                    line[i] = ink;
            }
            x = end + 1;
        }
    }
}

// `grey` enlarged `factor` times with cubic interpolation (Catmull-Rom): the strokes of small
// letters stay sharper than with linear interpolation, which blurred a 0 into a 6.
QImage enlarged(const QImage &grey, double factor)
{
    const int width = std::max(1, int(std::lround(grey.width() * factor)));
    const int height = std::max(1, int(std::lround(grey.height() * factor)));
    struct Tap
    {
        std::array<int, 4> at;
        std::array<float, 4> weight;
    };
    auto taps = [](int size, int sourceSize) {
        std::vector<Tap> result(static_cast<size_t>(size));
        const double ratio = double(sourceSize) / size;
        for (int i = 0; i < size; ++i) {
            const double position = (i + 0.5) * ratio - 0.5;
            const int base = int(std::floor(position));
            const double t = position - base;
            const double t2 = t * t;
            const double t3 = t2 * t;
            const std::array<double, 4> w = { -0.5 * t3 + t2 - 0.5 * t, 1.5 * t3 - 2.5 * t2 + 1,
                -1.5 * t3 + 2 * t2 + 0.5 * t, 0.5 * t3 - 0.5 * t2 };
            for (int k = 0; k < 4; ++k) {
                result[size_t(i)].at[size_t(k)] = std::clamp(base - 1 + k, 0, sourceSize - 1);
                result[size_t(i)].weight[size_t(k)] = float(w[size_t(k)]);
            }
        }
        return result;
    };
    const std::vector<Tap> across = taps(width, grey.width());
    const std::vector<Tap> down = taps(height, grey.height());
    // Rows enlarged across first, then columns.
    std::vector<float> wide(size_t(width) * size_t(grey.height()));
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *from = grey.constScanLine(y);
        float *to = wide.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            const Tap &tap = across[size_t(x)];
            to[x] = tap.weight[0] * from[tap.at[0]] + tap.weight[1] * from[tap.at[1]] + tap.weight[2] * from[tap.at[2]]
                + tap.weight[3] * from[tap.at[3]];
        }
    }
    QImage result(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        const Tap &tap = down[size_t(y)];
        const float *rows[4];
        for (int k = 0; k < 4; ++k)
            rows[k] = wide.data() + size_t(tap.at[size_t(k)]) * size_t(width);
        uchar *to = result.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const float value = tap.weight[0] * rows[0][x] + tap.weight[1] * rows[1][x] + tap.weight[2] * rows[2][x]
                + tap.weight[3] * rows[3][x];
            to[x] = uchar(std::clamp(int(std::lround(value)), 0, 255));
        }
    }
    return result;
}

double lineScale(int height)
{
    const double target = height >= largerSmallLine ? largerTargetLineHeight : targetLineHeight;
    return std::clamp(target / std::max(1, height), 1.0, maxLineScale);
}

// The text lines the layout finds, in the image's pixels. On a screen the layout often splits a
// line at wide gaps (between a file's mode, its size and its name), so a line may be a piece.
std::vector<QRect> textLines(tesseract::TessBaseAPI &engine)
{
    std::vector<QRect> lines;
    std::unique_ptr<tesseract::PageIterator> layout(engine.AnalyseLayout());
    if (layout && !layout->Empty(tesseract::RIL_TEXTLINE)) {
        do {
            int left = 0, top = 0, right = 0, bottom = 0;
            if (layout->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom))
                lines.push_back(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
        } while (layout->Next(tesseract::RIL_TEXTLINE));
    }
    return lines;
}

// The pixels of `area` of `grey` with `across` pixels of `fill` on its left and right and `down`
// above and below it.
QImage withRoom(const QImage &grey, const QRect &area, int across, int down, uchar fill)
{
    QImage padded(area.width() + 2 * across, area.height() + 2 * down, QImage::Format_Grayscale8);
    padded.fill(uint(fill));
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(
            padded.scanLine(y + down) + across, grey.constScanLine(area.top() + y) + area.left(), size_t(area.width()));
    return padded;
}

// The text lines of `grey`, found with a margin of white around the page and `engine` left on the
// page itself. Rows close to the page's edge came apart into pieces, or took in what the edge cut
// of the row beside them, where the same rows in a larger region did not.
std::vector<QRect> textLinesWithRoom(tesseract::TessBaseAPI &engine, const QImage &grey)
{
    constexpr int room = 24;
    const QImage padded = withRoom(grey, grey.rect(), room, room, 255);
    engine.SetImage(padded.constBits(), padded.width(), padded.height(), 1, int(padded.bytesPerLine()));
    engine.SetSourceResolution(96);
    std::vector<QRect> lines;
    for (const QRect &line : textLines(engine)) {
        const QRect onPage = line.translated(-room, -room) & grey.rect();
        if (!onPage.isEmpty())
            lines.push_back(onPage);
    }
    engine.SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
    engine.SetSourceResolution(96);
    return lines;
}

// The pieces of one row near enough to be read as one line: a value beside its label, the
// columns of a listing. A piece without tall letters takes the height of its row. Pieces on
// different grounds (`grounds`, the flat grounds of the page) are never one row: a value at the
// end of a settings row beside a terminal was read with the terminal's line and lost.
std::vector<QRect> rowsOf(std::vector<QRect> pieces, const std::vector<QRect> &grounds)
{
    // The smallest ground that holds the piece's centre, or none.
    auto groundOf = [&grounds](const QRect &piece) {
        int found = -1;
        for (int i = 0; i < int(grounds.size()); ++i) {
            const QRect &ground = grounds[size_t(i)];
            if (ground.contains(piece.center())
                && (found < 0
                    || qint64(ground.width()) * ground.height()
                        < qint64(grounds[size_t(found)].width()) * grounds[size_t(found)].height()))
                found = i;
        }
        return found;
    };
    std::stable_sort(pieces.begin(), pieces.end(), [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
    struct Row
    {
        QRect box;
        int ground;
    };
    std::vector<Row> rows;
    for (const QRect &piece : pieces) {
        const int ground = groundOf(piece);
        bool joined = false;
        for (Row &row : rows) {
            const int overlap = std::min(row.box.bottom(), piece.bottom()) - std::max(row.box.top(), piece.top()) + 1;
            const int reach = rowReach * std::max(row.box.height(), piece.height());
            if (row.ground == ground && 2 * overlap >= std::min(row.box.height(), piece.height())
                && piece.left() - row.box.right() <= reach) {
                row.box = row.box.united(piece);
                joined = true;
                break;
            }
        }
        if (!joined)
            rows.push_back({ piece, ground });
    }
    std::vector<QRect> boxes;
    for (const Row &row : rows)
        boxes.push_back(row.box);
    return boxes;
}

// The length of the stroke of a table's rule ("|") at column `x` of `row` (text dark on white), or 0
// where there is none: ink in one of the columns around `x` from the row's top to its bottom, and
// none two columns to either side of it. Some faces break the bar in its middle ("¦"). A terminal
// draws "|" as high as its cell, so the rules of rows one above the other touch, and the stroke
// runs on through them.
int ruleAt(const QImage &grey, const QRect &row, int x)
{
    auto ink = [&](int column, int y, int below) {
        return column >= 0 && column < grey.width() && y >= 0 && y < grey.height()
            && grey.constScanLine(y)[column] < below;
    };
    // A break of a few pixels, within the middle half of the row.
    const int broken = std::max(2, row.height() / 4);
    int longest = 0;
    int at = -1;
    for (int column = x - 1; column <= x + 1; ++column) {
        if (!ink(column, row.top(), 160) && !ink(column, row.top() + 1, 160))
            continue;
        if (!ink(column, row.bottom(), 160) && !ink(column, row.bottom() - 1, 160))
            continue;
        bool whole = true;
        for (int y = row.top(), gap = 0; y <= row.bottom() && whole; ++y) {
            gap = ink(column, y, 160) ? 0 : gap + 1;
            whole = gap == 0
                || (gap <= broken && y - gap >= row.top() + row.height() / 4 - 1
                    && y <= row.bottom() - row.height() / 4 + 1);
        }
        if (!whole)
            continue;
        // The stroke's length through the rows around, across breaks as short.
        int top = row.top(), bottom = row.bottom();
        for (int y = top - 1, gap = 0; y >= 0 && gap <= broken; --y) {
            gap = ink(column, y, 160) ? 0 : gap + 1;
            if (gap == 0)
                top = y;
        }
        for (int y = bottom + 1, gap = 0; y < grey.height() && gap <= broken; ++y) {
            gap = ink(column, y, 160) ? 0 : gap + 1;
            if (gap == 0)
                bottom = y;
        }
        if (bottom - top + 1 > longest) {
            longest = bottom - top + 1;
            at = column;
        }
    }
    if (at < 0)
        return 0;
    for (int y = row.top(); y <= row.bottom(); ++y) {
        if (ink(at - 2, y, 192) || ink(at + 2, y, 192))
            return 0;
    }
    return longest;
}

// The layout leaves thin marks at the ends of a row out of its box: the dashes of "-- Installing"
// came out as one, or none, once the row was cut out. The row takes in the ink that continues it
// on either side, across gaps up to its height (a word space, not a column's margin). Ink is
// anything darker than a light grey: the antialiased strokes of small grey text on a dark window
// are no darker, and the row lost the word at its start ("d to Studio-5G").
QRect withInkBeside(const QImage &grey, QRect row)
{
    auto inkAt = [&](int x) {
        for (int y = row.top(); y <= row.bottom(); ++y) {
            if (grey.constScanLine(y)[x] < 192)
                return true;
        }
        return false;
    };
    const int reach = row.height();
    for (int x = row.left() - 1, gap = 0; x >= 0 && gap < reach; --x) {
        if (inkAt(x)) {
            row.setLeft(x);
            gap = 0;
        } else {
            ++gap;
        }
    }
    for (int x = row.right() + 1, gap = 0; x < grey.width() && gap < reach; ++x) {
        if (inkAt(x)) {
            row.setRight(x);
            gap = 0;
        } else {
            ++gap;
        }
    }
    return row;
}

// The smallest of `grounds` that holds `point`, or -1.
int groundAt(const std::vector<QRect> &grounds, const QPoint &point)
{
    int found = -1;
    for (int i = 0; i < int(grounds.size()); ++i) {
        const QRect &ground = grounds[size_t(i)];
        if (ground.contains(point)
            && (found < 0
                || qint64(ground.width()) * ground.height()
                    < qint64(grounds[size_t(found)].width()) * grounds[size_t(found)].height()))
            found = i;
    }
    return found;
}

// The rule at either end of a row of a table drawn with "|" stands as far from the row's text as its
// column is wide ("| b.h |  980  | -      |"), further than the ink beside a row is looked for: the
// row takes in the rules beyond its ends, across any gap but on its own ground (`grounds`, the flat
// grounds of the page), that are as long a stroke as a rule it holds already, or as the rule at its
// other end. The stroke of an "I" in a label beside a terminal is such a rule too.
QRect withRulesBeside(const QImage &grey, QRect row, const std::vector<QRect> &grounds)
{
    const QRect before = row;
    const int ground = groundAt(grounds, row.center());
    auto inkAt = [&](int x) {
        for (int y = row.top(); y <= row.bottom(); ++y) {
            if (grey.constScanLine(y)[x] < 192)
                return true;
        }
        return false;
    };
    std::vector<int> own;
    for (int x = row.left(); x <= row.right(); ++x) {
        if (const int length = ruleAt(grey, row, x); length > 0) {
            own.push_back(length);
            x += 2;
        }
    }
    // The rule beyond either end: its column and its stroke's length. It is the next ink, or in a
    // row that holds rules the next rule within the row's width (past a cell holding only "-").
    auto ruleBeyond = [&](int from, int step) -> std::pair<int, int> {
        bool passed = false;
        for (int x = from; x >= 0 && x < grey.width() && (!passed || std::abs(x - from) <= row.width()); x += step) {
            if (!inkAt(x))
                continue;
            if (groundAt(grounds, QPoint(x, row.center().y())) != ground)
                break;
            if (const int length = ruleAt(grey, row, x + step); length > 0)
                return { x + 2 * step, length };
            if (own.empty())
                break;
            passed = true;
        }
        return { -1, 0 };
    };
    const auto [left, leftLength] = ruleBeyond(row.left() - 1, -1);
    const auto [right, rightLength] = ruleBeyond(row.right() + 1, 1);
    auto alike = [&](int length, int other) {
        return length > 0 && (std::any_of(own.begin(), own.end(), [&](int rule) {
            return std::abs(rule - length) <= 2;
        }) || (other > 0 && std::abs(other - length) <= 2));
    };
    if (alike(leftLength, rightLength))
        row.setLeft(std::max(0, left));
    if (alike(rightLength, leftLength))
        row.setRight(std::min(grey.width() - 1, right));
    if (row != before)
        return withRulesBeside(grey, row, grounds);
    return row;
}

// The straight edges of tiles, cards and frames left on the page, painted white in `grey` (text
// dark on white): the layout takes an edge into a line with the text beside it and the model reads
// it as "|" or "_", or misreads a digit beside it ("7" read "2" between two tiles' edges). An edge
// is a run of ink at least `edgeLength` long and no more than a few pixels thick, with nothing
// beside it along most of its length; a stroke of text is never so long and thin, nor an
// underscore so long.
void paintOutEdges(QImage &grey)
{
    constexpr int edgeLength = 48;
    const int width = grey.width();
    const int height = grey.height();
    auto ink
        = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height && grey.constScanLine(y)[x] < 128; };
    struct Run
    {
        bool vertical;
        int at;
        int from;
        int to;
    };
    std::vector<Run> runs;
    // Runs along columns (vertical) and along rows (horizontal); `at(i, j)` is the pixel j of line i.
    auto collect = [&](bool vertical) {
        const int lineCount = vertical ? width : height;
        const int length = vertical ? height : width;
        auto at = [&](int i, int j) { return vertical ? ink(i, j) : ink(j, i); };
        for (int i = 0; i < lineCount; ++i) {
            for (int j = 0; j < length;) {
                if (!at(i, j)) {
                    ++j;
                    continue;
                }
                int end = j;
                while (end < length && at(i, end))
                    ++end;
                if (end - j >= edgeLength) {
                    // Thin: the ink stops within three pixels on either side along most of the run.
                    int beside = 0;
                    for (int k = j; k < end; ++k) {
                        int before = 1, after = 1;
                        while (before <= 3 && at(i - before, k))
                            ++before;
                        while (after <= 3 && at(i + after, k))
                            ++after;
                        if (before > 3 || after > 3 || at(i - before - 1, k) || at(i + after + 1, k))
                            ++beside;
                    }
                    if (beside * 4 < end - j)
                        runs.push_back({ vertical, i, j, end - 1 });
                }
                j = end;
            }
        }
    };
    collect(true);
    collect(false);
    auto pixel = [&](const Run &run, int k, int d) -> uchar {
        const int x = run.vertical ? run.at + d : k;
        const int y = run.vertical ? k : run.at + d;
        return x < 0 || y < 0 || x >= width || y >= height ? 255 : grey.constScanLine(y)[x];
    };
    std::vector<std::pair<QPoint, int>> painted;
    for (const Run &run : runs) {
        // The run with its fading ends and its thickness to the antialiased fringe on either side;
        // not where a stroke crosses it (the descender of a "p" through a link's underline).
        for (int k = run.from - 3; k <= run.to + 3; ++k) {
            if (pixel(run, k, 0) >= 224)
                continue;
            int before = 1, after = 1;
            while (before <= 4 && pixel(run, k, -before) < 224)
                ++before;
            while (after <= 4 && pixel(run, k, after) < 224)
                ++after;
            if (before > 4 || after > 4)
                continue;
            for (int d = 1 - before; d < after; ++d) {
                const int x = run.vertical ? run.at + d : k;
                const int y = run.vertical ? k : run.at + d;
                painted.push_back({ QPoint(x, y), 255 });
            }
        }
    }
    for (const auto &[point, value] : painted)
        grey.scanLine(point.y())[point.x()] = uchar(value);
}

// An icon beside the label of a button, painted white in `crop` (text dark on white), and the
// rectangle of the ink left of `ink`. Read with the label as one line, the icon made the model
// take the label's capitals for small letters ("HE settings", "@ bispiay"). An icon is the ink at
// either end of the row apart from the rest by more than a letter's gap, taller than the rest
// (which holds the capitals and descenders of the label), and about as wide as high, unlike a
// bracket.
QRect withoutIconAtEnds(QImage &crop, QRect ink)
{
    struct Cluster
    {
        int left;
        int right;
        int top = INT_MAX;
        int bottom = INT_MIN;
    };
    // One row only: the rows of a framed message are read apart.
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        const uchar *line = crop.constScanLine(y);
        if (std::all_of(line + ink.left(), line + ink.right() + 1, [](uchar value) { return value >= 128; }))
            return ink;
    }
    std::vector<Cluster> clusters;
    for (int x = ink.left(), gap = 0; x <= ink.right(); ++x) {
        int top = INT_MAX, bottom = INT_MIN;
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            if (crop.constScanLine(y)[x] < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (top == INT_MAX) {
            ++gap;
            continue;
        }
        if (clusters.empty() || gap >= 4)
            clusters.push_back({ x, x });
        Cluster &cluster = clusters.back();
        cluster.right = x;
        cluster.top = std::min(cluster.top, top);
        cluster.bottom = std::max(cluster.bottom, bottom);
        gap = 0;
    }
    if (clusters.size() < 2)
        return ink;
    for (const bool first : { true, false }) {
        if (clusters.size() < 2)
            break;
        const Cluster icon = first ? clusters.front() : clusters.back();
        int top = INT_MAX, bottom = INT_MIN, left = INT_MAX, right = INT_MIN;
        for (size_t i = first ? 1 : 0; i < clusters.size() - (first ? 0 : 1); ++i) {
            top = std::min(top, clusters[i].top);
            bottom = std::max(bottom, clusters[i].bottom);
            left = std::min(left, clusters[i].left);
            right = std::max(right, clusters[i].right);
        }
        const int height = icon.bottom - icon.top + 1;
        const int width = icon.right - icon.left + 1;
        const int rest = bottom - top + 1;
        if (height < 8 || 20 * height < 23 * rest || 2 * width < height || 5 * width > 8 * height
            || right - left + 1 < 2 * rest)
            continue;
        for (int y = 0; y < crop.height(); ++y)
            std::memset(crop.scanLine(y) + icon.left, 255, size_t(width));
        if (first)
            clusters.erase(clusters.begin());
        else
            clusters.pop_back();
        ink = QRect(QPoint(left, top), QPoint(right, bottom));
    }
    return ink;
}

// The height of a row's glyphs above its baseline and the baseline's row, in `grey` (text dark on
// white): from its highest ink to the row of pixels most columns of ink end on (descenders are
// fewer than the glyphs that sit on the baseline).
struct RowBody
{
    int top = -1;
    int baseline = -1;
    int height() const { return baseline - top + 1; }
};

RowBody bodyOf(const QImage &grey, const QRect &row)
{
    RowBody body;
    std::vector<int> bottoms(size_t(row.height()), 0);
    for (int x = row.left(); x <= row.right(); ++x) {
        int lowest = -1;
        for (int y = row.top(); y <= row.bottom(); ++y) {
            if (grey.constScanLine(y)[x] < 128) {
                if (body.top < 0 || y < body.top)
                    body.top = y;
                lowest = y;
            }
        }
        if (lowest >= 0)
            ++bottoms[size_t(lowest - row.top())];
    }
    if (body.top >= 0)
        body.baseline = row.top() + int(std::max_element(bottoms.begin(), bottoms.end()) - bottoms.begin());
    return body;
}

// The ink that runs into the page's top and bottom edges down (up) to the first row of pixels
// without any, as a row: the layout passes over a sliver of a row no higher than a pixel or two
// (the tops of the row below a region), which the model then reads as a line of its own ("s - . *
// = ©«* —_— -—-— -—— «="). None for an edge no ink touches, or where the ink spans the page.
std::vector<QRect> inkAtEdges(const QImage &grey)
{
    std::vector<QRect> bands;
    const int height = grey.height();
    for (const bool top : { true, false }) {
        QRect band;
        for (int k = 0; k < height; ++k) {
            const int y = top ? k : height - 1 - k;
            const uchar *pixels = grey.constScanLine(y);
            int left = -1, right = -1;
            for (int x = 0; x < grey.width(); ++x) {
                if (pixels[x] < 128) {
                    if (left < 0)
                        left = x;
                    right = x;
                }
            }
            if (left < 0)
                break;
            band |= QRect(left, y, right - left + 1, 1);
        }
        if (!band.isNull() && band.height() < height)
            bands.push_back(band);
    }
    return bands;
}

// The rows among `lines` that the page's top or bottom edge cuts through: their ink runs into the
// edge's row of pixels, and less of their glyphs lies inside than the rows around them hold above
// their baselines. A region that takes in a part of a row (its capitals without their lower half,
// or a line's descenders and the bottom of its letters) read it as letters it never held ("PUP e
// FAK VEU"), and read the rows beside it worse for being read with it.
std::vector<QRect> cutByEdge(const QImage &grey, const std::vector<QRect> &lines)
{
    const QRect page = grey.rect();
    auto inkOn = [&](const QRect &row, int y) {
        const uchar *pixels = grey.constScanLine(y);
        return std::any_of(pixels + row.left(), pixels + row.right() + 1, [](uchar v) { return v < 128; });
    };
    std::vector<QRect> cut;
    std::vector<int> atTop;
    std::vector<int> atBottom;
    for (size_t i = 0; i < lines.size(); ++i) {
        const QRect row = lines[i] & page;
        if (row.isEmpty())
            continue;
        if (row.top() == page.top() && inkOn(row, page.top()))
            atTop.push_back(int(i));
        else if (row.bottom() == page.bottom() && inkOn(row, page.bottom()))
            atBottom.push_back(int(i));
    }
    const std::vector<QRect> bands = inkAtEdges(grey);
    if (atTop.empty() && atBottom.empty() && bands.empty())
        return cut;
    // The rows that lie whole inside, and how high their glyphs are. The layout finds a row in
    // pieces, some no higher than their marks ("-rw-r--r--"): the pieces that lie on one line
    // together are the row whose glyphs are measured.
    std::vector<QRect> whole;
    for (const QRect &line : lines) {
        const QRect other = line & page;
        if (!other.isEmpty() && other.top() != page.top() && other.bottom() != page.bottom())
            whole.push_back(other);
    }
    // Text too small for the layout to find (9 px) is measured by the bands of ink between the
    // edges.
    if (whole.empty()) {
        int from = -1;
        for (int y = page.top(); y <= page.bottom() + 1; ++y) {
            const bool ink = y <= page.bottom() && inkOn(page, y);
            if (ink && from < 0)
                from = y;
            if (!ink && from >= 0) {
                if (from != page.top() && y - 1 != page.bottom())
                    whole.push_back(QRect(page.left(), from, page.width(), y - from));
                from = -1;
            }
        }
    }
    std::sort(whole.begin(), whole.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    std::vector<QRect> rows;
    for (const QRect &piece : whole) {
        const bool onLine = !rows.empty()
            && std::min(rows.back().bottom(), piece.bottom()) - piece.top() + 1
                > std::min(rows.back().height(), piece.height()) / 2;
        if (onLine)
            rows.back() |= piece;
        else
            rows.push_back(piece);
    }
    std::vector<std::pair<QRect, int>> bodies; // row, body height
    for (const QRect &other : rows) {
        if (const RowBody body = bodyOf(grey, other); body.top >= 0)
            bodies.push_back({ other, body.height() });
    }
    // The rows nearest it that share its columns tell how high its glyphs are.
    auto bodyNear = [&](const QRect &row) {
        std::vector<std::pair<int, int>> near; // distance, body height
        for (const auto &[other, height] : bodies) {
            if (other.right() >= row.left() && other.left() <= row.right())
                near.push_back({ std::abs(other.center().y() - row.center().y()), height });
        }
        std::sort(near.begin(), near.end());
        near.resize(std::min<size_t>(near.size(), 3));
        if (near.empty())
            return 0;
        std::vector<int> heights;
        for (const auto &[distance, height] : near)
            heights.push_back(height);
        std::sort(heights.begin(), heights.end());
        return heights[heights.size() / 2];
    };
    // The layout may find the row in pieces, some no higher than their marks ("--"): the row at
    // an edge is all of them together.
    for (const bool top : { true, false }) {
        const std::vector<int> &pieces = top ? atTop : atBottom;
        QRect row;
        for (int i : pieces)
            row |= lines[size_t(i)] & page;
        if (row.isNull())
            continue;
        const int wanted = bodyNear(row);
        const RowBody body = bodyOf(grey, row);
        // A cut at the top takes the tops of its glyphs, and their bottoms on the baseline are
        // there; at the bottom what lies below the baseline (descenders) may go, and the glyphs
        // above it must be whole.
        const int inside = top ? body.baseline - page.top() + 1 : page.bottom() - body.top + 1;
        if (wanted > 0 && inside < wanted) {
            for (int i : pieces)
                cut.push_back(lines[size_t(i)] & page);
        }
    }
    // A sliver the layout passed over is a row cut through if it is lower than the glyphs of the
    // rows beside it.
    for (const QRect &band : bands) {
        const int wanted = bodyNear(band);
        if (band.height() < wanted)
            cut.push_back(band);
    }
    return cut;
}

// Paints the rows `cutByEdge` found out of `grey`, across the page and out to the edge they run
// into: the layout finds such a row in pieces, and what lies between them read as letters.
void paintOutCut(QImage &grey, const std::vector<QRect> &cut)
{
    for (const QRect &row : cut) {
        const QRect area(QPoint(0, row.top() == 0 ? 0 : row.top()),
            QPoint(grey.width() - 1, row.top() == 0 ? row.bottom() : grey.height() - 1));
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::memset(grey.scanLine(y) + area.left(), 255, size_t(area.width()));
    }
}

// Rows taken out to the ink beside them may reach each other: the layout finds a faint line (grey
// on a dark window) as scattered pieces, each taken out to the whole line, and the line was read
// once for each ("Capture, mark up and share. Capture, mark up and Share."). Rows that overlap on
// the same line are one row.
std::vector<QRect> joinedRows(std::vector<QRect> rows)
{
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t a = 0; a < rows.size() && !joined; ++a) {
            for (size_t b = a + 1; b < rows.size() && !joined; ++b) {
                const QRect common = rows[a] & rows[b];
                if (!common.isEmpty() && 2 * common.height() >= std::min(rows[a].height(), rows[b].height())) {
                    rows[a] |= rows[b];
                    rows.erase(rows.begin() + qsizetype(b));
                    joined = true;
                }
            }
        }
    }
    return rows;
}

// Consecutive rows of like height in one column, read as one image.
struct Strip
{
    std::vector<QRect> rows;
    QRect box;
    double scale = 1;
};

std::vector<Strip> stripsOf(std::vector<QRect> rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    std::vector<Strip> strips;
    for (const QRect &row : rows) {
        const double scale = lineScale(row.height());
        auto joins = [&](Strip &strip) {
            const QRect &last = strip.rows.back();
            const int reach = 2 * row.height();
            if (int(strip.rows.size()) >= rowsPerStrip || row.top() - last.bottom() > reach
                || strip.box.left() - reach > row.right() || row.left() > strip.box.right() + reach
                || row.top() <= last.top())
                return false;
            if (std::max(scale, strip.scale) > 1.2 * std::min(scale, strip.scale))
                return false;
            return true;
        };
        bool joined = false;
        for (auto strip = strips.rbegin(); strip != strips.rend(); ++strip) {
            if (joins(*strip)) {
                strip->rows.push_back(row);
                strip->box = strip->box.united(row);
                joined = true;
                break;
            }
        }
        if (!joined)
            strips.push_back({ { row }, row, scale });
    }
    for (Strip &strip : strips) {
        int heights = 0;
        for (const QRect &row : strip.rows)
            heights += row.height();
        strip.scale = lineScale(heights / int(strip.rows.size()));
    }
    return strips;
}

// The most common grey on the top and bottom rows of `area`: the background, on a screen.
int backgroundOf(const QImage &grey, const QRect &area)
{
    std::array<int, 256> counts {};
    for (int y : { area.top(), area.bottom() }) {
        const uchar *row = grey.constScanLine(y);
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[row[x]];
    }
    return int(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

// The grey most of `area` shows and, in `near`, how many of its pixels lie within two levels of it.
int mostCommonGrey(const QImage &grey, const QRect &area, int *near = nullptr)
{
    std::array<int, 256> counts {};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar *row = grey.constScanLine(y);
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[row[x]];
    }
    const int most = int(std::max_element(counts.begin(), counts.end()) - counts.begin());
    if (near)
        *near
            = std::accumulate(counts.begin() + std::max(0, most - 2), counts.begin() + std::min(255, most + 2) + 1, 0);
    return most;
}

// The pixels joined to the one at `start` through neighbours (left, right, above, below) that
// `joins(fromX, fromY, toX, toY)` accepts, found breadth first and each marked in `seen` (a mark
// per pixel of a `width` × `height` grid); `members` holds their indices. Returns their rectangle.
template <typename Joins>
QRect joinedPixels(
    QPoint start, int width, int height, std::vector<uchar> &seen, std::vector<int> &members, const Joins &joins)
{
    int left = start.x(), right = start.x(), top = start.y(), bottom = start.y();
    members.assign(1, start.y() * width + start.x());
    seen[size_t(members.front())] = 1;
    for (size_t i = 0; i < members.size(); ++i) {
        const int index = members[i];
        const int px = index % width;
        const int py = index / width;
        left = std::min(left, px);
        right = std::max(right, px);
        top = std::min(top, py);
        bottom = std::max(bottom, py);
        auto visit = [&](int nx, int ny) {
            const int next = ny * width + nx;
            if (!seen[size_t(next)] && joins(px, py, nx, ny)) {
                seen[size_t(next)] = 1;
                members.push_back(next);
            }
        };
        if (px > 0)
            visit(px - 1, py);
        if (px + 1 < width)
            visit(px + 1, py);
        if (py > 0)
            visit(px, py - 1);
        if (py + 1 < height)
            visit(px, py + 1);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// How many pixels of the edge of `box` `onGround(x, y)` accepts, against all of them.
template <typename OnGround> double borderShare(const QRect &box, const OnGround &onGround)
{
    qint64 border = 0;
    qint64 on = 0;
    auto tally = [&](int px, int py) {
        ++border;
        on += onGround(px, py) ? 1 : 0;
    };
    for (int px = box.left(); px <= box.right(); ++px) {
        tally(px, box.top());
        tally(px, box.bottom());
    }
    for (int py = box.top() + 1; py < box.bottom(); ++py) {
        tally(box.left(), py);
        tally(box.right(), py);
    }
    return double(on) / double(border);
}

// How many pixels of the left and right edges of `box` `onGround(x, y)` accepts, against all of them.
template <typename OnGround> double sidesShare(const QRect &box, const OnGround &onGround)
{
    qint64 on = 0;
    for (int py = box.top(); py <= box.bottom(); ++py)
        on += (onGround(box.left(), py) ? 1 : 0) + (onGround(box.right(), py) ? 1 : 0);
    return double(on) / double(2 * box.height());
}

// A 50 % checkered stipple (the scroll bars and grips of the Athena toolkit) reads as a letter
// ("|", "i") beside the rows it stands by. Every block of 5 × 5 pixels that alternates between two
// greys far apart, pixel by pixel in both directions, is turned to the lighter grey: no letter of
// a font alternates over so many pixels, and a stipple of 5 × 5 pixels or more is covered whole.
void whitenStipple(QImage &grey)
{
    constexpr int block = 5;
    constexpr int apart = 64;
    const int width = grey.width();
    const int height = grey.height();
    if (width < block || height < block)
        return;
    auto at = [&](int x, int y) { return int(grey.constScanLine(y)[x]); };
    struct Stipple
    {
        QRect area;
        int lighter;
    };
    std::vector<Stipple> found;
    for (int y = 0; y + block <= height; ++y) {
        for (int x = 0; x + block <= width; ++x) {
            const int a = at(x, y);
            const int b = at(x + 1, y);
            if (std::abs(a - b) < apart)
                continue;
            bool checkered = true;
            for (int dy = 0; dy < block && checkered; ++dy) {
                for (int dx = 0; dx < block && checkered; ++dx)
                    checkered = std::abs(at(x + dx, y + dy) - ((dx + dy) % 2 == 0 ? a : b)) <= 8;
            }
            if (checkered)
                found.push_back({ QRect(x, y, block, block), std::max(a, b) });
        }
    }
    for (const Stipple &stipple : found) {
        for (int y = stipple.area.top(); y <= stipple.area.bottom(); ++y)
            std::memset(grey.scanLine(y) + stipple.area.left(), stipple.lighter, size_t(block));
    }
}

// A screen draws text on flat grounds: the window, a panel, a button. Tesseract binarises a page
// with one threshold and reads dark text on light, so a terminal inside a light window came apart
// into scraps, and a white label on a blue, red or green button became part of a dark slab and was
// never read. Each flat ground is found (pixels of one grey joined to each other, wide and high
// enough for a line of text, whose rectangle it fills and borders) and the pixels in its rectangle
// are turned into their distance from the ground: the ground white, whatever differs from it dark,
// the strongest difference black. Text reads dark on white on every ground, however light or dark
// the ground and the text; grounds inside others are done after them and win. Pictures have no
// flat ground and stay as they are. `onGround` gets a mark for each pixel of a ground.
std::vector<QRect> textDarkOnEveryGround(QImage &grey, std::vector<uchar> &onGround)
{
    constexpr int tolerance = 2;
    constexpr int minWidth = 16;
    constexpr int minHeight = 12;
    // The search keeps a mark for each pixel and, on a large flat ground, a list as long:
    // a 4K screen is searched, larger images are read as they are.
    constexpr qint64 maxPixels = 12'000'000;
    const int width = grey.width();
    const int height = grey.height();
    std::vector<QRect> boxes;
    onGround.clear();
    // A page lower than a ground is looked for may be one itself: a region cut around a row of
    // dashes, a few pixels of ground above and below them.
    constexpr int minPageHeight = 5;
    if (width < minWidth || height < minPageHeight || qint64(width) * height > maxPixels)
        return boxes;
    struct Ground
    {
        QRect box;
        int level;
    };
    std::vector<Ground> grounds;
    const uchar *bits = grey.constBits();
    const qsizetype stride = grey.bytesPerLine();
    auto at = [&](int x, int y) { return int(bits[y * stride + x]); };
    std::vector<uchar> seen(size_t(width) * size_t(height), 0);
    onGround.assign(seen.size(), 0);
    std::vector<int> members;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (seen[size_t(y) * size_t(width) + size_t(x)])
                continue;
            const int level = at(x, y);
            const QRect box = joinedPixels(QPoint(x, y), width, height, seen, members,
                [&](int, int, int nx, int ny) { return std::abs(at(nx, ny) - level) <= tolerance; });
            if (box.width() < minWidth || (box.height() < minHeight && box != grey.rect())
                || qint64(members.size()) * 2 < qint64(box.width()) * box.height())
                continue;
            // A ground borders what it holds; a thick letter or a stroke of a large heading does not.
            // A region dragged across the rows of a terminal has the slivers of the rows above and
            // below it along its top and bottom edges, and only its sides border its ground: not
            // taken for one, light text on it stayed light, its slivers were never seen as ink and
            // read as letters ("waocraxrox 7_desedese").
            auto onLevel = [&](int px, int py) { return std::abs(at(px, py) - level) <= tolerance; };
            if (borderShare(box, onLevel) < 0.75 && (box != grey.rect() || sidesShare(box, onLevel) < 0.75))
                continue;
            grounds.push_back({ box, level });
            for (int index : members)
                onGround[size_t(index)] = 1;
        }
    }
    if (grounds.empty())
        return boxes;

    std::stable_sort(grounds.begin(), grounds.end(), [](const Ground &a, const Ground &b) {
        return qint64(a.box.width()) * a.box.height() > qint64(b.box.width()) * b.box.height();
    });
    const QImage source = grey; // shares the pixels until the first write
    for (const Ground &ground : grounds) {
        // The strongest difference from the ground that is more than a speck: the text's own.
        std::array<qint64, 256> counts {};
        for (int y = ground.box.top(); y <= ground.box.bottom(); ++y) {
            const uchar *line = source.constScanLine(y);
            for (int x = ground.box.left(); x <= ground.box.right(); ++x)
                ++counts[size_t(std::abs(line[x] - ground.level))];
        }
        qint64 differing = 0;
        for (int d = tolerance + 1; d < 256; ++d)
            differing += counts[size_t(d)];
        if (differing == 0)
            continue;
        int strongest = 255;
        for (qint64 above = 0; strongest > tolerance; --strongest) {
            above += counts[size_t(strongest)];
            if (above * 20 >= differing)
                break;
        }
        // A ground with nothing on it but faint shading holds no text.
        if (strongest < 24)
            continue;
        boxes.push_back(ground.box);
        std::array<uchar, 256> mapped {};
        for (int d = 0; d < 256; ++d)
            mapped[size_t(d)] = uchar(255 - std::min(255, d * 255 / strongest));
        for (int y = ground.box.top(); y <= ground.box.bottom(); ++y) {
            const uchar *from = source.constScanLine(y);
            uchar *to = grey.scanLine(y);
            for (int x = ground.box.left(); x <= ground.box.right(); ++x)
                to[x] = mapped[size_t(std::abs(from[x] - ground.level))];
        }
        // The rounded corners of a button lie in its rectangle but outside it: left dark, they read
        // as quotes and full stops beside its label.
        const int corner = std::min({ 8, ground.box.width() / 4, ground.box.height() / 4 });
        const QRect box = ground.box;
        for (const QPoint &start : { box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight() }) {
            const QRect square
                = QRect(start, QSize(1, 1))
                      .adjusted(start.x() == box.left() ? 0 : -corner + 1, start.y() == box.top() ? 0 : -corner + 1,
                          start.x() == box.left() ? corner - 1 : 0, start.y() == box.top() ? corner - 1 : 0);
            auto outside = [&](QPoint at) {
                return square.contains(at) && grey.constScanLine(at.y())[at.x()] != 255
                    && std::abs(source.constScanLine(at.y())[at.x()] - ground.level) > tolerance;
            };
            std::vector<QPoint> pending;
            if (outside(start))
                pending.push_back(start);
            while (!pending.empty()) {
                const QPoint at = pending.back();
                pending.pop_back();
                if (!outside(at))
                    continue;
                grey.scanLine(at.y())[at.x()] = 255;
                for (const QPoint &step : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) })
                    pending.push_back(at + step);
            }
        }
    }
    return boxes;
}

// A ground of a button's size whose grey changes from row to row (a gradient), with the text it
// holds turned dark on white, each row measured against its own ground.
struct ShadedGround
{
    QRect box;
    QImage text; // the box's pixels: the text dark, the ground and what lies outside it white
    std::vector<uchar> ground; // a mark for each pixel of the box that is ground
};

// A gradient button is no flat ground: one threshold turned part of it into a slab and left the
// rest, and the letters touching its darker rows went with the slab. In a tight crop of a dark
// window the window's margin joined the buttons into one shape measured at its two ends, on two
// buttons. So grounds whose grey changes smoothly (across a row by a grey or two, down from row to
// row by a few) are found on their own: pieces of a button's size that fill and border their
// rectangle and change from top to bottom. The window's own grey (the flat grounds found, and the
// grey around the edge of a crop) is kept out, else a pale button's antialiased corners lead into
// the window.
std::vector<ShadedGround> shadedGrounds(const QImage &original, const std::vector<uchar> &onFlatGround)
{
    constexpr int tolerance = 2;
    constexpr int step = 8;
    constexpr int minHeight = 14;
    constexpr int maxHeight = 56;
    const int width = original.width();
    const int height = original.height();
    std::vector<ShadedGround> found;
    if (width < minHeight || height < minHeight || onFlatGround.size() != size_t(width) * size_t(height))
        return found;
    auto at = [&](int x, int y) { return int(original.constScanLine(y)[x]); };
    // The grey around the edge, when most of the edge has it: the window a crop was taken from.
    std::array<int, 256> edge {};
    for (int x = 0; x < width; ++x) {
        ++edge[size_t(at(x, 0))];
        ++edge[size_t(at(x, height - 1))];
    }
    for (int y = 1; y < height - 1; ++y) {
        ++edge[size_t(at(0, y))];
        ++edge[size_t(at(width - 1, y))];
    }
    const int edgeGrey = int(std::max_element(edge.begin(), edge.end()) - edge.begin());
    int aroundGrey = -1;
    if (qint64(edge[size_t(edgeGrey)]) * 2 >= 2 * qint64(width + height) - 4)
        aroundGrey = edgeGrey;
    std::vector<uchar> seen = onFlatGround;
    if (aroundGrey >= 0) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (std::abs(at(x, y) - aroundGrey) <= tolerance)
                    seen[size_t(y) * size_t(width) + size_t(x)] = 1;
            }
        }
    }
    const std::vector<uchar> excluded = seen;
    // The pieces of smooth ground as wide as a button is high, filling their rectangle.
    struct Piece
    {
        QRect box;
        std::vector<int> members;
        int group;
    };
    std::vector<Piece> pieces;
    std::vector<int> members;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (seen[size_t(y) * size_t(width) + size_t(x)])
                continue;
            const QRect box
                = joinedPixels(QPoint(x, y), width, height, seen, members, [&](int fx, int fy, int nx, int ny) {
                      return std::abs(at(nx, ny) - at(fx, fy)) <= (fy == ny ? tolerance : step);
                  });
            if (box.width() < minHeight || box.height() > maxHeight
                || qint64(members.size()) * 2 < qint64(box.width()) * box.height())
                continue;
            pieces.push_back({ box, members, int(pieces.size()) });
        }
    }
    // A gradient that passes through the window's grey is cut there into a piece above and one
    // below, with rows of the window's grey between them: they are one ground.
    auto groupOf = [&](int piece) {
        while (pieces[size_t(piece)].group != piece)
            piece = pieces[size_t(piece)].group;
        return piece;
    };
    constexpr int maxCut = 8;
    for (Piece &lower : pieces) {
        for (const Piece &upper : pieces) {
            const int gap = lower.box.top() - upper.box.bottom() - 1;
            const int from = std::max(lower.box.left(), upper.box.left());
            const int to = std::min(lower.box.right(), upper.box.right());
            if (gap < 1 || gap > maxCut || (to - from + 1) * 5 < std::min(lower.box.width(), upper.box.width()) * 4)
                continue;
            qint64 cut = 0;
            for (int py = upper.box.bottom() + 1; py < lower.box.top(); ++py) {
                for (int px = from; px <= to; ++px)
                    cut += excluded[size_t(py) * size_t(width) + size_t(px)];
            }
            if (cut * 5 < qint64(gap) * (to - from + 1) * 4)
                continue;
            const int a = groupOf(int(&lower - pieces.data()));
            const int b = groupOf(int(&upper - pieces.data()));
            pieces[size_t(std::max(a, b))].group = std::min(a, b);
        }
    }
    std::vector<std::vector<int>> groups(pieces.size());
    for (int piece = 0; piece < int(pieces.size()); ++piece)
        groups[size_t(groupOf(piece))].push_back(piece);
    for (const std::vector<int> &group : groups) {
        if (group.empty())
            continue;
        QRect box;
        for (int piece : group)
            box |= pieces[size_t(piece)].box;
        if (box.height() < minHeight || box.height() > maxHeight || box.width() < box.height())
            continue;
        ShadedGround shaded;
        shaded.box = box;
        shaded.ground.assign(size_t(box.width()) * size_t(box.height()), 0);
        for (int piece : group) {
            for (int index : pieces[size_t(piece)].members)
                shaded.ground[size_t(index / width - box.top()) * size_t(box.width())
                    + size_t(index % width - box.left())]
                    = 1;
        }
        // The rows of the window's grey where the pieces meet: rows with more of the window's grey
        // than of the pieces (the rounded corners of a button are far less).
        for (int py = box.top(); py <= box.bottom(); ++py) {
            uchar *row = shaded.ground.data() + size_t(py - box.top()) * size_t(box.width());
            const uchar *cut = excluded.data() + size_t(py) * size_t(width) + size_t(box.left());
            int onPieces = 0;
            int onCut = 0;
            for (int px = 0; px < box.width(); ++px) {
                onPieces += row[px];
                onCut += cut[px] && !row[px] ? 1 : 0;
            }
            if (onCut > onPieces) {
                for (int px = 0; px < box.width(); ++px)
                    row[px] = row[px] || cut[px];
            }
        }
        auto isGround = [&](int px, int py) {
            return shaded.ground[size_t(py - box.top()) * size_t(box.width()) + size_t(px - box.left())] != 0;
        };
        qint64 count = 0;
        for (uchar mark : shaded.ground)
            count += mark;
        if (count * 2 < qint64(box.width()) * box.height() || borderShare(box, isGround) < 0.66)
            continue;
        // The ground of each row: the median of its ground pixels.
        std::vector<int> levels(size_t(box.height()), -1);
        std::vector<int> values;
        for (int py = box.top(); py <= box.bottom(); ++py) {
            values.clear();
            for (int px = box.left(); px <= box.right(); ++px) {
                if (isGround(px, py))
                    values.push_back(at(px, py));
            }
            if (values.empty())
                continue;
            std::nth_element(values.begin(), values.begin() + qsizetype(values.size() / 2), values.end());
            levels[size_t(py - box.top())] = values[values.size() / 2];
        }
        for (size_t row = 1; row < levels.size(); ++row) {
            if (levels[row] < 0)
                levels[row] = levels[row - 1];
        }
        for (size_t row = levels.size() - 1; row-- > 0;) {
            if (levels[row] < 0)
                levels[row] = levels[row + 1];
        }
        // A flat piece is a ground the flat search had, or no ground.
        const auto [lowest, highest] = std::minmax_element(levels.begin(), levels.end());
        if (*highest - *lowest <= 2 * tolerance)
            continue;
        // What the ground surrounds is its text; what lies outside it (the window, the corners)
        // is no part of it.
        std::vector<uchar> outside(shaded.ground.size(), 0);
        std::vector<QPoint> pending;
        auto reach = [&](int px, int py) {
            const size_t index = size_t(py) * size_t(box.width()) + size_t(px);
            if (!shaded.ground[index] && !outside[index]) {
                outside[index] = 1;
                pending.push_back(QPoint(px, py));
            }
        };
        for (int px = 0; px < box.width(); ++px) {
            reach(px, 0);
            reach(px, box.height() - 1);
        }
        for (int py = 0; py < box.height(); ++py) {
            reach(0, py);
            reach(box.width() - 1, py);
        }
        while (!pending.empty()) {
            const QPoint p = pending.back();
            pending.pop_back();
            if (p.x() > 0)
                reach(p.x() - 1, p.y());
            if (p.x() + 1 < box.width())
                reach(p.x() + 1, p.y());
            if (p.y() > 0)
                reach(p.x(), p.y() - 1);
            if (p.y() + 1 < box.height())
                reach(p.x(), p.y() + 1);
        }
        std::array<qint64, 256> differences {};
        qint64 differing = 0;
        for (int py = 0; py < box.height(); ++py) {
            for (int px = 0; px < box.width(); ++px) {
                const size_t index = size_t(py) * size_t(box.width()) + size_t(px);
                if (shaded.ground[index] || outside[index])
                    continue;
                const int d = std::abs(at(box.left() + px, box.top() + py) - levels[size_t(py)]);
                ++differences[size_t(d)];
                differing += d > 12 ? 1 : 0;
            }
        }
        // Text is a few dozen pixels at least.
        if (differing < 24)
            continue;
        int strongest = 255;
        for (qint64 above = 0; strongest > 24; --strongest) {
            above += differences[size_t(strongest)];
            if (above * 20 >= differing)
                break;
        }
        shaded.text = QImage(box.size(), QImage::Format_Grayscale8);
        for (int py = 0; py < box.height(); ++py) {
            uchar *line = shaded.text.scanLine(py);
            for (int px = 0; px < box.width(); ++px) {
                const size_t index = size_t(py) * size_t(box.width()) + size_t(px);
                const int d = shaded.ground[index] || outside[index]
                    ? 0
                    : std::abs(at(box.left() + px, box.top() + py) - levels[size_t(py)]);
                line[px] = uchar(255 - std::min(255, d * 255 / strongest));
            }
        }
        found.push_back(std::move(shaded));
    }
    return found;
}

// Dark shapes of a button's size that may hold a line of text: the outline of a button, the edge
// that antialiasing leaves around a filled one once its ground is turned white, the margin of the
// window around buttons cropped tight, a slab whose ground was not flat (a gradient). The page
// layout takes such a shape for a picture and leaves out the text inside, or joins it to the rows
// beside it; each is read on its own instead. The shapes are the connected pieces of pixels darker
// than a light grey, 14 to 56 pixels high and at least as wide as high.
std::vector<QRect> enclosures(const QImage &grey)
{
    constexpr int minHeight = 14;
    constexpr int maxHeight = 56;
    // Lighter than the text's own dark: a slab of a mid tone holds a light label.
    constexpr int darkest = 200;
    const int width = grey.width();
    const int height = grey.height();
    std::vector<QRect> found;
    if (width < minHeight || height < minHeight)
        return found;
    std::vector<uchar> seen(size_t(width) * size_t(height), 0);
    std::vector<int> stack;
    for (int y = 0; y < height; ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            if (line[x] >= darkest || seen[size_t(y) * size_t(width) + size_t(x)])
                continue;
            int left = x, right = x, top = y, bottom = y;
            seen[size_t(y) * size_t(width) + size_t(x)] = 1;
            stack.assign(1, y * width + x);
            while (!stack.empty()) {
                const int index = stack.back();
                stack.pop_back();
                const int px = index % width;
                const int py = index / width;
                left = std::min(left, px);
                right = std::max(right, px);
                top = std::min(top, py);
                bottom = std::max(bottom, py);
                for (int ny = std::max(0, py - 1); ny <= std::min(height - 1, py + 1); ++ny) {
                    const uchar *row = grey.constScanLine(ny);
                    for (int nx = std::max(0, px - 1); nx <= std::min(width - 1, px + 1); ++nx) {
                        const size_t next = size_t(ny) * size_t(width) + size_t(nx);
                        if (!seen[next] && row[nx] < darkest) {
                            seen[next] = 1;
                            stack.push_back(ny * width + nx);
                        }
                    }
                }
            }
            const QRect box(QPoint(left, top), QPoint(right, bottom));
            if (box.height() >= minHeight && box.height() <= maxHeight && box.width() >= box.height())
                found.push_back(box);
        }
    }
    return found;
}

// Whitens the pixels of `crop` darker than its white joined to its edge (the shape around its text,
// with the faint antialiased arcs of its corners) and returns how many there were.
qint64 clearEdgeInk(QImage &crop, std::vector<uchar> &cleared, int below = 224)
{
    const int width = crop.width();
    const int height = crop.height();
    std::vector<QPoint> pending;
    cleared.assign(size_t(width) * size_t(height), 0);
    auto push = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < width && y < height && crop.constScanLine(y)[x] < below) {
            crop.scanLine(y)[x] = 255;
            cleared[size_t(y) * size_t(width) + size_t(x)] = 1;
            pending.push_back(QPoint(x, y));
        }
    };
    // From the pixels near the edge: the shape may lie a pixel or two inside it.
    constexpr int band = 3;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (y < band || y >= height - band || x < band || x >= width - band)
                push(x, y);
        }
    }
    qint64 count = qint64(pending.size());
    while (!pending.empty()) {
        const QPoint at = pending.back();
        pending.pop_back();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const qsizetype before = qsizetype(pending.size());
                push(at.x() + dx, at.y() + dy);
                count += qsizetype(pending.size()) - before;
            }
        }
    }
    return count;
}

// The inside of a slab whose ground is not flat, from the page as it was: the ground is the
// median grey of each row, the text what differs most from it, turned dark on white.
QImage slabInside(const QImage &original, const QRect &box)
{
    QImage crop = original.copy(box);
    // Measured away from the edge and the rounded corners, where the window shows, and row by row:
    // a gradient changes from top to bottom.
    const QRect middle = crop.rect().adjusted(crop.height() / 3, 4, -crop.height() / 3, -4);
    if (middle.isEmpty())
        return crop;
    // The ground of a row from the columns between the edge and the label, which a button pads
    // by half its height or more.
    std::vector<int> grounds(size_t(crop.height()));
    std::vector<uchar> values;
    const int inset = std::max(2, crop.height() / 4);
    for (int y = 0; y < crop.height(); ++y) {
        const uchar *line = crop.constScanLine(std::clamp(y, middle.top(), middle.bottom()));
        values.clear();
        for (int k = 0; k < 4; ++k) {
            values.push_back(line[std::min(crop.width() - 1, inset + k)]);
            values.push_back(line[std::max(0, crop.width() - 1 - inset - k)]);
        }
        std::nth_element(values.begin(), values.begin() + qsizetype(values.size() / 2), values.end());
        grounds[size_t(y)] = values[values.size() / 2];
    }
    std::array<qint64, 256> differences {};
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        const uchar *line = crop.constScanLine(y);
        for (int x = middle.left(); x <= middle.right(); ++x)
            ++differences[size_t(std::abs(line[x] - grounds[size_t(y)]))];
    }
    qint64 differing = 0;
    for (int d = 3; d < 256; ++d)
        differing += differences[size_t(d)];
    int strongest = 255;
    for (qint64 above = 0; strongest > 24; --strongest) {
        above += differences[size_t(strongest)];
        if (above * 20 >= differing)
            break;
    }
    for (int y = 0; y < crop.height(); ++y) {
        uchar *line = crop.scanLine(y);
        for (int x = 0; x < crop.width(); ++x) {
            // Shading within a few greys of the ground is ground.
            const int difference = std::abs(line[x] - grounds[size_t(y)]);
            line[x] = difference <= 12 ? 255 : uchar(255 - std::min(255, difference * 255 / strongest));
        }
    }
    return crop;
}

// Short rows of small text that no layout found, from the ink left on `grey` (text dark on white):
// a value alone at the end of a settings row ("On", "Off") is too few letters for Tesseract's
// layout, on the page and in the rest of it alike, though it reads as a line. A row is pieces of
// ink side by side, lower than `maxHeight`, a letter's space apart or less, on white, outside the
// lines the layout did find (`found`: the letters of larger text are such pieces too). A check
// box, a switch or an icon is one piece holding others, or square, or mostly ink; a picture no
// white.
std::vector<QRect> inkRows(const QImage &grey, int maxHeight, const std::vector<QRect> &found)
{
    const int width = grey.width();
    const int height = grey.height();
    struct Piece
    {
        QRect box;
        qsizetype ink;
        bool holds = false;
    };
    std::vector<Piece> pieces;
    std::vector<uchar> seen(size_t(width) * size_t(height), 0);
    std::vector<int> members;
    for (int y = 0; y < height; ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            if (line[x] >= 128 || seen[size_t(y) * size_t(width) + size_t(x)])
                continue;
            const QRect box = joinedPixels(QPoint(x, y), width, height, seen, members,
                [&](int, int, int nx, int ny) { return grey.constScanLine(ny)[nx] < 128; });
            if (box.height() >= 3 && box.height() < maxHeight && box.width() < 4 * maxHeight
                && std::none_of(found.begin(), found.end(), [&](const QRect &line) { return line.intersects(box); }))
                pieces.push_back({ box, qsizetype(members.size()) });
        }
    }
    // Pieces inside others (what a box or a ring holds) are no letters beside them.
    std::vector<Piece> letters;
    for (Piece &piece : pieces) {
        bool inside = false;
        for (Piece &other : pieces) {
            if (&other != &piece && other.box.contains(piece.box)) {
                other.holds = true;
                inside = true;
            }
        }
        if (!inside)
            letters.push_back(piece);
    }
    std::stable_sort(
        letters.begin(), letters.end(), [](const Piece &a, const Piece &b) { return a.box.left() < b.box.left(); });
    struct Row
    {
        QRect box;
        std::vector<Piece> pieces;
    };
    std::vector<Row> rows;
    for (const Piece &letter : letters) {
        bool joined = false;
        for (Row &row : rows) {
            const QRect &box = letter.box;
            const int overlap = std::min(row.box.bottom(), box.bottom()) - std::max(row.box.top(), box.top()) + 1;
            if (2 * overlap >= std::min(row.box.height(), box.height())
                && box.left() - row.box.right() - 1 <= row.box.height() / 2
                && row.box.united(box).height() < maxHeight) {
                row.box |= box;
                row.pieces.push_back(letter);
                joined = true;
                break;
            }
        }
        if (!joined)
            rows.push_back({ letter.box, { letter } });
    }
    std::vector<QRect> rowsFound;
    for (const Row &row : rows) {
        if (row.box.height() < 6 || row.box.width() < row.box.height())
            continue;
        if (row.pieces.size() == 1) {
            // Letters touching each other ("On" at 11 px) are one piece too, but wider than high,
            // holding nothing, and far from solid.
            const Piece &piece = row.pieces.front();
            if (piece.holds || 2 * piece.box.width() < 3 * piece.box.height()
                || piece.ink * 20 > qsizetype(piece.box.width()) * piece.box.height() * 11)
                continue;
        }
        // On white: the ring of pixels around it.
        const QRect ring = row.box.adjusted(-3, -3, 3, 3) & grey.rect();
        if (borderShare(ring, [&](int x, int y) { return grey.constScanLine(y)[x] >= 200; }) < 0.9)
            continue;
        rowsFound.push_back(row.box);
    }
    return rowsFound;
}

// A row of nothing but dashes: where their ink lies, the row's box (as high as the rows around it)
// and each dash's place.
struct DashRow
{
    QRect ink;
    QRect box;
    std::vector<QRect> dashes;
    // The character of each dash's cell: "-", "=" or "+".
    QString text;
};

// The rows of `lines` (on `grey`, text dark on white) with the dashes beside them, and in `dashRows`
// the rows of nothing but dashes. A dash is a bar of ink a few pixels high and wider than that,
// lower than the glyphs of its row: the layout finds such marks at some places on the page and not
// at others (with room around the page or without it), so "--- a/src/main.c" came back as
// "a/src/main.c". Bars at one height, each within a few of their widths of the next, make a run;
// a run at the height of a small row, within twice its height of it, is part of it. A run of two
// bars or more beside no row, with no other ink around it up to the rows above and below, is a row
// of dashes: the model reads such a row, alone or among others, as nothing, or as a scatter of
// "+" and "_", so it is not given to the model. Two runs over each other are a row of "=".
std::vector<QRect> withDashes(const QImage &grey, std::vector<QRect> lines, std::vector<DashRow> &dashRows)
{
    const int width = grey.width();
    const int height = grey.height();
    auto inkAt = [&](int x, int y) { return grey.constScanLine(y)[x] < 128; };
    // The dashes of small text are faint, a pixel of mid grey and its antialiased ends.
    auto markAt = [&](int x, int y) { return grey.constScanLine(y)[x] < 192; };
    // The layout's lines no higher than a dash are marks for the rows around them, not rows.
    std::vector<QRect> low;
    for (auto it = lines.begin(); it != lines.end();) {
        if (it->height() <= markHeight) {
            low.push_back(*it);
            it = lines.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<QRect> bars;
    std::vector<uchar> seen(size_t(width) * size_t(height), 0);
    std::vector<int> members;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!markAt(x, y) || seen[size_t(y) * size_t(width) + size_t(x)])
                continue;
            const QRect box = joinedPixels(
                QPoint(x, y), width, height, seen, members, [&](int, int, int nx, int ny) { return markAt(nx, ny); });
            if (box.height() <= markHeight && box.width() >= 2 * box.height()
                && qsizetype(members.size()) * 4 >= qsizetype(box.width()) * box.height() * 3)
                bars.push_back(box);
        }
    }
    // Those that hold anything but dashes stay.
    for (const QRect &line : low) {
        if (std::none_of(bars.begin(), bars.end(), [&](const QRect &bar) { return bar.intersects(line); }))
            lines.push_back(line);
    }
    if (bars.empty())
        return lines;
    std::stable_sort(bars.begin(), bars.end(), [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
    struct Run
    {
        QRect box;
        std::vector<QRect> bars;
    };
    std::vector<Run> runs;
    for (const QRect &bar : bars) {
        bool joined = false;
        for (Run &run : runs) {
            if (std::abs(run.box.center().y() - bar.center().y()) <= 1
                && bar.left() - run.box.right() - 1 <= 3 * std::max(bar.width(), run.bars.back().width()) + 2) {
                run.box |= bar;
                run.bars.push_back(bar);
                joined = true;
                break;
            }
        }
        if (!joined)
            runs.push_back({ bar, { bar } });
    }
    const size_t found = lines.size();
    // Among rows that are all large (a row with an underscore under it is 16 px high at 12 px) a
    // rule is measured by them: with no small row to judge it by it was read as nothing.
    const bool onlyLargeRows = std::none_of(lines.begin(), lines.begin() + qsizetype(found),
        [](const QRect &row) { return row.height() < smallLineHeight; });
    // Runs that are neither part of a row nor a row of dashes: the layout's marks over them stay
    // lines of their own, as a lone "-" at a diff line's start is.
    std::vector<size_t> unusedRuns;
    // A run read with another (the other bar of an "=") is not looked at again; one taken into a
    // row is no bar of a row of rules.
    enum class RunState { Open, InRow, Read };
    std::vector<RunState> state(runs.size(), RunState::Open);
    for (size_t r = 0; r < runs.size(); ++r) {
        const Run &run = runs[r];
        if (state[r] == RunState::Read)
            continue;
        // Dashes among a row's glyphs are part of it. A line the run lies at the top or the bottom
        // of may have taken it in with the row beside it ("git log" with the rule below it): it
        // gives the run up if the run is a row of dashes.
        bool inRow = false;
        std::vector<size_t> edges;
        // The lines that hold the run, which may hold nothing else: the layout finds a row of
        // "+-----+" as a line, or a piece of it as one ("+--"), and the model reads its crosses
        // as "l" or as nothing.
        std::vector<size_t> holders;
        for (size_t i = 0; i < found && !inRow; ++i) {
            QRect &row = lines[i];
            if (!row.intersects(run.box))
                continue;
            const bool contained = row.left() <= run.box.left() && row.right() >= run.box.right();
            if (contained || (run.box.top() > row.top() + 1 && run.box.bottom() < row.bottom() - 1)) {
                if (edges.empty() && row.height() < smallLineHeight) {
                    holders.push_back(i);
                } else {
                    if (!holders.empty())
                        lines[holders.front()] |= run.box;
                    else
                        row |= run.box;
                    inRow = true;
                }
            } else if ((run.box.bottom() >= row.bottom() - 1 && run.box.top() - row.top() >= 5)
                || (run.box.top() <= row.top() + 1 && row.bottom() - run.box.bottom() >= 5)) {
                if (holders.empty())
                    edges.push_back(i);
            } else {
                if (!holders.empty())
                    lines[holders.front()] |= run.box;
                inRow = true;
            }
        }
        if (inRow) {
            state[r] = RunState::InRow;
            continue;
        }
        // A run that is no row of rules is left to the model, with the line that holds it if any.
        auto leave = [&] {
            if (!holders.empty()) {
                lines[holders.front()] |= run.box;
                state[r] = RunState::InRow;
            } else {
                unusedRuns.push_back(r);
            }
        };
        auto other = [&](const QRect &row) {
            return std::find(holders.begin(), holders.end(), size_t(&row - lines.data())) == holders.end();
        };
        // The small row at the run's height that it continues, if any.
        // The widest gap between them counts, not what ink lies in it (the quotes of "'---'").
        auto beside = std::find_if(lines.begin(), lines.begin() + qsizetype(found), [&](const QRect &row) {
            if (!other(row) || row.height() >= smallLineHeight || run.box.top() < row.top()
                || run.box.bottom() > row.bottom())
                return false;
            const int from = std::min(row.right(), run.box.right()) + 1;
            const int to = std::max(row.left(), run.box.left()) - 1;
            if (to - from >= 8 * row.height())
                return false;
            int gap = 0;
            for (int x = from, empty = 0; x <= to; ++x) {
                bool marked = false;
                for (int y = row.top(); y <= row.bottom() && !marked; ++y)
                    marked = markAt(x, y);
                empty = marked ? 0 : empty + 1;
                gap = std::max(gap, empty);
            }
            return 2 * gap <= 3 * row.height();
        });
        if (edges.empty() && beside != lines.begin() + qsizetype(found)) {
            if (!holders.empty()) {
                leave();
            } else {
                *beside |= run.box;
                state[r] = RunState::InRow;
            }
            continue;
        }
        // Dashes at the height of a row farther away are a column of that row, not a row. Dashes
        // before it with nothing between them are read with it ("--                 end of
        // options"): alone the model reads them as nothing.
        const auto farther = std::find_if(lines.begin(), lines.begin() + qsizetype(found), [&](const QRect &row) {
            return other(row) && row.height() < smallLineHeight && row.top() <= run.box.center().y()
                && row.bottom() >= run.box.center().y()
                && std::find(edges.begin(), edges.end(), size_t(&row - lines.data())) == edges.end();
        });
        if (farther != lines.begin() + qsizetype(found)) {
            const int from = std::min(farther->right(), run.box.right()) + 1;
            const int to = std::max(farther->left(), run.box.left()) - 1;
            // At the dashes' height: the row above may reach down into the row's box.
            bool empty = true;
            const int reach = farther->height() / 4;
            for (int y = run.box.center().y() - reach; y <= run.box.center().y() + reach && empty; ++y) {
                for (int x = from; x <= to && empty; ++x)
                    empty = !inkAt(x, y);
            }
            if (empty && edges.empty() && holders.empty() && run.bars.size() >= 2
                && run.box.right() < farther->left()) {
                *farther |= run.box;
                state[r] = RunState::InRow;
            } else {
                leave();
            }
            continue;
        }
        // The room between the small rows above and below it, the height of the nearer one and
        // the taller of the nearest above and below.
        int above = -1, below = height;
        int rowHeight = 0, nearest = height;
        int aboveHeight = 0, belowHeight = 0;
        QRect span; // across the rows above and below
        bool startsARow = false; // where a row above or below starts
        for (size_t i = 0; i < found; ++i) {
            const QRect &row = lines[i];
            if ((row.height() >= smallLineHeight && !onlyLargeRows) || row.right() < run.box.left() - 2 * row.height()
                || row.left() > run.box.right() + 2 * row.height())
                continue;
            if (row.bottom() < run.box.top()) {
                if (row.bottom() > above)
                    aboveHeight = row.height();
                above = std::max(above, row.bottom());
            } else if (row.top() > run.box.bottom()) {
                if (row.top() < below)
                    belowHeight = row.height();
                below = std::min(below, row.top());
            } else {
                continue;
            }
            span |= QRect(row.left(), run.box.top(), row.width(), 1);
            startsARow = startsARow || std::abs(row.left() - run.box.left()) <= row.height();
            const int distance = std::abs(row.center().y() - run.box.center().y());
            if (distance < nearest) {
                nearest = distance;
                rowHeight = row.height();
            }
        }
        // A rule alone on the page (a row of a terminal cut out by itself) has no rows around to
        // measure it by: three dashes or more at one height, with nothing on the page but the lines
        // that hold them, stand in a row of cells about twice as high as they are wide, in the room
        // the page gives them. A lone bar, an underline, is one bar.
        if (rowHeight == 0 && run.bars.size() >= 3 && holders.size() == found) {
            rowHeight = std::min(height, 2 * run.box.width() / int(run.bars.size()));
            nearest = rowHeight;
        }
        if (rowHeight == 0) {
            leave();
            continue;
        }
        // A single dash, or the two bars of a single "=", stands alone on its line, right under or
        // over a row, where a row starts; a run of them alone in its cells. A window's button
        // ("_" of its title bar) is no dash.
        const bool single = run.bars.size() == 1;
        // Or where other dashes start, rows of them ("-", "--", "---").
        startsARow = startsARow || !single || std::any_of(runs.begin(), runs.end(), [&](const Run &other) {
            return &other != &run && std::abs(other.box.left() - run.box.left()) <= rowHeight
                && std::abs(other.box.center().y() - run.box.center().y()) <= 4 * rowHeight;
        });
        if (single && (run.box.width() > rowHeight || nearest > 4 * rowHeight || !startsARow)) {
            leave();
            continue;
        }
        // As many dashes as the run holds at its pitch, the nearest of its bars: dashes drawn close
        // enough to touch are one bar, and the faintest of small text are no bar at all.
        int closest = width;
        int narrowest = width;
        for (size_t i = 0; i < run.bars.size(); ++i) {
            narrowest = std::min(narrowest, run.bars[i].width());
            if (i > 0)
                closest = std::min(closest, run.bars[i].left() - run.bars[i - 1].left());
        }
        double sum = 0;
        int count = 0;
        for (size_t i = 1; i < run.bars.size(); ++i) {
            const int pitch = run.bars[i].left() - run.bars[i - 1].left();
            if (2 * pitch <= 3 * closest) {
                sum += pitch;
                ++count;
            }
        }
        // Bars that do not stand apart have no pitch to count dashes by.
        if (!single && (count == 0 || sum < count)) {
            leave();
            continue;
        }
        double pitch = single ? run.box.width() : sum / count;
        // Refined over the whole run: dashes in cells a fractional number of pixels wide stand 4 and
        // 5 px apart, and those 4 px apart may touch, leaving the nearest bars 5 px apart. The pitch
        // near that puts every bar nearest to a whole number of cells from the first.
        if (!single) {
            auto deviation = [&](double p) {
                double worst = 0;
                for (const QRect &bar : run.bars) {
                    const double cells = (bar.left() - run.bars.front().left()) / p;
                    worst = std::max(worst, std::abs(cells - std::round(cells)) * p);
                }
                return worst;
            };
            double least = deviation(pitch);
            const double estimate = pitch;
            for (double p = 0.75 * estimate; p <= 1.1 * estimate; p += 0.01) {
                if (const double d = deviation(p); d < least - 0.01) {
                    least = d;
                    pitch = p;
                }
            }
        }
        // The height of a cell: the rows around may be cut short of it. The taller of them counts,
        // or how far the nearer stands from the dashes, up to twice its height.
        const int cellHeight = std::max({ rowHeight, aboveHeight, belowHeight, std::min(nearest, 2 * rowHeight) });
        // Nothing else beside the dashes, within a row's height of them, up to the rows around
        // them (whose glyphs may reach past the boxes the layout gave them): letters, quotes. The
        // bars of other runs close over or under it make an "=" of a dash ("=", "=-="), and a
        // cross on the dashes' height a "+" ("+-----+"). A single dash is alone across the rows
        // around it.
        const int middle = run.box.center().y();
        int left = run.box.left() - rowHeight, right = run.box.right() + rowHeight;
        if (single) {
            left = std::min(span.left(), run.box.left() - rowHeight);
            right = std::max(span.right(), run.box.right() + rowHeight);
        }
        // The line that holds it holds nothing else, and no more than its height.
        for (const size_t i : holders) {
            left = std::min(left, lines[i].left());
            right = std::max(right, lines[i].right());
        }
        // A single dash is alone within half a row's height of it, whatever rows the layout found
        // (it finds the stem of an "i" without its dot).
        const QRect area = single
            ? QRect(QPoint(left, middle - rowHeight / 2), QPoint(right, middle + rowHeight / 2)) & grey.rect()
            : QRect(QPoint(left, std::max(above + 1, middle - cellHeight / 2)),
                  QPoint(right, std::min(below - 1, middle + cellHeight / 2)))
                & grey.rect();
        if (std::any_of(holders.begin(), holders.end(),
                [&](size_t i) { return lines[i].top() < area.top() - 1 || lines[i].bottom() > area.bottom() + 1; })) {
            leave();
            continue;
        }
        std::vector<std::pair<size_t, QRect>> others; // the run of each bar over or under
        std::vector<QRect> crosses;
        bool alone = true;
        {
            std::vector<uchar> visited(size_t(area.width()) * size_t(area.height()), 0);
            std::vector<int> pixels;
            for (int y = area.top(); y <= area.bottom() && alone; ++y) {
                for (int x = area.left(); x <= area.right() && alone; ++x) {
                    const size_t at = size_t(y - area.top()) * size_t(area.width()) + size_t(x - area.left());
                    if (visited[at] || !markAt(x, y))
                        continue;
                    QRect box = joinedPixels(QPoint(x - area.left(), y - area.top()), area.width(), area.height(),
                        visited, pixels,
                        [&](int, int, int nx, int ny) { return markAt(nx + area.left(), ny + area.top()); });
                    box.translate(area.topLeft());
                    if (std::find(run.bars.begin(), run.bars.end(), box) != run.bars.end())
                        continue;
                    const bool inked = std::any_of(pixels.begin(), pixels.end(), [&](int index) {
                        return inkAt(area.left() + index % area.width(), area.top() + index / area.width());
                    });
                    // Nor is the edge of a terminal's ground or of its window beside it a glyph.
                    if (!inked
                        || ((box.left() == area.left() || box.right() == area.right()) && box.width() > pitch + 2
                            && box.height() == area.height()))
                        continue;
                    bool known = false;
                    if (std::abs(box.center().y() - middle) <= std::max(3, rowHeight / 3)) {
                        for (size_t k = 0; k < runs.size() && !known; ++k) {
                            if (k == r || state[k] == RunState::InRow)
                                continue;
                            if (std::find(runs[k].bars.begin(), runs[k].bars.end(), box) != runs[k].bars.end()) {
                                others.push_back({ k, box });
                                known = true;
                            }
                        }
                    }
                    // A cross: a bar across its middle at the dashes' height and a stroke down it.
                    if (!known && !single && box.height() >= 3 && box.height() <= cellHeight && box.width() >= 3
                        && box.width() <= pitch + 2 && box.top() < middle && box.bottom() > middle
                        && std::abs(box.center().y() - middle) <= 2) {
                        std::vector<int> across(size_t(box.height()), 0), down(size_t(box.width()), 0);
                        for (const int index : pixels) {
                            ++across[size_t(area.top() + index / area.width() - box.top())];
                            ++down[size_t(area.left() + index % area.width() - box.left())];
                        }
                        bool bar = false;
                        for (int y2 = middle - 1; y2 <= middle + 1; ++y2) {
                            if (y2 >= box.top() && y2 <= box.bottom())
                                bar = bar || across[size_t(y2 - box.top())] >= box.width() - 1;
                        }
                        const bool stroke = *std::max_element(down.begin(), down.end()) >= box.height() - 1;
                        if (bar && stroke) {
                            crosses.push_back(box);
                            known = true;
                        }
                    }
                    alone = known;
                }
            }
        }
        if (!alone) {
            leave();
            continue;
        }
        const double tolerance = std::max(1.5, 0.3 * pitch);
        // A terminal's dashes stand a cell apart, no wider than a row is high, each as far from
        // the next as whole cells make: the bars of tiles or icons far apart do not (a face of wide
        // cells draws its small glyphs a cell apart all the same).
        const bool regular = std::all_of(run.bars.begin() + 1, run.bars.end(), [&](const QRect &bar) {
            const QRect &last = *(&bar - 1);
            const double cells = (bar.left() - last.left()) / pitch;
            return std::abs(cells - std::round(cells)) * pitch <= tolerance;
        });
        if (!regular || 2 * pitch > 3 * cellHeight + 4) {
            leave();
            continue;
        }
        // The cells from the first of the run's dashes on, each with the bars and crosses in it.
        const double origin = run.bars.front().left() + narrowest / 2.0;
        std::map<int, std::vector<int>> levels; // the middles of the bars of each cell
        std::map<int, bool> crossed;
        bool onCells = true;
        auto cellOf = [&](double centre, int &cell) {
            const double cells = (centre - origin) / pitch;
            cell = int(std::lround(cells));
            return std::abs(cells - cell) * pitch <= tolerance;
        };
        auto addBar = [&](const QRect &bar, int thinnest) {
            const int n = 1 + std::max(0, int(std::lround((bar.width() - thinnest) / pitch)));
            for (int k = 0; k < n && onCells; ++k) {
                int cell = 0;
                onCells = cellOf(bar.left() + thinnest / 2.0 + k * pitch, cell);
                levels[cell].push_back(bar.center().y());
            }
        };
        for (const QRect &bar : run.bars)
            addBar(bar, narrowest);
        for (const auto &[k, bar] : others) {
            int thinnest = bar.width();
            for (const QRect &b : runs[k].bars)
                thinnest = std::min(thinnest, b.width());
            addBar(bar, thinnest > pitch + 1 ? narrowest : thinnest);
        }
        for (const QRect &cross : crosses) {
            int cell = 0;
            onCells = onCells && cellOf(cross.left() + cross.width() / 2.0, cell);
            crossed[cell] = true;
        }
        if (!onCells) {
            leave();
            continue;
        }
        for (const size_t i : edges) {
            QRect &row = lines[i];
            if (run.box.bottom() >= row.bottom() - 1)
                row.setBottom(run.box.top() - 1);
            else
                row.setTop(run.box.bottom() + 1);
        }
        state[r] = RunState::Read;
        for (const size_t i : holders)
            lines[i] = QRect();
        DashRow row;
        row.ink = run.box;
        for (const auto &[k, bar] : others) {
            state[k] = RunState::Read;
            row.ink |= bar;
        }
        for (const QRect &cross : crosses)
            row.ink |= cross;
        const int top = std::max(above + 1, row.ink.center().y() - rowHeight / 2);
        row.box = QRect(QPoint(row.ink.left(), top), QPoint(row.ink.right(), std::min(below - 1, top + rowHeight - 1)));
        // A cell between others that holds nothing held a dash too faint to be a bar.
        const int first = std::min(levels.begin()->first, crossed.empty() ? INT_MAX : crossed.begin()->first);
        const int last = std::max(levels.rbegin()->first, crossed.empty() ? INT_MIN : crossed.rbegin()->first);
        for (int cell = first; cell <= last; ++cell) {
            QChar mark = u'-';
            if (crossed.count(cell)) {
                mark = u'+';
            } else if (const auto it = levels.find(cell); it != levels.end()) {
                const auto [low, high] = std::minmax_element(it->second.begin(), it->second.end());
                if (*high - *low >= 2)
                    mark = u'=';
            }
            row.text.append(mark);
            row.dashes.push_back(QRect(
                int(std::lround(origin + cell * pitch - narrowest / 2.0)), row.ink.top(), narrowest, row.ink.height()));
        }
        dashRows.push_back(std::move(row));
    }
    lines.erase(
        std::remove_if(lines.begin(), lines.end(), [](const QRect &line) { return line.isNull(); }), lines.end());
    for (const QRect &line : low) {
        if (std::any_of(unusedRuns.begin(), unusedRuns.end(),
                [&](size_t r) { return state[r] != RunState::Read && runs[r].box.intersects(line); }))
            lines.push_back(line);
    }
    return lines;
}

// Whether a line is set in a monospaced font: its words take the same width for each character.
// Proportional text varies by a fifth or more between words ("will" against "mown"). A word that
// starts or ends with a mark is narrower for it, its ink short of its cells ("'fix:" against
// "handle"), and a terminal's row read alone kept its curly quote for it: the words that start and
// end with a letter or a digit are measured apart as well.
bool isMonospaced(const RecognizedContent::Line &line)
{
    auto alike = [&](bool lettersAtEnds) {
        std::vector<double> widths;
        for (const RecognizedContent::Word &word : line.words) {
            if (word.text.size() >= 3
                && (!lettersAtEnds || (word.text.front().isLetterOrNumber() && word.text.back().isLetterOrNumber())))
                widths.push_back(word.boundingBox.width() / double(word.text.size()));
        }
        if (widths.size() < 3)
            return false;
        const auto [narrowest, widest] = std::minmax_element(widths.begin(), widths.end());
        return *widest <= *narrowest * 1.12;
    };
    return alike(false) || alike(true);
}

// Typographic quotes in a monospaced line: the model's reading of a straight quote there, since a
// terminal or an editor shows straight ones, and a command copied with curly quotes fails.
void straightenQuotes(RecognizedContent::Line &line)
{
    auto straightened = [](QString text) {
        for (QChar &ch : text) {
            if (ch == QChar(0x2018) || ch == QChar(0x2019))
                ch = QLatin1Char('\'');
            else if (ch == QChar(0x201C) || ch == QChar(0x201D))
                ch = QLatin1Char('"');
        }
        return text;
    };
    line.text = straightened(line.text);
    for (RecognizedContent::Word &word : line.words)
        word.text = straightened(word.text);
}

// A terminal draws each character in a cell of one width, and a space there is a whole cell: its
// words stand at least a cell apart. The model still splits a word where a narrow character leaves
// room in its cell ("/usr/local/bin: /usr/bin:/bin", "/home/dev/. config"). In the lines set in
// such cells, words closer than most of a cell are one word. A line is known to be set in cells
// by its own words (alike in width per character, and spaced a cell or more apart, which
// proportional text never is: its spaces are narrower than its average letter) or, when it has
// too few words to tell, by a line so set in the same column at the same height and cell width
// anywhere on the page.
void joinSplitTerminalWords(QList<RecognizedContent::Line> &lines)
{
    struct Grid
    {
        double left;
        double height;
        double cell;
    };
    auto cellOf = [](const RecognizedContent::Line &line) {
        std::vector<double> widths;
        for (const RecognizedContent::Word &word : line.words) {
            if (word.text.size() >= 3)
                widths.push_back(word.boundingBox.width() / double(word.text.size()));
        }
        if (widths.empty())
            return 0.0;
        std::nth_element(widths.begin(), widths.begin() + qsizetype(widths.size() / 2), widths.end());
        return widths[widths.size() / 2];
    };
    std::vector<Grid> grids;
    for (const RecognizedContent::Line &line : std::as_const(lines)) {
        if (!isMonospaced(line) || line.words.size() < 3)
            continue;
        const double cell = cellOf(line);
        std::vector<double> gaps;
        for (qsizetype k = 1; k < line.words.size(); ++k)
            gaps.push_back((line.words[k].boundingBox.left() - line.words[k - 1].boundingBox.right()) / cell);
        std::nth_element(gaps.begin(), gaps.begin() + qsizetype(gaps.size() / 2), gaps.end());
        if (gaps[gaps.size() / 2] >= 1.05)
            grids.push_back({ line.boundingBox.left(), line.boundingBox.height(), cell });
    }
    if (grids.empty())
        return;
    for (RecognizedContent::Line &line : lines) {
        if (line.words.size() < 2)
            continue;
        const double cell = cellOf(line);
        const auto grid = std::find_if(grids.begin(), grids.end(), [&](const Grid &g) {
            return std::abs(line.boundingBox.left() - g.left) <= g.cell
                && std::abs(line.boundingBox.height() - g.height) <= 0.25 * g.height
                && std::abs(cell - g.cell) <= 0.15 * g.cell;
        });
        if (grid == grids.end())
            continue;
        QList<RecognizedContent::Word> joined { line.words.first() };
        for (qsizetype k = 1; k < line.words.size(); ++k) {
            const RecognizedContent::Word &word = line.words[k];
            RecognizedContent::Word &last = joined.last();
            if (word.boundingBox.left() - last.boundingBox.right() < 0.8 * grid->cell) {
                last.text += word.text;
                last.boundingBox = last.boundingBox.united(word.boundingBox);
            } else {
                joined.append(word);
            }
        }
        if (joined.size() == line.words.size())
            continue;
        line.words = joined;
        QStringList texts;
        for (const RecognizedContent::Word &word : std::as_const(line.words))
            texts.append(word.text);
        line.text = texts.join(u' ');
    }
}

// Takes the words marked in `dropped` (one flag a word of each line) out of `lines`, and the lines
// left without words with them; `kept` counts the lines that stay among the first `kept`.
void removeWords(QList<RecognizedContent::Line> &lines, const std::vector<std::vector<bool>> &dropped, qsizetype &kept)
{
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const std::vector<bool> &marks = dropped[size_t(i)];
        if (std::find(marks.begin(), marks.end(), true) == marks.end())
            continue;
        RecognizedContent::Line &line = lines[i];
        QList<RecognizedContent::Word> words;
        QStringList texts;
        for (qsizetype k = 0; k < line.words.size(); ++k) {
            if (marks[size_t(k)])
                continue;
            words.append(line.words[k]);
            texts.append(line.words[k].text);
        }
        if (words.isEmpty()) {
            lines.removeAt(i);
            if (i < kept)
                --kept;
            continue;
        }
        line.words = words;
        line.text = texts.join(u' ');
    }
}

// An icon over its label (a tile's folder, a monitor, a clipboard) reads as one character ("6",
// "Q"), which copied is text the screen never showed. It is told from a real one-letter word or
// digit by two things at once: it is at least as wide as it is high (a digit or a letter other
// than "m" or "w" is narrower; a lone "o" is as wide only at the size of the text around it), and
// it stands taller than a line right under it that is centred under it. Such words are taken out
// of `lines` (boxes normalized to a page of `page` pixels), and lines left without words with
// them; `kept` counts the lines that stay among the first `kept`.
void dropIconsOverLabels(QList<RecognizedContent::Line> &lines, QSizeF page, qsizetype &kept)
{
    auto pixels = [&](const QRectF &box) {
        return QRectF(
            box.x() * page.width(), box.y() * page.height(), box.width() * page.width(), box.height() * page.height());
    };
    static const QString wide = QStringLiteral("mwMW%@");
    auto isIcon = [&](const RecognizedContent::Word &word) {
        if (word.text.size() != 1)
            return false;
        const QChar character = word.text.front();
        if (!character.isLetterOrNumber() || wide.contains(character))
            return false;
        const QRectF icon = pixels(word.boundingBox);
        if (icon.height() < 8 || icon.width() < icon.height())
            return false;
        return std::any_of(lines.begin(), lines.end(), [&](const RecognizedContent::Line &label) {
            const QRectF box = pixels(label.boundingBox);
            return !label.text.isEmpty() && box.height() < icon.height() && box.top() > icon.bottom()
                && box.top() - icon.bottom() <= 1.5 * icon.height()
                && std::abs(box.center().x() - icon.center().x()) <= icon.width() / 2;
        });
    };
    std::vector<std::vector<bool>> icons;
    for (const RecognizedContent::Line &line : std::as_const(lines)) {
        icons.emplace_back();
        for (const RecognizedContent::Word &word : line.words)
            icons.back().push_back(isIcon(word));
    }
    removeWords(lines, icons, kept);
}

// The pieces of ink (darker than mid grey) in `area` of `grey`, each cut to the area, and how much
// ink each holds.
std::vector<std::pair<QRect, qsizetype>> inkPieces(const QImage &grey, QRect area)
{
    area &= grey.rect();
    std::vector<std::pair<QRect, qsizetype>> pieces;
    if (area.isEmpty())
        return pieces;
    const int width = area.width();
    const int height = area.height();
    auto ink = [&](int x, int y) { return grey.constScanLine(area.top() + y)[area.left() + x] < 128; };
    std::vector<uchar> seen(size_t(width) * size_t(height), 0);
    std::vector<int> members;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (seen[size_t(y) * size_t(width) + size_t(x)] || !ink(x, y))
                continue;
            const QRect box = joinedPixels(
                QPoint(x, y), width, height, seen, members, [&](int, int, int nx, int ny) { return ink(nx, ny); });
            pieces.emplace_back(box.translated(area.topLeft()), qsizetype(members.size()));
        }
    }
    return pieces;
}

// Icons and the edges of tiles, cards and frames read as text: a user copies words the screen
// never showed ("oo“", "cs)", "|", "_"). Such words are taken out of `lines` (boxes normalized to a
// page of `page` pixels, `grey` the page dark on white), and lines left without words with them;
// `kept` counts the lines that stay among the first `kept`.
//
// An icon stands over or beside its label, taller than the label's letters and about as wide as
// high. The model reads it whole, in pieces (the rows of a dashed outline as lines of their own)
// or together with what is beside it, so it is told by its ink rather than by what was read: the
// ink the word touches, with the ink close around it, is one outline spanning it, or a dashed
// one of many small pieces. Words of a real line over a label are several pieces, none spanning
// the rest, and rows of text are far wider than high.
//
// An edge is a stroke as tall as the tile it bounds: a word of marks alone ("|", "|:", "_"), or
// a single character mostly empty (two edges with nothing between them read as "x"), more than
// twice as tall as the text beside it. A bar or an underscore in text is no taller than its line.
void dropIconsAndEdges(QList<RecognizedContent::Line> &lines, QSizeF page, const QImage &grey, qsizetype &kept)
{
    auto pixels = [&](const QRectF &box) {
        return QRectF(
            box.x() * page.width(), box.y() * page.height(), box.width() * page.width(), box.height() * page.height())
            .toAlignedRect();
    };
    auto letters = [](const QString &text) {
        return std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
    };
    struct Placed
    {
        qsizetype line;
        qsizetype word;
        QRect box;
        qsizetype letters;
    };
    std::vector<Placed> words;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (qsizetype k = 0; k < lines[i].words.size(); ++k) {
            const RecognizedContent::Word &word = lines[i].words[k];
            words.push_back({ i, k, pixels(word.boundingBox), letters(word.text) });
        }
    }
    std::vector<bool> dropped(words.size(), false);

    // Whether the ink of `word` within `room`, taken with the ink close around it, is an icon
    // taller than `labelWord`, which lies under it (`side` 0), left of it (-1) or right of it (1).
    auto iconIn = [&](const Placed &word, const QRect &room, const Placed &labelWord, int side) {
        const QRect &label = labelWord.box;
        auto pieces = inkPieces(grey, room);
        // What the room cuts is larger than an icon beside the text: a frame, an edge.
        const QRect inside = room.adjusted(1, 1, -1, -1);
        pieces.erase(std::remove_if(pieces.begin(), pieces.end(),
                         [&](const auto &piece) { return !inside.contains(piece.first); }),
            pieces.end());
        std::vector<bool> taken(pieces.size(), false);
        QRect ink;
        for (size_t p = 0; p < pieces.size(); ++p) {
            if (pieces[p].first.intersects(word.box)) {
                taken[p] = true;
                ink |= pieces[p].first;
            }
        }
        if (ink.isNull())
            return false;
        // The ink up to a few pixels away belongs to the same drawing: the dashes of an outline.
        for (bool grown = true; grown;) {
            grown = false;
            for (size_t p = 0; p < pieces.size(); ++p) {
                if (!taken[p] && pieces[p].first.intersects(ink.adjusted(-4, -4, 4, 4))) {
                    taken[p] = true;
                    ink |= pieces[p].first;
                    grown = true;
                }
            }
        }
        if (ink.height() < 8 || ink.height() <= label.height() || ink.width() * 2 > ink.height() * 5
            || ink.width() * 3 < ink.height() * 2)
            return false;
        // Its ink is apart from the text around: only words read from the icon itself lie in it
        // (rows of text that touch, as a terminal's may, join into ink that takes in their words),
        // and no word stands beside it on its row but the label ("&" in a line of text, over a
        // short word of the line below, is one piece about as wide as high too).
        const QRect own = ink.adjusted(-2, -2, 2, 2);
        for (const Placed &other : words) {
            if (&other == &word || own.contains(other.box))
                continue;
            if (other.box.intersects(ink.adjusted(-1, -1, 1, 1)))
                return false;
            if (&other == &labelWord || other.box.bottom() < ink.top() || other.box.top() > ink.bottom())
                continue;
            const bool leftOfIt = other.box.right() < ink.left();
            const int gap = leftOfIt ? ink.left() - other.box.right() : other.box.left() - ink.right();
            if (gap <= 2 * ink.height() && (side == 0 || (leftOfIt ? side > 0 : side < 0)))
                return false;
        }
        int count = 0;
        QRect largest;
        // A dashed outline's pieces all lie on its edge; letters of rows of text do not.
        bool onEdge = true;
        const QRect middle = ink.adjusted(3, 3, -3, -3);
        for (size_t p = 0; p < pieces.size(); ++p) {
            if (!taken[p])
                continue;
            ++count;
            onEdge = onEdge && !middle.contains(pieces[p].first);
            const QRect &box = pieces[p].first;
            if (qint64(box.width()) * box.height() > qint64(largest.width()) * largest.height())
                largest = box;
        }
        const bool outline = 4 * largest.width() >= 3 * ink.width() && 4 * largest.height() >= 3 * ink.height();
        const bool dashed = count >= 6 && onEdge && 20 * largest.width() <= 9 * ink.width()
            && 20 * largest.height() <= 9 * ink.height();
        // One letter is one piece spanning its box too, but narrower than high but for a few.
        if (outline && word.letters <= 1 && lines[word.line].words[word.word].text.size() <= 1)
            return ink.width() >= ink.height();
        return outline || dashed;
    };
    for (size_t w = 0; w < words.size(); ++w) {
        const Placed &word = words[w];
        if (word.box.height() < 3)
            continue;
        for (const Placed &label : words) {
            if (&label == &word || label.letters < 2)
                continue;
            const QRect &box = label.box;
            // The word may be a piece of the icon (a row of a dashed outline): the room takes in
            // an icon's size around it.
            const int reach = 2 * std::max(word.box.height(), box.height());
            // Over the label, centred on it.
            if (word.box.bottom() < box.top() && box.top() - word.box.bottom() <= reach
                && std::abs(word.box.center().x() - box.center().x()) <= box.width() / 2) {
                const QRect room(QPoint(word.box.left() - reach, word.box.top() - reach),
                    QPoint(word.box.right() + reach, box.top() - 1));
                if (iconIn(word, room, label, 0)) {
                    dropped[w] = true;
                    break;
                }
            }
            // Beside the label, on its row.
            const int middle = box.center().y();
            if (middle >= word.box.top() && middle <= word.box.bottom()) {
                const int gap
                    = word.box.right() < box.left() ? box.left() - word.box.right() : word.box.left() - box.right();
                if (gap > 0 && gap <= reach / 2) {
                    const QRect room = word.box.right() < box.left()
                        ? QRect(QPoint(word.box.left() - reach, word.box.top() - reach / 2),
                            QPoint(box.left() - 1, word.box.bottom() + reach / 2))
                        : QRect(QPoint(box.right() + 1, word.box.top() - reach / 2),
                            QPoint(word.box.right() + reach, word.box.bottom() + reach / 2));
                    if (iconIn(word, room, label, word.box.right() < box.left() ? 1 : -1)) {
                        dropped[w] = true;
                        break;
                    }
                }
            }
        }
    }
    for (size_t w = 0; w < words.size(); ++w) {
        const Placed &word = words[w];
        const QString &text = lines[word.line].words[word.word].text;
        if (dropped[w] || !(word.letters == 0 || text.size() == 1))
            continue;
        // The tallest text beside it, on its row.
        int beside = 0;
        for (size_t o = 0; o < words.size(); ++o) {
            const QRect &box = words[o].box;
            if (o == w || dropped[o] || words[o].letters < 2 || box.bottom() < word.box.top()
                || box.top() > word.box.bottom())
                continue;
            const int gap = std::max(box.left() - word.box.right(), word.box.left() - box.right());
            if (gap <= 3 * word.box.height())
                beside = std::max(beside, box.height());
        }
        if (beside == 0 || word.box.height() <= 2 * beside)
            continue;
        if (word.letters > 0) {
            qsizetype ink = 0;
            for (const auto &piece : inkPieces(grey, word.box))
                ink += piece.second;
            if (ink * 8 >= qint64(word.box.width()) * word.box.height())
                continue;
        }
        dropped[w] = true;
    }
    std::vector<std::vector<bool>> marked;
    for (const RecognizedContent::Line &line : std::as_const(lines))
        marked.emplace_back(size_t(line.words.size()), false);
    for (size_t w = 0; w < words.size(); ++w)
        marked[size_t(words[w].line)][size_t(words[w].word)] = dropped[w];
    removeWords(lines, marked, kept);
}

// The part of `grey` inside a frame of the desktop taken in around a window: lines of one flat grey
// at the page's edges, the desktop and the window's border, up to a quarter of the page on each
// side, around a ground of another grey. Read with the page, the frame's edge read as a letter
// before every row of a terminal, and its rows cut apart where the terminal alone read them whole.
// The whole page where there is no such frame.
QRect insideFrame(const QImage &grey)
{
    constexpr int tolerance = 2;
    const int width = grey.width();
    const int height = grey.height();
    if (width < 96 && height < 96)
        return grey.rect();
    enum Side { left, right, top, bottom };
    auto vertical = [](int side) { return side == left || side == right; };
    // The line of `area` at `side`.
    auto lineOf = [&](const QRect &area, int side) {
        switch (side) {
        case left:
            return QRect(area.left(), area.top(), 1, area.height());
        case right:
            return QRect(area.right(), area.top(), 1, area.height());
        case top:
            return QRect(area.left(), area.top(), area.width(), 1);
        default:
            return QRect(area.left(), area.bottom(), area.width(), 1);
        }
    };
    // Its pixels, in order.
    auto lineAt = [&](const QRect &area, int side, std::vector<int> &pixels) {
        const QRect line = lineOf(area, side);
        pixels.clear();
        for (int y = line.top(); y <= line.bottom(); ++y) {
            const uchar *row = grey.constScanLine(y);
            for (int x = line.left(); x <= line.right(); ++x)
                pixels.push_back(row[x]);
        }
    };
    // `area` with its line at `side` taken off, `by` lines added there.
    auto grown = [](QRect area, int side, int by) {
        if (side == left)
            area.setLeft(area.left() - by);
        else if (side == right)
            area.setRight(area.right() + by);
        else if (side == top)
            area.setTop(area.top() - by);
        else
            area.setBottom(area.bottom() + by);
        return area;
    };
    std::array<bool, 4> allowed { true, true, true, true };
    std::vector<int> pixels;
    for (;;) {
        // The frame's lines are taken off the sides in turn, so that each is flat along what the
        // others leave: the desktop above a window and its border below it, the border on the
        // left beside the title bar.
        QRect inner = grey.rect();
        std::array<std::vector<int>, 4> levels;
        for (bool peeled = true; peeled;) {
            peeled = false;
            for (int side = left; side <= bottom; ++side) {
                const int widest = vertical(side) ? width / 4 : height / 4;
                if (!allowed[size_t(side)] || int(levels[size_t(side)].size()) >= widest)
                    continue;
                lineAt(inner, side, pixels);
                const int level = pixels.front();
                if (std::all_of(
                        pixels.begin(), pixels.end(), [&](int v) { return std::abs(v - level) <= tolerance; })) {
                    levels[size_t(side)].push_back(level);
                    inner = grown(inner, side, -1);
                    peeled = true;
                }
            }
        }
        // Lines of the ground that most of what they hold stands on are the window's own margin, no
        // part of the frame: a margin of nothing but the window's ground is no frame.
        const int ground = mostCommonGrey(grey, inner);
        for (int side = left; side <= bottom; ++side) {
            std::vector<int> &frame = levels[size_t(side)];
            int margin = 0;
            for (; !frame.empty() && std::abs(frame.back() - ground) <= tolerance; ++margin)
                frame.pop_back();
            if (margin > 0 && frame.empty())
                allowed[size_t(side)] = false;
            inner = grown(inner, side, margin);
        }
        // Inside each side's frame, the edge of a ground of another grey along most of the line, the
        // grey of the frame's last line going on at neither of its ends: the margin below a panel
        // that stands inside the window (the window's ground beside the panel's ends) is no frame.
        // Lines of the grey beside them are the window's too, the rows of a title bar's shading.
        bool dropped = false;
        for (int side = left; side <= bottom; ++side) {
            std::vector<int> &frame = levels[size_t(side)];
            if (frame.empty())
                continue;
            // Each of its lines runs flat along the whole of what it frames, the margins given back
            // to the window too: the edge of a box drawn on the page, flat only between the page's
            // margins, is no frame.
            const int n = int(frame.size());
            for (int i = 0; i < n && allowed[size_t(side)]; ++i) {
                const QRect line = lineOf(grown(inner, side, n - i), side);
                lineAt(line, side, pixels);
                if (!std::all_of(pixels.begin(), pixels.end(),
                        [&](int v) { return std::abs(v - frame[size_t(i)]) <= tolerance; })) {
                    allowed[size_t(side)] = false;
                    dropped = true;
                }
            }
            if (!allowed[size_t(side)])
                continue;
            lineAt(inner, side, pixels);
            int near = 0;
            int most = mostCommonGrey(grey, lineOf(inner, side), &near);
            if (std::abs(most - frame.back()) <= tolerance) {
                while (!frame.empty() && std::abs(most - frame.back()) <= tolerance) {
                    most = frame.back();
                    frame.pop_back();
                    inner = grown(inner, side, 1);
                }
                if (frame.empty()) {
                    allowed[size_t(side)] = false;
                    continue;
                }
                lineAt(inner, side, pixels);
                near = int(pixels.size());
            }
            // The frame's grey going on along the line's ends, past a bevel's pixel or two.
            auto ofFrame = [&](auto from, auto to) {
                return to - from > 2
                    && std::all_of(from, from + 3, [&](int v) { return std::abs(v - frame.back()) <= tolerance; });
            };
            if (2 * near < int(pixels.size()) || ofFrame(pixels.begin(), pixels.end())
                || ofFrame(pixels.rbegin(), pixels.rend())) {
                allowed[size_t(side)] = false;
                dropped = true;
            }
        }
        if (!dropped)
            return inner;
    }
}

// How many lines at the top of `inner` (a window inside a frame) hold its title bar: a band up to
// a title's height, each line standing on a grey of its own, apart from the window's ground below
// it. Read with the window, the bar's edge went into the first row as ink ("$ fgrep f-rn"). None
// where the window's ground starts at the top or nothing like a bar lies there.
int titleBarOf(const QImage &grey, const QRect &inner)
{
    constexpr int highest = 40;
    const int ground = mostCommonGrey(grey, inner);
    for (int band = 0; band <= highest && band < inner.height() / 4; ++band) {
        int near = 0;
        const int most = mostCommonGrey(grey, QRect(inner.left(), inner.top() + band, inner.width(), 1), &near);
        // The window's ground, end to end but for a few pixels: the bar ends above it.
        if (std::abs(most - ground) <= 2)
            return near * 50 >= inner.width() * 49 && band >= 8 ? band : 0;
    }
    return 0;
}

bool cancelRequested(void *flag, int)
{
    return static_cast<std::atomic_bool *>(flag)->load();
}

QString textOf(tesseract::ResultIterator &it, tesseract::PageIteratorLevel level)
{
    std::unique_ptr<char[]> raw(it.GetUTF8Text(level));
    return raw ? QString::fromUtf8(raw.get()).trimmed() : QString();
}

void clearPool()
{
    pool().clear();
}

int warmEngines()
{
    return pool().idleCount();
}

bool starts(const QString &path, const QStringList &languages, TextRecognizer::Level level)
{
    singleThreaded();
    const QString key = keyFor(languages, level);
    const quint64 generation = pool().generation();
    Engine engine = pool().acquire(key, [&] { return makeEngine(path, languages, level); });
    if (!engine)
        return false;
    pool().release(key, generation, std::move(engine));
    return true;
}

Result recognize(const QString &path, const QImage &image, double scale, const QStringList &languages,
    TextRecognizer::Level level, const CancelToken &cancel)
{
    singleThreaded();
    Result result;
    const QString key = keyFor(languages, level);
    const quint64 generation = pool().generation();
    Engine engine = pool().acquire(key, [&] { return makeEngine(path, languages, level); });
    if (!engine) {
        result.error = QStringLiteral("Tesseract did not start with the languages %1").arg(languages.join(u'+'));
        return result;
    }

    // Grey on white: a transparent background reads as white, as it shows in the editor. An
    // opaque image goes to grey directly, without a colour copy as large as the screen.
    QImage grey;
    if (image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        {
            QPainter painter(&flat);
            painter.drawImage(0, 0, image);
        }
        grey = flat.convertToFormat(QImage::Format_Grayscale8);
    } else {
        grey = image.convertToFormat(QImage::Format_Grayscale8);
    }
    // What lies inside a frame is read alone, as it reads without the frame, and placed on the page;
    // a window's title bar on its own, then the window.
    if (const QRect inner = insideFrame(grey); inner != grey.rect()) {
        pool().release(key, generation, std::move(engine));
        const int bar = inner.top() > 0 ? titleBarOf(grey, inner) : 0;
        std::vector<QRect> parts;
        if (bar > 0)
            parts.push_back(QRect(inner.left(), inner.top(), inner.width(), bar));
        parts.push_back(inner.adjusted(0, bar, 0, 0));
        const QSizeF page = grey.size();
        for (const QRect &part : parts) {
            Result read = recognize(path, grey.copy(part), scale, languages, level, cancel);
            if (!read.ok)
                return read;
            auto placed = [&](const QRectF &box) {
                return QRectF((part.left() + box.left() * part.width()) / page.width(),
                    (part.top() + box.top() * part.height()) / page.height(), box.width() * part.width() / page.width(),
                    box.height() * part.height() / page.height());
            };
            for (RecognizedContent::Line &line : read.lines) {
                line.boundingBox = placed(line.boundingBox);
                for (RecognizedContent::Word &word : line.words)
                    word.boundingBox = placed(word.boundingBox);
            }
            result.lines += read.lines;
        }
        result.ok = true;
        return result;
    }
    whitenStipple(grey);
    const QImage original = grey; // shares the pixels until the first write
    std::vector<uchar> onFlatGround;
    const std::vector<QRect> grounds = textDarkOnEveryGround(grey, onFlatGround);
    // Terminal glyphs are compared on the page as it is before lines are read and painted out.
    const QImage darkOnWhite = grey;
    std::vector<terminal_cells::ReadLine> readLines;
    // The boxes of the rows of dashes read from their bars.
    std::vector<QRectF> dashBoxes;
    // Finding the lines takes up to seconds on a page full of small text and cannot be cut short.
    if (cancel.isCancelled()) {
        pool().release(key, generation, std::move(engine));
        result.error = QStringLiteral("cancelled");
        return result;
    }
    // Screen pixels at about 96 dpi.
    engine->SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
    engine->SetSourceResolution(96);

    tesseract::ETEXT_DESC monitor;
    monitor.cancel = &cancelRequested;
    monitor.cancel_this = cancel.flag();
    const QSizeF page = grey.size();
    // Appends the words of the last recognition as lines, their boxes mapped from the recognised
    // image (`origin` and `factor` place it on the page) and normalized to the page.
    auto collect = [&](QPointF origin, double factor) {
        auto normalized = [&](int left, int top, int right, int bottom) {
            return QRectF((origin.x() + left / factor) / page.width(), (origin.y() + top / factor) / page.height(),
                (right - left) / factor / page.width(), (bottom - top) / factor / page.height());
        };
        std::unique_ptr<tesseract::ResultIterator> it(engine->GetIterator());
        if (!it || it->Empty(tesseract::RIL_WORD))
            return;
        {
            std::unique_ptr<tesseract::ResultIterator> symbols(engine->GetIterator());
            std::vector<terminal_cells::ReadLine> read = terminal_cells::readLines(*symbols, origin, factor);
            std::move(read.begin(), read.end(), std::back_inserter(readLines));
        }
        // Every word stays, however unsure Tesseract is of it: small light-on-dark text reads with
        // low confidence, and a hash or a path missing from the copied text is worse than a
        // misread character. Codes, which read as a scatter of such words, are taken out later.
        RecognizedContent::Line *line = nullptr;
        const qsizetype first = result.lines.size();
        do {
            int left = 0, top = 0, right = 0, bottom = 0;
            if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
                result.lines.append(RecognizedContent::Line());
                line = &result.lines.last();
                line->text = textOf(*it, tesseract::RIL_TEXTLINE);
                if (it->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom))
                    line->boundingBox = normalized(left, top, right, bottom);
            }
            const QString word = textOf(*it, tesseract::RIL_WORD);
            if (word.isEmpty())
                continue;
            if (line && it->BoundingBox(tesseract::RIL_WORD, &left, &top, &right, &bottom))
                line->words.append(RecognizedContent::Word { word, normalized(left, top, right, bottom) });
        } while (it->Next(tesseract::RIL_WORD));
        for (qsizetype i = first; i < result.lines.size(); ++i) {
            if (isMonospaced(result.lines[i]))
                straightenQuotes(result.lines[i]);
        }
    };
    // How many of the lines were read inside shapes of a button's size, the first ones read.
    qsizetype labelLines = 0;
    auto finish = [&](int status) {
        engine->SetPageSegMode(tesseract::PSM_SPARSE_TEXT);
        engine->Clear();
        if (cancel.isCancelled()) {
            pool().release(key, generation, std::move(engine));
            result.lines.clear();
            result.error = QStringLiteral("cancelled");
            return result;
        }
        if (status != 0) {
            result.lines.clear();
            result.error = QStringLiteral("Tesseract could not read the image");
            return result;
        }
        dropIconsOverLabels(result.lines, page, labelLines);
        dropIconsAndEdges(result.lines, page, darkOnWhite, labelLines);
        // A label read inside its shape is no terminal line, though it may stand in a terminal's
        // column at the height of its rows: its words were joined as a terminal's ("ResetAll").
        QList<RecognizedContent::Line> rest = result.lines.mid(labelLines);
        result.lines.resize(labelLines);
        rest.removeIf([](const RecognizedContent::Line &line) { return line.text.isEmpty(); });
        // A row of dashes read from its bars keeps its reading: a glyph's vote has "+" cells take
        // what the model read the "|" joined to them as ("l").
        std::vector<std::pair<qsizetype, RecognizedContent::Line>> dashLines;
        for (qsizetype i = 0; i < rest.size(); ++i) {
            if (std::find(dashBoxes.begin(), dashBoxes.end(), rest[i].boundingBox) != dashBoxes.end())
                dashLines.push_back({ i, rest[i] });
        }
        terminal_cells::readOnCells(darkOnWhite, rest, readLines);
        for (const auto &[i, line] : dashLines)
            rest[i] = line;
        joinSplitTerminalWords(rest);
        result.lines += rest;
        result.lines.removeIf([](const RecognizedContent::Line &line) { return line.text.isEmpty(); });
        pool().release(key, generation, std::move(engine));
        result.ok = true;
        return result;
    };

    // Text inside a shape of a button's size is read on its own, one line in its own ground, and
    // the shape painted out of the page: innermost first, so that the margin of a window cropped
    // around buttons is read after them and holds nothing more.
    {
        engine->SetPageSegMode(tesseract::PSM_SINGLE_LINE);
        // What was read so far, painted out of the page.
        std::vector<QRect> read;
        auto paintOut = [&](const QRect &area) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                std::memset(grey.scanLine(y) + area.left(), 255, size_t(area.width()));
            read.push_back(area);
        };
        // Reads the text of `crop`, the pixels of `box` on the page with the text dark on white,
        // as a line, if `surrounds(x, y)` (the shape, in the crop's pixels) surrounds it; paints
        // `painted` out of the page once words are read there. Returns Tesseract's status.
        auto readEnclosed = [&](const QRect &box, QImage crop, const auto &surrounds, const QRect &painted) {
            QRect ink;
            for (int y = 0; y < crop.height(); ++y) {
                const uchar *line = crop.constScanLine(y);
                for (int x = 0; x < crop.width(); ++x) {
                    if (line[x] < 128)
                        ink = ink.united(QRect(x, y, 1, 1));
                }
            }
            if (ink.isNull() || ink.height() < 5 || ink.width() < 3)
                return 0;
            // The shape must surround what it holds: letters of a heading that touch each other
            // are such a piece too, and the letters between them no line of their own.
            const QPoint centre = ink.center();
            bool left = false, right = false, above = false, below = false;
            for (int x = 0; x < ink.left(); ++x)
                left = left || surrounds(x, centre.y());
            for (int x = ink.right() + 1; x < crop.width(); ++x)
                right = right || surrounds(x, centre.y());
            for (int y = 0; y < ink.top(); ++y)
                above = above || surrounds(centre.x(), y);
            for (int y = ink.bottom() + 1; y < crop.height(); ++y)
                below = below || surrounds(centre.x(), y);
            if (!(left && right && above && below))
                return 0;
            ink = withoutIconAtEnds(crop, ink);
            // Only the text: what is left of the shape's shading or edge reads as a picture.
            const QRect kept = ink.adjusted(-2, -2, 2, 2);
            for (int y = 0; y < crop.height(); ++y) {
                uchar *line = crop.scanLine(y);
                for (int x = 0; x < crop.width(); ++x) {
                    if (!kept.contains(x, y))
                        line[x] = 255;
                }
            }
            // Each row of text a line of its own: a message of two rows framed in a box no higher
            // than a button read as one line came back garbled into one row. Rows are runs of
            // pixel rows holding ink; a run far lower than the highest (the dots of an "i", an
            // accent) belongs to the nearest row.
            struct Run
            {
                int top;
                int bottom;
            };
            std::vector<Run> runs;
            for (int y = kept.top(); y <= kept.bottom(); ++y) {
                const uchar *line = crop.constScanLine(std::clamp(y, 0, crop.height() - 1));
                bool inked = false;
                for (int x = std::max(0, kept.left()); x <= std::min(crop.width() - 1, kept.right()) && !inked; ++x)
                    inked = line[x] < 128;
                if (!inked || y < 0 || y >= crop.height())
                    continue;
                if (!runs.empty() && runs.back().bottom == y - 1)
                    runs.back().bottom = y;
                else
                    runs.push_back({ y, y });
            }
            int highest = 0;
            for (const Run &run : runs)
                highest = std::max(highest, run.bottom - run.top + 1);
            for (size_t k = 0; k < runs.size() && runs.size() > 1;) {
                if ((runs[k].bottom - runs[k].top + 1) * 5 >= highest * 2) {
                    ++k;
                    continue;
                }
                const int above = k > 0 ? runs[k].top - runs[k - 1].bottom : INT_MAX;
                const int below = k + 1 < runs.size() ? runs[k + 1].top - runs[k].bottom : INT_MAX;
                const size_t into = above <= below ? k - 1 : k + 1;
                runs[into] = { std::min(runs[into].top, runs[k].top), std::max(runs[into].bottom, runs[k].bottom) };
                runs.erase(runs.begin() + qsizetype(k));
                k = 0;
            }
            bool words = false;
            for (const Run &run : runs) {
                // The row with what lies between it and the rows beside it, up to a third of its
                // height: descenders and accents stay with their row.
                const int inkHeight = run.bottom - run.top + 1;
                const int top = std::max(0, run.top - std::max(2, inkHeight / 3));
                const int bottom = std::min(crop.height() - 1, run.bottom + std::max(2, inkHeight / 3));
                QImage row = runs.size() == 1 ? crop : crop.copy(0, top, crop.width(), bottom - top + 1);
                const int rowTop = runs.size() == 1 ? 0 : top;
                if (runs.size() > 1) {
                    // Ink of the rows beside it that reaches into its room.
                    for (int y = 0; y < row.height(); ++y) {
                        if (rowTop + y < run.top - 1 || rowTop + y > run.bottom + 1) {
                            const bool otherRow = std::any_of(runs.begin(), runs.end(), [&](const Run &other) {
                                return &other != &run && rowTop + y >= other.top && rowTop + y <= other.bottom;
                            });
                            if (otherRow)
                                std::memset(row.scanLine(y), 255, size_t(row.width()));
                        }
                    }
                }
                // Room of a line's height on every side: with less, the model lost the last letter
                // of a short label.
                const int margin = std::max(6, inkHeight);
                const QImage padded = withRoom(row, row.rect(), margin, margin, 255);
                const double factor = scale > 1.0 ? std::clamp(labelInkHeight / inkHeight, 1.0, maxLineScale) : 1.0;
                const QImage read = factor > 1.0 ? enlarged(padded, factor) : padded;
                engine->SetImage(read.constBits(), read.width(), read.height(), 1, int(read.bytesPerLine()));
                engine->SetSourceResolution(int(std::lround(96.0 * read.width() / padded.width())));
                const int status = engine->Recognize(&monitor);
                if (status != 0 || cancel.isCancelled())
                    return status;
                const qsizetype before = result.lines.size();
                collect(QPointF(box.topLeft() + QPoint(0, rowTop) - QPoint(margin, margin)),
                    double(read.width()) / padded.width());
                for (qsizetype i = before; i < result.lines.size(); ++i)
                    words = words || !result.lines[i].words.isEmpty();
            }
            if (!words)
                return 0;
            paintOut(painted);
            return 0;
        };

        // Shaded grounds first: a flat ground or a dark shape found later may hold one.
        for (const ShadedGround &shaded : shadedGrounds(original, onFlatGround)) {
            if (cancel.isCancelled())
                return finish(0);
            // With the edge around it, which on its own reads as brackets or a letter.
            const int status = readEnclosed(
                shaded.box, shaded.text,
                [&](int x, int y) { return shaded.ground[size_t(y) * size_t(shaded.box.width()) + size_t(x)] != 0; },
                shaded.box.adjusted(-2, -2, 2, 2) & grey.rect());
            if (status != 0 || cancel.isCancelled())
                return finish(status);
        }

        std::vector<QRect> boxes = enclosures(grey);
        for (const QRect &ground : grounds) {
            if (ground.height() >= 14 && ground.height() <= 56 && ground.width() >= ground.height())
                boxes.push_back(ground);
        }
        std::stable_sort(boxes.begin(), boxes.end(), [](const QRect &a, const QRect &b) {
            return qint64(a.width()) * a.height() < qint64(b.width()) * b.height();
        });
        for (const QRect &shape : boxes) {
            if (cancel.isCancelled())
                return finish(0);
            // With the edge around a ground, which the clearing below takes away whole, and which
            // on its own reads as brackets or a letter.
            const QRect box = shape.adjusted(-2, -2, 2, 2) & grey.rect();
            // A shape that is the whole region (a row of a terminal) is read without the slivers of
            // the rows above and below it that the region took in: read with them, its row came out
            // as letters it never held.
            if (box == grey.rect())
                paintOutCut(grey, cutByEdge(grey, {}));
            QImage crop = grey.copy(box);
            // A slab (a ground the flat search did not find): its text is what differs from it.
            std::vector<uchar> cleared;
            if (clearEdgeInk(crop, cleared) * 2 > qint64(box.width()) * box.height()) {
                crop = slabInside(original, box);
                // Not through the shading of the slab, which joins its letters to its edge. The
                // slab itself is what surrounds them.
                std::vector<uchar> edge;
                clearEdgeInk(crop, edge, 128);
            }
            // A frame around what was read already, with nothing else inside (the border of a
            // message whose rows were read on their ground, a scroll bar beside them): on its own
            // it reads as brackets.
            bool empty = true;
            for (int y = 0; y < crop.height() && empty; ++y) {
                const uchar *line = crop.constScanLine(y);
                empty = std::all_of(line, line + crop.width(), [](uchar value) { return value >= 128; });
            }
            if (empty) {
                if (std::any_of(
                        read.begin(), read.end(), [&](const QRect &area) { return box.contains(area.center()); }))
                    paintOut(box);
                continue;
            }
            const int status = readEnclosed(
                box, crop, [&](int x, int y) { return cleared[size_t(y) * size_t(crop.width()) + size_t(x)] != 0; },
                box);
            if (status != 0 || cancel.isCancelled())
                return finish(status);
        }
        labelLines = result.lines.size();
        paintOutEdges(grey);
        engine->SetPageSegMode(tesseract::PSM_SPARSE_TEXT);
        engine->SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
        engine->SetSourceResolution(96);
    }

    // The lines are found once, on the image as it is, and the page is recognised with them. Small
    // text reads far better enlarged, but enlarging the page costs the time and memory of several:
    // small lines are read on their own instead, enlarged in strips of a few rows, and taken out
    // of the page before it is read, so no line is read twice.
    std::vector<QRect> lines = terminal_cells::rowsApart(grey, textLinesWithRoom(*engine, grey));
    // A row the region's edge cuts through is left out, painted out of the page (across it: the
    // layout finds such a row in pieces, and what lies between them read as letters) so that no
    // later search reads it either. The lines are found again without it: beside it the layout
    // took the row next to it apart.
    if (const std::vector<QRect> cut = cutByEdge(grey, lines); !cut.empty()) {
        paintOutCut(grey, cut);
        lines = terminal_cells::rowsApart(grey, textLinesWithRoom(*engine, grey));
    }
    // A row of dashes alone is no line the layout finds.
    std::vector<DashRow> dashRows;
    if (scale > 1.0)
        lines = withDashes(grey, std::move(lines), dashRows);
    if (scale > 1.0 && lines.empty() && dashRows.empty()) {
        // Nothing found may be text too small to be found as it is.
        grey = grey.scaled(qRound(grey.width() * scale), qRound(grey.height() * scale), Qt::IgnoreAspectRatio,
            Qt::SmoothTransformation);
        engine->SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
        engine->SetSourceResolution(int(std::lround(96 * scale)));
        const int status = engine->Recognize(&monitor);
        if (status == 0 && !cancel.isCancelled())
            collect({}, double(grey.width()) / page.width());
        return finish(status);
    }
    if (scale <= 1.0) {
        const int status = engine->Recognize(&monitor);
        if (status == 0 && !cancel.isCancelled())
            collect({}, 1.0);
        return finish(status);
    }

    const QRect bounds = grey.rect();
    // Reads the small rows among `pieces` enlarged, in strips, and paints them over on the page so
    // that nothing reads twice. Fails with Tesseract's status.
    auto readSmallRows = [&](const std::vector<QRect> &pieces) {
        // A line no higher than a mark (a run of dashes the layout found beside no row it could
        // be judged by) is left on the page: a strip of it has no ground around it, so its own ink
        // was taken for the ground, the strip inverted and read as junk ("Ch i _ VCCCUCUlChmhlm",
        // "0 lll I I CCC aS lll"), and the dashes painted over in their own colour as one bar.
        std::vector<QRect> small;
        for (const QRect &row : rowsOf(pieces, grounds)) {
            if (textHeight(grey, row) < smallLineHeight && row.height() > markHeight)
                small.push_back(withBarsBelow(grey, withInkBeside(grey, row)));
        }
        // Pieces of a table's row join before its rules are looked for beyond them.
        small = joinedRows(std::move(small));
        for (QRect &row : small)
            row = withRulesBeside(grey, row, grounds);
        const std::vector<Strip> strips = stripsOf(joinedRows(small));
        // Several rows at once keep the context that a single line lacks at its ends.
        for (const Strip &strip : strips) {
            if (cancel.isCancelled())
                return 0;
            // A margin of most of a row above and below, and of a row's height on either side, keeps
            // punctuation at the edges from reading as specks there. It is as wide where the strip
            // lies at the page's edge, filled with the ground: rows without it, in a region cropped
            // close, read worse than the same rows in a larger region.
            const int height = strip.rows.front().height();
            const QRect area = strip.box.adjusted(-height, -height * 3 / 4, height, height * 3 / 4);
            // Only the strip's own rows: parts of the rows around it read as words of their own.
            const int background = backgroundOf(grey, area & bounds);
            QImage crop(area.size(), QImage::Format_Grayscale8);
            crop.fill(uint(background));
            for (const QRect &row : strip.rows) {
                const QRect kept = keptAround(row) & area & bounds;
                for (int y = kept.top(); y <= kept.bottom(); ++y)
                    std::memcpy(crop.scanLine(y - area.top()) + (kept.left() - area.left()),
                        grey.constScanLine(y) + kept.left(), size_t(kept.width()));
            }
            // Underscores only: a faint bar over a row is the sliver of another.
            for (const QRect &row : strip.rows) {
                const QRect below = QRect(QPoint(row.left(), row.center().y()), keptAround(row).bottomRight());
                strengthenFaintBars(crop, below.translated(-area.topLeft()), background, std::max(4, height / 3));
            }
            crop = enlarged(crop, strip.scale);
            // Light text on dark reads dark on light: Tesseract otherwise reads each such line
            // twice, the second time inverted.
            if (background < 128)
                crop.invertPixels();
            // A strip of one row is one line: read as a block, a single bold word ("General") came
            // back as nothing.
            engine->SetPageSegMode(strip.rows.size() == 1 ? tesseract::PSM_SINGLE_LINE : tesseract::PSM_SINGLE_BLOCK);
            engine->SetImage(crop.constBits(), crop.width(), crop.height(), 1, int(crop.bytesPerLine()));
            engine->SetSourceResolution(int(std::lround(96.0 * crop.width() / area.width())));
            const int status = engine->Recognize(&monitor);
            if (status != 0 || cancel.isCancelled())
                return status;
            const qsizetype before = result.lines.size();
            collect(area.topLeft(), double(crop.width()) / area.width());
            // What the margins took in of text nearby is read with its own rows.
            const QRectF own = QRectF(strip.box).adjusted(-1, -1, 1, 1);
            for (qsizetype i = result.lines.size() - 1; i >= before; --i) {
                const QRectF box = result.lines[i].boundingBox;
                if (!own.contains(QPointF(box.center().x() * page.width(), box.center().y() * page.height())))
                    result.lines.removeAt(i);
            }
        }
        for (const Strip &strip : strips) {
            for (const QRect &row : strip.rows) {
                const QRect area = keptAround(row) & bounds;
                const int background = backgroundOf(grey, area);
                for (int y = area.top(); y <= area.bottom(); ++y)
                    std::memset(grey.scanLine(y) + area.left(), background, size_t(area.width()));
            }
        }
        return 0;
    };
    // Rows of dashes are painted out of the page first: the crosses of a row of "+-----+" reach
    // into the rows beside it, and read there as "|".
    for (const DashRow &row : dashRows) {
        const int background = backgroundOf(grey, row.ink.adjusted(-2, -2, 2, 2) & bounds);
        for (int y = row.ink.top(); y <= row.ink.bottom(); ++y)
            std::memset(grey.scanLine(y) + row.ink.left(), background, size_t(row.ink.width()));
    }
    int status = readSmallRows(lines);
    if (status != 0 || cancel.isCancelled())
        return finish(status);
    // Rows of dashes are read from their bars.
    // They stand on the terminal's cells like any line read there, each dash one symbol.
    for (const DashRow &row : dashRows) {
        const QRectF box(double(row.box.left()) / page.width(), double(row.box.top()) / page.height(),
            double(row.box.width()) / page.width(), double(row.box.height()) / page.height());
        result.lines.append(RecognizedContent::Line { row.text, box, { RecognizedContent::Word { row.text, box } } });
        dashBoxes.push_back(box);
        terminal_cells::ReadLine read { QRectF(row.box), {} };
        for (size_t i = 0; i < row.dashes.size(); ++i)
            read.symbols.push_back({ QString(row.text.at(qsizetype(i))), QRectF(row.dashes[i]) });
        readLines.push_back(std::move(read));
    }
    status = readSmallRows(inkRows(grey, smallLineHeight, lines));
    if (status != 0 || cancel.isCancelled())
        return finish(status);

    // The rest of the page: larger text, and what the first layout did not find among the small
    // rows (a short word alone at the end of a row, a piece of a faint line), only the part that
    // still holds ink. On a page of small text the rest is such pieces alone, which the layout
    // does not find reliably at the page's own size ("Off" alone at the end of a row never was):
    // it is read enlarged, within a budget of pixels. Otherwise it is read at its own size, as
    // larger text reads best and soonest, and small lines found there are read again, enlarged.
    QRect rest;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (line[x] < 128) {
                if (rest.isNull()) {
                    rest = QRect(x, y, 1, 1);
                } else {
                    rest.setLeft(std::min(rest.left(), x));
                    rest.setRight(std::max(rest.right(), x));
                    rest.setBottom(y);
                }
            }
        }
    }
    if (rest.isNull())
        return finish(0);
    const std::vector<QRect> rows = rowsOf(lines, grounds);
    const bool largeRows = std::any_of(
        rows.begin(), rows.end(), [&](const QRect &row) { return textHeight(grey, row) >= smallLineHeight; });
    // Text close to the edge of the image read gains specks there ("‘The").
    rest = largeRows ? bounds : rest.adjusted(-16, -16, 16, 16) & bounds;
    const double restScale
        = largeRows ? 1.0 : std::clamp(std::sqrt(restPixelBudget / (double(rest.width()) * rest.height())), 1.0, scale);
    // With room of its ground above and below it: at the page's edge the model read an underscore
    // two pixels above it as a space ("LOG LEVEL") and lost the end of a line ("'fix: handle user
    // id"). Room beside it lost the last word of a terminal's first row instead ("wc -l").
    const QImage restCrop = withRoom(grey, rest, 0, restRoom, uchar(backgroundOf(grey, rest)));
    const QImage restImage = restScale > 1.0 ? enlarged(restCrop, restScale) : restCrop;
    engine->SetPageSegMode(tesseract::PSM_SPARSE_TEXT);
    engine->SetImage(restImage.constBits(), restImage.width(), restImage.height(), 1, int(restImage.bytesPerLine()));
    engine->SetSourceResolution(int(std::lround(96 * restScale)));
    status = engine->Recognize(&monitor);
    if (status != 0 || cancel.isCancelled())
        return finish(status);
    const double restFactor = double(restImage.width()) / restCrop.width();
    const qsizetype before = result.lines.size();
    collect(QPointF(rest.topLeft() - QPoint(0, restRoom)), restFactor);
    if (restScale > 1.0)
        return finish(0);
    std::vector<QRect> missed;
    for (qsizetype i = result.lines.size() - 1; i >= before; --i) {
        const QRectF box = result.lines[i].boundingBox;
        const QRect pixels(
            QPoint(int(std::floor(box.left() * page.width())), int(std::floor(box.top() * page.height()))),
            QPoint(int(std::ceil(box.right() * page.width())) - 1, int(std::ceil(box.bottom() * page.height())) - 1));
        if (pixels.height() < smallLineHeight) {
            missed.push_back(pixels);
            result.lines.removeAt(i);
        }
    }
    if (missed.empty())
        return finish(0);
    const qsizetype reread = result.lines.size();
    status = readSmallRows(missed);
    // A taller line of the rest may hold words of a small row read again (the outline of a tile
    // taken with the start of its label, "| | Full", and the label read again, "Full Screen"): on
    // such a row the enlarged reading stands alone, else its words come twice.
    for (qsizetype i = before; i < reread; ++i) {
        RecognizedContent::Line &line = result.lines[i];
        const qsizetype words = line.words.size();
        line.words.removeIf([&](const RecognizedContent::Word &word) {
            for (qsizetype k = reread; k < result.lines.size(); ++k) {
                if (result.lines[k].boundingBox.contains(word.boundingBox.center()))
                    return true;
            }
            return false;
        });
        if (line.words.size() == words)
            continue;
        QStringList texts;
        for (const RecognizedContent::Word &word : std::as_const(line.words))
            texts.append(word.text);
        line.text = texts.join(u' ');
    }
    return finish(status);
}

const Module module { Module::currentVersion, &recognize, &starts, &clearPool, &warmEngines };

} // namespace

} // namespace glimark::tesseract_lines

extern "C" Q_DECL_EXPORT const glimark::tesseract_lines::Module *glimark_tesseract_module()
{
    return &glimark::tesseract_lines::module;
}
