// The start window of the running program at 1000 history entries, as a person meets it: the
// program is started with its start window (shown in the taskbar, no tray), the window shows its
// grid, and one key is typed into its search field; timed from the key, sent through the XTEST
// extension, until the grid's pixels on screen change. Each round starts the program anew, so
// every keystroke is the first after the window opens; "later_*" times a key typed after it in the
// same window. The argument is how long (ms) the grid has held still before the key: a quick
// typist, one who looked first, and one who came back later. Run it under a window manager:
//   xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- bash scripts/with-wm
//   build/bench/start/bench_start_program
// GLIMARK_BENCH_PROGRAM names another glimark executable to measure instead of this build's.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <sys/uio.h>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xcbext.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "HistoryFixture.h"

namespace {

using Clock = std::chrono::steady_clock;
using Reply = std::unique_ptr<void, decltype(&std::free)>;

constexpr int kEntries = 1000;
// Below the menu bar and the toolbar with the search field: only the grid is watched.
constexpr int kGridTop = 110;
constexpr auto kGiveUp = std::chrono::seconds(30);

// The XTEST extension's FakeInput request, which xcb's own header for it would declare.
struct FakeInputRequest
{
    uint8_t majorOpcode;
    uint8_t minorOpcode;
    uint16_t length;
    uint8_t type;
    uint8_t detail;
    uint8_t pad0[2];
    uint32_t time;
    xcb_window_t root;
    uint8_t pad1[8];
    int16_t rootX;
    int16_t rootY;
    uint8_t pad2[7];
    uint8_t deviceid;
};
static_assert(sizeof(FakeInputRequest) == 36);
xcb_extension_t xtestExtension = { "XTEST", 0 };

class Display
{
public:
    Display()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(m_connection, &xtestExtension);
        m_ok = xtest && xtest->present;
        m_symbols = xcb_key_symbols_alloc(m_connection);
    }
    ~Display()
    {
        if (m_symbols)
            xcb_key_symbols_free(m_symbols);
        xcb_disconnect(m_connection);
    }
    bool isOk() const { return m_ok; }

    // A key pressed and released, as the keyboard would send it.
    void typeKey(xcb_keysym_t symbol)
    {
        const std::unique_ptr<xcb_keycode_t, decltype(&std::free)> codes(
            xcb_key_symbols_get_keycode(m_symbols, symbol), &std::free);
        if (!codes || !*codes)
            return;
        for (const uint8_t type : { uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE) }) {
            FakeInputRequest request {};
            request.type = type;
            request.detail = *codes;
            request.root = XCB_NONE;
            static const xcb_protocol_request_t protocol = { 2, &xtestExtension, 2, 1 };
            iovec parts[4];
            parts[2].iov_base = &request;
            parts[2].iov_len = sizeof(request);
            parts[3].iov_base = nullptr;
            parts[3].iov_len = 0;
            xcb_send_request(m_connection, 0, parts + 2, &protocol);
        }
        xcb_flush(m_connection);
    }

    // The window's client area in root coordinates.
    std::optional<QRect> geometry(xcb_window_t window)
    {
        const auto geometry = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        const Reply holdGeometry(geometry, &std::free);
        const auto origin = xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr);
        const Reply holdOrigin(origin, &std::free);
        if (!geometry || !origin)
            return std::nullopt;
        return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    }

    // The pixels of `rect` of the screen.
    QByteArray pixels(const QRect &rect)
    {
        const auto reply = xcb_get_image_reply(m_connection,
            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(rect.x()), int16_t(rect.y()),
                uint16_t(rect.width()), uint16_t(rect.height()), ~0u),
            nullptr);
        const Reply hold(reply, &std::free);
        if (!reply)
            return {};
        return QByteArray(reinterpret_cast<const char *>(xcb_get_image_data(reply)), xcb_get_image_data_length(reply));
    }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_key_symbols_t *m_symbols = nullptr;
    bool m_ok = false;
};

