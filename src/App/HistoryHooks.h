#pragma once

namespace glimark {

class EditorWindowController;
class QuitCommand;

// Connects the capture history with the editor windows, the open and close paths and quitting.
void installHistoryHooks(EditorWindowController &editors, QuitCommand &quit);

} // namespace glimark
