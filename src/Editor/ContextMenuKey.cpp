/*
 * Turns Shift+F10 into a keyboard context menu event for the focused widget. An event filter on
 * the application, which also owns it, catches the key press before the widget does and swallows
 * it once the menu event is sent.
 */
#include "Editor/ContextMenuKey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace glimark {

namespace {

class ContextMenuKeyFilter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // The modifiers must match exactly: Ctrl+Shift+F10 passes through.
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier)
            return false;
        QWidget *focus = QApplication::focusWidget();
        // An application filter sees the press at other receivers too; acting only at the focused
        // widget opens one menu.
        if (!focus || watched != focus)
            return false;
        // Like the Menu key: the menu opens at the widget, and an unhandled event goes to its parents.
        const QPoint local = focus->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, local, focus->mapToGlobal(local), key->modifiers());
        QApplication::sendEvent(focus, &menu);
        return true;
    }
};

} // namespace

void installContextMenuKey(QObject *application)
{
    application->installEventFilter(new ContextMenuKeyFilter(application));
}

} // namespace glimark
