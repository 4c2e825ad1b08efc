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
    };
    using Handler = std::function<Response(const Request &)>;

    // `certificateName`: "localhost" or "other.example".
    explicit LoopbackHttpsServer(const QString &certificateName = QStringLiteral("localhost"), QObject *parent = nullptr);

    bool listen();
    quint16 port() const;
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    const QList<Request> &requests() const { return m_requests; }

    // A client configuration that trusts the test authority only.
    static QSslConfiguration clientConfiguration();

private:
    void serve(QSslSocket *socket);

    QSslServer m_server;
    Handler m_handler;
    QList<Request> m_requests;
};

} // namespace glimark::test
