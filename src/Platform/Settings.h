#pragma once

#include <memory>
#include <optional>

#include <QJsonDocument>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "Platform/SettingsCatalogue.h"

class QSettings;

namespace glimark {

// The user's defaults: typed reads over an INI file, defaults registered in memory only,
// and one change signal that several windows can share a setting through.
//
// QSettings hands back strings once the file has been reloaded, so every read checks what
// is stored: a number that does not parse, or a value of the wrong shape, reads as absent
// and the registered default (or the caller's fallback) is used instead.
class Settings : public QObject
{
    Q_OBJECT

public:
    // A store backed by the given INI file.
    explicit Settings(const QString &filePath, QObject *parent = nullptr);
    ~Settings() override;

    // The user's own settings ("glimark/glimark.conf" under the XDG config folder).
    static Settings &shared();

    QString filePath() const;

    // Defaults live in memory only; registering never writes the file.
    void registerDefaults(const QVariantMap &defaults);
    void registerDefault(const QString &key, const QVariant &value);
    template <typename T> void registerDefault(const TypedSetting<T> &setting)
    {
        if constexpr (std::is_same_v<T, QLatin1StringView>)
            registerDefault(setting.name(), QString(setting.fallback));
        else
            registerDefault(setting.name(), QVariant::fromValue(setting.fallback));
    }
    std::optional<QVariant> registeredDefault(const QString &key) const;

    // True only when the file itself holds the key.
    bool isStored(const QString &key) const;

    // Typed reads of the stored value alone: absent when missing or of the wrong type.
    std::optional<bool> storedBool(const QString &key) const;
    std::optional<double> storedDouble(const QString &key) const;
    std::optional<qint64> storedInt(const QString &key) const;
    std::optional<QString> storedString(const QString &key) const;
    std::optional<QStringList> storedStringList(const QString &key) const;
    std::optional<QJsonDocument> storedJson(const QString &key) const;

    // Stored value, else the registered default, else the fallback.
    bool boolValue(const QString &key, bool fallback = false) const;
    double doubleValue(const QString &key, double fallback = 0) const;
    qint64 intValue(const QString &key, qint64 fallback = 0) const;
    QString stringValue(const QString &key, const QString &fallback = {}) const;
    QStringList stringListValue(const QString &key, const QStringList &fallback = {}) const;
    // The same reads with the catalogue's default as the fallback.
    bool value(const BoolSetting &setting) const { return boolValue(setting, setting.fallback); }
    qint64 value(const IntSetting &setting) const { return intValue(setting, setting.fallback); }
    double value(const DoubleSetting &setting) const { return doubleValue(setting, setting.fallback); }
    QString value(const TextSetting &setting) const { return stringValue(setting, QString(setting.fallback)); }
    // Structured settings are kept as compact JSON text.
    std::optional<QJsonDocument> jsonValue(const QString &key) const;

    // Enum settings are stored as their raw strings; `fromRaw` returns nullopt for unknown text.
    template <typename E, typename FromRaw> E enumValue(const QString &key, E fallback, FromRaw fromRaw) const
    {
        if (auto raw = storedString(key)) {
            if (std::optional<E> e = fromRaw(*raw))
                return *e;
        }
        if (auto def = registeredDefault(key)) {
            if (std::optional<E> e = fromRaw(def->toString()))
                return *e;
        }
        return fallback;
    }
    // An unknown raw text reads as the catalogue's default, which must be a known one.
    template <typename FromRaw> auto enumValue(const TextSetting &setting, FromRaw fromRaw) const
    {
        const auto fallback = fromRaw(QString(setting.fallback));
        Q_ASSERT(fallback);
        return enumValue(setting, *fallback, fromRaw);
    }

    void setValue(const QString &key, const QVariant &value);
    void setJson(const QString &key, const QJsonDocument &document);
    void remove(const QString &key);
    void sync();

    // Calls `onChange` (in `context`'s thread) whenever `key` is set or removed.
    template <typename Functor>
    QMetaObject::Connection observe(const QString &key, const QObject *context, Functor onChange)
    {
        return connect(this, &Settings::valueChanged, context, [key, onChange](const QString &changed) {
            if (changed == key)
                onChange();
        });
    }

Q_SIGNALS:
    void valueChanged(const QString &key);

private:
    std::optional<QVariant> stored(const QString &key) const;

    std::unique_ptr<QSettings> m_settings;
    QVariantMap m_defaults;
};

} // namespace glimark
