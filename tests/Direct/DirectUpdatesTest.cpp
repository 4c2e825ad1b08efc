/*
 * Tests signed update feeds at two levels: UpdateFeed checks signatures and compares versions on
 * plain bytes, and DirectUpdates fetches the feed and its `.sig` companion from an HTTPS server on
 * the local machine. The network tests make a fresh key pair, sign the feed with it, let the
 * server's handler choose a reply by path and give DirectUpdates the public key. A check ends
 * asynchronously, so they spin the event loop with qWaitFor until a presenter, a signal or the
 * modal offer shows the result. Settings are temporary, and with no last check stored in them an
 * automatic check is due as soon as start() is called, unless it is switched off.
 */
#include "Direct/DirectUpdates.h"
#include "Direct/UpdateFeed.h"

#include <algorithm>

#include <sodium.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include "LoopbackHttpsServer.h"
#include "Platform/BoundedReply.h"
#include "Platform/Settings.h"

namespace glimark {
namespace {

// Settings of their own, which vanish with the test.
struct TempSettings
{
    // Declared before the settings, whose path is taken from it, and removed only after they are
    // destroyed.
    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("glimark.conf")) };
};

struct KeyPair
{
    QByteArray publicKey; // Base64
    // Raw bytes, unlike the public key, because sign() passes them straight to libsodium.
    QByteArray secret;
};

// sodium_init() returns 1 when the library is already initialised, so only a negative result is a
// failure and the call may be repeated for each key pair. The two arrays can start uninitialised
// because crypto_sign_keypair() fills them completely.
KeyPair makeKeys()
{
    EXPECT_GE(sodium_init(), 0);
    QByteArray pub(crypto_sign_PUBLICKEYBYTES, Qt::Uninitialized);
    QByteArray sec(crypto_sign_SECRETKEYBYTES, Qt::Uninitialized);
    crypto_sign_keypair(reinterpret_cast<unsigned char *>(pub.data()), reinterpret_cast<unsigned char *>(sec.data()));
    return { pub.toBase64(), sec };
}

// Makes a detached signature over exactly these bytes; a feed that is formatted differently needs
// a new one. The length pointer may be null because the size is fixed: 64 bytes, which become 88
// characters of Base64.
QByteArray sign(const QByteArray &feed, const QByteArray &secret)
{
    QByteArray signature(crypto_sign_BYTES, Qt::Uninitialized);
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
        reinterpret_cast<const unsigned char *>(feed.constData()), feed.size(),
        reinterpret_cast<const unsigned char *>(secret.constData()));
    return signature.toBase64();
}

// Offers 0.2.0 to tests that run as version 0.1.0, so a check that succeeds has something newer to
// show. Two tests flip a byte at a fixed index, so a change to the beginning of this text changes
// what they spoil.
const QByteArray kFeed = R"({"version":"0.2.0","url":"https://glimark.example/download","notes":"Faster export."})";

