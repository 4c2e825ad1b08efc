// The running program, as a person meets it: a full-screen capture asked for over the session bus
// until the clipboard offers the image and until a paste has every byte, and the selection
// overlay from the hot key's press (Ctrl+Alt+4, through XTEST) until it is painted, the first
// time after start and later. Run it on a screen of the size to measure, under a window manager:
//   xvfb-run -a -s "-screen 0 3840x2160x24" dbus-run-session -- bash scripts/with-wm
//   build/bench/capture/bench_capture_program
// GLIMARK_BENCH_PROGRAM names another glimark executable to measure instead of this build's;
// GLIMARK_BENCH_BEFORE an earlier build's, which then takes its turn in each round of the clipboard
// capture beside this one (each started afresh for its turn, after one capture unmeasured).
//
// The peers, measured in turns with the program in the same run:
// - "grab_png": a plain GetImage of the root written to a PNG file at zlib's default level, which
//   is what a minimal command-line screenshot tool does;
// - "shm": a bare XShmGetImage of the root into a segment made beforehand, the floor;
// - "offer": from the call until the new owner of the clipboard answers a request for its types
//   (TARGETS, asked for as soon as the owner changes) with image/png among them;
// - "ready_paste": the same paste of the PNG bytes the program gave, offered ready by this bench,
//   the floor of a paste: the client's start and the transfer, with no encoding.
// Ratios are medians of the per-round ratios.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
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

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include "HotKey.h"
#include "SyntheticScreenshot.h"
#include "XcbScreen.h"

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

const QString kService = QStringLiteral("com.quorvanta.glimark");

class Display
{
public:
    Display()
    {
        if (!m_screen.isConnected())
            return;
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, 9, "CLIPBOARD"), nullptr), &std::free);
        m_clipboard = atom ? atom->atom : 0;
        m_targets = intern("TARGETS");
        m_png = intern("image/png");
        m_property = intern("GLIMARK_BENCH_TARGETS");
        // An unmapped window of our own that the types are delivered to.
        m_requestor = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_requestor, m_root, 0, 0, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_flush(m_connection);
        // One grab unmeasured, so the segment's pages exist on both sides.
        m_ok = m_hotKey.isOk() && m_clipboard != 0 && m_targets != 0 && m_png != 0 && m_property != 0
            && m_screen.grabIntoSegment();
    }

    bool isOk() const { return m_ok; }
    glimark::bench::HotKey &hotKey() const { return m_hotKey; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    xcb_window_t clipboardOwner() const
    {
        const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
            xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, m_clipboard), nullptr),
            &std::free);
        return reply ? reply->owner : 0;
    }

    // Asks the clipboard's owner for its types and waits for the answer: whether image/png is among
    // them, or nothing when no answer came within `seconds`.
    std::optional<bool> offersPng(double seconds = 30) const
    {
        xcb_convert_selection(m_connection, m_requestor, m_clipboard, m_targets, m_property, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
        const auto start = Clock::now();
        while (secondsSince(start) < seconds) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
                xcb_poll_for_event(m_connection), &std::free);
            if (!event) {
                if (xcb_connection_has_error(m_connection))
                    return std::nullopt;
                std::this_thread::sleep_for(std::chrono::microseconds(100));
                continue;
            }
            if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                continue;
            const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event.get());
            if (notify->requestor != m_requestor || notify->property == XCB_NONE)
                return notify->requestor == m_requestor ? std::optional<bool>(false) : std::nullopt;
            const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
                xcb_get_property_reply(m_connection,
                    xcb_get_property(m_connection, 1, m_requestor, m_property, XCB_ATOM_ATOM, 0, 1024), nullptr),
                &std::free);
            if (!reply || reply->format != 32)
                return false;
            const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
            const int count = xcb_get_property_value_length(reply.get()) / 4;
            return std::find(atoms, atoms + count, m_png) != atoms + count;
        }
        return std::nullopt;
    }

    double bareSharedGrabSeconds()
    {
        const auto start = Clock::now();
        m_screen.grabIntoSegment();
        return secondsSince(start);
    }

    // What a minimal screenshot tool does: the root's pixels over the wire, then a PNG file.
    double grabAndWritePngSeconds(const QString &path) const
    {
        const auto start = Clock::now();
        const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(m_connection,
                xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, 0, 0, m_width, m_height, ~0u), nullptr),
            &std::free);
        if (!reply)
            return -1;
        const QImage image(xcb_get_image_data(reply.get()), m_width, m_height, m_width * 4, QImage::Format_RGB32);
        QImageWriter writer(path, "png");
        if (!writer.write(image))
            return -1;
        return secondsSince(start);
    }

    // Pixels of a band across the middle of the screen that differ from `reference`.
    QImage band() const
    {
        const int y = m_height / 2 - 50;
        const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(m_connection,
                xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, 0, int16_t(y), m_width, 100, ~0u),
                nullptr),
            &std::free);
        if (!reply)
            return {};
        return QImage(xcb_get_image_data(reply.get()), m_width, 100, m_width * 4, QImage::Format_RGB32).copy();
    }

