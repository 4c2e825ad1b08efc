#pragma once

#include <optional>

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUuid>

namespace glimark {

// One capture kept in the history: the record stored as "History.json" in its package and as an
// element of "index.json".
struct HistoryEntry
{
    QUuid id;
    QString title; // may be empty
    QDateTime created; // UTC, whole seconds
    QDateTime modified;
    qint64 pixelWidth = 0;
    qint64 pixelHeight = 0;
    // Absent: not recognised yet. Empty: recognition found nothing or was given up.
    std::optional<QString> recognizedText;

    friend bool operator==(const HistoryEntry &a, const HistoryEntry &b);

    // The canonical 36-character upper-case form that names the entry's files.
    static QString idString(const QUuid &id);
    // A canonical upper-case identifier, else nothing.
    static std::optional<QUuid> parseCanonicalID(const QString &text);
    // An identifier in either letter case, else nothing.
    static std::optional<QUuid> parseID(const QString &text);

    // "2025-03-01T09:05:07Z".
    static QString formatDate(const QDateTime &date);
    // An internet date-time ("Z" or a "+hh:mm" offset, whole seconds), else nothing.
    static std::optional<QDateTime> parseDate(const QString &text);

    QJsonObject toJson() const;
    // Missing optional keys take their defaults ("created": the time of reading); a missing "id"
    // or a value of the wrong type fails the record.
    static std::optional<HistoryEntry> fromJson(const QJsonObject &object);

    // Compact JSON with sorted keys.
    QByteArray encoded() const;
    static std::optional<HistoryEntry> decoded(const QByteArray &bytes);
};

} // namespace glimark
