/*
 * Runs fetchBounded() against a local HTTPS server that plays replies which are too big, too slow,
 * endless or redirected, along with some that must get through. Answers come by callback on the
 * test's event loop, so each test starts a request and then runs the loop with qWaitFor() until
 * the callback has been called. The server normally lives on that same loop; the busy-reader test
 * gives it a thread of its own, because there the test's loop stands still on purpose.
 */
#include "Platform/BoundedReply.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include "LoopbackHttpsServer.h"

using namespace glimark;
using namespace std::chrono_literals;
using Response = test::LoopbackHttpsServer::Response;

namespace {

constexpr qint64 kBound = 64 * 1024;

// `done` tells a reply that was refused (true, no body) from one still under way (false).
struct Fetch
{
    bool done = false;
    std::optional<QByteArray> body;
};

// Starts the request and returns at once. The result is shared with the callback, so it stays
// valid even if a failed ASSERT has already ended the test that waited for it.
std::shared_ptr<Fetch> fetch(QObject &context, quint16 port, qint64 maxBytes, std::chrono::milliseconds deadline,
    std::chrono::milliseconds headerWait)
{
    BoundedRequest request;
    request.url = QUrl(QStringLiteral("https://localhost:%1/reply").arg(port));
    request.ssl = test::LoopbackHttpsServer::clientConfiguration();
    request.maxBodyBytes = maxBytes;
    request.deadline = deadline;
    // Far longer than the tests wait, so silence on the line is never what ends a reply here.
    request.silence = 60s;
    request.headerWait = headerWait;
    auto outcome = std::make_shared<Fetch>();
    fetchBounded(request, &context, [outcome](BoundedAnswer answer) {
        outcome->done = true;
        // A refused reply leaves the body unset, whatever part of it had come in.
        if (answer.answered())
            outcome->body = std::move(answer.body);
    });
    return outcome;
}

// Makes lines with distinct names, so they count as separate fields: one line with 4 bytes is
// "X-Field-0: vvvv" and a line end.
QByteArray headerLines(int count, qsizetype valueBytes)
{
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += "X-Field-" + QByteArray::number(i) + ": " + QByteArray(valueBytes, 'v') + "\r\n";
    return lines;
}

} // namespace

