#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QString>

#include "Annotation/Tool.h"

class QKeyEvent;
class QWidget;
class QWindow;

namespace glimark {

// Switches tools with single letters typed on an editor (v select, a arrow, …) and opens the
// keyboard-shortcuts sheet with "?". It watches the key presses of the whole application and
// takes only those meant for its own editor; everything else goes on as usual.
class ToolKeyFilter : public QObject
{
    Q_OBJECT

public:
    // What is known about one key press, as the rules ask it.
    struct KeyFacts
    {
        bool isEnabled = true;
        bool isAutoRepeat = false;
        bool isInEditorWindow = true; // the editor is shown in a window, and the key was typed in it
        bool isKeyWindow = true;
        bool hasSheet = false; // a sheet or dialog is open over that window
        bool focusIsText = false; // a text field, text view or in-place text edit has the focus
        Qt::KeyboardModifiers modifiers;
        QString text; // the characters with the modifiers applied
        QString unmodifiedText; // the characters ignoring the modifiers
    };

    struct Decision
    {
        enum class Action { letThrough, showHelp, selectTool };
        Action action = Action::letThrough;
        std::optional<Tool> tool;
    };

    // The rules, in order; the first that matches decides.
    static Decision decide(const KeyFacts &facts);
    // The facts of `event`, typed into `target`, for the editor `editor`.
    static KeyFacts facts(const QKeyEvent &event, const QWindow *target, const QWidget *editor, bool isEnabled);
    // Whether a widget takes typed text.
    static bool isTextInput(const QWidget *widget);

    // Watches keys for `editor` until the filter or the editor goes away.
    explicit ToolKeyFilter(QWidget *editor);
    ~ToolKeyFilter() override;

    std::function<void(Tool)> onTool;
    std::function<void()> onHelp;
    // Asked for each key; a false answer lets every key through (while cropping).
    std::function<bool()> isEnabled;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_editor;
};

} // namespace glimark
