#pragma once

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include <QCache>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include "Annotation/Annotation.h"
#include "Document/GlimarkDocument.h"
#include "Frame/Watermark.h"
#include "History/CaptureKeeper.h"
#include "History/HistoryEditors.h"
#include "History/HistoryEntry.h"
#include "History/HistoryStore.h"
#include "History/RecoveryPlace.h"
#include "Text/TextRecognizer.h"

class QThreadPool;
class QTimer;

namespace glimark {

class AnnotationStore;
class HistoryQueue;
class Settings;

// The capture history: every capture and every open editor reaches the history folder through
// this one service. It keeps the list of entries (newest first), stores a capture at once
// (record) or follows an editor's store and stores it one second after the last change, when the
// editor closes and at quit (track). Disk work runs in order on one worker thread; the list, the
// trackers and the caches change on the GUI thread only.
class CaptureHistory : public QObject, public CaptureKeeper
{
    Q_OBJECT

public:
    static constexpr int kMaxEntries = 1000;
    static constexpr int kSecondsPerDay = 86400;
    static constexpr int kDebounceMilliseconds = 1000;
    // Longer side of a thumbnail decoded for display.
    static constexpr int kDisplayThumbnailPixels = 480;
    // The in-memory thumbnails, in bytes; the least recently used go first. The start window
    // keeps its own copies of those it shows, so this is only a head start for them.
    static constexpr qint64 kThumbnailCacheBytes = qint64(16) << 20;

    // Text found in an image; may block for long and is called on a worker thread. Nothing
    // stands for a failed recognition. It ends soon once `cancel` is cancelled, with any result:
    // the history then drops it.
    using TextRecognizer = std::function<std::optional<QString>(const QImage &image, const CancelToken &cancel)>;
    // How long a stop waits for the recognition it cancelled to end.
    static constexpr int kRecognitionStopWaitMilliseconds = 250;

    // The parts of an edit that can change the text found in its flattened image.
    struct TextLayer
    {
        QList<Annotation> annotations;
        std::optional<Watermark> watermark; // only a visible one
        friend bool operator==(const TextLayer &a, const TextLayer &b)
        {
            return a.annotations == b.annotations && a.watermark == b.watermark;
        }
    };

    // The inputs an entry's cached searchable text was made from.
    struct SearchKey
    {
        QString title;
        QDateTime created;
        std::optional<QString> recognizedText;
        friend bool operator==(const SearchKey &a, const SearchKey &b)
        {
            return a.title == b.title && a.created == b.created && a.recognizedText == b.recognizedText;
        }
    };

    // What the history asks of the windows above it; installed at start-up, each may be empty.
    struct Windows
    {
        // Where an opened entry shows: its editor brought forward, or a new one (none: nowhere).
        HistoryEditors *editors = nullptr;
        // A modal warning with a message and informative text.
        std::function<void(const QString &message, const QString &details)> showAlert;
        // Puts a flattened image on the clipboard (counted as an export) and says so.
        std::function<void(const QImage &image)> copyImage;
        std::function<void()> beep;
    };

    // Captures and editors' changes whose package a full disk refused are written again, first
    // after this long, then after twice as long each time up to the last; at once after any write
    // that succeeds.
    static constexpr int kFirstRetryMilliseconds = 1000;
    static constexpr int kLastRetryMilliseconds = 4000;

    // `recovery`: where captures that never reached the folder wait for the next start, which
    // puts them into the history (none: they are lost with the program).
    CaptureHistory(
        const QString &directory, Settings &defaults, QObject *parent = nullptr, RecoveryPlace recovery = {});
    // Finishes the queued disk work first.
    ~CaptureHistory() override;

    const QList<HistoryEntry> &entries() const { return m_entries; }
    const HistoryStore &files() const { return m_files; }
    const RecoveryPlace &recovery() const { return m_recovery; }
    // Captures and changes kept in memory only, their package refused by the disk so far (the
    // newest of each entry).
    qsizetype unwrittenCount() const;
    // The setting `Setting::historyEnabled`, read at every use.
    bool isEnabled() const;
    int retentionDays() const;
    std::optional<HistoryEntry> entry(const QUuid &id) const;
    std::optional<HistoryEntry> newestEntry() const;

