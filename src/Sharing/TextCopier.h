#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>

#include "Text/TextRecognizer.h"

class QMimeData;

namespace glimark {

class CaptureToast;

// Turns an image into clipboard contents: its codes when it has any, else its text, with a
// progress toast while recognition takes long and a message (or, for one web link, the link
// panel) at the end. Only the copy started last ever reaches the clipboard.
class TextCopier : public QObject
{
    Q_OBJECT

public:
    // What a copy put on the clipboard.
    struct Outcome
    {
        enum class Kind { text, code, nothing };
        Kind kind = Kind::nothing;
        QString text; // the text, or the code contents joined by line feeds
        std::optional<QUrl> url; // only for exactly one code that is a web link

        bool operator==(const Outcome &) const = default;
    };

    using Scheduler
        = std::function<void(std::chrono::milliseconds delay, QObject *context, std::function<void()> action)>;
    using Completion = std::function<void(RecognitionOutcome)>;

    // What a copy reaches outside itself; anything left empty uses the program's own.
    struct Services
    {
        // Recognizes `image` off the GUI thread and calls `done` on it, unless `context` is gone.
        std::function<void(const QImage &image, const CancelToken &cancel, QObject *context, Completion done)>
            recognize;
        Scheduler schedule;
        // Shows a toast and returns a number naming it; dismisses the toast a number names.
        std::function<quint64(const QString &message, double seconds)> showToast;
        std::function<void(quint64 toast)> dismissToast;
        std::function<void(const QString &message, const QUrl &url)> showLink;
        // Takes ownership of the contents.
        std::function<bool(QMimeData *contents)> setClipboard;
    };

    static constexpr std::chrono::milliseconds progressDelay { 600 };
    static constexpr double progressSeconds = 90;
    static constexpr double resultSeconds = 1.3;

    // Empty toast members show and dismiss on `toast` (none: no message shows).
    explicit TextCopier(Services services = {}, CaptureToast *toast = nullptr, QObject *parent = nullptr);
    // Cancels the copy still running: the program's end does not wait for its recognition.
    ~TextCopier() override;

    // Cancels the copy still running and starts one for `image`. Main thread only.
    void copyText(const QImage &image);

    // Writes the clipboard for `content` and says what it wrote. Nothing found leaves it alone.
    // Nothing when the clipboard could not be taken.
    std::optional<Outcome> deliver(const RecognizedContent &content);
    // Shows the message or the link panel for `outcome`.
    void announce(const Outcome &outcome);

    bool isCopying() const { return m_running; }

Q_SIGNALS:
    // A copy ended and was announced (not for a superseded copy).
    void copyFinished(const glimark::TextCopier::Outcome &outcome);

private:
    void finish(quint64 copy, const RecognitionOutcome &result);
    void endProgress();

    Services m_services;
    std::optional<CancelToken> m_cancel;
    quint64 m_copy = 0;
    bool m_running = false;
    // Since the copy in flight began, for the log.
    QElapsedTimer m_clock;
    quint64 m_progressToast = 0;
};

} // namespace glimark
