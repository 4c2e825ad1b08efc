// The memory a burst of captures costs and gives back: 200 full-screen captures stored with
// their text recognised, and 20 captures opened in an editor, edited and closed. Reports the
// resident size at idle, at its peak and once the work is done (counters in MB, and "settled
// / idle"). Runs on its own, so the peak is this benchmark's alone.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include "Editing/AnnotationStore.h"
#include "History/CaptureHistory.h"
#include "Platform/FreedMemory.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

// "VmRSS" (now) or "VmHWM" (peak), in MB.
double residentMB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

QImage screen(int i)
{
    QImage image(QSize(1920, 1080), QImage::Format_RGB32);
    image.fill(QColor::fromHsv((i * 37) % 360, 120, 200));
    return image;
}

// Stands in for the recogniser: it works on a grey copy of the image, as an engine does, and
// takes a while.
std::optional<QString> recognise(const QImage &image, const CancelToken &)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    QThread::msleep(20);
    return QString::number(qGray(grey.pixel(0, 0)));
}

void waitUntilIdle(CaptureHistory &history)
{
    for (;;) {
        history.drain();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (history.recognitionsRunning() == 0) {
            history.drain();
            QCoreApplication::processEvents();
            if (history.recognitionsRunning() == 0)
                return;
        }
        QThread::msleep(10);
    }
}

void BM_BurstOfCaptures(benchmark::State &state)
{
    const int captures = int(state.range(0));
    for (auto _ : state) {
        QTemporaryDir dir;
        Settings settings(dir.filePath(QStringLiteral("settings.conf")));
        CaptureHistory history(dir.filePath(QStringLiteral("History")), settings);
        history.setTextRecognizer(&recognise);
        waitUntilIdle(history);
        returnFreedMemory();
        const double idle = residentMB("VmRSS:");
        for (int i = 0; i < captures; ++i) {
            history.record(screen(i), QStringLiteral("Burst %1").arg(i));
            QCoreApplication::processEvents();
        }
        waitUntilIdle(history);
        const double settled = residentMB("VmRSS:");
        state.counters["idle_MB"] = idle;
        state.counters["peak_MB"] = residentMB("VmHWM:");
        state.counters["settled_MB"] = settled;
        state.counters["settled/idle"] = settled / idle;
    }
}
BENCHMARK(BM_BurstOfCaptures)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EditorsOpenedAndClosed(benchmark::State &state)
{
    const int editors = int(state.range(0));
    for (auto _ : state) {
        QTemporaryDir dir;
        Settings settings(dir.filePath(QStringLiteral("settings.conf")));
        CaptureHistory history(dir.filePath(QStringLiteral("History")), settings);
        history.setTextRecognizer(&recognise);
        waitUntilIdle(history);
        returnFreedMemory();
        const double idle = residentMB("VmRSS:");
        for (int i = 0; i < editors; ++i) {
            auto store = std::make_unique<AnnotationStore>(screen(i), Settings::shared());
            history.track(store.get(), QStringLiteral("Editor %1").arg(i), std::nullopt, false);
            Annotation note(AnnotationKind::text, QPointF(20, 20), QPointF(400, 60));
            note.text = QStringLiteral("Note %1").arg(i);
            store->setAnnotations({ note });
            history.editorWillClose(store.get());
            store.reset();
            QCoreApplication::processEvents();
        }
        waitUntilIdle(history);
        const double settled = residentMB("VmRSS:");
        state.counters["idle_MB"] = idle;
        state.counters["settled_MB"] = settled;
        state.counters["settled/idle"] = settled / idle;
    }
}
BENCHMARK(BM_EditorsOpenedAndClosed)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    limitRetainedMemory();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