private:
    xcb_atom_t intern(const char *name) const
    {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr),
            &std::free);
        return reply ? reply->atom : 0;
    }

    glimark::bench::XcbScreen m_screen;
    xcb_connection_t *const m_connection = m_screen.connection();
    const xcb_window_t m_root = m_screen.root();
    const uint16_t m_width = m_screen.width();
    const uint16_t m_height = m_screen.height();
    mutable glimark::bench::HotKey m_hotKey { m_connection, m_root };
    xcb_window_t m_requestor = 0;
    xcb_atom_t m_clipboard = 0;
    xcb_atom_t m_targets = 0;
    xcb_atom_t m_png = 0;
    xcb_atom_t m_property = 0;
    bool m_ok = false;
};

// Share of the pixels of two bands (0 … 1) that differ.
double changed(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 1;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const quint32 *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const quint32 *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            differing += ((p[x] ^ q[x]) & 0xF0F0F0) != 0;
    }
    return double(differing) / (qint64(a.width()) * a.height());
}

// Waits for `condition`, keeping this program's event loop turning meanwhile.
bool waitFor(const std::function<bool()> &condition, int ms = 30000)
{
    return QTest::qWaitFor(condition, ms);
}

// Processor time the process has used so far, in clock ticks.
long long cpuTicks(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which may hold spaces: utime and stime are 14 and 15.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

// Waits until the process has used (almost) no processor time for half a second: its start, or
// the deferred work of the last capture (history, recognition), is over.
bool waitUntilQuiet(pid_t pid)
{
    long long last = cpuTicks(pid);
    auto quietSince = Clock::now();
    return waitFor(
        [&] {
            const long long now = cpuTicks(pid);
            if (now < 0)
                return true;
            if (now - last > 1)
                quietSince = Clock::now();
            last = now;
            return secondsSince(quietSince) >= 0.5;
        },
        120000);
}

int run(const std::vector<std::string> &argv)
{
    std::vector<char *> args;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What the paste in the bench's rounds runs: a client writing the clipboard's PNG to `path`.
QStringList pasteCommand(const QString &path)
{
    return { QStringLiteral("-c"), QStringLiteral("xclip -selection clipboard -t image/png -o > '%1'").arg(path) };
}

// The same paste of `png` offered by this program, bytes ready; its event loop answers the client.
double readyPasteSeconds(const QByteArray &png, const QString &path)
{
    auto *data = new QMimeData;
    data->setData(QStringLiteral("image/png"), png);
    QGuiApplication::clipboard()->setMimeData(data);
    if (!waitFor([] { return QGuiApplication::clipboard()->ownsClipboard(); }))
        return -1;
    // A plain event loop: it answers each piece of the transfer as soon as it is asked for.
    QProcess client;
    QEventLoop loop;
    QObject::connect(&client, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&client, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    const auto start = Clock::now();
    client.start(QStringLiteral("sh"), pasteCommand(path));
    loop.exec();
    const double seconds = secondsSince(start);
    if (client.state() != QProcess::NotRunning) {
        client.kill();
        client.waitForFinished();
        return -1;
    }
    return client.exitCode() == 0 && QFile(path).size() == png.size() ? seconds : -1;
}

class Program
{
public:
    // This build's program, or the one GLIMARK_BENCH_PROGRAM names; `executable` another.
    explicit Program(const QString &home, const std::string &executable = {})
    {
        const char *program = std::getenv("GLIMARK_BENCH_PROGRAM");
        const std::string path = !executable.empty() ? executable : program && *program ? program : GLIMARK_PATH;
        std::vector<std::string> environment;
        for (char **e = environ; *e; ++e) {
            const std::string entry(*e);
            if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0)
                environment.push_back(entry);
        }
        const std::string h = home.toStdString();
        for (const auto &[name, value] : std::vector<std::pair<std::string, std::string>> { { "HOME", h },
                 { "XDG_CONFIG_HOME", h + "/.config" }, { "XDG_DATA_HOME", h + "/.local/share" },
                 { "XDG_CACHE_HOME", h + "/.cache" }, { "XDG_STATE_HOME", h + "/.local/state" } })
            environment.push_back(name + '=' + value);
        std::vector<char *> env;
        for (const std::string &e : environment)
            env.push_back(const_cast<char *>(e.c_str()));
        env.push_back(nullptr);
        char *args[] = { const_cast<char *>(path.c_str()), nullptr };
        if (posix_spawn(&m_pid, args[0], nullptr, nullptr, args, env.data()) != 0)
            m_pid = 0;
    }
    ~Program()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            int status = 0;
            waitpid(m_pid, &status, 0);
            // The next program started must not find this one's name still on the bus.
            waitFor([] { return !QDBusConnection::sessionBus().interface()->isServiceRegistered(kService).value(); });
        }
    }
    bool waitUntilOnTheBus() const
    {
        return m_pid > 0
            && waitFor([] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(kService).value(); });
    }
    pid_t pid() const { return m_pid; }

    static void call(const QString &method, const QString &destination)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, QStringLiteral("/com/quorvanta/glimark"),
            QStringLiteral("com.quorvanta.glimark.Automation"), method);
        message << destination;
        QDBusConnection::sessionBus().asyncCall(message);
    }

