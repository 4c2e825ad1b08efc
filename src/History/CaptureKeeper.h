#pragma once

#include <functional>

#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>

#include "Export/PngEncoder.h"

namespace glimark {

class AnnotationStore;

// What the editors and the capture router ask of the capture history: keep a capture, follow an
// editor's store, and whether an editor's work is safe there. CaptureHistory is the one the
// program hands; a test hands a fake.
class CaptureKeeper
{
public:
    virtual ~CaptureKeeper() = default;

    // Stores a capture that no editor shows.
    virtual void record(const QImage &image, const QString &title) = 0;
    // The same, with `png` an encoding of `image`'s pixels already under way elsewhere (for the
    // clipboard): a keeper that stores the same file takes those bytes instead of encoding again.
    virtual void recordEncoded(const QImage &image, const QString &title, const PendingPng &png)
    {
        Q_UNUSED(png)
        record(image, title);
    }
    // Follows an editor's store: stored at once, or with `waitForChanges` once it first changes.
    virtual void follow(AnnotationStore *store, const QString &title, bool waitForChanges) = 0;
    // Stores a pending change now and stops following the store.
    virtual void editorWillClose(AnnotationStore *store) = 0;
    // True when the history keeps this store's work.
    virtual bool keepsWork(const AnnotationStore *store) const = 0;
    // Runs `done` on `context`'s thread once what was handed in so far is on disk.
    virtual void whenDiskWorkDone(QObject *context, std::function<void()> done)
    {
        QTimer::singleShot(0, context, std::move(done));
    }

protected:
    CaptureKeeper() = default;
    CaptureKeeper(const CaptureKeeper &) = default;
    CaptureKeeper &operator=(const CaptureKeeper &) = default;
};

} // namespace glimark
