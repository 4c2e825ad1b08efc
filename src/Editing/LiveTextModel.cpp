/*
 * Runs text recognition on a worker thread and turns its report into the model's status and
 * analysis. A request goes from analyze() through a single-shot timer to start(), which fetches
 * the image and hands it to the analyzer. Two things guard against stale results: a context object
 * whose destruction cancels the work, and a generation number that start() compares when the
 * report arrives.
 */
#include "Editing/LiveTextModel.h"

#include <algorithm>
#include <utility>

#include <QFutureWatcher>
#include <QtConcurrent>

#include "Editing/LiveTextBlocks.h"
#include "Text/TextRecognizer.h"

namespace glimark {

namespace {

class UnavailableAnalyzer final : public LiveTextAnalyzer
{
public:
    bool isSupported() const override { return false; }
    // Never calls the completion; LiveTextModel checks isSupported() first and does not get here.
    void analyze(const QImage &, QObject *, Completion) override { }
};

class RecognizerAnalyzer final : public LiveTextAnalyzer
{
    // Carries the block numbers with the recognition outcome, so both are computed on the worker
    // and arrive through one future.
    struct Outcome : RecognitionOutcome
    {
        QList<int> blocks;
    };

public:
    bool isSupported() const override { return !TextRecognizer::recognitionLanguages().isEmpty(); }

    void analyze(const QImage &image, QObject *context, Completion done) override
    {
        const CancelToken cancel;
        QObject::connect(context, &QObject::destroyed, [cancel] { cancel.cancel(); });
        // As a child of the context, the watcher dies with it, and then `done` is not called.
        auto *watcher = new QFutureWatcher<Outcome>(context);
        QObject::connect(watcher, &QFutureWatcher<Outcome>::finished, context, [watcher, done] {
            const Outcome outcome = watcher->result();
            watcher->deleteLater();
            if (outcome.status != RecognitionOutcome::Status::recognized) {
                done(std::nullopt);
                return;
            }
            done(LiveTextAnalysis { !outcome.content.isEmpty(), outcome.content, outcome.blocks });
        });
        // The future is set after finished is connected, so even a very quick run is reported. The
        // lambda holds its own QImage, which keeps the pixels alive for the worker.
        watcher->setFuture(QtConcurrent::run([image, cancel] {
            Outcome outcome { TextRecognizer::recognize(image, TextRecognizer::Level::accurate, true, cancel), {} };
            if (outcome.status == RecognitionOutcome::Status::recognized)
                outcome.blocks = liveTextBlocks(image, outcome.content.lines);
            return outcome;
        }));
    }
};

} // namespace

std::shared_ptr<LiveTextAnalyzer> LiveTextAnalyzer::recognizer()
{
    static const std::shared_ptr<LiveTextAnalyzer> instance = std::make_shared<RecognizerAnalyzer>();
    return instance;
}

std::shared_ptr<LiveTextAnalyzer> LiveTextAnalyzer::unavailable()
{
    static const std::shared_ptr<LiveTextAnalyzer> instance = std::make_shared<UnavailableAnalyzer>();
    return instance;
}

// A null analyzer is replaced by the unavailable one, so the other methods use m_analyzer without
// a null check.
LiveTextModel::LiveTextModel(std::shared_ptr<LiveTextAnalyzer> analyzer, QObject *parent)
    : QObject(parent)
    , m_analyzer(analyzer ? std::move(analyzer) : LiveTextAnalyzer::unavailable())
{
    m_delay.setSingleShot(true);
    connect(&m_delay, &QTimer::timeout, this, &LiveTextModel::start);
}

void LiveTextModel::cancelInflight()
{
    // Later, not now: this may run inside the analyzer's own report.
    if (m_inflight)
        m_inflight->deleteLater();
    m_inflight.clear();
}

void LiveTextModel::analyze(ImageProvider provider, std::chrono::milliseconds delay)
{
    // Must change even though the old context is being cancelled: that context is deleted later,
    // and its report may still arrive before then.
    ++m_generation;
    cancelInflight();
    m_delay.stop();
    m_provider = {};
    if (!m_analyzer->isSupported()) {
        setAnalysis(std::nullopt);
        setStatus(Status::unsupported);
        return;
    }
    m_provider = std::move(provider);
    // Even without a delay the image is taken on a later turn, as the edit that asked for it
    // may not have finished publishing its changes yet.
    m_delay.start(std::max(delay, std::chrono::milliseconds(0)));
}

void LiveTextModel::stop()
{
    ++m_generation;
    cancelInflight();
    m_delay.stop();
    m_provider = {};
    setStatus(Status::off);
    setAnalysis(std::nullopt);
}

void LiveTextModel::start()
{
    // Empties the member, so whatever the provider captured is released when start() returns.
    const ImageProvider provider = std::exchange(m_provider, {});
    if (!provider)
        return;
    const std::optional<QImage> image = provider();
    if (!image || image->isNull())
        return;
    // Only the status changes here; an earlier analysis stays readable until the new result
    // replaces it.
    setStatus(Status::analyzing);
    const quint64 generation = m_generation;
    // Being a child of the model, the context is destroyed with it, which cancels the work.
    m_inflight = new QObject(this);
    m_analyzer->analyze(*image, m_inflight, [this, generation](std::optional<LiveTextAnalysis> result) {
        // If request 5 is running when request 6 comes in, the report still carries 5, differs
        // from m_generation and is dropped.
        if (generation != m_generation)
            return;
        cancelInflight();
        const bool hasText = result && result->hasText;
        // Set before the status, so a slot on statusChanged already reads the new result. A failed
        // analysis leaves no result and ends as readyWithoutText.
        setAnalysis(result);
        setStatus(hasText ? Status::readyWithText : Status::readyWithoutText);
    });
}

void LiveTextModel::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT statusChanged(status);
}

void LiveTextModel::setAnalysis(std::optional<LiveTextAnalysis> analysis)
{
    // Only going from no result to no result is silent; replacing one result with another emits
    // without comparing them.
    if (!m_analysis && !analysis)
        return;
    m_analysis = std::move(analysis);
    Q_EMIT analysisChanged();
}

} // namespace glimark
