/*
 * Tracks whether the screen can be read as a small state machine, reaching the system through
 * replaceable functions. A probe moves the state from checking to ready or needed; requestAccess()
 * moves it to waiting, and pollQuietly() notices access being lost while ready or gained while
 * waiting. Changes are announced through stateChanged. The static relaunch helpers and
 * waitForProcessExit() form the two ends of a restart: the new process is given the old one's pid
 * and can wait for it to end.
 */
#include "Onboarding/ScreenAccessPermission.h"

#include <csignal>
#include <cerrno>
#include <thread>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTimer>

#include "Editor/QuitCommand.h"

namespace glimark {

ScreenAccessPermission::ScreenAccessPermission(System system, QObject *parent)
    : QObject(parent)
    , m_system(std::move(system))
{
    if (!m_system.probe) {
        m_system.probe = [](QObject *context, std::function<void(bool)> done) {
            // The answer is put off to a later event loop turn, and destroying the context object
            // first cancels it.
            QTimer::singleShot(0, context, [done] { done(probeScreen()); });
        };
    }
    if (!m_system.preflight)
        m_system.preflight = &ScreenAccessPermission::probeScreen;
    if (!m_system.request)
        m_system.request = [] {};
    if (!m_system.openSettings) {
        m_system.openSettings = [] {
            QMessageBox::information(nullptr, QCoreApplication::translate("ScreenAccessPermission", "Screen Recording"),
                QCoreApplication::translate("ScreenAccessPermission",
                    "This desktop has no screen-recording setting: Glimark reads the screen through the X server. "
                    "If capturing fails, sign in to an X11 session (not Wayland) and reopen Glimark."));
        };
    }
}

void ScreenAccessPermission::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged(state);
}

void ScreenAccessPermission::probeOnce()
{
    if (m_probedForReal)
        return;
    m_probedForReal = true;
    probeAgain();
}

void ScreenAccessPermission::probeAgain()
{
    setState(State::checking);
    QPointer<ScreenAccessPermission> self(this);
    m_system.probe(this, [self](bool granted) {
        // A late answer still wins over whatever happened meanwhile.
        if (self)
            self->setState(granted ? State::ready : State::needed);
    });
}

void ScreenAccessPermission::pollQuietly()
{
    // In the other states the poll must not interfere: checking waits for its probe, while needed
    // and grantedNeedsRelaunch change only through a probe's answer or a new request.
    if (m_state != State::ready && m_state != State::waiting)
        return;
    const bool granted = m_system.preflight();
    if (m_state == State::ready && !granted)
        setState(State::needed);
    else if (m_state == State::waiting && granted)
        setState(State::grantedNeedsRelaunch);
}

void ScreenAccessPermission::requestAccess()
{
    if (!m_requested && !m_system.preflight()) {
        m_requested = true;
        m_system.request();
    }
    m_system.openSettings();
    // Assigned directly, so a second request while already waiting still emits, which setState()
    // would suppress.
    m_state = State::waiting;
    Q_EMIT stateChanged(m_state);
}

void ScreenAccessPermission::relaunch()
{
    if (m_system.relaunch)
        m_system.relaunch();
}

bool ScreenAccessPermission::probeScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    const QPixmap grab = const_cast<QScreen *>(screen)->grabWindow(0, 0, 0, 2, 2);
    return !grab.isNull() && grab.width() >= 1;
}

QStringList ScreenAccessPermission::relaunchArguments(qint64 pid)
{
    return { QStringLiteral("--wait-for-pid"), QString::number(pid) };
}

void ScreenAccessPermission::relaunchProgram(QuitCommand &quit)
{
    // 0.15 s lets the button's click finish before the quit questions start.
    QTimer::singleShot(150, &quit, [&quit] {
        quit.trigger([] {
            QProcess::startDetached(
                QCoreApplication::applicationFilePath(), relaunchArguments(QCoreApplication::applicationPid()));
        });
    });
}

bool waitForProcessExit(qint64 pid, int timeoutMs)
{
    // kill() treats zero and negative pids as process groups, so they count as already ended.
    if (pid <= 0)
        return true;
    QElapsedTimer timer;
    timer.start();
    // Signal 0 only tests for existence. EPERM means the process exists but may not be signalled
    // by this user; errno is read only after kill() fails.
    while (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) {
        if (timer.elapsed() >= timeoutMs)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

} // namespace glimark
