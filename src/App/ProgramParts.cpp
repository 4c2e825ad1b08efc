// Where the running program is put together: every service is made here and handed to the parts
// that call it, and nowhere else. Read from the top: the tables each part is handed, the services
// made in the order they need each other (ProgramParts), then the program around them (Program):
// the capture service, the editors, the history, the shell, the menus and the bus.
#include "App/ProgramParts.h"

#include <chrono>
#include <cstdio>

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include "App/AppShell.h"
#include "App/Program.h"
#include "App/SingleInstance.h"
#include "Automation/AutomationService.h"
#include "Capture/CaptureEngine.h"
#include "Capture/CaptureService.h"
#include "Capture/ScreenCaptureService.h"
#include "Editing/AnnotationStore.h"
#include "Editor/ContextMenuKey.h"
#include "Editor/EditorChrome.h"
#include "Editor/EditorWindowController.h"
#include "Export/FlattenService.h"
#include "History/CaptureHistory.h"
#include "History/HistoryStore.h"
#include "Hotkey/CaptureAction.h"
#include "Hotkey/CaptureHotKey.h"
#include "Hotkey/HotkeyService.h"
#include "Newsletter/NewsletterPrompt.h"
#include "Onboarding/AboutController.h"
#include "Onboarding/OnboardingController.h"
#include "Onboarding/WhatsNewController.h"
#include "Options/ContextualToolbar.h"
#include "Platform/HotKeyRegistrar.h"
#include "Platform/LoginItem.h"
#include "Platform/ReadableText.h"
#include "Platform/Settings.h"
#include "Platform/ShareTargets.h"
#include "Platform/TerminationSignals.h"
#include "Platform/WebLinks.h"
#include "Preferences/PreferencesController.h"
#include "Sharing/ExportPanels.h"
#include "Start/StartWindowController.h"
#include "Text/TextRecognizer.h"
#include "Widgets/CaptureToast.h"

namespace glimark {

namespace {

// How long the end of the program waits for captures it had accepted to be taken and kept: while
// they keep coming, up to a minute (a burst of two hundred takes about ten seconds at 1080p);
// five seconds without one, and the rest are given up.
constexpr std::chrono::seconds kFinishCapturesStalled { 5 };
constexpr std::chrono::seconds kFinishCapturesLimit { 60 };

// The pin counts and commands both menus show.
template <typename Sources> void addPins(Sources &sources, PinnedScreenshotController &pins)
{
    sources.pinCount = [&pins] { return pins.count(); };
    sources.lockedPinCount = [&pins] { return pins.lockedCount(); };
    sources.unlockPins = [&pins] { pins.unlockAll(); };
    sources.closePins = [&pins] { pins.closeAll(); };
}

// Copy Text, as every part that offers it is handed it: the one text copier's, so a newer copy
// cancels the one still running wherever it started.
std::function<void(const QImage &image)> copyTextWith(TextCopier &copier)
{
    return [&copier](const QImage &image) { copier.copyText(image); };
}

QuickAccessController::Environment quickAccessEnvironment(ProgramParts &parts)
{
    QuickAccessController::Environment environment;
    environment.exports = &parts.exports;
    environment.pins = &parts.pins;
    environment.copyText = copyTextWith(parts.textCopier);
    environment.router = &parts.router;
    environment.toast = &parts.toast;
    environment.editors = &parts.editors;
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
    router.clipboardPng = [&exports](const QImage &image) { return exports.pastePng(image); };
    router.savePanel = [&exports](const QImage &image, ExportFormat format, const QString &name) {
        return exports.saveProposing(image, format, name);
    };
    router.openEditor = [&editors = parts.editors](const QImage &image, const QString &title) {
        EditorOpenOptions options;
        options.title = title;
        options.appliesRememberedFrame = true;
        return editors.open(image, options);
    };
    router.showQuickAccess = [&quickAccess = parts.quickAccess](const QImage &image) { quickAccess.show(image); };
    // An editor's capture is followed from its first state on; a capture with no editor is kept as it is.
    router.history = history;
    router.historyTitle = [] { return CaptureService::historyTitle(); };
    router.willWriteFile = [&watcher = parts.screenshotWatcher](const QString &name) { watcher.ignoreFilename(name); };
    router.writeFile = PostCaptureRouter::writeNewFile;
    router.askToSaveElsewhere = PostCaptureRouter::askInAlert;
    if (history)
        router.recovery = history->recovery();
    router.now = [] { return QDateTime::currentDateTime(); };
    router.toast = &parts.toast;
    return router;
}

class HistoryForAutomation final : public AutomationHistory
{
public:
    explicit HistoryForAutomation(CaptureHistory &history)
        : m_history(history)
    { }

