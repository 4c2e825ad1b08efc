#pragma once

#include "Platform/CaptureCommand.h"

namespace glimark {

class CaptureService;

// Starts the action's capture on `service` and returns at once.
void run(CaptureAction action, CaptureService &service);

} // namespace glimark
