/*
 * Checks the newsletter sign-up from the rules for when to prompt, through the HTTPS request, to
 * the form and its window. Prompt behaviour is driven through NewsletterPrompt::setEnvironment,
 * whose callbacks stand in for the clock, the may-interrupt check, the window and the beep. They
 * are shared by the whole process, so the tests that set them end by setting an empty environment.
 * Service tests talk to a local server and wait for the callback in the event loop. View and
 * window tests write to Settings::shared(), so each first removes the keys it depends on.
 */
#include "Newsletter/NewsletterPrompt.h"
#include "Newsletter/NewsletterService.h"
#include "Newsletter/NewsletterWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "Editing/AnnotationStore.h"
#include "Editor/EditorWindowController.h"
#include "LoopbackHttpsServer.h"
#include "Platform/BoundedReply.h"
#include "Platform/Settings.h"
#include "Platform/WindowMarkers.h"

namespace glimark {
namespace {

// Fixed clock reading for the prompt tests. It is a whole number far below 2^53, so sums such as
// kNow + 1 are exact in a double and can be compared with EXPECT_EQ.
constexpr double kNow = 2'000'000'000;

// Gives each test its own settings file and counts prompts and beeps instead of producing them.
// Member order matters: the directory must exist before the settings file in it is named, and the
// settings, service and controllers must be built before the members that refer to them.
class NewsletterPromptTest : public testing::Test
{
protected:
    // The threshold test also calls this by hand between table rows, so it has to leave no stored
    // key behind. It does not put the clock or the counters back to their starting values.
    void SetUp() override
    {
        for (const char *key :
            { "newsletterFirstLaunch", "newsletterNextPrompt", "newsletterCaptureCount", "newsletterSubscribed" })
            m_settings.remove(QString::fromLatin1(key));
        // The four callbacks are, in order, the clock, the check for a free moment, showing the
        // window and beeping. They read the fixture's members at call time, so a test can change
        // m_now or m_canInterrupt halfway through.
        NewsletterPrompt::setEnvironment({ [this] { return m_now; }, [this] { return m_canInterrupt; },
            [this] { ++m_shown; }, [this] { ++m_beeps; } });
    }
    // The callbacks hold a pointer to this fixture, so they must be gone before it is destroyed.
    void TearDown() override { NewsletterPrompt::setEnvironment({}); }

