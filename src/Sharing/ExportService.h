#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QLatin1StringView>
#include <QPointer>
#include <QString>

#include "Export/ExportFormat.h"
#include "Export/PngEncoder.h"
#include "Sharing/ImageCopier.h"

class QMenu;
class QMimeData;
class QWidget;

namespace glimark {

class AnnotationStore;
class ExportPanels;
class ImagePasteboardProvider;
class Settings;
class ShareTargets;

// The one way a finished (already flattened) image leaves the program: saved through the export
// save panel, copied to the clipboard, dragged out as a file, or shared from a menu. Holds no
// state between calls but the clipboard's contents of the last copy made to be pasted. Main
// thread only.
class ExportService final : public ImageCopier
{
public:
    // Writes the document package of `store` beside the exported image at `imagePath`.
    using CompanionWriter = std::function<void(AnnotationStore &store, const QString &imagePath)>;

    ExportService(
        ExportPanels &panels, ShareTargets &shareTargets, Settings &settings, CompanionWriter companionWriter);

    // Asks for a file in the export save panel, proposing `format`, and writes the image in the
    // format chosen there. With `document` the panel offers "Also save Glimark document". The
    // chosen format and quality are remembered even when the export then fails. True when the
    // file was written; failures other than a cancelled panel are shown in an alert.
    bool save(const QImage &image, ExportFormat format, AnnotationStore *document = nullptr);
    // The same without a document, proposing `name` (without extension; the first free "name n"
    // in the panel's folder) instead of "Screenshot". Nothing when the panel was cancelled.
    std::optional<bool> saveProposing(const QImage &image, ExportFormat format, const QString &name);

    // Puts the image on the clipboard as PNG and TIFF, encoded only when a receiver asks. False,
    // after an alert, when the program did not get the clipboard.
    bool copy(const QImage &image, bool countsAsExport);
    // The same for a capture taken to be pasted: its PNG is made at once on a worker thread, so
    // the paste that is about to come finds it made, or waits only for the rest of that encoding.
    bool copyForPaste(const QImage &image, bool countsAsExport);
    // The PNG that copy is making of `image`, for another part that stores the same file; invalid
    // once the clipboard holds something else, or when `image` was not the last copied for paste.
    PendingPng pastePng(const QImage &image) const;
    // copy(), counted as an export.
    bool copyImage(const QImage &image) override { return copy(image, true); }

    // The contents of a drag out of the program: a PNG file in the private "Drag" folder (which
    // holds only the file of the latest drag) and the same PNG bytes. Empty when the file cannot
    // be made.
    std::unique_ptr<QMimeData> dragProvider(const QImage &image);

    // Opens the share menu below the top-right corner of the active window; without one, nothing
    // happens.
    void share(const QImage &image);
    // The share menu itself, deleted when closed: open in the default application, send by
    // e-mail, show in the file manager, copy.
    QMenu *shareMenu(const QImage &image, QWidget *parent);

    // "Glimark 2026-03-05 at 09.05.03": the time in the local time zone, whatever the locale.
    static QString dragName(const QDateTime &time);
    // Why an image could not be encoded in `format`, for the alert.
    static QString encodingFailureReason(const QImage &image, ExportFormat format);
    // Writes through a temporary file, so a failed write leaves any existing file untouched.
    static bool writeFile(const QString &path, const QByteArray &bytes, QString *error);

    // The private folders the drag and share files are written to.
    static QString dragFolderName() { return QStringLiteral("Drag"); }
    static QString shareFolderName() { return QStringLiteral("Share"); }

    // Where the save panel opens: the default save folder when set, else the folder of the last
    // save, else the Pictures folder (the home folder when there is none).
    QString panelFolder() const;

private:
    std::optional<bool> saveWithPanel(
        const QImage &image, ExportFormat format, AnnotationStore *document, const QString &name);

    bool putOnClipboard(const QImage &image, bool countsAsExport, bool encodesAhead);
    std::optional<QString> writeDragFile(const QByteArray &bytes, const QString &name);
    std::optional<QString> writeShareFile(const QImage &image);

    ExportPanels &m_panels;
    ShareTargets &m_shareTargets;
    Settings &m_settings;
    CompanionWriter m_companionWriter;
    QPointer<ImagePasteboardProvider> m_copiedForPaste; // the clipboard deletes it when replaced
};

} // namespace glimark
