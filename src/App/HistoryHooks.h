#pragma once

#include <optional>

#include <QImage>
#include <QString>

#include "Capture/ScreenCaptureService.h"

namespace glimark {

class AutomationHistory;
class EditorWindowController;
class QuitCommand;

// Connects the capture history with the editor windows, the open and close paths, quitting, the
// capture service and the text recogniser.
void installHistoryHooks(EditorWindowController &editors, QuitCommand &quit);

// Fills the capture service's two history hooks and leaves every other hook as it is.
void addHistoryCaptureHooks(ScreenCaptureService::Hooks &hooks);

// Open Last Capture over the shared history.
AutomationHistory &automationHistory();

// What the history searches an image by: its text lines, then each code's payload, one per line;
// nothing when the recognition failed. Runs on the calling thread (a history worker).
std::optional<QString> recognizeForHistory(const QImage &image);

} // namespace glimark