TEST(UpdateFeedTest, AcceptsOnlyAGoodSignatureOverTheExactBytes)
{
    const KeyPair keys = makeKeys();
    const QByteArray signature = sign(kFeed, keys.secret);
    const auto release = UpdateFeed::verify(kFeed, signature, keys.publicKey);
    ASSERT_TRUE(release);
    EXPECT_EQ(release->version, QStringLiteral("0.2.0"));
    EXPECT_EQ(release->page, QUrl(QStringLiteral("https://glimark.example/download")));

    QByteArray flipped = kFeed;
    // Index 12 is the first digit of the version, and the flip turns 0.2.0 into 1.2.0. The feed
    // stays well-formed JSON, so it is the signature that has to give it away.
    flipped[12] = flipped[12] ^ 1;
    QString error;
    EXPECT_FALSE(UpdateFeed::verify(flipped, signature, keys.publicKey, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(UpdateFeed::verify(kFeed, signature, makeKeys().publicKey)) << "another key";
    // Twenty characters of Base64 hold at most 15 bytes, too few for a signature of 64.
    EXPECT_FALSE(UpdateFeed::verify(kFeed, "bm90IGEgc2lnbmF0dXJl", keys.publicKey));

    // Signed but unusable: a page that is not https.
    const QByteArray plain = R"({"version":"0.2.0","url":"http://glimark.example/download"})";
    EXPECT_FALSE(UpdateFeed::verify(plain, sign(plain, keys.secret), keys.publicKey));
}

TEST(UpdateFeedTest, ComparesDottedVersions)
{
    EXPECT_TRUE(UpdateFeed::isNewer(QStringLiteral("0.2.0"), QStringLiteral("0.1.0")));
    // Parts compare as numbers: 10 is above 9, although as text `1.10` would sort before `1.9`.
    EXPECT_TRUE(UpdateFeed::isNewer(QStringLiteral("1.10"), QStringLiteral("1.9")));
    // A missing part counts as zero, so 0.1 and 0.1.0 are the same version and neither is newer.
    EXPECT_FALSE(UpdateFeed::isNewer(QStringLiteral("0.1"), QStringLiteral("0.1.0")));
    EXPECT_FALSE(UpdateFeed::isNewer(QStringLiteral("0.1.0"), QStringLiteral("0.2.0")));
    // The suffix keeps this version from counting as newer, even though its 9 is above the 0 it is
    // compared with.
    EXPECT_FALSE(UpdateFeed::isNewer(QStringLiteral("9.0-beta"), QStringLiteral("0.1.0")));
}

TEST(DirectUpdatesTest, NoKeyMeansNoControls)
{
    TempSettings temp;
    // The empty second field is the public key. Without one, start() leaves the object
    // unavailable, though the address is filled in.
    DirectUpdates updates(
        { QUrl(QStringLiteral("https://localhost/feed.json")), {}, QStringLiteral("0.1.0") }, temp.settings);
    updates.start();
    EXPECT_FALSE(updates.isAvailable());
    EXPECT_FALSE(updates.canCheck());
    QObject parent;
    // Both factories return null here, so their callers have to cope with having no menu action
    // and no settings section.
    EXPECT_EQ(makeCheckForUpdatesAction(updates, &parent), nullptr);
    EXPECT_EQ(makeDirectUpdatesSection(updates, nullptr), nullptr);
}

TEST(DirectUpdatesTest, ChecksTheSignedFeedOverHttps)
{
    TempSettings temp;
    const KeyPair keys = makeKeys();
    test::LoopbackHttpsServer server;
    ASSERT_TRUE(server.listen());
    // The handler captures both by reference, so changing `feed` later alters what the server
    // sends while the signature stays that of the old bytes.
    QByteArray feed = kFeed;
    QByteArray signature = sign(kFeed, keys.secret);
    server.setHandler([&](const test::LoopbackHttpsServer::Request &request) {
        if (request.path == "/feed.json")
            return test::LoopbackHttpsServer::Response { 200, feed };
        if (request.path == "/feed.json.sig")
            return test::LoopbackHttpsServer::Response { 200, signature };
        return test::LoopbackHttpsServer::Response { 404, {} };
    });

    const QUrl address(QStringLiteral("https://localhost:%1/feed.json").arg(server.port()));
    DirectUpdates updates({ address, keys.publicKey, QStringLiteral("0.1.0") }, temp.settings);
    updates.setSslConfiguration(test::LoopbackHttpsServer::clientConfiguration());
    std::optional<DirectUpdates::Outcome> shown;
    updates.setPresenter([&shown](const DirectUpdates::Outcome &outcome) { shown = outcome; });
    // An automatic check would be due with these fresh settings, and since only one check runs at
    // a time it could get in the way of the manual one.
    updates.setAutomaticallyChecks(false);
    updates.start();
    updates.setAutomaticallyChecks(false);
    ASSERT_TRUE(updates.isAvailable());
    QObject parent;
    QAction *action = makeCheckForUpdatesAction(updates, &parent);
    ASSERT_TRUE(action);
    EXPECT_TRUE(action->isEnabled());

    // Returns before the check is over, but has already disabled the action, so the next line can
    // test that without turning the event loop.
    updates.checkNow();
    EXPECT_FALSE(action->isEnabled()) << "one check at a time";
    ASSERT_TRUE(QTest::qWaitFor([&shown] { return shown.has_value(); }, 10000));
    ASSERT_TRUE(shown->newer);
    EXPECT_EQ(shown->newer->version, QStringLiteral("0.2.0"));
    EXPECT_TRUE(action->isEnabled());

    // One flipped byte in the feed: refused, and nothing is offered.
    feed[20] = feed[20] ^ 1;
    // Index 20 held the `u` of the key `url`, which is now a `t`. The old outcome has to go as
    // well, or the wait below would end at once on the result of the first check.
    shown.reset();
    updates.checkNow();
    ASSERT_TRUE(QTest::qWaitFor([&shown] { return shown.has_value(); }, 10000));
    EXPECT_FALSE(shown->newer);
    EXPECT_FALSE(shown->error.isEmpty());
}

// A server that answers within the check's time-out, however late, is heard.
TEST(DirectUpdatesTest, ASlowServerWithinTheTimeOut_IsHeard)
{
    TempSettings temp;
    const KeyPair keys = makeKeys();
    test::LoopbackHttpsServer server;
    ASSERT_TRUE(server.listen());
    using Response = test::LoopbackHttpsServer::Response;
    Response feed { 200, kFeed };
    Response signature { 200, sign(kFeed, keys.secret) };
    // Both replies come one second later than kHeaderWait, which shows that this shorter wait does
    // not cut the check off. The assertion below keeps the delay under the check's own time-out;
    // beyond that, a failure would be the right result.
    feed.delayMs = signature.delayMs = int(kHeaderWait.count()) + 1000;
    ASSERT_LT(feed.delayMs, DirectUpdates::kTimeoutMs);
    server.setHandler([&](const test::LoopbackHttpsServer::Request &request) {
        return request.path == "/feed.json.sig" ? signature : feed;
    });
    DirectUpdates updates({ QUrl(QStringLiteral("https://localhost:%1/feed.json").arg(server.port())), keys.publicKey,
                              QStringLiteral("0.1.0") },
        temp.settings);
    updates.setSslConfiguration(test::LoopbackHttpsServer::clientConfiguration());
    std::optional<DirectUpdates::Outcome> shown;
    updates.setPresenter([&shown](const DirectUpdates::Outcome &outcome) { shown = outcome; });
    // Stored before start(), so no automatic check gets going and a manual one is possible at
    // once.
    temp.settings.setValue(Setting::updatesCheckAutomatically, false);
    updates.start();
    ASSERT_TRUE(updates.canCheck());
    updates.checkNow();
    ASSERT_TRUE(QTest::qWaitFor([&shown] { return shown.has_value(); }, 15000)) << "the check never ended";
    EXPECT_TRUE(shown->newer) << shown->error.toStdString();
}

// A signed feed that came with an HTTP error, or in a reply that broke off, is not a release.
TEST(DirectUpdatesTest, AFeedFromAFailedReply_IsNotOffered)
{
    TempSettings temp;
    const KeyPair keys = makeKeys();
    test::LoopbackHttpsServer server;
    ASSERT_TRUE(server.listen());
    const QByteArray signature = sign(kFeed, keys.secret);
    using Response = test::LoopbackHttpsServer::Response;
    Response cutShort { 200, kFeed };
    // Announces 100 bytes more than the body has. What arrives is the whole feed and matches its
    // signature, yet the reply ends before its promised length.
    cutShort.contentLength = kFeed.size() + 100;
    // The bytes of feed and signature belong together in every case, so the signature gives no
    // ground for a refusal. What is wrong is the status or the length of one reply.
    const struct
    {
        const char *name;
        Response feed;
        Response signature;
    } cases[] = {
        { "the feed with a server error", { 500, kFeed }, { 200, signature } },
        { "the signature not found", { 200, kFeed }, { 404, signature } },
        { "the feed broken off", cutShort, { 200, signature } },
    };
    DirectUpdates updates({ QUrl(QStringLiteral("https://localhost:%1/feed.json").arg(server.port())), keys.publicKey,
                              QStringLiteral("0.1.0") },
        temp.settings);
    updates.setSslConfiguration(test::LoopbackHttpsServer::clientConfiguration());
    std::optional<DirectUpdates::Outcome> shown;
    updates.setPresenter([&shown](const DirectUpdates::Outcome &outcome) { shown = outcome; });
    updates.start();
    updates.setAutomaticallyChecks(false);
    // start() may have set off an automatic check, and a manual one has to wait until that is
    // over.
    ASSERT_TRUE(QTest::qWaitFor([&updates] { return updates.canCheck(); }, 5000));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The handler refers to the current case and is replaced on each turn, before checkNow()
        // sends the next requests.
        server.setHandler([&c](const test::LoopbackHttpsServer::Request &request) {
            return request.path == "/feed.json.sig" ? c.signature : c.feed;
        });
        shown.reset();
        updates.checkNow();
        ASSERT_TRUE(QTest::qWaitFor([&shown] { return shown.has_value(); }, 15000)) << "the check never ended";
        EXPECT_FALSE(shown->newer);
        EXPECT_FALSE(shown->error.isEmpty());
    }
}

TEST(DirectUpdatesTest, TheAutomaticCheckRunsOnceWhenDue_AndNotBefore)
{
    TempSettings temp;
    // Spelled out instead of taken from Setting, so the test also holds DirectUpdates to the names
    // under which the values are stored.
    const QString automaticKey = QStringLiteral("updatesCheckAutomatically");
    const QString lastCheckKey = QStringLiteral("updatesLastCheck");
    const KeyPair keys = makeKeys();
    test::LoopbackHttpsServer server;
    ASSERT_TRUE(server.listen());
    const QByteArray signature = sign(kFeed, keys.secret);
    server.setHandler([&](const test::LoopbackHttpsServer::Request &request) {
        if (request.path == "/feed.json")
            return test::LoopbackHttpsServer::Response { 200, kFeed };
        return test::LoopbackHttpsServer::Response { 200, signature };
    });
    // Counts the feed alone, so that one check adds one although it also asks for the signature.
    // The server keeps the requests of earlier cases, which is why each case subtracts the count
    // it began with.
    const auto feedRequests = [&server] {
        return std::count_if(server.requests().cbegin(), server.requests().cend(),
            [](const test::LoopbackHttpsServer::Request &request) { return request.path == "/feed.json"; });
    };

    const double now = double(QDateTime::currentSecsSinceEpoch());
    const double day = double(DirectUpdates::kAutomaticInterval);
    // Times are seconds since the epoch. At now - day + 60 the check is due only in a minute,
    // which leaves room for the cases that run first; at now - day - 1 it is a second overdue. A
    // time in the future counts as due, since otherwise a clock that was set back would hold up
    // checks until it had caught up.
    const struct
    {
        const char *name;
        bool automatic;
        std::optional<double> lastCheck;
        bool checks;
    } cases[] = {
        { "never checked", true, std::nullopt, true },
        { "an hour ago", true, now - 3600, false },
        { "a minute short of the interval", true, now - day + 60, false },
        { "the interval ago", true, now - day - 1, true },
        { "later than now: the clock went back", true, now + 3600, true },
        { "due, but switched off", false, std::nullopt, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one settings file, and a check that ran has stored its time there, so
        // each case sets or removes both values itself.
        temp.settings.setValue(automaticKey, c.automatic);
        if (c.lastCheck)
            temp.settings.setValue(lastCheckKey, *c.lastCheck);
        else
            temp.settings.remove(lastCheckKey);
        const auto before = feedRequests();

        // A new object for each case, as at a new launch, because the test is about what start()
        // does with the stored values.
        DirectUpdates updates({ QUrl(QStringLiteral("https://localhost:%1/feed.json").arg(server.port())),
                                  keys.publicKey, QStringLiteral("0.1.0") },
            temp.settings);
        updates.setSslConfiguration(test::LoopbackHttpsServer::clientConfiguration());
        // Takes the place of the modal offer, which appears when no presenter is set and would
        // wait for an answer.
        updates.setPresenter([](const DirectUpdates::Outcome &) {});
        int finished = 0;
        QObject::connect(&updates, &DirectUpdates::checkFinished, &updates, [&finished] { ++finished; });
        updates.start();
        // The check, when due, is queued for the next turn of the event loop.
        QCoreApplication::processEvents();
        if (c.checks) {
            EXPECT_FALSE(updates.canCheck()) << "a check is under way";
            ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished == 1; }, 10000));
            // One more round of events, so that a second finish would be counted before the
            // comparison.
            QCoreApplication::processEvents();
            EXPECT_EQ(finished, 1);
            EXPECT_EQ(feedRequests() - before, 1);
            EXPECT_GE(temp.settings.doubleValue(lastCheckKey), now);
        } else {
            EXPECT_TRUE(updates.canCheck()) << "no check was started";
            EXPECT_EQ(finished, 0);
            EXPECT_EQ(feedRequests() - before, 0);
        }
    }
}