    QTemporaryDir m_dir;
    Settings m_settings { m_dir.filePath(QStringLiteral("glimark.conf")) };
    // The prompt tests never subscribe, so this address is only needed to construct the window
    // controller.
    NewsletterService m_service { QUrl(QStringLiteral("https://localhost:1/api/subscribe")) };
    NewsletterWindowController m_window { m_service, m_settings };
    EditorWindowController m_editors { m_settings };
    NewsletterPrompt::Windows m_windows { m_window, m_editors };
    double m_now = kNow;
    bool m_canInterrupt = true;
    int m_shown = 0;
    int m_beeps = 0;
};

TEST_F(NewsletterPromptTest, FirstLaunchIsStoredOnce)
{
    // The clock moves by 100 between the two calls, so a second call that overwrote the stored
    // value would leave kNow + 100 and be noticed.
    NewsletterPrompt::registerLaunch(m_settings);
    m_now += 100;
    NewsletterPrompt::registerLaunch(m_settings);
    EXPECT_EQ(m_settings.storedDouble(QStringLiteral("newsletterFirstLaunch")), kNow);
}

// Without a next date, both age and captures count: 5 captures are enough at an age of 259200 (3 *
// 86400) and 1 capture at 432000 (5 * 86400). Both limits are inclusive, as the rows one below
// them show. With 0 captures, or with no first launch stored, no age or count in the table makes
// the prompt due.
TEST_F(NewsletterPromptTest, DueOnlyAtTheThresholdsOrTheNextDate)
{
    struct Case
    {
        // An empty optional leaves the key unstored, which is a different case from storing zero:
        // a next date of 0 from now is due, while an absent one falls back to age and captures.
        std::optional<double> firstLaunchAgo;
        int captures;
        std::optional<double> nextFromNow;
        bool due;
    };
    const Case cases[] = {
        { 4 * 86400, 4, {}, false },
        { 259200, 5, {}, true },
        { 259199, 5, {}, false },
        { 432000, 1, {}, true },
        { 431999, 4, {}, false },
        { 10'000'000, 0, {}, false },
        { {}, 50, {}, false },
        { 10'000'000, 50, 1, false }, // snoozed: the next date alone decides
        { {}, 0, 0, true }, // a next date reached is due with no captures at all
        { {}, 0, -5, true },
    };
    for (const Case &c : cases) {
        // The rows share one settings file, while the framework runs SetUp only once per test.
        // Without this call the row with 50 captures and no first launch would still see the first
        // launch of the row before it.
        SetUp();
        Settings &settings = m_settings;
        if (c.firstLaunchAgo)
            settings.setValue(QStringLiteral("newsletterFirstLaunch"), kNow - *c.firstLaunchAgo);
        settings.setValue(QStringLiteral("newsletterCaptureCount"), c.captures);
        if (c.nextFromNow)
            settings.setValue(QStringLiteral("newsletterNextPrompt"), kNow + *c.nextFromNow);
        EXPECT_EQ(NewsletterPrompt::isDue(m_settings), c.due)
            << "first " << c.firstLaunchAgo.value_or(-1) << " captures " << c.captures << " next "
            << c.nextFromNow.value_or(-1);
    }
}

TEST_F(NewsletterPromptTest, ShowsWhenDueAndFreeBeepsOnRequestWhenBusy)
{
    // A next date in the past makes the prompt due by itself, so only m_canInterrupt decides the
    // outcome below.
    m_settings.setValue(QStringLiteral("newsletterNextPrompt"), kNow - 1);
    m_canInterrupt = false;
    // While the user is busy, showIfDue stays silent and showNow beeps, which is why one beep is
    // expected from the two calls.
    NewsletterPrompt::showIfDue(m_settings, m_windows);
    NewsletterPrompt::showNow(m_windows);
    EXPECT_EQ(m_shown, 0);
    EXPECT_EQ(m_beeps, 1);

    m_canInterrupt = true;
    NewsletterPrompt::showIfDue(m_settings, m_windows);
    EXPECT_EQ(m_shown, 1);

    // On request the window comes up even when nothing is due and the user has subscribed.
    NewsletterPrompt::markSubscribed(m_settings);
    // markSubscribed has replaced the past next date, so the prompt is no longer due. Of the two
    // calls that follow only showNow adds to m_shown, taking it from 1 to 2.
    EXPECT_FALSE(NewsletterPrompt::isDue(m_settings));
    NewsletterPrompt::showIfDue(m_settings, m_windows);
    NewsletterPrompt::showNow(m_windows);
    EXPECT_EQ(m_shown, 2);
    EXPECT_EQ(
        m_settings.storedDouble(QStringLiteral("newsletterNextPrompt")), kNow + NewsletterPrompt::kAfterSubscribing);

    // The clock has not moved, so the stored date shows that postpone replaces the one written by
    // markSubscribed instead of keeping it or adding to it.
    NewsletterPrompt::postpone(m_settings);
    EXPECT_EQ(m_settings.storedDouble(QStringLiteral("newsletterNextPrompt")), kNow + NewsletterPrompt::kSnooze);
    // The count key was removed in SetUp, so counting has to start from an absent value: two calls
    // give 2.
    NewsletterPrompt::countCapture(m_settings);
    NewsletterPrompt::countCapture(m_settings);
    EXPECT_EQ(m_settings.storedInt(QStringLiteral("newsletterCaptureCount")), 2);
}

TEST(NewsletterInterruption, BlockedByVisibleUnsavedEditorsAndStayOnTopWindows)
{
    // An empty environment leaves canInterrupt to look at the real windows, which is what this
    // test is about. Each step changes one condition, so each expectation has a single cause.
    NewsletterPrompt::setEnvironment({});
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("glimark.conf")));
    NewsletterService service(QUrl(QStringLiteral("https://localhost:1/api/subscribe")));
    NewsletterWindowController newsletter(service, settings);
    EditorWindowController controller(settings);
    const NewsletterPrompt::Windows windows { newsletter, controller };
    EXPECT_TRUE(NewsletterPrompt::canInterrupt(windows));

    AnnotationStore *store = controller.open(EditorWindowController::blankImage({ 200, 100 }), {});
    ASSERT_TRUE(store);
    // The editor opened just above is the last in the controller's list, and its window is needed
    // to switch visibility separately from the unsaved state.
    QWidget *window = controller.editors().constLast()->window();
    window->show();
    EXPECT_TRUE(NewsletterPrompt::canInterrupt(windows)) << "no unsaved work yet";

