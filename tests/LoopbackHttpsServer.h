#pragma once

#include <atomic>
#include <functional>

#include <QByteArray>
#include <QList>
#include <QSslConfiguration>
#include <QSslServer>
#include <QString>

namespace glimark::test {

// A small HTTPS server on 127.0.0.1 for tests, with a certificate from tests/data/tls that only
// the test's own client configuration trusts. It may be moved to a thread of its own (before
// listen()), so that it keeps sending while the test's thread is busy.
class LoopbackHttpsServer : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
    };
    struct Response
    {
        int status = 200;
        QByteArray body;
        bool answer = true; // false: close the connection without a reply
        // A streamed body instead of `body`: `piece` sent `pieces` times (0: chunked and without
        // end, until the client goes or `kStreamCap` is reached), one piece every `intervalMs` or,
        // with 0, as fast as the client reads.
        QByteArray piece {};
        qint64 pieces = 0;
        int intervalMs = 0;
        // Header lines ("Name: value\r\n") sent after the usual ones.
        QByteArray head {};
        // With `piece`: the pieces are header lines, and the header never ends.
        bool piecesInHead = false;
        // The Content-Length announced instead of the body's own; with `holdOpen` the connection
        // then stays open after the body, otherwise it closes short of the length announced.
        qint64 contentLength = -1;
        bool holdOpen = false;
        // The reply waits this long after the request has come in, saying nothing meanwhile.
        int delayMs = 0;
    };
    static constexpr qint64 kStreamCap = 256LL * 1024 * 1024;
    using Handler = std::function<Response(const Request &)>;

    // `certificateName`: "localhost" or "other.example".
    explicit LoopbackHttpsServer(
        const QString &certificateName = QStringLiteral("localhost"), QObject *parent = nullptr);

    bool listen();
    quint16 port() const;
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    const QList<Request> &requests() const { return m_requests; }
    // Body bytes handed to the connections of streamed replies so far.
    qint64 streamedBytes() const { return m_streamed; }
    // Streamed replies whose connection is still open.
    int openStreams() const { return m_openStreams; }

    // Replies a client must cut off: 100 MB as fast as it reads, a chunked reply without end, and
    // a reply of one byte every `trickleMs`.
    struct Hostile
    {
        const char *name;
        Response response;
    };
    static QList<Hostile> hostileReplies(int trickleMs);

    // A client configuration that trusts the test authority only.
    static QSslConfiguration clientConfiguration();

private:
    void serve(QSslSocket *socket);
    void reply(QSslSocket *socket, const Response &response);
    void stream(QSslSocket *socket, const Response &response);

    QSslServer m_server;
    Handler m_handler;
    QList<Request> m_requests;
    // Read by tests that run the server on a thread of its own.
    std::atomic<qint64> m_streamed { 0 };
    std::atomic<int> m_openStreams { 0 };
};

} // namespace glimark::test
