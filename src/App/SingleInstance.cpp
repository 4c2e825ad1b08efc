/*
 * Decides whether this process is the running program, and carries a later start's work to the one
 * that is. claim() puts an object on the session bus and then asks for the service name; a process
 * that does not get the name uses the static calls to reach the one that did. Incoming calls
 * arrive on the bus thread, where path lengths are checked, and the rest runs on the instance's
 * thread, where its callbacks are used.
 */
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
#include "Platform/BusObjectThread.h"

Q_LOGGING_CATEGORY(lcInstance, "glimark.instance")

namespace glimark {

namespace {

// Both outgoing calls block for up to 20 seconds; after that the reply is an error message and is
// handled like any other failure.
constexpr int callTimeoutMs = 20000;

// Lives on the hand-over object's thread; what the instance does with a call runs on its own.
class HandOverAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.quorvanta.glimark.Instance")

public:
    HandOverAdaptor(SingleInstance *instance, const QDBusConnection &bus, QObject *parent)
        : QDBusAbstractAdaptor(parent)
        , m_instance(instance)
        , m_bus(bus)
    { }

public Q_SLOTS:
    // QtDBus fills in the trailing QDBusMessage itself, so on the bus this method takes no
    // arguments.
    void Activate(const QDBusMessage &message)
    {
        // The lambda keeps its own copy of the message, since it runs on another thread and this
        // slot's argument may be gone by then.
        answerInThreadOf(m_instance, m_bus, message, [instance = m_instance, message] {
            if (refuses(*instance))
                return quittingAnswer(message);
            // With no callback set the caller still gets a normal reply.
            if (instance->onActivate)
                instance->onActivate();
            return message.createReply();
        });
    }
    void Open(const QStringList &paths, const QDBusMessage &message)
    {
        // One path over the limit refuses the whole call, and none of its files is opened.
        // Encoding is skipped where the length settles it: 1365 characters make at most 4095 bytes
        // and pass, 1366 could make 4098 and are measured, and more than 4096 are refused
        // unmeasured.
        for (const QString &path : paths) {
            // Three bytes a character at most: longer in characters is longer in bytes too.
            if (path.size() > SingleInstance::kMaxPathBytes
                || (path.size() * 3 > SingleInstance::kMaxPathBytes
                    && QFile::encodeName(path).size() > SingleInstance::kMaxPathBytes)) {
                // Stops QtDBus from sending its own empty reply when the slot returns, so the
                // error below is the single answer.
                message.setDelayedReply(true);
                m_bus.send(message.createErrorReply(QString(SingleInstance::invalidPathError),
                    QCoreApplication::translate("SingleInstance", "A path is longer than any file's path can be.")));
                return;
            }
        }
        answerInThreadOf(m_instance, m_bus, message, [instance = m_instance, message, paths] {
            if (refuses(*instance))
                return quittingAnswer(message);
            if (instance->onOpen)
                instance->onOpen(paths);
            return message.createReply();
        });
    }

private:
    static bool refuses(const SingleInstance &instance)
    {
        return instance.refusesHandOvers && instance.refusesHandOvers();
    }
    static QDBusMessage quittingAnswer(const QDBusMessage &message)
    {
        return message.createErrorReply(QString(AutomationService::quittingError),
            AutomationService::errorMessage(AutomationService::Error::quitting));
    }

    SingleInstance *m_instance;
    QDBusConnection m_bus;
};

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{ }

// Defined here because the header only declares BusObjectThread, and the unique_ptr needs the
// complete type to delete it.
SingleInstance::~SingleInstance() = default;

SingleInstance::Role SingleInstance::claim()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCInfo(lcInstance) << "No session bus; running as the only instance.";
        return Role::alone;
    }
    // Has no parent, as Qt cannot move an object with a parent to another thread. The adaptor is
    // its child and goes with it.
    auto *face = new QObject;
    new HandOverAdaptor(this, bus, face);
    m_busThread = std::make_unique<BusObjectThread>(QStringLiteral("Hand-over bus"));
    if (!m_busThread->registerObject(bus, QString(handOverPath), face))
        qCWarning(lcInstance) << "Could not register the hand-over object:" << bus.lastError().message();
    // Comes after the object is registered: as soon as the name is visible, a later start may call
    // it. False means this process did not get the name.
    if (bus.registerService(QString(serviceName)))
        return Role::first;
    m_busThread.reset();
    return Role::second;
}

bool SingleInstance::handOver(const QStringList &absolutePaths)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString(serviceName), QString(handOverPath),
        QString(handOverInterface), absolutePaths.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("Open"));
    // The list goes in as one array argument, so two paths are still one argument;
    // callAutomation() adds each string as an argument of its own.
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
    // Falls back to the error's name, because an empty string would be read as success.
    if (reply.type() == QDBusMessage::ErrorMessage)
        return reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
    return {};
}

} // namespace glimark

#include "SingleInstance.moc"
