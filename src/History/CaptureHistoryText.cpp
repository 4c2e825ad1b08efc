// Recognised text of history entries: what can change it, which image is recognised, one
// recognition per entry at a time, the start-up sweep and recognitions a crash cut off.

#include "History/CaptureHistory.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "Annotation/AnnotationStore.h"
#include "Export/FlattenService.h"
#include "History/HistoryQueue.h"

namespace glimark {

namespace {

bool isTextRelevant(const Annotation &annotation)
{
    switch (annotation.kind) {
    case AnnotationKind::arrow:
    case AnnotationKind::line:
    case AnnotationKind::pen:
        return false;
    case AnnotationKind::rectangle:
    case AnnotationKind::ellipse:
        return annotation.filled;
    case AnnotationKind::text:
    case AnnotationKind::highlight:
    case AnnotationKind::pixelate:
    case AnnotationKind::stamp:
    case AnnotationKind::spotlight:
    case AnnotationKind::sticker:
    case AnnotationKind::imageOverlay:
    case AnnotationKind::magnifier:
        return true;
    }
    return true;
}

} // namespace

CaptureHistory::TextLayer CaptureHistory::textLayer(const AnnotationStore &store)
{
    TextLayer layer;
    for (const Annotation &annotation : store.annotations()) {
        if (isTextRelevant(annotation))
            layer.annotations.append(annotation);
    }
    if (const std::optional<Watermark> watermark = store.watermark(); watermark && watermark->isVisible())
        layer.watermark = watermark;
    return layer;
}

std::optional<QImage> CaptureHistory::ocrImage(const AnnotationStore &store, const QImage &base, const TextLayer &layer)
{
    if (layer.annotations.isEmpty() && !layer.watermark)
        return base;
    return FlattenService::flatten(store);
}

void CaptureHistory::setTextRecognizer(TextRecognizer recognizer)
{
    m_textRecognizer = std::move(recognizer);
    if (!m_textRecognizer)
        return;
    skipInterruptedRecognitions();
    recognizeMissing();
}

void CaptureHistory::recognizeText(const QImage &image, const QUuid &id)
{
    if (!m_textRecognizer || m_pendingRecognition.contains(id))
        return;
    const qsizetype index = indexOf(id);
    if (index >= 0 && m_entries[index].recognizedText)
        return;
    const QUuid token = QUuid::createUuid();
    m_pendingRecognition.insert(id, token);
    m_files.markRecognizing(id);
    ++m_recognitionsRunning;
    QtConcurrent::run(m_workers.get(), [recognizer = m_textRecognizer, image] { return recognizer(image); })
        .then(this, [this, id, token](const std::optional<QString> &text) {
            --m_recognitionsRunning;
            m_files.clearRecognizing(id);
            if (m_pendingRecognition.value(id) != token)
                return; // a newer recognition or a reset superseded this one
            m_pendingRecognition.remove(id);
            setRecognizedText(text, id);
        });
}

void CaptureHistory::recognizeMissing()
{
    if (!m_textRecognizer)
        return;
    m_missing.clear();
    for (const HistoryEntry &entry : std::as_const(m_entries)) {
        if (!entry.recognizedText)
            m_missing.append(entry.id);
    }
    if (!m_isSweeping)
        recognizeNextMissing();
}

// One entry at a time: its package is read on a worker, the image to recognise is made here,
// the recogniser runs on a worker, and the next entry follows its result.
void CaptureHistory::recognizeNextMissing()
{
    if (m_missing.isEmpty() || !m_textRecognizer) {
        m_isSweeping = false;
        return;
    }
    m_isSweeping = true;
    const QUuid id = m_missing.takeFirst();
    ++m_recognitionsRunning;
    QtConcurrent::run(m_workers.get(), [path = m_files.packagePath(id)] { return GlimarkDocument::read(path); })
        .then(this, [this, id](const std::optional<GlimarkDocument::Contents> &contents) {
            --m_recognitionsRunning;
            if (!contents || contents->image.isNull()) {
                recognizeNextMissing();
                return;
            }
            AnnotationStore store(contents->image);
            store.setAnnotations(contents->document.annotations);
            store.assignWatermark(contents->document.watermark);
            const std::optional<QImage> image = ocrImage(store, contents->image, textLayer(store));
            if (!image || image->isNull() || !m_textRecognizer) {
                recognizeNextMissing();
                return;
            }
            m_files.markRecognizing(id);
            ++m_recognitionsRunning;
            QtConcurrent::run(m_workers.get(), [recognizer = m_textRecognizer, image = *image] { return recognizer(image); })
                .then(this, [this, id](const std::optional<QString> &text) {
                    --m_recognitionsRunning;
                    m_files.clearRecognizing(id);
                    const qsizetype index = indexOf(id);
                    if (!m_pendingRecognition.contains(id) && index >= 0 && !m_entries[index].recognizedText)
                        setRecognizedText(text, id);
                    recognizeNextMissing();
                });
        });
}

void CaptureHistory::skipInterruptedRecognitions()
{
    for (const QUuid &id : m_files.interruptedRecognitions()) {
        const qsizetype index = indexOf(id);
        if (index >= 0 && !m_entries[index].recognizedText)
            setRecognizedText(QString(), id);
        m_files.clearRecognizing(id);
    }
}

void CaptureHistory::setRecognizedText(const std::optional<QString> &text, const QUuid &id)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    QList<HistoryEntry> updated = m_entries;
    updated[index].recognizedText = text ? text->trimmed() : QString();
    const HistoryEntry entry = updated[index];
    publish(std::move(updated));
    m_queue->async([files = m_files, entry, list = m_entries] {
        files.writeEntry(entry);
        files.save(list);
    });
}

} // namespace glimark
