/*
 * Decides whether an editor may go away, asking the user only when unsaved work would be lost.
 * run() first consults isAtRisk(), then puts the question through the Prompt and turns the answer
 * into proceed or cancel, leaving the saving itself to the Saver callback. The prompt is held by
 * reference and must outlive the alert, while the callbacks are moved in.
 */
#include "Editor/UnsavedChangesAlert.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "Editing/AnnotationStore.h"

namespace glimark {

namespace {

class MessageBoxPrompt final : public UnsavedChangesAlert::Prompt
{
public:
    // Blocks in exec() until the box is answered. Without a window, the active one becomes the
    // parent.
    UnsavedChangesAlert::Choice ask(QWidget *window) override
    {
        // lupdate reads the context only from the full call, so the texts spell it out.
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
            QCoreApplication::translate("UnsavedChangesAlert", "Do you want to save your annotations?"),
            QMessageBox::NoButton, window ? window->window() : QApplication::activeWindow());
        box.setInformativeText(
            QCoreApplication::translate("UnsavedChangesAlert", "Your changes will be lost if you don't save them."));
        box.setWindowModality(Qt::ApplicationModal);
        QPushButton *save
            = box.addButton(QCoreApplication::translate("UnsavedChangesAlert", "Save\u2026"), QMessageBox::AcceptRole);
        QPushButton *cancel
            = box.addButton(QCoreApplication::translate("UnsavedChangesAlert", "Cancel"), QMessageBox::RejectRole);
        QPushButton *discard = box.addButton(
            QCoreApplication::translate("UnsavedChangesAlert", "Don't Save"), QMessageBox::DestructiveRole);
        box.setDefaultButton(save);
        box.setEscapeButton(cancel);
        // Set after the text, since setting a button's text replaces its shortcut.
        discard->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
        box.exec();
        if (box.clickedButton() == save)
            return UnsavedChangesAlert::Choice::save;
        if (box.clickedButton() == discard)
            return UnsavedChangesAlert::Choice::dontSave;
        // Anything but the two buttons above counts as cancel, the answer that gives nothing up.
        return UnsavedChangesAlert::Choice::cancel;
    }
};

} // namespace

std::unique_ptr<UnsavedChangesAlert::Prompt> UnsavedChangesAlert::Prompt::createMessageBox()
{
    return std::make_unique<MessageBoxPrompt>();
}

UnsavedChangesAlert::UnsavedChangesAlert(Prompt &prompt, Saver save, KeepsWork historyKeepsWork)
    : m_prompt(prompt)
    , m_save(std::move(save))
    , m_historyKeepsWork(std::move(historyKeepsWork))
{ }

bool UnsavedChangesAlert::isAtRisk(const AnnotationStore &store) const
{
    if (!store.hasUnsavedChanges())
        return false;
    // An empty callback means no history keeps the work, so every unsaved change is at risk.
    return !(m_historyKeepsWork && m_historyKeepsWork(&store));
}

UnsavedChangesAlert::Decision UnsavedChangesAlert::run(AnnotationStore &store, QWidget *window)
{
    if (!isAtRisk(store))
        return Decision::proceed;
    switch (m_prompt.ask(window)) {
    case Choice::dontSave:
        // Clears the mark so that a later run() on the same store proceeds without asking again.
        store.setHasUnsavedChanges(false);
        return Decision::proceed;
    // Only the Saver's result counts here; an empty Saver gives cancel.
    case Choice::save:
        // A cancelled panel or a failed write keeps the work: the window stays, the quit stops.
        return m_save && m_save(store) ? Decision::proceed : Decision::cancel;
    case Choice::cancel:
        break;
    }
    return Decision::cancel;
}

} // namespace glimark