// Long release notes scroll inside the offer, which stays on the screen with its buttons; what
// the notes name, a local picture here, is never loaded.
TEST(DirectUpdatesTest, TheOfferOfALongReleaseFitsTheScreen_AndLoadsNothingItsNotesName)
{
    TempSettings temp;
    const QString picture = temp.dir.filePath(QStringLiteral("picture.png"));
    QImage red(400, 400, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The picture really exists and can be read, so a failure to load it later cannot be put down
    // to a missing file.
    ASSERT_TRUE(red.save(picture));
    const QUrl pictureUrl = QUrl::fromLocalFile(picture);
    QString notes = QStringLiteral("<h2>What's new</h2><img src=\"%1\">").arg(pictureUrl.toString());
    // Adds some five hundred paragraphs, far more than a screen can show. The assertion on the
    // feed's size then makes sure that the offer is not refused for its length.
    for (int line = 1; notes.size() < 26 * 1024; ++line)
        notes += QStringLiteral("<p>Line %1: faster export and a sharper loupe.</p>").arg(line);
    const QByteArray feed = QJsonDocument(
        QJsonObject { { QStringLiteral("version"), QStringLiteral("0.2.0") },
            { QStringLiteral("url"), QStringLiteral("https://glimark.example/d") },
            { QStringLiteral("notes"),
                notes } }).toJson(QJsonDocument::Compact);
    ASSERT_LT(feed.size(), UpdateFeed::kMaxFeedBytes);
    const KeyPair keys = makeKeys();
    const QByteArray signature = sign(feed, keys.secret);
    test::LoopbackHttpsServer server;
    ASSERT_TRUE(server.listen());
    server.setHandler([&](const test::LoopbackHttpsServer::Request &request) {
        return test::LoopbackHttpsServer::Response { 200, request.path == "/feed.json.sig" ? signature : feed };
    });
    DirectUpdates updates({ QUrl(QStringLiteral("https://localhost:%1/feed.json").arg(server.port())), keys.publicKey,
                              QStringLiteral("0.1.0") },
        temp.settings);
    updates.setSslConfiguration(test::LoopbackHttpsServer::clientConfiguration());
    temp.settings.setValue(Setting::updatesCheckAutomatically, false);
    updates.start();

    // What the offer showed, read while it is open, then it is dismissed.
    struct Seen
    {
        QRect frame;
        QRect screen;
        bool hasNotes = false;
        bool scrolls = false;
        // Starts as true, the failing value, just as its neighbours start as false: an offer
        // without a view of the notes cannot pass.
        bool pictureLoaded = true;
        bool allNotes = false;
    };
    std::optional<Seen> seen;
    // A timer does the looking because it fires in whichever event loop is running, including one
    // that the modal offer runs itself.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        QWidget *offer = QApplication::activeModalWidget();
        // Once `seen` is filled, later ticks do nothing, so the offer is read and dismissed a
        // single time.
        if (!offer || !offer->isVisible() || seen)
            return;
        Seen now;
        now.frame = offer->frameGeometry();
        now.screen = offer->screen()->availableGeometry();
        if (const auto *view = offer->findChild<QTextEdit *>(); view && view->isVisible()) {
            now.hasNotes = true;
            // The maximum is above zero only if the text is taller than the view.
            now.scrolls = view->verticalScrollBar()->maximum() > 0;
            // resource() tries to load what is not in its cache, so a null result means that the
            // view turns this address down even when asked for it directly.
            now.pictureLoaded = !view->document()->resource(QTextDocument::ImageResource, pictureUrl).isNull();
            now.allNotes = view->toPlainText().contains(QStringLiteral("faster export"));
        }
        seen = now;
        // Queued, so that the offer closes after this handler has returned and not in the middle
        // of it.
        QMetaObject::invokeMethod(offer, "reject", Qt::QueuedConnection);
    });
    poll.start(20);
    updates.checkNow();
    // Waits for the offer to go as well as for the reading, so that no modal window is left when
    // the local objects are destroyed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen && !QApplication::activeModalWidget(); }, 15000)) << "no offer";
    EXPECT_LE(seen->frame.height(), seen->screen.height());
    EXPECT_TRUE(seen->screen.contains(seen->frame)) << "offer " << seen->frame.top() << ".." << seen->frame.bottom();
    EXPECT_TRUE(seen->hasNotes) << "no view of the notes";
    EXPECT_TRUE(seen->scrolls);
    EXPECT_TRUE(seen->allNotes);
    EXPECT_FALSE(seen->pictureLoaded) << "the notes loaded a local file";
}

