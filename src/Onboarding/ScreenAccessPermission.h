#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QStringList>

namespace glimark {

class QuitCommand;

// Whether the program may read the screen, as the welcome window's permission step tracks it.
// On X11 any client may read the screen, so the probe only fails without access to an X server
// (a Wayland session without XWayland, a refused connection); the other desktop steps stay so the
// window can guide the user when it does.
class ScreenAccessPermission : public QObject
{
    Q_OBJECT

public:
    enum class State { checking, ready, needed, waiting, grantedNeedsRelaunch };

    // The system's side: an asynchronous real probe (answers on a later turn), the current
    // answer without asking, the system's request, the settings page and the restart.
    struct System
    {
        std::function<void(QObject *context, std::function<void(bool granted)> done)> probe;
        std::function<bool()> preflight;
        std::function<void()> request;
        std::function<void()> openSettings;
        std::function<void()> relaunch;
    };

    static constexpr int kPollIntervalMs = 2000;

    // Empty members of `system` use the real ones.
    explicit ScreenAccessPermission(System system = {}, QObject *parent = nullptr);

    State state() const { return m_state; }
    bool hasProbed() const { return m_probedForReal; }
    bool hasRequested() const { return m_requested; }

    // The first arrival at the step probes; later ones do not.
    void probeOnce();
    void probeAgain();
    // Every two seconds while the window lives.
    void pollQuietly();
    void requestAccess();
    void relaunch();

    // The real probe: a 2 × 2 grab of the main screen that must succeed.
    static bool probeScreen();
    // The restart: our own executable, started without a shell once the quit is committed, told
    // to wait for this process to end first so two instances never share one history.
    static QStringList relaunchArguments(qint64 pid);
    static void relaunchProgram(QuitCommand &quit);

Q_SIGNALS:
    void stateChanged(glimark::ScreenAccessPermission::State state);

private:
    void setState(State state);

    System m_system;
    State m_state = State::checking;
    bool m_probedForReal = false;
    bool m_requested = false;
};

// Waits up to `timeoutMs` for the process `pid` to end (a relaunched instance waits for the old one).
bool waitForProcessExit(qint64 pid, int timeoutMs);

} // namespace glimark
