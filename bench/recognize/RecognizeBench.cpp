// `glimark-recognize IMAGE` against `tesseract IMAGE -`, each a process of its own with
// OMP_THREAD_LIMIT=1, in turns on a 1080p screenshot of known text. Counters: the medians of the
// per-turn ratios of time ("ratio") and peak memory ("memory_ratio"), and the characters each
// reads right ("accuracy_ours", "accuracy_cli"). BM_Fast_VsAccurate times `--fast` against the
// accurate level the same way, on that screenshot and on the same shrunk to 10 px text, which the
// accurate level enlarges. Peak memory comes from GNU time (scripts/setup installs it).
//
// Reading order differs (the command line reads column by column), so accuracy compares the
// sorted words of the text.

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "Text/TextRecognizer.h"
#include "TextFixtures.h"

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
    const Fixture f(100);
    const QString languages = TextRecognizer::recognitionLanguages().join(u'+');
    std::vector<double> times, memories, ours, theirs;
    for (auto _ : state) {
        const Run mine = run(QStringLiteral(GLIMARK_RECOGNIZE_PATH), { f.path });
        const Run cli
            = run(QStringLiteral("tesseract"), { f.path, QStringLiteral("-"), QStringLiteral("-l"), languages });
        state.SetIterationTime(mine.seconds);
        times.push_back(mine.seconds / cli.seconds);
        memories.push_back(cli.peakKiB > 0 ? mine.peakKiB / cli.peakKiB : 0);
        ours.push_back(test::characterAccuracy(f.expected, sortedWords(mine.text)));
        theirs.push_back(test::characterAccuracy(f.expected, sortedWords(cli.text)));
    }
    state.counters["ratio"] = median(times);
    state.counters["memory_ratio"] = median(memories);
    state.counters["accuracy_ours"] = median(ours);
    state.counters["accuracy_cli"] = median(theirs);
}
BENCHMARK(BM_Recognize_VsTesseract)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    // The screenshot's text needs fonts, hence a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
