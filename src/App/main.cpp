#include <cstdio>
#include <memory>

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include "App/AppShell.h"
#include "App/HistoryHooks.h"
#include "App/ProgramServices.h"
#include "App/ShellServices.h"
#include "App/SingleInstance.h"
#include "App/Startup.h"
#include "Automation/AutomationService.h"
#include "Capture/ScreenCaptureService.h"
#include "Document/GlimarkDocument.h"
#include "Capture/SystemScreenshotWatcher.h"
#include "Editor/ContextMenuKey.h"
#include "Editor/DocumentOpener.h"
#include "Editor/EditorChrome.h"
#include "Editor/EditorWindowController.h"
#include "Editor/QuitCommand.h"
#include "Direct/DirectUpdates.h"
#include "Hotkey/CaptureHotKey.h"
#include "Hotkey/HotkeyService.h"
#include "Imaging/PngDecoder.h"
#include "Menu/MainMenu.h"
#include "Menu/MenuActions.h"
#include "Menu/TrayMenu.h"
#include "Newsletter/NewsletterPrompt.h"
#include "Onboarding/AboutController.h"
#include "Onboarding/OnboardingController.h"
#include "Onboarding/ScreenAccessPermission.h"
#include "Onboarding/WhatsNewController.h"
#include "Platform/BuildInfo.h"
#include "Platform/FreedMemory.h"
#include "Platform/Settings.h"
#include "Platform/Translations.h"
#include "Platform/Version.h"
#include "Start/StartWindowController.h"
#include "Text/TextRecognizer.h"

namespace {

using namespace glimark;

QStringList absolutePaths(const QStringList &paths)
{
    QStringList absolute;
    for (const QString &path : paths)
        absolute.append(QFileInfo(path).absoluteFilePath());
    return absolute;
}

// The arguments that name files, before the command line is parsed: neither options nor the
// values of this program's options.
QStringList fileArguments(int argc, char **argv)
{
    QStringList files;
    bool onlyFiles = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (onlyFiles || !argument.startsWith(QLatin1Char('-'))) {
            files.append(argument);
            continue;
        }
        if (argument == QLatin1String("--"))
            onlyFiles = true;
        else if (argument == QLatin1String("--action") || argument == QLatin1String("--wait-for-pid"))
            ++i;
    }
    return files;
}

// The icon in the sizes a window manager and the tray ask for, drawn ahead from the SVG: every new
// window would otherwise render the SVG four times.
QIcon applicationIcon()
{
    // Read by our own decoder: Qt's image reader would first load every image plugin there is, to
    // ask each whether it reads PNG.
    QIcon icon;
    for (const int size : { 16, 32, 64, 128 }) {
        const QString path = QStringLiteral(":/glimark/app/com.quorvanta.glimark-%1.png").arg(size);
        if (const std::optional<QImage> image = PngDecoder::readFile(path))
            icon.addPixmap(QPixmap::fromImage(*image));
    }
    return icon;
}

// Deletes every top-level window that is left at the end of main, before the application itself.
struct WindowsClosedFirst
{
    WindowsClosedFirst() = default;
    WindowsClosedFirst(const WindowsClosedFirst &) = delete;
    WindowsClosedFirst &operator=(const WindowsClosedFirst &) = delete;
    ~WindowsClosedFirst()
    {
        // Held by QPointer: a window deletes the dialogs and windows it parents along with it.
        QList<QPointer<QWidget>> windows;
        for (QWidget *window : QApplication::topLevelWidgets())
            windows.append(window);
        for (const QPointer<QWidget> &window : std::as_const(windows))
            delete window.data();
    }
};

