/*
 * Reads typed values out of a JSON object so that callers can fill a record field by field. A
 * typed read first asks has(), so an absent key succeeds without touching the output; it then
 * checks the value and either assigns it or ends in fail(), which records the message. The
 * optional variants wrap the plain ones, and both point readers share pointFrom(). Because the
 * reads return a bool, callers can chain them with && and stop at the first bad field.
 */
#include "Annotation/JsonFields.h"

#include <cmath>

#include <QJsonArray>

namespace glimark {

namespace {

// Standard alphabet with padding only: no whitespace, no URL alphabet, no missing '='. Checked
// character by character, so text of any length is judged in one linear pass.
bool isPaddedBase64(const QString &text)
{
    const qsizetype size = text.size();
    if (size % 4 != 0)
        return false;
    const auto isAlphabet = [](char16_t c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'+'
            || c == u'/';
    };
    qsizetype padding = 0;
    // At most two trailing '=' count as padding, and what precedes them must be alphabet
    // characters. "QQ==" gives padding 2 and dataEnd 2 and passes; "Q===" leaves a '=' at index 1
    // and is refused. Empty text passes and decodes to no bytes.
    if (size > 0 && text.at(size - 1) == u'=')
        padding = size > 1 && text.at(size - 2) == u'=' ? 2 : 1;
    const qsizetype dataEnd = size - padding;
    for (qsizetype i = 0; i < dataEnd; ++i) {
        if (!isAlphabet(text.at(i).unicode()))
            return false;
    }
    return true;
}

} // namespace

// The object is held by value, but `error` is only a pointer: when given, it must outlive this
// reader.
JsonFields::JsonFields(const QJsonObject &object, QString *error)
    : m_object(object)
    , m_error(error)
{ }

bool JsonFields::has(const QString &key) const
{
    const QJsonValue v = m_object.value(key);
    return !v.isUndefined() && !v.isNull();
}

// Both arguments are filled in by one arg() call, so a "%2" inside the key is not replaced in
// turn. A later failure overwrites the earlier message.
bool JsonFields::fail(const QString &key, const QString &what)
{
    if (m_error)
        *m_error = QStringLiteral("\"%1\": %2").arg(key, what);
    return false;
}

bool JsonFields::readDouble(const QString &key, double &out)
{
    if (!has(key))
        return true;
    const QJsonValue v = value(key);
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        return fail(key, QStringLiteral("expected a number"));
    out = v.toDouble();
    return true;
}

bool JsonFields::readOptionalDouble(const QString &key, std::optional<double> &out)
{
    // readDouble() also returns true for an absent key. Without this check the placeholder 0 would
    // be stored in `out`, and absent could no longer be told from a real 0.
    if (!has(key))
        return true;
    double d = 0;
    if (!readDouble(key, d))
        return false;
    out = d;
    return true;
}

bool JsonFields::readBool(const QString &key, bool &out)
{
    if (!has(key))
        return true;
    const QJsonValue v = value(key);
    if (!v.isBool())
        return fail(key, QStringLiteral("expected true or false"));
    out = v.toBool();
    return true;
}

bool JsonFields::readOptionalBool(const QString &key, std::optional<bool> &out)
{
    if (!has(key))
        return true;
    bool b = false;
    if (!readBool(key, b))
        return false;
    out = b;
    return true;
}

bool JsonFields::readString(const QString &key, QString &out)
{
    if (!has(key))
        return true;
    const QJsonValue v = value(key);
    if (!v.isString())
        return fail(key, QStringLiteral("expected a string"));
    out = v.toString();
    return true;
}

bool JsonFields::readOptionalString(const QString &key, std::optional<QString> &out)
{
    if (!has(key))
        return true;
    QString s;
    if (!readString(key, s))
        return false;
    out = s;
    return true;
}

std::optional<QPointF> JsonFields::pointFrom(const QJsonValue &v)
{
    if (!v.isArray())
        return std::nullopt;
    const QJsonArray a = v.toArray();
    // Elements past the second are ignored: [3, 4, 9] reads as (3, 4).
    if (a.size() < 2 || !a.at(0).isDouble() || !a.at(1).isDouble())
        return std::nullopt;
    const double x = a.at(0).toDouble();
    const double y = a.at(1).toDouble();
    if (!std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    return QPointF(x, y);
}

bool JsonFields::readPoint(const QString &key, QPointF &out)
{
    if (!has(key))
        return true;
    auto p = pointFrom(value(key));
    if (!p)
        return fail(key, QStringLiteral("expected an array of two numbers"));
    out = *p;
    return true;
}

bool JsonFields::readPoints(const QString &key, QList<QPointF> &out)
{
    if (!has(key))
        return true;
    const QJsonValue v = value(key);
    if (!v.isArray())
        return fail(key, QStringLiteral("expected an array of points"));
    const QJsonArray a = v.toArray();
    // Collected in a local list so that a bad element halfway leaves `out` whole. A present but
    // empty array does replace `out` with an empty list.
    QList<QPointF> points;
    points.reserve(a.size());
    for (const QJsonValue &element : a) {
        auto p = pointFrom(element);
        if (!p)
            return fail(key, QStringLiteral("expected an array of points"));
        points.append(*p);
    }
    out = std::move(points);
    return true;
}

bool JsonFields::readBase64(const QString &key, std::optional<QByteArray> &out)
{
    if (!has(key))
        return true;
    const QJsonValue v = value(key);
    if (!v.isString())
        return fail(key, QStringLiteral("expected Base64 text"));
    const QString text = v.toString();
    if (!isPaddedBase64(text))
        return fail(key, QStringLiteral("expected Base64 text"));
    // The check above leaves only ASCII, so toLatin1() loses nothing.
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return fail(key, QStringLiteral("expected Base64 text"));
    out = std::move(decoded.decoded);
    return true;
}

} // namespace glimark
