#pragma once

#include "Annotation/SavedStyleLibrary.h"
#include "Capture/CaptureService.h"
#include "Capture/PinnedScreenshotController.h"
#include "Capture/PostCaptureRouter.h"
#include "Capture/SystemScreenshotWatcher.h"
#include "Direct/DirectUpdates.h"
#include "Sharing/DocumentActions.h"
#include "Document/RecentDocuments.h"
#include "Editor/DocumentOpener.h"
#include "Editor/QuitCommand.h"
#include "Editor/UnsavedChangesAlert.h"
#include "Sharing/ExportPanels.h"
#include "Sharing/ExportService.h"
#include "Menu/MenuActions.h"
#include "Onboarding/AboutController.h"
#include "Onboarding/OnboardingController.h"
#include "Onboarding/WhatsNewController.h"
#include "Preferences/PreferencesController.h"
#include "Platform/ShareTargets.h"
#include "QuickAccess/QuickAccessController.h"
#include "Sharing/TextCopier.h"
#include "Start/StartWindowController.h"

namespace glimark {

class CaptureHistory;
class EditorWindowController;
class Settings;

// The services of one run that are not global, each made once, here, and handed to the parts
// that call it. They are built in the order they need each other: the recent documents, the
// export service and the document actions, then the open and quit paths, then the capture router
// and the windows that hand images on (pins, quick access), the menus' dispatcher, and the start
// window last.
struct ProgramParts
{
    // `history`: where the router keeps captures; none keeps them nowhere.
    ProgramParts(EditorWindowController &editors, Settings &settings, CaptureHistory *history = nullptr);
    ~ProgramParts();
    ProgramParts(const ProgramParts &) = delete;
    ProgramParts &operator=(const ProgramParts &) = delete;

    // The clipboard copy every part that copies an image is handed: the export service's, counted
    // as an export; false (after its alert) when the clipboard was not taken.
    std::function<bool(const QImage &image)> copier();

    // The capture service every part that captures is handed; one that captures nothing until the
    // program installs the screen capture service.
    CaptureService &capture() { return *captureService; }
    void installCapture(std::unique_ptr<CaptureService> service) { captureService = std::move(service); }

    // First, so it goes last: the menus, the router and the windows call into it.
    std::unique_ptr<CaptureService> captureService;
    EditorWindowController &editors;
    Settings &settings;
    // The program's own dialogs and alerts: the export and document panels, the share destinations,
    // the alerts of opening (every opening error looks alike) and the unsaved-changes question.
    std::unique_ptr<ExportPanels> panels;
    std::unique_ptr<ShareTargets> shareTargets;
    std::unique_ptr<DocumentOpener::Alerts> openAlerts;
    std::unique_ptr<UnsavedChangesAlert::Prompt> unsavedPrompt;
    RecentDocuments recentDocuments;
    ExportService exports;
    DocumentActions documents;
    UnsavedChangesAlert unsavedChanges;
    QuitCommand quit;
    DocumentOpener opener;
    SavedStyles savedStyles;
    TextCopier textCopier;
    PinnedScreenshotController pins;
    PostCaptureRouter router;
    QuickAccessController quickAccess;
    SystemScreenshotWatcher screenshotWatcher;
    DirectUpdates updates;
    AboutController about;
    OnboardingController onboarding;
    WhatsNewController whatsNew;
    MenuActions menuActions;
    // The settings window, whose switches act on the shell the program makes after these parts: the
    // program installs it then. Until then nothing opens it.
    std::unique_ptr<PreferencesController> preferences;
    // The start window over the history; none without a history to show.
    std::unique_ptr<StartWindowController> startWindow;
};

} // namespace glimark
