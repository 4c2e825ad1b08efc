#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include "Capture/CaptureService.h"
#include "Export/ExportFormat.h"

namespace glimark {

class AnnotationStore;
class Settings;

// Decides what becomes of an image delivered to the editor sink (copy, save, quick access,
// editor, in the user's chosen order) and writes images straight into the default save folder.
// GUI thread only.
namespace PostCaptureRouter {

// How long what follows a clipboard capture (its message, its history entry) waits for a program
// to ask for the capture, which is answered first.
inline constexpr std::chrono::milliseconds kAnswerFirst { 250 };

// What the router hands work to. Every member may be empty; start-up and tests install their own.
struct Services
{
    Settings *settings = nullptr; // the shared settings when null
    // True when the clipboard took the image.
    std::function<bool(const QImage &image)> copy;
    // The export save panel, proposing `format`.
    std::function<void(const QImage &image, ExportFormat format)> savePanel;
    std::function<AnnotationStore *(const QImage &image, const QString &title)> openEditor;
    std::function<void(const QImage &image)> showQuickAccess;
    // The capture history: follow an editor's store, or keep a finished image.
    std::function<void(AnnotationStore *store, const QString &title)> trackInHistory;
    std::function<void(const QImage &image, const QString &title)> recordInHistory;
    // The title a capture that opens no editor enters the history with.
    std::function<QString()> historyTitle;
    // A file the program is about to write into a folder the screenshot watcher may watch.
    std::function<void(const QString &fileName)> willWriteFile;
    // Writes a direct save: PostCaptureRouter::writeNewFile (also when empty).
    std::function<std::optional<QString>(const QString &folder, const QString &base, const QString &ext,
        const QByteArray &bytes, const std::function<void(const QString &fileName)> &willCreate, int *error)>
        writeFile;
    // The alert for direct saves that failed: `text` says why for each one. True when the user
    // chooses to save them elsewhere, false when they are let go.
    std::function<bool(const QString &title, const QString &text)> askToSaveElsewhere;
    std::function<QDateTime()> now;
};

// The neighbours every run has (the editors, the clock, files, the save-elsewhere question). The
// program adds the export service, quick access, the watcher and the history.
Services standardServices();
// Replaces the services used from now on; fields left empty do nothing.
void setServices(Services services);
// The services in use, for start-up code that sets some members and leaves the others as they are.
const Services &currentServices();

void registerDefaults();
// Where every capture goes once it is taken: the editor sink through handleCapturedImage, the
// clipboard and the file sink to their place and then into the history. The text sink is the
// capture service's own (the text copier) and is not routed.
// `offered`: a clipboard capture already put on the clipboard by offerOnClipboard, and what
// that returned.
void routeCapture(const QImage &image, CaptureSink sink, std::optional<bool> offered = std::nullopt);
// Puts a clipboard capture on the clipboard ahead of its routing, as soon as it is taken. False
// when the clipboard did not take it (the failure has been reported).
bool offerOnClipboard(const QImage &image);
// An image from outside a capture (the clipboard's) in a new editor the history follows.
void openInEditor(const QImage &image, const QString &title);
// A direct save that fails is never dropped: it waits until the user saves it elsewhere through
// the save panel or lets it go. Failures that come while an alert or panel is open are told
// together once it closes, never in a second window over it.
void handleCapturedImage(const QImage &image, const QString &title);
void saveDirectly(const QImage &image);
void setDefaultSaveFolder(const QString &folder);
void handleSystemScreenshot(const QImage &image, const QString &title);
// A system screenshot that opens no editor (one of a burst): into the history only, titled like
// one that does.
void recordSystemScreenshot(const QImage &image, const QString &title);

// Removes from the default save folder what direct saves that were cut short (by a kill, a crash
// or a power cut) left there: hidden files named as writeNewFile names its unfinished files, and
// nothing else of the user's.
void removeLeftovers();

// "Screenshot 2025-03-07 at 14.05.09".
QString baseName(const QDateTime &time);
// Saves `bytes` as `base` + "." + `ext` in `folder`, or the first free "base n.ext" (n = 2, 3, …),
// never replacing a file; the name appears only once the file is complete. `willCreate` hears each
// name just before it is taken. The path written, or nothing (the system's error number in
// `error`) when the folder cannot take the file; nothing of a failed write stays behind.
std::optional<QString> writeNewFile(const QString &folder, const QString &base, const QString &ext,
    const QByteArray &bytes, const std::function<void(const QString &fileName)> &willCreate = {}, int *error = nullptr);

} // namespace PostCaptureRouter

} // namespace glimark
