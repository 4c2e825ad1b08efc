/*
 * Carries out one HTTPS request on a TLS socket of its own, within limits on time, body size and
 * redirects, and reports the outcome through a callback. connectTo() opens the socket, send()
 * writes the request once the connection is encrypted, and read() feeds what arrives to the
 * response reader. After each piece settle() looks at the reader's state and waits on, follows a
 * redirect, or ends the exchange. Success and failure both end in finish(), which empties m_done;
 * an empty m_done marks the exchange as over.
 */
#include "Platform/BoundedReply.h"

#include <QLoggingCategory>
#include <QSslSocket>
#include <QTimer>

namespace glimark {

// Only warnings and above show by default, so the info line in fail() appears only when logging
// rules turn it on.
Q_LOGGING_CATEGORY(lcBoundedReply, "glimark.network", QtWarningMsg)

namespace {

// Bytes taken from the socket at a time; the socket holds no more than this ahead of us either.
constexpr qint64 kReadChunk = 64 * 1024;

// Lives as a child of the context and deletes itself after the outcome. If the context is
// destroyed first, the exchange goes with it and the callback isn't called.
class BoundedExchange : public QObject
{
public:
    BoundedExchange(BoundedRequest request, QObject *context, std::function<void(BoundedAnswer)> done)
        : QObject(context)
        , m_request(std::move(request))
        , m_done(std::move(done))
        , m_reader(m_request.maxBodyBytes)
    {
        for (QTimer *timer : { &m_deadline, &m_silence, &m_headerWait }) {
            timer->setSingleShot(true);
            connect(timer, &QTimer::timeout, this, [this, timer] {
                fail(timer == &m_headerWait ? "no header in time" : timer == &m_silence ? "silence" : "deadline");
            });
        }
        // Started once and not renewed by connectTo(), so redirects share the same total time.
        m_deadline.start(m_request.deadline);
        // The caller hears of the outcome on a later turn, even when the address is refused at once.
        QTimer::singleShot(0, this, [this] { connectTo(m_request.url); });
    }

private:
    // Used for the first address and for each redirect, so a redirect to plain http fails as well.
    // The reader is made afresh because the previous one has already finished its response.
    void connectTo(const QUrl &url)
    {
        if (url.scheme() != QLatin1String("https") || url.host().isEmpty() || !url.isValid()) {
            fail("not an https address");
            return;
        }
        m_url = url;
        m_reader = HttpResponseReader(m_request.maxBodyBytes);
        m_socket = new QSslSocket(this);
        m_socket->setReadBufferSize(kReadChunk);
        if (m_request.ssl)
            m_socket->setSslConfiguration(*m_request.ssl);
        connect(m_socket, &QSslSocket::encrypted, this, &BoundedExchange::send);
        connect(m_socket, &QSslSocket::readyRead, this, &BoundedExchange::read);
        // Bytes sent count as progress too, so a long upload isn't taken for silence.
        connect(m_socket, &QSslSocket::encryptedBytesWritten, this, [this] { m_silence.start(m_request.silence); });
        connect(m_socket, &QSslSocket::disconnected, this, &BoundedExchange::ended);
        // The peer closing the connection may be the regular end of a body, so the reader decides
        // in ended(); other errors fail at once.
        connect(m_socket, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            if (error == QAbstractSocket::RemoteHostClosedError)
                ended();
            else
                fail(m_socket->errorString().toUtf8());
        });
        m_silence.start(m_request.silence);
        m_socket->connectToHostEncrypted(url.host(), quint16(url.port(443)));
    }

    void send()
    {
        // An IPv6 host comes without brackets and needs them here: "::1" on port 8443 becomes
        // "[::1]:8443". Port 443 is left out.
        QByteArray host = m_url.host(QUrl::FullyEncoded).toUtf8();
        if (host.contains(':'))
            host = '[' + host + ']';
        if (m_url.port(443) != 443)
            host += ':' + QByteArray::number(m_url.port());
        QByteArray target = m_url.path(QUrl::FullyEncoded).toUtf8();
        if (target.isEmpty())
            target = "/";
        if (m_url.hasQuery())
            target += '?' + m_url.query(QUrl::FullyEncoded).toUtf8();
        QByteArray head = m_request.method + ' ' + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
        // Methods other than GET state a length even for an empty body, as "Content-Length: 0".
        const bool hasBody = !m_request.body.isEmpty() || m_request.method != "GET";
        if (hasBody) {
            if (!m_request.contentType.isEmpty())
                head += "Content-Type: " + m_request.contentType + "\r\n";
            head += "Content-Length: " + QByteArray::number(m_request.body.size()) + "\r\n";
        }
        head += "Connection: close\r\n\r\n";
        m_socket->write(head);
        if (hasBody)
            m_socket->write(m_request.body);
        // Counts from when the request is queued, so the time to send the body is part of it.
        m_headerWait.start(m_request.headerWait);
    }

