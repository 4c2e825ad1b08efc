#include "Newsletter/NewsletterService.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLocale>
#include <QPointer>
#include <QTimer>

#include "Platform/BoundedReply.h"
#include "Platform/BuildInfo.h"
#include "Platform/Translations.h"

namespace glimark {

namespace {

std::optional<NewsletterService::Failure> outcome(int status, const QByteArray &reply)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    const QJsonObject object = document.isObject() ? document.object() : QJsonObject();
    const QJsonValue ok = object.value(QStringLiteral("ok"));
    if (status >= 200 && status <= 299 && ok.isBool() && ok.toBool())
        return std::nullopt;
    const QJsonValue error = object.value(QStringLiteral("error"));
    return NewsletterService::Failure { NewsletterService::Failure::Kind::rejected,
        error.isString() ? error.toString() : QString() };
}

} // namespace

NewsletterService::NewsletterService(QUrl endpoint, QObject *parent)
    : QObject(parent)
    , m_endpoint(std::move(endpoint))
{ }

NewsletterService::~NewsletterService() = default;

QUrl NewsletterService::defaultEndpoint()
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QString::fromUtf8(kWebSiteHost));
    url.setPath(QStringLiteral("/api/subscribe"));
    return url;
}

void NewsletterService::setSslConfiguration(const QSslConfiguration &configuration)
{
    m_ssl = configuration;
}

QJsonObject NewsletterService::body(const QString &email, const QDateTime &now)
{
    return QJsonObject {
        { QStringLiteral("email"), email },
        { QStringLiteral("lang"), currentLanguage() },
        { QStringLiteral("source"), QStringLiteral("app") },
        { QStringLiteral("consent"), true },
        { QStringLiteral("consent_ts"), now.toUTC().toString(Qt::ISODate) },
    };
}

QString NewsletterService::currentLanguage()
{
    return localizationFor(QLocale().uiLanguages());
}

QString NewsletterService::localizationFor(const QStringList &preferredLanguages)
{
    for (const QString &tag : preferredLanguages) {
        // Qt lists a locale with its script first ("pt-Latn-BR"): the translations' own rule
        // reads the region past it, so Brazil is not taken for Portugal.
        const QString code = Translations::codeFor(tag);
        if (!code.isEmpty())
            return QString(code).replace(QLatin1Char('_'), QLatin1Char('-'));
        const QString language = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        if (language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("en");
    }
    return QStringLiteral("en");
}

void NewsletterService::subscribe(const QString &email, bool acceptedPrivacyPolicy, QObject *context, Completion done)
{
    QPointer<QObject> guard(context);
    auto finish = [guard, done](std::optional<Failure> failure) {
        if (guard)
            done(std::move(failure));
    };
    if (!acceptedPrivacyPolicy) {
        // Answered on a later turn like every other outcome, and nothing goes out.
        QTimer::singleShot(0, context, [finish] {
            finish(Failure { Failure::Kind::rejected, QStringLiteral("consent_required") });
        });
        return;
    }
    if (m_endpoint.scheme() != QLatin1String("https")) {
        QTimer::singleShot(0, context, [finish] { finish(Failure { Failure::Kind::network, {} }); });
        return;
    }

    BoundedRequest request;
    request.url = m_endpoint;
    request.method = QByteArrayLiteral("POST");
    request.contentType = QByteArrayLiteral("application/json");
    request.body = QJsonDocument(body(email, QDateTime::currentDateTimeUtc())).toJson(QJsonDocument::Compact);
    request.ssl = m_ssl;
    request.maxBodyBytes = kMaxReplyBytes;
    request.deadline = std::chrono::milliseconds(m_timeoutMs);
    request.silence = std::chrono::milliseconds(m_timeoutMs);
    // A server slow to take the sign-up has the whole time-out for it: cutting it short would
    // report as failed a sign-up the server may well have kept.
    request.headerWait = std::chrono::milliseconds(m_timeoutMs);
    fetchBounded(std::move(request), context, [finish](BoundedAnswer answer) {
        // An HTTP error status still carries a usable reply; anything without a status does not,
        // nor does one cut off at the deadline or a bound.
        if (!answer.answered()) {
            finish(Failure { Failure::Kind::network, {} });
            return;
        }
        finish(outcome(answer.status, answer.body));
    });
}

QString NewsletterService::message(const Failure &failure) const
{
    if (failure.kind == Failure::Kind::network)
        return tr("Couldn't reach %1. Check your connection and try again.").arg(m_endpoint.host());
    if (failure.code == QLatin1String("invalid_email"))
        return tr("That email address doesn't look right.");
    if (failure.code == QLatin1String("consent_required"))
        return tr("You need to accept the privacy policy first.");
    return tr("The subscription couldn't be completed. Try again later.");
}

} // namespace glimark
