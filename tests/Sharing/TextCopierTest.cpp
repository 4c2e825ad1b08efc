/*
 * Drives TextCopier through replaced services, so recognition, timers, toasts and the clipboard
 * move only when a test says so. A test starts a copy with copyText(), which leaves a pending
 * recognition and a timer in the harness, then completes the one or fires the other in the order
 * it wants to try. The harness's lists then show what the user would have seen and what reached
 * the clipboard. The last test leaves the harness aside and works on the real link panel.
 */
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMimeData>
#include <QPointer>

#include "Sharing/LinkToast.h"
#include "Sharing/TextCopier.h"

using namespace glimark;
using Outcome = TextCopier::Outcome;

namespace {

// The flag is true here, while the bar code case in the table below builds its own value with
// false.
RecognizedContent::Code code(const char *payload)
{
    return { QString::fromUtf8(payload), true, { 0.1, 0.1, 0.2, 0.2 } };
}

// One recognized line and an empty list of codes.
RecognizedContent textOnly(const char *text)
{
    return { { { QString::fromUtf8(text), { 0, 0, 1, 0.1 }, {} } }, {} };
}

// Every service of the copier, held until the test lets it happen.
struct Harness
{
    // The token is kept beside the callback so that a test can ask later whether the copier
    // cancelled this recognition. That works because the stored copy follows the copier's own
    // token.
    struct Pending
    {
        CancelToken cancel;
        TextCopier::Completion done;
    };
    struct Timer
    {
        std::chrono::milliseconds delay;
        std::function<void()> action;
    };

    // Both lists grow in the order of the calls, so index 0 belongs to the first copy and index 1
    // to the one that superseded it.
    std::vector<Pending> recognitions;
    std::vector<Timer> timers;
    // The seconds pass through QString::number, so 1.3 reads "1.3" and 90 reads "90".
    QStringList toasts; // "message|seconds"
    std::vector<quint64> dismissed;
    QStringList links; // "message|url"
    std::unique_ptr<QMimeData> clipboard;
    int clipboardWrites = 0;
    bool clipboardTaken = true; // what setting the clipboard answers
    // Toast numbers start at 1, so 0 means that no toast was shown yet.
    quint64 lastToast = 0;
    // Declared last because its services write into the members above: they exist before the
    // copier is built and are still there while it is destroyed.
    TextCopier copier;

    Harness()
        : copier(services())
    { }

    TextCopier::Services services()
    {
        TextCopier::Services s;
        // The image is ignored, and nothing is answered here. The copy stays under way until the
        // test calls complete().
        s.recognize = [this](const QImage &, const CancelToken &cancel, QObject *, TextCopier::Completion done) {
            recognitions.push_back({ cancel, std::move(done) });
        };
        s.schedule = [this](std::chrono::milliseconds delay, QObject *, std::function<void()> action) {
            timers.push_back({ delay, std::move(action) });
        };
        s.showToast = [this](const QString &message, double seconds) {
            toasts.append(message + u'|' + QString::number(seconds));
            return ++lastToast;
        };
        s.dismissToast = [this](quint64 toast) { dismissed.push_back(toast); };
        s.showLink = [this](const QString &message, const QUrl &url) { links.append(message + u'|' + url.toString()); };
        s.setClipboard = [this](QMimeData *data) {
            // The harness takes ownership of the data even when it answers that the clipboard was
            // not taken. A second write deletes the data of the first.
            clipboard.reset(data);
            ++clipboardWrites;
            return clipboardTaken;
        };
        return s;
    }

