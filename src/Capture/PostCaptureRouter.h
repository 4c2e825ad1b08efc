#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QString>

#include "Capture/CaptureService.h"
#include "Export/ExportFormat.h"
#include "History/CaptureKeeper.h"
#include "History/RecoveryPlace.h"

namespace glimark {

class AnnotationStore;
class AtomicFileWriter;
class CaptureToast;
class Settings;

// Decides what becomes of an image delivered to the editor sink (copy, save, quick access,
// editor, in the user's chosen order) and writes images straight into the default save folder.
// One per run, made with the program's parts. GUI thread only.
class PostCaptureRouter
{
public:
    // How long what follows a clipboard capture (its message, its history entry) waits for a
    // program to ask for the capture, which is answered first.
    static constexpr std::chrono::milliseconds kAnswerFirst { 250 };

    // Puts a direct save's contents into its file as they are made (ExportEncoder::write): true
    // once they are all in it.
    using FileContents = std::function<bool(AtomicFileWriter &file)>;

    // What the router hands work to. Every member may be empty: that part does nothing.
    struct Services
    {
        // True when the clipboard took the image.
        std::function<bool(const QImage &image)> copy;
        // The PNG the clipboard is making of `image`, copied there just before; the history stores
        // the same bytes instead of encoding the image again. Invalid (or empty) when there is none.
        std::function<PendingPng(const QImage &image)> clipboardPng;
        // The export save panel, proposing `format` and the file name `name` (without extension):
        // true when the image was saved, false when that failed, nothing when it was cancelled.
        std::function<std::optional<bool>(const QImage &image, ExportFormat format, const QString &name)> savePanel;
        std::function<AnnotationStore *(const QImage &image, const QString &title)> openEditor;
        std::function<void(const QImage &image)> showQuickAccess;
        // The capture history: follows an editor's store, or keeps a finished image (none: kept nowhere).
        CaptureKeeper *history = nullptr;
        // The title a capture that opens no editor enters the history with.
        std::function<QString()> historyTitle;
        // A file the program is about to write into a folder the screenshot watcher may watch.
        std::function<void(const QString &fileName)> willWriteFile;
        // Writes a direct save: PostCaptureRouter::writeNewFile (also when empty).
        std::function<std::optional<QString>(const QString &folder, const QString &base, const QString &ext,
            const FileContents &contents, const std::function<void(const QString &fileName)> &willCreate, int *error)>
            writeFile;
        // The alert for direct saves that failed: `text` says why for each one. True when the user
        // chooses to save them elsewhere, false when they are let go. It closes by itself, as if
        // let go, once `stillNeeded` turns false (the captures were saved meanwhile). Without
        // `stillNeeded` nothing is left to save: the alert only tells `text`, with OK.
        std::function<bool(const QString &title, const QString &text, const std::function<bool()> &stillNeeded)>
            askToSaveElsewhere;
        // Where captures still waiting for the default save folder at the end are kept for the next
        // start (none: they are let go).
        RecoveryPlace recovery;
        // The current time (QDateTime::currentDateTime when empty).
        std::function<QDateTime()> now;
        // Says a clipboard capture was copied (none: nothing says so).
        CaptureToast *toast = nullptr;
    };

    // How much may wait for the default save folder or the user, packed: a long burst of captures
    // into a full folder would otherwise hold more memory with each one. A capture still being
    // packed counts at its full size. One past either is kept elsewhere instead (see keepUnsaved).
    struct WaitingLimits
    {
        qsizetype captures = 0;
        qint64 bytes = 0;
    };
    static constexpr WaitingLimits kWaitingLimits { 1000, qint64(256) << 20 };

    PostCaptureRouter(Settings &settings, Services services, WaitingLimits limits = kWaitingLimits);
    ~PostCaptureRouter();
    PostCaptureRouter(const PostCaptureRouter &) = delete;
    PostCaptureRouter &operator=(const PostCaptureRouter &) = delete;

    const Services &services() const { return m_services; }

    void registerDefaults();
    // Where every capture goes once it is taken: the editor sink through handleCapturedImage, the
    // clipboard and the file sink to their place and then into the history. The text sink is the
    // capture service's own (the text copier) and is not routed.
    // `offered`: a clipboard capture already put on the clipboard by offerOnClipboard, and what
    // that returned.
    void routeCapture(const QImage &image, CaptureSink sink, std::optional<bool> offered = std::nullopt);
    // Runs `done` on `context`'s thread once a capture routeCapture() has just routed to `sink` is
    // kept: its file written, its history entry on disk (or what the router puts off is done).
    void whenKept(QObject *context, CaptureSink sink, std::function<void()> done);
    // Puts a clipboard capture on the clipboard ahead of its routing, as soon as it is taken. False
    // when the clipboard did not take it (the failure has been reported).
    bool offerOnClipboard(const QImage &image);
    // An image from outside a capture (the clipboard's) in a new editor the history follows.
    void openInEditor(const QImage &image, const QString &title);
    // A direct save that fails is never dropped: it waits until the default folder takes it (see
    // kFirstRetryMilliseconds), the user saves it elsewhere through the save panel (which proposes
    // its own timestamped name) or lets it go, or the program ends (keepWaitingForNextStart). The
    // alert and panels come on a later turn than the capture; failures that come while one is open
    // are told together once it closes, never in a second window over it.
    void handleCapturedImage(const QImage &image, const QString &title);
    void saveDirectly(const QImage &image);
    void setDefaultSaveFolder(const QString &folder);
    void handleSystemScreenshot(const QImage &image, const QString &title);
    // A system screenshot that opens no editor (one of a burst): into the history only, titled like
    // one that does.
    void recordSystemScreenshot(const QImage &image, const QString &title);

