#pragma once

#include <memory>
#include <optional>

#include <QByteArray>
#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include "Editing/AnnotationStore.h"
#include "History/CaptureHistory.h"

namespace glimark {

// One per followed editor. The store is watched, never owned.
struct CaptureHistory::Tracker
{
    QPointer<AnnotationStore> store;
    const AnnotationStore *key = nullptr;
    QString title;
    std::optional<QUuid> entryID;
    bool dirty = false;
    // The base image at the last write, and its PNG once the worker has made it.
    QImage cachedImage;
    std::optional<QByteArray> cachedPNG;
    std::optional<TextLayer> textLayer;
    std::unique_ptr<QTimer> debounce;
    QMetaObject::Connection changes;
    QMetaObject::Connection destroyed;
};

} // namespace glimark
