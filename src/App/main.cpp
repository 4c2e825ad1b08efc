#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

#include "App/BuildInfo.h"
#include "App/Version.h"
#include "Document/GlimarkDocument.h"
#include "Editor/EditorWindowController.h"

namespace {

using namespace glimark;

void showAlert(QMessageBox::Icon icon, const QString &message, const QString &details)
{
    QMessageBox box(icon, QString::fromLatin1(kProductName), message, QMessageBox::Ok);
    box.setInformativeText(details);
    box.exec();
}

bool openDocument(const QFileInfo &file)
{
    GlimarkDocument::Failure failure;
    const std::optional<GlimarkDocument::Contents> contents = GlimarkDocument::read(file.absoluteFilePath(), &failure);
    if (!contents) {
        showAlert(QMessageBox::Warning, QCoreApplication::translate("main", "Couldn't open the document"),
            file.fileName() + QStringLiteral("\n\n") + failure.description());
        return false;
    }
    // A document this version cannot fully represent opens untitled, so saving never writes
    // over what it does not understand.
    const bool asCopy = contents->opensAsCopy();
    EditorOpenOptions options;
    options.title = file.fileName();
    options.annotations = contents->document.annotations;
    options.nextStampNumber = contents->document.nextStampNumber;
    options.frame = contents->document.frame;
    options.watermark = contents->document.watermark;
    if (!asCopy)
        options.documentURL = QUrl::fromLocalFile(file.absoluteFilePath());
    EditorWindowController::shared().open(contents->image, options);
    if (asCopy) {
        showAlert(QMessageBox::Information,
            QCoreApplication::translate("main", "This document comes from a newer version of Glimark"),
            QCoreApplication::translate("main",
                "It has been opened as a copy, so saving won't remove anything this version doesn't "
                "understand. To keep editing the original, update Glimark."));
    }
    return true;
}

bool openImage(const QFileInfo &file)
{
    QImageReader reader(file.absoluteFilePath());
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        showAlert(QMessageBox::Warning, QCoreApplication::translate("main", "Couldn't open the image"),
            QCoreApplication::translate("main", "“%1” could not be read: %2")
                .arg(file.fileName(), reader.errorString()));
        return false;
    }
    // One point per pixel: a file carries no trustworthy screen scale.
    image.setDevicePixelRatio(1);
    EditorOpenOptions options;
    options.title = file.fileName();
    options.appliesRememberedFrame = true;
    EditorWindowController::shared().open(image, options);
    return true;
}

bool openPath(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists()) {
        showAlert(QMessageBox::Warning, QCoreApplication::translate("main", "Couldn't open the image"),
            QCoreApplication::translate("main", "“%1” does not exist.").arg(path));
        return false;
    }
    if (GlimarkDocument::isDocument(file.absoluteFilePath()))
        return openDocument(file);
    return openImage(file);
}

} // namespace

int main(int argc, char *argv[])
{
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

    // Until the program has a tray icon to come back through, it ends with its last editor. The
    // controller reports that only after it has let go of the editor.
    QApplication::setQuitOnLastWindowClosed(false);
    auto &editors = glimark::EditorWindowController::shared();
    QObject::connect(&editors, &glimark::EditorWindowController::allEditorsClosed, &app, &QApplication::quit);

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
