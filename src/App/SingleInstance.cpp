#include "App/SingleInstance.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QLoggingCategory>
#include <QVariant>

#include "Automation/AutomationService.h"

Q_LOGGING_CATEGORY(lcInstance, "glimark.instance")

namespace glimark {

namespace {

constexpr int callTimeoutMs = 20000;

class HandOverAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.quorvanta.glimark.Instance")

public:
    explicit HandOverAdaptor(SingleInstance *instance)
        : QDBusAbstractAdaptor(instance)
        , m_instance(instance)
    { }

public Q_SLOTS:
    void Activate(const QDBusMessage &message)
    {
        if (refused(message))
            return;
        if (m_instance->onActivate)
            m_instance->onActivate();
    }
    void Open(const QStringList &paths, const QDBusMessage &message)
    {
        if (refused(message))
            return;
        for (const QString &path : paths) {
            // Three bytes a character at most: longer in characters is longer in bytes too.
            if (path.size() > SingleInstance::kMaxPathBytes
                || (path.size() * 3 > SingleInstance::kMaxPathBytes
                    && QFile::encodeName(path).size() > SingleInstance::kMaxPathBytes)) {
                message.setDelayedReply(true);
                QDBusConnection::sessionBus().send(message.createErrorReply(QString(SingleInstance::invalidPathError),
                    QCoreApplication::translate("SingleInstance", "A path is longer than any file's path can be.")));
                return;
            }
        }
        if (m_instance->onOpen)
            m_instance->onOpen(paths);
    }

private:
    bool refused(const QDBusMessage &message) const
    {
        if (!m_instance->refusesHandOvers || !m_instance->refusesHandOvers())
            return false;
        message.setDelayedReply(true);
        QDBusConnection::sessionBus().send(message.createErrorReply(QString(AutomationService::quittingError),
            AutomationService::errorMessage(AutomationService::Error::quitting)));
        return true;
    }

    SingleInstance *m_instance;
};

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{ }

SingleInstance::Role SingleInstance::claim()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCInfo(lcInstance) << "No session bus; running as the only instance.";
        return Role::alone;
    }
    new HandOverAdaptor(this);
    if (!bus.registerObject(QString(handOverPath), this, QDBusConnection::ExportAdaptors))
        qCWarning(lcInstance) << "Could not register the hand-over object:" << bus.lastError().message();
    if (bus.registerService(QString(serviceName)))
        return Role::first;
    bus.unregisterObject(QString(handOverPath));
    return Role::second;
}

bool SingleInstance::handOver(const QStringList &absolutePaths)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString(serviceName), QString(handOverPath),
        QString(handOverInterface), absolutePaths.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("Open"));
    if (!absolutePaths.isEmpty())
        call << absolutePaths;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, callTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        qCWarning(lcInstance).noquote() << "The running Glimark did not answer:" << reply.errorMessage();
        return false;
    }
    return true;
}

QString SingleInstance::callAutomation(const QString &method, const QStringList &arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString(serviceName), QString(AutomationService::objectPath),
        QString(AutomationService::interfaceName), method);
    for (const QString &argument : arguments)
        call << argument;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, callTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
    return {};
}

} // namespace glimark

#include "SingleInstance.moc"
