// The quick-access card beside the desktop's accessibility bus: an accessibility client that is
// no screen reader must not keep the card on screen.
#include <gtest/gtest.h>

#include <csignal>

#include <QRegularExpression>
#include <QTest>

#include "RunningGlimark.h"

using namespace glimark::test;

namespace {

// The desktop's accessibility bus launcher on the program's session bus, with the daemon it
// starts; both go with it.
class AccessibilityBus
{
public:
    explicit AccessibilityBus(const PrivateBus &bus)
        : m_bus(bus)
    {
        m_launcher.setProcessEnvironment(bus.environment());
        // A process group of its own: its daemon ends with it.
        m_launcher.start(QStringLiteral("setsid"),
            { QStringLiteral("/usr/libexec/at-spi-bus-launcher"), QStringLiteral("--launch-immediately") });
        m_launcher.waitForStarted(5000);
    }
    ~AccessibilityBus()
    {
        if (m_launcher.processId() > 0)
            ::kill(-pid_t(m_launcher.processId()), SIGTERM);
        if (!m_launcher.waitForFinished(5000))
            m_launcher.kill();
        m_launcher.waitForFinished(2000);
    }

    bool waitUntilReady() const { return m_bus.waitForName(QStringLiteral("org.a11y.Bus")); }

    // Sets one of the launcher's flags, as the desktop's accessibility settings do.
    bool set(const QString &flag, bool on) const
    {
        return m_bus
                   .run(QStringLiteral("gdbus"),
                       { QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                           QStringLiteral("org.a11y.Bus"), QStringLiteral("--object-path"),
                           QStringLiteral("/org/a11y/bus"), QStringLiteral("--method"),
                           QStringLiteral("org.freedesktop.DBus.Properties.Set"), QStringLiteral("org.a11y.Status"),
                           flag, on ? QStringLiteral("<true>") : QStringLiteral("<false>") })
                   .exitCode
            == 0;
    }

    // Whether the process `pid` has a connection to the accessibility bus.
    bool isConnected(qint64 pid) const
    {
        const QString address = reply(m_bus.run(QStringLiteral("gdbus"),
            { QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                QStringLiteral("org.a11y.Bus"), QStringLiteral("--object-path"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("--method"), QStringLiteral("org.a11y.Bus.GetAddress") }));
        if (address.isEmpty())
            return false;
        const auto onBus = [&](const QString &method, const QString &argument = {}) {
            QStringList arguments { QStringLiteral("call"), QStringLiteral("--address"), address,
                QStringLiteral("--dest"), QStringLiteral("org.freedesktop.DBus"), QStringLiteral("--object-path"),
                QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("--method"),
                QStringLiteral("org.freedesktop.DBus.") + method };
            if (!argument.isEmpty())
                arguments.append(argument);
            return m_bus.run(QStringLiteral("gdbus"), arguments).output;
        };
        static const QRegularExpression uniqueName(QStringLiteral("':[0-9.]+'"));
        for (auto it = uniqueName.globalMatch(onBus(QStringLiteral("ListNames"))); it.hasNext();) {
            const QString name = it.next().captured().remove(QLatin1Char('\''));
            if (onBus(QStringLiteral("GetConnectionUnixProcessID"), name).contains(QStringLiteral("%1,").arg(pid)))
                return true;
        }
        return false;
    }

private:
    // The string in gdbus's "('…',)".
    static QString reply(const PrivateBus::Result &result)
    {
        const qsizetype open = result.output.indexOf(QLatin1Char('\''));
        const qsizetype close = result.output.lastIndexOf(QLatin1Char('\''));
        return open >= 0 && close > open ? result.output.mid(open + 1, close - open - 1) : QString();
    }

    const PrivateBus &m_bus;
    QProcess m_launcher;
};

} // namespace

// With the accessibility bus on and the program on it, but no screen reader running, the card
// leaves by itself as it does without any accessibility.
TEST(CardsBesideAccessibility, WithoutAScreenReader_TheCardLeavesByItself)
{
    // The program joins the accessibility bus as it would under a desktop that has it switched on.
    const bool wasSet = qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    const QByteArray was = qgetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    RunningGlimark glimark({}, RunningGlimark::Folders::own,
        { { QStringLiteral("showOnboardingOnLaunch"), false }, { QStringLiteral("appLanguage"), QStringLiteral("en") },
            { QStringLiteral("afterCaptureShow"), false }, { QStringLiteral("afterCaptureQuickAccess"), true } });
    if (wasSet)
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", was);
    else
        qunsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    ASSERT_TRUE(glimark.waitUntilReady());
    AccessibilityBus accessibility(glimark.bus());
    ASSERT_TRUE(accessibility.waitUntilReady()) << "no accessibility bus";
    ASSERT_TRUE(accessibility.set(QStringLiteral("IsEnabled"), true));
    ASSERT_TRUE(accessibility.set(QStringLiteral("ScreenReaderEnabled"), false));
    ASSERT_TRUE(waitFor([&] { return accessibility.isConnected(glimark.process().processId()); }))
        << "the program never joined the accessibility bus";

    // Away from where the card comes: a pointer resting on it keeps it.
    xdotool({ QStringLiteral("mousemove"), QStringLiteral("10"), QStringLiteral("10") });
    ASSERT_EQ(glimark.call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("editor") }).exitCode, 0);
    const QString card = glimark.waitForWindow(QStringLiteral("^Screenshot taken$"));
    ASSERT_FALSE(card.isEmpty()) << "no quick-access card";
    EXPECT_TRUE(waitFor([&] { return glimark.windows(QStringLiteral("^Screenshot taken$")).isEmpty(); }, 30000))
        << "the card stayed";
}
