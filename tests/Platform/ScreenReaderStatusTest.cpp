#include <gtest/gtest.h>

#include <optional>

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "../PrivateBus.h"
#include "Platform/ScreenReaderStatus.h"

using namespace glimark;

namespace {

// The accessibility bus's launcher as far as its flags go: org.a11y.Status, served by the test on a
// bus of its own and changed as a desktop's accessibility settings change it.
class FakeAccessibilityStatus : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Status")
    Q_PROPERTY(bool IsEnabled READ isEnabled)
    Q_PROPERTY(bool ScreenReaderEnabled READ screenReaderEnabled)

public:
    explicit FakeAccessibilityStatus(QObject *parent)
        : QDBusAbstractAdaptor(parent)
    { }

    bool isEnabled() const { return true; }
    bool screenReaderEnabled() const { return screenReader; }

    bool screenReader = false;
};

struct Launcher
{
    explicit Launcher(const QString &address, bool screenReader)
        : bus(QDBusConnection::connectToBus(address, QStringLiteral("launcher")))
    {
        status = new FakeAccessibilityStatus(&object);
        status->screenReader = screenReader;
        bus.registerObject(QString(ScreenReaderStatus::path), &object);
        bus.registerService(QString(ScreenReaderStatus::service));
    }
    ~Launcher()
    {
        bus.unregisterService(QString(ScreenReaderStatus::service));
        bus.unregisterObject(QString(ScreenReaderStatus::path));
        QDBusConnection::disconnectFromBus(QStringLiteral("launcher"));
    }
    // As the launcher announces it: the new value in the signal.
    void turn(bool on)
    {
        status->screenReader = on;
        QDBusMessage changed = QDBusMessage::createSignal(QString(ScreenReaderStatus::path),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
        changed << QString(ScreenReaderStatus::statusInterface)
                << QVariantMap { { QString(ScreenReaderStatus::property), on } } << QStringList();
        bus.send(changed);
    }

    QDBusConnection bus;
    QObject object;
    FakeAccessibilityStatus *status = nullptr;
};

// A launcher whose answers to reads of the flag wait for the test's word, so that a change it
// announces can overtake them.
class SlowLauncher : public QDBusVirtualObject
{
public:
    explicit SlowLauncher(const QString &address)
        : bus(QDBusConnection::connectToBus(address, QStringLiteral("slow-launcher")))
    {
        bus.registerVirtualObject(QString(ScreenReaderStatus::path), this);
        bus.registerService(QString(ScreenReaderStatus::service));
    }
    ~SlowLauncher() override
    {
        bus.unregisterService(QString(ScreenReaderStatus::service));
        bus.unregisterObject(QString(ScreenReaderStatus::path));
        QDBusConnection::disconnectFromBus(QStringLiteral("slow-launcher"));
    }

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override
    {
        if (message.interface() != u"org.freedesktop.DBus.Properties" || message.member() != u"Get")
            return false;
        reads.append(message);
        return true;
    }
    // Answers the oldest read waiting with the flag as `on`.
    void answer(bool on) { bus.send(reads.takeFirst().createReply(QVariant::fromValue(QDBusVariant(on)))); }
    // Announces a change: with its new value, or only that it changed (a client reads it again).
    void announce(std::optional<bool> on)
    {
        QDBusMessage changed = QDBusMessage::createSignal(QString(ScreenReaderStatus::path),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
        QVariantMap values;
        QStringList invalidated;
        if (on)
            values.insert(QString(ScreenReaderStatus::property), *on);
        else
            invalidated.append(QString(ScreenReaderStatus::property));
        changed << QString(ScreenReaderStatus::statusInterface) << values << invalidated;
        bus.send(changed);
    }
    // Returns once everything this launcher sent before has been handled by `client`'s receivers: the
    // answer to a ping it sends comes after them.
    bool flush(QDBusConnection &client)
    {
        const QDBusMessage pong = client.call(QDBusMessage::createMethodCall(bus.baseService(), QStringLiteral("/"),
            QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
        bool turned = false;
        QTimer::singleShot(0, [&turned] { turned = true; });
        return pong.type() == QDBusMessage::ReplyMessage && QTest::qWaitFor([&turned] { return turned; }, 10000);
    }

    QDBusConnection bus;
    QList<QDBusMessage> reads;
};

} // namespace

// Only the desktop's screen-reader flag counts; the flag that accessibility is on at all (which any
// client turns on) does not. It is followed as it changes and as the launcher comes and goes.
TEST(ScreenReaderStatusTest, FollowsTheDesktopsFlag_NotAccessibilityAsAWhole)
{
    test::PrivateBus privateBus;
    QDBusConnection client = QDBusConnection::connectToBus(privateBus.address(), QStringLiteral("client"));
    ASSERT_TRUE(client.isConnected());
    {
        ScreenReaderStatus status(client);
        EXPECT_FALSE(status.isOn()) << "no launcher: no screen reader";
        auto launcher = std::make_unique<Launcher>(privateBus.address(), true);
        EXPECT_TRUE(QTest::qWaitFor([&] { return status.isOn(); }, 10000)) << "a launcher that came later";
        launcher->turn(false);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !status.isOn(); }, 10000)) << "turned off";
        launcher->turn(true);
        EXPECT_TRUE(QTest::qWaitFor([&] { return status.isOn(); }, 10000)) << "turned on again";
        launcher.reset();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !status.isOn(); }, 10000)) << "the launcher went";
    }
    {
        // A desktop whose screen reader was on before the program started.
        Launcher launcher(privateBus.address(), true);
        ScreenReaderStatus status(client);
        EXPECT_TRUE(QTest::qWaitFor([&] { return status.isOn(); }, 10000)) << "read at the start";
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
}

