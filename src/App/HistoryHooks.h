#pragma once

#include <memory>
#include <optional>

#include <QImage>
#include <QString>

namespace glimark {

class AutomationHistory;
class CaptureHistory;
struct ProgramParts;

// Connects the capture history with the editor windows, the open and close paths, the capture
// router, quitting, the clipboard and the text recogniser.
void installHistoryHooks(CaptureHistory &history, ProgramParts &parts);

// Open Last Capture over `history`.
std::unique_ptr<AutomationHistory> automationHistory(CaptureHistory &history);

// What the history searches an image by: its text lines, then each code's payload, one per line;
// nothing when the recognition failed. Runs on the calling thread (a history worker).
std::optional<QString> recognizeForHistory(const QImage &image);

} // namespace glimark
