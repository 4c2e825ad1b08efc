#include "App/ProgramParts.h"

#include <QMimeData>

#include "App/ProgramServices.h"
#include "Editor/EditorWindowController.h"
#include "Sharing/ExportPanels.h"
#include "Platform/Settings.h"
#include "Platform/ShareTargets.h"

namespace glimark {

namespace {

QuickAccessController::Environment quickAccessEnvironment(
    ExportService &exports, PinnedScreenshotController &pins, TextCopier &textCopier)
{
    QuickAccessController::Environment environment;
    environment.copy = [&exports](const QImage &image) { return exports.copy(image, true); };
    environment.pin = [&pins](const QImage &image, std::optional<QRect> near) { pins.pin(image, near); };
    environment.dragData = [&exports](const QImage &image) { return exports.dragProvider(image); };
    environment.copyText = [&textCopier](const QImage &image) { textCopier.copyText(image); };
    return environment;
}

} // namespace

ProgramParts::ProgramParts(EditorWindowController &editors, Settings &settings)
    : editors(editors)
    , settings(settings)
    , recentDocuments(settings, RecentDocuments::defaultRecentlyUsedPath())
    // An export with "Also save Glimark document" writes the package through the document actions.
    , exports(ExportPanels::standard(), ShareTargets::standard(), settings,
          [this](AnnotationStore &store, const QString &imagePath) { documents.writeCompanion(store, imagePath); })
    , documents(exports, ExportPanels::standard(), recentDocuments, settings)
    , unsavedChanges(
          UnsavedChangesAlert::Prompt::standard(), [this](AnnotationStore &store) { return documents.save(store); },
          [&editors](const AnnotationStore *store) { return editors.historyKeepsWork(store); })
    , quit(editors, unsavedChanges)
    , opener(editors, DocumentOpener::Alerts::standard(), &recentDocuments,
          [&editors](AnnotationStore *store, const QString &title, bool waitForChanges) {
              editors.trackInHistory(store, title, waitForChanges);
          })
    , savedStyles(settings)
    , pins({ [this](const QImage &image) { return exports.copy(image, true); },
          [this](const QImage &image, ExportFormat format) { exports.save(image, format); } })
    , quickAccess(quickAccessEnvironment(exports, pins, textCopier))
    , screenshotWatcher(&settings)
    , updates(DirectUpdates::Configuration::standard())
    , menuActions(editors, menuServices(*this))
{ }

ProgramParts::~ProgramParts() = default;

} // namespace glimark
