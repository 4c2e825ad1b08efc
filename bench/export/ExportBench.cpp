#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QThreadPool>

#include "Export/ExportEncoder.h"
#include "Export/PngEncoder.h"
#include "SyntheticScreenshot.h"

namespace {

using namespace glimark;

// 0: the capture as taken (opaque RGB32); 1: the same after flattening (premultiplied ARGB32,
// every pixel opaque), which is what the export path hands to the encoders.
const QImage &source(int which)
{
    static const QImage captured = bench::syntheticScreenshot();
    static const QImage flattened = captured.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return which == 0 ? captured : flattened;
}

QByteArray qtPng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(image);
    return bytes;
}

// Qt's own PNG writer at its default settings: the baseline for ours.
void BM_QtPng(benchmark::State &state)
{
    const QImage &image = source(int(state.range(0)));
    qsizetype size = 0;
    for (auto _ : state)
        size = qtPng(image).size();
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_QtPng)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Png(benchmark::State &state)
{
    const QImage &image = source(int(state.range(0)));
    qsizetype size = 0;
    for (auto _ : state)
        size = PngEncoder::encode(image).value_or(QByteArray()).size();
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_Png)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ours with the pool held to one thread: what a busy machine gets.
void BM_PngOneThread(benchmark::State &state)
{
    const QImage &image = source(int(state.range(0)));
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    qsizetype size = 0;
    for (auto _ : state)
        size = PngEncoder::encode(image).value_or(QByteArray()).size();
    pool->setMaxThreadCount(threads);
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_PngOneThread)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The zlib levels on the capture: the default level was chosen from this.
void BM_PngLevel(benchmark::State &state)
{
    PngEncoder::Options options;
    options.compressionLevel = int(state.range(0));
    qsizetype size = 0;
    for (auto _ : state)
        size = PngEncoder::encode(source(0), options).value_or(QByteArray()).size();
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_PngLevel)->DenseRange(1, 6)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every format through the export encoder, lossy ones at the default quality 0.9 and WebP also
// lossless (quality 1).
void BM_Export(benchmark::State &state)
{
    const auto format = ExportFormat(state.range(0));
    const double quality = state.range(1) / 100.0;
    state.SetLabel(rawValue(format).toStdString());
    qsizetype size = 0;
    for (auto _ : state)
        size = ExportEncoder::data(source(1), format, quality).value_or(QByteArray()).size();
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_Export)
    ->Args({ int(ExportFormat::png), 100 })
    ->Args({ int(ExportFormat::jpeg), 90 })
    ->Args({ int(ExportFormat::webp), 90 })
    ->Args({ int(ExportFormat::webp), 100 })
    ->Args({ int(ExportFormat::pdf), 100 })
    ->Args({ int(ExportFormat::tiff), 100 })
    ->Args({ int(ExportFormat::gif), 100 })
    ->Args({ int(ExportFormat::bmp), 100 })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Text in the synthetic capture needs fonts, hence a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
