// The part of text recognition that needs Tesseract, built as the module TesseractLines loads.
#include "Text/TesseractModule.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <QFile>
#include <QLoggingCategory>
#include <QPainter>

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

// Lines lower than this read markedly worse as they are (measured on interface and terminal
// text of 9 to 16 pixels: 0.93 of the characters right at 10 pixels, at least 0.97 from 11).
constexpr int smallLineHeight = 11;

// How much small lines are enlarged at most. Read in strips, terminal text of 9 and 10 pixels came
// through better at 1.7 times than at 2 (86 % of the words against 84 %), in less time.
constexpr double smallLineScale = 1.7;

// Rows of small text read together: fewer rows lost punctuation (a quote, a semicolon) that a
// neighbouring row makes clear, more took longer without reading better.
constexpr int rowsPerStrip = 4;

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

// The small lines: those lower than `smallLineHeight`, unless they are a piece of a row of larger
// text (a time or a number without tall letters in a line of ordinary text).
std::vector<QRect> smallLinesOf(const std::vector<QRect> &lines)
{
    auto isSmall = [](const QRect &line) { return line.height() < smallLineHeight; };
    std::vector<QRect> small;
    for (const QRect &line : lines) {
        if (!isSmall(line))
            continue;
        const int reach = 2 * line.height();
        const bool inLargerRow = std::any_of(lines.begin(), lines.end(), [&](const QRect &other) {
            if (isSmall(other))
                return false;
            const int overlap = std::min(line.bottom(), other.bottom()) - std::max(line.top(), other.top()) + 1;
            const int gap = std::max(other.left() - line.right(), line.left() - other.right());
            return 2 * overlap >= line.height() && gap <= reach;
        });
        if (!inLargerRow)
            small.push_back(line);
    }
    return small;
}

// Consecutive rows of small text in one column, read as one image.
struct Strip
{
    std::vector<QRect> rows;
    QRect box;
};

