// The part of text recognition that needs Tesseract, built as the module TesseractLines loads.
#include "Text/TesseractModule.h"

#include <algorithm>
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
    return engine;
}

// Lines lower than this read markedly worse as they are (measured on interface and terminal
// text of 9 to 16 pixels: 0.93 of the characters right at 10 pixels, at least 0.97 from 11).
constexpr int smallLineHeight = 11;

// The text lines the layout finds, in the image's pixels.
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

    // The lines are found once, on the image as it is. Small text reads far better enlarged, but
    // enlarging the page costs the time and memory of several. The page is recognised with the
    // lines already found; when a few of them are small, those are read again on their own,
    // enlarged. A page of mostly small text (a terminal) is enlarged whole: read line by line, its
    // punctuation came through markedly worse.
    const std::vector<QRect> lines = textLines(*engine);
    const auto small
        = std::count_if(lines.begin(), lines.end(), [](const QRect &line) { return line.height() < smallLineHeight; });
    if (scale > 1.0 && (lines.empty() || 2 * small >= qsizetype(lines.size()))) {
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
    // The page as it is, with the lines already found.
    const int status = engine->Recognize(&monitor);
    if (status != 0 || cancel.isCancelled())
        return finish(status);
    collect({}, 1.0);
    if (scale <= 1.0 || small == 0)
        return finish(0);

    // Then each small line again on its own, enlarged, in place of what the page read there.
    std::vector<QRect> smallLines;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(smallLines),
        [](const QRect &line) { return line.height() < smallLineHeight; });
    result.lines.removeIf([&](const RecognizedContent::Line &line) {
        const QPointF centre(
            line.boundingBox.center().x() * page.width(), line.boundingBox.center().y() * page.height());
        return std::any_of(smallLines.begin(), smallLines.end(),
            [&centre](const QRect &found) { return QRectF(found).contains(centre); });
    });
    engine->SetPageSegMode(tesseract::PSM_SINGLE_LINE);
    const QRect bounds = grey.rect();
    for (const QRect &found : smallLines) {
        if (cancel.isCancelled())
            return finish(0);
        // A margin of a pixel or so above and below keeps the neighbouring lines out; one of a
        // line's height on either side keeps punctuation at the ends from reading as specks at
        // the edge.
        const int margin = std::max(1, found.height() / 8);
        const int side = std::max(4, found.height());
        const QRect area = found.adjusted(-side, -margin, side, margin) & bounds;
        const QImage crop = grey.copy(area).scaled(qRound(area.width() * scale), qRound(area.height() * scale),
            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        engine->SetImage(crop.constBits(), crop.width(), crop.height(), 1, int(crop.bytesPerLine()));
        engine->SetSourceResolution(int(std::lround(96 * scale)));
        const int lineStatus = engine->Recognize(&monitor);
        if (lineStatus != 0 || cancel.isCancelled())
            return finish(lineStatus);
        collect(area.topLeft(), scale);
    }
    return finish(0);
}

const Module module { Module::currentVersion, &recognize, &starts, &clearPool, &warmEngines };

} // namespace

} // namespace glimark::tesseract_lines

extern "C" Q_DECL_EXPORT const glimark::tesseract_lines::Module *glimark_tesseract_module()
{
    return &glimark::tesseract_lines::module;
}
