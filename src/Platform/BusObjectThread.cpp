#include "Platform/BusObjectThread.h"

#include <QDBusError>
#include <QMetaObject>

namespace glimark {

namespace {

// A call's one answer: the work's reply, or, when the work is dropped unrun (its context was
// deleted with the work still queued), the error the bus gives for an object that went away, so
// that the caller is not left waiting for its time-out.
class PendingAnswer
{
public:
    PendingAnswer(const QDBusConnection &bus, const QDBusMessage &call)
        : m_bus(bus)
        , m_call(call)
    { }
    ~PendingAnswer()
    {
        if (!m_answered)
            m_bus.send(m_call.createErrorReply(QDBusError::UnknownObject,
                QStringLiteral("No object at path %1: the program is ending").arg(m_call.path())));
    }
    PendingAnswer(const PendingAnswer &) = delete;
    PendingAnswer &operator=(const PendingAnswer &) = delete;

    void answer(const QDBusMessage &reply)
    {
        m_answered = true;
        m_bus.send(reply);
    }

private:
    QDBusConnection m_bus;
    QDBusMessage m_call;
    bool m_answered = false;
};

} // namespace

BusObjectThread::BusObjectThread(const QString &name)
{
    m_thread.setObjectName(name);
}

BusObjectThread::~BusObjectThread()
{
    unregisterObject();
    if (m_object)
        m_object->deleteLater();
    // The thread deletes what was left for later as it ends; calls it had not handled yet are
    // answered by the bus as calls of an object that is gone.
    m_thread.quit();
    m_thread.wait();
}

bool BusObjectThread::registerObject(const QDBusConnection &bus, const QString &path, QObject *object)
{
    Q_ASSERT(!m_object && object && !object->parent());
    if (!m_thread.isRunning())
        m_thread.start();
    // Moved before it is on the bus, so that no call reaches it on the main thread.
    object->moveToThread(&m_thread);
    m_object = object;
    m_bus = bus;
    if (!m_bus.registerObject(path, object, QDBusConnection::ExportAdaptors))
        return false;
    m_path = path;
    return true;
}

void BusObjectThread::unregisterObject()
{
    if (m_path.isEmpty())
        return;
    m_bus.unregisterObject(m_path);
    m_path.clear();
}

void answerInThreadOf(
    QObject *context, const QDBusConnection &bus, const QDBusMessage &call, std::function<QDBusMessage()> work)
{
    call.setDelayedReply(true);
    auto pending = std::make_shared<PendingAnswer>(bus, call);
    QMetaObject::invokeMethod(
        context, [pending, work = std::move(work)] { pending->answer(work()); }, Qt::QueuedConnection);
}

} // namespace glimark
