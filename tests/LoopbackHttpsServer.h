#pragma once

#include <functional>

#include <QByteArray>
#include <QList>
#include <QSslConfiguration>
#include <QSslServer>
#include <QString>

namespace glimark::test {

// A small HTTPS server on 127.0.0.1 for tests, with a certificate from tests/data/tls that only
// the test's own client configuration trusts.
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
    void stream(QSslSocket *socket, const Response &response);

    QSslServer m_server;
    Handler m_handler;
    QList<Request> m_requests;
    qint64 m_streamed = 0;
    int m_openStreams = 0;
};

} // namespace glimark::test