std::vector<Strip> stripsOf(std::vector<QRect> lines)
{
    std::stable_sort(lines.begin(), lines.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    std::vector<Strip> strips;
    for (const QRect &piece : lines) {
        const int reach = 2 * piece.height();
        auto joins = [&](Strip &strip) {
            const QRect &row = strip.rows.back();
            if (strip.box.left() - reach > piece.right() || piece.left() > strip.box.right() + reach)
                return false;
            if (piece.top() < row.bottom() - row.height() / 2) {
                strip.rows.back() = row.united(piece);
            } else if (piece.top() - row.bottom() <= reach && int(strip.rows.size()) < rowsPerStrip) {
                strip.rows.push_back(piece);
            } else {
                return false;
            }
            strip.box = strip.box.united(piece);
            return true;
        };
        bool joined = false;
        for (Strip &strip : strips) {
            if (joins(strip)) {
                joined = true;
                break;
            }
        }
        if (!joined)
            strips.push_back({ { piece }, piece });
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

// Panels of light text on a dark ground (a terminal, a dark sidebar) inside a light page: the
// layout binarises the page as a whole and finds only scraps of their letters, so a terminal read
// on a settings page came out garbled while its crop read perfectly. Such panels are inverted on
// the recogniser's grey copy first, and the whole page reads dark on light. A page that is mostly
// dark is left as it is: Tesseract reads a dark page whole.
void invertDarkPanels(QImage &grey)
{
    constexpr int cell = 8;
    constexpr int darkGrey = 100;
    const int columns = grey.width() / cell;
    const int rows = grey.height() / cell;
    if (columns < 6 || rows < 3)
        return;
    // A cell lies on a dark ground when most of its pixels are dark: light letters cover less of
    // one than the ground does, and dark letters on a light ground cover far less.
    std::vector<uchar> dark(size_t(columns) * size_t(rows), 0);
    for (int row = 0; row < rows; ++row) {
        std::vector<int> counts(size_t(columns), 0);
        for (int y = row * cell; y < (row + 1) * cell; ++y) {
            const uchar *line = grey.constScanLine(y);
            for (int x = 0; x < columns * cell; ++x)
                counts[size_t(x / cell)] += line[x] < darkGrey;
        }
        for (int column = 0; column < columns; ++column)
            dark[size_t(row) * size_t(columns) + size_t(column)] = counts[size_t(column)] * 5 >= cell * cell * 3;
    }

    const qint64 pageCells = qint64(columns) * rows;
    std::vector<int> stack;
    for (int start = 0; start < columns * rows; ++start) {
        if (dark[size_t(start)] != 1)
            continue;
        // One panel: the dark cells joined to this one, marked as seen.
        int left = columns, top = rows, right = -1, bottom = -1;
        qint64 count = 0;
        stack.assign(1, start);
        dark[size_t(start)] = 2;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int x = at % columns;
            const int y = at / columns;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            ++count;
            for (const auto &[dx, dy] : { std::pair(-1, 0), std::pair(1, 0), std::pair(0, -1), std::pair(0, 1) }) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= columns || ny >= rows)
                    continue;
                uchar &next = dark[size_t(ny) * size_t(columns) + size_t(nx)];
                if (next == 1) {
                    next = 2;
                    stack.push_back(ny * columns + nx);
                }
            }
        }
        const int width = right - left + 1;
        const int height = bottom - top + 1;
        const qint64 boxCells = qint64(width) * height;
        // Panels are rectangles large enough for a few lines; a dark picture, a heading's thick
        // stroke or an icon is neither, and most of a dark page is the page itself.
        if (width < 6 || height < 3 || count * 5 < boxCells * 4 || boxCells * 2 > pageCells)
            continue;
        // The panel's edges to the pixel: the cells found lie inside it, up to a cell short.
        QRect panel(left * cell, top * cell, width * cell, height * cell);
        auto columnIsDark = [&](int x) {
            int count = 0;
            for (int y = panel.top(); y <= panel.bottom(); ++y)
                count += grey.constScanLine(y)[x] < darkGrey;
            return count * 2 > panel.height();
        };
        auto rowIsDark = [&](int y) {
            const uchar *line = grey.constScanLine(y);
            int count = 0;
            for (int x = panel.left(); x <= panel.right(); ++x)
                count += line[x] < darkGrey;
            return count * 2 > panel.width();
        };
        for (int steps = 0; steps < cell && panel.left() > 0 && columnIsDark(panel.left() - 1); ++steps)
            panel.setLeft(panel.left() - 1);
        for (int steps = 0; steps < cell && panel.right() < grey.width() - 1 && columnIsDark(panel.right() + 1);
             ++steps)
            panel.setRight(panel.right() + 1);
        for (int steps = 0; steps < cell && panel.top() > 0 && rowIsDark(panel.top() - 1); ++steps)
            panel.setTop(panel.top() - 1);
        for (int steps = 0; steps < cell && panel.bottom() < grey.height() - 1 && rowIsDark(panel.bottom() + 1);
             ++steps)
            panel.setBottom(panel.bottom() + 1);
        for (int y = panel.top(); y <= panel.bottom(); ++y) {
            uchar *line = grey.scanLine(y);
            for (int x = panel.left(); x <= panel.right(); ++x)
                line[x] = uchar(255 - line[x]);
        }
    }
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
    invertDarkPanels(grey);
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
        // Every word stays, however unsure Tesseract is of it: small light-on-dark text reads with
        // low confidence, and a hash or a path missing from the copied text is worse than a
        // misread character. Codes, which read as a scatter of such words, are taken out later.
        RecognizedContent::Line *line = nullptr;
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
    };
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
        result.lines.removeIf([](const RecognizedContent::Line &line) { return line.text.isEmpty(); });
        pool().release(key, generation, std::move(engine));
        result.ok = true;
        return result;
    };

    // The lines are found once, on the image as it is, and the page is recognised with them. Small
    // text reads far better enlarged, but enlarging the page costs the time and memory of several:
    // small lines are read on their own instead, enlarged in strips of a few rows, and taken out
    // of the page before it is read, so no line is read twice.
    const std::vector<QRect> lines = textLines(*engine);
    const std::vector<QRect> small = scale > 1.0 ? smallLinesOf(lines) : std::vector<QRect>();
    if (scale > 1.0 && lines.empty()) {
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
    if (small.empty()) {
        const int status = engine->Recognize(&monitor);
        if (status == 0 && !cancel.isCancelled())
            collect({}, 1.0);
        return finish(status);
    }

    // Several rows at once keep the context that a single line lacks at its ends.
    engine->SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
    const double stripScale = std::min(scale, smallLineScale);
    const QRect bounds = grey.rect();
    for (const Strip &strip : stripsOf(small)) {
        if (cancel.isCancelled())
            return finish(0);
        // A margin of most of a row above and below, and of a row's height on either side, keeps
        // punctuation at the edges from reading as specks there.
        const int height = strip.rows.front().height();
        const QRect area = strip.box.adjusted(-height, -height * 3 / 4, height, height * 3 / 4) & bounds;
        QImage crop = grey.copy(area).scaled(qRound(area.width() * stripScale), qRound(area.height() * stripScale),
            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Light text on dark reads dark on light: Tesseract otherwise reads each such line twice,
        // the second time inverted.
        if (backgroundOf(grey, area) < 128)
            crop.invertPixels();
        engine->SetImage(crop.constBits(), crop.width(), crop.height(), 1, int(crop.bytesPerLine()));
        engine->SetSourceResolution(int(std::lround(96 * stripScale)));
        const int status = engine->Recognize(&monitor);
        if (status != 0 || cancel.isCancelled())
            return finish(status);
        const qsizetype before = result.lines.size();
        collect(area.topLeft(), stripScale);
        // What the margins took in of larger text nearby is read with the page.
        const QRectF own = QRectF(strip.box).adjusted(-1, -1, 1, 1);
        for (qsizetype i = result.lines.size() - 1; i >= before; --i) {
            const QRectF box = result.lines[i].boundingBox;
            if (!own.contains(QPointF(box.center().x() * page.width(), box.center().y() * page.height())))
                result.lines.removeAt(i);
        }
    }
    if (small.size() == lines.size())
        return finish(0);

    // The rest of the page, the small lines painted over with their background. The image is the
    // recognizer's own grey copy, or shares the caller's pixels and is copied once here.
    for (const QRect &line : small) {
        const QRect area = line.adjusted(-1, -1, 1, 1) & bounds;
        const int background = backgroundOf(grey, area);
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::memset(grey.scanLine(y) + area.left(), background, size_t(area.width()));
    }
    engine->SetPageSegMode(tesseract::PSM_SPARSE_TEXT);
    engine->SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
    engine->SetSourceResolution(96);
    const int status = engine->Recognize(&monitor);
    if (status == 0 && !cancel.isCancelled())
        collect({}, 1.0);
    return finish(status);
}

const Module module { Module::currentVersion, &recognize, &starts, &clearPool, &warmEngines };

} // namespace

} // namespace glimark::tesseract_lines

extern "C" Q_DECL_EXPORT const glimark::tesseract_lines::Module *glimark_tesseract_module()
{
    return &glimark::tesseract_lines::module;
}
