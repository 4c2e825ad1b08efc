/*
 * Checks that asking for a file to be shown reaches the session bus as one ShowItems call carrying
 * the path as an encoded file URI. A fake object takes the freedesktop service name, records the
 * arguments it is called with and emits a signal that the test waits on. The test is skipped where
 * there is no session bus or where the name already has an owner.
 */
#include "Platform/FileManager.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QObject>
#include <QSignalSpy>
#include <QUrl>

namespace glimark {
namespace {

// Stands in for the desktop's file manager on the session bus.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList shownUris;
    QString startupId;

public Q_SLOTS:
    void ShowItems(const QStringList &uris, const QString &startup)
    {
        shownUris = uris;
        startupId = startup;
        // Emitted after both fields are stored, so a waiter woken by it reads the arguments of
        // this call.
        Q_EMIT shown();
    }

Q_SIGNALS:
    void shown();
};

TEST(FileManager, AsksTheFreedesktopFileManagerToShowTheItem)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "needs a session bus (dbus-run-session)";
    const QString service = QStringLiteral("org.freedesktop.FileManager1");
    if (bus.interface()->isServiceRegistered(service))
        GTEST_SKIP() << "a real file manager owns the name";

    FakeFileManager fake;
    ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fake,
        QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(service));
    // The spy has to be connected before the call: a delivery made inside showItems would
    // otherwise go uncounted, and the wait below would run out.
    QSignalSpy shown(&fake, &FakeFileManager::shown);

    FileManager::showItems({ QStringLiteral("/tmp/some folder/Glimark 2026-03-05 at 09.05.03.png") });

    // A call to a service of our own connection may be delivered before the call returns.
    if (shown.isEmpty()) {
        ASSERT_TRUE(shown.wait(5000));
    }
    EXPECT_EQ(fake.shownUris,
        QStringList { QStringLiteral("file:///tmp/some%20folder/Glimark%202026-03-05%20at%2009.05.03.png") });
    EXPECT_TRUE(fake.startupId.isEmpty());

    bus.unregisterService(service);
    bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
}

} // namespace
} // namespace glimark

#include "FileManagerTest.moc"