// An answer to a read that a change announced meanwhile has overtaken is stale: it never undoes
// the change. Once while the first read at the start waits, once while a read that an announcement
// without its value asked for waits.
TEST(ScreenReaderStatusTest, AnAnswerOvertakenByAnAnnouncedChange_IsDropped)
{
    test::PrivateBus privateBus;
    QDBusConnection client = QDBusConnection::connectToBus(privateBus.address(), QStringLiteral("client"));
    ASSERT_TRUE(client.isConnected());
    {
        SlowLauncher launcher(privateBus.address());
        ScreenReaderStatus status(client);
        ASSERT_TRUE(QTest::qWaitFor([&] { return launcher.reads.size() == 1; }, 10000)) << "never read";

        launcher.announce(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return status.isOn(); }, 10000)) << "turned on";
        launcher.answer(false);
        ASSERT_TRUE(launcher.flush(client));
        EXPECT_TRUE(status.isOn()) << "the answer to the read at the start undid the change";

        launcher.announce(std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor([&] { return launcher.reads.size() == 1; }, 10000)) << "not read again";
        launcher.announce(false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !status.isOn(); }, 10000)) << "turned off";
        launcher.answer(true);
        ASSERT_TRUE(launcher.flush(client));
        EXPECT_FALSE(status.isOn()) << "the answer to the later read undid the change";
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
}

// Reading the flag never starts the launcher: on a desktop that runs none, starting it would turn
// the accessibility bus on for every program. The bus here could start one; it records each start.
TEST(ScreenReaderStatusTest, ReadingTheFlag_DoesNotStartTheLauncher)
{
    QTemporaryDir dir;
    const QString started = dir.filePath(QStringLiteral("started"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("services"))));
    {
        QFile service(dir.filePath(QStringLiteral("services/org.a11y.Bus.service")));
        ASSERT_TRUE(service.open(QIODevice::WriteOnly));
        service.write(QStringLiteral("[D-BUS Service]\nName=%1\nExec=/usr/bin/touch %2\n")
                          .arg(QString(ScreenReaderStatus::service), started)
                          .toUtf8());
        QFile config(dir.filePath(QStringLiteral("bus.conf")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(
            QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                           "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                           "<busconfig><type>session</type><listen>unix:tmpdir=%1</listen>"
                           "<servicedir>%1/services</servicedir><policy context=\"default\">"
                           "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/><allow own=\"*\"/>"
                           "</policy></busconfig>\n")
                .arg(dir.path())
                .toUtf8());
    }
    // The bus logs each start as it makes it, before it reads the next message.
    const QString log = dir.filePath(QStringLiteral("bus.log"));
    QProcess daemon;
    daemon.setStandardErrorFile(log);
    daemon.start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--config-file=") + dir.filePath(QStringLiteral("bus.conf")), QStringLiteral("--nofork"),
            QStringLiteral("--print-address=1") });
    ASSERT_TRUE(daemon.waitForStarted(5000));
    ASSERT_TRUE(QTest::qWaitFor([&daemon] { return daemon.canReadLine() || daemon.waitForReadyRead(100); }, 10000));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    const auto cleanUp = qScopeGuard([&daemon] {
        daemon.terminate();
        if (!daemon.waitForFinished(3000))
            daemon.kill();
        daemon.waitForFinished(2000);
    });
    QDBusConnection client = QDBusConnection::connectToBus(address, QStringLiteral("client"));
    ASSERT_TRUE(client.isConnected());
    {
        ScreenReaderStatus status(client);
        // A call of the test's, sent after the read on the same connection: the bus has handled the
        // read by the time it answers.
        const QDBusMessage id = client.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
            QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
        EXPECT_EQ(id.type(), QDBusMessage::ReplyMessage);
        QFile logged(log);
        ASSERT_TRUE(logged.open(QIODevice::ReadOnly));
        EXPECT_FALSE(logged.readAll().contains("Activating service")) << "the read started the launcher";
        EXPECT_FALSE(QFile::exists(started));
        EXPECT_FALSE(status.isOn());
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
}

#include "ScreenReaderStatusTest.moc"
