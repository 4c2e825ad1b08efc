#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "Export/ExportFormat.h"

namespace glimark {

class Settings;

// What the export save panel is opened with.
struct ExportPanelRequest
{
    ExportFormat format = ExportFormat::png; // proposed first
    bool offersDocument = false; // show "Also save Glimark document"
    QString folder; // empty: the panel's own choice
    QString name; // proposed file name, with extension
};

// What the user confirmed in it.
struct ExportPanelChoice
{
    QString path; // carries the extension of `format`
    ExportFormat format = ExportFormat::png;
    double quality = 1.0;
    bool alsoSaveDocument = false; // only ever true when the request offered it
};

// The modal panels and alerts of the export and document flows, so that the flows can be run
// without dialogs.
class ExportPanels
{
public:
    virtual ~ExportPanels() = default;

    // The export save panel; nothing when cancelled.
    virtual std::optional<ExportPanelChoice> chooseExport(const ExportPanelRequest &request) = 0;
    // The save panel for a document package; nothing when cancelled. The path ends in ".glimark".
    virtual std::optional<QString> chooseDocument(const QString &folder, const QString &name) = 0;
    // A modal warning: the title as its message, `text` below it, one "OK" button.
    virtual void alert(const QString &title, const QString &text) = 0;

    // Qt's file dialogs and message boxes, over the active window; the export panel remembers its
    // choices in `settings`.
    static std::unique_ptr<ExportPanels> createDialogs(Settings &settings);
};

} // namespace glimark
