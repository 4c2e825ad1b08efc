#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>

#include "Platform/Settings.h"
#include "PrivateBus.h"
#include "TestSupport.h"

#ifndef GLIMARK_EXECUTABLE
#error "The test target defines GLIMARK_EXECUTABLE, the path of the program it starts."
#endif

namespace glimark::test {

// Waits, handling this process's events meanwhile, until `condition` holds; false when it never did.
inline bool waitFor(const std::function<bool()> &condition, int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(100);
    }
    return true;
}

// Runs xdotool and returns what it printed, trimmed; empty when it failed or took too long.
inline QString xdotool(const QStringList &arguments, int timeoutMs = 20000)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The visible windows that xdotool finds with `what` (such as "--name", a title pattern).
// A window that goes while xdotool looks at it ends the search with an X error and no output, as
// if nothing matched; such a search is made again until one runs over a display that held still.
inline QStringList visibleWindows(const QString &what, const QString &pattern)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QProcess search;
        search.start(
            QStringLiteral("xdotool"), { QStringLiteral("search"), QStringLiteral("--onlyvisible"), what, pattern });
        if (!search.waitForFinished(5000)) {
            search.kill();
            search.waitForFinished();
            return {};
        }
        const bool interrupted = search.readAllStandardError().contains("X Error");
        if (!interrupted || clock.elapsed() > 5000)
            return QString::fromUtf8(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
}

// The first visible window whose title matches `name`, waiting for it; empty when none came.
// Polls instead of using xdotool's own wait, which gives up when a window vanishes while it looks.
inline QString waitForWindow(const QString &name, int timeoutMs = 20000)
{
    QString found;
    waitFor(
        [&] {
            const QStringList windows = visibleWindows(QStringLiteral("--name"), name);
            found = windows.value(0);
            return !found.isEmpty();
        },
        timeoutMs);
    return found;
}

// The window's client area on screen, as the X server has it.
inline QRect windowGeometry(const QString &window)
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"), { QStringLiteral("-id"), window });
    info.waitForFinished(5000);
    QRect rect;
    for (const QString &raw : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        const int value = line.section(QLatin1Char(':'), 1).trimmed().toInt();
        if (line.startsWith(QLatin1String("Absolute upper-left X:")))
            rect.moveLeft(value);
        else if (line.startsWith(QLatin1String("Absolute upper-left Y:")))
            rect.moveTop(value);
        else if (line.startsWith(QLatin1String("Width:")))
            rect.setWidth(value);
        else if (line.startsWith(QLatin1String("Height:")))
            rect.setHeight(value);
    }
    return rect;
}

// Hands the program on `bus` no files, as a later start would hand it files: nothing opens, and
// the answer comes from the program's event loop (the quit's refusal while it quits).
inline PrivateBus::Result handOverNothing(const PrivateBus &bus)
{
    return bus.run(QStringLiteral("gdbus"),
        { QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
            QStringLiteral("com.quorvanta.glimark"), QStringLiteral("--object-path"),
            QStringLiteral("/com/quorvanta/glimark/Instance"), QStringLiteral("--method"),
            QStringLiteral("com.quorvanta.glimark.Instance.Open"), QStringLiteral("@as []") });
}

// The real program as a user starts it, on a session bus of the test's own (see PrivateBus), and
// ended with the test.
class RunningGlimark
{
public:
    static inline const QString busName = QStringLiteral("com.quorvanta.glimark");
    static inline const QString objectPath = QStringLiteral("/com/quorvanta/glimark");

    // The test process's settings, history and cache folders, or folders of its own as on a
    // first start (where the welcome window opens unless `settings` says otherwise).
    enum class Folders { shared, own };