// Each reply must end well inside the test's wait: the deadline and the header wait are a minute
// unless the case is about one of them, so only the bound a case is about can end it.
TEST(BoundedReply, KeepsEachBound_AndTakesABodyOfExactlyTheBound)
{
    test::LoopbackHttpsServer server;
    ASSERT_TRUE(server.listen());
    QObject context;
    Response heldBack { 200, "x" };
    // Announces 65537 bytes but sends one and keeps the stream open, so only the announced length
    // can get it refused.
    heldBack.contentLength = kBound + 1;
    heldBack.holdOpen = true;
    // The last two values are the number of pieces and the pause between them in milliseconds; 0
    // pieces is a stream without end. With piecesInHead set, the pieces are header lines, so the
    // head never finishes.
    Response endlessHeader { 200, {}, true, "X-Padding: " + QByteArray(1000, 'p') + "\r\n", 0, 0 };
    endlessHeader.piecesInHead = true;
    Response slowHeader = endlessHeader;
    // Within the case's 1500 ms only a line or two arrive, far too few for the size or count
    // bounds, so the header wait has to end it.
    slowHeader.intervalMs = 1000;
    Response manyFields { 200, "{}" };
    // One field over the count, with short values, so that the number of fields is tested and not
    // their size.
    manyFields.head = headerLines(int(kMaxHeaderFields) + 1, 4);
    Response longField { 200, "{}" };
    // A single field whose value alone is one byte over the bound.
    longField.head = headerLines(1, kMaxHeaderBytes + 1);
    Response fieldsWithin { 200, "{}" };
    // Stays ten below the limit, which leaves room for fields the server adds itself.
    fieldsWithin.head = headerLines(int(kMaxHeaderFields) - 10, 100);
    // The slow cases rest on their numbers. 1000 bytes at 50 ms would take about 50 s, so the 500
    // ms deadline cuts in after some ten bytes. 8 bytes at 300 ms take over 2 s, longer than the
    // header wait of 1 s, and must still arrive whole, because that wait covers only the head.
    const struct
    {
        const char *name;
        Response response;
        std::chrono::milliseconds deadline;
        std::chrono::milliseconds headerWait;
        std::optional<qsizetype> body; // none: refused
    } cases[] = {
        { "a body of exactly the bound", { 200, QByteArray(kBound, 'x') }, 60s, 60s, kBound },
        { "a body one byte over", { 200, QByteArray(kBound + 1, 'x') }, 60s, 60s, std::nullopt },
        { "a chunked body over the bound", { 200, {}, true, QByteArray(1000, 'x'), 0, 0 }, 60s, 60s, std::nullopt },
        { "a length over the bound announced, the body held back", heldBack, 60s, 60s, std::nullopt },
        { "a byte at a time past the deadline", { 200, {}, true, "x", 1000, 50 }, 500ms, 60s, std::nullopt },
        { "header lines without end", endlessHeader, 60s, 60s, std::nullopt },
        { "header lines without end, a line a second", slowHeader, 60s, 1500ms, std::nullopt },
        { "too many header fields", manyFields, 60s, 60s, std::nullopt },
        { "one header field too long", longField, 60s, 60s, std::nullopt },
        { "many header fields within the bounds", fieldsWithin, 60s, 60s, 2 },
        { "a body that outlasts a short header wait", { 200, {}, true, "x", 8, 300 }, 60s, 1s, 8 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server.setHandler([&c](const test::LoopbackHttpsServer::Request &) { return c.response; });
        const std::shared_ptr<Fetch> outcome = fetch(context, server.port(), kBound, c.deadline, c.headerWait);
        ASSERT_TRUE(QTest::qWaitFor([&outcome] { return outcome->done; }, 10000)) << "the reply was never cut off";
        ASSERT_EQ(outcome->body.has_value(), c.body.has_value());
        if (c.body) {
            EXPECT_EQ(outcome->body->size(), *c.body);
        }
        // A refusal must also close the connection; reporting it while the server goes on sending
        // isn't enough. It also ends the old stream before the next case sets its handler.
        EXPECT_TRUE(QTest::qWaitFor([&server] { return server.openStreams() == 0; }, 5000)) << "still streaming";
    }
}

// While the reader's thread is busy, Qt's network thread must not go on reading the body for it.
TEST(BoundedReply, ABusyReader_HoldsTheServerBack)
{
    constexpr qint64 bound = 8 * 1024 * 1024;
    test::LoopbackHttpsServer server;
    server.setHandler([](const test::LoopbackHttpsServer::Request &) {
        return Response { 200, {}, true, QByteArray(64 * 1024, 'x'), 0, 0 };
    });
    QThread serverThread;
    serverThread.start();
    // On its own thread the server can go on sending while this one sleeps.
    server.moveToThread(&serverThread);
    bool listening = false;
    // Listening has to start on the thread the server now belongs to. The blocking call makes sure
    // the result is there before it is read.
    QMetaObject::invokeMethod(
        &server, [&server, &listening] { listening = server.listen(); }, Qt::BlockingQueuedConnection);
    ASSERT_TRUE(listening);

    QObject context;
    const std::shared_ptr<Fetch> outcome = fetch(context, server.port(), bound, 60s, 60s);
    ASSERT_TRUE(QTest::qWaitFor([&server] { return server.streamedBytes() > 0; }, 10000));
    // Busy: no event of this thread runs until the server has stopped sending, or clearly won't.
    QElapsedTimer clock;
    clock.start();
    // No real count is -1, so the first pass always starts `still` before its elapsed time is
    // read.
    qint64 last = -1;
    QElapsedTimer still;
    // Ends when the count has stood still for over 500 ms, when 64 MiB have gone out, or after 10
    // s.
    while (clock.elapsed() < 10000 && server.streamedBytes() < 8 * bound) {
        if (server.streamedBytes() != last) {
            last = server.streamedBytes();
            still.start();
        } else if (still.elapsed() > 500) {
            break;
        }
        QThread::msleep(10);
    }
    // 32 MiB leaves room for what buffers on the way take in, yet is half of what an unchecked
    // stream may reach in the loop above.
    EXPECT_LT(server.streamedBytes(), 4 * bound);
    // With events running again, the endless body passes its bound and is refused.
    EXPECT_TRUE(QTest::qWaitFor([&outcome] { return outcome->done; }, 10000));
    EXPECT_FALSE(outcome->body);

    QThread *testThread = QThread::currentThread();
    // An object can only be moved away by the thread it lives on, so the server hands itself back.
    // This must come before quit(), which ends the loop that runs the call.
    QMetaObject::invokeMethod(
        &server, [&server, testThread] { server.moveToThread(testThread); }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
}

// A redirect is followed only when the caller asks, only to https, and not without end.
TEST(BoundedReply, FollowsRedirectsToHttpsOnly_WhenAsked)
{
    test::LoopbackHttpsServer server;
    ASSERT_TRUE(server.listen());
    QObject context;
    // Same host, port and path as the redirect that is followed, so only the scheme can get it
    // refused.
    const QByteArray plain = "http://localhost:" + QByteArray::number(server.port()) + "/final";
    // With no redirects allowed, the 302 itself is the answer, body included, and not a refusal.
    // In the last case /reply points to itself, so the ten allowed redirects run out and the
    // status is 0.
    const struct
    {
        const char *name;
        QByteArray location;
        int maxRedirects;
        int status; // 0: refused
        QByteArray body;
    } cases[] = {
        { "followed", "/final", 10, 200, "final" },
        { "not asked for", "/final", 0, 302, "moved" },
        { "to plain http", plain, 10, 0, {} },
        { "without end", "/reply", 10, 0, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server.setHandler([&c](const test::LoopbackHttpsServer::Request &request) {
            if (request.path == "/final")
                return Response { 200, "final" };
            Response moved { 302, "moved" };
            moved.head = "Location: " + c.location + "\r\n";
            return moved;
        });
        BoundedRequest request;
        request.url = QUrl(QStringLiteral("https://localhost:%1/reply").arg(server.port()));
        request.ssl = test::LoopbackHttpsServer::clientConfiguration();
        request.maxBodyBytes = kBound;
        request.maxRedirects = c.maxRedirects;
        // Keeps the whole answer instead of going through fetch(), because the status is checked
        // too.
        std::optional<BoundedAnswer> outcome;
        fetchBounded(request, &context, [&outcome](BoundedAnswer answer) { outcome = std::move(answer); });
        ASSERT_TRUE(QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 10000));
        EXPECT_EQ(outcome->status, c.status);
        EXPECT_EQ(outcome->body, c.body);
    }
}
