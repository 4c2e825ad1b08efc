#include "App/ProgramServices.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMimeData>

#include "App/AppShell.h"
#include "App/ProgramParts.h"
#include "Capture/CaptureService.h"
#include "Editor/EditorWindowController.h"
#include "Export/FlattenService.h"
#include "Newsletter/NewsletterPrompt.h"
#include "Onboarding/AboutController.h"
#include "Onboarding/OnboardingController.h"
#include "Onboarding/WhatsNewController.h"
#include "Options/ContextualToolbar.h"
#include "Platform/LoginItem.h"

namespace glimark {

namespace {

// The pin counts and commands both menus show.
template <typename Sources> void addPins(Sources &sources, PinnedScreenshotController &pins)
{
    sources.pinCount = [&pins] { return pins.count(); };
    sources.lockedPinCount = [&pins] { return pins.lockedCount(); };
    sources.unlockPins = [&pins] { pins.unlockAll(); };
    sources.closePins = [&pins] { pins.closeAll(); };
}

} // namespace

PreferencesWindow::Services preferencesServices(AppShell &shell, ProgramParts &parts)
{
    PreferencesWindow::Services services;
    GeneralTab::Services &general = services.general;
    general.applyPresence = [&shell] { shell.applyPresence(); };
    general.loginItemEnabled = [] { return LoginItem::isEnabled(); };
    general.setLoginItem = [](bool on) { return LoginItem::setEnabled(on, QCoreApplication::applicationFilePath()); };
    general.updates = &parts.updates;

    CaptureTab::Services &capture = services.capture;
    SystemScreenshotWatcher &watcher = parts.screenshotWatcher;
    capture.chooseSaveFolder = &CaptureTab::askForFolder;
    capture.setDefaultSaveFolder
        = [&router = parts.router](const QString &folder) { router.setDefaultSaveFolder(folder); };
    capture.watchedFolder = [&watcher] { return watcher.folderDisplayPath(); };
    capture.chooseWatchedFolder = [&watcher] { return watcher.chooseFolder(); };
    capture.applyWatchPreference = [&watcher] { watcher.applyPreference(); };
    return services;
}

MenuActions::Services menuServices(ProgramParts &parts)
{
    MenuActions::Services commands = MenuActions::standardServices();
    commands.captureService = [&parts]() -> CaptureService & { return parts.capture(); };
    commands.openFromClipboard = [&parts] { parts.capture().openFromClipboard(); };
    ExportService &exports = parts.exports;
    commands.copyToClipboard = parts.copier();
    commands.share = [&exports](const QImage &image) { exports.share(image); };
    commands.copyText = [&copier = parts.textCopier](const QImage &image) { copier.copyText(image); };
    commands.pin = [&pins = parts.pins](const QImage &image, std::optional<QRect> near) { pins.pin(image, near); };
    DocumentActions &documents = parts.documents;
    commands.save = [&documents](AnnotationStore &store) { documents.save(store); };
    commands.saveAsDocument = [&documents](AnnotationStore &store) { documents.saveAsDocument(store); };
    commands.exportImage = [&documents](AnnotationStore &store) { documents.exportImage(store); };
    commands.quit = [&quit = parts.quit] { quit.trigger(); };
    commands.about = [] { AboutController::shared().show(); };
    commands.whatsNew = [] { WhatsNewController::shared().show(); };
    DirectUpdates &updates = parts.updates;
    commands.updatesAvailable = [&updates] { return updates.isAvailable(); };
    commands.canCheckForUpdates = [&updates] { return updates.canCheck(); };
    commands.checkForUpdates = [&updates] { updates.checkNow(); };
    return commands;
}

MainMenu::Sources mainMenuSources(ProgramParts &parts)
{
    MainMenu::Sources sources = MainMenu::standardSources();
    sources.screens = MainMenu::screensOf([&parts]() -> CaptureService & { return parts.capture(); });
    sources.recents = &parts.recentDocuments;
    sources.openFile = [&opener = parts.opener](const QString &path) { opener.openFileWhenRead(path, [](bool) {}); };
    addPins(sources, parts.pins);
    return sources;
}

TrayMenu::Sources traySources(ProgramParts &parts)
{
    TrayMenu::Sources sources = TrayMenu::standardSources();
    sources.screens = MainMenu::screensOf([&parts]() -> CaptureService & { return parts.capture(); });
    sources.hasLastRegion = [&parts] { return parts.capture().hasLastRegion(); };
    addPins(sources, parts.pins);
    sources.showNews = [] { NewsletterPrompt::showNow(); };
    sources.showWelcome = [] { OnboardingController::shared().show(); };
    return sources;
}

EditorToolbar::Services editorToolbarServices(ProgramParts &parts)
{
    EditorToolbar::Services toolbar;
    toolbar.flatten = [&panels = *parts.panels](AnnotationStore &store) {
        return FlattenService::flattenOrAlert(
            store, [&panels](const QString &title, const QString &informative) { panels.alert(title, informative); });
    };
    ExportService &exports = parts.exports;
    toolbar.copy = parts.copier();
    toolbar.copyText = [&copier = parts.textCopier](const QImage &image) { copier.copyText(image); };
    toolbar.save = [&exports](const QImage &image, ExportFormat format, AnnotationStore *document) {
        return exports.save(image, format, document);
    };
    toolbar.share = [&exports](const QImage &image, QWidget *anchor) {
        if (QMenu *menu = exports.shareMenu(image, anchor))
            menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
    };
    toolbar.dragData = [&exports](const QImage &image) { return exports.dragProvider(image); };
    toolbar.capture = [&parts](CaptureMode mode) { parts.capture().capture(mode); };
    toolbar.openImage = [&parts] { parts.capture().openImage(); };
    return toolbar;
}

void installEditorParts(ProgramParts &parts)
{
    parts.editors.updateCollaborators([&parts](EditorWindowController::Collaborators &collaborators) {
        collaborators.confirmClose = [&parts](AnnotationStore *store) {
            // The question is about the editor shown: a tab behind others comes forward first.
            UnsavedChangesAlert &alert = parts.unsavedChanges;
            if (alert.isAtRisk(*store))
                parts.editors.bringToFront(store);
            return alert.run(*store) == UnsavedChangesAlert::Decision::proceed;
        };
        collaborators.viewParts.optionsBar = [&parts](AnnotationStore *store, QWidget *parent) {
            return static_cast<QWidget *>(new ContextualToolbar(
                store, parts.settings, ContextualToolbar::Values::editor(), &parts.savedStyles, parent));
        };
    });
}

} // namespace glimark
