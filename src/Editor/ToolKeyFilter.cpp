#include "Editor/ToolKeyFilter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>

#include "Platform/KeyRepeat.h"

namespace glimark {

ToolKeyFilter::Decision ToolKeyFilter::decide(const KeyFacts &facts)
{
    using Action = Decision::Action;
    const Decision through { Action::letThrough, std::nullopt };
    if (!facts.isEnabled || facts.isAutoRepeat || !facts.isInEditorWindow || !facts.isKeyWindow || facts.hasSheet
        || facts.focusIsText)
        return through;
    if (facts.modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return through;
    // Before the Shift rule: "?" is typed with Shift on most layouts.
    if (facts.text == QStringLiteral("?"))
        return { Action::showHelp, std::nullopt };
    if (facts.modifiers & Qt::ShiftModifier)
        return through;
    const QString letter = facts.unmodifiedText.toLower();
    if (letter.size() != 1)
        return through;
    for (Tool tool : allTools()) {
        if (menuShortcut(tool) == letter.front())
            return { Action::selectTool, tool };
    }
    return through;
}

bool ToolKeyFilter::isTextInput(const QWidget *widget)
{
    if (!widget)
        return false;
    if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget))
        return true;
    if (auto *edit = qobject_cast<const QTextEdit *>(widget))
        return !edit->isReadOnly() || (edit->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(widget))
        return !edit->isReadOnly() || (edit->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    if (auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->isEditable();
    // Anything else that takes composed text (an input method) takes typed letters too.
    return widget->testAttribute(Qt::WA_InputMethodEnabled);
}

ToolKeyFilter::KeyFacts ToolKeyFilter::facts(
    const QKeyEvent &event, const QWindow *target, const QWidget *editor, bool isEnabled)
{
    KeyFacts facts;
    facts.isEnabled = isEnabled;
    facts.isAutoRepeat = KeyRepeat::isRepeat(event);
    facts.modifiers = event.modifiers();
    facts.text = event.text();
    // Qt reports printable keys by their code point (upper case for letters), whatever the
    // modifiers: that is the key "ignoring modifiers". Special keys lie above the Unicode range.
    const int key = event.key();
    if (key > 0 && key < Qt::Key_Escape && !QChar::requiresSurrogates(char32_t(key)))
        facts.unmodifiedText = QString(QChar(key));
    // A key that produces several characters at once is not a letter.
    if (facts.text.size() > 1)
        facts.unmodifiedText = facts.text;

    // An editor in a hidden tab, or outside any window, has no window to type into.
    const QWidget *window = editor && editor->isVisible() ? editor->window() : nullptr;
    facts.isInEditorWindow = window && target && window->windowHandle() == target;
    facts.isKeyWindow = window && window->isActiveWindow() && QGuiApplication::focusWindow() == target;
    if (window) {
        const QWidget *modal = QApplication::activeModalWidget();
        facts.hasSheet = modal && modal != window;
        if (!facts.hasSheet) {
            for (const QDialog *dialog : window->findChildren<QDialog *>()) {
                if (dialog->isVisible() && dialog->isWindow()) {
                    facts.hasSheet = true;
                    break;
                }
            }
        }
        facts.focusIsText = isTextInput(window->focusWidget());
    }
    return facts;
}

ToolKeyFilter::ToolKeyFilter(QWidget *editor)
    : QObject(editor)
    , m_editor(editor)
{
    KeyRepeat::watch();
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

ToolKeyFilter::~ToolKeyFilter()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool ToolKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    // A key press reaches the window first, then the focus widget and its parents: decide once,
    // at the window, before any widget has seen it.
    if (event->type() != QEvent::KeyPress || !watched->isWindowType() || !m_editor)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const Decision decision
        = decide(facts(*key, static_cast<const QWindow *>(watched), m_editor, !isEnabled || isEnabled()));
    switch (decision.action) {
    case Decision::Action::letThrough:
        return false;
    case Decision::Action::showHelp:
        if (onHelp)
            onHelp();
        return true;
    case Decision::Action::selectTool:
        if (onTool && decision.tool)
            onTool(*decision.tool);
        return true;
    }
    return false;
}

} // namespace glimark
