// `glimark-recognize IMAGE` against `tesseract IMAGE -`, each a process of its own with
// OMP_THREAD_LIMIT=1, in turns on 1080p screenshots of known text: interface text of 11 to 14 px
// in four columns, a dark terminal at 9 and 10 px in two panes, a page set in three columns, and a
// settings window beside a dark terminal panel ("words_panel" against "words_crop": the panel's
// words read on the page and cropped alone).
// Counters: the medians (and ranges) of the per-turn ratios of time ("ratio") and peak memory
// ("memory_ratio"), and what each reads right: the characters of the sorted words
// ("accuracy_ours", "accuracy_cli") and the words ("words_ours", "words_cli"). With
// GLIMARK_RECOGNIZE_BEFORE naming another build's glimark-recognize, that one takes its turn in
// every round as well ("ratio_before", "memory_before", "words_before"), for before and after
// figures from one run. BM_Fast_VsAccurate times `--fast` against the accurate level the same way,
// on the interface screenshot of 13 px text and on the same shrunk to 10 px text, which the
// accurate level enlarges. Peak memory comes from GNU time (scripts/setup installs it).
//
// Reading order differs (the command line reads column by column), so accuracy compares words
// regardless of order.
//
// BM_Regions_VsTesseract reads a settings window beside a dark terminal (its terminal at 10, 11 and
// 12 px) the same way and scores each part line by line: for every expected line the closest run
// of whole words anywhere in the output, 1 − edit distance / length ("interface", "secondary",
// "buttons", "terminal", each "_ours", "_cli" and, with GLIMARK_RECOGNIZE_BEFORE, "_before"), the
// button labels read exactly ("labels_*", of 4) and the words read that are on no line
// ("invented_*").
//
// BM_InApp_VsTesseract times Edit › Copy Text from Image in the running program (`glimark IMAGE`,
// folders of its own, the menu opened with xdotool) against glimark-recognize and the tesseract
// command line on the same image, in turns (the settings window with its terminal at 11 px, and a
// 1080p capture of a desktop with only an icon on it): "seconds_app" from the command to the
// clipboard as the program reports it, "wall_app" from the key press until that report, and their
// ratios to tesseract's time in the same round ("ratio_app", "ratio_ours", "app_vs_ours"). It
// needs an X server with a window manager and a session bus, e.g. `xvfb-run -a -s "-screen 0
// 1920x1080x24" dbus-run-session -- bash scripts/with-wm build/bench/recognize/bench_recognize
// --benchmark_filter=InApp`.

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "Text/TextRecognizer.h"
#include "OwnWindowScreens.h"
#include "ScreenCorpus.h"
#include "TextFixtures.h"
#include "XClientScreens.h"

namespace {

using namespace glimark;
using Clock = std::chrono::steady_clock;

struct Run
{
    double seconds = 0;
    double peakKiB = 0;
    QString text;
};

// The program under GNU time, which reports the peak of the program alone; a child started from
// this process directly would report this process's peak.
Run run(const QString &program, const QStringList &arguments)
{
    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("peak"));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    const auto start = Clock::now();
    process.start(QStringLiteral("time"),
        QStringList { QStringLiteral("-f"), QStringLiteral("%M"), QStringLiteral("-o"), report, program } + arguments);
    process.waitForFinished(-1);
    Run result;
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    result.text = QString::fromUtf8(process.readAllStandardOutput());
    QFile file(report);
    if (process.exitCode() == 0 && file.open(QIODevice::ReadOnly))
        result.peakKiB = file.readAll().trimmed().toDouble();
    return result;
}

QString sortedWords(const QString &text)
{
    QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    words.sort();
    return words.join(u' ');
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Words right, from 0 to 1: the expected words found, each as often as it is expected.
double wordAccuracy(const QString &expected, const QString &actual)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QHash<QString, int> found;
    for (const QString &word : actual.split(space, Qt::SkipEmptyParts))
        ++found[word];
    const QStringList words = expected.split(space, Qt::SkipEmptyParts);
    qsizetype right = 0;
    for (const QString &word : words) {
        if (int &count = found[word]; count > 0) {
            --count;
            ++right;
        }
    }
    return words.isEmpty() ? 1.0 : double(right) / double(words.size());
}

// An image of known text and that text.
struct Page
{
    QImage image;
    QString text;
};

constexpr QSize screen(1920, 1080);