    QList<Entry> entries() const override
    {
        QList<Entry> list;
        for (const HistoryEntry &entry : m_history.entries())
            list.append({ HistoryEntry::idString(entry.id), entry.created });
        return list;
    }

    void open(const QString &id) override
    {
        const std::optional<QUuid> wanted = HistoryEntry::parseID(id);
        if (!wanted)
            return;
        for (const HistoryEntry &entry : m_history.entries()) {
            if (entry.id == *wanted) {
                m_history.open(entry);
                return;
            }
        }
    }

private:
    CaptureHistory &m_history;
};

// The start window's tiles capture and open with the program's capture service, paste into an
// editor the history keeps, and drag out what an editor's drag carries.
StartView::Services startServices(ProgramParts &parts)
{
    StartView::Services services;
    StartActions::Handlers &actions = services.actions;
    actions.capture = [&parts](CaptureAction action) { run(action, parts.capture()); };
    actions.openImage = [&parts] { parts.capture().openImage(); };
    actions.paste = [&editors = parts.editors, &toast = parts.toast] {
        StartWindowController::openFromClipboard(editors, toast);
    };
    services.clipboardHasImage = StartWindowController::clipboardHasImage;
    services.showHistorySettings = [&parts] {
        if (parts.preferences)
            parts.preferences->showTab(QStringLiteral("history"));
    };
    services.dragData = [&exports = parts.exports](const QImage &image) { return exports.dragProvider(image); };
    return services;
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
    services.hotkeys = &parts.hotkeys;
    return services;
}

MenuActions::Services menuServices(ProgramParts &parts)
{
    MenuActions::Services commands;
    commands.activeWindow = [] { return QApplication::activeWindow(); };
    commands.windows = [] {
        QList<QWidget *> windows;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = widget->windowType();
            if ((type == Qt::Window || type == Qt::Dialog) && widget->isVisible() && !widget->windowTitle().isEmpty())
                windows.append(widget);
        }
        return windows;
    };
    commands.flatten = [](const AnnotationStore &store) {
        return FlattenService::flattenOrAlert(store, [](const QString &title, const QString &message) {
            QMessageBox box(QMessageBox::Warning, title, message, QMessageBox::Ok, QApplication::activeWindow());
            box.exec();
        });
    };
    commands.openUrl = [](const QUrl &url, QString *error) { return WebLinks::open(url, error); };
    commands.alert = [](const QString &title, const QString &informative) {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), title, QMessageBox::Ok,
            QApplication::activeWindow());
        box.setInformativeText(readableText(informative, kReadableMessageLength));
        box.exec();
    };
    commands.toast = [&toast = parts.toast](const QString &message) { toast.present(message, 1.3); };
    commands.language = [] {
        const QStringList languages = QLocale().uiLanguages();
        return languages.isEmpty() ? QString() : languages.first();
    };
    commands.captureService = [&parts]() -> CaptureService & { return parts.capture(); };
    commands.openFromClipboard = [&parts] { parts.capture().openFromClipboard(); };
    ExportService &exports = parts.exports;
    commands.copier = &exports;
    commands.share = [&exports](const QImage &image) { exports.share(image); };
    commands.copyText = copyTextWith(parts.textCopier);
    commands.pin = [&pins = parts.pins](const QImage &image, std::optional<QRect> near) { pins.pin(image, near); };
    DocumentActions &documents = parts.documents;
    commands.save = [&documents](AnnotationStore &store) { documents.save(store); };
    commands.saveAsDocument = [&documents](AnnotationStore &store) { documents.saveAsDocument(store); };
    commands.exportImage = [&documents](AnnotationStore &store) { documents.exportImage(store); };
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
    sources.clipboardHasImage = [] {
        const QMimeData *data = QApplication::clipboard()->mimeData();
        return data && data->hasImage();
    };
    sources.screens = MainMenu::screensOf([&parts]() -> CaptureService & { return parts.capture(); });
    sources.recents = &parts.recentDocuments;
    sources.openFile = [&opener = parts.opener](const QString &path) { opener.openFileWhenRead(path, [](bool) {}); };
    addPins(sources, parts.pins);
    return sources;
}

