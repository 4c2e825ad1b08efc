#pragma once

#include "Capture/CaptureService.h"
#include "Platform/CaptureCommand.h"

namespace glimark {

// Starts the action's capture on `service` and returns at once. Every place that starts a capture
// command (hot keys, menus, the toolbar, the start and welcome windows, the bus) goes through here.
// `sink` is where a region, window, front-window or full-screen capture goes; Copy Text always
// reads the region's text and the last region always opens in the editor.
void run(CaptureAction action, CaptureService &service, CaptureSink sink = CaptureSink::editor);

} // namespace glimark