// Interface text as a busy screen shows it: four columns of labels and sentences at 11, 12, 13
// and 14 px, dark on light.
Page interfacePage()
{
    Page page { QImage(screen, QImage::Format_RGB32), {} };
    page.image.fill(QColor(0xf5, 0xf5, 0xf7));
    QPainter painter(&page.image);
    painter.setPen(QColor(0x1d, 0x1d, 0x1f));
    const QStringList lines = test::interfaceLines();
    QStringList drawn;
    for (int column = 0; column < 4; ++column) {
        const int pixelSize = 11 + column;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixelSize);
        painter.setFont(font);
        for (int y = 30; y < screen.height() - 10; y += 2 * pixelSize) {
            const QString &line = lines[(drawn.size() * 3 + column) % lines.size()];
            painter.drawText(QPoint(20 + column * 475, y), line);
            drawn.append(line);
        }
    }
    page.text = drawn.join(u'\n');
    return page;
}

// A terminal in a dark theme split in two panes, 9 px text on the left and 10 px on the right:
// listings, hashes, paths and numbers that must come through whole.
Page terminalPage()
{
    const QStringList lines = {
        QStringLiteral("commit 4b825dc642cb6eb9a060e54bf8d69288fbee4904"),
        QStringLiteral("Author: Dana Kim <dana.kim@example.org>"),
        QStringLiteral("Date: Tue Mar 14 09:26:53 2023 +0100"),
        QStringLiteral("sha256 e3b0c44298fc1c149afbf4c8996fb924 build/release.tar.gz"),
        QStringLiteral("drwxr-xr-x 2 dana staff 4096 Mar 14 09:12 include"),
        QStringLiteral("-rw-r--r-- 1 dana staff 18342 Mar 14 09:26 CMakeLists.txt"),
        QStringLiteral("PS C:\\Program Files (x86)\\Contoso\\bin> .\\setup.exe /quiet"),
        QStringLiteral("Saved C:\\Users\\dana.k\\AppData\\Local\\Temp\\~df3A2.tmp"),
        QStringLiteral("Call +1 (415) 555-0132 or +44 20 7946 0958"),
        QStringLiteral("tcp 0 0 192.168.1.20:443 10.0.0.7:51234 ESTABLISHED"),
        QStringLiteral("make[2]: Leaving directory '/home/dana/src/glimark/build'"),
        QStringLiteral("error: expected ';' after return statement at line 214"),
    };
    Page page { QImage(screen, QImage::Format_RGB32), {} };
    page.image.fill(QColor(0x1e, 0x1e, 0x1e));
    QPainter painter(&page.image);
    painter.setPen(QColor(0xcc, 0xcc, 0xcc));
    QStringList drawn;
    for (int pane = 0; pane < 2; ++pane) {
        const int pixelSize = 9 + pane;
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(pixelSize);
        painter.setFont(font);
        for (int y = 16; y < screen.height() - 8; y += pixelSize + 5) {
            const QString &line = lines[(drawn.size() * 5 + pane) % lines.size()];
            painter.drawText(QPoint(8 + pane * 960, y), line);
            drawn.append(line);
        }
    }
    page.text = drawn.join(u'\n');
    return page;
}

// A page set in three columns of 14 px serif text, as an article or a manual shows it.
Page columnsPage()
{
    const QStringList sentences = {
        QStringLiteral("The committee met on Thursday to review the budget for the coming year."),
        QStringLiteral("Most of the savings come from sharing one office between two teams."),
        QStringLiteral("Members asked how the new schedule would affect the evening service."),
        QStringLiteral("A short survey of residents will be published before the next meeting."),
        QStringLiteral("Results from the pilot were mixed, with strong gains in the north."),
        QStringLiteral("Several speakers pointed out that the bridge repairs are overdue."),
        QStringLiteral("The report recommends a review of all contracts older than five years."),
    };
    Page page { QImage(screen, QImage::Format_RGB32), {} };
    page.image.fill(Qt::white);
    QPainter painter(&page.image);
    painter.setPen(QColor(0x20, 0x20, 0x20));
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(14);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    constexpr int columnWidth = 560;
    const int lineHeight = metrics.height() + 6;
    QStringList drawn;
    int sentence = 0;
    for (int column = 0; column < 3; ++column) {
        const int x = 60 + column * (columnWidth + 50);
        int y = 60;
        while (y < screen.height() - 60) {
            // A paragraph of four sentences, broken into lines that fit the column.
            QStringList words;
            for (int i = 0; i < 4; ++i)
                words += sentences[sentence++ % sentences.size()].split(u' ');
            QString line;
            for (const QString &word : std::as_const(words)) {
                const QString longer = line.isEmpty() ? word : line + u' ' + word;
                if (metrics.horizontalAdvance(longer) <= columnWidth || line.isEmpty()) {
                    line = longer;
                    continue;
                }
                if (y >= screen.height() - 60)
                    break;
                painter.drawText(QPoint(x, y), line);
                drawn.append(line);
                y += lineHeight;
                line = word;
            }
            if (!line.isEmpty() && y < screen.height() - 60) {
                painter.drawText(QPoint(x, y), line);
                drawn.append(line);
            }
            y += 2 * lineHeight;
        }
    }
    page.text = drawn.join(u'\n');
    return page;
}

