// Recognised text of history entries: what can change it, which image is recognised, one
// recognition per entry at a time, the start-up sweep and recognitions a crash cut off.

#include "History/CaptureHistory.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <mutex>
#include <vector>

#include <QHashFunctions>
#include <QThreadPool>

#include "Annotation/AnnotationKinds.h"
#include "Editing/AnnotationStore.h"
#include "Export/FlattenService.h"
#include "History/HistoryQueue.h"
#include "Platform/FreedMemory.h"
#include "Platform/Settings.h"

namespace glimark {

namespace {

bool isTextRelevant(const Annotation &annotation)
{
    switch (row(annotation.kind).coversText) {
    case CoversText::never:
        return false;
    case CoversText::always:
        return true;
    case CoversText::whenFilled:
        return annotation.filled;
    }
    return true;
}

// Worker threads of this pool run below the interface and the captures: a recognition may take
// seconds of processor time and is never waited for.
void lowerThreadPriority()
{
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
    // On Linux the nice value belongs to the thread.
    ::setpriority(PRIO_PROCESS, pid_t(::syscall(SYS_gettid)), 10);
}

// Equal for images with the same size, format and pixels, whatever their rows are padded with.
size_t fingerprintOf(const QImage &image)
{
    size_t seed = qHashMulti(0, image.width(), image.height(), int(image.format()));
    const qsizetype rowBytes = (qsizetype(image.width()) * image.depth() + 7) / 8;
    for (int y = 0; y < image.height(); ++y)
        seed = qHashBits(image.constScanLine(y), size_t(rowBytes), seed);
    return seed;
}

// Recognition threads that a stop left running, each until its recognition has ended. Never
// destroyed: the process may end while one still runs.
struct LeftRunning
{
    std::mutex mutex;
    std::vector<std::unique_ptr<QThreadPool>> threads;
};

LeftRunning &leftRunning()
{
    static LeftRunning *const instance = new LeftRunning;
    return *instance;
}

} // namespace

// The text of a stored package, off the GUI thread: the image is the one the recognition reads
// (see ocrImage()), and when it is the very image read last time, the text is what was found then.
std::optional<CaptureHistory::Recognized> CaptureHistory::recognizePackage(FileWrapper package,
    const TextRecognizer &recognizer, const std::optional<Recognized> &previous, const CancelToken &cancel,
    const HistoryStore &files, const QUuid &id)
{
    std::optional<QImage> image;
    {
        std::optional<GlimarkDocument::Contents> contents = GlimarkDocument::contents(package);
        package = FileWrapper();
        if (!contents || contents->image.isNull())
            return std::nullopt;
        // Blank drawing defaults: they shape only marks yet to be drawn, and the user's settings
        // belong to the GUI thread.
        const Settings blank { QString() };
        AnnotationStore store(contents->image, blank);
        store.setAnnotations(contents->document.annotations);
        store.assignWatermark(contents->document.watermark);
        image = ocrImage(store, contents->image, textLayer(store));
    }
    if (!image || image->isNull() || cancel.isCancelled())
        return std::nullopt;
    Recognized result;
    result.fingerprint = fingerprintOf(*image);
    if (previous && previous->fingerprint == result.fingerprint) {
        result.text = previous->text;
        return result;
    }
    // The marker says the recogniser has the entry: a crash or an end that cuts it off leaves
    // it, and the next start settles the entry rather than read it again. Only then: an entry
    // whose recognition never began stays waiting, and the next start reads it.
    files.markRecognizing(id);
    if (cancel.isCancelled()) {
        files.clearRecognizing(id);
        return std::nullopt;
    }
    result.text = recognizer(*image, cancel);
    // A cut-off recognition found nothing to keep: the entry stays without text.
    if (cancel.isCancelled())
        return std::nullopt;
    // Read whole: whether or not the result is stored (an end may come before it is), nothing
    // was cut off.
    files.clearRecognizing(id);
    return result;
}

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

void CaptureHistory::setTextRecognizer(TextRecognizer recognizer, std::function<void()> prepare)
{
    m_textRecognizer = std::move(recognizer);
    m_prepareRecognition = std::move(prepare);
    if (!m_textRecognizer)
        return;
    skipInterruptedRecognitions();
    recognizeMissing();
}

void CaptureHistory::stopRecognitions()
{
    m_textRecognizer = nullptr;
    m_recognitionQueue.clear();
    m_stopRecognition.cancel();
    // A package read already queued may still hand its recognition to the thread, which then
    // ends at once.
    drain();
    endRecognition();
}

void CaptureHistory::startNoMoreRecognitions()
{
    m_startsNoMoreRecognitions = true;
    m_recognitionQueue.clear();
}

void CaptureHistory::endRecognition()
{
    m_stopRecognition.cancel();
    if (!m_recognition)
        return;
    const bool ended = m_recognition->waitForDone(kRecognitionStopWaitMilliseconds);
    {
        // What the recognition cut off hands back goes nowhere, whenever it ends.
        const std::lock_guard lock(m_recognitionReceiver->mutex);
        m_recognitionReceiver->history = nullptr;
    }
    if (!ended) {
        LeftRunning &left = leftRunning();
        const std::lock_guard lock(left.mutex);
        left.threads.push_back(std::move(m_recognition));
    }
    // The marker of the recognition cut off stays: the next start settles its entry, as after a
    // crash, rather than reading an image that cost the end its time once already.
}

bool CaptureHistory::recognitionLeftRunning()
{
    LeftRunning &left = leftRunning();
    const std::lock_guard lock(left.mutex);
    std::erase_if(left.threads, [](const std::unique_ptr<QThreadPool> &thread) { return thread->waitForDone(0); });
    return !left.threads.empty();
}

void CaptureHistory::requestRecognition(const QUuid &id)
{
    if (!m_textRecognizer || m_startsNoMoreRecognitions || m_pendingRecognition.contains(id))
        return;
    const qsizetype index = indexOf(id);
    if (index >= 0 && m_entries[index].recognizedText)
        return;
    m_recognitionQueue.removeOne(id);
    m_recognitionQueue.append(id);
    startNextRecognition();
}

void CaptureHistory::startNextRecognition()
{
    while (!m_recognizing && m_textRecognizer && !m_startsNoMoreRecognitions && !m_recognitionQueue.isEmpty()) {
        const QUuid id = m_recognitionQueue.takeLast();
        const qsizetype index = indexOf(id);
        if (index < 0 || m_entries[index].recognizedText || m_pendingRecognition.contains(id))
            continue;
        const QUuid token = QUuid::createUuid();
        m_pendingRecognition.insert(id, token);
        m_recognizing = id;
        ++m_recognitionsRunning;
        std::optional<Recognized> previous;
        if (const auto found = m_lastRecognized.constFind(id); found != m_lastRecognized.cend())
            previous = *found;
        // Read on the history queue, so the package is the one the latest write left, never one
        // being replaced; recognised on a thread of its own.
        m_queue->async(
            [receiver = m_recognitionReceiver, files = m_files, id, token, previous, recognizer = m_textRecognizer,
                prepare = m_prepareRecognition, cancel = m_stopRecognition, pool = m_recognition.get()] {
                std::optional<FileWrapper> package = FileWrapper::read(files.packagePath(id),
                    { { GlimarkDocument::bodyEntry(), GlimarkDocument::kMaxBodyBytes },
                        { GlimarkDocument::imageEntry(), GlimarkDocument::kMaxImageBytes } });
                pool->start([receiver, files, id, token, previous, recognizer, prepare, cancel,
                                package = std::move(package)]() mutable {
                    if (prepare && !cancel.isCancelled())
                        prepare();
                    lowerThreadPriority();
                    std::optional<Recognized> result;
                    if (package && !cancel.isCancelled())
                        result = recognizePackage(std::move(*package), recognizer, previous, cancel, files, id);
                    package.reset();
                    returnFreedMemory();
                    const std::lock_guard lock(receiver->mutex);
                    if (CaptureHistory *history = receiver->history) {
                        // Asked again once delivered: a stop in between has ended recognition.
                        QMetaObject::invokeMethod(
                            history,
                            [receiver, id, token, result] {
                                CaptureHistory *history = nullptr;
                                {
                                    const std::lock_guard lock(receiver->mutex);
                                    history = receiver->history;
                                }
                                if (history)
                                    history->finishRecognition(id, token, result);
                            },
                            Qt::QueuedConnection);
                    }
                });
            });
    }
}

void CaptureHistory::finishRecognition(const QUuid &id, const QUuid &token, const std::optional<Recognized> &result)
{
    --m_recognitionsRunning;
    m_recognizing.reset();
    m_files.clearRecognizing(id);
    if (result && indexOf(id) >= 0)
        m_lastRecognized.insert(id, *result);
    if (m_pendingRecognition.value(id) == token) {
        m_pendingRecognition.remove(id);
        // A package that could not be read keeps its text absent, to be tried at the next start.
        if (result)
            setRecognizedText(result->text, id);
    }
    startNextRecognition();
}

void CaptureHistory::recognizeMissing()
{
    if (!m_textRecognizer)
        return;
    // Below every request already waiting, the newest entry nearest the top.
    QList<QUuid> missing;
    for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it) {
        if (!it->recognizedText && !m_recognitionQueue.contains(it->id))
            missing.append(it->id);
    }
    m_recognitionQueue = missing + m_recognitionQueue;
    startNextRecognition();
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
