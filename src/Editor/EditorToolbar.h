#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "Editor/CollageService.h"
#include "Export/ExportFormat.h"
#include "Platform/CaptureCommand.h"
#include "Sharing/ImageCopier.h"

class QHBoxLayout;
class QMenu;
class QMimeData;
class QToolButton;

namespace glimark {

class AnnotationStore;
class DragThumbnail;
class EditorZoom;
class SaveFormatButton;
class Settings;

// The window toolbar of an editor: New Capture, Undo, Redo, Copy, Save, Share and the drag-out
// thumbnail by default, and seven more items the user can add in its customization dialog. The
// arrangement is shared by every editor window and kept across runs.
class EditorToolbar : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds copyFeedbackDuration { 1400 };
    static constexpr int rowHeight = 38;

    // Runs `action` once after `delay`, unless `context` is destroyed first.
    using Scheduler
        = std::function<void(std::chrono::milliseconds delay, QObject *context, std::function<void()> action)>;

    // What the items call outside the editor. Anything left empty uses the program's own service,
    // except the captures, Open Image, Blank Canvas and the collages: the capture side and the editor
    // windows sit above the editor, so the program hands those in (left empty, those items do
    // nothing).
    struct Services
    {
        // The image with its annotations; nothing when it could not be made (the program's tells the
        // user why, the one used when left empty tells no one).
        std::function<std::optional<QImage>(AnnotationStore &store)> flatten;
        // Copy puts the flattened image on the clipboard through it; none copies nothing.
        ImageCopier *copier = nullptr;
        std::function<bool(const QImage &image, ExportFormat format, AnnotationStore *document)> save;
        // Opens the share choices for the image below `anchor`.
        std::function<void(const QImage &image, QWidget *anchor)> share;
        std::function<std::unique_ptr<QMimeData>(const QImage &image)> dragData;
        std::function<void(CaptureAction action)> capture;
        std::function<void()> openImage;
        std::function<void()> openBlank;
        std::function<void(CollageService::Layout layout)> collage;
        // Recognises the text in the flattened image and puts it on the clipboard.
        std::function<void(const QImage &image)> copyText;
        std::function<void()> resize;
        std::function<void()> zoomToFit;
        // Announces a short message to screen readers.
        std::function<void(const QString &message)> announce;
        Scheduler schedule;
    };

    // The arrangement, Live Text and the save format are read from and written to `settings`.
    EditorToolbar(
        AnnotationStore *store, EditorZoom *zoom, Settings &settings, Services services, QWidget *parent = nullptr);
    EditorToolbar(AnnotationStore *store, EditorZoom *zoom, Settings &settings)
        : EditorToolbar(store, zoom, settings, Services {})
    { }

    // The title and symbol an item shows (the customization dialog lists them too).
    static QString itemTitle(const QString &identifier);
    static QString itemSymbol(const QString &identifier);

    // The widget of an item, whether shown or not; null for an unknown identifier.
    QWidget *item(const QString &identifier) const { return m_items.value(identifier); }
    // The items shown, in the order shown.
    QStringList shownItems() const { return m_shown; }

    // Re-reads the shared arrangement.
    void applyArrangement();
    // Opens the customization dialog; OK stores its arrangement for every editor window.
    void customize();

    // The toolbar's commands, as its items run them.
    void copy();
    void save(ExportFormat format);
    void share();
    bool justCopied() const { return m_justCopied; }

    SaveFormatButton *saveControl() const { return m_save; }
    DragThumbnail *thumbnail() const { return m_thumbnail; }
    QMenu *captureMenu() const { return m_captureMenu; }

Q_SIGNALS:
    void justCopiedChanged(bool justCopied);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Sets up `button` (a new plain button when null) as the item `identifier`.
    QToolButton *addButton(const QString &identifier, const QString &title, const QString &symbol, const QString &help,
        QToolButton *button = nullptr);
    void buildCaptureMenu();
    void updateStates();
    void setJustCopied(bool justCopied);
    std::optional<QImage> flattened();

    QPointer<AnnotationStore> m_store;
    QPointer<EditorZoom> m_zoom;
    Settings &m_settings;
    Services m_services;
    QHBoxLayout *m_row = nullptr;
    QHash<QString, QWidget *> m_items;
    QStringList m_shown;
    QMenu *m_captureMenu = nullptr;
    SaveFormatButton *m_save = nullptr;
    DragThumbnail *m_thumbnail = nullptr;
    bool m_justCopied = false;
    // The copy button's description before a copy was announced through it.
    std::optional<QString> m_copyDescription;
};

} // namespace glimark
