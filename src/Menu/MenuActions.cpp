/*
 * Carries out commands such as save, copy, rotate, zoom and close, by calls on an editor's objects
 * or on the callbacks handed over at construction. The editor a command acts on is looked up when
 * the command runs, not stored. Some commands need the active window to be an editor; others, such
 * as saving, rotating and picking a tool, fall back to the editor window controller's last store.
 * Paste, copy and delete look for a focused text field first and turn to the image or the
 * clipboard only without one. A callback left unset is skipped.
 */
#include "Menu/MenuActions.h"

#include <QApplication>
#include <QClipboard>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "Editing/AnnotationStore.h"
#include "Editor/CollageService.h"
#include "Editor/EditorChrome.h"
#include "Editor/EditorToolbar.h"
#include "Editor/EditorView.h"
#include "Editor/EditorWindowController.h"
#include "Editing/EditorZoom.h"
#include "Hotkey/CaptureAction.h"
#include "Platform/BuildInfo.h"

namespace glimark {

namespace {

// The texts of this file, under the "MenuActions" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MenuActions)
};

// The text field the keyboard is in, if any: a line edit (also inside a spin box or an editable
// combo box), or a rich or plain text editor that takes input.
struct TextField
{
    QLineEdit *line = nullptr;
    QTextEdit *rich = nullptr;
    QPlainTextEdit *plain = nullptr;

    // A snapshot of the focus at this moment, with at most one of the three pointers set. The
    // commands take a new one each time and don't keep it, as the focus can move and the widget
    // can go away.
    static TextField focused()
    {
        TextField field;
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return field;
        // Spin boxes and editable combo boxes hold the focus themselves on behalf of their inner
        // line edit, so that field has to be looked up as a child. A combo box that isn't editable
        // has no such child, and the pointer stays null.
        if (auto *line = qobject_cast<QLineEdit *>(focus))
            field.line = line;
        else if (qobject_cast<QAbstractSpinBox *>(focus) || qobject_cast<QComboBox *>(focus))
            field.line = focus->findChild<QLineEdit *>();
        else if (auto *rich = qobject_cast<QTextEdit *>(focus); rich && !rich->isReadOnly())
            field.rich = rich;
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus); plain && !plain->isReadOnly())
            field.plain = plain;
        // Tested here once for both ways of reaching a line edit; the two text editors are tested
        // in their own branches. A read-only field counts as no field, so the commands go on as if
        // no text had the focus.
        if (field.line && field.line->isReadOnly())
            field.line = nullptr;
        return field;
    }
    bool exists() const { return line || rich || plain; }
    bool hasSelection() const
    {
        if (line)
            return line->hasSelectedText();
        if (rich)
            return rich->textCursor().hasSelection();
        // The plain pointer is tested too, because a snapshot without any field ends up here and
        // must answer false.
        return plain && plain->textCursor().hasSelection();
    }
};

} // namespace

// The controller is kept by reference and must outlive this object; the services are moved in and
// owned here.
MenuActions::MenuActions(EditorWindowController &editors, Services services, QObject *parent)
    : QObject(parent)
    , m_editors(editors)
    , m_services(std::move(services))
{ }

// Null when no callback is set, no window is active or the controller has no editor for that
// window, so callers test the result.
EditorView *MenuActions::keyEditor() const
{
    QWidget *window = m_services.activeWindow ? m_services.activeWindow() : nullptr;
    return window ? m_editors.editor(window) : nullptr;
}

AnnotationStore *MenuActions::keyStore() const
{
    QWidget *window = m_services.activeWindow ? m_services.activeWindow() : nullptr;
    return window ? m_editors.store(window) : nullptr;
}

EditorZoom *MenuActions::keyZoom() const
{
    QWidget *window = m_services.activeWindow ? m_services.activeWindow() : nullptr;
    return window ? m_editors.zoom(window) : nullptr;
}

// The active editor wins; otherwise, say with a settings window in front, the controller's last
// store is used. That can be null as well, so callers still have to test.
AnnotationStore *MenuActions::currentStore() const
{
    if (AnnotationStore *store = keyStore())
        return store;
    return m_editors.lastStore();
}

void MenuActions::about()
{
    if (m_services.about)
        m_services.about();
}

void MenuActions::settings()
{
    if (m_services.settings)
        m_services.settings();
}

void MenuActions::newBlankCanvas()
{
    m_editors.openBlank();
}

void MenuActions::newTab()
{
    // A tab of the active editor window, else a window of its own.
    m_editors.openBlank(keyEditor());
}

void MenuActions::openImage()
{
    if (m_services.captureService)
        m_services.captureService().openImage();
}

void MenuActions::paste()
{
    const TextField field = TextField::focused();
    if (field.line)
        field.line->paste();
    else if (field.rich)
        field.rich->paste();
    else if (field.plain)
        field.plain->paste();
    else
        openFromClipboard();
}

void MenuActions::openFromClipboard()
{
    if (m_services.openFromClipboard)
        m_services.openFromClipboard();
}

