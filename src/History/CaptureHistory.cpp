#include "History/CaptureHistory.h"

#include <cmath>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QLoggingCategory>
#include <QPainter>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>

#include "Editing/AnnotationStore.h"
#include "Document/AnnotationDocument.h"
#include "Export/FlattenService.h"
#include "History/CaptureHistoryTracker.h"
#include "History/HistoryQueue.h"
#include "Platform/FreedMemory.h"
#include "Platform/PrivateFolder.h"
#include "Platform/ReadableText.h"
#include "Platform/Settings.h"
#include "Platform/WhenFinished.h"

Q_LOGGING_CATEGORY(lcHistory, "glimark.history")

namespace glimark {

namespace {

QDateTime nowInWholeSeconds()
{
    return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
}

bool isWatched(AnnotationStore::Property property)
{
    using P = AnnotationStore::Property;
    return property == P::annotations || property == P::image || property == P::nextStampNumber || property == P::frame
        || property == P::watermark;
}

} // namespace

CaptureHistory::CaptureHistory(const QString &directory, Settings &defaults, QObject *parent, RecoveryPlace recovery)
    : QObject(parent)
    , m_files(directory)
    , m_defaults(defaults)
    , m_queue(std::make_unique<HistoryQueue>())
    , m_thumbnails(int(kThumbnailCacheBytes / 1024))
    , m_recognitionReceiver(std::make_shared<RecognitionReceiver>())
    , m_workers(std::make_unique<QThreadPool>())
    , m_recognition(std::make_unique<QThreadPool>())
    , m_recovery(std::move(recovery))
    , m_retry(new QTimer(this))
{
    m_retry->setSingleShot(true);
    connect(m_retry, &QTimer::timeout, this, &CaptureHistory::retryUnwritten);
    m_recognitionReceiver->history = this;
    m_recognition->setMaxThreadCount(1);
    m_defaults.registerDefault(Setting::historyEnabled);
    m_defaults.registerDefault(Setting::historyRetentionDays);
    // Before loading: a package that a killed save had moved aside counts as in the history.
    m_files.removeLeftovers();
    // What an earlier run could not write here is in the folder before it is read.
    const QList<HistoryEntry> replaced = takeUpRecovered();
    HistoryStore::LoadResult loaded = m_files.load();
    m_entries = std::move(loaded.entries);
    // A change kept at the end replaced its entry's package; the index still holds the record of
    // the package before it.
    for (const HistoryEntry &record : replaced) {
        const qsizetype index = indexOf(record.id);
        if (index >= 0 && !(m_entries[index] == record)) {
            m_entries[index] = record;
            loaded.repaired = true;
        }
    }
    // An earlier version stored titles as they came. They are shown short and on one line from
    // now on, and stored so when their entry or the index is next written, not rewritten for it.
    for (HistoryEntry &entry : m_entries)
        entry.title = readableLine(entry.title);
    if (loaded.repaired)
        saveIndex();
    m_queue->async([files = m_files] { files.restrictAccess(); });
    // Room for what a full disk may leave waiting at the end.
    if (m_recovery.isValid())
        m_queue->async([recovery = m_recovery] { recovery.reserve(); });
    prepareSearch();
}

CaptureHistory::~CaptureHistory()
{
    for (auto &[key, tracker] : m_trackers)
        releaseTracker(*tracker);
    m_trackers.clear();
    // The disk work first, as it may hand a package to the recognition (cancelled, it ends at
    // once); then decodes finish, and their results go nowhere.
    m_stopRecognition.cancel();
    m_queue.reset();
    endRecognition();
    {
        const std::lock_guard lock(m_recognitionReceiver->mutex);
        m_recognitionReceiver->history = nullptr;
    }
    m_recognition.reset();
    m_workers.reset();
}

bool CaptureHistory::isEnabled() const
{
    return m_defaults.value(Setting::historyEnabled);
}

int CaptureHistory::retentionDays() const
{
    return int(std::clamp<qint64>(m_defaults.value(Setting::historyRetentionDays), -1, 1000000));
}

qsizetype CaptureHistory::indexOf(const QUuid &id) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].id == id)
            return i;
    }
    return -1;
}

