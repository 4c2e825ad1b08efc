/*
 * Runs the start-up steps one after another on the calling thread and leaves the choice of a first
 * window to the event loop, so `steps` must still exist when the queued part runs.
 */
#include "App/Startup.h"

#include <QObject>
#include <QTimer>

namespace glimark {

void runStartup(StartupSteps &steps, QObject *context)
{
    steps.connectTextCopier();
    steps.installHistoryRecognizer();
    steps.startUpdates();
    steps.prewarmRecognizer();
    steps.noteWhatsNew();
    steps.migrateLanguage();
    steps.registerHotKeyDefaults();
    steps.registerAfterCaptureDefaults();
    steps.registerCaptureEngineDefaults();
    steps.registerNewsletterLaunch();
    steps.registerReviewLaunch();
    steps.applyPresence();
    steps.applyAppearance();
    steps.reloadHotKeys();
    steps.startScreenshotWatcher();
    steps.showOnboardingIfNeeded();
    steps.pruneHistory();

    QTimer::singleShot(0, context, [&steps] {
        // Checked only now, so an editor opened since the steps above ran prevents a blank one.
        if (steps.showsInTaskbar() && !steps.hasEditor())
            steps.activateOrOpenBlank();
        steps.showWhatsNewIfPending();
    });
}

} // namespace glimark
