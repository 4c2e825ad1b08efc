#include <gtest/gtest.h>

#include "../Hotkey/FakeHotKeys.h"
#include "Automation/AutomationService.h"

using namespace glimark;
using glimark::test::RecordingCaptureService;
using Request = RecordingCaptureService::Request;

namespace {

// Serves whatever entries a test puts in the list and records the ids it is asked to open, in call
// order.
class FakeHistory : public AutomationHistory
{
public:
    QList<Entry> entries() const override { return list; }
    void open(const QString &id) override { opened.append(id); }
    QList<Entry> list;
    QStringList opened;
};

struct AutomationTest : ::testing::Test
{
    RecordingCaptureService capture;
    FakeHistory history;
    int broughtForward = 0;
    // Declared last because members are initialised in declaration order: the service receives a
    // pointer to the history, and its callbacks reach the capture recorder and the counter through
    // this.
    AutomationService service { [this]() -> CaptureService & { return capture; }, &history,
        [this] { ++broughtForward; } };
};

} // namespace

TEST_F(AutomationTest, CapturesStartWithTheirDestination_NoneIsTheEditor_AnUnknownOneIsAnError)
{
    using E = AutomationService::Error;
    // Every accepted case is expected to carry the same first field, "capture", so only mode and
    // sink vary.
    const auto request = [](CaptureMode m, CaptureSink s) { return Request { QStringLiteral("capture"), m, s }; };
    const struct
    {
        // A pointer to member lets one table drive all three capture methods, which share a
        // signature.
        E (AutomationService::*method)(const QString &);
        QString destination;
        E error;
        // Empty when the destination is rejected, meaning that no request may reach the capture
        // service.
        std::optional<Request> request;
    } cases[] = {
        { &AutomationService::captureRegion, QStringLiteral("editor"), E::none,
            request(CaptureMode::region, CaptureSink::editor) },
        { &AutomationService::captureWindow, QStringLiteral("clipboard"), E::none,
            request(CaptureMode::window, CaptureSink::clipboard) },
        { &AutomationService::captureFullScreen, QStringLiteral("file"), E::none,
            request(CaptureMode::fullScreen, CaptureSink::file) },
        { &AutomationService::captureFullScreen, QStringLiteral("Clipboard"), E::invalidDestination, std::nullopt },
        { &AutomationService::captureRegion, QStringLiteral("text"), E::invalidDestination, std::nullopt },
        { &AutomationService::captureRegion, QString(), E::none, request(CaptureMode::region, CaptureSink::editor) },
        { &AutomationService::captureWindow, QStringLiteral(""), E::none,
            request(CaptureMode::window, CaptureSink::editor) },
        { &AutomationService::captureRegion, QStringLiteral(" "), E::invalidDestination, std::nullopt },
    };
    // Matching is exact: "Clipboard" fails on its capital, a single space isn't trimmed away, and
    // "text" is refused even though a text sink exists. A null string selects the editor.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.destination.toStdString());
        // The recorder outlives each case, so it is emptied to keep the comparison to this case's
        // request alone.
        capture.requests.clear();
        EXPECT_EQ((service.*c.method)(c.destination), c.error);
        const std::vector<Request> expected = c.request ? std::vector<Request> { *c.request } : std::vector<Request> {};
        EXPECT_EQ(capture.requests, expected);
    }
    // The text sink is reached through its own method, not through a destination name.
    EXPECT_EQ(service.copyTextFromRegion(), E::none);
    EXPECT_EQ(capture.requests.back(), request(CaptureMode::region, CaptureSink::text));
}

// A caller's destination comes back in the error only as far as a person reads it: a caller that
// sends megabytes gets a short answer.
TEST_F(AutomationTest, AnUnknownDestination_IsEchoedOnlyInPart)
{
    // Taken from the service so that the cases move with the limit if it is changed.
    constexpr qsizetype bound = AutomationService::kEchoedDestinationLength;
    // One character outside the basic plane, which takes two UTF-16 units in a QString. With bound
    // - 1 letters before it, a cut at the bound would split the pair, so the expected text drops
    // the whole character and ends one unit earlier.
    const QString face = QStringLiteral("\U0001F600");
    const struct
    {
        const char *name;
        QString destination;
        QString shown;
    } cases[] = {
        { "short", QStringLiteral("printer"), QStringLiteral("printer") },
        { "exactly the bound", QString(bound, QLatin1Char('p')), QString(bound, QLatin1Char('p')) },
        { "one over", QString(bound + 1, QLatin1Char('p')), QString(bound, QLatin1Char('p')) + QChar(0x2026) },
        { "a pair cut at the bound", QString(bound - 1, QLatin1Char('p')) + face + face,
            QString(bound - 1, QLatin1Char('p')) + QChar(0x2026) },
        { "20 million characters", QString(20'000'000, QLatin1Char('x')),
            QString(bound, QLatin1Char('x')) + QChar(0x2026) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(service.captureRegion(c.destination), AutomationService::Error::invalidDestination);
        const QString message
            = AutomationService::errorMessage(AutomationService::Error::invalidDestination, c.destination);
        // The shown text is inserted between fixed words, so the message length stays bounded even
        // for the 20 million character input.
        EXPECT_EQ(
            message, QStringLiteral("Unknown destination “%1”: use “editor”, “clipboard” or “file”.").arg(c.shown));
    }
    EXPECT_TRUE(capture.requests.empty());
}

TEST_F(AutomationTest, OpenLastCapture_OpensTheNewest_OrReportsAnEmptyHistory)
{
    EXPECT_EQ(service.openLastCapture(), AutomationService::Error::noCaptures);
    EXPECT_EQ(AutomationService::errorMessage(AutomationService::Error::noCaptures),
        QStringLiteral("There are no captures in the history yet."));
    // A failed open must not raise the application either.
    EXPECT_EQ(broughtForward, 0);

    const QDateTime noon(QDate(2026, 5, 1), QTime(12, 0));
    // The newest entry is not first, and two share the time noon. The expected winner of the tie
    // is "c-same", which both sorts before "d-same" and comes last in the list.
    history.list = { { QStringLiteral("b-older"), noon.addSecs(-60) }, { QStringLiteral("d-same"), noon },
        { QStringLiteral("c-same"), noon } };
    EXPECT_EQ(service.openLastCapture(), AutomationService::Error::none);
    EXPECT_EQ(history.opened, QStringList { QStringLiteral("c-same") });
    EXPECT_EQ(broughtForward, 1);
}

TEST_F(AutomationTest, LauncherActions_MapToTheFiveMethods)
{
    EXPECT_EQ(AutomationService::actionNames().size(), 5);
    EXPECT_EQ(
        AutomationService::methodForAction(QStringLiteral("capture-full-screen")), QStringLiteral("CaptureFullScreen"));
    EXPECT_EQ(
        AutomationService::methodForAction(QStringLiteral("open-last-capture")), QStringLiteral("OpenLastCapture"));
    // An unknown action yields an empty method name, not an error value.
    EXPECT_TRUE(AutomationService::methodForAction(QStringLiteral("rm -rf")).isEmpty());
    // An action carries no destination, so the capture goes to the editor as it does for a null
    // destination.
    EXPECT_EQ(service.runAction(QStringLiteral("capture-window")), AutomationService::Error::none);
    EXPECT_EQ(
        capture.requests.back(), (Request { QStringLiteral("capture"), CaptureMode::window, CaptureSink::editor }));
}
