// Opening an image, as a person does it: from starting the program on a PNG file to the image on
// screen, the memory the program held then, and the most it held until a second later, when
// deferred work has run. Glimark (`glimark <file>`) and feh (`feh <file>`) in turns on the X server of
// $DISPLAY, with the ratios of the two in the same run. Run it under a window manager, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- bash scripts/with-wm build/bench/open/bench_open
// GLIMARK_BENCH_PROGRAM names another glimark executable to measure instead of this build's.
//
// "On screen" is judged the same way for both: the image carries a grid of small squares of one
// rare colour, and a band across the middle of the screen is read back until enough of that colour
// shows.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "SyntheticScreenshot.h"
#include "XcbScreen.h"

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr QRgb kMarker = 0xF10BD7;
constexpr int kMarkerPeriod = 96;
constexpr int kBand = kMarkerPeriod + 4;
constexpr int kMarkerTolerance = 6;
// Enough marker pixels in the band that no stray pixel of a window's chrome counts.
constexpr int kMarkerPixelsSeen = 48;
constexpr auto kGiveUp = std::chrono::seconds(30);
// How long a program runs on once its image shows before it is stopped: deferred work of opening
// (history, thumbnails) belongs to its memory.
constexpr auto kSettle = std::chrono::milliseconds(1000);

// A synthetic screenshot with a 12 px square of the marker every 96 px, so any part of it, and
// the whole of it scaled down to a third, shows marker pixels.
QString writeImage(const QString &folder, int width, int height)
{
    QImage image = glimark::bench::syntheticScreenshot(width, height);
    {
        QPainter painter(&image);
        for (int y = 30; y + 12 <= height; y += kMarkerPeriod) {
            for (int x = 30; x + 12 <= width; x += kMarkerPeriod)
                painter.fillRect(x, y, 12, 12, QColor::fromRgb(kMarker));
        }
    }
    const QString path = QDir(folder).filePath(QStringLiteral("open-%1x%2.png").arg(width).arg(height));
    image.save(path);
    return path;
}

class Screen
{
public:
    bool isOk() const { return m_screen.isConnected() && m_screen.depth() >= 24; }

    // Marker pixels in a band across the middle of the screen, as tall as the marker grid's
    // period, so it meets a row of markers wherever the image lies.
    int markerPixels() const
    {
        const auto y = int16_t(m_height / 2 - kBand / 2);
        const xcb_get_image_cookie_t cookie
            = xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, 0, y, m_width, kBand, ~0u);
        const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(m_connection, cookie, nullptr), &std::free);
        if (!reply)
            return 0;
        const auto *pixels = reinterpret_cast<const uint32_t *>(xcb_get_image_data(reply.get()));
        const int n = xcb_get_image_data_length(reply.get()) / 4;
        int count = 0;
        for (int i = 0; i < n; ++i) {
            const uint32_t p = pixels[i];
            if (std::abs(int((p >> 16) & 0xFF) - int(qRed(kMarker))) <= kMarkerTolerance
                && std::abs(int((p >> 8) & 0xFF) - int(qGreen(kMarker))) <= kMarkerTolerance
                && std::abs(int(p & 0xFF) - int(qBlue(kMarker))) <= kMarkerTolerance)
                ++count;
        }
        return count;
    }

private:
    glimark::bench::XcbScreen m_screen;
    xcb_connection_t *const m_connection = m_screen.connection();
    const xcb_window_t m_root = m_screen.root();
    const uint16_t m_width = m_screen.width();
    const uint16_t m_height = m_screen.height();
};

struct Run
{
    double seconds = 0;
    double paintMiB = 0; // resident when the image showed
    double peakMiB = 0;
};

std::vector<std::string> environmentWith(const std::vector<std::pair<std::string, std::string>> &overrides)
{
    std::vector<std::string> result;
    for (char **e = environ; *e; ++e) {
        const std::string entry(*e);
        const bool replaced = std::any_of(
            overrides.begin(), overrides.end(), [&entry](const auto &o) { return entry.rfind(o.first + '=', 0) == 0; });
        // This process draws its pictures off screen; the programs it starts show on the display.
        if (!replaced && entry.rfind("QT_QPA_PLATFORM=", 0) != 0)
            result.push_back(entry);
    }
    for (const auto &[name, value] : overrides)
        result.push_back(name + '=' + value);
    return result;
}

