// Screen capture against the X server's own GetImage, and the time until the selection overlay
// is on screen. Run on a 4K virtual screen of its own, for example:
//
//   Xvfb :77 -screen 0 3840x2160x24 & sleep 1
//   DISPLAY=:77 QT_QPA_PLATFORM=xcb build/bench/capture/bench_capture
//
// Each capture figure has a "ratio" counter: its time over that of a bare xcb_get_image of the
// same area in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include <xcb/xcb.h>

#include <QApplication>
#include <QTest>

#include "Capture/CaptureEngine.h"
#include "Capture/CaptureOverlay.h"
#include "Capture/CaptureSelectionView.h"
#include "Capture/ScreenCaptureService.h"
#include "Platform/Settings.h"
#include "Platform/X11ScreenGrabber.h"

namespace {

using namespace glimark;
using Clock = std::chrono::steady_clock;

// The plain protocol request with its reply read in full, on a connection of its own.
double bareGetImageSeconds(const QRect &area, int repeats = 5)
{
    // Connecting and disconnecting stay outside the timed span, so the figure holds only the
    // request, the reply and its release.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The fastest of the repeats is kept: runs of 12, 10 and 11 ms give 10 ms. With no repeats the
    // 1e9 start value would come back.
    double best = 1e9;
    for (int i = 0; i < repeats; ++i) {
        const auto start = Clock::now();
        // Waits until the whole reply has arrived. The casts match the protocol's 16-bit
        // coordinates and sizes, and ~0u asks for all planes.
        xcb_get_image_reply_t *reply = xcb_get_image_reply(connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(area.x()), int16_t(area.y()),
                uint16_t(area.width()), uint16_t(area.height()), ~0u),
            nullptr);
        benchmark::DoNotOptimize(reply ? xcb_get_image_data(reply) : nullptr);
        // XCB hands the reply to the caller, who must free it; the free comes before the clock is
        // read, so it counts.
        std::free(reply);
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    xcb_disconnect(connection);
    return best;
}

QRect screenArea()
{
    X11ScreenGrabber grabber;
    return CaptureEngine::mainDisplay(grabber.displays())->pixelRect;
}

void BM_BareGetImage_FullScreen(benchmark::State &state)
{
    const QRect area = screenArea();
    // One repeat per iteration makes every iteration a sample of its own, unlike the best of five
    // that the ratios divide by.
    for (auto _ : state)
        state.SetIterationTime(bareGetImageSeconds(area, 1));
}
BENCHMARK(BM_BareGetImage_FullScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CaptureFullScreen(benchmark::State &state)
{
    X11ScreenGrabber grabber;
    // Copied out, so the same display serves the baseline and all iterations.
    const ScreenDisplay display = *CaptureEngine::mainDisplay(grabber.displays());
    const double bare = bareGetImageSeconds(display.pixelRect);
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        CaptureImage taken = CaptureEngine::captureDisplay(grabber, display);
        taken.image = CaptureEngine::image(taken.image, 1);
        // constBits() reads without detaching, so no deep copy of the pixels slips into the time.
        benchmark::DoNotOptimize(taken.image.constBits());
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
    }
    // Mean capture time over the best bare time: 0.3 s over 20 iterations is 15 ms, and against a
    // bare 10 ms the ratio is 1.5.
    state.counters["ratio"] = total / double(state.iterations()) / bare;
    state.counters["sharedMemory"] = grabber.usesSharedMemory() ? 1 : 0;
}
BENCHMARK(BM_CaptureFullScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CaptureRegion(benchmark::State &state)
{
    X11ScreenGrabber grabber;
    // Must lie inside the root, here up to x 2000 and y 1200, because GetImage on a root fails for
    // an area reaching past its edges.
    const QRect area(400, 300, 1600, 900);
    const double bare = bareGetImageSeconds(area);
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        CaptureImage taken = CaptureEngine::captureRootRect(grabber, area);
        benchmark::DoNotOptimize(taken.image.constBits());
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["ratio"] = total / double(state.iterations()) / bare;
}
BENCHMARK(BM_CaptureRegion)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the capture call to the overlay on screen and painted, the still image it paints included.
void BM_OverlayShown(benchmark::State &state)
{
    Settings settings(QDir::temp().filePath(QStringLiteral("glimark-bench-capture.conf")));
    auto grabber = std::make_unique<X11ScreenGrabber>();
    // Needs the grabber, so it has to run before the move into the service leaves this pointer
    // null.
    const double bare = bareGetImageSeconds(CaptureEngine::mainDisplay(grabber->displays())->pixelRect);
    auto overlayOwned = std::make_unique<CaptureOverlay>(grabber.get(), settings);
    // Kept because overlayOwned is empty after the move; it is used only while the service is
    // alive.
    CaptureOverlay *overlay = overlayOwned.get();
    ScreenCaptureService service(std::move(grabber), std::move(overlayOwned), settings);
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        service.capture(CaptureMode::region, CaptureSink::clipboard);
        // Turns the event loop while polling, which the expose needs in order to arrive. The view
        // is fetched afresh on each poll and may still be null, as may its window handle before
        // the native window exists.
        const bool shown = QTest::qWaitFor(
            [overlay] {
                CaptureSelectionView *view = overlay->keyView();
                return view && view->isVisible() && view->window()->windowHandle()
                    && view->window()->windowHandle()->isExposed();
            },
            5000);
        // The first paint is delivered with the expose.
        QCoreApplication::processEvents();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // A timed-out round leaves before its five seconds can enter the total.
        if (!shown) {
            state.SkipWithError("The overlay did not appear.");
            break;
        }
        total += seconds;
        state.SetIterationTime(seconds);
        // Ends the overlay without a selection, outside the timed span. Left open, it could
        // satisfy the next round's wait at once.
        overlay->finish(std::nullopt);
        // Lets pending window events run before the next capture starts.
        QTest::qWait(50);
    }
    if (state.iterations() > 0)
        state.counters["ratioToBareGrab"] = total / double(state.iterations()) / bare;
}
// The count is fixed, so the library does not choose one from the measured time; the pauses alone
// add 1.5 s over 30 rounds.
BENCHMARK(BM_OverlayShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_capture needs an X server: see the top of CaptureBench.cpp.\n");
        return 1;
    }
    // Must precede QApplication, which picks its platform plugin during construction; a value set
    // by the caller is overwritten.
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt removes the arguments it recognises first, then the benchmark library parses what
    // remains.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
