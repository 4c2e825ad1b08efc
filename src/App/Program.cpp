#include "App/Program.h"

#include <cstdio>

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include "App/AppShell.h"
#include "App/HistoryHooks.h"
#include "App/ProgramParts.h"
#include "App/ProgramServices.h"
#include "App/ShellServices.h"
#include "App/SingleInstance.h"
#include "Automation/AutomationService.h"
#include "Capture/ScreenCaptureService.h"
#include "Editor/ContextMenuKey.h"
#include "Editor/EditorChrome.h"
#include "Editor/EditorWindowController.h"
#include "History/CaptureHistory.h"
#include "Hotkey/CaptureHotKey.h"
#include "Hotkey/HotkeyService.h"
#include "Menu/MainMenu.h"
#include "Menu/MenuActions.h"
#include "Menu/TrayMenu.h"
#include "Onboarding/OnboardingController.h"
#include "Platform/Settings.h"
#include "Preferences/PreferencesController.h"
#include "Start/StartWindowController.h"

namespace glimark {

Program::Program(QApplication &app, SingleInstance &instance)
    : m_instance(instance)
{
    auto &editors = EditorWindowController::shared();
    CaptureHistory &history = CaptureHistory::shared();
    m_parts = std::make_unique<ProgramParts>(editors, Settings::shared(), &history);
    ProgramParts &parts = *m_parts;

    std::unique_ptr<ScreenCaptureService> captureService = ScreenCaptureService::createDefault(parts.settings);
    ScreenCaptureService &capture = *captureService;
    installShellServices(*captureService, parts);
    // A capture goes to the clipboard, a file, quick access or an editor, then into the history.
    capture.hooks().router = &parts.router;
    parts.installCapture(std::move(captureService));
    HotkeyService::shared().setRunner([&capture](CaptureAction action) { run(action, capture); });
    m_capture = &capture;

    QApplication::setQuitOnLastWindowClosed(false);
    // Quitting asks about unsaved work first, also at logout.
    parts.quit.installSessionHandler(app);
    // Every editor window gets the main menu (with Quit), then its toolbar, status bar and tool
    // letters; the window grows by both. Closing one asks about unsaved work.
    installEditorParts(parts);
    MenuActions &menuActions = parts.menuActions;
    parts.onboarding.setRegionHotKey(
        [&settings = parts.settings] { return CaptureHotKey::load(CaptureAction::region, settings).displayString(); });
    parts.onboarding.setCaptureRegion([&parts] { parts.capture().capture(CaptureMode::region); });
    MainMenu::install(editors, menuActions, mainMenuSources(parts));
    parts.startWindow->setMenuBarFactory([&menuActions, &parts](QWidget *window) {
        return MainMenu::build(menuActions, mainMenuSources(parts), window);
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

    m_shell = std::make_unique<AppShell>(parts, HotkeyService::shared());
    AppShell &shell = *m_shell;
    // Before anything can open the settings window: its switches act on this shell.
    parts.preferences
        = std::make_unique<PreferencesController>(history, parts.settings, preferencesServices(shell, parts));
    instance.onOpen = [&shell](const QStringList &files) { shell.openFiles(files); };
    instance.onActivate = [&shell] { shell.activate(); };
    shell.setWindowsComingBack([&hider = capture.windowHider()] { return hider.hasHidden(); });
    m_trayMenu.reset(TrayMenu::build(menuActions, traySources(parts)));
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
    HotkeyService::shared().setRefuses(quitting);
    QObject::connect(&parts.quit, &QuitCommand::quitting, &shell, &AppShell::stopTakingWork);
}

Program::~Program()
{
    // The program is ending: what outlives it refuses all work from now on, and hands nothing to
    // the parts that go here.
    m_instance.onOpen = nullptr;
    m_instance.onActivate = nullptr;
    m_instance.refusesHandOvers = [] { return true; };
    HotkeyService::shared().setRefuses([] { return true; });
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
    runStartup(m_shell->standardSteps());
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