// At a first launch the welcome window is up when the automatic check finds a release: the offer
// waits until it has gone.
TEST(DirectUpdatesTest, AnAutomaticOfferWaitsForTheWelcomeWindowToClose)
{
    TempSettings temp;
    const KeyPair keys = makeKeys();
    test::LoopbackHttpsServer server;
    ASSERT_TRUE(server.listen());
    const QByteArray signature = sign(kFeed, keys.secret);
    server.setHandler([&](const test::LoopbackHttpsServer::Request &request) {
        return test::LoopbackHttpsServer::Response { 200, request.path == "/feed.json.sig" ? signature : kFeed };
    });
    QWidget welcome;
    welcome.show();
    DirectUpdates updates({ QUrl(QStringLiteral("https://localhost:%1/feed.json").arg(server.port())), keys.publicKey,
                              QStringLiteral("0.1.0") },
        temp.settings);
    updates.setSslConfiguration(test::LoopbackHttpsServer::clientConfiguration());
    int offers = 0;
    // An outcome without a release adds 100, so the final comparison with 1 fails for a wrong
    // outcome as well as for a second offer.
    updates.setPresenter([&offers](const DirectUpdates::Outcome &outcome) { offers += outcome.newer ? 1 : 100; });
    updates.setOfferWaitsFor([&welcome] { return &welcome; });
    QSignalSpy finished(&updates, &DirectUpdates::checkFinished);
    updates.start(); // due: never checked
    // The signal marks the end of the check, not of the offer, and has to come while the welcome
    // window is still open.
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished.size() == 1; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(offers, 0) << "offered over the welcome window";

    welcome.close();
    EXPECT_TRUE(QTest::qWaitFor([&offers] { return offers > 0; }, 5000)) << "never offered";
    EXPECT_EQ(offers, 1);
}

