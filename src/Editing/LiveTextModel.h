#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "Text/RecognizedContent.h"

namespace glimark {

// What an analysis found in an image: whether it holds text or codes, and what they are, with
// word boxes normalized to the analysed image.
struct LiveTextAnalysis
{
    bool hasText = false;
    RecognizedContent content;
    // The block of each line of `content` (see liveTextBlocks()), which a selection keeps to;
    // empty: all lines in one block.
    QList<int> blocks;
};

// Recognises text for Live Text. Implementations run the work off the GUI thread and report on it.
class LiveTextAnalyzer
{
public:
    using Completion = std::function<void(std::optional<LiveTextAnalysis>)>;

    virtual ~LiveTextAnalyzer() = default;

    // False when this system cannot recognise text at all.
    virtual bool isSupported() const = 0;
    // Analyses `image` and calls `done` on the GUI thread (nullopt: the analysis failed), unless
    // `context` is destroyed first, which also stops the work.
    virtual void analyze(const QImage &image, QObject *context, Completion done) = 0;

    // An analyzer that supports nothing.
    static std::shared_ptr<LiveTextAnalyzer> unavailable();
    // The program's analyzer: the text recognizer, off the GUI thread. Supported while Tesseract
    // has language data.
    static std::shared_ptr<LiveTextAnalyzer> recognizer();
};

// The Live Text state of one editor: whether an analysis runs, and its last result. Requests that
// come closer together than their delay end in one analysis, the delay after the last request.
class LiveTextModel : public QObject
{
    Q_OBJECT

public:
    enum class Status {
        off,
        analyzing,
        readyWithText,
        readyWithoutText,
        unsupported,
    };
    Q_ENUM(Status)

    // Returns the image to analyse, or nothing to skip this analysis.
    using ImageProvider = std::function<std::optional<QImage>()>;

    explicit LiveTextModel(std::shared_ptr<LiveTextAnalyzer> analyzer, QObject *parent = nullptr);

    Status status() const { return m_status; }
    const std::optional<LiveTextAnalysis> &analysis() const { return m_analysis; }
    // A request is waiting out its delay.
    bool isPending() const { return m_delay.isActive(); }

    // Cancels whatever is in flight and analyses the image `provider` gives once `delay` has
    // passed. The provider is called on the GUI thread when the wait is over.
    void analyze(ImageProvider provider, std::chrono::milliseconds delay);
    // Cancels whatever is in flight; the status becomes off and the result is dropped.
    void stop();

Q_SIGNALS:
    void statusChanged(glimark::LiveTextModel::Status status);
    void analysisChanged();

private:
    void start();
    void cancelInflight();
    void setStatus(Status status);
    void setAnalysis(std::optional<LiveTextAnalysis> analysis);

    std::shared_ptr<LiveTextAnalyzer> m_analyzer;
    Status m_status = Status::off;
    std::optional<LiveTextAnalysis> m_analysis;
    ImageProvider m_provider;
    QTimer m_delay;
    // The context of the analysis in flight; deleting it cancels the analysis.
    QPointer<QObject> m_inflight;
    // Bumped by every request and stop, so a late result of a cancelled analysis is dropped.
    quint64 m_generation = 0;
};

} // namespace glimark
