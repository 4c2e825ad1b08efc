#include "App/ProgramServices.h"

#include <QCoreApplication>

#include "App/AppShell.h"
#include "Capture/CaptureService.h"
#include "Capture/PostCaptureRouter.h"
#include "Capture/SystemScreenshotWatcher.h"
#include "Direct/DirectUpdates.h"
#include "Editor/QuitCommand.h"
#include "Newsletter/NewsletterPrompt.h"
#include "Onboarding/AboutController.h"
#include "Onboarding/OnboardingController.h"
#include "Onboarding/WhatsNewController.h"
#include "Platform/LoginItem.h"

namespace glimark {

PreferencesWindow::Services preferencesServices(AppShell &shell)
{
    PreferencesWindow::Services services;
    GeneralTab::Services &general = services.general;
    general.applyPresence = [&shell] { shell.applyPresence(); };
    general.loginItemEnabled = [] { return LoginItem::isEnabled(); };
    general.setLoginItem = [](bool on) { return LoginItem::setEnabled(on, QCoreApplication::applicationFilePath()); };
    general.updates = &DirectUpdates::shared();

    CaptureTab::Services &capture = services.capture;
    capture.chooseSaveFolder = &CaptureTab::askForFolder;
    capture.setDefaultSaveFolder = &PostCaptureRouter::setDefaultSaveFolder;
    capture.watchedFolder = [] { return SystemScreenshotWatcher::shared().folderDisplayPath(); };
    capture.chooseWatchedFolder = [] { return SystemScreenshotWatcher::shared().chooseFolder(); };
    capture.applyWatchPreference = [] { SystemScreenshotWatcher::shared().applyPreference(); };
    return services;
}

void addMenuCommands(MenuActions::Services &commands, QuitCommand &quit)
{
    commands.quit = [&quit] { quit.trigger(); };
    commands.about = [] { AboutController::shared().show(); };
    commands.whatsNew = [] { WhatsNewController::shared().show(); };
    commands.updatesAvailable = [] { return DirectUpdates::shared().isAvailable(); };
    commands.canCheckForUpdates = [] { return DirectUpdates::shared().canCheck(); };
    commands.checkForUpdates = [] { DirectUpdates::shared().checkNow(); };
}

EditorToolbar::Services editorToolbarServices()
{
    EditorToolbar::Services toolbar;
    toolbar.capture = [](CaptureMode mode) { CaptureService::shared().capture(mode); };
    toolbar.openImage = [] { CaptureService::shared().openImage(); };
    return toolbar;
}

TrayMenu::Sources traySources()
{
    TrayMenu::Sources sources = TrayMenu::standardSources();
    sources.showNews = [] { NewsletterPrompt::showNow(); };
    sources.showWelcome = [] { OnboardingController::shared().show(); };
    return sources;
}

} // namespace glimark