TrayMenu::Sources traySources(ProgramParts &parts)
{
    TrayMenu::Sources sources;
    sources.openGlimark = [&editors = parts.editors] { editors.activateOrOpenBlank(); };
    sources.screens = MainMenu::screensOf([&parts]() -> CaptureService & { return parts.capture(); });
    sources.hasLastRegion = [&parts] { return parts.capture().hasLastRegion(); };
    addPins(sources, parts.pins);
    sources.showNews = [&parts] { NewsletterPrompt::showNow({ parts.newsletter, parts.editors }); };
    sources.showWelcome = [&onboarding = parts.onboarding] { onboarding.show(); };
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
    toolbar.copier = &exports;
    toolbar.copyText = copyTextWith(parts.textCopier);
    toolbar.save = [&exports](const QImage &image, ExportFormat format, AnnotationStore *document) {
        return exports.save(image, format, document);
    };
    toolbar.share = [&exports](const QImage &image, QWidget *anchor) {
        if (QMenu *menu = exports.shareMenu(image, anchor))
            menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
    };
    toolbar.dragData = [&exports](const QImage &image) { return exports.dragProvider(image); };
    toolbar.capture = [&parts](CaptureAction action) { run(action, parts.capture()); };
    toolbar.openImage = [&parts] { parts.capture().openImage(); };
    return toolbar;
}

void installShellServices(ScreenCaptureService &capture, ProgramParts &parts)
{
    ScreenCaptureService::Hooks &hooks = capture.hooks();
    hooks.copyText = copyTextWith(parts.textCopier);
    hooks.opener = &parts.opener;
    hooks.showOnboarding = [&onboarding = parts.onboarding] { onboarding.show(); };
    hooks.countCapture = [&settings = parts.settings] { NewsletterPrompt::countCapture(settings); };
    hooks.showNewsletterIfDue = [&parts] {
        NewsletterPrompt::showIfDue(parts.settings, { parts.newsletter, parts.editors });
    };
    hooks.screenshotWatcher = &parts.screenshotWatcher;
    // A capture goes to the clipboard, a file, quick access or an editor, then into the history.
    hooks.router = &parts.router;
    // The quick-access cards leave the screen for a capture too; a card dismissed meanwhile stays away.
    capture.windowHider().setThumbnails({ &QuickAccessController::isQuickAccessWindow,
        [&quickAccess = parts.quickAccess](const QWidget *window) { return quickAccess.isLive(window); } });

    // The welcome window asks the grabber the captures use whether the screen can be read.
    ScreenAccessPermission::System system;
    system.probe = [](QObject *context, std::function<void(bool granted)> done) {
        QTimer::singleShot(0, context, [done] {
            static const std::unique_ptr<ScreenGrabber> grabber = ScreenGrabber::createDefault();
            done(grabber && CaptureEngine::probeScreenCaptureAccess(*grabber));
        });
    };
    // The restart after access was given goes through the quit questions first.
    system.relaunch = [&quit = parts.quit] { ScreenAccessPermission::relaunchProgram(quit); };
    parts.onboarding.setSystem(std::move(system));
}

