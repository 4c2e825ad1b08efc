// The history folder at its cap: loading 1000 entries, pruning 1002, the memory that 1000
// thumbnails take, and one search keystroke over 1000 entries.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "Document/GlimarkDocument.h"
#include "History/CaptureHistory.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

// A history folder of `count` entries with 480 × 300 thumbnails, made once per count.
const QString &folderWith(int count)
{
    // Both maps live until the program exits, so benchmarks asking for the same count share one
    // folder, and QTemporaryDir deletes it then. A std::map keeps references to its values valid
    // as others are added, so a returned path survives a later call with another count.
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    static std::map<int, QString> paths;
    // The first request for a count inserts a null pointer here, which is what triggers the build
    // below.
    auto &dir = folders[count];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        const HistoryStore store(dir->filePath(QStringLiteral("History")));
        QImage image(QSize(960, 600), QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QImage preview = image.scaled(480, 300);
        // Encoded once before the loop, so the entries differ in id, title, date and text but
        // share the same image bytes.
        const QByteArray imagePNG = *GlimarkDocument::pngData(image);
        const QByteArray thumbnailPNG = *GlimarkDocument::pngData(preview);
        const AnnotationDocument body(QSizeF(960, 600), {}, 1, QSizeF(960, 600));
        QList<HistoryEntry> entries;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (int i = 0; i < count; ++i) {
            HistoryEntry entry;
            entry.id = QUuid::createUuid();
            entry.title = QStringLiteral("Capture %1 of a window").arg(i);
            // Entries lie one hour apart going back: number 720 is exactly 30 days old, and those
            // after it are older.
            entry.created = QDateTime::fromSecsSinceEpoch(now - i * 3600, Qt::UTC);
            entry.modified = entry.created;
            entry.pixelWidth = 960;
            entry.pixelHeight = 600;
            // With 1000 entries, 18 texts contain "Total 7": those of entries 1, 10, 11 and 100 to
            // 114. BM_SearchKeystroke looks for that in lower case.
            entry.recognizedText = QStringLiteral("Line one of entry %1\nTotal %2 EUR").arg(i).arg(i * 7);
            store.write(*GlimarkDocument::wrapper(body, imagePNG, thumbnailPNG), entry);
            entries.append(entry);
        }
        store.save(entries);
        paths[count] = store.directory();
    }
    return paths[count];
}

Settings &settings()
{
    // Declared before the settings, so it is destroyed after them and their file's directory
    // outlasts them.
    static QTemporaryDir dir;
    static Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    return settings;
}

void BM_LoadEntries(benchmark::State &state)
{
    const HistoryStore store(folderWith(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(store.load());
}
BENCHMARK(BM_LoadEntries)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ExpiredOf1002(benchmark::State &state)
{
    QList<HistoryEntry> entries = HistoryStore(folderWith(1000)).load().entries;
    // Two copies of the last entry under new ids bring the list to 1002, two above the 1000 passed
    // below.
    for (int i = 0; i < 2; ++i) {
        HistoryEntry extra = entries.last();
        extra.id = QUuid::createUuid();
        entries.append(extra);
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Index 1001 is the second copy, so this needs the load to have returned all 1000 entries.
    const QSet<QUuid> open { entries[5].id, entries[1001].id };
    for (auto _ : state)
        benchmark::DoNotOptimize(HistoryStore::expired(entries, 30.0 * 86400, 1000, now, open));
}
BENCHMARK(BM_ExpiredOf1002)->Unit(benchmark::kMicrosecond);

void BM_ThumbnailsOf1000(benchmark::State &state)
{
    for (auto _ : state) {
        CaptureHistory history(folderWith(1000), settings());
        int delivered = 0;
        qint64 bytes = 0;
        for (const HistoryEntry &entry : history.entries()) {
            // The callback holds a reference to a local counter, so the wait below must see every
            // delivery before the iteration ends.
            history.thumbnail(entry, &history, [&delivered](const QImage &) { ++delivered; });
        }
        while (delivered < history.entries().size())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // A null image counts as 0 bytes, so only thumbnails still cached add to the sum. At four
        // bytes a pixel, 480 × 300 takes 576,000 bytes, and 1000 of them about 549 MiB.
        for (const HistoryEntry &entry : history.entries())
            bytes += history.cachedThumbnail(entry.id).sizeInBytes();
        state.counters["cache_MiB"] = double(bytes) / (1 << 20);
        state.counters["cached"] = 0;
        int cached = 0;
        for (const HistoryEntry &entry : history.entries())
            cached += history.cachedThumbnail(entry.id).isNull() ? 0 : 1;
        state.counters["cached"] = cached;
    }
}
BENCHMARK(BM_ThumbnailsOf1000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SearchKeystroke(benchmark::State &state)
{
    const bool warm = state.range(0) != 0;
    CaptureHistory history(folderWith(1000), settings());
    // A different query runs first, so the timed search is not the first on this history.
    if (warm)
        history.search(QStringLiteral("x"));
    // Kept outside the loop so that the old history is destroyed while the timer is paused.
    std::unique_ptr<CaptureHistory> fresh;
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            // Without this the new history would be built while the previous one still had the
            // same folder open.
            fresh.reset();
            fresh = std::make_unique<CaptureHistory>(folderWith(1000), settings());
            state.ResumeTiming();
            benchmark::DoNotOptimize(fresh->search(QStringLiteral("total 7")));
        } else {
            benchmark::DoNotOptimize(history.search(QStringLiteral("total 7")));
        }
    }
    state.SetLabel(warm ? "warm cache" : "cold cache");
}
BENCHMARK(BM_SearchKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform when the application is constructed, so this must come first. A value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