    void read()
    {
        m_silence.start(m_request.silence);
        // The conditions are checked anew each round because settle() may drop the socket or
        // replace it for a redirect.
        while (m_socket && m_socket->bytesAvailable() > 0 && isReading()) {
            m_reader.feed(m_socket->read(kReadChunk));
            settle();
        }
    }

    // Both the error and the disconnect signal may lead here. Bytes still buffered are read first,
    // since they may complete the response before the reader is told that no more will come.
    void ended()
    {
        if (!isReading())
            return;
        read();
        if (!isReading())
            return;
        m_reader.end();
        settle();
    }

    bool isReading() const
    {
        return m_done
            && (m_reader.state() == HttpResponseReader::State::head
                || m_reader.state() == HttpResponseReader::State::body);
    }

    void settle()
    {
        if (m_reader.headComplete())
            m_headerWait.stop();
        if (m_reader.state() == HttpResponseReader::State::failed) {
            fail(m_reader.failure().toUtf8());
            return;
        }
        if (m_reader.state() != HttpResponseReader::State::done)
            return;
        const int status = m_reader.status();
        const bool redirect = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
        // With a limit of 0 the redirect itself is the answer. With a limit of 3 the fourth
        // redirect fails.
        if (redirect && m_request.maxRedirects > 0) {
            if (++m_redirects > m_request.maxRedirects) {
                fail("too many redirects");
                return;
            }
            const QUrl next = m_url.resolved(QUrl::fromEncoded(m_reader.field("Location")));
            // A 303 turns any method into GET, and 301 and 302 do so for POST; 307 and 308 repeat
            // the request with its method and body.
            if (status == 303 || ((status == 301 || status == 302) && m_request.method == "POST")) {
                m_request.method = "GET";
                m_request.body.clear();
                m_request.contentType.clear();
            }
            dropSocket();
            connectTo(next);
            return;
        }
        finish(BoundedAnswer { status, m_reader.takeBody() });
    }

    // Failures reach the caller as a default-made answer; the reason goes only to the log, with
    // the host but not the rest of the address.
    void fail(const QByteArray &why)
    {
        if (!m_done)
            return;
        qCInfo(lcBoundedReply).noquote() << "Request to" << m_request.url.host() << "ended:" << why;
        finish(BoundedAnswer {});
    }

    void finish(BoundedAnswer answer)
    {
        if (!m_done)
            return;
        m_deadline.stop();
        m_silence.stop();
        m_headerWait.stop();
        dropSocket();
        // The callback is moved out first, so nothing it sets off can report twice. It runs last
        // because it may destroy the context and this object with it.
        const std::function<void(BoundedAnswer)> done = std::exchange(m_done, nullptr);
        deleteLater();
        done(std::move(answer));
    }

    void dropSocket()
    {
        if (!m_socket)
            return;
        // Disconnected before the abort, which would otherwise signal back into ended(). Deletion
        // is deferred because this may run inside one of the socket's own signals.
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }

    BoundedRequest m_request;
    std::function<void(BoundedAnswer)> m_done;
    HttpResponseReader m_reader;
    QUrl m_url;
    QSslSocket *m_socket = nullptr;
    QTimer m_deadline;
    QTimer m_silence;
    QTimer m_headerWait;
    int m_redirects = 0;
};

} // namespace

// Returns at once; the new object is owned by the context and needs a running event loop.
void fetchBounded(BoundedRequest request, QObject *context, std::function<void(BoundedAnswer)> done)
{
    new BoundedExchange(std::move(request), context, std::move(done));
}

} // namespace glimark