void joinEditors(ProgramParts &parts, AppShell &shell, CaptureHistory *history)
{
    EditorWindowController &editors = parts.editors;
    // The controller's own defaults (the screen of a new window, its sheets) stay.
    EditorWindowController::Collaborators collaborators = editors.collaborators();
    collaborators.history = history;
    collaborators.confirmClose = [&parts](AnnotationStore *store) {
        // The question is about the editor shown: a tab behind others comes forward first.
        UnsavedChangesAlert &alert = parts.unsavedChanges;
        if (alert.isAtRisk(*store))
            parts.editors.bringToFront(store);
        return alert.run(*store) == UnsavedChangesAlert::Decision::proceed;
    };
    // The start window gives way to every new editor and stands in when there is none.
    collaborators.editorDidOpen = [&parts] {
        if (parts.startWindow)
            parts.startWindow->editorDidOpen();
    };
    collaborators.showStartWindow = [&parts] {
        if (parts.startWindow)
            parts.startWindow->show();
    };
    collaborators.applyPresence = [&shell] { shell.applyPresence(); };
    collaborators.viewParts.toast = &parts.toast;
    collaborators.viewParts.optionsBar = [&parts](AnnotationStore *store, QWidget *parent) {
        return static_cast<QWidget *>(new ContextualToolbar(
            store, parts.settings, ContextualToolbar::Values::editor(), &parts.savedStyles, &parts.colorPanel, parent));
    };
    editors.setCollaborators(std::move(collaborators));
}

void installHistoryHooks(CaptureHistory &history, ProgramParts &parts)
{
    // Captures still waiting for the save folder go where the next start finds them, then the
    // history writes what it has (what the disk refuses also for the next start).
    parts.quit.setBeforeExit([&history, &router = parts.router] {
        router.keepWaitingForNextStart();
        history.flush();
    });
    // Once the end has begun no recognition starts: the captures it still keeps, and those
    // waiting their turn, are read at the next start. Nor is a write the disk refuses told in an
    // alert nobody would answer.
    QObject::connect(&parts.quit, &QuitCommand::quitting, &history, [&history] { history.programWillEnd(); });
    // Every other way out (the last editor closing, a signal) still lets the writes finish. A
    // recognition running then is stopped, not waited for (a page full of text took many seconds):
    // its marker stays, and the next start settles its entry.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &history, [&history, &router = parts.router] {
        history.programWillEnd();
        router.keepWaitingForNextStart();
        history.flush();
        history.stopRecognitions();
    });
    // What an earlier run left waiting for the save folder goes there once the program runs.
    QTimer::singleShot(0, &history, [&router = parts.router] { router.takeUpRecovered(); });

    CaptureHistory::Windows windows;
    windows.editors = &parts.editors;
    windows.showAlert = [&history](const QString &message, const QString &details) {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), message, QMessageBox::Ok);
        box.setInformativeText(readableText(details, kReadableMessageLength));
        // Once what the disk refused is in the history after all, the alert has nothing to say.
        QObject::connect(&history, &CaptureHistory::unwrittenCapturesKept, &box, [&box] { box.done(QMessageBox::Ok); });
        box.exec();
    };
    windows.copyImage = copyAndConfirm(parts.exports, parts.toast);
    windows.beep = [] { QApplication::beep(); };
    history.setWindows(std::move(windows));

    history.pruneExpired(QDateTime::currentDateTimeUtc());
    // The history hands recognitions to its own worker thread. Tesseract's libraries and an
    // engine with its language data are loaded there first, before the thread drops below the
    // interface's priority.
    history.setTextRecognizer(recognizeForHistory, [] { TextRecognizer::isAvailable(); });
}

std::function<void(const QImage &image)> copyAndConfirm(ImageCopier &copier, CaptureToast &toast)
{
    return [&copier, &toast](const QImage &image) {
        if (copier.copyImage(image))
            toast.present(QCoreApplication::translate("CaptureHistory", "Copied to clipboard"), 1.3);
    };
}

std::unique_ptr<AutomationHistory> automationHistory(CaptureHistory &history)
{
    return std::make_unique<HistoryForAutomation>(history);
}

