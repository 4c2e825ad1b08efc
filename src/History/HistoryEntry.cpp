/*
 * Converts a history record between its in-memory form and the JSON kept on disk. encoded() goes
 * through toJson(), while decoded() parses the bytes and hands the object to fromJson(), which
 * gives up on the whole record when a known field has the wrong type. Identifiers and dates are
 * written in one fixed form but read more loosely, so a lower-case identifier or a date with an
 * offset still loads and is written back in the fixed form. The functions share no state.
 */
#include "History/HistoryEntry.h"

#include <cmath>

#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>
#include <QTimeZone>

namespace glimark {

namespace {

// A JSON number that is a whole 64-bit integer; null and absent are handled by the caller.
std::optional<qint64> integerValue(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The upper bound is exclusive because 2^63 does not fit in a qint64 while -2^63 does, and
    // casting a double out of range is undefined. 3.0 passes as 3; 3.5 gives nothing.
    if (!std::isfinite(number) || number != std::trunc(number) || number < -9223372036854775808.0
        || number >= 9223372036854775808.0)
        return std::nullopt;
    return qint64(number);
}

// JSON null counts as a missing key, so both lead to the field's default.
bool isAbsent(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isUndefined() || value.isNull();
}

} // namespace

// Dates compare as moments, whatever their time zone, and an absent recognizedText differs from an
// empty one.
bool operator==(const HistoryEntry &a, const HistoryEntry &b)
{
    return a.id == b.id && a.title == b.title && a.created == b.created && a.modified == b.modified
        && a.pixelWidth == b.pixelWidth && a.pixelHeight == b.pixelHeight && a.recognizedText == b.recognizedText;
}

QString HistoryEntry::idString(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> HistoryEntry::parseID(const QString &text)
{
    // QUuid also accepts other spellings, such as the 38-character form in braces; the length
    // check keeps them out.
    if (text.size() != 36)
        return std::nullopt;
    const QUuid id = QUuid::fromString(text);
    // QUuid reports a failed parse as the null identifier, so the all-zero text, which is valid
    // here, has to be told apart from a failure.
    if (id.isNull() && text != QStringLiteral("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return id;
}

std::optional<QUuid> HistoryEntry::parseCanonicalID(const QString &text)
{
    const std::optional<QUuid> id = parseID(text);
    // Writing the identifier back and comparing accepts just the spelling that idString() makes;
    // one lower-case letter is enough to fail.
    if (!id || idString(*id) != text)
        return std::nullopt;
    return id;
}

QString HistoryEntry::formatDate(const QDateTime &date)
{
    // The "Z" is a quoted literal, so the conversion to UTC must come first. Fractions of a second
    // are dropped.
    return date.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'"));
}

std::optional<QDateTime> HistoryEntry::parseDate(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})[Tt](\\d{2}):(\\d{2}):(\\d{2})(?:([Zz])|([+-])(\\d{2}):(\\d{2}))$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern checks the shape alone. The ranges are checked by QDate and QTime, so
    // "2025-02-30" and a second of 60 both fail.
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    int offset = 0;
    // Group 7 is the "Z"; without it the offset applies. "-05:30" gives (5 * 60 + 30) * 60 * -1 =
    // -19800 seconds, so 09:00:00 there is returned as 14:30:00 UTC.
    if (match.captured(7).isEmpty()) {
        const int hours = match.captured(9).toInt();
        const int minutes = match.captured(10).toInt();
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        offset = (hours * 60 + minutes) * 60 * (match.captured(8) == QLatin1String("-") ? -1 : 1);
    }
    QDateTime result(date, time, QTimeZone(offset));
    if (!result.isValid())
        return std::nullopt;
    return result.toUTC();
}

QJsonObject HistoryEntry::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("id"), idString(id));
    object.insert(QStringLiteral("title"), title);
    object.insert(QStringLiteral("created"), formatDate(created));
    object.insert(QStringLiteral("modified"), formatDate(modified));
    object.insert(QStringLiteral("pixelWidth"), QJsonValue(pixelWidth));
    object.insert(QStringLiteral("pixelHeight"), QJsonValue(pixelHeight));
    // Leaving the key out keeps "not recognised yet" apart from an empty result when the record is
    // read back.
    if (recognizedText)
        object.insert(QStringLiteral("recognizedText"), *recognizedText);
    return object;
}

std::optional<HistoryEntry> HistoryEntry::fromJson(const QJsonObject &object)
{
    HistoryEntry entry;
    const QJsonValue id = object.value(QStringLiteral("id"));
    if (!id.isString())
        return std::nullopt;
    const std::optional<QUuid> parsed = parseID(id.toString());
    if (!parsed)
        return std::nullopt;
    entry.id = *parsed;

    const QString titleKey = QStringLiteral("title");
    if (!isAbsent(object, titleKey)) {
        if (!object.value(titleKey).isString())
            return std::nullopt;
        entry.title = object.value(titleKey).toString();
    }

    // True with `out` still empty means the key was absent, which leaves the default to the
    // caller; false means a value that cannot be used.
    auto readDate = [&object](const QString &key, std::optional<QDateTime> &out) {
        if (isAbsent(object, key))
            return true;
        const QJsonValue value = object.value(key);
        if (!value.isString())
            return false;
        out = parseDate(value.toString());
        return out.has_value();
    };
    std::optional<QDateTime> created;
    std::optional<QDateTime> modified;
    if (!readDate(QStringLiteral("created"), created) || !readDate(QStringLiteral("modified"), modified))
        return std::nullopt;
    // The history keeps whole seconds, so an entry read back writes and reads the same.
    entry.created = created.value_or(QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC));
    // With neither date in the record, both take the same time of reading.
    entry.modified = modified.value_or(entry.created);

    // Works like readDate, but an absent key leaves the field at its initial 0.
    auto readInteger = [&object](const QString &key, qint64 &out) {
        if (isAbsent(object, key))
            return true;
        const std::optional<qint64> value = integerValue(object.value(key));
        if (!value)
            return false;
        out = *value;
        return true;
    };
    if (!readInteger(QStringLiteral("pixelWidth"), entry.pixelWidth)
        || !readInteger(QStringLiteral("pixelHeight"), entry.pixelHeight))
        return std::nullopt;

    const QString textKey = QStringLiteral("recognizedText");
    if (!isAbsent(object, textKey)) {
        if (!object.value(textKey).isString())
            return std::nullopt;
        entry.recognizedText = object.value(textKey).toString();
    }
    return entry;
}

QByteArray HistoryEntry::encoded() const
{
    // QJsonObject keeps its keys sorted, so the output is in key order.
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
}

std::optional<HistoryEntry> HistoryEntry::decoded(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // A top-level array parses without error, hence the separate test for an object.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return fromJson(document.object());
}

} // namespace glimark
