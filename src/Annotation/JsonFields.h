#pragma once

#include <optional>

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPointF>
#include <QString>

namespace glimark {

// The fields of a stored JSON object (a document's annotation, a saved style, a frame). Missing
// and null both count as absent and leave the field as it was. A value of another type is refused:
// the read returns false, leaves the field alone, and names the key in `error`. Readers that
// tolerate a wrong type simply go on.
class JsonFields
{
public:
    explicit JsonFields(const QJsonObject &object, QString *error = nullptr);

    bool has(const QString &key) const;
    QJsonValue value(const QString &key) const { return m_object.value(key); }

    // Always false, so a reader can `return fail(…)`.
    bool fail(const QString &key, const QString &what);

    // JSON has no form for infinities; a number too large for a double is refused rather than
    // read as one that could never be written back.
    bool readDouble(const QString &key, double &out);
    bool readOptionalDouble(const QString &key, std::optional<double> &out);
    bool readBool(const QString &key, bool &out);
    bool readOptionalBool(const QString &key, std::optional<bool> &out);
    bool readString(const QString &key, QString &out);
    bool readOptionalString(const QString &key, std::optional<QString> &out);
    // [x, y]
    bool readPoint(const QString &key, QPointF &out);
    bool readPoints(const QString &key, QList<QPointF> &out);
    // Padded standard Base64 only.
    bool readBase64(const QString &key, std::optional<QByteArray> &out);

    // Enums that a newer version may extend: anything unreadable keeps what `out` holds.
    template <typename E, typename FromRaw> void readLenientEnum(const QString &key, E &out, FromRaw fromRaw) const
    {
        const QJsonValue v = value(key);
        if (!v.isString())
            return;
        if (std::optional<E> e = fromRaw(v.toString()))
            out = *e;
    }

    // [x, y] with two finite numbers.
    static std::optional<QPointF> pointFrom(const QJsonValue &v);

private:
    QJsonObject m_object;
    QString *m_error;
};

} // namespace glimark