// A settings window beside a dark terminal panel (11 px monospace, grey on near black): the panel's
// lines must read as well as the panel cropped alone.
Page panelPage()
{
    const test::PageWithTerminal source = test::pageWithTerminal();
    return Page { source.image, (source.interfaceLines + source.terminalLines).join(u'\n') };
}

const char *const pageNames[]
    = { "interface 11-14 px", "terminal 9-10 px", "three columns", "dark panel on a light page" };

Page pageOf(int kind)
{
    switch (kind) {
    case 0:
        return interfacePage();
    case 1:
        return terminalPage();
    case 2:
        return columnsPage();
    default:
        return panelPage();
    }
}

// The screenshot as it is (13 px text), or shrunk to `percent` for smaller text.
struct Fixture
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("screen.png"));
    QString expected;

    explicit Fixture(int percent)
    {
        const QSize size(1920, 1080);
        QImage image = test::interfaceScreenshot(size);
        if (percent != 100)
            image = image.scaled(size * percent / 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.save(path);
        expected = sortedWords(test::interfaceScreenshotText(size));
    }
};

bool ready(benchmark::State &state)
{
    for (const char *tool : { "time", "tesseract" }) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
            state.SkipWithError((std::string(tool) + " is not installed (scripts/setup)").c_str());
            return false;
        }
    }
    return true;
}

void BM_Recognize_VsTesseract(benchmark::State &state)
{
    if (!ready(state))
        return;
    const int kind = int(state.range(0));
    state.SetLabel(pageNames[kind]);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("screen.png"));
    const Page page = pageOf(kind);
    page.image.save(path);
    const QString expected = sortedWords(page.text);
    const QString before = qEnvironmentVariable("GLIMARK_RECOGNIZE_BEFORE");
    const QString languages = TextRecognizer::recognitionLanguages().join(u'+');
    std::vector<double> times, memories, ours, theirs, oursWords, theirWords;
    std::vector<double> timesBefore, memoriesBefore, wordsBefore;
    // The panel page: its terminal's words read on the page against the same panel cropped alone.
    const bool hasPanel = kind == 3;
    const test::PageWithTerminal panel = hasPanel ? test::pageWithTerminal() : test::PageWithTerminal();
    const QString panelText = panel.terminalLines.join(u'\n');
    const QString cropPath = dir.filePath(QStringLiteral("panel.png"));
    if (hasPanel)
        panel.image.copy(panel.terminal).save(cropPath);
    std::vector<double> panelWords, cropWords;
    for (auto _ : state) {
        const Run mine = run(QStringLiteral(GLIMARK_RECOGNIZE_PATH), { path });
        const Run cli
            = run(QStringLiteral("tesseract"), { path, QStringLiteral("-"), QStringLiteral("-l"), languages });
        state.SetIterationTime(mine.seconds);
        times.push_back(mine.seconds / cli.seconds);
        memories.push_back(cli.peakKiB > 0 ? mine.peakKiB / cli.peakKiB : 0);
        ours.push_back(test::characterAccuracy(expected, sortedWords(mine.text)));
        theirs.push_back(test::characterAccuracy(expected, sortedWords(cli.text)));
        oursWords.push_back(wordAccuracy(page.text, mine.text));
        theirWords.push_back(wordAccuracy(page.text, cli.text));
        if (hasPanel) {
            panelWords.push_back(wordAccuracy(panelText, mine.text));
            cropWords.push_back(
                wordAccuracy(panelText, run(QStringLiteral(GLIMARK_RECOGNIZE_PATH), { cropPath }).text));
        }
        if (!before.isEmpty()) {
            const Run old = run(before, { path });
            timesBefore.push_back(old.seconds / cli.seconds);
            memoriesBefore.push_back(cli.peakKiB > 0 ? old.peakKiB / cli.peakKiB : 0);
            wordsBefore.push_back(wordAccuracy(page.text, old.text));
        }
    }
    const auto [fastest, slowest] = std::minmax_element(times.begin(), times.end());
    state.counters["ratio"] = median(times);
    state.counters["ratio_min"] = *fastest;
    state.counters["ratio_max"] = *slowest;
    state.counters["memory_ratio"] = median(memories);
    state.counters["accuracy_ours"] = median(ours);
    state.counters["accuracy_cli"] = median(theirs);
    state.counters["words_ours"] = median(oursWords);
    state.counters["words_cli"] = median(theirWords);
    if (hasPanel) {
        state.counters["words_panel"] = median(panelWords);
        state.counters["words_crop"] = median(cropWords);
    }
    if (!timesBefore.empty()) {
        const auto [fastestBefore, slowestBefore] = std::minmax_element(timesBefore.begin(), timesBefore.end());
        state.counters["ratio_before"] = median(timesBefore);
        state.counters["ratio_before_min"] = *fastestBefore;
        state.counters["ratio_before_max"] = *slowestBefore;
        state.counters["memory_before"] = median(memoriesBefore);
        state.counters["words_before"] = median(wordsBefore);
    }
}
BENCHMARK(BM_Recognize_VsTesseract)->DenseRange(0, 3)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Edits from `line` to the closest run of whole words in `text` (white space runs as one space).
int closestRun(const QString &line, const QString &text)
{
    const int m = int(line.size());
    const int n = int(text.size());
    constexpr int far = 1 << 20;
    std::vector<int> previous(size_t(n) + 1);
    std::vector<int> current(size_t(n) + 1);
    for (int j = 0; j <= n; ++j)
        previous[size_t(j)] = (j == 0 || text[j - 1] == u' ') ? 0 : far;
    for (int i = 1; i <= m; ++i) {
        current[0] = i;
        for (int j = 1; j <= n; ++j) {
            const int substitution = previous[size_t(j) - 1] + (line[i - 1] == text[j - 1] ? 0 : 1);
            current[size_t(j)] = std::min({ previous[size_t(j)] + 1, current[size_t(j) - 1] + 1, substitution });
        }
        std::swap(previous, current);
    }
    int best = m;
    for (int j = 0; j <= n; ++j) {
        if (j == n || text[j] == u' ')
            best = std::min(best, previous[size_t(j)]);
    }
    return best;
}

