#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include "Capture/PostCaptureRouter.h"
#include "Export/ExportEncoder.h"
#include "Export/ExportFormat.h"
#include "Platform/AtomicFile.h"
#include "Platform/Settings.h"
#include "SyntheticScreenshot.h"

namespace {

using namespace glimark;
using Clock = std::chrono::steady_clock;

double secondsOf(const std::function<void()> &work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Median, lowest and highest of `values`, as counters named after `name`.
void report(benchmark::State &state, const std::string &name, const std::vector<double> &values)
{
    if (values.empty())
        return;
    state.counters[name] = median(values);
    state.counters[name + "_min"] = *std::min_element(values.begin(), values.end());
    state.counters[name + "_max"] = *std::max_element(values.begin(), values.end());
}

// The formats Qt also writes, by their name to Qt's writer; the bench's range picks one.
struct QtFormat
{
    ExportFormat format;
    const char *qtName;
};
const std::array<QtFormat, 4> kFormats { { { ExportFormat::png, "png" }, { ExportFormat::jpeg, "jpeg" },
    { ExportFormat::bmp, "bmp" }, { ExportFormat::tiff, "tiff" } } };

// The automatic save of a 5K RGB32 capture tagged 96 dpi into the default save folder
// (PostCaptureRouter::saveDirectly: a fresh name, a hidden file synced before it takes the name),
// against Qt's writer writing the same image to a file of its own, and against the earlier way of
// the same save (the whole file made in memory, then written under a fresh name), in turns within
// each round. The saves run on the calling thread, as they do on the program's main thread, so
// "after_ms" is also how long a capture holds that thread. Ratios are taken per round; "_synced"
// adds a sync of Qt's file, the part of the save Qt's writer leaves out.
void BM_AutoSave_VsQtWriter(benchmark::State &state)
{
    const QtFormat &f = kFormats[size_t(state.range(0))];
    state.SetLabel(f.qtName);
    QImage capture = bench::retinaScreenshot();
    capture.setDotsPerMeterX(3780);
    capture.setDotsPerMeterY(3780);

    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours"));
    const QString earlier = dir.filePath(QStringLiteral("earlier"));
    QDir().mkpath(ours);
    QDir().mkpath(earlier);
    const QString theirs = dir.filePath(QStringLiteral("theirs.") + QLatin1String(f.qtName));
    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    settings.setValue(Setting::exportFormat, rawValue(f.format));
    settings.setValue(Setting::defaultSaveFolder, ours);
    const QDateTime now(QDate(2025, 3, 7), QTime(14, 5, 9));
    PostCaptureRouter::Services services;
    services.now = [now] { return now; };
    bool ok = true;
    services.askToSaveElsewhere
        = [&ok](const QString &, const QString &, const std::function<bool()> &) { return ok = false; };
    PostCaptureRouter router(settings, services);
    const int qtQuality = f.format == ExportFormat::jpeg
        ? int(std::lround(ExportEncoder::jpegCompressionFactor(quality(f.format, settings)) * 100))
        : -1;

    const auto removeSaved = [](const QString &folder) {
        QDir saved(folder);
        for (const QString &name : saved.entryList(QDir::Files | QDir::Hidden))
            saved.remove(name);
    };
    const auto qtWrites = [&](bool sync) {
        QFile file(theirs);
        ok = ok && file.open(QIODevice::WriteOnly);
        QImageWriter writer(&file, f.qtName);
        writer.setQuality(qtQuality);
        ok = ok && writer.write(capture) && file.flush();
        if (sync)
            ok = ok && ::fsync(file.handle()) == 0;
    };
    const std::array<std::function<double()>, 4> subjects { {
        [&] { return secondsOf([&] { router.saveDirectly(capture); }); },
        [&] {
            return secondsOf([&] {
                const std::optional<QByteArray> bytes
                    = ExportEncoder::data(capture, f.format, quality(f.format, settings));
                ok = ok && bytes
                    && PostCaptureRouter::writeNewFile(
                        earlier, PostCaptureRouter::baseName(now), ext(f.format), [&bytes](AtomicFileWriter &file) {
                            return file.open() && file.write(bytes->constData(), bytes->size());
                        });
            });
        },
        [&] { return secondsOf([&] { qtWrites(false); }); },
        [&] { return secondsOf([&] { qtWrites(true); }); },
    } };

    std::vector<double> after, before, qt, afterRatio, beforeRatio, afterBefore, afterSyncedRatio;
    int round = 0;
    for (auto _ : state) {
        // Each round starts with another of the four, so none always runs on a cache the one
        // before it warmed.
        std::array<double, 4> seconds {};
        for (size_t i = 0; i < subjects.size(); ++i) {
            const size_t k = (i + size_t(round)) % subjects.size();
            seconds[k] = subjects[k]();
        }
        ++round;
        state.SetIterationTime(seconds[0]);
        after.push_back(1000 * seconds[0]);
        before.push_back(1000 * seconds[1]);
        qt.push_back(1000 * seconds[2]);
        afterRatio.push_back(seconds[0] / seconds[2]);
        beforeRatio.push_back(seconds[1] / seconds[2]);
        afterBefore.push_back(seconds[0] / seconds[1]);
        afterSyncedRatio.push_back(seconds[0] / seconds[3]);
        state.PauseTiming();
        removeSaved(ours);
        removeSaved(earlier);
        state.ResumeTiming();
    }
    // A direct save that failed is told on a turn of its own.
    QCoreApplication::sendPostedEvents();
    if (!ok || router.waitingCount() > 0)
        state.SkipWithError("a file was not written");
    report(state, "after_vs_qt", afterRatio);
    report(state, "before_vs_qt", beforeRatio);
    report(state, "after_vs_before", afterBefore);
    report(state, "after_vs_qt_synced", afterSyncedRatio);
    state.counters["after_ms"] = median(after);
    state.counters["before_ms"] = median(before);
    state.counters["qt_ms"] = median(qt);
}
BENCHMARK(BM_AutoSave_VsQtWriter)->DenseRange(0, 3)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
