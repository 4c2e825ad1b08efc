#pragma once

#include <functional>

#include "History/CaptureKeeper.h"

namespace glimark::test {

// A capture history that only tells the test what it is asked; keeps no one's work unless told.
struct FakeCaptureKeeper final : CaptureKeeper
{
    std::function<void(const QImage &image, const QString &title)> recorded;
    std::function<void(AnnotationStore *store, const QString &title, bool waitForChanges)> followed;
    std::function<void(AnnotationStore *store)> closing;
    std::function<bool(const AnnotationStore *store)> keeps;
    // When set, handed each wait for the disk work, which then ends when the test calls `done`.
    std::function<void(std::function<void()> done)> diskWorkWaits;
    // The encoding handed with the last capture recorded with one.
    PendingPng recordedPng;

    void record(const QImage &image, const QString &title) override
    {
        if (recorded)
            recorded(image, title);
    }
    void recordEncoded(const QImage &image, const QString &title, const PendingPng &png) override
    {
        recordedPng = png;
        record(image, title);
    }
    void follow(AnnotationStore *store, const QString &title, bool waitForChanges) override
    {
        if (followed)
            followed(store, title, waitForChanges);
    }
    void editorWillClose(AnnotationStore *store) override
    {
        if (closing)
            closing(store);
    }
    bool keepsWork(const AnnotationStore *store) const override { return keeps && keeps(store); }
    void whenDiskWorkDone(QObject *context, std::function<void()> done) override
    {
        if (diskWorkWaits)
            diskWorkWaits(std::move(done));
        else
            CaptureKeeper::whenDiskWorkDone(context, std::move(done));
    }
};

} // namespace glimark::test
