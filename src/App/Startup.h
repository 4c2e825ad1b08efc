#pragma once

#include <functional>

namespace glimark {

// The start-up sequence, one hook per step so a test can record the order. A step without a hook
// (a part of the program not built into this one) is skipped.
struct StartupSteps
{
    // In the order they run.
    std::function<void()> connectTextCopier;
    std::function<void()> installHistoryRecognizer;
    std::function<void()> startUpdates;
    std::function<void()> prewarmRecognizer;
    // Before anything below writes the keys its first-launch test looks for.
    std::function<void()> noteWhatsNew;
    std::function<void()> migrateLanguage;
    std::function<void()> registerHotKeyDefaults;
    std::function<void()> registerAfterCaptureDefaults;
    std::function<void()> registerCaptureEngineDefaults;
    std::function<void()> registerNewsletterLaunch;
    std::function<void()> registerReviewLaunch;
    std::function<void()> applyPresence;
    std::function<void()> applyAppearance;
    // Every default the hot keys read is registered by now.
    std::function<void()> reloadHotKeys;
    std::function<void()> startScreenshotWatcher;
    std::function<void()> showOnboardingIfNeeded;
    std::function<void()> pruneHistory;

    // The deferred step, on the next turn of the event loop: shown in the taskbar with no editor
    // open (or about to open), bring the program forward; then "What's New" when it is due.
    std::function<bool()> showsInTaskbar;
    std::function<bool()> hasEditor;
    std::function<void()> activateOrOpenBlank;
    std::function<void()> showWhatsNewIfPending;
};

// Runs the steps in order and queues the deferred step.
void runStartup(const StartupSteps &steps);

} // namespace glimark