    // ---- Storing ---------------------------------------------------------------------------

    // Stores a capture that no editor shows.
    void record(const QImage &image, const QString &title) override;
    // The image's PNG in the package is taken from `png` when that makes the same file.
    void recordEncoded(const QImage &image, const QString &title, const PendingPng &png) override;
    // Follows an editor's store. Without an entry identifier and with `waitForChanges` false the
    // capture is stored at once; with an identifier, later changes update that entry.
    void track(AnnotationStore *store, const QString &title, std::optional<QUuid> entryID, bool waitForChanges);
    // A new editor's store, with no entry of its own yet.
    void follow(AnnotationStore *store, const QString &title, bool waitForChanges) override
    {
        track(store, title, std::nullopt, waitForChanges);
    }
    // Stores a pending change now and stops following the store.
    void editorWillClose(AnnotationStore *store) override;
    // True when the history keeps this store's work: history on, no document file, tracked.
    bool keepsWork(const AnnotationStore *store) const override;
    // Stores every pending change and waits for the disk work to finish. What the disk still
    // refuses, captures and changes alike, goes to the recovery place, for the next start.
    void flush();
    // Waits for the disk work queued so far, leaving pending changes pending.
    void drain();
    // Calls `done` on the GUI thread once the disk work queued so far has run, unless `context`
    // is gone by then. Never blocks.
    void whenDiskWorkDone(QObject *context, std::function<void()> done) override;

    // ---- Retention and removal -------------------------------------------------------------

    void pruneExpired(const QDateTime &now);
    void remove(const QList<QUuid> &ids);
    void removeAll();

    // ---- Recognised text -------------------------------------------------------------------

    // Settles recognitions a crash cut off, then recognises every entry still without text.
    // `prepare` runs on the recognition thread before each recognition, the first time at the
    // usual priority: the thread runs below the interface from then on, and loading a library
    // there would hold the dynamic loader's lock, which every thread that starts a thread waits
    // for, for as long as a busy machine leaves a low-priority thread waiting.
    void setTextRecognizer(TextRecognizer recognizer, std::function<void()> prepare = {});
    // Ends recognition for good: the one running is cancelled and waited for a moment, and left
    // to end on its own thread when it does not (Tesseract cannot be stopped while it lays out a
    // page). Its marker stays, so the next start settles its entry as holding no text; those still
    // waiting keep no text and are recognised at the next start.
    // The program stops recognition as it ends, so that its end never waits for one.
    void stopRecognitions();
    // No recognition starts from now on (one would only be cut off, and its entry settled as
    // holding no text). The one running goes on until stopRecognitions(); the entries still
    // waiting are read at the next start.
    void startNoMoreRecognitions();
    // The program's end has begun: no recognition starts, and a write the disk refuses is no
    // longer told in an alert, which nobody would answer (what it refused goes to the recovery
    // place with the quit's flush).
    void programWillEnd();
    // Whether a recognition that a stop left running still runs. Its thread may then still use
    // the recogniser's statics (Tesseract's among them), so the process must end without running
    // static destructors. The threads of those that have ended go here.
    static bool recognitionLeftRunning();
    static TextLayer textLayer(const AnnotationStore &store);
    // The base image when nothing text-relevant is drawn on it, else the flattened image.
    static std::optional<QImage> ocrImage(const AnnotationStore &store, const QImage &base, const TextLayer &layer);
    void setRecognizedText(const std::optional<QString> &text, const QUuid &id);

    // ---- Search and entries ----------------------------------------------------------------

    // The entries matching every word of `query`, newest first. The entries' searchable text is
    // made on a worker thread when the history loads; a search before it is ready waits for it.
    QList<HistoryEntry> search(const QString &query);

