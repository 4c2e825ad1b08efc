#pragma once

#include <functional>
#include <memory>

#include <QStringList>

class QApplication;
class QMenu;

namespace glimark {

class AppShell;
class AutomationHistory;
class AutomationService;
class CaptureHistory;
class EditorWindowController;
class ScreenCaptureService;
class SingleInstance;
class TerminationSignals;
struct ProgramParts;

// The running program, wired once: makes the services that are not global (ProgramParts), then the
// capture service, the editors and their menus, the history, the shell, the settings window's
// services, the tray menu and the automation interface, and hands each the neighbours it calls.
// Made in ProgramParts.cpp, and nothing else installs services: what a part is given is read there.
class Program
{
public:
    Program(QApplication &app, SingleInstance &instance);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Opens the files named at start, runs the start-up sequence, then the action named on the
    // command line (none: empty).
    void start(const QStringList &paths, const QString &action);
    // Runs `then` once a file named at start is on screen (soon when none is).
    void afterOpenedFileShows(std::function<void()> then);

    // Deletes every top-level window that is left (main does so again once the program is gone).
    static void closeAllWindows();

private:
    SingleInstance &m_instance;
    // A logout's (or a terminal's) signal ends the program as Quit does, without asking. First, so
    // it goes last: a second signal while the program ends (its history writing, a recognition
    // stopping) ends nothing sooner.
    std::unique_ptr<TerminationSignals> m_signals;
    // The capture history, which the parts keep captures and editors in: it goes after them.
    std::unique_ptr<CaptureHistory> m_history;
    // The editor windows, which call into the parts and keep their work in the history.
    std::unique_ptr<EditorWindowController> m_editors;
    // First of the other owned members, so it goes after them: every other member and every window
    // calls into it.
    std::unique_ptr<ProgramParts> m_parts;
    std::unique_ptr<AppShell> m_shell;
    std::unique_ptr<QMenu> m_trayMenu;
    std::unique_ptr<AutomationHistory> m_automationHistory;
    std::unique_ptr<AutomationService> m_automation;
    ScreenCaptureService *m_capture = nullptr;
};

} // namespace glimark
