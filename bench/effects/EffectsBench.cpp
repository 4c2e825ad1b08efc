/*
 * Times the obscuring and sharpening of a 5K image with Google Benchmark. The benchmarks share one
 * noise image, built on first use and only read afterwards. The obscuring ones differ in how they
 * treat the effect cache: emptied in each round to time the computation, or filled beforehand to
 * time a hit. The pooled-versus-fresh one also empties the buffer pool between two timed calls and
 * reports their ratio.
 */
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include <QImage>
#include <QRandomGenerator>

#include "Imaging/ImageBuffers.h"
#include "Imaging/ImageEffects.h"
#include "Imaging/ImageFilters.h"

using namespace glimark;

namespace {

// A 5K capture at 1 pixel per point with busy content, so no filter meets a flat shortcut.
const QImage &capture()
{
    // Filled once, by the first benchmark to ask; the fixed seed gives each run the same pixels.
    static const QImage image = [] {
        QImage image(5120, 2880, QImage::Format_RGB32);
        QRandomGenerator random(42);
        for (int y = 0; y < image.height(); ++y) {
            auto *row = reinterpret_cast<quint32 *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                row[x] = 0xFF000000u | (random.generate() & 0xFFFFFFu);
        }
        return image;
    }();
    return image;
}

// Times one style over a region of range(0) by range(1) from the top left corner. Emptying the
// cache is part of the timed round. Items are pixels, so 400 by 200 counts 80,000 a round and
// sizes can be compared by rate.
void obscure(benchmark::State &state, ObscureStyle style)
{
    const QImage &image = capture();
    const QRectF region(0, 0, double(state.range(0)), double(state.range(1)));
    for (auto _ : state) {
        // Each round must compute, not hit the cache.
        ImageEffects::clearCache();
        auto result = ImageEffects::obscuredRegion(image, region, style, 1);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

void BM_ObscuredRegionPixelate(benchmark::State &state)
{
    obscure(state, ObscureStyle::pixelate);
}

void BM_ObscuredRegionBlur(benchmark::State &state)
{
    obscure(state, ObscureStyle::blur);
}

void BM_ObscuredRegionCacheHit(benchmark::State &state)
{
    const QImage &image = capture();
    const QRectF region(0, 0, 2880, 1800);
    // Fills the cache before timing starts; the loop must repeat these very arguments to find the
    // entry.
    ImageEffects::obscuredRegion(image, region, ObscureStyle::blur, 1);
    for (auto _ : state) {
        auto result = ImageEffects::obscuredRegion(image, region, ObscureStyle::blur, 1);
        benchmark::DoNotOptimize(result);
    }
}

// Sharpening the whole capture as the store does: radius one point's worth of pixels (1 or 2),
// intensity 1.5 times the sheet's 50 %.
void BM_UnsharpMask5K(benchmark::State &state)
{
    const QImage &image = capture();
    for (auto _ : state) {
        auto result = ImageFilters::unsharpMask(image, double(state.range(0)), 0.75);
        benchmark::DoNotOptimize(result);
    }
    // iterations() comes first to keep the product 64-bit: at 14,745,600 pixels a round, an int
    // would overflow from round 146 on.
    state.SetItemsProcessed(state.iterations() * image.width() * image.height());
}

} // namespace

// Wall-clock time, because the calling thread's CPU time would miss work done on other threads.
BENCHMARK(BM_ObscuredRegionPixelate)
    ->Args({ 400, 200 })
    ->Args({ 2880, 1800 })
    ->Args({ 5120, 2880 })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ObscuredRegionBlur)
    ->Args({ 400, 200 })
    ->Args({ 2880, 1800 })
    ->Args({ 5120, 2880 })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ObscuredRegionCacheHit)->Unit(benchmark::kMicrosecond);

// A 5K redaction computed afresh each round, its buffer from the pool (range 1) or, as without
// one, faulted in anew (range 0); the ratio is to the fresh-buffer case in the same run.
void BM_ObscuredRegion5K_PooledVsFresh(benchmark::State &state)
{
    const QImage &image = capture();
    const QRectF region(0, 0, 5120, 2880);
    // The argument chooses only the style; each round times both the pooled and the fresh buffer.
    const auto style = state.range(0) ? ObscureStyle::blur : ObscureStyle::pixelate;
    state.SetLabel(state.range(0) ? "blur" : "pixelate");
    std::vector<double> ratios;
    for (auto _ : state) {
        ImageEffects::clearCache();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ImageEffects::obscuredRegion(image, region, style, 1));
        const auto middle = std::chrono::steady_clock::now();
        // Outside both timed spans. The effect cache must go too, or the second call would find
        // the first one's result instead of computing.
        ImageEffects::clearCache();
        ImageBuffers::clear();
        const auto fresh = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ImageEffects::obscuredRegion(image, region, style, 1));
        const auto end = std::chrono::steady_clock::now();
        const double pooled = std::chrono::duration<double>(middle - start).count();
        // Only the pooled call enters the reported time; the fresh one shows up in the ratio
        // alone, where 6 ms against 8 ms gives 0.75.
        state.SetIterationTime(pooled);
        ratios.push_back(pooled / std::chrono::duration<double>(end - fresh).count());
    }
    // The median, index 7 of the 15 sorted ratios, so a single disturbed round doesn't move the
    // result much.
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio"] = ratios[ratios.size() / 2];
}
BENCHMARK(BM_ObscuredRegion5K_PooledVsFresh)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnsharpMask5K)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