// A feed that keeps coming is refused as it streams, and the whole check has a deadline.
TEST(DirectUpdatesTest, CutsOffFeedsThatAreTooLongOrNeverEnd)
{
    TempSettings temp;
    constexpr int deadlineMs = 1500;
    const KeyPair keys = makeKeys();
    test::LoopbackHttpsServer server;
    ASSERT_TRUE(server.listen());
    const QByteArray signature = sign(kFeed, keys.secret);
    DirectUpdates updates({ QUrl(QStringLiteral("https://localhost:%1/feed.json").arg(server.port())), keys.publicKey,
                              QStringLiteral("0.1.0") },
        temp.settings);
    updates.setSslConfiguration(test::LoopbackHttpsServer::clientConfiguration());
    // Has to stay well below the 15 seconds of the wait in the loop, or that would give up before
    // the check does.
    updates.setTimeout(deadlineMs);
    std::optional<DirectUpdates::Outcome> shown;
    updates.setPresenter([&shown](const DirectUpdates::Outcome &outcome) { shown = outcome; });
    updates.start();
    updates.setAutomaticallyChecks(false);
    ASSERT_TRUE(QTest::qWaitFor([&updates] { return updates.canCheck(); }, 5000));
    // The argument follows the deadline, 1500 / 6 = 250, so the two keep their proportion when the
    // deadline changes.
    for (const auto &hostile : test::LoopbackHttpsServer::hostileReplies(deadlineMs / 6)) {
        SCOPED_TRACE(hostile.name);
        // The server's count runs on through the cases, so only the difference belongs to this
        // one.
        const qint64 before = server.streamedBytes();
        server.setHandler([&](const test::LoopbackHttpsServer::Request &request) {
            if (request.path == "/feed.json.sig")
                return test::LoopbackHttpsServer::Response { 200, signature };
            return hostile.response;
        });
        shown.reset();
        updates.checkNow();
        ASSERT_TRUE(QTest::qWaitFor([&shown] { return shown.has_value(); }, 15000)) << "the check never ended";
        EXPECT_FALSE(shown->newer);
        EXPECT_FALSE(shown->error.isEmpty());
        // An outcome alone would not show that the download has stopped. The server may notice the
        // closed connection a little later, hence the wait.
        EXPECT_TRUE(QTest::qWaitFor([&server] { return server.openStreams() == 0; }, 5000)) << "the feed is still read";
        // The server can send ahead of what the check has read, as sockets buffer, so this is a
        // rough ceiling of 16 MiB and not the exact point of the cut.
        EXPECT_LT(server.streamedBytes() - before, 16 * 1024 * 1024);
    }
}

} // namespace
} // namespace glimark