std::optional<QString> recognizeForHistory(const QImage &image, const CancelToken &cancel)
{
    const RecognitionOutcome outcome = TextRecognizer::recognize(image, TextRecognizer::Level::accurate, true, cancel);
    if (outcome.status != RecognitionOutcome::Status::recognized)
        return std::nullopt;
    QStringList parts;
    if (const QString text = outcome.content.text(); !text.isEmpty())
        parts.append(text);
    for (const RecognizedContent::Code &code : outcome.content.codes) {
        if (!code.payload.isEmpty())
            parts.append(code.payload);
    }
    return parts.join(QLatin1Char('\n'));
}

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
    , textCopier({}, &toast)
    , pins(settings, &exports, &toast, &editors)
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
    , hotKeyRegistrar(HotKeyRegistrar::create())
    , hotkeys(*hotKeyRegistrar, settings)
    , newsletterService(NewsletterService::defaultEndpoint())
    , newsletter(newsletterService, settings)
    , menuActions(editors, menuServices(*this))
    , startWindow(history ? std::make_unique<StartWindowController>(*history, settings, startServices(*this)) : nullptr)
{ }

ProgramParts::~ProgramParts() = default;

Program::Program(QApplication &app, SingleInstance &instance)
    : m_instance(instance)
{
    Settings &settings = Settings::shared();
    m_editors = std::make_unique<EditorWindowController>(settings, EditorWindowController::programDefaults(settings));
    EditorWindowController &editors = *m_editors;
    // The history goes with the program, before the application: a recognition still running
    // would not survive the application's teardown.
    m_history = std::make_unique<CaptureHistory>(
        HistoryStore::defaultDirectory(), settings, nullptr, RecoveryPlace(RecoveryPlace::defaultFolder()));
    CaptureHistory &history = *m_history;
    m_parts = std::make_unique<ProgramParts>(editors, settings, &history);
    ProgramParts &parts = *m_parts;

    std::unique_ptr<ScreenCaptureService> captureService
        = ScreenCaptureService::createDefault(parts.settings, parts.toast);
    ScreenCaptureService &capture = *captureService;
    installShellServices(*captureService, parts);
    parts.installCapture(std::move(captureService));
    parts.hotkeys.setRunner([&capture](CaptureAction action) { run(action, capture); });
    m_capture = &capture;

    QApplication::setQuitOnLastWindowClosed(false);
    // Quitting asks about unsaved work first, also at logout.
    parts.quit.installSessionHandler(app);
    // Every editor window gets the main menu (with Quit), then its toolbar, status bar and tool
    // letters; the window grows by both.
    MenuActions &menuActions = parts.menuActions;
    parts.onboarding.setRegionHotKey(
        [&settings = parts.settings] { return CaptureHotKey::load(CaptureAction::region, settings).displayString(); });
    parts.onboarding.setCaptureRegion([&parts] { run(CaptureAction::region, parts.capture()); });
    parts.updates.setOfferWaitsFor([&onboarding = parts.onboarding] { return onboarding.window(); });
    MainMenu::install(editors, menuActions, parts.settings, mainMenuSources(parts));
    MainMenu::installEveryWindowKeys(menuActions, parts.settings, mainMenuSources(parts));
    parts.startWindow->setMenuBarFactory([&menuActions, &parts](QWidget *window) {
        return MainMenu::build(menuActions, parts.settings, mainMenuSources(parts), window);
    });
    EditorChrome::install(editors, nullptr, editorToolbarServices(parts));
    // Before any capture can save: what saves cut short by a kill left in the save folder goes.
    parts.router.removeLeftovers();
    // The history keeps every capture and editor, so their work outlives a closed window.
    installHistoryHooks(history, parts);
    // Shift+F10 and the Menu key open the focused widget's context menu.
    installContextMenuKey(&app);
    // The desktop's own screenshots open in the editor as they arrive, when asked for.
    parts.screenshotWatcher.startIfEnabled();

    m_shell = std::make_unique<AppShell>(parts, parts.hotkeys);
    AppShell &shell = *m_shell;
    // Closing an editor asks about unsaved work; the history follows every editor.
    joinEditors(parts, shell, &history);
    // Before anything can open the settings window: its switches act on this shell.
    parts.preferences
        = std::make_unique<PreferencesController>(history, parts.settings, preferencesServices(shell, parts));
    instance.onOpen = [&shell](const QStringList &files) { shell.openFiles(files); };
    instance.onActivate = [&shell] { shell.activate(); };
    shell.setWindowsComingBack([&hider = capture.windowHider()] { return hider.hasHidden(); });
    m_trayMenu.reset(TrayMenu::build(menuActions, parts.settings, traySources(parts)));
    shell.setTrayMenu(m_trayMenu.get());

    m_automationHistory = automationHistory(history);
    m_automation = std::make_unique<AutomationService>([&capture]() -> CaptureService & { return capture; },
        m_automationHistory.get(), [&shell] { shell.activate(); });
    m_automation->registerOnSessionBus();

    // While a quit is under way nothing new starts: a capture asked for during its questions hid
    // them and so cancelled the quit, and work begun once it is agreed to would hold the end back.
    const auto quitting = [&quit = parts.quit] { return quit.isQuitting(); };
    m_automation->setRefuses(quitting);
    instance.refusesHandOvers = quitting;
    parts.hotkeys.setRefuses(quitting);
    QObject::connect(&parts.quit, &QuitCommand::quitting, &shell, &AppShell::stopTakingWork);
    // A capture the bus or a key was answered for is taken and kept before the program ends; one
    // whose save fails is kept in the history without a panel no one may be there to answer.
    QObject::connect(
        &parts.quit, &QuitCommand::quitting, &shell, [&router = parts.router] { router.stopAskingUser(); });
    parts.quit.setFinishWork([&capture] { capture.finishWorkUnderWay(kFinishCapturesStalled, kFinishCapturesLimit); });
    // A logout ends the program as Quit does, asking nothing: the exit steps keep the editors'
    // work in the history, as they do when the user quits.
    m_signals = std::make_unique<TerminationSignals>();
    QObject::connect(m_signals.get(), &TerminationSignals::received, &parts.quit,
        [&quit = parts.quit] { quit.quitWithoutAsking(); });
}

