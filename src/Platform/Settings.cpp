/*
 * Keeps settings in an INI file through QSettings and turns what is stored into typed values. The
 * converters at the top return nullopt for a value of the wrong shape. The `stored...` reads apply
 * them to the file's value alone; the `...Value` reads then try the registered default through the
 * same converter, and last the caller's fallback (`jsonValue` has none). Writes go to QSettings
 * first and then emit `valueChanged`, so an observer that reads at once gets the new value.
 */
#include "Platform/Settings.h"

#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonParseError>
#include <QSettings>
#include <QStandardPaths>

#include "Platform/PrivateFolder.h"

namespace glimark {

namespace {

std::optional<double> toDouble(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        const double d = v.toDouble();
        return std::isfinite(d) ? std::optional(d) : std::nullopt;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        // Qt parses the words "inf" and "nan" successfully, so the finite test is needed besides
        // `ok`.
        if (!ok || !std::isfinite(d))
            return std::nullopt;
        return d;
    }
    default:
        return std::nullopt;
    }
}

// Numbers are true when not zero, but text must be one of six words: the number 2 reads as true,
// the text "2" as absent.
std::optional<bool> toBool(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return v.toLongLong() != 0;
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString s = v.toString().trimmed().toLower();
        if (s == u"true" || s == u"1" || s == u"yes")
            return true;
        if (s == u"false" || s == u"0" || s == u"no")
            return false;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<qint64> toInt(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return v.toLongLong();
    case QMetaType::ULongLong:
        // A larger value would turn negative as qint64.
        if (v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return v.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // Doubles hold every whole number up to 2^53, about 9.007e15, so within 9.0e15 the
        // conversion is exact. 3.0 gives 3; 2.5 and 1e16 read as absent.
        if (!std::isfinite(d) || d != std::trunc(d) || std::abs(d) > 9.0e15)
            return std::nullopt;
        return qint64(d);
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        const qint64 i = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            return i;
        // "3.0" as written by a double setting still counts as an integer.
        if (auto d = toDouble(v); d && *d == std::trunc(*d) && std::abs(*d) <= 9.0e15)
            return qint64(*d);
        // Reached by "2.5", and by "9223372036854775808", one past the qint64 range: too large for
        // toLongLong, and beyond the 9.0e15 limit as a double.
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<QString> toString(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return v.toString();
    default:
        return std::nullopt;
    }
}

std::optional<QStringList> toStringList(const QVariant &v)
{
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList();
    if (v.typeId() == QMetaType::QVariantList) {
        QStringList out;
        // One item without a text form makes the whole list absent, rather than a shorter list.
        for (const QVariant &item : v.toList()) {
            auto s = toString(item);
            if (!s)
                return std::nullopt;
            out << *s;
        }
        return out;
    }
    // QSettings writes a one-element list as a plain string.
    if (v.typeId() == QMetaType::QString)
        return QStringList { v.toString() };
    return std::nullopt;
}

// Takes JSON only as text or bytes, the form `setJson` writes; text that is malformed or breaks
// off reads as absent, not as a partial document.
std::optional<QJsonDocument> toJson(const QVariant &v)
{
    QByteArray bytes;
    if (v.typeId() == QMetaType::QString)
        bytes = v.toString().toUtf8();
    else if (v.typeId() == QMetaType::QByteArray)
        bytes = v.toByteArray();
    else
        return std::nullopt;
    QJsonParseError error {};
    QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || doc.isNull())
        return std::nullopt;
    return doc;
}

QString defaultSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/glimark/glimark.conf");
}

} // namespace

// Restricting the modes is a best effort: if the folder or the open fails, the store is made all
// the same.
Settings::Settings(const QString &filePath, QObject *parent)
    : QObject(parent)
{
    // The file holds paths the user opened, so only its owner reads it. Made before Qt writes
    // it: Qt keeps the modes of a file it rewrites.
    if (!filePath.isEmpty() && PrivateFolder::makePath(QFileInfo(filePath).absolutePath())) {
        const QByteArray path = QFile::encodeName(filePath);
        // The mode 0600 applies only when the file is created here. O_NOFOLLOW makes the open fail
        // if the last path component is a symbolic link, so a linked file keeps its modes. Read
        // access is enough for fstat and fchmod, and without O_TRUNC the contents stay.
        const int fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            struct stat status;
            // Acts only on a regular file that grants something to group or others: 0644 & 0700
            // leaves 0600.
            if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 077) != 0)
                ::fchmod(fd, status.st_mode & 0700);
            ::close(fd);
        }
    }
    m_settings = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
}

// Defined here because the unique_ptr's deleter needs the complete QSettings, which the header
// only declares.
Settings::~Settings() = default;