QString run(const QStringList &command)
{
    QProcess process;
    process.start(command.first(), command.mid(1));
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

struct Setup
{
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

    Setup()
    {
        const QString home = dir.filePath(QStringLiteral("home"));
        const QString config = home + QStringLiteral("/.config");
        const QString data = home + QStringLiteral("/.local/share");
        QDir().mkpath(config + QStringLiteral("/glimark"));
        glimark::bench::writeHistory(data + QStringLiteral("/glimark/glimark/History"), kEntries);
        // In the taskbar, not the tray: the program opens its start window when it starts. The
        // welcome and the news are over.
        QFile settings(config + QStringLiteral("/glimark/glimark.conf"));
        settings.open(QIODevice::WriteOnly);
        settings.write("[General]\nshowInMenuBar=false\nshowInDock=true\nshowOnboardingOnLaunch=false\n"
                       "didShowOnboarding=true\nwhatsNew2Shown=true\nappLanguage=en\n");
        settings.close();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
    }
};

// Waits until `region` of the screen has held still for `still`; the pixels then, empty on time-out.
QByteArray stillPixels(Display &display, const QRect &region, std::chrono::milliseconds still)
{
    const auto giveUp = Clock::now() + kGiveUp;
    QByteArray last = display.pixels(region);
    auto since = Clock::now();
    while (Clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        QByteArray now = display.pixels(region);
        if (now != last) {
            last = std::move(now);
            since = Clock::now();
        } else if (Clock::now() - since >= still) {
            return last;
        }
    }
    return {};
}

void BM_ProgramFirstKeystroke(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X server ($DISPLAY), see the top of bench/start/ProgramKeystrokeBench.cpp");
        return;
    }
    Display display;
    if (!display.isOk()) {
        state.SkipWithError("the X server of $DISPLAY has no XTEST extension");
        return;
    }
    static Setup setup;
    const char *other = std::getenv("GLIMARK_BENCH_PROGRAM");
    const QString program = QString::fromLocal8Bit(other && *other ? other : GLIMARK_PATH);
    const std::chrono::milliseconds still(state.range(0));
    std::vector<double> times;
    std::vector<double> laterTimes;
    for (auto _ : state) {
        QProcess glimark;
        glimark.setProcessEnvironment(setup.environment);
        glimark.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        glimark.setStandardOutputFile(QProcess::nullDevice());
        glimark.start(program, {});
        if (!glimark.waitForStarted()) {
            state.SkipWithError("the program did not start");
            return;
        }
        const auto stop = qScopeGuard([&glimark] {
            glimark.terminate();
            if (!glimark.waitForFinished(10000)) {
                glimark.kill();
                glimark.waitForFinished();
            }
        });
        QString window;
        const auto giveUp = Clock::now() + kGiveUp;
        while (window.isEmpty() && Clock::now() < giveUp && glimark.state() == QProcess::Running) {
            window = run({ QStringLiteral("xdotool"), QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--pid"), QString::number(glimark.processId()), QStringLiteral("--name"),
                             QStringLiteral("^Glimark$") })
                         .section(QLatin1Char('\n'), 0, 0);
        }
        const std::optional<QRect> frame = display.geometry(xcb_window_t(window.toULong()));
        if (!frame || frame->height() <= kGridTop + 100) {
            qWarning() << "no start window:" << window << glimark.state() << glimark.exitCode()
                       << glimark.errorString();
            state.SkipWithError("the start window never showed");
            return;
        }
        const QRect grid = frame->adjusted(0, kGridTop, 0, 0);
        const QByteArray before = stillPixels(display, grid, still);
        if (before.isEmpty()) {
            state.SkipWithError("the start window never held still");
            return;
        }
        // The key goes to the window with the keyboard: the start window, its search field first.
        if (run({ QStringLiteral("xdotool"), QStringLiteral("getwindowfocus") }) != window) {
            state.SkipWithError("the start window does not have the keyboard");
            return;
        }
        // From the key until the grid's pixels differ from `shown`; nullopt when they never did.
        const auto timeKey = [&display, &grid](xcb_keysym_t key, const QByteArray &shown) -> std::optional<double> {
            const auto start = Clock::now();
            display.typeKey(key);
            while (Clock::now() - start < kGiveUp) {
                if (display.pixels(grid) != shown)
                    return std::chrono::duration<double>(Clock::now() - start).count();
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
            return std::nullopt;
        };
        // "v": Invoice and Design review, two titles of six.
        const std::optional<double> first = timeKey(0x76, before);
        if (!first) {
            state.SkipWithError("the grid never changed");
            return;
        }
        state.SetIterationTime(*first);
        times.push_back(*first * 1000);
        // A later keystroke in the same window, for comparison: the query emptied, then "v" again.
        state.PauseTiming();
        const std::optional<double> emptied = timeKey(0xff08, stillPixels(display, grid, still));
        const QByteArray all = stillPixels(display, grid, still);
        if (const std::optional<double> later = emptied ? timeKey(0x76, all) : std::nullopt)
            laterTimes.push_back(*later * 1000);
        state.ResumeTiming();
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["min_ms"] = times.front();
    state.counters["max_ms"] = times.back();
    if (!laterTimes.empty()) {
        std::sort(laterTimes.begin(), laterTimes.end());
        state.counters["later_median_ms"] = laterTimes[laterTimes.size() / 2];
        state.counters["later_max_ms"] = laterTimes.back();
    }
}
BENCHMARK(BM_ProgramFirstKeystroke)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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