    // Unsaved changes and visibility must both hold to block: the visible editor did not block
    // before this call, and hiding it lifts the block although the changes remain.
    store->setHasUnsavedChanges(true);
    EXPECT_FALSE(NewsletterPrompt::canInterrupt(windows));
    window->hide();
    EXPECT_TRUE(NewsletterPrompt::canInterrupt(windows)) << "a hidden unsaved editor does not block";

    QWidget pin;
    // The editor is still unsaved but hidden at this point, so the marked window alone must
    // account for the refusal. The mark counts only while the window is visible.
    markStaysOnTop(&pin);
    pin.show();
    EXPECT_FALSE(NewsletterPrompt::canInterrupt(windows));
    pin.hide();
    EXPECT_TRUE(NewsletterPrompt::canInterrupt(windows));
    store->setHasUnsavedChanges(false);

    // On request the window handed in comes up, and while it shows nothing else may.
    NewsletterPrompt::showNow(windows);
    EXPECT_TRUE(newsletter.isVisible());
    EXPECT_FALSE(NewsletterPrompt::canInterrupt(windows));
    newsletter.close();
}

// Pins a loose shape check, not full address parsing. Surrounding spaces are ignored and a doubled
// @ passes, while an empty part before or after the @, a domain without a dot, a trailing dot or
// two separate @ signs are refused.
TEST(NewsletterEmail, LooksValid)
{
    const std::pair<const char *, bool> cases[] = {
        { "ana@example.org", true },
        { "  ana@example.org ", true },
        { "ana@@example.org", true },
        { "ana@example", false },
        { "ana@example.org.", false },
        { "@example.org", false },
        { "ana@", false },
        { "a@b@c.org", false },
        { "", false },
    };
    for (const auto &[email, valid] : cases)
        EXPECT_EQ(NewsletterView::emailLooksValid(QString::fromUtf8(email)), valid) << email;
}

TEST(NewsletterBody, HoldsTheFiveMembers)
{
    // The time carries 500 ms so that the expected text shows them being dropped: 13:20:06.500
    // becomes 13:20:06Z, neither rounded up nor written with a fraction.
    const QJsonObject body = NewsletterService::body(
        QStringLiteral("ana@example.org"), QDateTime(QDate(2026, 12, 13), QTime(13, 20, 6, 500), Qt::UTC));
    EXPECT_EQ(body.size(), 5);
    EXPECT_EQ(body.value(QStringLiteral("email")).toString(), QStringLiteral("ana@example.org"));
    EXPECT_EQ(body.value(QStringLiteral("source")).toString(), QStringLiteral("app"));
    // Comparing with a QJsonValue checks the type too, so the text "true" or the number 1 would
    // not pass for the boolean.
    EXPECT_EQ(body.value(QStringLiteral("consent")), QJsonValue(true));
    EXPECT_EQ(body.value(QStringLiteral("consent_ts")).toString(), QStringLiteral("2026-12-13T13:20:06Z"));
    // The language follows the locale of the machine running the test, so only its presence can be
    // checked here.
    EXPECT_FALSE(body.value(QStringLiteral("lang")).toString().isEmpty());
}

// The list is searched in order and languages without a localization are passed over: nl-NL then
// ko gives ko, and a list with no match, or an empty one, gives en. Region and script parts do not
// stop a match, so de-Latn-AT gives de, and both pt-PT and pt_PT spellings are understood.
TEST(NewsletterBody, LanguageIsTheFirstPreferredOneWithALocalization_PortugueseOutsideBrazilIsPortugal)
{
    const struct
    {
        QStringList preferred;
        const char *localization;
    } cases[] = {
        { { QStringLiteral("pt") }, "pt-PT" },
        { { QStringLiteral("pt-AO") }, "pt-PT" },
        { { QStringLiteral("pt_PT") }, "pt-PT" },
        { { QStringLiteral("pt-BR") }, "pt-BR" },
        { { QStringLiteral("pt-Latn-BR"), QStringLiteral("pt-BR"), QStringLiteral("pt") }, "pt-BR" },
        { { QStringLiteral("de-Latn-AT"), QStringLiteral("de-AT") }, "de" },
        { { QStringLiteral("nl-NL"), QStringLiteral("ko") }, "ko" },
        { { QStringLiteral("en-GB"), QStringLiteral("fr") }, "en" },
        { { QStringLiteral("nl-NL"), QStringLiteral("nl") }, "en" },
        { {}, "en" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(NewsletterService::localizationFor(c.preferred), QString::fromLatin1(c.localization))
            << c.preferred.join(u',').toStdString();
    }

    // The body names the language of the locale in use.
    const QLocale previous;
    for (const auto &[locale, localization] : { std::pair { "pt_AO", "pt-PT" }, std::pair { "pt_BR", "pt-BR" } }) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        EXPECT_EQ(NewsletterService::body(QStringLiteral("ana@example.org"), QDateTime::currentDateTimeUtc())
                      .value(QStringLiteral("lang"))
                      .toString(),
            QString::fromLatin1(localization))
            << locale;
    }
    QLocale::setDefault(previous);
}

