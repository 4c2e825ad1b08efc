#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QDBusServiceWatcher;

namespace glimark {

// Whether the desktop has its screen reader on: the flag "ScreenReaderEnabled" of the interface
// org.a11y.Status that the accessibility bus's launcher (org.a11y.Bus on the session bus) keeps.
// Other accessibility clients (a magnifier, an on-screen keyboard, a test tool) leave it off.
// The flag is read without waiting, then followed as the launcher announces its changes and as
// the launcher comes and goes; it counts as off until known and while no launcher runs.
class ScreenReaderStatus : public QObject
{
    Q_OBJECT

public:
    static constexpr QLatin1StringView service { "org.a11y.Bus" };
    static constexpr QLatin1StringView path { "/org/a11y/bus" };
    static constexpr QLatin1StringView statusInterface { "org.a11y.Status" };
    static constexpr QLatin1StringView property { "ScreenReaderEnabled" };

    explicit ScreenReaderStatus(const QDBusConnection &bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    bool isOn() const { return m_on; }

Q_SIGNALS:
    void changed(bool on);

private Q_SLOTS:
    void propertiesChanged(const QString &interfaceName, const QVariantMap &changed, const QStringList &invalidated);

private:
    void read();
    void set(bool on);

    QDBusConnection m_bus;
    QDBusServiceWatcher *m_watcher = nullptr;
    bool m_on = false;
    // Each read and each announced change counts; an answer to a read older than the latest
    // count is stale and dropped.
    quint64 m_generation = 0;
};

} // namespace glimark