void MenuActions::capture(CaptureAction action)
{
    // The service is asked for only now, when a capture is run, and not held between commands.
    if (m_services.captureService)
        run(action, m_services.captureService());
}

void MenuActions::collageHorizontal()
{
    CollageService::createFromPanel(CollageService::Layout::horizontal, m_editors);
}

void MenuActions::collageVertical()
{
    CollageService::createFromPanel(CollageService::Layout::vertical, m_editors);
}

// Only the first two letters count, and case matters: "pt-BR" gives "pt" and so "pt/support/",
// while "en", "zh" or an empty language gives plain "support/".
QString MenuActions::helpPath(const QString &language)
{
    const QString code = language.isEmpty() ? QStringLiteral("en") : language.left(2);
    static const QStringList translated { QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("de"),
        QStringLiteral("it"), QStringLiteral("pt"), QStringLiteral("ja"), QStringLiteral("ko") };
    return translated.contains(code) ? code + QStringLiteral("/support/") : QStringLiteral("support/");
}

QUrl MenuActions::helpAddress(const QString &language)
{
    // The parts are joined as they are, and the path has no leading slash, so the root must end
    // with its own. Strict parsing makes a malformed address invalid, which openHelp tests for.
    return QUrl(QString::fromLatin1(kHelpRoot) + helpPath(language), QUrl::StrictMode);
}

void MenuActions::openHelp()
{
    const QUrl address = helpAddress(m_services.language ? m_services.language() : QString());
    QString error;
    // The order of the tests matters: the address is opened only if it is valid and there is an
    // opener, and the alert appears only after an attempt that returned false, when the error text
    // has had its chance to be filled.
    if (address.isValid() && m_services.openUrl && !m_services.openUrl(address, &error) && m_services.alert)
        m_services.alert(tr("Couldn't open the help"), error);
}

void MenuActions::quit()
{
    if (m_services.quit)
        m_services.quit();
}

void MenuActions::save()
{
    AnnotationStore *store = currentStore();
    if (store && m_services.save)
        m_services.save(*store);
}

void MenuActions::saveAsDocument()
{
    AnnotationStore *store = currentStore();
    if (store && m_services.saveAsDocument)
        m_services.saveAsDocument(*store);
}

void MenuActions::exportImage()
{
    AnnotationStore *store = currentStore();
    if (store && m_services.exportImage)
        m_services.exportImage(*store);
}

void MenuActions::pinToScreen()
{
    AnnotationStore *store = currentStore();
    if (!store || !m_services.pin || !m_services.flatten)
        return;
    // Without a flattened image nothing is pinned.
    const std::optional<QImage> image = m_services.flatten(*store);
    if (!image)
        return;
    // Near the editor only when the editor pinned is the active window.
    std::optional<QRect> anchor;
    // The store may have come from the fallback, in which case the active window is some other one
    // and gives no anchor. A match with a non-null store also proves that the activeWindow
    // callback is set, so it is called below without a test.
    if (keyStore() == store) {
        if (QWidget *window = m_services.activeWindow())
            anchor = window->frameGeometry();
    }
    m_services.pin(*image, anchor);
}

void MenuActions::rotateLeft()
{
    // The flag gives the direction: false turns left, true turns right.
    if (AnnotationStore *store = currentStore())
        store->rotate(false);
}

void MenuActions::rotateRight()
{
    if (AnnotationStore *store = currentStore())
        store->rotate(true);
}

void MenuActions::flipHorizontal()
{
    if (AnnotationStore *store = currentStore())
        store->flipHorizontal();
}

void MenuActions::flipVertical()
{
    if (AnnotationStore *store = currentStore())
        store->flipVertical();
}

void MenuActions::beginCrop()
{
    if (AnnotationStore *store = currentStore())
        store->activate(Tool::crop);
}

void MenuActions::resizeImage()
{
    AnnotationStore *store = currentStore();
    if (!store)
        return;
    // A crop in progress is cancelled, not applied, before the resizing state is switched on.
    if (store->isCropping())
        store->cancelCrop();
    store->setResizing(true);
}

void MenuActions::sharpenImage()
{
    AnnotationStore *store = currentStore();
    if (!store)
        return;
    if (store->isCropping())
        store->cancelCrop();
    store->setSharpening(true);
}

void MenuActions::setTool(Tool tool)
{
    if (AnnotationStore *store = currentStore())
        store->activate(tool);
}

void MenuActions::undo()
{
    // No fallback here: with another window in front, undo leaves the last editor's work alone.
    if (AnnotationStore *store = keyStore())
        store->undo();
}

void MenuActions::redo()
{
    if (AnnotationStore *store = keyStore())
        store->redo();
}

void MenuActions::deleteSelection()
{
    if (const TextField field = TextField::focused(); field.exists()) {
        // Without a selection, del() removes the character after the cursor, while
        // removeSelectedText() does nothing. textCursor() returns a copy, but its edits go to the
        // field's own document, so it needn't be set back.
        if (field.line)
            field.line->del();
        else if (field.rich)
            field.rich->textCursor().removeSelectedText();
        else
            field.plain->textCursor().removeSelectedText();
        // Leaves even if the field had nothing to delete, so that pressing delete while typing
        // never removes the selected annotation.
        return;
    }
    if (AnnotationStore *store = keyStore())
        store->deleteSelected();
}

