/*
 * Reads codes or text from an image, puts them on the clipboard and reports the result. Each
 * copyText() cancels the copy before it and takes a new number; the delayed progress toast and the
 * result carry that number and do nothing once it is out of date. finish() passes a recognized
 * result to deliver(), which writes the clipboard, and then to announce(), which tells the user.
 * Effects outside the class go through the functions in m_services, and the state shared by these
 * steps has no lock, so they all belong on one thread.
 */
#include "Sharing/TextCopier.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include "Platform/ClipboardClaim.h"
#include "Sharing/LinkToast.h"
#include "Widgets/CaptureToast.h"

Q_LOGGING_CATEGORY(lcTextCopier, "glimark.text.copier")

namespace glimark {

namespace {

// The watcher is a child of `context` and dies with it, so `done` is not called on an object that
// is gone.
void recognizeInBackground(
    const QImage &image, const CancelToken &cancel, QObject *context, TextCopier::Completion done)
{
    auto *watcher = new QFutureWatcher<RecognitionOutcome>(context);
    QObject::connect(watcher, &QFutureWatcher<RecognitionOutcome>::finished, context, [watcher, done] {
        done(watcher->result());
        watcher->deleteLater();
    });
    // Set only after the connection is made, or a future that finishes early could signal before
    // anything listens.
    watcher->setFuture(TextRecognizer::recognizeAsync(image, TextRecognizer::Level::accurate, true, cancel));
}

// The texts of this file, under the "TextCopier" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TextCopier)
};

} // namespace

TextCopier::TextCopier(Services services, CaptureToast *toast, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    if (!m_services.recognize)
        m_services.recognize = recognizeInBackground;
    if (!m_services.schedule) {
        // Giving the timer a context drops the action when that object is destroyed, which matters
        // because copyText() captures `this` in it.
        m_services.schedule = [](std::chrono::milliseconds delay, QObject *context, std::function<void()> action) {
            QTimer::singleShot(delay, context, std::move(action));
        };
    }
    if (!m_services.showToast) {
        // The QPointer turns null when the toast is destroyed. The 0 returned then is what
        // endProgress() takes as "no toast".
        m_services.showToast = [toast = QPointer<CaptureToast>(toast)](const QString &message, double seconds) {
            return toast ? toast->present(message, seconds) : quint64(0);
        };
    }
    if (!m_services.dismissToast) {
        m_services.dismissToast = [toast = QPointer<CaptureToast>(toast)](quint64 shown) {
            if (toast)
                toast->dismissToast(shown);
        };
    }
    if (!m_services.showLink)
        m_services.showLink = [](const QString &message, const QUrl &url) { LinkToast::show(message, url); };
    if (!m_services.setClipboard) {
        m_services.setClipboard = [](QMimeData *contents) { return claimClipboard(contents); };
    }
}

TextCopier::~TextCopier()
{
    if (m_cancel)
        m_cancel->cancel();
}

void TextCopier::copyText(const QImage &image)
{
    // This must happen before m_cancel is replaced below, as the older recognition can't be
    // reached through the new token.
    if (m_cancel)
        m_cancel->cancel();
    // The superseded copy ends here: its progress toast too.
    endProgress();
    // Cancelling alone is not enough, since a result may already be on its way. If copy 1 is
    // running and copy 2 starts, a result that arrives with number 1 no longer matches m_copy.
    const quint64 copy = ++m_copy;
    m_cancel = CancelToken();
    // Set before recognition starts: a service that calls back at once clears it in finish(), and
    // setting it afterwards would leave it true for good.
    m_running = true;
    m_clock.start();

    // Both tests are needed. A copy done after 200 ms still has the current number when the timer
    // fires at 600 ms, and only m_running keeps its toast away.
    m_services.schedule(progressDelay, this, [this, copy] {
        if (copy == m_copy && m_running)
            m_progressToast = m_services.showToast(Text::tr("Recognizing text…"), progressSeconds);
    });
    m_services.recognize(image, *m_cancel, this, [this, copy](RecognitionOutcome result) { finish(copy, result); });
}

