#include "Platform/ScreenReaderStatus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace glimark {

ScreenReaderStatus::ScreenReaderStatus(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    // Subscribed before the first read, so that no change can fall between the two.
    m_bus.connect(QString(service), QString(path), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"), this, SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    m_watcher = new QDBusServiceWatcher(QString(service), m_bus,
        QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this, &ScreenReaderStatus::read);
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        ++m_generation;
        set(false);
    });
    read();
}

void ScreenReaderStatus::read()
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        QString(service), QString(path), QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QString(statusInterface) << QString(property);
    // Asking must not start the launcher on a desktop that runs none: the watcher sees one come.
    get.setAutoStartService(false);
    const quint64 generation = ++m_generation;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        if (generation != m_generation)
            return;
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // No launcher, or one without the flag: nobody has turned a screen reader on.
        set(!reply.isError() && reply.value().variant().toBool());
    });
}

void ScreenReaderStatus::propertiesChanged(
    const QString &interfaceName, const QVariantMap &changed, const QStringList &invalidated)
{
    if (interfaceName != statusInterface)
        return;
    const auto value = changed.constFind(QString(property));
    if (value != changed.cend()) {
        ++m_generation;
        set(value->toBool());
    } else if (invalidated.contains(QString(property))) {
        read();
    }
}

void ScreenReaderStatus::set(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    Q_EMIT changed(on);
}

} // namespace glimark