Program::~Program()
{
    // The program is ending: what outlives it refuses all work from now on, and hands nothing to
    // the parts that go here.
    m_instance.onOpen = nullptr;
    m_instance.onActivate = nullptr;
    m_instance.refusesHandOvers = [] { return true; };
    m_parts->hotkeys.setRefuses([] { return true; });
    // The bus interface, the shell and its tray icon and menu first: the icon deletes a window of
    // its own. Then every window left, while the parts it calls are still here.
    m_automation.reset();
    m_automationHistory.reset();
    m_shell.reset();
    m_trayMenu.reset();
    closeAllWindows();
}

void Program::closeAllWindows()
{
    // Held by QPointer: a window deletes the dialogs and windows it parents along with it.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget> &window : std::as_const(windows))
        delete window.data();
}

void Program::afterOpenedFileShows(std::function<void()> then)
{
    m_shell->afterOpenedFileShows(std::move(then));
}

void Program::start(const QStringList &paths, const QString &action)
{
    m_shell->openFiles(paths);
    runStartup(*m_shell, m_shell.get());
    // Once the start is over, and a file named on the command line is on screen: readying the
    // overlay and the grab (a screen-sized paint of the overlay among it) would hold its first
    // frame back. So the first hot key finds them ready.
    m_shell->afterOpenedFileShows([capture = m_capture] { capture->prepare(); });
    if (action.isEmpty())
        return;
    QTimer::singleShot(0, m_automation.get(), [automation = m_automation.get(), action] {
        const AutomationService::Error error = automation->runAction(action);
        if (error != AutomationService::Error::none)
            std::fprintf(stderr, "glimark: %s\n", qPrintable(AutomationService::errorMessage(error)));
    });
}

} // namespace glimark