    // Starts the program with `arguments`, `settings` stored for it first; its error output (its
    // log) goes to the file `errorLog` when one is named.
    explicit RunningGlimark(const QStringList &arguments = {}, Folders folders = Folders::shared,
        const QVariantMap &settings = {}, const QString &errorLog = {})
    {
        QProcessEnvironment environment = m_bus.environment();
        QString settingsPath = Settings::shared().filePath();
        if (folders == Folders::own) {
            m_folders = std::make_unique<QTemporaryDir>();
            for (const char *name : { "config", "data", "cache" }) {
                const QString folder = m_folders->filePath(QString::fromLatin1(name));
                environment.insert(QStringLiteral("XDG_%1_HOME").arg(QString::fromLatin1(name).toUpper()), folder);
            }
            settingsPath = m_folders->filePath(QStringLiteral("config/glimark/glimark.conf"));
        }
        if (!settings.isEmpty()) {
            QDir().mkpath(QFileInfo(settingsPath).absolutePath());
            std::unique_ptr<Settings> own = m_folders ? std::make_unique<Settings>(settingsPath) : nullptr;
            Settings &stored = own ? *own : Settings::shared();
            for (auto it = settings.cbegin(); it != settings.cend(); ++it)
                stored.setValue(it.key(), it.value());
            stored.sync();
        }
        m_settingsPath = settingsPath;
        start(environment, arguments, errorLog);
    }
    // Starts the program with its settings, history and cache folders in `home`, where they
    // outlive it: a later start finds what this one left (see homeSettingsPath()). `inChild` runs
    // in the child process before the program is started there (only what is safe after a fork).
    RunningGlimark(const QString &home, const QStringList &arguments, const std::function<void()> &inChild = {})
        : m_home(home)
    {
        if (inChild)
            m_process.setChildProcessModifier(inChild);
        QProcessEnvironment environment = m_bus.environment();
        for (const char *name : { "config", "data", "cache" }) {
            environment.insert(QStringLiteral("XDG_%1_HOME").arg(QString::fromLatin1(name).toUpper()),
                home + QLatin1Char('/') + QString::fromLatin1(name));
        }
        m_settingsPath = homeSettingsPath(home);
        start(environment, arguments);
    }
    // The settings file of a program started in `home`.
    static QString homeSettingsPath(const QString &home)
    {
        return home + QStringLiteral("/config/glimark/glimark.conf");
    }
    // Stores settings for a program started in `home`, before it starts: in English, no welcome.
    static void storeHomeSettings(const QString &home, const QVariantMap &values)
    {
        Settings settings(homeSettingsPath(home));
        settings.setValue(QStringLiteral("showOnboardingOnLaunch"), false);
        settings.setValue(QStringLiteral("appLanguage"), QStringLiteral("en"));
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
    }
    ~RunningGlimark()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        // Its windows must be off the screen before the next test looks at it.
        QSet<quint32> shown;
        for (const QString &window : windows())
            shown.insert(window.toUInt());
        leaveScreen(shown, [this] {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(2000);
        });
    }

    // Waits until the program owns its name on the bus.
    bool waitUntilReady(int timeoutMs = 20000) const { return m_bus.waitForName(busName, timeoutMs); }

    // Waits until its automation object is on the bus: it comes once start-up is over (the history
    // has loaded its folder, the save folder is tidied), the bus name before it.
    bool waitForAutomation(int timeoutMs = 30000) const
    {
        return waitFor(
            [this] {
                const PrivateBus::Result described = m_bus.run(QStringLiteral("gdbus"),
                    { QStringLiteral("introspect"), QStringLiteral("--session"), QStringLiteral("--dest"), busName,
                        QStringLiteral("--object-path"), objectPath });
                return described.output.contains(QLatin1String("com.quorvanta.glimark.Automation"));
            },
            timeoutMs);
    }

    // Calls one of its automation methods on the bus.
    PrivateBus::Result call(const QString &method, const QStringList &arguments = {}) const
    {
        return m_bus.run(QStringLiteral("gdbus"),
            QStringList { QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"), busName,
                QStringLiteral("--object-path"), objectPath, QStringLiteral("--method"),
                QStringLiteral("com.quorvanta.glimark.Automation.") + method }
                + arguments);
    }
    // A full-screen capture asked for over the bus, into the save folder: whether it was accepted.
    bool captureToFile() const
    {
        return call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("file") }).exitCode == 0;
    }

    // Whether its event loop has answered a call made now: a hand-over of no files, which opens
    // nothing. Everything the program had queued before the call (zero-time timers, posted events)
    // has run by then. (A call refused for what it carries says nothing of the kind: it is answered
    // on the bus object's own thread.)
    bool answersFromItsEventLoop() const { return handOverNothing(m_bus).exitCode == 0; }

    // Its visible top-level windows.
    QStringList windows() const
    {
        return visibleWindows(QStringLiteral("--pid"), QString::number(m_process.processId()));
    }

    // Its visible top-level windows whose titles match `name`.
    QStringList windows(const QString &name) const
    {
        const QStringList named = visibleWindows(QStringLiteral("--name"), name);
        QStringList both;
        for (const QString &window : windows()) {
            if (named.contains(window))
                both.append(window);
        }
        return both;
    }
    // Its first visible window whose title matches `name`, waiting for it; empty when none came.
    QString waitForWindow(const QString &name, int timeoutMs = 20000) const
    {
        QString found;
        waitFor(
            [&] {
                found = windows(name).value(0);
                return !found.isEmpty();
            },
            timeoutMs);
        return found;
    }

    // Whether it still runs. QProcess hears of its end only through this process's event loop or a
    // wait; a wait of no time takes an end that already came.
    bool isRunning() { return m_process.state() == QProcess::Running && !m_process.waitForFinished(0); }

    const PrivateBus &bus() const { return m_bus; }
    QProcess &process() { return m_process; }
    // Where its own folders are; empty when it shares the test process's.
    QString folder() const { return m_folders ? m_folders->path() : m_home; }
    // Its settings file: read it through a Settings of its own once the program has written.
    QString settingsPath() const { return m_settingsPath; }

private:
    void start(const QProcessEnvironment &environment, const QStringList &arguments, const QString &errorLog = {})
    {
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        if (!errorLog.isEmpty()) {
            m_process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
            m_process.setStandardErrorFile(errorLog);
        }
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(GLIMARK_EXECUTABLE), arguments);
        // QProcess counts it as started only once this process's event loop has read so, and a
        // test that finds it ready at its first look never turns that loop.
        if (!m_process.waitForStarted(20000))
            ADD_FAILURE() << "the program did not start: " << m_process.errorString().toStdString();
    }

    PrivateBus m_bus;
    std::unique_ptr<QTemporaryDir> m_folders;
    QString m_home;
    QString m_settingsPath;
    QProcess m_process;
};

} // namespace glimark::test
