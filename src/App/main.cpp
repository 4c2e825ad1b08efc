#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>

#include "App/BuildInfo.h"
#include "App/Version.h"
#include "Document/GlimarkDocument.h"
#include "Editor/DocumentOpener.h"
#include "Editor/EditorChrome.h"
#include "Editor/EditorWindowController.h"
#include "Editor/QuitCommand.h"
#include "Text/TextRecognizer.h"

namespace {

using namespace glimark;

void showAlert(QMessageBox::Icon icon, const QString &message, const QString &details)
{
    QMessageBox box(icon, QString::fromLatin1(kProductName), message, QMessageBox::Ok);
    box.setInformativeText(details);
    box.exec();
}

bool openPath(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists()) {
        showAlert(QMessageBox::Warning, QCoreApplication::translate("main", "Couldn't open the image"),
            QCoreApplication::translate("main", "“%1” does not exist.").arg(path));
        return false;
    }
    if (DocumentOpener::shared().openFile(file.absoluteFilePath()))
        return true;
    // A document that does not read has had its own warning. An image the user named on the
    // command line is worth a word too.
    if (!GlimarkDocument::isDocument(file.absoluteFilePath())) {
        showAlert(QMessageBox::Warning, QCoreApplication::translate("main", "Couldn't open the image"),
            QCoreApplication::translate("main", "“%1” could not be read.").arg(file.fileName()));
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    glimark::TextRecognizer::limitEngineThreads(argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("glimark"));
    QApplication::setOrganizationName(QStringLiteral("glimark"));
    QApplication::setOrganizationDomain(QStringLiteral("quorvanta.com"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(glimark::kProductName));
    QApplication::setApplicationVersion(glimark::shortVersion());
    QApplication::setDesktopFileName(QStringLiteral("com.quorvanta.glimark"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/glimark/app/com.quorvanta.glimark.svg")));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Capture the screen and mark up screenshots."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("files"),
        QCoreApplication::translate("main", "Images or Glimark documents to open."), QStringLiteral("[files…]"));
    parser.process(app);

    glimark::GlimarkDocument::applyImageAllocationLimit();
    glimark::TextRecognizer::prewarm();

    // Until the program has a tray icon to come back through, it ends with its last editor. The
    // controller reports that only after it has let go of the editor.
    QApplication::setQuitOnLastWindowClosed(false);
    auto &editors = glimark::EditorWindowController::shared();
    QObject::connect(&editors, &glimark::EditorWindowController::allEditorsClosed, &app, &QApplication::quit);
    // Quitting asks about unsaved work first, also at logout; every editor gets its toolbar,
    // status bar, tool letters and the Quit command.
    auto &quit = glimark::QuitCommand::shared();
    quit.installSessionHandler(app);
    glimark::EditorChrome::install(editors, &quit);

    const QStringList paths = parser.positionalArguments();
    int opened = 0;
    if (paths.isEmpty()) {
        editors.openBlank();
        ++opened;
    }
    for (const QString &path : paths) {
        if (openPath(path))
            ++opened;
    }
    if (opened == 0)
        return 1;
    return app.exec();
}
