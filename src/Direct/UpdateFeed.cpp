/*
 * Decides whether a downloaded feed may be believed and whether its release is newer. verify()
 * checks the signature over the raw bytes before it parses any of them, then demands a usable
 * version and https page. Both functions read versions through versionParts(), so whatever version
 * verify() accepts, isNewer() can compare.
 */
#include "Direct/UpdateFeed.h"

#include <sodium.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRegularExpression>

namespace glimark {

namespace {

// Takes one to four numbers and pads with zeros to four: "1.10" gives 1, 10, 0, 0. At most six
// digits each, so toInt() cannot overflow.
std::optional<QList<int>> versionParts(const QString &text)
{
    static const QRegularExpression dotted(QStringLiteral("^\\d{1,6}(\\.\\d{1,6}){0,3}$"));
    if (!dotted.match(text).hasMatch())
        return std::nullopt;
    QList<int> parts;
    for (const QString &part : text.split(QLatin1Char('.')))
        parts.append(part.toInt());
    while (parts.size() < 4)
        parts.append(0);
    return parts;
}

void fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
}

} // namespace

std::optional<UpdateRelease> UpdateFeed::verify(
    const QByteArray &feed, const QByteArray &signature, const QByteArray &publicKey, QString *error)
{
    // Returns 1 when already initialised, so repeated calls are fine and only a negative result is
    // a failure.
    if (sodium_init() < 0) {
        fail(error, QStringLiteral("the signature library could not start"));
        return std::nullopt;
    }
    if (feed.size() > kMaxFeedBytes) {
        fail(error, QStringLiteral("the feed is too large"));
        return std::nullopt;
    }
    const auto key = QByteArray::fromBase64Encoding(publicKey.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    const auto sig = QByteArray::fromBase64Encoding(signature.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    // The verify call takes bare pointers and reads fixed lengths from them, so both sizes must be
    // exact before it runs.
    if (!key || key.decoded.size() != crypto_sign_PUBLICKEYBYTES) {
        fail(error, QStringLiteral("the public key is not valid"));
        return std::nullopt;
    }
    if (!sig || sig.decoded.size() != crypto_sign_BYTES) {
        fail(error, QStringLiteral("the signature is not valid"));
        return std::nullopt;
    }
    if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(sig.decoded.constData()),
            reinterpret_cast<const unsigned char *>(feed.constData()), static_cast<unsigned long long>(feed.size()),
            reinterpret_cast<const unsigned char *>(key.decoded.constData()))
        != 0) {
        fail(error, QStringLiteral("the signature does not match"));
        return std::nullopt;
    }
    const QJsonDocument document = QJsonDocument::fromJson(feed);
    const QJsonObject object = document.object();
    UpdateRelease release;
    release.version = object.value(QStringLiteral("version")).toString();
    release.page = QUrl(object.value(QStringLiteral("url")).toString(), QUrl::StrictMode);
    release.notes = object.value(QStringLiteral("notes")).toString();
    // A missing or non-string field reads as empty text, which fails here for version and url;
    // notes may be absent.
    if (!document.isObject() || !versionParts(release.version) || !release.page.isValid()
        || release.page.scheme() != QLatin1String("https") || release.page.host().isEmpty()) {
        fail(error, QStringLiteral("the feed is not well formed"));
        return std::nullopt;
    }
    return release;
}

bool UpdateFeed::isNewer(const QString &candidate, const QString &current)
{
    const auto a = versionParts(candidate);
    const auto b = versionParts(current);
    // Compared number by number from the left: 1.10 beats 1.9 because 10 > 9, while 1.2 and 1.2.0
    // are equal after padding, so neither is newer.
    return a && b && *a > *b;
}

} // namespace glimark