std::optional<HistoryEntry> CaptureHistory::entry(const QUuid &id) const
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return std::nullopt;
    return m_entries[index];
}

std::optional<HistoryEntry> CaptureHistory::newestEntry() const
{
    const QList<HistoryEntry> ordered = HistoryStore::sorted(m_entries);
    if (ordered.isEmpty())
        return std::nullopt;
    return ordered.first();
}

void CaptureHistory::publish(QList<HistoryEntry> entries)
{
    m_entries = std::move(entries);
    Q_EMIT entriesChanged();
}

void CaptureHistory::saveIndex()
{
    m_queue->async([files = m_files, list = m_entries] { files.save(list); });
}

void CaptureHistory::record(const QImage &image, const QString &title)
{
    recordEncoded(image, title, {});
}

void CaptureHistory::recordEncoded(const QImage &image, const QString &title, const PendingPng &png)
{
    if (!isEnabled())
        return;
    // No editor changes this store: its thumbnail is drawn on the history's queue with the rest of
    // the disk work, and the interface's thread only lists the entry.
    auto store = std::make_shared<AnnotationStore>(image, m_defaults);
    store->moveToThread(nullptr);
    write(*store, std::nullopt, title, nullptr, store, png);
}

void CaptureHistory::track(
    AnnotationStore *store, const QString &title, std::optional<QUuid> entryID, bool waitForChanges)
{
    if (!store || (!isEnabled() && !entryID))
        return;
    auto it = m_trackers.find(store);
    if (it != m_trackers.end()) {
        releaseTracker(*it->second);
        m_trackers.erase(it);
    }

    auto tracker = std::make_shared<Tracker>();
    tracker->store = store;
    tracker->key = store;
    tracker->title = title;
    tracker->entryID = entryID;
    if (entryID)
        tracker->textLayer = textLayer(*store);
    tracker->debounce = std::make_unique<QTimer>();
    tracker->debounce->setSingleShot(true);
    tracker->debounce->setInterval(kDebounceMilliseconds);
    const std::weak_ptr<Tracker> weak = tracker;
    connect(tracker->debounce.get(), &QTimer::timeout, this, [this, weak] {
        if (std::shared_ptr<Tracker> alive = weak.lock())
            save(alive);
    });
    Tracker *raw = tracker.get();
    tracker->changes = connect(store, &AnnotationStore::changed, this, [raw](AnnotationStore::Property property) {
        if (!isWatched(property))
            return;
        raw->dirty = true;
        raw->debounce->start();
    });
    // An editor's store can go without a close (a crash of its window, a test); its address may
    // then be reused by another store, which must not inherit this tracker.
    tracker->destroyed = connect(store, &QObject::destroyed, this, [this, key = tracker->key, weak] {
        auto found = m_trackers.find(key);
        if (found != m_trackers.end() && found->second == weak.lock()) {
            releaseTracker(*found->second);
            m_trackers.erase(found);
        }
    });
    m_trackers[store] = tracker;

    if (!entryID && !waitForChanges)
        save(tracker);
}

void CaptureHistory::releaseTracker(Tracker &tracker)
{
    disconnect(tracker.changes);
    disconnect(tracker.destroyed);
    if (tracker.debounce)
        tracker.debounce->stop();
}

void CaptureHistory::save(const std::shared_ptr<Tracker> &tracker)
{
    if (!isEnabled() || !tracker->store)
        return;
    tracker->dirty = false;
    tracker->debounce->stop();
    tracker->entryID = write(*tracker->store, tracker->entryID, tracker->title, tracker.get());
}

