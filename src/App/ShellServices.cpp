/*
 * Gives the capture service and the welcome window the functions they call in other parts of the
 * program. The hooks are filled in place on the capture service, while the screen access functions
 * are collected in a local object and then moved into the onboarding controller. The lambdas refer
 * to members of ProgramParts, which must outlive both receivers.
 */
#include "App/ShellServices.h"

#include <memory>

#include <QTimer>

#include "App/ProgramParts.h"
#include "Capture/CaptureEngine.h"
#include "Capture/ScreenCaptureService.h"
#include "Capture/SystemScreenshotWatcher.h"
#include "Newsletter/NewsletterPrompt.h"
#include "Onboarding/OnboardingController.h"
#include "Sharing/TextCopier.h"

namespace glimark {

void installShellServices(ScreenCaptureService &capture, ProgramParts &parts)
{
    ScreenCaptureService::Hooks &hooks = capture.hooks();
    hooks.copyText = [&copier = parts.textCopier](const QImage &image) { copier.copyText(image); };
    hooks.openImage = [&opener = parts.opener] { opener.openFromPanel(); };
    hooks.showOnboarding = [&onboarding = parts.onboarding] { onboarding.show(); };
    hooks.countCapture = [&settings = parts.settings] { NewsletterPrompt::countCapture(settings); };
    hooks.showNewsletterIfDue = [&settings = parts.settings] { NewsletterPrompt::showIfDue(settings); };
    hooks.useSystemScreenshots = [&watcher = parts.screenshotWatcher] { watcher.enableChoosingFolder(); };

    // The welcome window asks the grabber the captures use whether the screen can be read.
    ScreenAccessPermission::System system;
    system.probe = [](QObject *context, std::function<void(bool granted)> done) {
        // The answer comes on a later turn of the event loop, after the caller has returned. If
        // `context` is destroyed before that, `done` is never called.
        QTimer::singleShot(0, context, [done] {
            // Created at the first probe and kept for later ones. A null result is kept too, and
            // then each probe answers false.
            static const std::unique_ptr<ScreenGrabber> grabber = ScreenGrabber::createDefault();
            done(grabber && CaptureEngine::probeScreenCaptureAccess(*grabber));
        });
    };
    // The restart after access was given goes through the quit questions first.
    system.relaunch = [&quit = parts.quit] { ScreenAccessPermission::relaunchProgram(quit); };
    parts.onboarding.setSystem(std::move(system));
}

} // namespace glimark
