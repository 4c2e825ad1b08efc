#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include "../PrivateBus.h"
#include "Platform/BusObjectThread.h"

namespace glimark {

namespace {

// The face of a bus object whose one method hands its work to `context`; the work answers with
// the thread it ran on.
class FrontAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "local.Front")

public:
    FrontAdaptor(QObject *context, const QDBusConnection &bus, QObject *parent)
        : QDBusAbstractAdaptor(parent)
        , m_context(context)
        , m_bus(bus)
    { }

    std::atomic<QThread *> calledOn { nullptr };

public Q_SLOTS:
    void Run(const QDBusMessage &message)
    {
        calledOn = QThread::currentThread();
        answerInThreadOf(m_context, m_bus, message, [message] {
            return message.createReply(QVariant::fromValue(reinterpret_cast<quintptr>(QThread::currentThread())));
        });
    }

private:
    QObject *m_context;
    QDBusConnection m_bus;
};

// A bus object at `path` on a thread of its own, whose work goes to `context`.
FrontAdaptor *putOnTheBus(BusObjectThread &thread, const QDBusConnection &bus, const QString &path, QObject *context)
{
    auto *object = new QObject;
    auto *front = new FrontAdaptor(context, bus, object);
    return thread.registerObject(bus, path, object) ? front : nullptr;
}

class BusObjectThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server = QDBusConnection::connectToBus(bus.address(), kServer);
        client = QDBusConnection::connectToBus(bus.address(), kClient);
        ASSERT_TRUE(server.isConnected() && client.isConnected());
    }
    void TearDown() override
    {
        QDBusConnection::disconnectFromBus(kServer);
        QDBusConnection::disconnectFromBus(kClient);
    }

    QDBusPendingCall call(const QString &path) const
    {
        const QDBusMessage message = QDBusMessage::createMethodCall(
            server.baseService(), path, QStringLiteral("local.Front"), QStringLiteral("Run"));
        return client.asyncCall(message, 20000);
    }

    static inline const QString kServer = QStringLiteral("bus-object-server");
    static inline const QString kClient = QStringLiteral("bus-object-client");
    test::PrivateBus bus;
    QDBusConnection server { QString() };
    QDBusConnection client { QString() };
};

} // namespace

// The call comes to the object's own thread; its work runs in the context's, which answers it.
TEST_F(BusObjectThreadTest, TheCallComesToItsThread_TheWorkRunsInTheContextsAndAnswers)
{
    QObject context;
    BusObjectThread thread(QStringLiteral("test bus object"));
    FrontAdaptor *front = putOnTheBus(thread, server, QStringLiteral("/front"), &context);
    ASSERT_NE(front, nullptr);
    QDBusPendingCall pending = call(QStringLiteral("/front"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }, 30000));
    const QDBusMessage reply = pending.reply();
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_EQ(reply.arguments().value(0).value<quintptr>(), reinterpret_cast<quintptr>(QThread::currentThread()));
    EXPECT_NE(front->calledOn.load(), nullptr);
    EXPECT_NE(front->calledOn.load(), QThread::currentThread());
}

// Work still queued when its context goes (the program ending) is answered at once with an error,
// not left for the caller's time-out.
TEST_F(BusObjectThreadTest, WorkDroppedWithItsContext_IsAnsweredAsAnObjectGone)
{
    auto context = std::make_unique<QObject>();
    BusObjectThread thread(QStringLiteral("test bus object"));
    FrontAdaptor *front = putOnTheBus(thread, server, QStringLiteral("/front"), context.get());
    ASSERT_NE(front, nullptr);
    QDBusPendingCall pending = call(QStringLiteral("/front"));
    // Once the object has been called its work waits for this thread's events, which are not handled.
    QElapsedTimer clock;
    clock.start();
    while (front->calledOn.load() == nullptr && clock.elapsed() < 30000)
        QThread::msleep(5);
    ASSERT_NE(front->calledOn.load(), nullptr) << "the object was never called";
    context.reset();
    pending.waitForFinished();
    EXPECT_EQ(pending.error().name().toStdString(), "org.freedesktop.DBus.Error.UnknownObject")
        << pending.error().message().toStdString();
}

} // namespace glimark

#include "BusObjectThreadTest.moc"
