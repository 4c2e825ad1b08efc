#include <gtest/gtest.h>

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QTest>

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

#include "ScreenReaderStatusTest.moc"
