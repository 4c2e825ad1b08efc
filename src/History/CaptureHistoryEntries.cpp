// Using stored entries: reopening, the flattened image, copying, the file manager and
// thumbnails for display.

#include "History/CaptureHistory.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFuture>
#include <QImageReader>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "Editing/AnnotationStore.h"
#include "History/CaptureHistoryTracker.h"
#include "Export/FlattenService.h"
#include "Platform/FileManager.h"
#include "Platform/PrivateFolder.h"
#include "Platform/WhenFinished.h"

namespace glimark {

// An entry that is already being edited has its editor raised; otherwise its package is read from
// disk and reopened. The store that reopening yields is tracked under the same entry ID, which is
// how a second call for this entry finds the editor instead of reading the package again.
void CaptureHistory::open(const HistoryEntry &entry)
{
    for (const auto &[key, tracker] : m_trackers) {
        if (tracker->entryID != entry.id)
            continue;
        // The tracker's store is a QPointer and turns null once the store is destroyed. In that
        // case, or when no editor comes to the front, the stored package is opened instead.
        if (tracker->store && m_windows.editors && m_windows.editors->bringToFront(tracker->store))
            return;
        break;
    }
    GlimarkDocument::Failure failure;
    const std::optional<GlimarkDocument::Contents> contents
        = GlimarkDocument::read(m_files.packagePath(entry.id), &failure);
    if (!contents) {
        if (m_windows.showAlert)
            m_windows.showAlert(
                QCoreApplication::translate("CaptureHistory", "Couldn't open the document"), failure.description());
        return;
    }
    if (!m_windows.editors)
        return;
    // The editor is given the display title, while the tracker gets the entry's title as stored.
    if (AnnotationStore *store = m_windows.editors->reopen(*contents, displayTitle(entry)))
        track(store, entry.title, entry.id, false);
}

std::optional<QImage> CaptureHistory::flattenedImage(const HistoryEntry &entry) const
{
    const std::optional<GlimarkDocument::Contents> contents = GlimarkDocument::read(m_files.packagePath(entry.id));
    if (!contents)
        return std::nullopt;
    // A store local to this call, which no tracker follows. Unlike the image built for text
    // recognition, it takes the frame along with the marks and the watermark.
    AnnotationStore store(contents->image, m_defaults);
    store.setAnnotations(contents->document.annotations);
    store.assignFrame(contents->document.frame);
    store.assignWatermark(contents->document.watermark);
    return FlattenService::flatten(store);
}

void CaptureHistory::copy(const HistoryEntry &entry)
{
    const std::optional<QImage> image = flattenedImage(entry);
    if (!image) {
        if (m_windows.beep)
            m_windows.beep();
        return;
    }
    if (m_windows.copyImage)
        m_windows.copyImage(*image);
}

void CaptureHistory::revealInFileManager(const HistoryEntry &entry) const
{
    // The callback holds its own copy of the alert function, so it needs nothing from this object
    // when it runs.
    FileManager::showItems({ m_files.packagePath(entry.id) }, [alert = m_windows.showAlert](const QString &reason) {
        if (alert)
            alert(tr("Couldn't show the capture in its folder"), reason);
    });
}

void CaptureHistory::revealFolder() const
{
    PrivateFolder::makePath(m_files.directory());
    FileManager::openFolder(m_files.directory(), [this](const QString &reason) {
        if (m_windows.showAlert)
            m_windows.showAlert(tr("Couldn't open the history folder"), reason);
    });
}

// A cached image is handed to `done` before this returns; the other two paths call it later, and
// only if `context` still exists. A null image means that no thumbnail could be had.
void CaptureHistory::thumbnail(const HistoryEntry &entry, QObject *context, std::function<void(const QImage &)> done)
{
    if (const QImage *cached = m_thumbnails.object(entry.id)) {
        done(*cached);
        return;
    }
    // Still being drawn: its package has no thumbnail yet either.
    if (const auto waiting = m_thumbnailWaiters.find(entry.id); waiting != m_thumbnailWaiters.end()) {
        waiting->append([context = QPointer<QObject>(context), done = std::move(done)](const QImage &image) {
            if (context)
                done(image);
        });
        return;
    }
    // The worker gets copies of the file access and the ID, so it touches no member of this
    // object.
    whenFinished(QtConcurrent::run(m_workers.get(),
                     [files = m_files, id = entry.id] {
                         const std::optional<QByteArray> bytes = files.thumbnailBytes(id);
                         if (!bytes)
                             return QImage();
                         QBuffer buffer;
                         buffer.setData(*bytes);
                         QImageReader reader(&buffer, "png");
                         const QSize size = reader.size();
                         if (!size.isValid() || size.isEmpty())
                             return QImage();
                         const int longer = std::max(size.width(), size.height());
                         // Only shrinks, never enlarges: if the limit were 400, a 1600 by 800
                         // image would be read as 400 by 200, and a 300 by 200 one as it is.
                         if (longer > kDisplayThumbnailPixels)
                             reader.setScaledSize(
                                 size.scaled(kDisplayThumbnailPixels, kDisplayThumbnailPixels, Qt::KeepAspectRatio));
                         return reader.read();
                     }),
        this, [this, id = entry.id, context = QPointer<QObject>(context), done = std::move(done)](const QImage &image) {
            // A failed read is not cached, so a later request tries again. A good image is cached
            // even when its requester has gone.
            if (!image.isNull())
                cacheThumbnail(id, image);
            if (context)
                done(image);
        });
}

} // namespace glimark
