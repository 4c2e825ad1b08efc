/*
 * Answers HTTPS requests on the loopback address with whatever the test's handler returns,
 * including replies that are late, cut short or very long. A new connection goes to serve(), which
 * gathers bytes until a request is complete, records it and asks the handler. The response then
 * goes to reply(), which closes, sends a whole body or hands over to stream(). Work on a
 * connection is driven by its socket's signals and timers, so the thread that owns the server
 * needs a running event loop. A connection carries one exchange, and the replies announce that it
 * will close.
 */
#include "LoopbackHttpsServer.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>

#include "TestSupport.h"

namespace glimark::test {

namespace {

// A file that cannot be opened gives an empty array, and so a null certificate or key; nothing is
// reported at this point.
QByteArray readFixture(const QString &name)
{
    QFile file(dataPath(QStringLiteral("tls/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

LoopbackHttpsServer::LoopbackHttpsServer(const QString &certificateName, QObject *parent)
    : QObject(parent)
    , m_server(this)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(readFixture(certificateName + QStringLiteral(".pem"))));
    configuration.setPrivateKey(QSslKey(readFixture(certificateName + QStringLiteral(".key")), QSsl::Rsa));
    // Clients are not asked for a certificate of their own.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(configuration);
    connect(&m_server, &QSslServer::pendingConnectionAvailable, this, [this] {
        // Takes all waiting connections, as several may be queued by the time the signal is
        // handled.
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            serve(static_cast<QSslSocket *>(socket));
    });
}

bool LoopbackHttpsServer::listen()
{
    // Port 0 lets the system pick a free one, so port() is useful only after this has succeeded.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

quint16 LoopbackHttpsServer::port() const
{
    return m_server.serverPort();
}

QSslConfiguration LoopbackHttpsServer::clientConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates({ QSslCertificate(readFixture(QStringLiteral("ca.pem"))) });
    return configuration;
}

QList<LoopbackHttpsServer::Hostile> LoopbackHttpsServer::hostileReplies(int trickleMs)
{
    const QByteArray block(64 * 1024, 'x');
    // The first reply is 1600 pieces of 64 KiB, 104,857,600 bytes, with its length announced. In
    // the second, 0 pieces selects chunked sending up to the cap. The third has 100,000 pieces of
    // one byte, so at 10 ms each it would take over 16 minutes.
    return {
        { "100 MB", { 200, {}, true, block, 1600, 0 } },
        { "endless chunks", { 200, {}, true, block, 0, 0 } },
        { "a byte at a time", { 200, {}, true, QByteArray("x"), 100000, trickleMs } },
    };
}

void LoopbackHttpsServer::serve(QSslSocket *socket)
{
    // Shared with the handler below, so that a request arriving in several reads adds up. Parsing
    // starts again from the first byte each time until the request is complete.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request request;
        const QList<QByteArray> lines = buffer->left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines.at(i).indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = lines.at(i).left(colon).trimmed();
            const QByteArray value = lines.at(i).mid(colon + 1).trimmed();
            request.headers.append({ name, value });
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = value.toLongLong();
        }
        // The 4 is the blank line that ends the header. With the header's end at 100 and a length
        // of 20, the request is complete at 124 bytes.
        if (buffer->size() < end + 4 + length)
            return;
        request.body = buffer->mid(end + 4, length);
        // Emptied so that later bytes do not make the same request count again.
        buffer->clear();
        m_requests.append(request);
        const Response response = m_handler ? m_handler(request) : Response {};
        if (response.delayMs > 0) {
            // The socket is the timer's context, so a client that leaves during the wait cancels
            // the reply. The response is copied, because the local one is gone by then.
            QTimer::singleShot(response.delayMs, socket, [this, socket, response] { reply(socket, response); });
            return;
        }
        reply(socket, response);
    });
}

void LoopbackHttpsServer::reply(QSslSocket *socket, const Response &response)
{
    if (!response.answer) {
        socket->disconnectFromHost();
        return;
    }
    if (!response.piece.isEmpty()) {
        stream(socket, response);
        return;
    }
    QByteArray text = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    // A negative value stands for the body's real size. Announcing 10 for a body of 5 makes the
    // client wait for bytes that do not come.
    const qint64 announced = response.contentLength >= 0 ? response.contentLength : response.body.size();
    // A 204 reply has no body, so it gets no type or length either.
    if (response.status != 204)
        text += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(announced) + "\r\n";
    text += response.head + "Connection: close\r\n\r\n";
    if (response.status != 204)
        text += response.body;
    socket->write(text);
    // Closing this way still sends what has been queued.
    if (!response.holdOpen)
        socket->disconnectFromHost();
}

void LoopbackHttpsServer::stream(QSslSocket *socket, const Response &response)
{
    const bool chunked = response.pieces == 0 && !response.piecesInHead;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    head += "Content-Type: application/json\r\n";
    // With pieces in the header, the blank line that would end it is left out, so each piece reads
    // as another header line.
    if (!response.piecesInHead) {
        if (chunked)
            head += "Transfer-Encoding: chunked\r\n";
        else
            head += "Content-Length: " + QByteArray::number(response.piece.size() * response.pieces) + "\r\n";
        head += response.head + "Connection: close\r\n\r\n";
    }
    socket->write(head);

    ++m_openStreams;
    struct Progress
    {
        qint64 sent = 0;
        qint64 pieces = 0;
        // The stream can end at its limit or by the client leaving. This flag makes sure it is
        // taken off the open count once.
        bool ended = false;
    };
    auto progress = std::make_shared<Progress>();
    // A chunk is its size in hexadecimal, the data and a line end: 65,536 bytes go out as "10000",
    // a line end, the data and another line end.
    const QByteArray piece
        = chunked ? QByteArray::number(response.piece.size(), 16) + "\r\n" + response.piece + "\r\n" : response.piece;
    // Streams without a set count stop at the cap: 256 MiB in pieces of 64 KiB is 4096 pieces.
    const qint64 limit = chunked || (response.piecesInHead && response.pieces == 0) ? kStreamCap / response.piece.size()
                                                                                    : response.pieces;
    connect(socket, &QSslSocket::disconnected, this, [this, progress] {
        if (!progress->ended) {
            progress->ended = true;
            --m_openStreams;
        }
    });
    // Keeps at most about a megabyte queued in the socket, so that what the server has sent
    // follows what the client has read.
    auto next = [this, socket, progress, piece, limit, chunked, paced = response.intervalMs > 0] {
        if (progress->ended || socket->state() != QAbstractSocket::ConnectedState)
            return;
        // A paced stream writes one piece per call. An unpaced one writes until the queue, plain
        // and encrypted bytes together, reaches 1 MiB.
        do {
            if (progress->pieces == limit) {
                if (chunked)
                    socket->write("0\r\n\r\n");
                progress->ended = true;
                --m_openStreams;
                socket->disconnectFromHost();
                return;
            }
            socket->write(piece);
            ++progress->pieces;
            m_streamed += piece.size();
        } while (!paced && socket->bytesToWrite() + socket->encryptedBytesToWrite() < 1024 * 1024);
    };
    if (response.intervalMs > 0) {
        // Owned by the socket, so the ticking ends when the socket is deleted.
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, next);
        timer->start(response.intervalMs);
    } else {
        // Refills once less than half a megabyte is left, so the queue does not run dry while the
        // client keeps reading.
        connect(socket, &QSslSocket::encryptedBytesWritten, socket, [socket, next] {
            if (socket->bytesToWrite() + socket->encryptedBytesToWrite() < 512 * 1024)
                next();
        });
    }
    // Sends the first piece at once instead of after a first interval.
    next();
}

} // namespace glimark::test