private:
    pid_t m_pid = 0;
};

// A first start in a new home shows the welcome window; it is started and ended once unmeasured.
QString preparedHome(QTemporaryDir &dir, const std::string &executable = {})
{
    const QString home = dir.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    Program first(home, executable);
    // The welcome window opens once the program is on the bus, and is remembered as shown only
    // when the program has had its turn to write its settings.
    if (first.waitUntilOnTheBus())
        waitUntilQuiet(first.pid());
    return home;
}

// The screen the captures take: a synthetic screenshot over the whole display.
std::unique_ptr<QLabel> showScreenContent()
{
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    auto label = std::make_unique<QLabel>();
    label->setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    label->setPixmap(QPixmap::fromImage(glimark::bench::syntheticScreenshot(size.width(), size.height())));
    label->setGeometry(QRect(QPoint(0, 0), size));
    label->show();
    if (!QTest::qWaitForWindowExposed(label.get()))
        return nullptr;
    return label;
}

// One full-screen capture to the clipboard, from the bus call: until the owner changes, until
// image/png is among the types the owner answers with, and until a paste has every byte.
struct ClipboardCapture
{
    double ownerChanged = 0;
    double offer = 0;
    double paste = 0;
};

std::optional<ClipboardCapture> captureToClipboard(const Display &display, const QString &pasted, std::string *error)
{
    // This program takes the clipboard, so the capture's offer shows as a change of owner.
    QGuiApplication::clipboard()->setText(QStringLiteral("bench"));
    waitFor([] { return QGuiApplication::clipboard()->ownsClipboard(); });
    const xcb_window_t ours = display.clipboardOwner();

    ClipboardCapture measured;
    const auto start = Clock::now();
    Program::call(QStringLiteral("CaptureFullScreen"), QStringLiteral("clipboard"));
    while (display.clipboardOwner() == ours) {
        if (secondsSince(start) > 30) {
            *error = "the clipboard was never offered an image";
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    measured.ownerChanged = secondsSince(start);
    if (display.offersPng() != true) {
        *error = "the clipboard's owner did not offer image/png";
        return std::nullopt;
    }
    measured.offer = secondsSince(start);
    const QStringList command = pasteCommand(pasted);
    const int status = run({ "sh", command[0].toStdString(), command[1].toStdString() });
    measured.paste = secondsSince(start);
    if (status != 0 || QImage(pasted).size() != QSize(display.width(), display.height())) {
        *error = "the pasted PNG is not the screen";
        return std::nullopt;
    }
    return measured;
}

void BM_FullScreenToClipboard_VsPeers(benchmark::State &state)
{
    Display display;
    if (!display.isOk()) {
        state.SkipWithError("needs an X server with shared memory and a session bus, see the top of this file");
        return;
    }
    const std::unique_ptr<QLabel> content = showScreenContent();
    if (!content) {
        state.SkipWithError("the screen's content did not show");
        return;
    }
    const std::string before = qEnvironmentVariable("GLIMARK_BENCH_BEFORE").toStdString();
    QTemporaryDir dir;
    QTemporaryDir beforeDir;
    const QString home = preparedHome(dir);
    const QString beforeHome = before.empty() ? QString() : preparedHome(beforeDir, before);
    // Alone, this build's program runs through all the rounds; beside an earlier build, each is
    // started for its turn and takes one capture unmeasured first.
    std::optional<Program> running;
    if (before.empty()) {
        running.emplace(home);
        if (!running->waitUntilOnTheBus() || !waitUntilQuiet(running->pid())) {
            state.SkipWithError("the program never appeared on the session bus");
            return;
        }
    }
    const QString pasted = dir.filePath(QStringLiteral("pasted.png"));
    const QString written = dir.filePath(QStringLiteral("written.png"));
    const QString again = dir.filePath(QStringLiteral("again.png"));
    std::vector<double> offerRatios, pasteRatios, offerToShm, ownerToShm, offers, owners, pastes, peers, floors,
        readies, pasteToReady;
    std::vector<double> beforeOfferToShm, beforePasteRatios, beforeOffers, beforeOwners, beforePastes;
    std::string error;
    for (auto _ : state) {
        std::optional<ClipboardCapture> beforeCapture;
        if (!before.empty()) {
            running.reset();
            {
                Program earlier(beforeHome, before);
                if (!earlier.waitUntilOnTheBus() || !waitUntilQuiet(earlier.pid())
                    || !captureToClipboard(display, pasted, &error) || !waitUntilQuiet(earlier.pid())
                    || !(beforeCapture = captureToClipboard(display, pasted, &error))) {
                    state.SkipWithError(error.empty() ? "the earlier build never appeared on the bus" : error.c_str());
                    return;
                }
                waitUntilQuiet(earlier.pid());
            }
            running.emplace(home);
            if (!running->waitUntilOnTheBus() || !waitUntilQuiet(running->pid())
                || !captureToClipboard(display, pasted, &error) || !waitUntilQuiet(running->pid())) {
                state.SkipWithError(error.empty() ? "the program never appeared on the session bus" : error.c_str());
                return;
            }
        }
        const std::optional<ClipboardCapture> capture = captureToClipboard(display, pasted, &error);
        if (!capture) {
            state.SkipWithError(error.c_str());
            return;
        }
        const double peer = display.grabAndWritePngSeconds(written);
        const double floor = display.bareSharedGrabSeconds();
        QFile pastedFile(pasted);
        const double ready = pastedFile.open(QIODevice::ReadOnly) ? readyPasteSeconds(pastedFile.readAll(), again) : -1;
        if (ready <= 0) {
            state.SkipWithError("the ready PNG did not paste");
            return;
        }
        state.SetIterationTime(capture->offer);
        offers.push_back(capture->offer);
        owners.push_back(capture->ownerChanged);
        pastes.push_back(capture->paste);
        peers.push_back(peer);
        floors.push_back(floor);
        readies.push_back(ready);
        pasteToReady.push_back((capture->paste - capture->offer) / ready);
        offerRatios.push_back(capture->offer / peer);
        pasteRatios.push_back(capture->paste / peer);
        offerToShm.push_back(capture->offer / floor);
        ownerToShm.push_back(capture->ownerChanged / floor);
        if (beforeCapture) {
            beforeOffers.push_back(beforeCapture->offer);
            beforeOwners.push_back(beforeCapture->ownerChanged);
            beforePastes.push_back(beforeCapture->paste);
            beforeOfferToShm.push_back(beforeCapture->offer / floor);
            beforePasteRatios.push_back(beforeCapture->paste / peer);
        }
        // The history work of this capture belongs to it, not to the next round.
        waitUntilQuiet(running->pid());
    }
    state.SetLabel(QStringLiteral("%1x%2").arg(display.width()).arg(display.height()).toStdString());
    state.counters["offer/grab_png"] = median(offerRatios);
    state.counters["paste/grab_png"] = median(pasteRatios);
    state.counters["offer/shm"] = median(offerToShm);
    state.counters["owner/shm"] = median(ownerToShm);
    state.counters["owner_ms"] = 1000 * median(owners);
    state.counters["offer_ms"] = 1000 * median(offers);
    state.counters["paste_ms"] = 1000 * median(pastes);
    state.counters["grab_png_ms"] = 1000 * median(peers);
    state.counters["shm_ms"] = 1000 * median(floors);
    // From the offer until the paste has every byte, against the same paste of ready bytes.
    state.counters["ready_paste_ms"] = 1000 * median(readies);
    state.counters["paste_after_offer/ready_paste"] = median(pasteToReady);
    if (!beforeOffers.empty()) {
        state.counters["before_offer/shm"] = median(beforeOfferToShm);
        state.counters["before_paste/grab_png"] = median(beforePasteRatios);
        state.counters["before_owner_ms"] = 1000 * median(beforeOwners);
        state.counters["before_offer_ms"] = 1000 * median(beforeOffers);
        state.counters["before_paste_ms"] = 1000 * median(beforePastes);
    }
    // Every round's figures, for the ranges: offer/shm and paste/grab_png, this build then the earlier.
    const auto list = [](const std::vector<double> &values) {
        QStringList texts;
        for (const double value : values)
            texts.append(QString::number(value, 'f', 2));
        return texts.join(u' ');
    };
    std::fprintf(
        stderr, "offer/shm: %s\npaste/grab_png: %s\n", qPrintable(list(offerToShm)), qPrintable(list(pasteRatios)));
    if (!beforeOffers.empty())
        std::fprintf(stderr, "before offer/shm: %s\nbefore paste/grab_png: %s\n", qPrintable(list(beforeOfferToShm)),
            qPrintable(list(beforePasteRatios)));
}
BENCHMARK(BM_FullScreenToClipboard_VsPeers)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

double residentMiB(pid_t pid, const char *field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// A burst of full-screen captures to the clipboard, each taken as soon as the last was offered:
// the most memory the program held, and what it holds once its work is over, against idle.
void BM_ClipboardBurst_Memory(benchmark::State &state)
{
    Display display;
    if (!display.isOk()) {
        state.SkipWithError("needs an X server with shared memory and a session bus, see the top of this file");
        return;
    }
    const std::unique_ptr<QLabel> content = showScreenContent();
    if (!content) {
        state.SkipWithError("the screen's content did not show");
        return;
    }
    QTemporaryDir dir;
    const QString home = preparedHome(dir);
    for (auto _ : state) {
        Program program(home);
        if (!program.waitUntilOnTheBus() || !waitUntilQuiet(program.pid())) {
            state.SkipWithError("the program never appeared on the session bus");
            return;
        }
        const double idle = residentMiB(program.pid(), "VmRSS:");
        const auto start = Clock::now();
        for (int i = 0; i < state.range(0); ++i) {
            QGuiApplication::clipboard()->setText(QStringLiteral("bench"));
            waitFor([] { return QGuiApplication::clipboard()->ownsClipboard(); });
            const xcb_window_t ours = display.clipboardOwner();
            Program::call(QStringLiteral("CaptureFullScreen"), QStringLiteral("clipboard"));
            if (!waitFor([&] { return display.clipboardOwner() != ours; })) {
                state.SkipWithError("the clipboard was never offered an image");
                return;
            }
        }
        state.SetIterationTime(secondsSince(start));
        waitUntilQuiet(program.pid());
        // The program gives back what the burst left once it has been quiet a while.
        waitFor([] { return false; }, 5000);
        const double settled = residentMiB(program.pid(), "VmRSS:");
        state.counters["idle_MiB"] = idle;
        state.counters["peak_MiB"] = residentMiB(program.pid(), "VmHWM:");
        state.counters["settled_MiB"] = settled;
        state.counters["settled/idle"] = settled / idle;
    }
    state.SetLabel(QStringLiteral("%1x%2").arg(display.width()).arg(display.height()).toStdString());
}
BENCHMARK(BM_ClipboardBurst_Memory)->Arg(20)->Arg(200)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the hot key's press until a dimmed screen shows in the middle of the screen: the program's
// overlay, or whatever else holds the key.
std::optional<double> hotKeySeconds(const Display &display, const QImage &clear)
{
    glimark::bench::HotKey &key = display.hotKey();
    key.holdModifiers();
    const auto start = Clock::now();
    key.press();
    std::optional<double> seconds;
    while (!seconds) {
        if (changed(display.band(), clear) >= 0.5)
            seconds = secondsSince(start);
        else if (secondsSince(start) > 30)
            break;
        else
            QCoreApplication::processEvents();
    }
    key.releaseAll();
    return seconds;
}

bool cancelOverlay(const Display &display, const QImage &clear)
{
    run({ "xdotool", "key", "Escape" });
    return waitFor([&] { return changed(display.band(), clear) < 0.01; });
}

// The bare peer (BareOverlay.cpp), running beside the program: shows its own grab on the hot key,
// which it holds only in its own turns.
class BareOverlay
{
public:
    BareOverlay()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(BARE_OVERLAY_PATH), {});
        m_ok = m_process.waitForStarted() && m_process.waitForReadyRead(30000);
    }
    ~BareOverlay()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    bool isOk() const { return m_ok; }

    // From the hot key's press until its dimmed grab shows in the middle of the screen; then taken
    // away. Nothing when the key is held by another program or nothing showed.
    std::optional<double> showSeconds(const Display &display, const QImage &clear)
    {
        m_process.readAll();
        m_process.write("arm\n");
        m_process.waitForBytesWritten();
        if (!m_process.waitForReadyRead(10000) || !m_process.readAll().startsWith("armed"))
            return std::nullopt;
        const std::optional<double> seconds = hotKeySeconds(display, clear);
        m_process.write("hide\ndisarm\n");
        m_process.waitForBytesWritten();
        // The key is free for the program again once the peer says so.
        if (!m_process.waitForReadyRead(10000) || !m_process.readAll().contains("disarmed"))
            return std::nullopt;
        if (!seconds || !waitFor([&] { return changed(display.band(), clear) < 0.01; }))
            return std::nullopt;
        return seconds;
    }

private:
    QProcess m_process;
    bool m_ok = false;
};

// The overlay the first time after start and later, and a later one against the bare peer showing
// the same grab full-screen ("later/bare", medians of the per-round ratios).
void BM_OverlayFirstAndLater(benchmark::State &state)
{
    Display display;
    if (!display.isOk()) {
        state.SkipWithError("needs an X server with shared memory and a session bus, see the top of this file");
        return;
    }
    const std::unique_ptr<QLabel> content = showScreenContent();
    if (!content) {
        state.SkipWithError("the screen's content did not show");
        return;
    }
    QTemporaryDir dir;
    const QString home = preparedHome(dir);
    BareOverlay bare;
    if (!bare.isOk() || !bare.showSeconds(display, display.band())) {
        state.SkipWithError("the bare peer did not show");
        return;
    }
    std::vector<double> ratios, firsts, laters, bares, versusBare;
    for (auto _ : state) {
        // Gone before the peer's turn, which takes its hot key.
        std::optional<Program> running(std::in_place, home);
        Program &program = *running;
        if (!program.waitUntilOnTheBus()) {
            state.SkipWithError("the program never appeared on the session bus");
            return;
        }
        // A person presses the hot key some seconds after the program started, not at once: the
        // program prepares for it once its start is over.
        waitFor([] { return false; }, 3000);
        waitUntilQuiet(program.pid());
        // The screen as the program left it once started (a window of its own may show).
        const QImage clear = display.band();
        const std::optional<double> first = hotKeySeconds(display, clear);
        if (!first) {
            state.SkipWithError("the first overlay did not appear");
            return;
        }
        if (!cancelOverlay(display, clear)) {
            state.SkipWithError("the first overlay did not leave");
            return;
        }
        waitUntilQuiet(program.pid());
        const std::optional<double> later = hotKeySeconds(display, clear);
        if (!later) {
            state.SkipWithError("a later overlay did not appear");
            return;
        }
        if (!cancelOverlay(display, clear)) {
            state.SkipWithError("a later overlay did not leave");
            return;
        }
        running.reset();
        // The server and the compositor have taken the program's windows down before the peer.
        waitFor([] { return false; }, 1000);
        // The screen without the program.
        const std::optional<double> peer = bare.showSeconds(display, display.band());
        if (!peer) {
            state.SkipWithError("the bare peer did not show");
            return;
        }
        state.SetIterationTime(*first);
        ratios.push_back(*first / *later);
        firsts.push_back(*first);
        laters.push_back(*later);
        bares.push_back(*peer);
        versusBare.push_back(*later / *peer);
    }
    state.SetLabel(QStringLiteral("%1x%2").arg(display.width()).arg(display.height()).toStdString());
    state.counters["first/later"] = median(ratios);
    state.counters["first_ms"] = 1000 * median(firsts);
    state.counters["later_ms"] = 1000 * median(laters);
    state.counters["bare_ms"] = 1000 * median(bares);
    state.counters["later/bare"] = median(versusBare);
}
BENCHMARK(BM_OverlayFirstAndLater)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        std::fprintf(stderr,
            "bench_capture_program needs an X server and a session bus: see the top of CaptureProgramBench.cpp.\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
