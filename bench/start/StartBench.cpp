// The start window's first paint with 10 and with 1000 history entries: the grid is lazy, so
// the two should cost nearly the same.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>

#include "Document/GlimarkDocument.h"
#include "History/CaptureHistory.h"
#include "Platform/Settings.h"
#include "Start/StartWindowController.h"

using namespace glimark;

namespace {

const QString &folderWith(int count)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    static std::map<int, QString> paths;
    auto &dir = folders[count];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        const HistoryStore store(dir->filePath(QStringLiteral("History")));
        QImage image(QSize(960, 600), QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QByteArray imagePNG = *GlimarkDocument::pngData(image);
        const QByteArray thumbnailPNG = *GlimarkDocument::pngData(image.scaled(480, 300));
        const AnnotationDocument body(QSizeF(960, 600), {}, 1, QSizeF(960, 600));
        QList<HistoryEntry> entries;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (int i = 0; i < count; ++i) {
            HistoryEntry entry;
            entry.id = QUuid::createUuid();
            entry.title = QStringLiteral("Capture %1").arg(i);
            entry.created = QDateTime::fromSecsSinceEpoch(now - i * 3600, Qt::UTC);
            entry.modified = entry.created;
            entry.pixelWidth = 960;
            entry.pixelHeight = 600;
            store.write(*GlimarkDocument::wrapper(body, imagePNG, thumbnailPNG), entry);
            entries.append(entry);
        }
        store.save(entries);
        paths[count] = store.directory();
    }
    return paths[count];
}

void BM_StartWindowFirstPaint(benchmark::State &state)
{
    QTemporaryDir settingsDir;
    Settings settings(settingsDir.filePath(QStringLiteral("settings.conf")));
    CaptureHistory history(folderWith(int(state.range(0))), settings);
    for (auto _ : state) {
        StartWindowController controller(history, settings, {});
        controller.show();
        benchmark::DoNotOptimize(controller.window()->grab());
    }
    state.counters["entries"] = double(history.entries().size());
}
BENCHMARK(BM_StartWindowFirstPaint)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
