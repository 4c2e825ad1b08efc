#include "Editor/QuitCommand.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>

#include "Editing/AnnotationStore.h"
#include "Editor/EditorView.h"
#include "Editor/EditorWindowController.h"
#include "Editor/UnsavedChangesAlert.h"

namespace glimark {

QuitCommand::QuitCommand(EditorWindowController &editors, UnsavedChangesAlert &alert, QObject *parent)
    : QObject(parent)
    , m_editors(editors)
    , m_alert(alert)
    // Not QCoreApplication::quit(): that closes every window first and gives up when one refuses
    // (the windows that only hide on their close button do), with some windows already closed.
    // The user has agreed to quit by now; nothing may hold it back.
    , m_terminate([] { QCoreApplication::exit(0); })
{ }

bool QuitCommand::confirm()
{
    // A second request while the questions of the first are open (Ctrl+Q again, a logout) is
    // not a second round of questions.
    if (m_isAsking)
        return false;
    m_isAsking = true;
    bool confirmed = true;
    // Read once: windows saved or given up during the loop are not asked about again.
    const QList<EditorView *> windows = m_editors.dirtyWindows();
    for (EditorView *view : windows) {
        AnnotationStore *store = m_editors.store(view);
        if (!store)
            continue;
        m_editors.bringToFront(store);
        if (m_alert.run(*store, view) == UnsavedChangesAlert::Decision::cancel) {
            confirmed = false;
            break;
        }
    }
    m_isAsking = false;
    return confirmed;
}

bool QuitCommand::trigger(const std::function<void()> &afterConfirm)
{
    if (m_isQuitting)
        return true;
    if (!confirm())
        return false;
    // A signal may have ended the program while the questions were open.
    if (m_isQuitting)
        return true;
    commit(afterConfirm);
    return true;
}

void QuitCommand::quitWithoutAsking()
{
    if (m_isQuitting)
        return;
    commit({});
}

void QuitCommand::commit(const std::function<void()> &afterConfirm)
{
    m_isQuitting = true;
    Q_EMIT quitting();
    if (m_finishWork)
        m_finishWork();
    if (m_beforeExit)
        m_beforeExit();
    if (afterConfirm)
        afterConfirm();
    if (m_terminate)
        m_terminate();
}

QAction *QuitCommand::createAction(QObject *parent)
{
    auto *action = new QAction(QCoreApplication::translate("QuitCommand", "Quit Glimark"), parent);
    action->setShortcut(QKeySequence::Quit);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setMenuRole(QAction::QuitRole);
    connect(action, &QAction::triggered, this, [this] { trigger(); });
    return action;
}

void QuitCommand::commitData(QSessionManager &manager)
{
    if (!manager.allowsInteraction())
        return;
    const bool confirmed = confirm();
    manager.release();
    if (!confirmed)
        manager.cancel();
    else if (m_beforeExit)
        m_beforeExit();
}

void QuitCommand::installSessionHandler(QGuiApplication &application)
{
    connect(&application, &QGuiApplication::commitDataRequest, this, &QuitCommand::commitData, Qt::DirectConnection);
}

} // namespace glimark
