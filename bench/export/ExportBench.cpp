#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QThreadPool>

#include "Export/PngEncoder.h"
#include "SyntheticScreenshot.h"

namespace {

using namespace glimark;

const QImage &screenshot()
{
    static const QImage image = bench::syntheticScreenshot();
    return image;
}

const QImage &flattenedScreenshot()
{
    static const QImage image = screenshot().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

const QImage &source(int which)
{
    return which == 0 ? screenshot() : flattenedScreenshot();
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
    PngEncoder::Options options;
    options.compressionLevel = int(state.range(1));
    qsizetype size = 0;
    for (auto _ : state)
        size = PngEncoder::encode(image, options).value_or(QByteArray()).size();
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_Png)->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4, 5, 6}})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("H5_THREADS")) QThreadPool::globalInstance()->setMaxThreadCount(qEnvironmentVariableIntValue("H5_THREADS"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