    // at() throws when the copier never started that recognition, so a missing call fails the test
    // instead of reading past the end.
    void complete(size_t index, RecognitionOutcome outcome) { recognitions.at(index).done(std::move(outcome)); }
    void recognized(size_t index, RecognizedContent content) { complete(index, { {}, std::move(content), {} }); }
};

// The pixels don't matter, since the harness never looks at them. fill() is needed because a new
// QImage holds uninitialised memory.
QImage anyImage()
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

TEST(TextCopierTest, WritesCodesOverTextAndTellsWhatItCopied)
{
    const struct
    {
        const char *name;
        RecognizedContent content;
        Outcome outcome;
        // Null and empty differ here: QString() skips the clipboard checks altogether, so it fits
        // only a case that must not write.
        QString plain; // null: the clipboard is not written
        QString uriList;
        QString shown; // toast or "link:" + link panel
    } cases[] = {
        { "text", textOnly("Hello world"), { Outcome::Kind::text, QStringLiteral("Hello world"), std::nullopt },
            QStringLiteral("Hello world"), {}, QStringLiteral("Text copied to clipboard|1.3") },
        { "text and one code: only the code", { textOnly("Hello").lines, { code("payload") } },
            { Outcome::Kind::code, QStringLiteral("payload"), std::nullopt }, QStringLiteral("payload"), {},
            QStringLiteral("Code content copied to clipboard|1.3") },
        { "one web link with spaces around it", { {}, { code("  https://example.org/a  ") } },
            { Outcome::Kind::code, QStringLiteral("  https://example.org/a  "),
                QUrl(QStringLiteral("https://example.org/a")) },
            QStringLiteral("  https://example.org/a  "), QStringLiteral("https://example.org/a"),
            QStringLiteral("link:QR code link copied|https://example.org/a") },
        { "a bar code holding a link is still a link", { {}, { { QStringLiteral("http://example.org"), false, {} } } },
            { Outcome::Kind::code, QStringLiteral("http://example.org"), QUrl(QStringLiteral("http://example.org")) },
            QStringLiteral("http://example.org"), QStringLiteral("http://example.org"),
            QStringLiteral("link:QR code link copied|http://example.org") },
        { "two codes, one a link: both, no link", { {}, { code("https://example.org"), code("second") } },
            { Outcome::Kind::code, QStringLiteral("https://example.org\nsecond"), std::nullopt },
            QStringLiteral("https://example.org\nsecond"), {}, QStringLiteral("Code content copied to clipboard|1.3") },
        { "one ftp link", { {}, { code("ftp://example.org/f") } },
            { Outcome::Kind::code, QStringLiteral("ftp://example.org/f"), std::nullopt },
            QStringLiteral("ftp://example.org/f"), {}, QStringLiteral("Code content copied to clipboard|1.3") },
        { "nothing", {}, {}, QString(), {}, QStringLiteral("No text found|1.3") },
    };
    // A new harness for each case lets the write count and the toasts start from nothing.
    for (const auto &c : cases) {
        Harness h;
        h.copier.copyText(anyImage());
        h.recognized(0, c.content);
        // A link panel takes precedence over a toast. value(0) yields an empty string when nothing
        // was shown, which then fails the comparison rather than crashing.
        const QString shown = h.links.isEmpty() ? h.toasts.value(0) : u"link:" + h.links.value(0);
        EXPECT_EQ(shown, c.shown) << c.name;
        if (c.plain.isNull()) {
            EXPECT_EQ(h.clipboardWrites, 0) << c.name;
            continue;
        }
        // Must be fatal: without a write, the clipboard pointer used below is null.
        ASSERT_EQ(h.clipboardWrites, 1) << c.name;
        EXPECT_EQ(h.clipboard->text(), c.plain) << c.name;
        // URLs are expected only for a single web link. Its spaces are trimmed in the URL but kept
        // in the plain text.
        EXPECT_EQ(h.clipboard->hasUrls(), !c.uriList.isEmpty()) << c.name;
        if (!c.uriList.isEmpty()) {
            EXPECT_EQ(h.clipboard->urls().value(0).toString(), c.uriList) << c.name;
        }
        // Called directly to compare the outcome itself. It comes last so that whatever it does to
        // the clipboard can't disturb the checks above.
        EXPECT_EQ(h.copier.deliver(c.content), c.outcome) << c.name;
    }
}

TEST(TextCopierTest, ASupersededCopyNeverWrites)
{
    Harness h;
    h.copier.copyText(anyImage());
    h.copier.copyText(anyImage());
    ASSERT_EQ(h.recognitions.size(), 2u);
    // Starting the second copy is enough to cancel the first, before either recognition has
    // answered.
    EXPECT_TRUE(h.recognitions[0].cancel.isCancelled());
    EXPECT_FALSE(h.recognitions[1].cancel.isCancelled());

    // The first one finished before it noticed: still dropped.
    h.recognized(0, textOnly("old"));
    // Cancelling is only a request to the recognizer, so a result can still arrive. The copier has
    // to drop it, or the old text would land on the clipboard while the newer copy is running.
    EXPECT_EQ(h.clipboardWrites, 0);
    EXPECT_TRUE(h.toasts.isEmpty());

    h.recognized(1, textOnly("new"));
    // The dropped result must not have ended the newer copy, which still writes once and shows its
    // own toast.
    ASSERT_EQ(h.clipboardWrites, 1);
    EXPECT_EQ(h.clipboard->text(), QStringLiteral("new"));
    EXPECT_EQ(h.toasts, QStringList { QStringLiteral("Text copied to clipboard|1.3") });
}

// Another program may keep the clipboard: then no "copied" toast or link panel, but the failure.
TEST(TextCopierTest, AClipboardNotTakenIsReportedNotAnnounced)
{
    // Both ways of announcing a success are tried, since text is announced by a toast and a lone
    // link by the panel.
    const RecognizedContent contents[] = { textOnly("Hello"), { {}, { code("https://example.org") } } };
    for (const RecognizedContent &content : contents) {
        Harness h;
        h.clipboardTaken = false;
        h.copier.copyText(anyImage());
        h.recognized(0, content);
        EXPECT_EQ(h.toasts, QStringList { QStringLiteral("Couldn't copy to the clipboard|1.3") });
        EXPECT_TRUE(h.links.isEmpty());
    }
}

TEST(TextCopierTest, ShowsProgressOnlyAfterSixTenthsOfASecondAndEndsItOnEveryOutcome)
{
    {
        // Done within 0.6 s: the progress timer finds nothing to do.
        Harness h;
        h.copier.copyText(anyImage());
        ASSERT_EQ(h.timers.size(), 1u);
        EXPECT_EQ(h.timers[0].delay, std::chrono::milliseconds(600));
        h.recognized(0, textOnly("quick"));
        // The timer can't be withdrawn, so it still fires after the copy ended. The copier must
        // notice that and show no progress toast.
        h.timers[0].action();
        EXPECT_EQ(h.toasts, QStringList { QStringLiteral("Text copied to clipboard|1.3") });
        EXPECT_TRUE(h.dismissed.empty());
    }

    const struct
    {
        const char *name;
        RecognitionOutcome outcome;
        // The progress toast comes first, with 90 seconds as its own limit. A link adds no second
        // toast because the panel announces it, and a cancelled copy adds nothing at all.
        QStringList toasts;
        int links;
    } slow[] = {
        { "text", { {}, textOnly("slow"), {} },
            { QStringLiteral("Recognizing text…|90"), QStringLiteral("Text copied to clipboard|1.3") }, 0 },
        { "link", { {}, { {}, { code("https://example.org") } }, {} }, { QStringLiteral("Recognizing text…|90") }, 1 },
        { "engine failure", RecognitionOutcome::failed(QStringLiteral("no language data")),
            { QStringLiteral("Recognizing text…|90"), QStringLiteral("Couldn't recognize text|1.3") }, 0 },
        { "cancelled", RecognitionOutcome::cancelled(), { QStringLiteral("Recognizing text…|90") }, 0 },
    };
    for (const auto &c : slow) {
        Harness h;
        h.copier.copyText(anyImage());
        // Firing the timer before the recognition completes plays the slow case. The progress
        // toast is then number 1, the number that must be dismissed below.
        h.timers[0].action();
        ASSERT_EQ(h.lastToast, 1u) << c.name;
        h.complete(0, c.outcome);
        EXPECT_EQ(h.toasts, c.toasts) << c.name;
        EXPECT_EQ(h.links.size(), c.links) << c.name;
        EXPECT_EQ(h.dismissed, std::vector<quint64> { 1 }) << c.name << ": the progress toast ends";
        EXPECT_FALSE(h.copier.isCopying()) << c.name;
    }

    // A newer copy ends the older one's progress toast, and the older timer shows nothing more.
    Harness h;
    h.copier.copyText(anyImage());
    h.timers[0].action();
    h.copier.copyText(anyImage());
    // The new copy dismisses the old progress toast at once, without waiting for a recognition to
    // finish.
    EXPECT_EQ(h.dismissed, std::vector<quint64> { 1 });
    // This is the superseded copy's timer again. The toast count stays at 1 although a copy is
    // still running, because that copy is not the timer's own.
    h.timers[0].action();
    EXPECT_EQ(h.toasts.size(), 1);
}

TEST(TextCopierTest, LinkPanelShowsTheHostAndReplacesTheOneShown)
{
    EXPECT_EQ(LinkToast::hostText(QUrl(QStringLiteral("https://example.org/a?b"))), QStringLiteral("example.org"));
    // A host with letters outside ASCII is shown in its encoded form, so a look-alike name can't
    // pass for the one it imitates.
    EXPECT_EQ(
        LinkToast::hostText(QUrl(QStringLiteral("https://bücher.example/"))), QStringLiteral("xn--bcher-kva.example"));

    LinkToast::show(QStringLiteral("QR code link copied"), QUrl(QStringLiteral("https://example.org/a")));
    // QPointer turns null when the widget is deleted, which lets the test see the first panel go
    // without touching freed memory.
    const QPointer<QWidget> first = LinkToast::panel();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_LE(first->width(), LinkToast::maximumWidth);
    LinkToast::show(QStringLiteral("QR code link copied"), QUrl(QStringLiteral("https://example.com")));
    // Deletions asked for with deleteLater() wait for the event loop, which doesn't run here. This
    // call carries them out at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    ASSERT_TRUE(LinkToast::panel());
    // The button is looked up by its object name, so renaming it in the panel breaks this test.
    auto *close = LinkToast::panel()->findChild<QAbstractButton *>(QStringLiteral("close"));
    ASSERT_TRUE(close);
    close->click();
    EXPECT_EQ(LinkToast::panel(), nullptr);
}
