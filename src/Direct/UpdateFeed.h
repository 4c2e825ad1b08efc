#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace glimark {

// A release announced by the update feed: a small JSON object signed with Ed25519. The program
// never downloads or runs anything itself; it shows the release's page.
struct UpdateRelease
{
    QString version;
    QUrl page;
    QString notes;
};

namespace UpdateFeed {

inline constexpr qsizetype kMaxFeedBytes = 64 * 1024;

// The release in `feed` when `signature` (Base64 of a detached Ed25519 signature over the exact
// feed bytes) verifies against `publicKey` (Base64, 32 bytes) and the feed is well formed:
// {"version": "1.2.3", "url": "https://…", "notes": "…"}. Otherwise nullopt and a reason.
std::optional<UpdateRelease> verify(
    const QByteArray &feed, const QByteArray &signature, const QByteArray &publicKey, QString *error = nullptr);

// Whether dotted version `candidate` is later than `current` ("1.10" > "1.9"); false for text
// that is not a dotted version.
bool isNewer(const QString &candidate, const QString &current);

} // namespace UpdateFeed

} // namespace glimark
