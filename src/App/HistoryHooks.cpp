#include "App/HistoryHooks.h"

#include <QApplication>
#include <QMessageBox>

#include "Annotation/AnnotationStore.h"
#include "Capture/CaptureToast.h"
#include "Editor/DocumentOpener.h"
#include "Editor/EditorWindowController.h"
#include "Editor/QuitCommand.h"
#include "Editor/UnsavedChangesAlert.h"
#include "Export/ExportService.h"
#include "History/CaptureHistory.h"
#include "Start/StartWindowController.h"

namespace glimark {

void installHistoryHooks(EditorWindowController &editors, QuitCommand &quit)
{
    CaptureHistory &history = CaptureHistory::shared();

    EditorWindowController::Collaborators collaborators = editors.collaborators();
    collaborators.trackInHistory = [](AnnotationStore *store, const QString &title, bool waitForChanges) {
        CaptureHistory::shared().track(store, title, std::nullopt, waitForChanges);
    };
    collaborators.editorWillClose = [](AnnotationStore *store) { CaptureHistory::shared().editorWillClose(store); };
    collaborators.historyKeepsWork
        = [](const AnnotationStore *store) { return CaptureHistory::shared().keepsWork(store); };
    // The start window gives way to every new editor and stands in when there is none.
    collaborators.editorDidOpen = [] { StartWindowController::shared().editorDidOpen(); };
    collaborators.showStartWindow = [] { StartWindowController::shared().show(); };
    editors.setCollaborators(std::move(collaborators));

    DocumentOpener::setSharedHistoryTracker([](AnnotationStore *store, const QString &title, bool waitForChanges) {
        CaptureHistory::shared().track(store, title, std::nullopt, waitForChanges);
    });
    UnsavedChangesAlert::setSharedHistoryTest(
        [](const AnnotationStore *store) { return CaptureHistory::shared().keepsWork(store); });
    quit.setBeforeExit([] { CaptureHistory::shared().flush(); });
    // Every other way out (the last editor closing, a signal) still lets the writes finish.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &history, [] { CaptureHistory::shared().flush(); });

    CaptureHistory::Windows windows;
    windows.bringToFront = [](const AnnotationStore *store) {
        return EditorWindowController::shared().bringToFront(store);
    };
    windows.openEditor = [](const GlimarkDocument::Contents &contents, const QString &title) {
        EditorOpenOptions options;
        options.title = title;
        options.annotations = contents.document.annotations;
        options.nextStampNumber = contents.document.nextStampNumber;
        options.frame = contents.document.frame;
        options.watermark = contents.document.watermark;
        options.appliesRememberedFrame = false;
        return EditorWindowController::shared().open(contents.image, options);
    };
    windows.showAlert = [](const QString &message, const QString &details) {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), message, QMessageBox::Ok);
        box.setInformativeText(details);
        box.exec();
    };
    windows.copyImage = [](const QImage &image) {
        ExportService::shared().copy(image, true);
        CaptureToast::show(QCoreApplication::translate("CaptureHistory", "Copied to clipboard"), 1.3);
    };
    windows.beep = [] { QApplication::beep(); };
    history.setWindows(std::move(windows));

    history.pruneExpired(QDateTime::currentDateTimeUtc());
}

} // namespace glimark
