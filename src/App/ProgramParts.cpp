#include "App/ProgramParts.h"

#include <QMimeData>

#include "App/ProgramServices.h"
#include "Capture/CaptureService.h"
#include "Editor/EditorWindowController.h"
#include "History/CaptureHistory.h"
#include "Hotkey/CaptureAction.h"
#include "Sharing/ExportPanels.h"
#include "Platform/Settings.h"
#include "Platform/ShareTargets.h"

namespace glimark {

namespace {

QuickAccessController::Environment quickAccessEnvironment(ProgramParts &parts)
{
    QuickAccessController::Environment environment;
    environment.copy = parts.copier();
    environment.pin = [&pins = parts.pins](const QImage &image, std::optional<QRect> near) { pins.pin(image, near); };
    environment.dragData = [&exports = parts.exports](const QImage &image) { return exports.dragProvider(image); };
    environment.copyText = [&textCopier = parts.textCopier](const QImage &image) { textCopier.copyText(image); };
    environment.router = &parts.router;
    return environment;
}

// Where a capture goes: the export service's clipboard and save panel, an editor, quick access,
// the history, and past the screenshot watcher into the default save folder.
PostCaptureRouter::Services routerServices(ProgramParts &parts, CaptureHistory *history)
{
    PostCaptureRouter::Services router;
    ExportService &exports = parts.exports;
    // What the router copies is a capture about to be pasted: its PNG is made at once, off this thread.
    router.copy = [&exports](const QImage &image) { return exports.copyForPaste(image, true); };
    router.savePanel = [&exports](const QImage &image, ExportFormat format) { exports.save(image, format); };
    router.openEditor = [&editors = parts.editors](const QImage &image, const QString &title) {
        EditorOpenOptions options;
        options.title = title;
        options.appliesRememberedFrame = true;
        return editors.open(image, options);
    };
    router.showQuickAccess = [&quickAccess = parts.quickAccess](const QImage &image) { quickAccess.show(image); };
    // An editor's capture is followed from its first state on; a capture with no editor is kept as it is.
    if (history) {
        router.trackInHistory = [history](AnnotationStore *store, const QString &title) {
            history->track(store, title, std::nullopt, false);
        };
        router.recordInHistory
            = [history](const QImage &image, const QString &title) { history->record(image, title); };
    }
    router.historyTitle = [] { return CaptureService::historyTitle(); };
    router.willWriteFile = [&watcher = parts.screenshotWatcher](const QString &name) { watcher.ignoreFilename(name); };
    router.writeFile = PostCaptureRouter::writeNewFile;
    router.askToSaveElsewhere = PostCaptureRouter::askInAlert;
    router.now = [] { return QDateTime::currentDateTime(); };
    return router;
}

// The start window's tiles capture and open with the program's capture service, paste into an
// editor the history keeps, and drag out what an editor's drag carries.
StartView::Services startServices(ProgramParts &parts)
{
    StartView::Services services;
    StartActions::Handlers &actions = services.actions;
    actions.capture = [&parts](CaptureAction action) { run(action, parts.capture()); };
    actions.openImage = [&parts] { parts.capture().openImage(); };
    actions.paste = [&editors = parts.editors] { StartWindowController::openFromClipboard(editors); };
    services.clipboardHasImage = StartWindowController::clipboardHasImage;
    services.showHistorySettings = [&parts] {
        if (parts.preferences)
            parts.preferences->showTab(QStringLiteral("history"));
    };
    services.dragData = [&exports = parts.exports](const QImage &image) { return exports.dragProvider(image); };
    return services;
}

} // namespace

ProgramParts::ProgramParts(EditorWindowController &editors, Settings &settings, CaptureHistory *history)
    : captureService(CaptureService::makeInert())
    , editors(editors)
    , settings(settings)
    , panels(ExportPanels::createDialogs(settings))
    , shareTargets(ShareTargets::createDesktop())
    , openAlerts(DocumentOpener::Alerts::createMessageBoxes())
    , unsavedPrompt(UnsavedChangesAlert::Prompt::createMessageBox())
    , recentDocuments(settings, RecentDocuments::defaultRecentlyUsedPath())
    // An export with "Also save Glimark document" writes the package through the document actions.
    , exports(*panels, *shareTargets, settings,
          [this](AnnotationStore &store, const QString &imagePath) { documents.writeCompanion(store, imagePath); })
    , documents(exports, *panels, recentDocuments, settings)
    , unsavedChanges(
          *unsavedPrompt, [this](AnnotationStore &store) { return documents.save(store); },
          [&editors](const AnnotationStore *store) { return editors.historyKeepsWork(store); })
    , quit(editors, unsavedChanges)
    , opener(editors, *openAlerts, &recentDocuments,
          [&editors](AnnotationStore *store, const QString &title, bool waitForChanges) {
              editors.trackInHistory(store, title, waitForChanges);
          })
    , savedStyles(settings)
    , pins(settings, { copier(), [this](const QImage &image, ExportFormat format) { exports.save(image, format); } })
    // The router reaches quick access and the watcher only once a capture comes, after both are made.
    , router(settings, routerServices(*this, history))
    , quickAccess(settings, quickAccessEnvironment(*this))
    , screenshotWatcher(
          settings, {},
          [this](const QImage &image, const QString &fileName) { router.handleSystemScreenshot(image, fileName); },
          nullptr,
          [this](const QImage &image, const QString &fileName) { router.recordSystemScreenshot(image, fileName); })
    , updates(DirectUpdates::Configuration::standard(), settings)
    , onboarding(settings)
    , whatsNew(settings)
    , menuActions(editors, menuServices(*this))
    , startWindow(history ? std::make_unique<StartWindowController>(*history, settings, startServices(*this)) : nullptr)
{ }

ProgramParts::~ProgramParts() = default;

std::function<bool(const QImage &image)> ProgramParts::copier()
{
    return [&exports = exports](const QImage &image) { return exports.copy(image, true); };
}

} // namespace glimark
