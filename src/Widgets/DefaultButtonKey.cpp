/*
 * Lets a window's default button answer Return and Enter through an event filter on that window.
 * install() creates the filter as a child of the window, which therefore deletes it. A matching
 * key press clicks the first visible default button among the window's descendants, and the event
 * goes on as usual when there is none.
 */
#include "Widgets/DefaultButtonKey.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace glimark::DefaultButtonKey {

namespace {

// Sees the keys that reach the window itself: those typed with no control focused and those its
// controls let pass.
class Filter : public QObject
{
public:
    explicit Filter(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter on the number pad carries KeypadModifier, so that one is masked out; with Shift,
        // Ctrl or Alt held the key passes on.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        for (QPushButton *button : m_window->findChildren<QPushButton *>()) {
            if (button->isDefault() && button->isVisible()) {
                if (button->isEnabled())
                    button->click();
                return true;
            }
        }
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

void install(QWidget *window)
{
    if (window)
        new Filter(window);
}

} // namespace glimark::DefaultButtonKey