void CaptureHistory::editorWillClose(AnnotationStore *store)
{
    auto it = m_trackers.find(store);
    if (it == m_trackers.end())
        return;
    std::shared_ptr<Tracker> tracker = it->second;
    m_trackers.erase(it);
    if (tracker->dirty)
        save(tracker);
    releaseTracker(*tracker);
}

bool CaptureHistory::keepsWork(const AnnotationStore *store) const
{
    if (!store || !isEnabled())
        return false;
    const QUrl document = store->documentURL();
    if (document.isValid() && !document.isEmpty())
        return false;
    return isTracking(store);
}

bool CaptureHistory::isTracking(const AnnotationStore *store) const
{
    const auto it = m_trackers.find(store);
    return it != m_trackers.end() && it->second->store == store;
}

std::optional<int> CaptureHistory::pendingWriteInMilliseconds(const AnnotationStore *store) const
{
    const auto found = m_trackers.find(store);
    if (found == m_trackers.end() || !found->second->debounce || !found->second->debounce->isActive())
        return std::nullopt;
    return std::max(0, found->second->debounce->remainingTime());
}

std::optional<QUuid> CaptureHistory::trackedEntry(const AnnotationStore *store) const
{
    const auto it = m_trackers.find(store);
    if (it == m_trackers.end())
        return std::nullopt;
    return it->second->entryID;
}

void CaptureHistory::flush()
{
    std::vector<std::shared_ptr<Tracker>> dirty;
    for (const auto &[key, tracker] : m_trackers) {
        if (tracker->dirty)
            dirty.push_back(tracker);
    }
    for (const std::shared_ptr<Tracker> &tracker : dirty)
        save(tracker);
    m_queue->sync();
    // What the disk refused is known only once its outcome is taken, which a posted call would
    // never do at the end.
    runFollowUps();
    keepUnwrittenForNextStart();
}

void CaptureHistory::programWillEnd()
{
    m_isEnding = true;
    startNoMoreRecognitions();
}

void CaptureHistory::report(std::function<void()> followUp)
{
    {
        const std::lock_guard lock(m_followUpsMutex);
        m_followUps.push_back(std::move(followUp));
    }
    QMetaObject::invokeMethod(
        this, [this] { runFollowUps(); }, Qt::QueuedConnection);
}

void CaptureHistory::runFollowUps()
{
    for (;;) {
        std::function<void()> next;
        {
            const std::lock_guard lock(m_followUpsMutex);
            if (m_followUps.empty())
                return;
            next = std::move(m_followUps.front());
            m_followUps.pop_front();
        }
        next();
    }
}

void CaptureHistory::drain()
{
    m_queue->sync();
}

void CaptureHistory::whenDiskWorkDone(QObject *context, std::function<void()> done)
{
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    m_queue->async([promise] { promise->finish(); });
    whenFinished(future, context, std::move(done));
}

QImage CaptureHistory::renderThumbnail(const AnnotationStore &store)
{
    const QSizeF canvas = store.frameLayout().canvasSize;
    if (!(canvas.width() > 0) || !(canvas.height() > 0))
        return {};
    double scale = GlimarkDocument::kThumbnailMaxPixels / std::max(canvas.width(), canvas.height());
    if (store.pixelScale() <= scale)
        scale = store.pixelScale();
    const QSize pixels(
        std::max(1, int(std::lround(canvas.width() * scale))), std::max(1, int(std::lround(canvas.height() * scale))));
    QImage thumbnail(pixels, QImage::Format_ARGB32_Premultiplied);
    if (thumbnail.isNull())
        return {};
    thumbnail.fill(Qt::transparent);
    QPainter painter(&thumbnail);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(double(pixels.width()) / canvas.width(), double(pixels.height()) / canvas.height());
    if (store.hasPresentation()) {
        const FrameComposition framed = FlattenService::composition(store);
        framed.paint(painter, [&store](QPainter &content) { FlattenService::paintContent(content, store); });
    } else {
        FlattenService::paintContent(painter, store);
    }
    painter.end();
    return thumbnail;
}

