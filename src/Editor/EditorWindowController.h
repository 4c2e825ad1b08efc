#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QImage>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include "Annotation/Annotation.h"
#include "Editor/EditorView.h"
#include "Frame/FrameStyle.h"
#include "Frame/Watermark.h"
#include "History/CaptureKeeper.h"
#include "History/HistoryEditors.h"

namespace glimark {

class AnnotationStore;
class EditorTabHost;
class EditorZoom;
class Settings;

// What an editor opens with besides its image.
struct EditorOpenOptions
{
    QString title;
    QList<Annotation> annotations;
    qint64 nextStampNumber = 1;
    std::optional<FrameStyle> frame;
    std::optional<Watermark> watermark;
    // A new capture: take the remembered frame and watermark instead of `frame` and `watermark`.
    bool appliesRememberedFrame = false;
    // The document package the edit belongs to; empty for anything else.
    QUrl documentURL;
    // An editor (or its window) that the new editor joins as a tab; null opens a window of its own.
    QPointer<QWidget> tabOf;
};

// The owner of every editor window. Every way an image reaches the editor ends in open(), which
// gives it its own store and zoom in a new window (or tab) sized for the screen under the
// pointer; the controller forgets an editor one turn of the event loop after it closes.
//
// An editor is identified by its EditorView. Lookups also accept the top-level window holding it,
// which stands for the editor of its current tab, so the active window finds the current editor.
class EditorWindowController : public QObject, public HistoryEditors
{
    Q_OBJECT

public:
    // Room around the canvas in a new window, in points: sidebar 60, divider 1, margins 2 × 24 across;
    // options bar 44, two dividers, status bar 28, margins 2 × 24 down (77 without the options bar
    // and its divider).
    static constexpr qreal horizontalChrome = 109;
    static constexpr qreal chromeHeightWithOptionsBar = 122;
    static constexpr qreal chromeHeightWithoutOptionsBar = 77;
    static constexpr int screenInset = 16;
    static constexpr int extraHeightReserve = 24;
    static constexpr QSize minimumContentSize { 800, 600 };
    static constexpr QSize blankCanvasSize { 1280, 800 };

    // Where a new window goes: the usable part of a screen, and the window frame the window
    // manager adds around the content.
    struct ScreenArea
    {
        QRect available;
        QMargins frame;
    };

    // Neighbours of the controller; every one may be left empty.
    struct Collaborators
    {
        // The screen for a new window; the one under the pointer when empty.
        std::function<std::optional<ScreenArea>()> targetScreen;
        // The history: follows each editor's store, hears of an editor closing and says whether it
        // keeps a store's work (none: no history).
        CaptureKeeper *history = nullptr;
        // The unsaved-changes question before an editor closes: true lets it close.
        std::function<bool(AnnotationStore *store)> confirmClose;
        // The start window: an editor opened, or there is no editor to bring back.
        std::function<void()> editorDidOpen;
        std::function<void()> showStartWindow;
        // Re-applies taskbar and tray presence once the last editor is gone.
        std::function<void()> applyPresence;
        EditorViewParts viewParts;
        // Tells the user why an image was not opened: a warning with its message and informative
        // text (none: nothing is said).
        std::function<void(const QString &message, const QString &informative)> refuseImage;
    };

    // What the program's controller starts from, before start-up joins it to its neighbours: the
    // screen under the pointer, the editor's own Resize, Sharpen and shortcuts sheets (Sharpen
    // remembering in `settings`) and the Live Text recogniser.
    static Collaborators programDefaults(Settings &settings);

    // New stores take their drawing defaults from `settings`, and the editors read and write it.
    // With no neighbours: every one left empty.
    explicit EditorWindowController(Settings &settings);
    EditorWindowController(Settings &settings, Collaborators collaborators, QObject *parent = nullptr);
    ~EditorWindowController() override;

