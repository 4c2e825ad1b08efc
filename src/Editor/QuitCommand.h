#pragma once

#include <functional>

#include <QObject>

class QAction;
class QGuiApplication;
class QSessionManager;

namespace glimark {

class EditorWindowController;
class UnsavedChangesAlert;

// Quitting the program. Qt offers no way to cancel a quit once it has begun, so every way out
// (the Quit command, the tray menu, a logout) goes through this command, which first asks about
// each editor with unsaved work, in the order the windows were opened, each brought to the front
// first; the first Cancel stops the quit and leaves the later windows unasked.
class QuitCommand : public QObject
{
    Q_OBJECT

public:
    QuitCommand(EditorWindowController &editors, UnsavedChangesAlert &alert, QObject *parent = nullptr);

    // Runs once the quit is committed and no new work is taken, before the exit steps: work that
    // was accepted before (captures under way) is finished here, within a bounded time.
    void setFinishWork(std::function<void()> finishWork) { m_finishWork = std::move(finishWork); }
    // Runs once the quit is confirmed, before the event loop ends (the history finishes its
    // writes here).
    void setBeforeExit(std::function<void()> beforeExit) { m_beforeExit = std::move(beforeExit); }
    // Ends the event loop; QCoreApplication::exit(0) unless a test replaces it.
    void setTerminate(std::function<void()> terminate) { m_terminate = std::move(terminate); }

    // Asks about every editor at risk; false at the first Cancel.
    bool confirm();
    // confirm(), then the exit steps and the end of the event loop. False when cancelled.
    // `afterConfirm` runs once the quit is committed, after the exit steps (a restart starts the
    // new process here, never before the user has agreed to quit). Once committed, no window can
    // hold the quit back, and a later trigger does nothing more.
    bool trigger(const std::function<void()> &afterConfirm = {});
    // The quit of a session that ends without the user at hand (a logout's or a terminal's
    // signal): nothing is asked, editors' unsaved work goes where the exit steps keep it (the
    // history), and the program ends as after trigger(). Also while questions of a quit are open.
    void quitWithoutAsking();
    // Whether a quit is under way: its questions are open, or it is committed. Meanwhile the
    // program takes no new work (a capture would hide the question and so cancel the quit).
    bool isQuitting() const { return m_isAsking || m_isQuitting; }

    // A "Quit" action on Ctrl+Q that triggers the command.
    QAction *createAction(QObject *parent);

    // Answers the session manager at logout: asks as confirm() does when it may interact, and
    // cancels the logout at the first Cancel.
    void commitData(QSessionManager &manager);
    void installSessionHandler(QGuiApplication &application);

Q_SIGNALS:
    // The quit is committed: the questions are answered, the exit steps come next.
    void quitting();

private:
    EditorWindowController &m_editors;
    UnsavedChangesAlert &m_alert;
    void commit(const std::function<void()> &afterConfirm);

    std::function<void()> m_finishWork;
    std::function<void()> m_beforeExit;
    std::function<void()> m_terminate;
    bool m_isAsking = false;
    bool m_isQuitting = false;
};

} // namespace glimark