    void setWindows(Windows windows) { m_windows = std::move(windows); }
    const Windows &windows() const { return m_windows; }
    // Brings an editor already showing the entry forward, or reads its package into a new one.
    void open(const HistoryEntry &entry);
    // The entry's image with annotations, frame and watermark baked in.
    std::optional<QImage> flattenedImage(const HistoryEntry &entry) const;
    void copy(const HistoryEntry &entry);
    void revealInFileManager(const HistoryEntry &entry) const;
    void revealFolder() const;
    // Delivers the entry's thumbnail (≤ 480 px, decoded on a worker thread) to `done` on the GUI
    // thread; a null image when the package has none. Nothing arrives once `context` is gone.
    void thumbnail(const HistoryEntry &entry, QObject *context, std::function<void(const QImage &)> done);
    // A thumbnail already in memory, or a null image.
    QImage cachedThumbnail(const QUuid &id) const;
    // The title, or for an untitled entry its creation date and time.
    static QString displayTitle(const HistoryEntry &entry, const QLocale &locale = QLocale());

    // ---- For tests -------------------------------------------------------------------------

    // Consulted by every package write (see GlimarkDocument::WriteHook).
    void setWriteHook(GlimarkDocument::WriteHook hook) { m_writeHook = std::move(hook); }
    // Runs on the worker thread after a package is written and before the index save.
    void setAfterPackageWritten(std::function<void()> hook) { m_afterPackageWritten = std::move(hook); }
    std::optional<QUuid> trackedEntry(const AnnotationStore *store) const;
    bool isTracking(const AnnotationStore *store) const;
    // How long until a change to the tracked store is written; nothing when no change waits.
    std::optional<int> pendingWriteInMilliseconds(const AnnotationStore *store) const;
    int recognitionsRunning() const { return m_recognitionsRunning; }

Q_SIGNALS:
    void entriesChanged();
    // Every capture the disk had refused is in the folder now.
    void unwrittenCapturesKept();

private:
    struct Tracker;

    // A package the disk refused, a new capture's or an editor's change: kept as it was made, and
    // written again. `serial` tells one kept package from a later one of the same entry. A flush
    // that is not the end (a logout may still be cancelled) puts a copy in the recovery place and
    // keeps it here too, to be written again while the program goes on.
    struct Unwritten
    {
        HistoryEntry entry;
        FileWrapper package;
        quint64 serial = 0;
        bool isKeptForNextStart = false; // this package is in the recovery place
        bool hasCopyForNextStart = false; // a package of the entry (maybe older) is there
    };
    // Keeps the package in place of an older one of the same entry.
    void keepUnwritten(const HistoryEntry &entry, FileWrapper package);
    // Stops keeping it: the history holds its entry now, or the entry was removed. Its copy in
    // the recovery place goes too, so the next start does not bring back an older state.
    void dropUnwritten(qsizetype index);
    void retryUnwritten();
    void unwrittenRetried(quint64 serial, bool written);
    qsizetype unwrittenIndex(const QUuid &id) const;
    void keepUnwrittenForNextStart();
    // Moves the packages the recovery place holds into the folder, before it is loaded. Returns
    // the records of those that replaced a package already there (a change kept at the end).
    QList<HistoryEntry> takeUpRecovered();

    // What became of the disk work goes back to the GUI thread through one queue, in the order
    // the work ran (report() from any thread). A posted call runs it; so does the quit's flush,
    // since posted calls no longer run once the program ends.
    void report(std::function<void()> followUp);
    void runFollowUps();

    void saveIndex();
    void save(const std::shared_ptr<Tracker> &tracker);
    // With `drawnLater`, a store no one changes any more (`store` itself, with no thread), the
    // thumbnail is drawn on the queue instead of here.
    // `pendingPNG`: the base image's PNG being made elsewhere, taken when it is the same file.
    std::optional<QUuid> write(AnnotationStore &store, std::optional<QUuid> entryID, const QString &title,
        Tracker *tracker, std::shared_ptr<const AnnotationStore> drawnLater = nullptr, PendingPng pendingPNG = {});
    static QImage renderThumbnail(const AnnotationStore &store);
    static QImage displayThumbnail(const QImage &thumbnail);
    // A thumbnail drawn on the queue is back: cached, and handed to those who asked meanwhile.
    void thumbnailDrawn(const QUuid &id, const QImage &image);
    void releaseTracker(Tracker &tracker);
    QSet<QUuid> openEntryIDs() const;
    // Drops the entries and queues their packages' removal (and the leftovers of cut-off writes).
    void removeEntries(const QList<QUuid> &ids, bool withLeftovers);
    qsizetype indexOf(const QUuid &id) const;
    void publish(QList<HistoryEntry> entries);
    void cacheThumbnail(const QUuid &id, const QImage &image);