    // Editors opened from now on use these; open editors keep the view parts they were built with.
    // This replaces every neighbour: to change one, start from collaborators().
    void setCollaborators(Collaborators collaborators);
    const Collaborators &collaborators() const { return m_collaborators; }
    // Changes one neighbour and keeps the rest, e.g. updateCollaborators([](auto &c) { c.applyPresence = …; }).
    void updateCollaborators(const std::function<void(Collaborators &)> &change) { change(m_collaborators); }
    // Has the history follow an editor's store (nothing without a history).
    void trackInHistory(AnnotationStore *store, const QString &title, bool waitForChanges);
    // Whether the history keeps a store's work, so closing its editor loses nothing (false without
    // a history).
    bool historyKeepsWork(const AnnotationStore *store) const;

    // Opens a new editor on `image` and returns its store. An image beyond the bounds every image
    // keeps to (ImageBounds.h) opens nothing: it could not be saved and reopened. The user is told
    // through `refuseImage`, and the answer is null.
    AnnotationStore *open(const QImage &image, const EditorOpenOptions &options);
    // The title of the warning about an image that does not open.
    static QString refusedImageTitle();
    // A white 1280 × 800 canvas titled "Blank Canvas", tracked by the history from its first change.
    AnnotationStore *openBlank(QWidget *tabOf = nullptr);
    // Brings back the most recently opened editor, or shows the start window when there is none.
    void activateOrOpenBlank();

    EditorView *editor(const QWidget *window) const;
    AnnotationStore *store(const QWidget *window) const;
    EditorZoom *zoom(const QWidget *window) const;
    // Shows the editor of `store` in front; false when no open editor holds it.
    bool bringToFront(const AnnotationStore *store) override;
    // An editor on a document the history kept, as it was kept.
    AnnotationStore *reopen(const GlimarkDocument::Contents &contents, const QString &title) override;
    // The store of the most recently opened editor.
    AnnotationStore *lastStore() const;
    // Editors whose unsaved work the history does not keep, in the order they were opened.
    QList<EditorView *> dirtyWindows() const;
    // Every editor, in the order they were opened.
    QList<EditorView *> editors() const;
    EditorTabHost *hostOf(const EditorView *view) const;

    // Asks about unsaved work and closes the editor; false when it stays open.
    bool closeEditor(EditorView *view);

    // An opaque white image of `size` points at one pixel per point.
    static QImage blankImage(QSize size);
    // 77 when the stored setting `Setting::showOptionsBar` is false, else 122.
    qreal chromeHeight() const;
    // The content size of a new window for a canvas of `canvasSize` points: the canvas plus the
    // chrome, at least 800 × 600, at most what the screen (less its insets and the frame) holds.
    static QSizeF contentSize(QSizeF canvasSize, const std::optional<ScreenArea> &screen, qreal chromeHeight);
    qreal initialZoom(QSizeF canvasSize, QSizeF contentSize) const;
    static qreal initialZoom(QSizeF canvasSize, QSizeF contentSize, qreal chromeHeight);
    // Rows the editor chrome adds above every view (the toolbar and its divider), counted in the
    // first size of new windows.
    void setChromeAbove(int height);
    // "1280 × 800 px".
    static QString dimensionsSubtitle(const QImage &image);
    // The screen under the pointer, else that of the active window, else the primary one.
    static std::optional<ScreenArea> screenUnderPointer();

Q_SIGNALS:
    void editorOpened(glimark::EditorView *view);
    // The last editor was forgotten.
    void allEditorsClosed();

private:
    struct Slot;

    EditorTabHost *newHost();
    void showEditor(EditorView *view);
    void removeSlot(const EditorView *view);
    Slot *slotFor(const EditorView *view) const;

    Settings &m_settings;
    Collaborators m_collaborators;
    std::vector<std::unique_ptr<Slot>> m_slots; // in the order the editors were opened
    QList<QPointer<EditorTabHost>> m_hosts;
    int m_chromeAbove = 0;
};

} // namespace glimark