// Runs one request against the loopback server and returns its outcome.
std::optional<std::optional<NewsletterService::Failure>> run(NewsletterService &service, bool consent = true)
{
    // The outer optional tells whether the callback has come at all, the inner one what it said:
    // an empty inner value is success, a filled one holds the failure. Callers must therefore
    // check the outer one before looking inside.
    std::optional<std::optional<NewsletterService::Failure>> result;
    QObject context;
    // The callback writes to result by reference while the wait below runs the event loop. If
    // nothing comes within 10000 ms, the outer optional is returned empty.
    service.subscribe(QStringLiteral("ana@example.org"), consent, &context,
        [&result](std::optional<NewsletterService::Failure> failure) { result = failure; });
    (void)QTest::qWaitFor([&result] { return result.has_value(); }, 10000);
    return result;
}

QUrl endpoint(quint16 port)
{
    // The host is written as localhost, not as a numeric address, because the name is compared
    // with the server's certificate and also appears in the message for an unreachable server.
    return QUrl(QStringLiteral("https://localhost:%1/api/subscribe").arg(port));
}

TEST(NewsletterServiceTest, ClassifiesEveryReply)
{
    test::LoopbackHttpsServer server;
    ASSERT_TRUE(server.listen());
    // The port is known only once the server listens, so the service has to be built after that.
    NewsletterService service(endpoint(server.port()));
    service.setSslConfiguration(test::LoopbackHttpsServer::clientConfiguration());

    struct Case
    {
        test::LoopbackHttpsServer::Response response;
        bool succeeds;
        const char *message;
    };
    // Only status 200 with ok as a JSON true is a success: ok as text, a body that is not JSON and
    // an empty 204 all fail. The error invalid_email has its own message, while the database error
    // gets the general one. The last row must count as an unreachable server, not as a refusal,
    // although its status is 200.
    const Case cases[] = {
        { { 200, R"({"ok":true})" }, true, nullptr },
        { { 200, R"({"ok":false})" }, false, "The subscription couldn't be completed. Try again later." },
        { { 200, R"({"ok":"true"})" }, false, "The subscription couldn't be completed. Try again later." },
        { { 200, "not json" }, false, "The subscription couldn't be completed. Try again later." },
        { { 400, R"({"error":"invalid_email"})" }, false, "That email address doesn't look right." },
        { { 500, R"({"error":"database"})" }, false, "The subscription couldn't be completed. Try again later." },
        { { 204, {} }, false, "The subscription couldn't be completed. Try again later." },
        { { 200, {}, false }, false, "Couldn't reach localhost. Check your connection and try again." },
    };
    for (const Case &c : cases) {
        // The handler is replaced before each request and refers to the current row, which stays
        // alive for the whole loop.
        server.setHandler([&c](const auto &) { return c.response; });
        const auto outcome = run(service);
        ASSERT_TRUE(outcome) << "no answer for status " << c.response.status;
        EXPECT_EQ(!outcome->has_value(), c.succeeds) << c.response.body.constData();
        // A successful row has no failure to turn into text and a null message, so the comparison
        // is made only when there is a failure.
        if (outcome->has_value()) {
            EXPECT_EQ(service.message(**outcome), QString::fromUtf8(c.message)) << c.response.body.constData();
        }
    }

    // The first recorded request belongs to the first row. Every row sends the same request, so
    // checking one is enough.
    const auto &request = server.requests().constFirst();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/api/subscribe");
    const QJsonObject sent = QJsonDocument::fromJson(request.body).object();
    EXPECT_EQ(sent.value(QStringLiteral("email")).toString(), QStringLiteral("ana@example.org"));
}

