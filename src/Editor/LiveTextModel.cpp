/*
 * Runs text recognition on an image after a delay and publishes the state and the result through
 * signals. A request stores an image provider and starts a single-shot timer; when it fires, the
 * image is fetched and handed to the analyzer, whose completion sets the analysis and the status.
 * A new request or a stop raises the generation counter, which makes a late completion drop its
 * result.
 */
#include "Editor/LiveTextModel.h"

#include <algorithm>
#include <utility>

namespace glimark {

namespace {

class UnavailableAnalyzer final : public LiveTextAnalyzer
{
public:
    bool isSupported() const override { return false; }
    void analyze(const QImage &, QObject *, Completion) override { }
};

} // namespace

std::shared_ptr<LiveTextAnalyzer> LiveTextAnalyzer::unavailable()
{
    static const std::shared_ptr<LiveTextAnalyzer> instance = std::make_shared<UnavailableAnalyzer>();
    return instance;
}

LiveTextModel::LiveTextModel(std::shared_ptr<LiveTextAnalyzer> analyzer, QObject *parent)
    : QObject(parent)
    , m_analyzer(analyzer ? std::move(analyzer) : LiveTextAnalyzer::unavailable())
{
    m_delay.setSingleShot(true);
    connect(&m_delay, &QTimer::timeout, this, &LiveTextModel::start);
}

void LiveTextModel::analyze(ImageProvider provider, std::chrono::milliseconds delay)
{
    ++m_generation;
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
    m_delay.stop();
    m_provider = {};
    setStatus(Status::off);
    setAnalysis(std::nullopt);
}

void LiveTextModel::start()
{
    // Taking the provider out of the member releases what it captured once this turn is over.
    const ImageProvider provider = std::exchange(m_provider, {});
    if (!provider)
        return;
    const std::optional<QImage> image = provider();
    if (!image || image->isNull())
        return;
    setStatus(Status::analyzing);
    const quint64 generation = m_generation;
    m_analyzer->analyze(*image, this, [this, generation](std::optional<LiveTextAnalysis> result) {
        // If a run started at generation 4 completes after another request has made it 5, its
        // result is dropped.
        if (generation != m_generation)
            return;
        const bool hasText = result && result->hasText;
        // The analysis goes first, so a listener to statusChanged already finds the new result. An
        // empty result counts as one without text.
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
    // Only empty to empty is silent; two results are not compared.
    if (!m_analysis && !analysis)
        return;
    m_analysis = std::move(analysis);
    Q_EMIT analysisChanged();
}

} // namespace glimark
