/*
 * Builds the sets of callbacks through which the settings window, the menus, the editor toolbar
 * and the editor windows reach the rest of the program. Nearly all the callbacks hold a reference
 * to ProgramParts, to one of its parts or to the shell, and look up state only when called, so
 * those objects must outlive whatever keeps the callbacks. What is read at once instead is the
 * result of parts.copier() and, for the toolbar, the object behind parts.panels.
 * installEditorParts() returns nothing: it changes the collaborators the editors already hold.
 */
#include "App/ProgramServices.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>

#include "App/AppShell.h"
#include "App/ProgramParts.h"
#include "Capture/CaptureService.h"
#include "Editor/EditorWindowController.h"
#include "Export/FlattenService.h"
#include "Hotkey/CaptureAction.h"
#include "Newsletter/NewsletterPrompt.h"
#include "Onboarding/OnboardingController.h"
#include "Options/ContextualToolbar.h"
#include "Platform/LoginItem.h"
#include "Platform/WebLinks.h"
#include "Widgets/CaptureToast.h"

namespace glimark {

namespace {

// The pin counts and commands both menus show.
template <typename Sources> void addPins(Sources &sources, PinnedScreenshotController &pins)
{
    // A template, because the two menus' Sources are separate types that share just these four
    // member names. The lambdas capture the controller that `pins` refers to, so they stay valid
    // after this function returns.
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
    // The login item is given the path of the executable now running, read at the moment the
    // setting is switched.
    general.setLoginItem = [](bool on) { return LoginItem::setEnabled(on, QCoreApplication::applicationFilePath()); };
    general.updates = &parts.updates;

    CaptureTab::Services &capture = services.capture;
    // Capturing this local reference by reference binds the lambdas to the part itself, so they
    // still work once the function has returned. The same holds for `exports`, `documents` and
    // `updates` further down.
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
    MenuActions::Services commands;
    commands.activeWindow = [] { return QApplication::activeWindow(); };
    commands.windows = [] {
        QList<QWidget *> windows;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // windowType() leaves out the hint flags, and the types share bits, so they are
            // compared whole: Popup is 0x9 and Tool is 0xb, and both contain the bit of Window,
            // 0x1. A bit test would let open menus and tool windows into the list. Hidden windows
            // and those without a title are left out too.
            const Qt::WindowType type = widget->windowType();
            if ((type == Qt::Window || type == Qt::Dialog) && widget->isVisible() && !widget->windowTitle().isEmpty())
                windows.append(widget);
        }
        return windows;
    };
    commands.flatten = [](const AnnotationStore &store) {
        return FlattenService::flattenOrAlert(store, [](const QString &title, const QString &message) {
            // With no active window the parent is null and the box stands on its own. exec()
            // returns only when the box is closed, so the flattening call waits for the user.
            QMessageBox box(QMessageBox::Warning, title, message, QMessageBox::Ok, QApplication::activeWindow());
            box.exec();
        });
    };
    commands.openUrl = [](const QUrl &url, QString *error) { return WebLinks::open(url, error); };
    commands.alert = [](const QString &title, const QString &informative) {
        // The alert's title becomes the box's main text and the program's name its window title,
        // unlike the flatten box above, which puts the title it is given in the title bar.
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), title, QMessageBox::Ok,
            QApplication::activeWindow());
        box.setInformativeText(informative);
        box.exec();
    };
    commands.toast = [](const QString &message) { CaptureToast::show(message, 1.3); };
    commands.language = [] {
        // A default QLocale follows QLocale::setDefault(), so a language chosen for the program
        // comes before the system's here. With no languages listed the answer is an empty string.
        const QStringList languages = QLocale().uiLanguages();
        return languages.isEmpty() ? QString() : languages.first();
    };
    // The return type has to be spelled out: without it the lambda would return by value and try
    // to copy the service.
    commands.captureService = [&parts]() -> CaptureService & { return parts.capture(); };
    commands.openFromClipboard = [&parts] { parts.capture().openFromClipboard(); };
    ExportService &exports = parts.exports;
    // Called now, not when the user copies: the menu keeps the function copier() returns.
    commands.copyToClipboard = parts.copier();
    commands.share = [&exports](const QImage &image) { exports.share(image); };
    commands.copyText = [&copier = parts.textCopier](const QImage &image) { copier.copyText(image); };
    commands.pin = [&pins = parts.pins](const QImage &image, std::optional<QRect> near) { pins.pin(image, near); };
    DocumentActions &documents = parts.documents;
    commands.save = [&documents](AnnotationStore &store) { documents.save(store); };
    commands.saveAsDocument = [&documents](AnnotationStore &store) { documents.saveAsDocument(store); };
    commands.exportImage = [&documents](AnnotationStore &store) { documents.exportImage(store); };
    // The pointer is looked up at each call, so a window created after this function ran is still
    // found. While there is none, the command does nothing. The start window below works the same
    // way.
    commands.settings = [&parts] {
        if (parts.preferences)
            parts.preferences->show();
    };
    commands.startWindow = [&parts] {
        if (parts.startWindow)
            parts.startWindow->show();
    };
    commands.quit = [&quit = parts.quit] { quit.trigger(); };
    commands.about = [&about = parts.about] { about.show(); };
    commands.whatsNew = [&whatsNew = parts.whatsNew] { whatsNew.show(); };
    DirectUpdates &updates = parts.updates;
    commands.updatesAvailable = [&updates] { return updates.isAvailable(); };
    commands.canCheckForUpdates = [&updates] { return updates.canCheck(); };
    commands.checkForUpdates = [&updates] { updates.checkNow(); };
    return commands;
}

