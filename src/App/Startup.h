#pragma once

class QObject;

namespace glimark {

// The start-up sequence, one function per step so a test can record the order. A step the
// program does not take (a part of it not built into this one) does nothing.
class StartupSteps
{
public:
    virtual ~StartupSteps() = default;

    // In the order they run.
    virtual void connectTextCopier() { }
    virtual void installHistoryRecognizer() { }
    virtual void startUpdates() { }
    virtual void prewarmRecognizer() { }
    // Before anything below writes the keys its first-launch test looks for.
    virtual void noteWhatsNew() { }
    virtual void migrateLanguage() { }
    virtual void registerHotKeyDefaults() { }
    virtual void registerAfterCaptureDefaults() { }
    virtual void registerCaptureEngineDefaults() { }
    virtual void registerNewsletterLaunch() { }
    virtual void registerReviewLaunch() { }
    virtual void applyPresence() { }
    virtual void applyAppearance() { }
    // Every default the hot keys read is registered by now.
    virtual void reloadHotKeys() { }
    virtual void startScreenshotWatcher() { }
    virtual void showOnboardingIfNeeded() { }
    virtual void pruneHistory() { }

    // The deferred step, on the next turn of the event loop: shown in the taskbar with no editor
    // open (or about to open), bring the program forward; then "What's New" when it is due.
    virtual bool showsInTaskbar() const { return false; }
    virtual bool hasEditor() const { return false; }
    virtual void activateOrOpenBlank() { }
    virtual void showWhatsNewIfPending() { }

protected:
    StartupSteps() = default;
    StartupSteps(const StartupSteps &) = default;
    StartupSteps &operator=(const StartupSteps &) = default;
};

// Runs the steps in order and queues the deferred step, which is dropped when `context` (the
// object that owns the steps) is gone by then.
void runStartup(StartupSteps &steps, QObject *context);

} // namespace glimark
