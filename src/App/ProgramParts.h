#pragma once

#include <memory>
#include <optional>

#include "Annotation/SavedStyleLibrary.h"
#include "Capture/CaptureService.h"
#include "Capture/PinnedScreenshotController.h"
#include "Capture/PostCaptureRouter.h"
#include "Capture/SystemScreenshotWatcher.h"
#include "Direct/DirectUpdates.h"
#include "Sharing/DocumentActions.h"
#include "Document/RecentDocuments.h"
#include "Editor/DocumentOpener.h"
#include "Editor/EditorToolbar.h"
#include "Editor/QuitCommand.h"
#include "Editor/UnsavedChangesAlert.h"
#include "Hotkey/HotkeyService.h"
#include "Sharing/ExportPanels.h"
#include "Sharing/ExportService.h"
#include "Menu/MainMenu.h"
#include "Menu/MenuActions.h"
#include "Newsletter/NewsletterService.h"
#include "Newsletter/NewsletterWindow.h"
#include "Onboarding/AboutController.h"
#include "Onboarding/OnboardingController.h"
#include "Onboarding/WhatsNewController.h"
#include "Options/ColorPanel.h"
#include "Preferences/PreferencesController.h"
#include "Menu/TrayMenu.h"
#include "Platform/ShareTargets.h"
#include "Preferences/PreferencesWindow.h"
#include "QuickAccess/QuickAccessController.h"
#include "Sharing/TextCopier.h"
#include "Start/StartWindowController.h"
#include "Widgets/CaptureToast.h"

namespace glimark {

class AppShell;
class AutomationHistory;
class CaptureHistory;
class EditorWindowController;
class ScreenCaptureService;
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

    // The capture service every part that captures is handed; one that captures nothing until the
    // program installs the screen capture service.
    CaptureService &capture() { return *captureService; }
    void installCapture(std::unique_ptr<CaptureService> service) { captureService = std::move(service); }

    // First, so it goes last: the menus, the router and the windows call into it.
    std::unique_ptr<CaptureService> captureService;
    EditorWindowController &editors;
    Settings &settings;
    // The program's one transient message, which every part that tells something briefly shows.
    CaptureToast toast;
    // The program's own dialogs and alerts: the export and document panels, the share destinations,
    // the alerts of opening (every opening error looks alike) and the unsaved-changes question.
    std::unique_ptr<ExportPanels> panels;
    std::unique_ptr<ShareTargets> shareTargets;
    std::unique_ptr<DocumentOpener::Alerts> openAlerts;
    std::unique_ptr<UnsavedChangesAlert::Prompt> unsavedPrompt;
    RecentDocuments recentDocuments;
    // Also the clipboard copier every part that copies an image is handed.
    ExportService exports;
    DocumentActions documents;
    UnsavedChangesAlert unsavedChanges;
    QuitCommand quit;
    DocumentOpener opener;
    SavedStyles savedStyles;
    // The one colour panel every editor's options bar opens.
    ColorPanel colorPanel;
    TextCopier textCopier;
    PinnedScreenshotController pins;
    PostCaptureRouter router;
    QuickAccessController quickAccess;
    SystemScreenshotWatcher screenshotWatcher;
    DirectUpdates updates;
    AboutController about;
    OnboardingController onboarding;
    WhatsNewController whatsNew;
    // The global hot keys of the capture actions, on the session's own registrar.
    std::unique_ptr<HotKeyRegistrar> hotKeyRegistrar;
    HotkeyService hotkeys;
    // The sign-up window is the newsletter service's only user, so the two live together.
    NewsletterService newsletterService;
    NewsletterWindowController newsletter;
    MenuActions menuActions;
    // The settings window, whose switches act on the shell the program makes after these parts: the
    // program installs it then. Until then nothing opens it.
    std::unique_ptr<PreferencesController> preferences;
    // The start window over the history; none without a history to show.
    std::unique_ptr<StartWindowController> startWindow;
};

// What each part is handed, made in ProgramParts.cpp, where the program is put together.

// The settings window's services in the running program: presence through the shell, the login
// item, the update checker, the folder dialog, the default save folder and the watcher of the
// desktop's screenshot folder.
PreferencesWindow::Services preferencesServices(AppShell &shell, ProgramParts &parts);

// The menus' dispatcher's neighbours: the active window and the program's windows, alerts, the web,
// the export service, the text copier, the pins, the document actions, the settings and start
// windows, Quit, About, What's New and the updates.
MenuActions::Services menuServices(ProgramParts &parts);

// The main menu's sources: the settings, the screens, the clipboard, the recent documents, the
// opener and the pins.
MainMenu::Sources mainMenuSources(ProgramParts &parts);

// The tray menu's sources: the settings, the screens, the last region, the editors, the pins, the
// newsletter and the welcome window.
TrayMenu::Sources traySources(ProgramParts &parts);

// What every editor's toolbar gets beyond its own defaults: copying, saving, sharing and dragging
// through the export service, Copy Text, the captures and Open Image.
EditorToolbar::Services editorToolbarServices(ProgramParts &parts);

// Connects the capture service, quick access, the start window and the welcome window to the
// windows and services of other areas (the router, the opener, the text copier, the export
// service, quitting, welcome, newsletter, the desktop's screenshot folder).
void installShellServices(ScreenCaptureService &capture, ProgramParts &parts);

// Every neighbour of the editor windows, set at once: the history (none: no history follows
// them), the unsaved-changes question before one closes, the start window, the shell's presence
// and the options bar with the saved styles.
void joinEditors(ProgramParts &parts, AppShell &shell, CaptureHistory *history);

// Connects the capture history with quitting, the editor windows, the clipboard and the text
// recogniser.
void installHistoryHooks(CaptureHistory &history, ProgramParts &parts);

// The history's Copy: the image goes onto the clipboard through `copier`, and "Copied to clipboard"
// shows on `toast` once it is there (a clipboard another program kept has had its alert).
std::function<void(const QImage &image)> copyAndConfirm(ImageCopier &copier, CaptureToast &toast);

// Open Last Capture over `history`.
std::unique_ptr<AutomationHistory> automationHistory(CaptureHistory &history);

// What the history searches an image by: its text lines, then each code's payload, one per line;
// nothing when the recognition failed or was cancelled. Runs on the calling thread (a history
// worker).
std::optional<QString> recognizeForHistory(const QImage &image, const CancelToken &cancel);

} // namespace glimark