// A memory figure of the process's status: "VmHWM" the most it has held (its high-water resident
// set), "VmRSS" what it holds now. The rusage of a child started by vfork would count the
// parent's memory too.
double statusMiB(pid_t pid, const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(field + ':')))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Starts `argv` and waits for its image on screen; nullopt when it never shows.
std::optional<Run> open(const Screen &screen, const std::vector<std::string> &argv,
    const std::vector<std::string> &environment, std::string &error)
{
    // The screen must be clear of the last program's image first.
    const auto clearBy = Clock::now() + std::chrono::seconds(5);
    while (screen.markerPixels() >= kMarkerPixelsSeen) {
        if (Clock::now() > clearBy) {
            error = "the image of an earlier run is still on screen";
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    std::vector<char *> args;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char *> env;
    for (const std::string &e : environment)
        env.push_back(const_cast<char *>(e.c_str()));
    env.push_back(nullptr);

    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), env.data()) != 0) {
        error = "cannot start " + argv[0];
        return std::nullopt;
    }
    std::optional<Run> run;
    while (Clock::now() - start < kGiveUp) {
        if (screen.markerPixels() >= kMarkerPixelsSeen) {
            run = Run { std::chrono::duration<double>(Clock::now() - start).count(), statusMiB(pid, "VmRSS"), 0 };
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            error = argv[0] + " ended before its image showed";
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (run) {
        std::this_thread::sleep_for(kSettle);
        run->peakMiB = statusMiB(pid, "VmHWM");
    } else {
        error = argv[0] + " showed no image within 30 s";
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return run;
}

struct Setup
{
    QTemporaryDir dir;
    QString image1080p;
    QString image5k;
    std::vector<std::string> glimarkEnvironment;
    std::vector<std::string> fehEnvironment = environmentWith({});

    Setup()
    {
        image1080p = writeImage(dir.path(), 1920, 1080);
        image5k = writeImage(dir.path(), 5120, 2880);
        // A home of its own, so the user's settings and history stay out of it.
        const std::string home = QDir(dir.path()).filePath(QStringLiteral("home")).toStdString();
        QDir().mkpath(QString::fromStdString(home));
        glimarkEnvironment = environmentWith(
            { { "HOME", home }, { "XDG_CONFIG_HOME", home + "/.config" }, { "XDG_DATA_HOME", home + "/.local/share" },
                { "XDG_CACHE_HOME", home + "/.cache" }, { "XDG_STATE_HOME", home + "/.local/state" } });
    }
};

Setup &setup()
{
    static Setup s;
    return s;
}

void BM_OpenImage_VsFeh(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X server ($DISPLAY), see the top of bench/open/OpenBench.cpp");
        return;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("feh")).isEmpty()) {
        state.SkipWithError("feh is not installed (scripts/setup)");
        return;
    }
    const Screen screen;
    if (!screen.isOk()) {
        state.SkipWithError("cannot read the screen of $DISPLAY");
        return;
    }
    Setup &s = setup();
    const std::string file = (state.range(0) ? s.image5k : s.image1080p).toStdString();
    state.SetLabel(state.range(0) ? "5120x2880" : "1920x1080");
    // Another build of the program may be measured in its place, e.g. to compare with an older one.
    const char *program = std::getenv("GLIMARK_BENCH_PROGRAM");
    const std::vector<std::string> glimark { program && *program ? program : GLIMARK_PATH, file };
    const std::vector<std::string> feh { "feh", file };

    std::string error;
    // Once each unmeasured: the first start of Glimark in its new home shows the welcome window, and
    // both find the file and the libraries in the page cache afterwards.
    if (!open(screen, glimark, s.glimarkEnvironment, error) || !open(screen, feh, s.fehEnvironment, error)) {
        state.SkipWithError(error.c_str());
        return;
    }

    std::vector<double> timeRatios, memoryRatios, paintMemoryRatios;
    double mineSeconds = 0, theirSeconds = 0, mineMiB = 0, theirMiB = 0;
    for (auto _ : state) {
        const std::optional<Run> mine = open(screen, glimark, s.glimarkEnvironment, error);
        const std::optional<Run> theirs = mine ? open(screen, feh, s.fehEnvironment, error) : std::nullopt;
        if (!mine || !theirs) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(mine->seconds);
        timeRatios.push_back(mine->seconds / theirs->seconds);
        memoryRatios.push_back(mine->peakMiB / theirs->peakMiB);
        paintMemoryRatios.push_back(mine->paintMiB / theirs->paintMiB);
        mineSeconds += mine->seconds;
        theirSeconds += theirs->seconds;
        mineMiB = std::max(mineMiB, mine->peakMiB);
        theirMiB = std::max(theirMiB, theirs->peakMiB);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double n = double(timeRatios.size());
    state.counters["ratio"] = median(timeRatios);
    // Resident when the image showed, and the most held until a second later.
    state.counters["paint_memory_ratio"] = median(paintMemoryRatios);
    state.counters["memory_ratio"] = median(memoryRatios);
    state.counters["glimark_ms"] = 1000 * mineSeconds / n;
    state.counters["feh_ms"] = 1000 * theirSeconds / n;
    state.counters["glimark_MiB"] = mineMiB;
    state.counters["feh_MiB"] = theirMiB;
}
BENCHMARK(BM_OpenImage_VsFeh)->Arg(0)->Arg(1)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Only to draw the test images; the programs measured use the real display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
