#include "App/ShellServices.h"

#include <memory>

#include <QTimer>

#include "Capture/CaptureEngine.h"
#include "Capture/ScreenCaptureService.h"
#include "Capture/SystemScreenshotWatcher.h"
#include "Newsletter/NewsletterPrompt.h"
#include "Onboarding/OnboardingController.h"
#include "QuickAccess/QuickAccessController.h"
#include "QuickAccess/QuickAccessTextAction.h"
#include "Text/QuickAccessTextCopier.h"
#include "Text/TextCopier.h"

namespace glimark {

namespace {

// The thumbnails' Copy Text button over the text copier (text recognition sits below quick access,
// so the two meet here).
class QuickAccessText final : public QuickAccessTextAction
{
public:
    void copyText(const QImage &image) override { QuickAccessTextCopier::shared().copyText(image); }
};

} // namespace

void installShellServices(ScreenCaptureService &capture)
{
    ScreenCaptureService::Hooks &hooks = capture.hooks();
    hooks.copyText = [](const QImage &image) { TextCopier::shared().copyText(image); };
    hooks.showOnboarding = [] { OnboardingController::shared().show(); };
    hooks.countCapture = [] { NewsletterPrompt::countCapture(); };
    hooks.showNewsletterIfDue = [] { NewsletterPrompt::showIfDue(); };
    hooks.useSystemScreenshots = [] { SystemScreenshotWatcher::shared().enableChoosingFolder(); };

    static QuickAccessText quickAccessText;
    QuickAccessController::shared().setTextAction(&quickAccessText);

    // The welcome window asks the grabber the captures use whether the screen can be read.
    ScreenAccessPermission::System system;
    system.probe = [](QObject *context, std::function<void(bool granted)> done) {
        QTimer::singleShot(0, context, [done] {
            static const std::unique_ptr<ScreenGrabber> grabber = ScreenGrabber::createDefault();
            done(grabber && CaptureEngine::probeScreenCaptureAccess(*grabber));
        });
    };
    OnboardingController::shared().setSystem(std::move(system));
}

} // namespace glimark
