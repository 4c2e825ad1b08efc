#include "App/Startup.h"

#include <QCoreApplication>
#include <QTimer>

namespace glimark {

namespace {

void runIfSet(const std::function<void()> &step)
{
    if (step)
        step();
}

} // namespace

void runStartup(const StartupSteps &steps)
{
    for (const std::function<void()> *step : { &steps.connectTextCopier, &steps.installHistoryRecognizer,
             &steps.startUpdates, &steps.prewarmRecognizer, &steps.noteWhatsNew, &steps.migrateLanguage,
             &steps.registerHotKeyDefaults, &steps.registerAfterCaptureDefaults, &steps.registerCaptureEngineDefaults,
             &steps.registerNewsletterLaunch, &steps.registerReviewLaunch, &steps.applyPresence, &steps.applyAppearance,
             &steps.reloadHotKeys, &steps.startScreenshotWatcher, &steps.showOnboardingIfNeeded, &steps.pruneHistory })
        runIfSet(*step);

    QTimer::singleShot(0, QCoreApplication::instance(), [steps] {
        const bool inTaskbar = steps.showsInTaskbar && steps.showsInTaskbar();
        const bool hasEditor = steps.hasEditor && steps.hasEditor();
        if (inTaskbar && !hasEditor)
            runIfSet(steps.activateOrOpenBlank);
        runIfSet(steps.showWhatsNewIfPending);
    });
}

} // namespace glimark
