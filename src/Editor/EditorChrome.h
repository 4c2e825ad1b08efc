#pragma once

#include "Editor/EditorToolbar.h"
#include "Editor/EditorView.h"

namespace glimark {

class EditorStatusBar;
class EditorWindowController;
class QuitCommand;
class ToolKeyFilter;

// Dresses an editor view for its window: the window toolbar above it, the items of its status
// bar, the single-letter tool keys with "?" for the shortcuts sheet, and the Quit command.
class EditorChrome
{
public:
    EditorChrome() = delete;

    struct Parts
    {
        EditorToolbar *toolbar = nullptr;
        EditorStatusBar *statusBar = nullptr;
        ToolKeyFilter *toolKeys = nullptr;
    };

    // Adds the pieces to `view`; `quit` may be null (no Quit command in the window).
    static Parts attach(EditorView *view, QuitCommand *quit = nullptr, EditorToolbar::Services services = {});

    // Dresses every editor `controller` opens from now on. A new window grows by the toolbar's
    // height, which the controller's chrome allowances do not count, so the canvas keeps the
    // room it was fitted to; an editor joining a tab refits its first zoom instead. Every toolbar
    // gets `services` (the program hands in what lies above the editor, such as its captures).
    static void install(
        EditorWindowController &controller, QuitCommand *quit = nullptr, EditorToolbar::Services services = {});

    // Builds the keyboard-shortcuts sheet for an editor view.
    static EditorViewParts::SheetBuilder shortcutsSheet();
};

} // namespace glimark
