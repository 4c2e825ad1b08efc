#pragma once

#include <memory>
#include <optional>

#include <QImage>
#include <QString>

namespace glimark {

class AutomationHistory;
class CaptureHistory;
class EditorWindowController;
class QuitCommand;

// Connects the capture history with the editor windows, the open and close paths, quitting and
// the text recogniser.
void installHistoryHooks(CaptureHistory &history, EditorWindowController &editors, QuitCommand &quit);

// Open Last Capture over `history`.
std::unique_ptr<AutomationHistory> automationHistory(CaptureHistory &history);

// What the history searches an image by: its text lines, then each code's payload, one per line;
// nothing when the recognition failed. Runs on the calling thread (a history worker).
std::optional<QString> recognizeForHistory(const QImage &image);

} // namespace glimark