struct RegionFigures
{
    std::vector<double> accuracy; // per region
    int labels = 0;
    int invented = 0;
};

RegionFigures scoreRegions(const test::ScreenWithRegions &screen, const QString &output)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QString text = QString(output).replace(space, QStringLiteral(" ")).trimmed();
    RegionFigures figures;
    QHash<QString, int> expectedWords;
    for (const test::ScreenRegion &region : screen.regions) {
        qsizetype characters = 0;
        qsizetype errors = 0;
        for (const test::ScreenLine &line : region.lines) {
            const int edits = closestRun(line.text, text);
            characters += line.text.size();
            errors += edits;
            if (region.name == QLatin1String("buttons") && edits == 0)
                ++figures.labels;
            for (const QString &word : line.text.split(u' ', Qt::SkipEmptyParts))
                ++expectedWords[word];
        }
        figures.accuracy.push_back(1.0 - double(errors) / double(characters));
    }
    // Words that are no expected word: misreadings count here as well as invented words.
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (int &count = expectedWords[word]; count > 0)
            --count;
        else
            ++figures.invented;
    }
    return figures;
}

void BM_Regions_VsTesseract(benchmark::State &state)
{
    if (!ready(state))
        return;
    const int terminalSize = int(state.range(0));
    state.SetLabel(QStringLiteral("settings beside a terminal of %1 px").arg(terminalSize).toStdString());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("screen.png"));
    const test::ScreenWithRegions screen = test::settingsBesideTerminal(terminalSize);
    screen.image.save(path);
    const QString before = qEnvironmentVariable("GLIMARK_RECOGNIZE_BEFORE");
    const QString languages = TextRecognizer::recognitionLanguages().join(u'+');
    struct Series
    {
        std::vector<double> seconds, ratio;
        std::vector<std::vector<double>> regions;
        std::vector<double> labels, invented;
        void add(const Run &run, double cliSeconds, const RegionFigures &figures)
        {
            seconds.push_back(run.seconds);
            ratio.push_back(run.seconds / cliSeconds);
            regions.resize(figures.accuracy.size());
            for (size_t i = 0; i < figures.accuracy.size(); ++i)
                regions[i].push_back(figures.accuracy[i]);
            labels.push_back(figures.labels);
            invented.push_back(figures.invented);
        }
    };
    Series ours, cli, old;
    for (auto _ : state) {
        const Run mine = run(QStringLiteral(GLIMARK_RECOGNIZE_PATH), { path });
        const Run theirs
            = run(QStringLiteral("tesseract"), { path, QStringLiteral("-"), QStringLiteral("-l"), languages });
        state.SetIterationTime(mine.seconds);
        ours.add(mine, theirs.seconds, scoreRegions(screen, mine.text));
        cli.add(theirs, theirs.seconds, scoreRegions(screen, theirs.text));
        if (!before.isEmpty()) {
            const Run earlier = run(before, { path });
            old.add(earlier, theirs.seconds, scoreRegions(screen, earlier.text));
        }
    }
    auto report = [&](const Series &series, const char *suffix) {
        if (series.seconds.empty())
            return;
        const std::string end = suffix;
        for (size_t i = 0; i < series.regions.size(); ++i)
            state.counters[screen.regions[int(i)].name.toStdString() + end] = median(series.regions[i]);
        state.counters["labels" + end] = median(series.labels);
        state.counters["invented" + end] = median(series.invented);
        state.counters["seconds" + end] = median(series.seconds);
        const auto [fastest, slowest] = std::minmax_element(series.ratio.begin(), series.ratio.end());
        if (end != "_cli") {
            state.counters["ratio" + end] = median(series.ratio);
            state.counters["ratio_min" + end] = *fastest;
            state.counters["ratio_max" + end] = *slowest;
        }
    };
    report(ours, "_ours");
    report(cli, "_cli");
    report(old, "_before");
}
BENCHMARK(BM_Regions_VsTesseract)->DenseRange(10, 12)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(20000)) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The program with folders of its own, started on an image that it opens in an editor.
class RunningProgram
{
public:
    explicit RunningProgram(const QString &image)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString home = m_root.filePath(QStringLiteral("home"));
        const QString config = m_root.filePath(QStringLiteral("config"));
        QDir().mkpath(home);
        QDir().mkpath(config + QStringLiteral("/glimark"));
        QFile settings(config + QStringLiteral("/glimark/glimark.conf"));
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[General]\ndidShowOnboarding=true\nwhatsNew2Shown=true\n");
        settings.close();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_root.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("glimark.text.copier.debug=true"));
        // This process draws its screens offscreen; the program goes to the display.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(GLIMARK_PROGRAM_PATH), { image });
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (m_window.isEmpty() && Clock::now() < deadline) {
            m_window = runTool(QStringLiteral("xdotool"),
                { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                    QString::number(m_process.processId()) })
                           .section(u'\n', 0, 0);
            if (m_window.isEmpty())
                m_process.waitForFinished(200);
        }
    }

    ~RunningProgram()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished();
    }

    bool hasWindow() const { return !m_window.isEmpty(); }

    struct Copy
    {
        double seconds = 0; // as the program reports it
        double wall = 0; // from the key press
    };
    // Edit › Copy Text from Image on the editor, through the menu: the last item before Settings….
    std::optional<Copy> copyText()
    {
        runTool(QStringLiteral("xdotool"), { QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_window });
        runTool(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("alt+e") });
        m_process.waitForFinished(300);
        const qsizetype before = m_log.size();
        runTool(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("Up") });
        const auto start = Clock::now();
        runTool(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("Return") });
        static const QRegularExpression reported(QStringLiteral("Recognized in (\\d+) ms"));
        const auto deadline = start + std::chrono::seconds(120);
        while (Clock::now() < deadline) {
            m_process.waitForReadyRead(20);
            m_log += QString::fromUtf8(m_process.readAllStandardError());
            const QRegularExpressionMatch match = reported.match(m_log, before);
            if (match.hasMatch()) {
                Copy copy { match.captured(1).toDouble() / 1000,
                    std::chrono::duration<double>(Clock::now() - start).count() };
                m_log = m_log.mid(match.capturedEnd());
                return copy;
            }
        }
        return std::nullopt;
    }