    // A direct save into the default save folder that failed is tried again, after this long and
    // then twice as long each time up to the last, and at once after a direct save that succeeds,
    // until the folder takes it or the user saves it elsewhere or lets it go.
    static constexpr int kFirstRetryMilliseconds = 1000;
    static constexpr int kLastRetryMilliseconds = 4000;

    // From now on a capture whose direct save fails is kept where `keep` puts it (the history)
    // and not offered to the user: the program is ending, and no one may be there to answer.
    void stopAskingUser() { m_asksUser = false; }
    // The program ends: captures still waiting for the default save folder go to the recovery
    // place, and the next start saves them there (takeUpRecovered).
    void keepWaitingForNextStart();
    // Saves the captures an earlier run left waiting for the default save folder; those the folder
    // still refuses wait as any failed save does, those past the waiting limits stay for the next
    // start.
    void takeUpRecovered();
    // Captures waiting for the default save folder or the user.
    qsizetype waitingCount() const;

    // Removes from the default save folder what direct saves that were cut short (by a kill, a crash
    // or a power cut) left there: hidden files named as writeNewFile names its unfinished files, and
    // nothing else of the user's.
    void removeLeftovers();

    // The warning the program asks askToSaveElsewhere with: "Save…" or "Don't Save".
    static bool askInAlert(const QString &title, const QString &text, const std::function<bool()> &stillNeeded);
    // "Screenshot 2025-03-07 at 14.05.09".
    static QString baseName(const QDateTime &time);
    // Saves what `contents` writes as `base` + "." + `ext` in `folder`, or the first free
    // "base n.ext" (n = 2, 3, …), never replacing a file; the name appears only once the file is
    // complete. `willCreate` hears each name just before it is taken. The path written, or nothing
    // when `contents` fails or the folder cannot take the file (then the system's error number in
    // `error`); nothing of a failed write stays behind.
    static std::optional<QString> writeNewFile(const QString &folder, const QString &base, const QString &ext,
        const FileContents &contents, const std::function<void(const QString &fileName)> &willCreate = {},
        int *error = nullptr);

private:
    struct UnsavedQueue;
    struct Unsaved;
    struct PastTheLimits;

    QString historyTitle() const;
    AnnotationStore *openAndTrack(const QImage &image, const QString &title, const QString &historyTitle);
    bool copy(const QImage &image);
    void recordLater(const QImage &image);
    void presentUnsaved();
    void presentLater();
    // `base`: the file's name in the default folder without extension, from the capture's time.
    // `keep` is true when it put the capture in the history.
    void keepUnsaved(const QImage &image, ExportFormat format, const std::function<bool()> &keep,
        const QString &base = {}, const QString &reason = {});
    void saveToDisk(const QImage &image, const std::function<bool()> &keep = {},
        std::optional<QDateTime> taken = std::nullopt, std::optional<ExportFormat> format = std::nullopt);
    // True when the history keeps what it is handed.
    bool historyKeeps() const;
    // True when a capture of `bytes` may join those waiting.
    bool mayWait(qint64 bytes) const;
    void keepPastTheLimits(const QImage &image, ExportFormat format, const QString &base, bool inHistory);
    // What the alert says of the captures kept elsewhere since it last told, one line each way.
    QStringList takePastTheLimits();
    // Writes `image` into the recovery place, where the next start finds it; `reserve`: the room
    // held for the end may be given up for it.
    bool keepForNextStart(QImage image, ExportFormat format, const QString &base, bool reserve);
    // Writes `image` as `base` into the default save folder; the system's error number when not.
    std::optional<QString> writeToFolder(
        const QImage &image, ExportFormat format, const QString &base, int *error, bool *notEncoded = nullptr);
    void retryWaiting();
    void forget(const std::shared_ptr<Unsaved> &capture);

    Settings &m_settings;
    Services m_services;
    WaitingLimits m_limits;
    // Captures whose direct save failed, waiting for the user.
    std::unique_ptr<UnsavedQueue> m_unsaved;
    // What the history records on a later turn goes with the router.
    QObject m_context;
    bool m_asksUser = true;
};

} // namespace glimark