QImage CaptureHistory::displayThumbnail(const QImage &thumbnail)
{
    // Kept at the size the start window shows, as when it is read back from the package.
    if (std::max(thumbnail.width(), thumbnail.height()) <= kDisplayThumbnailPixels)
        return thumbnail;
    return thumbnail.scaled(
        kDisplayThumbnailPixels, kDisplayThumbnailPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void CaptureHistory::thumbnailDrawn(const QUuid &id, const QImage &image)
{
    const QList<std::function<void(const QImage &)>> waiters = m_thumbnailWaiters.take(id);
    if (!image.isNull() && indexOf(id) >= 0)
        cacheThumbnail(id, image);
    for (const auto &waiter : waiters)
        waiter(image);
}

void CaptureHistory::cacheThumbnail(const QUuid &id, const QImage &image)
{
    const int cost = std::max<qint64>(1, image.sizeInBytes() / 1024);
    m_thumbnails.insert(id, new QImage(image), cost);
}

QImage CaptureHistory::cachedThumbnail(const QUuid &id) const
{
    const QImage *image = m_thumbnails.object(id);
    return image ? *image : QImage();
}

std::optional<QUuid> CaptureHistory::write(AnnotationStore &store, std::optional<QUuid> entryID, const QString &title,
    Tracker *tracker, std::shared_ptr<const AnnotationStore> drawnLater, PendingPng pendingPNG)
{
    const QImage base = store.image();
    if (base.isNull() || base.width() <= 0 || base.height() <= 0)
        return entryID;

    std::optional<QByteArray> reusablePNG;
    const bool sameImage
        = tracker && !tracker->cachedImage.isNull() && tracker->cachedImage.cacheKey() == base.cacheKey();
    if (sameImage)
        reusablePNG = tracker->cachedPNG;

    const QImage thumbnail = drawnLater ? QImage() : renderThumbnail(store);
    const AnnotationDocument body(AnnotationStore::pointSize(base), store.annotations(), store.nextStampNumber(),
        QSizeF(base.size()), GlimarkDocument::generator(), store.frame(), store.watermark());
    const QDateTime stamp = nowInWholeSeconds();
    const TextLayer layer = textLayer(store);

    HistoryEntry entry;
    const bool creates = !entryID.has_value();
    const qsizetype index = entryID ? indexOf(*entryID) : -1;
    const qsizetype waiting = entryID && index < 0 ? unwrittenIndex(*entryID) : -1;
    if (entryID && index < 0 && waiting < 0)
        return entryID;
    if (waiting >= 0) {
        // Its last package still waits for the disk: listed again with this newer one, as when the
        // entry was new, and dropped again if the disk refuses this one too.
        entry = m_unwritten[waiting].entry;
        entry.modified = stamp;
        entry.pixelWidth = base.width();
        entry.pixelHeight = base.height();
        entry.recognizedText.reset();
        m_pendingRecognition.remove(entry.id);
        QList<HistoryEntry> updated = m_entries;
        updated.append(entry);
        publish(HistoryStore::sorted(std::move(updated)));
    } else if (entryID) {
        entry = m_entries[index];
        entry.modified = stamp;
        entry.pixelWidth = base.width();
        entry.pixelHeight = base.height();
        bool resetsText = false;
        if (tracker) {
            // The image itself decides, not whether its PNG is back yet: encoding a large image
            // takes longer than the pause between two edits.
            if (!tracker->cachedImage.isNull() && !sameImage)
                resetsText = true;
            else
                resetsText = !tracker->textLayer || !(*tracker->textLayer == layer);
        }
        if (resetsText) {
            entry.recognizedText.reset();
            m_pendingRecognition.remove(entry.id);
        }
        QList<HistoryEntry> updated = m_entries;
        updated[index] = entry;
        publish(std::move(updated));
    } else {
        entry.id = QUuid::createUuid();
        // Listed before the entry shows, so no one reads the package for a thumbnail not yet in it.
        if (drawnLater)
            m_thumbnailWaiters.insert(entry.id, {});
        // Titles come from outside (an application's name, a file's): a name as long as a book, or
        // one with line breaks, would stall every list and search of the history and spill over its tile.
        entry.title = readableLine(title);
        entry.created = stamp;
        entry.modified = stamp;
        entry.pixelWidth = base.width();
        entry.pixelHeight = base.height();
        QList<HistoryEntry> updated = m_entries;
        updated.append(entry);
        publish(HistoryStore::sorted(std::move(updated)));
    }

    if (!thumbnail.isNull())
        cacheThumbnail(entry.id, displayThumbnail(thumbnail));
    if (tracker) {
        tracker->cachedImage = base;
        tracker->textLayer = layer;
    }
    const bool recognizes = !entry.recognizedText;

    std::weak_ptr<Tracker> weakTracker;
    if (tracker) {
        auto found = m_trackers.find(tracker->key);
        if (found != m_trackers.end() && found->second.get() == tracker)
            weakTracker = found->second;
    }
    ++m_writesUnderWay[entry.id];
    m_queue->async([this, reusablePNG, pendingPNG, base, body, drawn = thumbnail, drawnLater, files = m_files, entry,
                       list = m_entries, weakTracker, recognizes, hook = m_writeHook,
                       between = m_afterPackageWritten]() mutable {
        // An encoding made elsewhere (the clipboard's, which a paste about to come waits for too)
        // is waited for before the thumbnail is drawn: the drawing would take a core from it.
        std::optional<QByteArray> png = reusablePNG;
        if (!png && pendingPNG.isValid())
            png = GlimarkDocument::pngData(base, pendingPNG);
        QImage thumbnail = drawn;
        if (drawnLater) {
            thumbnail = renderThumbnail(*drawnLater);
            drawnLater.reset();
            QMetaObject::invokeMethod(
                this,
                [this, id = entry.id, shown = thumbnail.isNull() ? QImage() : displayThumbnail(thumbnail)] {
                    thumbnailDrawn(id, shown);
                },
                Qt::QueuedConnection);
        }
        if (!png)
            png = GlimarkDocument::pngData(base);
        QString error;
        bool packageWritten = false;
        bool indexWritten = false;
        std::optional<FileWrapper> package;
        if (png) {
            const std::optional<QByteArray> thumbnailPNG
                = thumbnail.isNull() ? std::nullopt : GlimarkDocument::thumbnailPNG(thumbnail);
            GlimarkDocument::Failure failure;
            package = GlimarkDocument::wrapper(body, *png, thumbnailPNG, &failure);
            if (package) {
                packageWritten = files.write(*package, entry, &error, hook);
                if (packageWritten) {
                    if (between)
                        between();
                    indexWritten = files.save(list, &error);
                }
            } else {
                error = failure.description();
            }
        } else {
            error = tr("The image couldn't be encoded.");
        }
        if (!indexWritten)
            qCWarning(lcHistory).noquote() << QStringLiteral("Glimark: no se pudo guardar en el historial: ") + error;
        // A refused package leaves the one written before it in place.
        const bool onDisk = packageWritten || QFileInfo::exists(files.packagePath(entry.id));

        // The follow-up holds only what an editor may still use: the PNG for its next write.
        const bool encodedHere = !reusablePNG;
        const std::optional<QByteArray> trackerPNG = weakTracker.expired() || !packageWritten ? std::nullopt : png;
        // What the disk refused is kept as it was made, to be written again.
        std::optional<FileWrapper> refused;
        if (!packageWritten)
            refused = std::move(package);
        report([this, weakTracker, baseKey = base.cacheKey(), png = trackerPNG, encodedHere, recognizes, entry,
                   packageWritten, indexWritten, onDisk, error, refused = std::move(refused)]() mutable {
            const QUuid id = entry.id;
            const bool removed = m_removedWhileWriting.contains(id);
            if (const auto underWay = m_writesUnderWay.find(id);
                underWay != m_writesUnderWay.end() && --*underWay <= 0) {
                m_writesUnderWay.erase(underWay);
                m_removedWhileWriting.remove(id);
            }
            // The alert waits for its own turn: a modal loop must not run inside this update.
            QMetaObject::invokeMethod(
                this, [this, indexWritten, error] { noteWriteOutcome(indexWritten, error); }, Qt::QueuedConnection);
            // Removed meanwhile: its package goes with the removal queued after this write.
            if (removed)
                return;
            if (!packageWritten) {
                if (!onDisk) {
                    // An entry whose package never reached the disk would stay an empty tile: it
                    // is listed once a package of it is written.
                    const qsizetype index = indexOf(id);
                    if (index >= 0) {
                        QList<HistoryEntry> updated = m_entries;
                        updated.removeAt(index);
                        publish(std::move(updated));
                    }
                    m_thumbnails.remove(id);
                }
                const bool kept = refused.has_value();
                if (refused)
                    keepUnwritten(entry, std::move(*refused));
                if (std::shared_ptr<Tracker> tracker = weakTracker.lock()) {
                    // Nothing of this write to keep: the editor writes a fresh entry at its next change.
                    if (!kept && !onDisk && tracker->entryID == id) {
                        tracker->entryID.reset();
                        tracker->dirty = true;
                    }
                    tracker->cachedImage = QImage();
                    tracker->cachedPNG.reset();
                }
                return;
            }
            // An older package of the entry that still waited is out of date now.
            if (const qsizetype waiting = unwrittenIndex(id); waiting >= 0) {
                dropUnwritten(waiting);
                if (m_unwritten.isEmpty()) {
                    m_retry->stop();
                    m_writeFailureShown = false;
                    Q_EMIT unwrittenCapturesKept();
                }
            }
            if (indexOf(id) < 0) {
                QList<HistoryEntry> updated = m_entries;
                updated.append(entry);
                publish(HistoryStore::sorted(std::move(updated)));
            }
            if (std::shared_ptr<Tracker> tracker = weakTracker.lock()) {
                const auto found = m_trackers.find(tracker->key);
                const bool stillTracked = found != m_trackers.end() && found->second == tracker;
                if (encodedHere && stillTracked && tracker->cachedImage.cacheKey() == baseKey)
                    tracker->cachedPNG = png;
            }
            if (recognizes)
                requestRecognition(id);
        });
    });

    if (creates)
        pruneExpired(QDateTime::currentDateTimeUtc());
    return entry.id;
}

void CaptureHistory::noteWriteOutcome(bool saved, const QString &error)
{
    if (saved) {
        m_writeFailureShown = false;
        // The disk has room again: what it refused goes now.
        if (!m_unwritten.isEmpty() && !m_retrying) {
            m_retry->stop();
            m_retryDelay = kFirstRetryMilliseconds;
            retryUnwritten();
        }
        return;
    }
    if (m_writeFailureShown || m_isEnding || !m_windows.showAlert)
        return;
    m_writeFailureShown = true;
    m_windows.showAlert(tr("Couldn't save to the history"),
        error + QLatin1Char('\n') + QLatin1Char('\n')
            + tr("Recent captures or changes may be missing from the history."));
}

qsizetype CaptureHistory::unwrittenCount() const
{
    return std::count_if(
        m_unwritten.cbegin(), m_unwritten.cend(), [](const Unwritten &waiting) { return !waiting.isKeptForNextStart; });
}

void CaptureHistory::keepUnwritten(const HistoryEntry &entry, FileWrapper package)
{
    bool hasCopy = false;
    if (const qsizetype older = unwrittenIndex(entry.id); older >= 0) {
        // Its copy for the next start stays until this newer package is kept or written.
        hasCopy = m_unwritten[older].hasCopyForNextStart;
        m_unwritten.removeAt(older);
    }
    m_unwritten.append({ entry, std::move(package), ++m_lastUnwrittenSerial, false, hasCopy });
    // Bounded as the history itself is: past its size the oldest would be pruned anyway.
    while (m_unwritten.size() > kMaxEntries)
        m_unwritten.removeFirst();
    if (!m_retrying && !m_retry->isActive())
        m_retry->start(m_retryDelay);
}

void CaptureHistory::dropUnwritten(qsizetype index)
{
    const Unwritten dropped = m_unwritten.takeAt(index);
    if (dropped.hasCopyForNextStart) {
        m_queue->async([recovered = HistoryStore(m_recovery.historyFolder()), id = dropped.entry.id] {
            recovered.remove({ id });
        });
    }
}

qsizetype CaptureHistory::unwrittenIndex(const QUuid &id) const
{
    for (qsizetype i = 0; i < m_unwritten.size(); ++i) {
        if (m_unwritten[i].entry.id == id)
            return i;
    }
    return -1;
}

void CaptureHistory::retryUnwritten()
{
    if (m_unwritten.isEmpty() || m_retrying)
        return;
    // A package whose entry has a newer write under way waits for that write's outcome, which
    // takes its place or makes it out of date: written now, it could land after the newer one.
    const auto next = std::find_if(m_unwritten.cbegin(), m_unwritten.cend(),
        [this](const Unwritten &waiting) { return !m_writesUnderWay.contains(waiting.entry.id); });
    if (next == m_unwritten.cend()) {
        if (!m_retry->isActive())
            m_retry->start(m_retryDelay);
        return;
    }
    m_retrying = true;
    // Listed once its package is on disk; the index written with it already names it.
    QList<HistoryEntry> list = m_entries;
    if (indexOf(next->entry.id) < 0)
        list.append(next->entry);
    m_queue->async(
        [this, next = *next, files = m_files, list = HistoryStore::sorted(std::move(list)), hook = m_writeHook] {
            const bool written = files.write(next.package, next.entry, nullptr, hook);
            if (written)
                files.save(list);
            report([this, serial = next.serial, written] { unwrittenRetried(serial, written); });
        });
}

void CaptureHistory::unwrittenRetried(quint64 serial, bool written)
{
    m_retrying = false;
    if (!written) {
        m_retryDelay = std::min(m_retryDelay * 2, kLastRetryMilliseconds);
        m_retry->start(m_retryDelay);
        return;
    }
    m_retryDelay = kFirstRetryMilliseconds;
    // Gone when a newer write of its entry or the entry's removal came first, or the end kept it.
    const auto found = std::find_if(m_unwritten.cbegin(), m_unwritten.cend(),
        [serial](const Unwritten &waiting) { return waiting.serial == serial; });
    if (found != m_unwritten.cend()) {
        const HistoryEntry entry = found->entry;
        dropUnwritten(found - m_unwritten.cbegin());
        if (indexOf(entry.id) < 0) {
            QList<HistoryEntry> updated = m_entries;
            updated.append(entry);
            publish(HistoryStore::sorted(std::move(updated)));
        }
        if (!entry.recognizedText)
            requestRecognition(entry.id);
        if (m_unwritten.isEmpty()) {
            m_writeFailureShown = false;
            Q_EMIT unwrittenCapturesKept();
            return;
        }
    }
    retryUnwritten();
}

void CaptureHistory::keepUnwrittenForNextStart()
{
    QList<Unwritten> waiting;
    for (const Unwritten &capture : std::as_const(m_unwritten)) {
        if (!capture.isKeptForNextStart)
            waiting.append(capture);
    }
    if (waiting.isEmpty())
        return;
    m_retry->stop();
    QList<HistoryEntry> list = m_entries;
    for (const Unwritten &capture : std::as_const(waiting)) {
        if (indexOf(capture.entry.id) < 0)
            list.append(capture.entry);
    }
    list = HistoryStore::sorted(std::move(list));
    // The history when it has room, else the recovery place, with the room held for it. What
    // neither takes stays here.
    auto here = std::make_shared<QSet<quint64>>();
    auto recovered = std::make_shared<QSet<quint64>>();
    m_queue->async([waiting, files = m_files, list, recovery = m_recovery, hook = m_writeHook, here, recovered] {
        bool anyHere = false;
        const HistoryStore recoveredFiles(recovery.historyFolder());
        for (const Unwritten &capture : waiting) {
            if (files.write(capture.package, capture.entry, nullptr, hook)) {
                anyHere = true;
                here->insert(capture.serial);
            } else if (recovery.isValid()
                && recovery.writeWithReserve([&] { return recoveredFiles.write(capture.package, capture.entry); })) {
                recovered->insert(capture.serial);
            }
        }
        if (anyHere)
            files.save(list);
    });
    m_queue->sync();
    QList<HistoryEntry> listed = m_entries;
    qsizetype lost = 0;
    for (qsizetype i = m_unwritten.size() - 1; i >= 0; --i) {
        Unwritten &capture = m_unwritten[i];
        if (here->contains(capture.serial)) {
            if (indexOf(capture.entry.id) < 0)
                listed.append(capture.entry);
            dropUnwritten(i);
        } else if (recovered->contains(capture.serial)) {
            capture.isKeptForNextStart = true;
            capture.hasCopyForNextStart = true;
        } else if (!capture.isKeptForNextStart) {
            ++lost;
        }
    }
    if (listed.size() != m_entries.size())
        publish(HistoryStore::sorted(std::move(listed)));
    if (lost > 0) {
        qCWarning(lcHistory) << lost
                             << "captures or changes could be kept neither in the history nor for the next start";
    }
    // The program may go on (a logout that is cancelled): what waits is still written once the
    // disk takes it.
    if (!m_unwritten.isEmpty())
        m_retry->start(m_retryDelay);
}

QList<HistoryEntry> CaptureHistory::takeUpRecovered()
{
    QList<HistoryEntry> replaced;
    if (!m_recovery.isValid())
        return replaced;
    const QDir recovered(m_recovery.historyFolder());
    const QString extension = QLatin1Char('.') + GlimarkDocument::fileExtension();
    const QStringList names = recovered.entryList({ u'*' + extension }, QDir::Dirs | QDir::NoDotAndDotDot);
    if (names.isEmpty())
        return replaced;
    PrivateFolder::makePath(m_files.directory());
    const HistoryStore recoveredStore(recovered.path());
    for (const QString &name : names) {
        const std::optional<QUuid> id = HistoryEntry::parseID(name.chopped(extension.size()));
        if (!id)
            continue;
        const QString from = recovered.filePath(name);
        const QString to = m_files.packagePath(*id);
        if (!QFileInfo::exists(to)) {
            if (!QDir().rename(from, to))
                qCWarning(lcHistory) << "A recovered capture could not be moved into the history:" << from;
            continue;
        }
        // Already here: a change kept at the end is newer than the package written before it and
        // replaces it (through the usual write, so a crash leaves one whole package); a copy that
        // is not newer was written here after all, and goes.
        const std::optional<HistoryEntry> kept = recoveredStore.readEntry(*id);
        const std::optional<HistoryEntry> present = m_files.readEntry(*id);
        if (kept && (!present || present->modified <= kept->modified)) {
            const std::optional<FileWrapper> package = FileWrapper::read(from,
                { { GlimarkDocument::bodyEntry(), GlimarkDocument::kMaxBodyBytes },
                    { GlimarkDocument::imageEntry(), GlimarkDocument::kMaxImageBytes },
                    { GlimarkDocument::previewFolder() + QLatin1Char('/') + GlimarkDocument::thumbnailEntry(),
                        HistoryStore::kMaxThumbnailBytes } });
            if (!package || !m_files.write(*package, *kept)) {
                qCWarning(lcHistory) << "A recovered change could not be written into the history:" << from;
                continue;
            }
            replaced.append(*kept);
        }
        QDir(from).removeRecursively();
    }
    return replaced;
}

} // namespace glimark
