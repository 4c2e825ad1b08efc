#pragma once

#include <optional>

#include <QString>

#include "Document/FileWrapper.h"
#include "Document/GlimarkDocument.h"
#include "Export/ExportFormat.h"

namespace glimark {

class AnnotationStore;
class ExportPanels;
class ExportService;
class RecentDocuments;
class Settings;

// The editor's document commands: Save, Save as Document and Export Image, and the document
// package written beside an exported image. Failures are shown in alerts; every command returns
// whether it wrote something. Main thread only.
class DocumentActions
{
public:
    DocumentActions(
        ExportService &exportService, ExportPanels &panels, RecentDocuments &recentDocuments, Settings &settings);

    // Into the store's own document when it has one, else an image export.
    bool save(AnnotationStore &store);
    // A package at a place the user chooses; the store is then attached to it.
    bool saveAsDocument(AnnotationStore &store);
    // The flattened image through the export save panel, proposing `format` (else the remembered
    // one). A store without a document then counts as saved.
    bool exportImage(AnnotationStore &store, std::optional<ExportFormat> format = std::nullopt);
    // Writes the store's package at `path`, replacing whatever is there, and attaches the store
    // to it.
    bool write(AnnotationStore &store, const QString &path);

    // Writes the store's package beside an exported image ("Shot.png" gets "Shot.glimark"). The
    // store stays attached where it was. Nothing is written when the companion's path is the
    // image's own, as for an image named "Shot.glimark": the image must not be replaced.
    void writeCompanion(AnnotationStore &store, const QString &imagePath);
    static QString companionPath(const QString &imagePath);

    // The package of an edit: its base image, body and a preview of the flattened image (left
    // out when flattening fails).
    static std::optional<FileWrapper> package(const AnnotationStore &store, GlimarkDocument::Failure *failure);

private:
    void alert(const QString &title, const GlimarkDocument::Failure &failure);

    ExportService &m_exportService;
    ExportPanels &m_panels;
    RecentDocuments &m_recentDocuments;
    Settings &m_settings;
};

} // namespace glimark
