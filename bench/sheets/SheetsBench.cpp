/*
 * Times three image operations on synthetic captures: finding a detailed crop, sharpening a
 * preview and joining captures side by side. The inputs are fixed-seed noise built before each
 * state loop, so only the call under test is measured, and its result goes through DoNotOptimize
 * to keep the work from being dropped.
 */
#include <benchmark/benchmark.h>

#include <QImage>
#include <QRandomGenerator>

#include "Editing/AnnotationStore.h"
#include "Editor/CollageService.h"
#include "Editor/SharpenView.h"

using namespace glimark;

namespace {

QImage busyImage(QSize pixels, double pixelsPerPoint)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator random(42);
    for (int y = 0; y < image.height(); ++y) {
        // With alpha at 0xFF any random colour is valid premultiplied data; a lower alpha would
        // cap the colour channels.
        auto *row = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = 0xFF000000u | (random.generate() & 0xFFFFFFu);
    }
    image.setDevicePixelRatio(pixelsPerPoint);
    return image;
}

// Opening the Sharpen sheet: finding the most detailed region of captures from HiDPI to 8K.
void detailCrop(benchmark::State &state)
{
    const QImage image = busyImage(QSize(int(state.range(0)), int(state.range(1))), 2);
    for (auto _ : state) {
        auto crop = SharpenView::detailCrop(image, SharpenView::previewSize);
        benchmark::DoNotOptimize(crop);
    }
    // Pixels count as items, so the report gives pixels per second and the sizes compare directly.
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(detailCrop)->Args({ 2880, 1800 })->Args({ 5120, 2880 })->Args({ 7680, 4320 })->Unit(benchmark::kMillisecond);

// One step of the Sharpen slider: the After preview of a 150 × 120-point crop.
void afterPreview(benchmark::State &state)
{
    // Both cases cover the same points: 150 × 120 pixels at ratio 1, 300 × 240 at ratio 2.
    const QImage crop = busyImage(QSize(150, 120) * int(state.range(0)), double(state.range(0)));
    for (auto _ : state) {
        auto after = AnnotationStore::sharpened(crop, 0.5);
        benchmark::DoNotOptimize(after);
    }
}
BENCHMARK(afterPreview)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A side-by-side collage of four HiDPI captures.
void collage(benchmark::State &state)
{
    // The four entries share one pixel buffer through QImage's implicit sharing.
    const QList<QImage> images(4, busyImage(QSize(2880, 1800), 2));
    for (auto _ : state) {
        auto result = CollageService::combine(images, CollageService::Layout::horizontal);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(collage)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
