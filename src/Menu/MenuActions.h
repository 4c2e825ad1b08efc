#pragma once

#include <functional>
#include <optional>

#include <QImage>
#include <QObject>
#include <QRect>
#include <QUrl>

#include "Annotation/Tool.h"
#include "Capture/CaptureService.h"
#include "Platform/CaptureCommand.h"
#include "Sharing/ImageCopier.h"

class QWidget;

namespace glimark {

class AnnotationStore;
class EditorView;
class EditorWindowController;
class EditorZoom;

// The one implementation of the commands of the menus: it finds the editor a command acts on at
// every call and keeps no reference to any. Commands that change what the user sees right now
// need the editor to be the active window (key editor); save, export, image and tool commands
// also reach the most recently opened editor behind another window (current editor).
class MenuActions : public QObject
{
    Q_OBJECT

public:
    // Neighbours; an empty one leaves its commands without effect (and its items out of menus).
    struct Services
    {
        std::function<QWidget *()> activeWindow;
        // The program's windows a user moves between (editors, settings, start window), in the
        // order they were made.
        std::function<QList<QWidget *>()> windows;
        std::function<CaptureService &()> captureService;
        // The flattened image of a store, or nothing after an alert.
        std::function<std::optional<QImage>(const AnnotationStore &)> flatten;
        // Copy Image puts the flattened image on the clipboard through it.
        ImageCopier *copier = nullptr;
        std::function<void(const QImage &)> share;
        std::function<void(const QImage &)> copyText;
        // Pins an image above other windows, near the rectangle when there is one.
        std::function<void(const QImage &, std::optional<QRect>)> pin;
        // Save (into the store's document, else an image export), Save As document, Export.
        std::function<void(AnnotationStore &)> save;
        std::function<void(AnnotationStore &)> saveAsDocument;
        std::function<void(AnnotationStore &)> exportImage;
        // Opens a web address; false with a sentence for the user when no browser starts.
        std::function<bool(const QUrl &, QString *error)> openUrl;
        // A modal warning with a title and an informative text.
        std::function<void(const QString &title, const QString &informative)> alert;
        std::function<void()> openFromClipboard;
        std::function<void(const QString &)> toast;
        // The interface language ("pt-BR"); empty means English.
        std::function<QString()> language;
        std::function<void()> about;
        std::function<void()> settings;
        std::function<void()> whatsNew;
        std::function<void()> startWindow;
        std::function<void()> quit;
        // The update checker: shown while one runs, enabled while it may check now.
        std::function<bool()> updatesAvailable;
        std::function<bool()> canCheckForUpdates;
        std::function<void()> checkForUpdates;
    };

    MenuActions(EditorWindowController &editors, Services services, QObject *parent = nullptr);

    Services &services() { return m_services; }
    const Services &services() const { return m_services; }

    EditorView *keyEditor() const;
    AnnotationStore *keyStore() const;
    EditorZoom *keyZoom() const;
    AnnotationStore *currentStore() const;

    // Program-wide.
    void about();
    void settings();
    void newBlankCanvas();
    void newTab();
    void openImage();
    void openFromClipboard();
    // Starts a capture command as its hot key does.
    void capture(CaptureAction action);
    void collageHorizontal();
    void collageVertical();
    void openHelp();
    void quit();

    // Current editor.
    void save();
    void saveAsDocument();
    void exportImage();
    void pinToScreen();
    void rotateLeft();
    void rotateRight();
    void flipHorizontal();
    void flipVertical();
    void beginCrop();
    void resizeImage();
    void sharpenImage();
    void setTool(Tool tool);

    // The active window.
    // Closes it. Of an editor window only the key editor (the tab shown) closes, as its tab's close
    // button closes it, after the question about its own unsaved work; the other tabs stay. Any
    // other window closes as its title-bar button closes it.
    void closeWindow();
    void minimizeWindow();
    // Fills the screen with it, or gives it back its size.
    void zoomWindow();

    // The standard editing commands: on the text field being edited when there is one, else Copy,
    // Paste and Delete act on the key editor (Cut and Select All then do nothing).
    void cut();
    void paste();
    void selectAll();
    bool isEditingText() const;
    bool canCut() const;

    // Key editor.
    void undo();
    void redo();
    void deleteSelection();
    bool canDeleteSelection() const;
    bool copyImage();
    // Copy Image with the "Copied to clipboard" toast (the Edit menu's Copy).
    void copy();
    void share();
    void copyTextFromImage();
    void zoomIn();
    void zoomOut();
    void actualSize();
    void zoomToFit();
    void customizeToolbar();
    void showKeyboardShortcuts();

    // "support/", or the language's folder for the seven the site is translated into.
    static QString helpPath(const QString &language);
    static QUrl helpAddress(const QString &language);

private:
    EditorWindowController &m_editors;
    Services m_services;
};

} // namespace glimark