private:
    QTemporaryDir m_root;
    QProcess m_process;
    QString m_window;
    QString m_log;
};

void BM_InApp_VsTesseract(benchmark::State &state)
{
    if (!ready(state))
        return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        state.SkipWithError("needs an X server, a window manager and xdotool (see the top of this file)");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("screen.png"));
    if (state.range(0) == 0) {
        // A capture of a desktop with next to nothing on it (a tray icon): no line is found at the
        // page's size, so the whole page is read again, enlarged.
        QImage desktop(1920, 1080, QImage::Format_RGB32);
        desktop.fill(QColor(0x80, 0x80, 0x80));
        QPainter painter(&desktop);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0xE8, 0x3E, 0x6C));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(1896, 1056, 20, 20), 4, 4);
        painter.setPen(QPen(Qt::white, 1.5));
        painter.drawEllipse(QRectF(1900, 1060, 12, 12));
        painter.end();
        desktop.save(path);
        state.SetLabel("a 1080p desktop with only an icon on it");
    } else {
        const int terminalSize = int(state.range(0));
        test::settingsBesideTerminal(terminalSize).image.save(path);
        state.SetLabel(QStringLiteral("settings beside a terminal of %1 px").arg(terminalSize).toStdString());
    }
    const QString languages = TextRecognizer::recognitionLanguages().join(u'+');
    RunningProgram program(path);
    if (!program.hasWindow()) {
        state.SkipWithError("the program's editor never showed");
        return;
    }
    std::vector<double> app, wall, ours, cli, ratioApp, ratioOurs, appVsOurs;
    for (auto _ : state) {
        const Run mine = run(QStringLiteral(GLIMARK_RECOGNIZE_PATH), { path });
        const Run theirs
            = run(QStringLiteral("tesseract"), { path, QStringLiteral("-"), QStringLiteral("-l"), languages });
        const std::optional<RunningProgram::Copy> copy = program.copyText();
        if (!copy) {
            state.SkipWithError("the program never reported the copy");
            return;
        }
        state.SetIterationTime(copy->seconds);
        app.push_back(copy->seconds);
        wall.push_back(copy->wall);
        ours.push_back(mine.seconds);
        cli.push_back(theirs.seconds);
        ratioApp.push_back(copy->seconds / theirs.seconds);
        ratioOurs.push_back(mine.seconds / theirs.seconds);
        appVsOurs.push_back(copy->seconds / mine.seconds);
    }
    state.counters["seconds_app"] = median(app);
    state.counters["wall_app"] = median(wall);
    state.counters["seconds_ours"] = median(ours);
    state.counters["seconds_cli"] = median(cli);
    state.counters["ratio_app"] = median(ratioApp);
    state.counters["ratio_app_max"] = *std::max_element(ratioApp.begin(), ratioApp.end());
    state.counters["ratio_ours"] = median(ratioOurs);
    state.counters["app_vs_ours"] = median(appVsOurs);
}
BENCHMARK(BM_InApp_VsTesseract)->Arg(11)->Arg(0)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Screens drawn from seeds (ScreenCorpus.h): windows Light and Dark with interface rows, grey
// secondary lines, buttons of every look anywhere, terminals in several monospace fonts of either
// polarity, dialogs, and rows of buttons cropped tight. Each screen is read once by each program;
// per region the characters right on that screen ("_ours", "_cli": the median over the screens,
// "_worst": the lowest), the button labels read whole ("labels_*", a fraction of all), and the
// time as a ratio to tesseract's on the same screen (median, and the total time of each program);
// "below_cli" counts the regions of screens where ours read more than one point below the command
// line, each also printed.
// Range 0 is the tuned range of seeds, range 1 the held-out one. GLIMARK_CORPUS_VERBOSE=1 prints
// every line read wrong; GLIMARK_CORPUS_OURS_ONLY=1 leaves the command line out; GLIMARK_CORPUS_DUMP
// names a folder for the screens; GLIMARK_RECOGNIZE_BEFORE reads them with another build instead of
// this one.
void BM_Corpus_VsTesseract(benchmark::State &state)
{
    if (!ready(state))
        return;
    const quint32 first = state.range(0) == 0 ? 1 : 1001;
    const quint32 count = quint32(state.range(1));
    state.SetLabel(state.range(0) == 0 ? "tuned seeds" : "held-out seeds");
    const bool verbose = qEnvironmentVariableIntValue("GLIMARK_CORPUS_VERBOSE") != 0;
    const bool oursOnly = qEnvironmentVariableIntValue("GLIMARK_CORPUS_OURS_ONLY") != 0;
    const QString before = qEnvironmentVariable("GLIMARK_RECOGNIZE_BEFORE");
    const QString program = before.isEmpty() ? QStringLiteral(GLIMARK_RECOGNIZE_PATH) : before;
    const QString languages = TextRecognizer::recognitionLanguages().join(u'+');
    const QStringList regionNames = { QStringLiteral("interface"), QStringLiteral("secondary"),
        QStringLiteral("buttons"), QStringLiteral("terminal") };
    struct Tally
    {
        QHash<QString, std::vector<double>> regions;
        int labels = 0;
        double seconds = 0;
    };
    Tally ours, cli;
    int labels = 0;
    std::vector<double> ratios;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // Per screen and region, ours more than one point below the command line's.
    int below = 0;
    auto score = [&](const test::ScreenWithRegions &screen, const QString &output, Tally &tally, quint32 seed,
                     const char *who) {
        QHash<QString, double> regions;
        const QString text = QString(output).replace(space, QStringLiteral(" ")).trimmed();
        for (const test::ScreenRegion &region : screen.regions) {
            if (region.lines.isEmpty())
                continue;
            qsizetype characters = 0;
            qsizetype errors = 0;
            for (const test::ScreenLine &line : region.lines) {
                const int edits = closestRun(line.text, text);
                characters += line.text.size();
                errors += edits;
                if (region.name == QLatin1String("buttons") && edits == 0)
                    ++tally.labels;
                if (verbose && edits > 0)
                    fprintf(stderr, "%s seed %u (%s) %s: \"%s\" %d edits\n", who, seed,
                        qPrintable(test::corpusScreenKind(seed)), qPrintable(region.name), qPrintable(line.text),
                        edits);
            }
            const double accuracy = std::max(0.0, 1.0 - double(errors) / double(characters));
            tally.regions[region.name].push_back(accuracy);
            regions.insert(region.name, accuracy);
        }
        return regions;
    };
    for (auto _ : state) {
        double elapsed = 0;
        for (quint32 seed = first; seed < first + count; ++seed) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("screen.png"));
            const test::ScreenWithRegions screen = test::corpusScreen(seed);
            screen.image.save(path);
            if (const QString dump = qEnvironmentVariable("GLIMARK_CORPUS_DUMP"); !dump.isEmpty())
                screen.image.save(QStringLiteral("%1/%2.png").arg(dump).arg(seed));
            for (const test::ScreenRegion &region : screen.regions) {
                if (region.name == QLatin1String("buttons"))
                    labels += int(region.lines.size());
            }
            const Run mine = run(program, { path });
            elapsed += mine.seconds;
            ours.seconds += mine.seconds;
            const QHash<QString, double> mineByRegion = score(screen, mine.text, ours, seed, "ours");
            if (!oursOnly) {
                const Run theirs
                    = run(QStringLiteral("tesseract"), { path, QStringLiteral("-"), QStringLiteral("-l"), languages });
                cli.seconds += theirs.seconds;
                ratios.push_back(mine.seconds / theirs.seconds);
                const QHash<QString, double> theirsByRegion = score(screen, theirs.text, cli, seed, "cli");
                for (auto region = mineByRegion.begin(); region != mineByRegion.end(); ++region) {
                    if (region.value() < theirsByRegion.value(region.key()) - 0.01) {
                        ++below;
                        fprintf(stderr, "below tesseract: seed %u (%s) %s: %.1f %% against %.1f %%\n", seed,
                            qPrintable(test::corpusScreenKind(seed)), qPrintable(region.key()), 100 * region.value(),
                            100 * theirsByRegion.value(region.key()));
                    }
                }
            }
        }
        state.SetIterationTime(elapsed);
    }
    auto report = [&](const Tally &tally, const std::string &suffix) {
        for (const QString &name : regionNames) {
            const std::vector<double> &values = tally.regions.value(name);
            if (values.empty())
                continue;
            state.counters[name.toStdString() + suffix] = median(values);
            state.counters[name.toStdString() + suffix + "_worst"] = *std::min_element(values.begin(), values.end());
        }
        state.counters["labels" + suffix] = labels > 0 ? double(tally.labels) / labels : 1.0;
        state.counters["seconds" + suffix] = tally.seconds;
    };
    report(ours, "_ours");
    if (!oursOnly) {
        report(cli, "_cli");
        state.counters["ratio"] = median(ratios);
        state.counters["ratio_total"] = cli.seconds > 0 ? ours.seconds / cli.seconds : 0;
        state.counters["below_cli"] = below;
    }
}
BENCHMARK(BM_Corpus_VsTesseract)
    ->Args({ 0, 40 })
    ->Args({ 1, 40 })
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Real X programs (XClientScreens.h: xterm in its bitmap font "fixed" in both polarities, in DejaVu
// Sans Mono 9 and Nimbus Mono PS 11, an Athena dialog) started on $DISPLAY and captured, then the
// program's own windows (OwnWindowScreens.h: Settings, About, the start window, Light and Dark,
// drawn offscreen). Each screen is read in every round by each program and scored per region
// like the corpus ("_ours", "_cli", "_before" with GLIMARK_RECOGNIZE_BEFORE; "labels_*": the
// button labels read whole), with the time as a ratio to tesseract's. The X programs need an X
// server, e.g. `xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/recognize/bench_recognize
// --benchmark_filter=XClients`; GLIMARK_CORPUS_VERBOSE=1 prints every line read wrong and
// GLIMARK_CORPUS_DUMP names a folder for the screens.
void BM_XClients_VsTesseract(benchmark::State &state)
{
    if (!ready(state))
        return;
    const int index = int(state.range(0));
    test::ScreenWithRegions screen;
    QString name;
    if (index < test::xClientCount()) {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            state.SkipWithError("needs an X server (see the comment above)");
            return;
        }
        const test::XClientScreen client = test::xClientScreen(index);
        if (client.screen.image.isNull()) {
            state.SkipWithError(QStringLiteral("%1: %2").arg(client.name, client.error).toStdString().c_str());
            return;
        }
        screen = client.screen;
        name = client.name;
    } else {
        screen = bench::ownWindowScreen(index - test::xClientCount());
        name = bench::ownWindowName(index - test::xClientCount());
    }
    state.SetLabel(name.toStdString());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("screen.png"));
    screen.image.save(path);
    if (const QString dump = qEnvironmentVariable("GLIMARK_CORPUS_DUMP"); !dump.isEmpty())
        screen.image.save(QStringLiteral("%1/xclient-%2.png").arg(dump).arg(index));
    // Lines read wrong, printed once: the first round.
    bool verbose = qEnvironmentVariableIntValue("GLIMARK_CORPUS_VERBOSE") != 0;
    const QString before = qEnvironmentVariable("GLIMARK_RECOGNIZE_BEFORE");
    const QString languages = TextRecognizer::recognitionLanguages().join(u'+');
    struct Series
    {
        std::vector<std::vector<double>> regions;
        std::vector<double> labels, ratio;
    };
    Series ours, cli, old;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    auto score = [&](const QString &output, double cliSeconds, double seconds, Series &series, const char *who) {
        const QString text = QString(output).replace(space, QStringLiteral(" ")).trimmed();
        series.regions.resize(size_t(screen.regions.size()));
        int labels = 0;
        for (qsizetype r = 0; r < screen.regions.size(); ++r) {
            const test::ScreenRegion &region = screen.regions[r];
            qsizetype characters = 0;
            qsizetype errors = 0;
            for (const test::ScreenLine &line : region.lines) {
                const int edits = closestRun(line.text, text);
                characters += line.text.size();
                errors += edits;
                if (region.name == QLatin1String("buttons") && edits == 0)
                    ++labels;
                if (verbose && edits > 0)
                    fprintf(stderr, "%s %s %s: \"%s\" %d edits\n", who, qPrintable(name), qPrintable(region.name),
                        qPrintable(line.text), edits);
            }
            series.regions[size_t(r)].push_back(characters > 0 ? 1.0 - double(errors) / double(characters) : 1.0);
        }
        series.labels.push_back(labels);
        series.ratio.push_back(seconds / cliSeconds);
    };
    for (auto _ : state) {
        const Run mine = run(QStringLiteral(GLIMARK_RECOGNIZE_PATH), { path });
        const Run theirs
            = run(QStringLiteral("tesseract"), { path, QStringLiteral("-"), QStringLiteral("-l"), languages });
        state.SetIterationTime(mine.seconds);
        score(mine.text, theirs.seconds, mine.seconds, ours, "ours");
        score(theirs.text, theirs.seconds, theirs.seconds, cli, "cli");
        if (!before.isEmpty()) {
            const Run earlier = run(before, { path });
            score(earlier.text, theirs.seconds, earlier.seconds, old, "before");
        }
        verbose = false;
    }
    auto report = [&](const Series &series, const std::string &suffix) {
        if (series.labels.empty())
            return;
        for (qsizetype r = 0; r < screen.regions.size(); ++r) {
            if (!screen.regions[r].lines.isEmpty())
                state.counters[screen.regions[r].name.toStdString() + suffix] = median(series.regions[size_t(r)]);
        }
        state.counters["labels" + suffix] = median(series.labels);
        if (suffix != "_cli")
            state.counters["ratio" + suffix] = median(series.ratio);
    };
    report(ours, "_ours");
    report(cli, "_cli");
    report(old, "_before");
}
BENCHMARK(BM_XClients_VsTesseract)
    ->DenseRange(0, glimark::test::xClientCount() + glimark::bench::ownWindowCount() - 1)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Fast_VsAccurate(benchmark::State &state)
{
    if (!ready(state))
        return;
    const Fixture f(int(state.range(0)));
    state.SetLabel(state.range(0) == 100 ? "13 px text" : "10 px text");
    std::vector<double> times, fast, accurate;
    for (auto _ : state) {
        const Run quick = run(QStringLiteral(GLIMARK_RECOGNIZE_PATH), { f.path, QStringLiteral("--fast") });
        const Run full = run(QStringLiteral(GLIMARK_RECOGNIZE_PATH), { f.path });
        state.SetIterationTime(quick.seconds);
        times.push_back(quick.seconds / full.seconds);
        fast.push_back(test::characterAccuracy(f.expected, sortedWords(quick.text)));
        accurate.push_back(test::characterAccuracy(f.expected, sortedWords(full.text)));
    }
    state.counters["ratio"] = median(times);
    state.counters["accuracy_fast"] = median(fast);
    state.counters["accuracy_accurate"] = median(accurate);
}
BENCHMARK(BM_Fast_VsAccurate)->Arg(100)->Arg(75)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The screenshot's text needs fonts, and the program's own windows widgets.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