// A later start hands its work to the running program and ends.
int handOver(const QString &action, const QStringList &paths)
{
    if (!action.isEmpty()) {
        const QString method = AutomationService::methodForAction(action);
        QStringList arguments;
        if (method.startsWith(QLatin1String("Capture")))
            arguments.append(QStringLiteral("editor"));
        const QString error = SingleInstance::callAutomation(method, arguments);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "glimark: %s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    return SingleInstance::handOver(absolutePaths(paths)) ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Before anything is allocated, so every thread's memory follows the same rules.
    limitRetainedMemory();
    GlimarkDocument::applyImageAllocationLimit();
    QApplication app(argc, argv);
    // Every window goes while the application that drew it is still there. Their owners are the
    // application's children, which it deletes only once it has shut its windowing down.
    const WindowsClosedFirst windowsClosedFirst;
    // The images named are read while the program starts; a later start that hands them to the
    // running program leaves its reading unused. Not before the application exists: image
    // readers and the MIME database look up Qt's plugins, which the application is still loading
    // while it is built.
    DocumentOpener::prefetch(fileArguments(argc, argv));
    QApplication::setApplicationName(QStringLiteral("glimark"));
    QApplication::setOrganizationName(QStringLiteral("glimark"));
    QApplication::setOrganizationDomain(QStringLiteral("quorvanta.com"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(kProductName));
    QApplication::setApplicationVersion(shortVersion());
    QApplication::setDesktopFileName(QStringLiteral("com.quorvanta.glimark"));
    QApplication::setWindowIcon(applicationIcon());
    // The language is fixed for the run before the first text is made; a change in the settings
    // window takes effect at the next start.
    const QString language = Translations::chosenCode(Settings::shared(), QLocale::system().uiLanguages());
    Translations::install(language);
    if (!language.isEmpty() && QLocale(language).language() != QLocale::system().language())
        QLocale::setDefault(QLocale(language));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Capture the screen and mark up screenshots."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption actionOption(QStringLiteral("action"),
        QCoreApplication::translate("main", "Run an action in the running Glimark (started first if needed): %1.")
            .arg(AutomationService::actionNames().join(QStringLiteral(", "))),
        QStringLiteral("name"));
    parser.addOption(actionOption);
    // A restart from the welcome window: wait for the old instance to end first, so two never
    // share one history.
    QCommandLineOption waitOption(QStringLiteral("wait-for-pid"), QString(), QStringLiteral("pid"));
    waitOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(waitOption);
    parser.addPositionalArgument(QStringLiteral("files"),
        QCoreApplication::translate("main", "Images or Glimark documents to open."), QStringLiteral("[files…]"));
    parser.process(app);

    const QString action = parser.value(actionOption);
    if (!action.isEmpty() && AutomationService::methodForAction(action).isEmpty()) {
        std::fprintf(stderr, "glimark: unknown action “%s”; use one of: %s\n", qPrintable(action),
            qPrintable(AutomationService::actionNames().join(QStringLiteral(", "))));
        return 2;
    }
    const QStringList paths = parser.positionalArguments();

    if (parser.isSet(waitOption))
        waitForProcessExit(parser.value(waitOption).toLongLong(), 10000);

    SingleInstance instance;
    if (instance.claim() == SingleInstance::Role::second)
        return handOver(action, paths);

    // Two things Qt does once, on first use, in the first window's way: loading every image plugin
    // (the first image read through its reader, as the menu bar's icons are) and reading the
    // desktop's fonts (the first text laid out). They are done here on workers instead.
    QThreadPool::globalInstance()->start([] { QImageReader::supportedImageFormats(); });
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });

    std::unique_ptr<ScreenCaptureService> captureService = ScreenCaptureService::createDefault();
    ScreenCaptureService &capture = *captureService;
    installShellServices(*captureService);
    CaptureService::setShared(std::move(captureService));
    // Once the start is over, so the first hot key finds the overlay and the grab ready.
    QTimer::singleShot(0, &capture, [&capture] { capture.prepare(); });
    TextRecognizer::prewarm();

    // Services of other areas are installed here, before anything can ask for them: the capture
    // service (CaptureService::setShared), the history (automation.setHistory, quit.setBeforeExit).

    QApplication::setQuitOnLastWindowClosed(false);
    auto &editors = EditorWindowController::shared();
    // Quitting asks about unsaved work first, also at logout.
    auto &quit = QuitCommand::shared();
    quit.installSessionHandler(app);
    // Every editor window gets the main menu (with Quit), then its toolbar, status bar and tool
    // letters; the window grows by both.
    auto &menuActions = MenuActions::shared();
    addMenuCommands(menuActions.services(), quit);
    OnboardingController::shared().setRegionHotKey(
        [] { return CaptureHotKey::load(CaptureAction::region).displayString(); });
    OnboardingController::shared().setCaptureRegion([] { CaptureService::shared().capture(CaptureMode::region); });
    MainMenu::install(editors, menuActions, MainMenu::standardSources());
    StartWindowController::shared().setMenuBarFactory(
        [&menuActions](QWidget *window) { return MainMenu::build(menuActions, MainMenu::standardSources(), window); });
    EditorChrome::install(editors, nullptr, editorToolbarServices());
    // The history keeps every capture and editor, so their work outlives a closed window.
    installHistoryHooks(editors, quit);
    // Shift+F10 and the Menu key open the focused widget's context menu.
    installContextMenuKey(&app);
    // The desktop's own screenshots open in the editor as they arrive, when asked for.
    SystemScreenshotWatcher::shared().startIfEnabled();

    AppShell shell(Settings::shared(), editors, quit, HotkeyService::shared());
    // Before anything can open the settings window: its switches act on this shell.
    PreferencesWindow::setSharedServices(preferencesServices(shell));
    instance.onOpen = [&shell](const QStringList &files) { shell.openFiles(files); };
    instance.onActivate = [&shell] { shell.activate(); };
    shell.setWindowsComingBack([&hider = capture.windowHider()] { return hider.hasHidden(); });
    std::unique_ptr<QMenu> trayMenu(TrayMenu::build(menuActions, traySources()));
    shell.setTrayMenu(trayMenu.get());

    AutomationService automation({}, &automationHistory(), [&shell] { shell.activate(); });
    automation.registerOnSessionBus();

    shell.openFiles(paths);
    runStartup(shell.standardSteps());
    if (!action.isEmpty()) {
        QTimer::singleShot(0, &automation, [&automation, action] {
            const AutomationService::Error error = automation.runAction(action);
            if (error != AutomationService::Error::none)
                std::fprintf(stderr, "glimark: %s\n", qPrintable(AutomationService::errorMessage(error)));
        });
    }
    return app.exec();
}