TEST(NewsletterServiceTest, RefusesWithoutConsentWithoutSending)
{
    test::LoopbackHttpsServer server;
    ASSERT_TRUE(server.listen());
    NewsletterService service(endpoint(server.port()));
    service.setSslConfiguration(test::LoopbackHttpsServer::clientConfiguration());
    const auto outcome = run(service, false);
    ASSERT_TRUE(outcome && outcome->has_value());
    // A network problem would also come back as a failure, so the text is compared to show that
    // missing consent was the reason.
    EXPECT_EQ(service.message(**outcome), QStringLiteral("You need to accept the privacy policy first."));
    // A request sent for the refusal would have reached the server before the one that follows.
    server.setHandler([](const auto &) { return test::LoopbackHttpsServer::Response { 200, R"({"ok":true})" }; });
    const auto accepted = run(service);
    ASSERT_TRUE(accepted && !accepted->has_value());
    EXPECT_EQ(server.requests().size(), 1);
}

TEST(NewsletterServiceTest, NeverTalksToAServerWithAnotherNamesCertificateOrNoAnswer)
{
    // The certificate names other.example while the service connects to localhost. The handler
    // would answer with a success, so a failure together with an empty request list shows that the
    // connection was dropped before the address was sent.
    test::LoopbackHttpsServer server(QStringLiteral("other.example"));
    ASSERT_TRUE(server.listen());
    NewsletterService service(endpoint(server.port()));
    service.setSslConfiguration(test::LoopbackHttpsServer::clientConfiguration());
    server.setHandler([](const auto &) { return test::LoopbackHttpsServer::Response { 200, R"({"ok":true})" }; });
    auto outcome = run(service);
    ASSERT_TRUE(outcome && outcome->has_value());
    EXPECT_EQ((*outcome)->kind, NewsletterService::Failure::Kind::network);
    EXPECT_TRUE(server.requests().isEmpty());

    // Plain HTTP is never used, whatever the address says.
    NewsletterService plain(QUrl(QStringLiteral("http://localhost:%1/api/subscribe").arg(server.port())));
    outcome = run(plain);
    ASSERT_TRUE(outcome && outcome->has_value());
    EXPECT_EQ((*outcome)->kind, NewsletterService::Failure::Kind::network);
}

// A server that takes its time but answers within the request's time-out has the sign-up.
TEST(NewsletterServiceTest, ASlowAnswerWithinTheTimeOut_IsASuccess)
{
    test::LoopbackHttpsServer server;
    ASSERT_TRUE(server.listen());
    NewsletterService service(endpoint(server.port()));
    service.setSslConfiguration(test::LoopbackHttpsServer::clientConfiguration());
    test::LoopbackHttpsServer::Response slow { 200, R"({"ok":true})" };
    // One second longer than kHeaderWait, so a client that gave up after that wait would fail
    // here. The delay must also stay below the 10000 ms that run waits.
    slow.delayMs = int(kHeaderWait.count()) + 1000;
    // Guards the test's own premise: if the constants change so that the delay reaches the
    // time-out, this stops the test instead of letting it measure something else.
    ASSERT_LT(slow.delayMs, NewsletterService::kTimeoutMs);
    server.setHandler([&slow](const auto &) { return slow; });
    const auto outcome = run(service);
    ASSERT_TRUE(outcome) << "no answer";
    // The streamed message is evaluated only when the expectation fails, so the inner optional is
    // dereferenced only when it holds a failure.
    EXPECT_FALSE(outcome->has_value()) << service.message(**outcome).toStdString();
}

TEST(NewsletterServiceTest, TimesOutWhenTheServerNeverAnswers)
{
    // A plain TCP server lets the client connect but never answers the TLS handshake, so nothing
    // but the time-out can end the request. Port 0 asks the system for a free port.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    NewsletterService service(endpoint(silent.serverPort()));
    // Far below the 10000 ms that run waits, so the outcome comes from the service's own time-out
    // and not from the helper giving up.
    service.setTimeout(300);
    const auto outcome = run(service);
    ASSERT_TRUE(outcome && outcome->has_value());
    EXPECT_EQ((*outcome)->kind, NewsletterService::Failure::Kind::network);
}

