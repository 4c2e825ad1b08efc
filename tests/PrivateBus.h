#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTest>

#include "Platform/Settings.h"

namespace glimark::test {

// A session bus of the test's own, so that a program left running by another test can never
// take this test's launch as its second instance. The program started on it runs as after its
// first launch: its welcome window does not open by itself.
class PrivateBus
{
public:
    PrivateBus()
    {
        Settings::shared().setValue(QStringLiteral("showOnboardingOnLaunch"), false);
        Settings::shared().sync();
        m_daemon.start(QStringLiteral("dbus-daemon"),
            { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1") });
        m_daemon.waitForStarted(5000);
        QElapsedTimer clock;
        clock.start();
        while (!m_daemon.canReadLine() && clock.elapsed() < 10000)
            m_daemon.waitForReadyRead(200);
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(3000))
            m_daemon.kill();
        m_daemon.waitForFinished(2000);
    }

    QString address() const { return m_address; }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        return environment;
    }

    // Runs a program on this bus and returns its exit code, output and error output.
    struct Result
    {
        int exitCode = -1;
        QString output;
        QString error;
    };
    Result run(const QString &program, const QStringList &arguments, int timeoutMs = 20000) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(program, arguments);
        Result result;
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.output = QString::fromUtf8(process.readAllStandardOutput());
        result.error = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // Waits until a program owns `name` on this bus.
    bool waitForName(const QString &name, int timeoutMs = 20000) const
    {
        QElapsedTimer clock;
        clock.start();
        do {
            const Result owner = run(QStringLiteral("gdbus"),
                { QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                    QStringLiteral("org.freedesktop.DBus"), QStringLiteral("--object-path"),
                    QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("--method"),
                    QStringLiteral("org.freedesktop.DBus.NameHasOwner"), name },
                5000);
            if (owner.output.contains(QLatin1String("true")))
                return true;
            QTest::qWait(100);
        } while (clock.elapsed() < timeoutMs);
        return false;
    }

private:
    QProcess m_daemon;
    QString m_address;
};

} // namespace glimark::test