// Asks in the same order as deleteSelection, text field first, so the answer is about the thing
// that would be deleted.
bool MenuActions::canDeleteSelection() const
{
    if (const TextField field = TextField::focused(); field.exists())
        return field.hasSelection();
    const AnnotationStore *store = keyStore();
    return store && store->selectedID().has_value();
}

void MenuActions::closeWindow()
{
    // Each tab is an editor window of its own: the key one closes as its tab's close button closes
    // it, asking about its own unsaved work, and the others in its window stay.
    if (EditorView *editor = keyEditor()) {
        m_editors.closeEditor(editor);
        return;
    }
    // Any other window is closed the usual Qt way, and its close event can still refuse.
    if (QWidget *window = m_services.activeWindow ? m_services.activeWindow() : nullptr)
        window->close();
}

void MenuActions::minimizeWindow()
{
    if (QWidget *window = m_services.activeWindow ? m_services.activeWindow() : nullptr)
        window->showMinimized();
}

// Switches the window between maximized and normal size; the zoom of the canvas isn't touched.
void MenuActions::zoomWindow()
{
    QWidget *window = m_services.activeWindow ? m_services.activeWindow() : nullptr;
    if (!window)
        return;
    if (window->isMaximized())
        window->showNormal();
    else
        window->showMaximized();
}

// Acts on text only: without a focused field nothing is cut, and the image and its annotations
// stay as they are.
void MenuActions::cut()
{
    const TextField field = TextField::focused();
    if (field.line)
        field.line->cut();
    else if (field.rich)
        field.rich->cut();
    else if (field.plain)
        field.plain->cut();
}

void MenuActions::selectAll()
{
    const TextField field = TextField::focused();
    if (field.line)
        field.line->selectAll();
    else if (field.rich)
        field.rich->selectAll();
    else if (field.plain)
        field.plain->selectAll();
}

bool MenuActions::isEditingText() const
{
    return TextField::focused().exists();
}

bool MenuActions::canCut() const
{
    const TextField field = TextField::focused();
    return field.exists() && field.hasSelection();
}

// True only once the image has really been copied; a missing editor, callback or image, or a
// failed copy, gives false.
bool MenuActions::copyImage()
{
    AnnotationStore *store = keyStore();
    if (!store || !m_services.flatten || !m_services.copier)
        return false;
    const std::optional<QImage> image = m_services.flatten(*store);
    if (!image)
        return false;
    if (!m_services.copier->copyImage(*image))
        return false;
    // Marked only after the copy succeeded, so a failed one doesn't leave the work counted as
    // exported.
    store->markExported();
    return true;
}

void MenuActions::copy()
{
    if (const TextField field = TextField::focused(); field.exists()) {
        if (field.line)
            field.line->copy();
        else if (field.rich)
            field.rich->copy();
        else
            field.plain->copy();
        return;
    }
    // The copy stands first in the test, so it is made even when there is no toast to show, and
    // the message appears only if it worked.
    if (copyImage() && m_services.toast)
        m_services.toast(Text::tr("Copied to clipboard"));
}

void MenuActions::share()
{
    AnnotationStore *store = keyStore();
    if (!store || !m_services.flatten || !m_services.share)
        return;
    // The image goes out flattened, and unlike copyImage this doesn't mark the store as exported.
    if (const std::optional<QImage> image = m_services.flatten(*store))
        m_services.share(*image);
}

void MenuActions::copyTextFromImage()
{
    AnnotationStore *store = keyStore();
    if (!store || !m_services.flatten || !m_services.copyText)
        return;
    if (const std::optional<QImage> image = m_services.flatten(*store))
        m_services.copyText(*image);
}

void MenuActions::zoomIn()
{
    if (EditorZoom *zoom = keyZoom())
        zoom->zoomIn();
}

void MenuActions::zoomOut()
{
    if (EditorZoom *zoom = keyZoom())
        zoom->zoomOut();
}

void MenuActions::actualSize()
{
    if (EditorZoom *zoom = keyZoom())
        zoom->actualSize();
}

void MenuActions::zoomToFit()
{
    // The editor's own fit: the bare image while cropping, else the canvas with its frame.
    if (EditorView *view = keyEditor())
        view->zoomToFit();
}

void MenuActions::customizeToolbar()
{
    EditorView *view = keyEditor();
    if (!view)
        return;
    // The search goes through all levels of the view's children, so the toolbar may sit inside
    // another widget; with none found nothing happens.
    if (auto *toolbar = view->findChild<EditorToolbar *>())
        toolbar->customize();
}

void MenuActions::showKeyboardShortcuts()
{
    if (EditorView *view = keyEditor())
        view->setShowsShortcuts(true);
}

} // namespace glimark
