#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QLocale>
#include <QPixmap>
#include <QStyle>
#include <QThreadPool>
#include <QWidget>

#include "App/Program.h"
#include "App/SingleInstance.h"
#include "App/Startup.h"
#include "Automation/AutomationService.h"
#include "Document/GlimarkDocument.h"
#include "Editor/DocumentOpener.h"
#include "History/CaptureHistory.h"
#include "Imaging/PngDecoder.h"
#include "Onboarding/ScreenAccessPermission.h"
#include "Platform/BuildInfo.h"
#include "Platform/FreedMemory.h"
#include "Platform/Settings.h"
#include "Platform/Translations.h"
#include "Platform/Version.h"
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
    ~WindowsClosedFirst() { Program::closeAllWindows(); }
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

int runProgram(int argc, char *argv[])
{
    // Before anything is allocated, so every thread's memory follows the same rules.
    limitRetainedMemory();
    GlimarkDocument::applyImageAllocationLimit();
    QApplication app(argc, argv);
    // Every window goes while the application that drew it is still there. Their owners are the
    // application's children, which it deletes only once it has shut its windowing down.
    const WindowsClosedFirst windowsClosedFirst;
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
    // The images named are read while the program starts. Only once this start is the program: a
    // later start hands the paths over as they are, and reading a large image first would only
    // keep it waiting (the pool's threads are waited for at exit).
    DocumentOpener::prefetch(paths);

    // Two things Qt does once, on first use: reading the desktop's fonts (the first text laid out)
    // and loading every image plugin (the first image read through its reader). The first window
    // needs the fonts: a worker starts on them while the program is built, so that window finds
    // them done. The plugins serve the start window's look at the clipboard, and a window's
    // standard icons unless the style is Fusion, whose icons ours draws itself: a worker loads them
    // from the start too, except when an image named at start can paint first; then they load once
    // it shows. Nothing else warms up before the first window does.
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
    const auto loadImagePlugins
        = [] { QThreadPool::globalInstance()->start([] { QImageReader::supportedImageFormats(); }); };
    const bool drawsOwnIcons = QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
    if (paths.isEmpty() || !drawsOwnIcons)
        loadImagePlugins();

    // Every part is built and joined to its neighbours here, once.
    Program program(app, instance);
    program.start(paths, action);
    if (!paths.isEmpty() && drawsOwnIcons)
        program.afterOpenedFileShows(loadImagePlugins);
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    const int code = runProgram(argc, argv);
    // A recognition that the end stopped but could not wait for (Tesseract laying out a page)
    // still runs on its thread and uses Tesseract's statics: the process ends without destroying
    // them. Everything of the program's own is done by now.
    if (CaptureHistory::recognitionLeftRunning()) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    // No warm engine outlives the program (see releaseEngines()).
    TextRecognizer::releaseEngines();
    return code;
}