Settings &Settings::shared()
{
    // Created on the first call and never deleted, so it can still be used while static objects
    // are destroyed at exit. The write QSettings does on destruction does not happen for it;
    // changes reach the file from the event loop or through `sync`.
    static Settings *instance = new Settings(defaultSettingsPath());
    return *instance;
}

QString Settings::filePath() const
{
    return m_settings->fileName();
}

// Merges: a key registered before takes the new value, the others stay.
void Settings::registerDefaults(const QVariantMap &defaults)
{
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
        m_defaults.insert(it.key(), it.value());
}

void Settings::registerDefault(const QString &key, const QVariant &value)
{
    m_defaults.insert(key, value);
}

std::optional<QVariant> Settings::registeredDefault(const QString &key) const
{
    auto it = m_defaults.constFind(key);
    if (it == m_defaults.cend())
        return std::nullopt;
    return *it;
}

bool Settings::isStored(const QString &key) const
{
    return m_settings->contains(key);
}

std::optional<QVariant> Settings::stored(const QString &key) const
{
    if (!m_settings->contains(key))
        return std::nullopt;
    return m_settings->value(key);
}

std::optional<bool> Settings::storedBool(const QString &key) const
{
    auto v = stored(key);
    return v ? toBool(*v) : std::nullopt;
}

std::optional<double> Settings::storedDouble(const QString &key) const
{
    auto v = stored(key);
    return v ? toDouble(*v) : std::nullopt;
}

std::optional<qint64> Settings::storedInt(const QString &key) const
{
    auto v = stored(key);
    return v ? toInt(*v) : std::nullopt;
}

std::optional<QString> Settings::storedString(const QString &key) const
{
    auto v = stored(key);
    return v ? toString(*v) : std::nullopt;
}

std::optional<QStringList> Settings::storedStringList(const QString &key) const
{
    auto v = stored(key);
    return v ? toStringList(*v) : std::nullopt;
}

std::optional<QJsonDocument> Settings::storedJson(const QString &key) const
{
    auto v = stored(key);
    return v ? toJson(*v) : std::nullopt;
}

// A stored value that does not convert counts as missing: with "maybe" stored and true registered,
// this returns true. The default goes through the same converter, so one of the wrong type gives
// way to the fallback. The four reads below work alike.
bool Settings::boolValue(const QString &key, bool fallback) const
{
    if (auto v = storedBool(key))
        return *v;
    if (auto d = registeredDefault(key); d && toBool(*d))
        return *toBool(*d);
    return fallback;
}

double Settings::doubleValue(const QString &key, double fallback) const
{
    if (auto v = storedDouble(key))
        return *v;
    if (auto d = registeredDefault(key); d && toDouble(*d))
        return *toDouble(*d);
    return fallback;
}

qint64 Settings::intValue(const QString &key, qint64 fallback) const
{
    if (auto v = storedInt(key))
        return *v;
    if (auto d = registeredDefault(key); d && toInt(*d))
        return *toInt(*d);
    return fallback;
}

// An empty stored string is a value and hides the default.
QString Settings::stringValue(const QString &key, const QString &fallback) const
{
    if (auto v = storedString(key))
        return *v;
    if (auto d = registeredDefault(key); d && toString(*d))
        return *toString(*d);
    return fallback;
}

QStringList Settings::stringListValue(const QString &key, const QStringList &fallback) const
{
    if (auto v = storedStringList(key))
        return *v;
    if (auto d = registeredDefault(key); d && toStringList(*d))
        return *toStringList(*d);
    return fallback;
}

// A registered default counts only if it is JSON as text or bytes.
std::optional<QJsonDocument> Settings::jsonValue(const QString &key) const
{
    if (auto v = storedJson(key))
        return v;
    if (auto d = registeredDefault(key))
        return toJson(*d);
    return std::nullopt;
}

// Emits even if the value is the same as before, so an observer that sets its own key on each call
// would loop.
void Settings::setValue(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
    Q_EMIT valueChanged(key);
}

void Settings::setJson(const QString &key, const QJsonDocument &document)
{
    m_settings->setValue(key, QString::fromUtf8(document.toJson(QJsonDocument::Compact)));
    Q_EMIT valueChanged(key);
}

// QSettings also removes the keys below this one (`key/...`), but the signal names `key` alone.
void Settings::remove(const QString &key)
{
    m_settings->remove(key);
    Q_EMIT valueChanged(key);
}

// Writes pending changes and takes in those other processes made to the file; no `valueChanged` is
// emitted for the latter.
void Settings::sync()
{
    m_settings->sync();
}

} // namespace glimark