void TextCopier::finish(quint64 copy, const RecognitionOutcome &result)
{
    // A newer copy has started: whatever this one found, it never reaches the clipboard.
    if (copy != m_copy)
        return;
    // Cleared before any signal, so a slot on copyFinished sees isCopying() as false and can start
    // another copy.
    m_running = false;
    switch (result.status) {
    // Cancelling ends without a message and without copyFinished.
    case RecognitionOutcome::Status::cancelled:
        endProgress();
        return;
    case RecognitionOutcome::Status::failed: {
        qCWarning(lcTextCopier) << "Text recognition failed:" << result.error;
        endProgress();
        // Not "No text found": the image was never read.
        m_services.showToast(Text::tr("Couldn't recognize text"), resultSeconds);
        Q_EMIT copyFinished(Outcome {});
        return;
    }
    case RecognitionOutcome::Status::recognized:
        break;
    }
    const std::optional<Outcome> outcome = deliver(result.content);
    qCDebug(lcTextCopier) << "Recognized in" << m_clock.elapsed() << "ms";
    // The progress toast goes first, because the result message by default appears on the same
    // toast object.
    endProgress();
    // An empty optional means the clipboard refused the contents, while an Outcome of kind nothing
    // means the image held nothing. Listeners receive kind nothing for both.
    if (!outcome) {
        m_services.showToast(Text::tr("Couldn't copy to the clipboard"), resultSeconds);
        Q_EMIT copyFinished(Outcome {});
        return;
    }
    announce(*outcome);
    Q_EMIT copyFinished(*outcome);
}

void TextCopier::endProgress()
{
    // The number is reset before the service runs, so a second call finds 0 and does nothing.
    if (m_progressToast != 0)
        m_services.dismissToast(std::exchange(m_progressToast, 0));
}

std::optional<TextCopier::Outcome> TextCopier::deliver(const RecognizedContent &content)
{
    // Codes win over text: an image with both puts only the code contents on the clipboard.
    if (!content.codes.isEmpty()) {
        QStringList payloads;
        for (const RecognizedContent::Code &code : content.codes)
            payloads.append(code.payload);
        Outcome outcome { Outcome::Kind::code, payloads.join(QLatin1Char('\n')), std::nullopt };
        auto *contents = new QMimeData;
        // Two codes "A" and "B" give the text "A", a line feed and "B", and no link even if both
        // are web addresses.
        if (content.codes.size() == 1)
            outcome.url = content.codes.first().webURL();
        // The string as recognised, and the link built from the trimmed payload beside it.
        if (outcome.url)
            contents->setUrls({ *outcome.url });
        contents->setText(outcome.text);
        // Ownership has passed on whatever the result, so `contents` must not be used or deleted
        // after this call.
        if (!m_services.setClipboard(contents))
            return std::nullopt;
        return outcome;
    }
    const QString text = content.text();
    if (text.isEmpty())
        return Outcome {};
    auto *contents = new QMimeData;
    contents->setText(text);
    if (!m_services.setClipboard(contents))
        return std::nullopt;
    return Outcome { Outcome::Kind::text, text, std::nullopt };
}

void TextCopier::announce(const Outcome &outcome)
{
    switch (outcome.kind) {
    case Outcome::Kind::text:
        m_services.showToast(Text::tr("Text copied to clipboard"), resultSeconds);
        break;
    case Outcome::Kind::code:
        // Several codes, or one that is no web link, have no url and get the plain toast.
        if (outcome.url)
            m_services.showLink(Text::tr("QR code link copied"), *outcome.url);
        else
            m_services.showToast(Text::tr("Code content copied to clipboard"), resultSeconds);
        break;
    case Outcome::Kind::nothing:
        m_services.showToast(Text::tr("No text found"), resultSeconds);
        break;
    }
}

} // namespace glimark
