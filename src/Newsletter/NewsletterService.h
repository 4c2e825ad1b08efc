#pragma once

#include <functional>
#include <optional>

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace glimark {

// Sends the newsletter sign-up: one HTTPS POST of a small JSON object to the product's web site,
// turned into success or one of two failures with a message the form shows as it stands.
class NewsletterService : public QObject
{
    Q_OBJECT

public:
    struct Failure
    {
        enum class Kind { rejected, network };
        Kind kind = Kind::network;
        QString code; // the reason code of a rejection ("consent_required", "invalid_email", …)
    };
    using Completion = std::function<void(std::optional<Failure> failure)>;

    // The whole request, not only a silence, must end within the time-out.
    static constexpr int kTimeoutMs = 20000;
    // The reply is a small JSON object; anything longer is not read on.
    static constexpr qint64 kMaxReplyBytes = 64 * 1024;

    explicit NewsletterService(QUrl endpoint, QObject *parent = nullptr);
    ~NewsletterService() override;

    // Posts to "/api/subscribe" on the web site's host.
    static QUrl defaultEndpoint();

    QUrl endpoint() const { return m_endpoint; }
    // Tests trust their own certificate authority; the program uses the system's.
    void setSslConfiguration(const QSslConfiguration &configuration);
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // Calls `done` once, in `context`'s thread, unless `context` is gone by then. Only an https
    // endpoint is ever contacted, and certificate errors are never ignored.
    void subscribe(const QString &email, bool acceptedPrivacyPolicy, QObject *context, Completion done);

    QString message(const Failure &failure) const;

    // The five members of the request body.
    static QJsonObject body(const QString &email, const QDateTime &now);
    // The interface language as a localization name ("en" when there is none).
    static QString currentLanguage();
    // The localization serving the first of `preferredLanguages` that has one: "pt-BR" for
    // Brazil, "pt-PT" for every other Portuguese, else the bare language ("de" for "de-AT").
    static QString localizationFor(const QStringList &preferredLanguages);

private:
    QUrl m_endpoint;
    std::optional<QSslConfiguration> m_ssl;
    int m_timeoutMs = kTimeoutMs;
};

} // namespace glimark