    // After each write: the first failure after a success (or ever) is shown, later ones only
    // logged, so a full disk gives one alert instead of one per change.
    void noteWriteOutcome(bool saved, const QString &error);

    // Asks for the entry's text; it is recognised from its package when its turn comes.
    void requestRecognition(const QUuid &id);
    void startNextRecognition();
    // What this session last recognised for an entry: an image that reads the same is not read
    // again when an edit changes nothing that the recognition sees.
    struct Recognized
    {
        size_t fingerprint = 0;
        std::optional<QString> text;
    };
    void finishRecognition(const QUuid &id, const QUuid &token, const std::optional<Recognized> &result);
    // `files` gets the entry's marker while the recogniser reads it.
    static std::optional<Recognized> recognizePackage(FileWrapper package, const TextRecognizer &recognizer,
        const std::optional<Recognized> &previous, const CancelToken &cancel, const HistoryStore &files,
        const QUuid &id);
    // Cancels the running recognition and waits a moment for it, then leaves it running.
    void endRecognition();
    void recognizeMissing();
    void skipInterruptedRecognitions();

    HistoryStore m_files;
    Settings &m_defaults;
    std::unique_ptr<HistoryQueue> m_queue;
    QList<HistoryEntry> m_entries;
    std::unordered_map<const AnnotationStore *, std::shared_ptr<Tracker>> m_trackers;
    QCache<QUuid, QImage> m_thumbnails;
    // Entries whose thumbnail is being drawn on the queue, with who is waiting for it.
    QHash<QUuid, QList<std::function<void(const QImage &)>>> m_thumbnailWaiters;
    QHash<QUuid, std::pair<SearchKey, QString>> m_searchCache;
    struct SearchText
    {
        QUuid id;
        SearchKey key;
        QString text;
    };
    // The searchable text of the entries loaded at start, made on a worker; taken into
    // m_searchCache once ready, or by the first search.
    std::shared_future<QList<SearchText>> m_loadedSearchTexts;
    void prepareSearch();
    void takeLoadedSearchTexts();
    TextRecognizer m_textRecognizer;
    std::function<void()> m_prepareRecognition;
    QHash<QUuid, QUuid> m_pendingRecognition;
    // Entries waiting for their text, the next one last: one is recognised at a time, the most
    // recent request first, and only its identifier is held until its turn.
    QList<QUuid> m_recognitionQueue;
    std::optional<QUuid> m_recognizing;
    QHash<QUuid, Recognized> m_lastRecognized;
    int m_recognitionsRunning = 0;
    bool m_startsNoMoreRecognitions = false;
    // Cancelled when recognition stops for good.
    CancelToken m_stopRecognition;
    // Where the recognition thread hands its results: to this history, until a stop has left the
    // thread running.
    struct RecognitionReceiver
    {
        std::mutex mutex;
        CaptureHistory *history = nullptr;
    };
    std::shared_ptr<RecognitionReceiver> m_recognitionReceiver;
    std::unique_ptr<QThreadPool> m_workers;
    std::unique_ptr<QThreadPool> m_recognition; // one thread, low priority; none once left running
    Windows m_windows;
    bool m_writeFailureShown = false;
    RecoveryPlace m_recovery;
    QList<Unwritten> m_unwritten;
    quint64 m_lastUnwrittenSerial = 0;
    // Writes handed to the disk work whose outcome has not come back, by entry: a kept package of
    // such an entry is not written again meanwhile (it might land after the newer one).
    QHash<QUuid, int> m_writesUnderWay;
    // Entries removed while a write of theirs was under way: its success does not list them again.
    QSet<QUuid> m_removedWhileWriting;
    std::mutex m_followUpsMutex;
    std::deque<std::function<void()>> m_followUps;
    bool m_isEnding = false;
    QTimer *m_retry = nullptr;
    int m_retryDelay = kFirstRetryMilliseconds;
    bool m_retrying = false;
    GlimarkDocument::WriteHook m_writeHook;
    std::function<void()> m_afterPackageWritten;
};

} // namespace glimark