// The deadline covers the whole request: a reply that keeps coming is cut off at the size bound
// or the deadline, whichever is first, and the client reads no more than it keeps.
TEST(NewsletterServiceTest, CutsOffRepliesThatAreTooLongOrNeverEnd)
{
    constexpr int deadlineMs = 1500;
    test::LoopbackHttpsServer server;
    ASSERT_TRUE(server.listen());
    NewsletterService service(endpoint(server.port()));
    service.setSslConfiguration(test::LoopbackHttpsServer::clientConfiguration());
    service.setTimeout(deadlineMs);
    // The replies are built with 1500 / 6 = 250, so their timing follows the deadline if that is
    // changed.
    for (const auto &hostile : test::LoopbackHttpsServer::hostileReplies(deadlineMs / 6)) {
        SCOPED_TRACE(hostile.name);
        // The byte counter keeps adding up over all replies, so each round is measured as a
        // difference from its start.
        const qint64 before = server.streamedBytes();
        server.setHandler([&hostile](const auto &) { return hostile.response; });
        std::optional<std::optional<NewsletterService::Failure>> result;
        QObject context;
        service.subscribe(QStringLiteral("ana@example.org"), true, &context,
            [&result](std::optional<NewsletterService::Failure> failure) { result = failure; });
        // The wait is ten times the deadline, which leaves room for a slow machine while still
        // noticing a request that never ends.
        ASSERT_TRUE(QTest::qWaitFor([&result] { return result.has_value(); }, 15000)) << "the request never ended";
        ASSERT_TRUE(result->has_value());
        EXPECT_EQ((*result)->kind, NewsletterService::Failure::Kind::network);
        // Reporting a failure is not enough: the connection must be closed too. The server learns
        // of that only through the event loop, hence a second wait.
        EXPECT_TRUE(QTest::qWaitFor([&server] { return server.openStreams() == 0; }, 5000))
            << "the reply is still read";
        EXPECT_LT(server.streamedBytes() - before, 16 * 1024 * 1024);
    }
}

TEST(NewsletterViewTest, SendsTrimmedAddressAndSubscribesOnSuccess)
{
    // The shared settings outlive a single test, so a flag left by an earlier one would spoil the
    // check that a failed attempt does not mark the user as subscribed.
    Settings::shared().remove(QStringLiteral("newsletterSubscribed"));
    NewsletterPrompt::setEnvironment({ [] { return kNow; }, {}, {}, {} });
    test::LoopbackHttpsServer server;
    ASSERT_TRUE(server.listen());
    NewsletterService service(endpoint(server.port()));
    service.setSslConfiguration(test::LoopbackHttpsServer::clientConfiguration());
    int status = 500;
    // The handler reads status by reference on each request, so changing the variable later turns
    // the same server from failing to accepting.
    server.setHandler([&status](const auto &) {
        return test::LoopbackHttpsServer::Response { status, status == 200 ? R"({"ok":true})" : R"({})" };
    });

    NewsletterView view(service, Settings::shared());
    view.emailField()->setText(QStringLiteral("  ana@example.org  "));
    EXPECT_FALSE(view.subscribeButton()->isEnabled()) << "consent is still off";
    // Return in the address field must respect the missing consent just as the disabled button
    // does. The request count at the end would also reveal a request sent from here.
    QTest::keyClick(view.emailField(), Qt::Key_Return);
    EXPECT_FALSE(view.isSending());
    view.consentToggle()->setChecked(true);
    ASSERT_TRUE(view.subscribeButton()->isEnabled());

    view.subscribeButton()->click();
    // The reply can arrive only once events are processed, so the sending state is certain to be
    // visible right after the click.
    EXPECT_TRUE(view.isSending());
    ASSERT_TRUE(QTest::qWaitFor([&view] { return !view.isSending(); }, 10000));
    EXPECT_EQ(view.error(), QStringLiteral("The subscription couldn't be completed. Try again later."));
    EXPECT_FALSE(NewsletterPrompt::hasSubscribed(Settings::shared()));

    status = 200;
    // The second click uses the form as the failure left it, which shows that the address and
    // consent survive and that the user can try again at once.
    view.subscribeButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&view] { return view.isDone(); }, 10000));
    EXPECT_TRUE(view.error().isEmpty());
    EXPECT_TRUE(NewsletterPrompt::hasSubscribed(Settings::shared()));
    // Exactly two requests are expected, one for each click. The second is inspected to see that
    // the spaces around the address were removed before sending.
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(QJsonDocument::fromJson(server.requests().at(1).body).object().value(QStringLiteral("email")).toString(),
        QStringLiteral("ana@example.org"));
    NewsletterPrompt::setEnvironment({});
}

