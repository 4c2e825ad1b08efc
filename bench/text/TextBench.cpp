// Recognition against the tesseract command line on the same image, languages and page mode, and
// the GUI thread's latency while a recognition runs beside it.
//
// ratio_cli: our recognition over `tesseract` on the image as it is; ratio_cli_upscaled: over
// `tesseract` on the image enlarged as we enlarge it, i.e. what we add beyond the upscaling.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "Text/TextRecognizer.h"
#include "TextFixtures.h"

using namespace glimark;

namespace {

double cliSeconds(const QString &path, const QString &languages)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("tesseract"),
        { path, QStringLiteral("stdout"), QStringLiteral("-l"), languages, QStringLiteral("--psm"),
            QStringLiteral("11") });
    process.waitForFinished(-1);
    return timer.nsecsElapsed() / 1e9;
}

void BM_RecognizeScreenshot(benchmark::State &state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    const QImage image = test::interfaceScreenshot(size);
    const double factor = TextRecognizer::upscaleFactor(size, 1.0);
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("screen.png"));
    const QString upscaled = dir.filePath(QStringLiteral("upscaled.png"));
    image.save(original);
    image.scaled(size * factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(upscaled);
    const QString languages = TextRecognizer::recognitionLanguages().join(u'+');
    TextRecognizer::recognize(QImage(64, 32, QImage::Format_RGB32), TextRecognizer::Level::accurate, false);

    double ours = 0, cli = 0, cliUpscaled = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(TextRecognizer::recognize(image, TextRecognizer::Level::accurate, true));
        ours += timer.nsecsElapsed() / 1e9;
        state.PauseTiming();
        cli += cliSeconds(original, languages);
        cliUpscaled += cliSeconds(upscaled, languages);
        state.ResumeTiming();
    }
    state.counters["upscale"] = factor;
    state.counters["ratio_cli"] = ours / cli;
    state.counters["ratio_cli_upscaled"] = ours / cliUpscaled;
}
BENCHMARK(BM_RecognizeScreenshot)
    ->Args({ 1920, 1080 })
    ->Args({ 5120, 2880 })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The longest the GUI thread waits for its turn while a recognition runs in the background.
void BM_GuiLatencyDuringRecognition(benchmark::State &state)
{
    const QImage image = test::interfaceScreenshot({ 1920, 1080 });
    double worst = 0;
    for (auto _ : state) {
        QFuture<RecognitionOutcome> running
            = TextRecognizer::recognizeAsync(image, TextRecognizer::Level::accurate, true);
        QElapsedTimer sinceTick;
        sinceTick.start();
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
            worst = std::max(worst, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
            if (running.isFinished())
                QCoreApplication::quit();
        });
        tick.start();
        QCoreApplication::exec();
    }
    state.counters["max_latency_ms"] = worst;
}
BENCHMARK(BM_GuiLatencyDuringRecognition)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same wait with nothing running beside it: what the machine's scheduler alone costs.
void BM_GuiLatencyIdle(benchmark::State &state)
{
    double worst = 0;
    for (auto _ : state) {
        QElapsedTimer sinceTick;
        sinceTick.start();
        QElapsedTimer total;
        total.start();
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
            worst = std::max(worst, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
            if (total.elapsed() > 5000)
                QCoreApplication::quit();
        });
        tick.start();
        QCoreApplication::exec();
    }
    state.counters["max_latency_ms"] = worst;
}
BENCHMARK(BM_GuiLatencyIdle)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