MainMenu::Sources mainMenuSources(ProgramParts &parts)
{
    MainMenu::Sources sources;
    sources.settings = &parts.settings;
    sources.clipboardHasImage = [] {
        // mimeData() can be null, so the pointer is tested before it is asked for an image.
        const QMimeData *data = QApplication::clipboard()->mimeData();
        return data && data->hasImage();
    };
    sources.screens = MainMenu::screensOf([&parts]() -> CaptureService & { return parts.capture(); });
    sources.recents = &parts.recentDocuments;
    // The callback that would receive the outcome is empty: the menu does nothing further with it.
    sources.openFile = [&opener = parts.opener](const QString &path) { opener.openFileWhenRead(path, [](bool) {}); };
    addPins(sources, parts.pins);
    return sources;
}

TrayMenu::Sources traySources(ProgramParts &parts)
{
    TrayMenu::Sources sources;
    sources.settings = &parts.settings;
    sources.openGlimark = [&editors = parts.editors] { editors.activateOrOpenBlank(); };
    sources.screens = MainMenu::screensOf([&parts]() -> CaptureService & { return parts.capture(); });
    // Asked anew on each call, so a region captured after the menu was built counts as well.
    sources.hasLastRegion = [&parts] { return parts.capture().hasLastRegion(); };
    addPins(sources, parts.pins);
    sources.showNews = [] { NewsletterPrompt::showNow(); };
    sources.showWelcome = [&onboarding = parts.onboarding] { onboarding.show(); };
    return sources;
}

EditorToolbar::Services editorToolbarServices(ProgramParts &parts)
{
    EditorToolbar::Services toolbar;
    // Dereferences parts.panels right here, so the panels must exist before this function is
    // called; the menus' flatten needs no such order, since it makes its own message box.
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
        // shareMenu() may give no menu, and then nothing opens. Otherwise the menu's top left
        // corner goes to the anchor's bottom left: a button 30 high at (100, 50) on the screen
        // gets its menu at (100, 80). popup() returns at once, without waiting for a choice.
        if (QMenu *menu = exports.shareMenu(image, anchor))
            menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
    };
    toolbar.dragData = [&exports](const QImage &image) { return exports.dragProvider(image); };
    // The toolbar passes just the action; run() carries it out on the capture service fetched at
    // that moment.
    toolbar.capture = [&parts](CaptureAction action) { run(action, parts.capture()); };
    toolbar.openImage = [&parts] { parts.capture().openImage(); };
    return toolbar;
}

void installEditorParts(ProgramParts &parts)
{
    // The collaborators are changed in place: the two functions set here are replaced and the
    // other fields keep what they hold.
    parts.editors.updateCollaborators([&parts](EditorWindowController::Collaborators &collaborators) {
        collaborators.confirmClose = [&parts](AnnotationStore *store) {
            // The question is about the editor shown: a tab behind others comes forward first.
            UnsavedChangesAlert &alert = parts.unsavedChanges;
            // A store that is not at risk leaves the tab order alone, though run() is still asked
            // for the decision.
            if (alert.isAtRisk(*store))
                parts.editors.bringToFront(store);
            // Any decision other than proceed makes this false, which is the answer against
            // closing.
            return alert.run(*store) == UnsavedChangesAlert::Decision::proceed;
        };
        collaborators.viewParts.optionsBar = [&parts](AnnotationStore *store, QWidget *parent) {
            // Each call makes a new bar for its own store, while the settings and the saved styles
            // are the same objects for every bar.
            return static_cast<QWidget *>(new ContextualToolbar(
                store, parts.settings, ContextualToolbar::Values::editor(), &parts.savedStyles, parent));
        };
    });
}

} // namespace glimark