TEST(NewsletterWindowTest, NotNowPostponesAndStartsOverWhileTheCloseButtonKeepsTheForm)
{
    Settings::shared().remove(QStringLiteral("newsletterSubscribed"));
    Settings::shared().remove(QStringLiteral("newsletterNextPrompt"));
    NewsletterPrompt::setEnvironment({ [] { return kNow; }, {}, {}, {} });
    NewsletterService service(QUrl(QStringLiteral("https://localhost:1/api/subscribe")));
    NewsletterWindowController controller(service, Settings::shared());

    controller.show();
    ASSERT_TRUE(controller.isVisible());
    controller.view()->emailField()->setText(QStringLiteral("ana@example.org"));
    // Closing the window directly only hides it: the typed address is still there on the next
    // show, and no next date is stored.
    controller.window()->close(); // the title bar's button
    EXPECT_FALSE(controller.isVisible());
    EXPECT_FALSE(Settings::shared().isStored(QStringLiteral("newsletterNextPrompt")));
    controller.show();
    EXPECT_EQ(controller.view()->emailField()->text(), QStringLiteral("ana@example.org"));

    // Unlike the title bar, this button stores a snooze date and discards the form, so the next
    // show starts with an empty field.
    controller.view()->notNowButton()->click();
    EXPECT_FALSE(controller.isVisible());
    EXPECT_EQ(
        Settings::shared().storedDouble(QStringLiteral("newsletterNextPrompt")), kNow + NewsletterPrompt::kSnooze);
    controller.show();
    EXPECT_TRUE(controller.view()->emailField()->text().isEmpty());
    controller.close();
    NewsletterPrompt::setEnvironment({});
}

// The thank-you page is taller than the form in every language: the window must grow to hold
// it, and Return must close it, or the only way out is the title bar.
TEST(NewsletterWindowTest, TheThankYouPageFitsAndReturnClosesIt)
{
    Settings::shared().remove(QStringLiteral("newsletterSubscribed"));
    NewsletterPrompt::setEnvironment({ [] { return kNow; }, {}, {}, {} });
    test::LoopbackHttpsServer server;
    ASSERT_TRUE(server.listen());
    server.setHandler([](const auto &) { return test::LoopbackHttpsServer::Response { 200, R"({"ok":true})" }; });
    NewsletterService service(endpoint(server.port()));
    service.setSslConfiguration(test::LoopbackHttpsServer::clientConfiguration());
    NewsletterWindowController controller(service, Settings::shared());

    controller.show();
    QWidget *window = controller.window();
    // Positions and sizes are reliable only after the window is really on screen, so the wait
    // comes before the first measurement.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Maps the widget's top-left corner into window coordinates and requires its whole rectangle
    // to lie inside, so a button cut off at the bottom edge counts as not fitting.
    const auto fitsInWindow = [window](QWidget *widget) {
        return widget->isVisible() && window->rect().contains(QRect(widget->mapTo(window, QPoint()), widget->size()));
    };
    EXPECT_TRUE(fitsInWindow(controller.view()->subscribeButton()));
    controller.view()->emailField()->setText(QStringLiteral("ana@example.org"));
    controller.view()->consentToggle()->setChecked(true);
    controller.view()->subscribeButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&controller] { return controller.view()->isDone(); }, 10000));
    QPushButton *close = controller.view()->closeButton();
    // The window may need further events after isDone() to reach its new height, so the fit is
    // polled for up to 2000 ms instead of being checked once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fitsInWindow(close); }, 2000))
        << "Close at " << close->mapTo(window, QPoint()).y() << "+" << close->height() << " in a window "
        << window->height() << " high";

    // Where the keyboard is, as a real key goes.
    QWidget *focus = QApplication::focusWidget();
    // The focus may be nowhere or in another window, depending on the platform. The key then goes
    // to the window itself.
    QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_Return);
    EXPECT_FALSE(controller.isVisible()) << "Return does not close the thank-you page";
    controller.close();
    // The successful sign-up wrote the subscribed flag and a next date to the shared settings.
    // Both are removed so that they do not reach later tests.
    Settings::shared().remove(QStringLiteral("newsletterSubscribed"));
    Settings::shared().remove(QStringLiteral("newsletterNextPrompt"));
    NewsletterPrompt::setEnvironment({});
}

} // namespace
} // namespace glimark
