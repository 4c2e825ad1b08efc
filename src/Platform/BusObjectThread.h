#pragma once

#include <functional>
#include <memory>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QPointer>
#include <QString>
#include <QThread>

namespace glimark {

// A thread of its own for one object on the bus. The bus hands a call to the thread of the object
// registered at its path, so what that object answers by itself (a call refused for its arguments,
// an unknown method, introspection) is answered while the main thread is busy or waits on the X
// server; what needs the main thread goes there through answerInThreadOf().
class BusObjectThread
{
public:
    explicit BusObjectThread(const QString &name);
    // Takes the object off the bus, ends the thread and deletes the object.
    ~BusObjectThread();

    BusObjectThread(const BusObjectThread &) = delete;
    BusObjectThread &operator=(const BusObjectThread &) = delete;

    // Moves `object`, which must have no parent, to the thread (its adaptors go with it) and puts
    // it on `bus` at `path`; the object is owned here from now on. False when the bus refuses it.
    bool registerObject(const QDBusConnection &bus, const QString &path, QObject *object);
    // Takes the object off the bus: a later call of its path finds nothing there.
    void unregisterObject();

private:
    QThread m_thread;
    QPointer<QObject> m_object;
    QDBusConnection m_bus { QString() };
    QString m_path;
};

// On a bus object's thread, for the call it is handling: the call's answer waits while `work` runs
// in the thread of `context`, and is the message `work` returns. A call whose work never runs
// (`context` went first) is answered as a call of an object that is no longer there.
void answerInThreadOf(
    QObject *context, const QDBusConnection &bus, const QDBusMessage &call, std::function<QDBusMessage()> work);

} // namespace glimark
