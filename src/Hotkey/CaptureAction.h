#pragma once

#include <optional>

#include <QList>
#include <QString>

namespace glimark {

class CaptureService;

// The six captures that can have a global hot key, in the order every list of them and every
// first-match rule uses.
enum class CaptureAction { region, window, frontWindow, fullScreen, lastRegion, copyText };

const QList<CaptureAction> &allCaptureActions();
QString rawValue(CaptureAction action);
// Exact match, letter case included.
std::optional<CaptureAction> captureActionFromRaw(const QString &raw);
// "Capture Region", … (translated).
QString label(CaptureAction action);
// Starts the action's capture on `service` and returns at once.
void run(CaptureAction action, CaptureService &service);

} // namespace glimark
