#pragma once

#include <optional>

#include <QImage>
#include <QString>

namespace glimark {

class AutomationHistory;
class EditorWindowController;
class QuitCommand;

// Connects the capture history with the editor windows, the open and close paths, quitting and
// the text recogniser.
void installHistoryHooks(EditorWindowController &editors, QuitCommand &quit);

// Open Last Capture over the shared history.
AutomationHistory &automationHistory();

// What the history searches an image by: its text lines, then each code's payload, one per line;
// nothing when the recognition failed. Runs on the calling thread (a history worker).
std::optional<QString> recognizeForHistory(const QImage &image);

} // namespace glimark
