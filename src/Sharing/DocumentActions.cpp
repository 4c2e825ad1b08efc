/*
 * Carries out the save and export commands for an AnnotationStore. A document save builds a
 * package tree from the store, writes it through GlimarkDocument, and only then updates the
 * store's URL, its unsaved flag and the recent documents, so a failed write leaves these
 * untouched. An image export flattens the store and hands the picture to ExportService. Dialogs
 * and alerts go through ExportPanels.
 */
#include "Sharing/DocumentActions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "Editing/AnnotationStore.h"
#include "Document/AnnotationDocument.h"
#include "Document/RecentDocuments.h"
#include "Sharing/ExportPanels.h"
#include "Sharing/ExportService.h"
#include "Export/FlattenService.h"
#include "Platform/Settings.h"

namespace glimark {

namespace {

// The texts of this file, under the "DocumentActions" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DocumentActions)
};

// Gives one spelling per path so that paths can be compared as strings: "/a/./b/../Shot.glimark"
// becomes "/a/Shot.glimark". Symbolic links are not resolved, so two routes to one file still
// differ.
QString normalized(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

// The four services are kept as references and must outlive this object.
DocumentActions::DocumentActions(
    ExportService &exportService, ExportPanels &panels, RecentDocuments &recentDocuments, Settings &settings)
    : m_exportService(exportService)
    , m_panels(panels)
    , m_recentDocuments(recentDocuments)
    , m_settings(settings)
{ }

bool DocumentActions::save(AnnotationStore &store)
{
    if (!store.documentURL().isEmpty())
        return write(store, store.documentURL().toLocalFile());
    return exportImage(store);
}

bool DocumentActions::saveAsDocument(AnnotationStore &store)
{
    QString folder;
    QString name;
    // An attached document proposes its own folder and name, so accepting the panel unchanged
    // targets the same package again.
    if (!store.documentURL().isEmpty()) {
        const QFileInfo current(store.documentURL().toLocalFile());
        folder = current.absolutePath();
        name = current.fileName();
    } else {
        name = Text::tr("Screenshot") + u'.' + GlimarkDocument::fileExtension();
        folder = m_settings.value(Setting::defaultSaveFolder);
    }
    const std::optional<QString> path = m_panels.chooseDocument(folder, name);
    // Cancelling is not a failure: it returns false without an alert and leaves the store as it
    // was.
    if (!path || path->isEmpty())
        return false;
    return write(store, *path);
}

bool DocumentActions::exportImage(AnnotationStore &store, std::optional<ExportFormat> format)
{
    const ExportFormat chosen = format.value_or(storedExportFormat(m_settings));
    // The callback lets the flattening step show its own message, so a missing image needs no
    // further alert here.
    const std::optional<QImage> image = FlattenService::flattenOrAlert(
        store, [this](const QString &title, const QString &informative) { m_panels.alert(title, informative); });
    if (!image)
        return false;
    if (!m_exportService.save(*image, chosen, &store))
        return false;
    store.markExported();
    return true;
}

bool DocumentActions::write(AnnotationStore &store, const QString &path)
{
    GlimarkDocument::Failure failure;
    const std::optional<FileWrapper> tree = package(store, &failure);
    // The write is tried only when there is a tree, and both steps fill the same failure, so the
    // alert describes the one that went wrong.
    if (!tree || !GlimarkDocument::write(*tree, path, &failure)) {
        alert(Text::tr("Couldn't save the document"), failure);
        return false;
    }
    // The normalised path goes to both the store and the recent list, so a relative path does not
    // depend on the working folder later.
    const QString written = normalized(path);
    store.setDocumentURL(QUrl::fromLocalFile(written));
    store.setHasUnsavedChanges(false);
    m_recentDocuments.note(written);
    return true;
}

QString DocumentActions::companionPath(const QString &imagePath)
{
    const qsizetype slash = imagePath.lastIndexOf(u'/');
    const QString folder = imagePath.left(slash + 1);
    const QString name = imagePath.mid(slash + 1);
    // Only the last suffix is replaced, and a leading dot does not count as one: "Shot.v2.png"
    // gives "Shot.v2.glimark" and ".shot" gives ".shot.glimark". Without a slash the folder is
    // empty and the result stays relative.
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 ? name.left(dot) : name;
    return folder + base + u'.' + GlimarkDocument::fileExtension();
}

void DocumentActions::writeCompanion(AnnotationStore &store, const QString &imagePath)
{
    const QString companion = companionPath(imagePath);
    // Both sides are normalised, so a different spelling of the same path is caught as well.
    if (normalized(companion) == normalized(imagePath))
        return;

    GlimarkDocument::Failure failure;
    const std::optional<FileWrapper> tree = package(store, &failure);
    if (!tree || !GlimarkDocument::write(*tree, companion, &failure)) {
        alert(Text::tr("Couldn't save the Glimark document next to the image"), failure);
        return;
    }
    const QString written = normalized(companion);
    // The edits are saved for the store only if the companion happens to be its own document.
    // Otherwise that document still lacks them, and the unsaved flag must stay.
    if (!store.documentURL().isEmpty() && normalized(store.documentURL().toLocalFile()) == written)
        store.setHasUnsavedChanges(false);
    m_recentDocuments.note(written);
}

// Uses flatten() without an alert callback, so a failed preview stays silent and a null image is
// passed on.
std::optional<FileWrapper> DocumentActions::package(const AnnotationStore &store, GlimarkDocument::Failure *failure)
{
    const AnnotationDocument edit(store.imagePointSize(), store.annotations(), store.nextStampNumber(), std::nullopt,
        std::nullopt, store.frame(), store.watermark());
    // A missing preview is no reason to fail the save.
    const QImage flattened = FlattenService::flatten(store).value_or(QImage());
    return GlimarkDocument::wrapper(store.image(), edit, flattened, failure);
}

void DocumentActions::alert(const QString &title, const GlimarkDocument::Failure &failure)
{
    QString description = failure.description();
    // A failure without details falls back to the text of a default one.
    if (description.isEmpty())
        description = GlimarkDocument::Failure {}.description();
    m_panels.alert(title, description);
}

} // namespace glimark
