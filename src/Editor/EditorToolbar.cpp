/*
 * Builds the toolbar's items, keeps each under a string identifier, and sends clicks either to the
 * store and zoom or through replaceable service functions. The constructor first fills in services
 * that were not given, then creates every item whether shown or not, and finally lets the stored
 * arrangement decide which ones enter the row. Actions that hand the image out flatten it first
 * and stop when no image comes back. Customizing writes only to the settings, and an observer on
 * that setting rebuilds the row.
 */
#include "Editor/EditorToolbar.h"

#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTimer>
#include <QToolButton>

#include "Editing/AnnotationStore.h"
#include "Editor/DragThumbnail.h"
#include "Editing/EditorToolbarConfiguration.h"
#include "Editor/EditorWindowController.h"
#include "Editing/EditorZoom.h"
#include "Editor/SaveFormatButton.h"
#include "Editor/ToolbarCustomizeDialog.h"
#include "Export/FlattenService.h"
#include "Platform/Settings.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// The texts of this file, under the "EditorToolbar" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(EditorToolbar)
};

// Translates a string chosen at run time. Such strings are found by the translation tools through
// the QT_TRANSLATE_NOOP marks in itemTitle().
QString text(const char *source)
{
    return Text::tr(source);
}

constexpr QSize iconSize(18, 18);

void setUp(QToolButton *button)
{
    button->setAutoRaise(true);
    button->setIconSize(iconSize);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The keyboard stays with the canvas when an item is clicked; Tab still reaches it.
    button->setFocusPolicy(Qt::TabFocus);
}

// A toolbar button that opens a menu, with a small chevron beside its icon in place of the
// style's corner arrow, which sits on top of small icons.
class MenuToolButton : public QToolButton
{
public:
    static constexpr int chevronSize = 8;

    using QToolButton::QToolButton;

    // Adds 8 + 2 = 10 pixels, the same amount paintEvent() takes off the right of the label for
    // the chevron.
    QSize sizeHint() const override { return QToolButton::sizeHint() + QSize(chevronSize + 2, 0); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Opened from the keyboard, the menu starts with its first item, where the focus is.
        if (QMenu *popup = menu(); popup && event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
            // The handler must disconnect itself, but its connection exists only after connect()
            // returns, so both sides share a holder for it. If it stayed connected, a menu opened
            // later with the mouse would also start with an item selected.
            auto once = std::make_shared<QMetaObject::Connection>();
            *once = connect(popup, &QMenu::aboutToShow, popup, [popup, once] {
                QObject::disconnect(*once);
                // aboutToShow comes before the menu is on screen, so the selection waits for the
                // next turn of the event loop. With the menu as context, the call is dropped if
                // the menu is destroyed first.
                QTimer::singleShot(0, popup, [popup] {
                    const QList<QAction *> actions = popup->actions();
                    for (QAction *action : actions) {
                        if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
                            popup->setActiveAction(action);
                            break;
                        }
                    }
                });
            });
        }
        // The base class can open the menu from within this call, so the handler above has to be
        // connected by now.
        QToolButton::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        // With both menu features cleared the style draws no arrow of its own.
        option.features &= ~(QStyleOptionToolButton::HasMenu | QStyleOptionToolButton::MenuButtonPopup);
        // The button panel appears only while an enabled button is hovered, pressed or checked, in
        // keeping with the auto-raise look of the plain items.
        if ((option.state & QStyle::State_Enabled)
            && (option.state & (QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On)))
            painter.drawPrimitive(QStyle::PE_PanelButtonTool, option);
        QStyleOptionToolButton label = option;
        // In a button 40 pixels wide the label ends at pixel 29, and the chevron covers 30 to 37,
        // which leaves 2 pixels free at the right edge.
        label.rect = option.rect.adjusted(2, 0, -(chevronSize + 2), 0);
        painter.drawControl(QStyle::CE_ToolButtonLabel, label);
        QColor color = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
        color.setAlphaF(0.6f);
        const QPixmap chevron = symbolPixmap(QStringLiteral("chevron.down"), chevronSize, color, devicePixelRatioF());
        painter.drawPixmap(QPointF(label.rect.right() + 1, (height() - chevronSize) / 2.0 + 1), chevron);
    }
};

} // namespace

// The table is built once and holds untranslated text; translation happens on each call, so the
// title follows the translator installed at that time. An unknown identifier finds a null pointer
// and gives an empty string.
QString EditorToolbar::itemTitle(const QString &identifier)
{
    static const QHash<QString, const char *> titles {
        { QStringLiteral("newCapture"), QT_TRANSLATE_NOOP("EditorToolbar", "New Capture") },
        { QStringLiteral("undo"), QT_TRANSLATE_NOOP("EditorToolbar", "Undo") },
        { QStringLiteral("redo"), QT_TRANSLATE_NOOP("EditorToolbar", "Redo") },
        { QStringLiteral("delete"), QT_TRANSLATE_NOOP("EditorToolbar", "Delete selection") },
        { QStringLiteral("zoomOut"), QT_TRANSLATE_NOOP("EditorToolbar", "Zoom out") },
        { QStringLiteral("zoomIn"), QT_TRANSLATE_NOOP("EditorToolbar", "Zoom in") },
        { QStringLiteral("zoomToFit"), QT_TRANSLATE_NOOP("EditorToolbar", "Fit to window") },
        { QStringLiteral("liveText"), QT_TRANSLATE_NOOP("EditorToolbar", "Live Text") },
        { QStringLiteral("copyText"), QT_TRANSLATE_NOOP("EditorToolbar", "Copy Text") },
        { QStringLiteral("resize"), QT_TRANSLATE_NOOP("EditorToolbar", "Resize Image\u2026") },
        { QStringLiteral("copy"), QT_TRANSLATE_NOOP("EditorToolbar", "Copy") },
        { QStringLiteral("save"), QT_TRANSLATE_NOOP("EditorToolbar", "Save") },
        { QStringLiteral("share"), QT_TRANSLATE_NOOP("EditorToolbar", "Share") },
        { QStringLiteral("dragThumbnail"), QT_TRANSLATE_NOOP("EditorToolbar", "Thumbnail") },
    };
    const char *title = titles.value(identifier);
    return title ? text(title) : QString();
}

// An unknown identifier gives an empty string. The addButton() calls in the constructor repeat
// these names as literals, so a changed symbol has to be changed in both places.
QString EditorToolbar::itemSymbol(const QString &identifier)
{
    static const QHash<QString, QString> symbols {
        { QStringLiteral("newCapture"), QStringLiteral("camera") },
        { QStringLiteral("undo"), QStringLiteral("arrow.uturn.backward") },
        { QStringLiteral("redo"), QStringLiteral("arrow.uturn.forward") },
        { QStringLiteral("delete"), QStringLiteral("trash") },
        { QStringLiteral("zoomOut"), QStringLiteral("minus.magnifyingglass") },
        { QStringLiteral("zoomIn"), QStringLiteral("plus.magnifyingglass") },
        { QStringLiteral("zoomToFit"), QStringLiteral("arrow.up.left.and.down.right.magnifyingglass") },
        { QStringLiteral("liveText"), QStringLiteral("text.viewfinder") },
        { QStringLiteral("copyText"), QStringLiteral("doc.on.clipboard") },
        { QStringLiteral("resize"), QStringLiteral("arrow.up.left.and.arrow.down.right") },
        { QStringLiteral("copy"), QStringLiteral("doc.on.doc") },
        { QStringLiteral("save"), QStringLiteral("square.and.arrow.down") },
        { QStringLiteral("share"), QStringLiteral("square.and.arrow.up") },
        { QStringLiteral("dragThumbnail"), QStringLiteral("photo") },
    };
    return symbols.value(identifier);
}

// The order of the parts matters: service defaults come before the items that use them, and all
// items exist before the first state update and arrangement. The click handlers check `store` and
// `zoom` before using them, so a toolbar can be built without either.
EditorToolbar::EditorToolbar(
    AnnotationStore *store, EditorZoom *zoom, Settings &settings, Services services, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_zoom(zoom)
    , m_settings(settings)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("editorToolbar"));
    setFixedHeight(rowHeight);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    // Where the image leaves the program is the program's to say; a toolbar on its own keeps it,
    // and tells of an image that could not be flattened in no window of its own.
    if (!m_services.flatten)
        m_services.flatten = [](AnnotationStore &s) { return FlattenService::flatten(s); };
    // Answering false means nothing was saved, so save() does not mark the store as exported.
    if (!m_services.save)
        m_services.save = [](const QImage &, ExportFormat, AnnotationStore *) { return false; };
    if (!m_services.share)
        m_services.share = [](const QImage &, QWidget *) {};
    if (!m_services.capture)
        m_services.capture = [](CaptureAction) {};
    if (!m_services.openImage)
        m_services.openImage = [] {};
    if (!m_services.openBlank)
        m_services.openBlank = [] {};
    if (!m_services.collage)
        m_services.collage = [](CollageService::Layout) {};
    if (!m_services.resize) {
        m_services.resize = [this] {
            if (!m_store)
                return;
            if (m_store->isCropping())
                m_store->cancelCrop();
            m_store->setResizing(true);
        };
    }
    if (!m_services.zoomToFit) {
        m_services.zoomToFit = [this] {
            // A crop works on the bare image, so its size is fitted then; otherwise the canvas
            // with its frame is.
            if (m_zoom && m_store)
                m_zoom->fit(m_store->isCropping() ? m_store->imagePointSize() : m_store->frameLayout().canvasSize);
        };
    }
    if (!m_services.announce) {
        m_services.announce = [this](const QString &message) {
            // Looked up when a message is announced, because the copy button does not exist yet
            // while the services are being filled in.
            QWidget *copyButton = item(QStringLiteral("copy"));
            // With no active window in the program the message is dropped, and the button's
            // description stays untouched.
            if (!copyButton || !QApplication::activeWindow())
                return;
            // Said once: the button gets its own description back with its symbol.
            if (!m_copyDescription)
                m_copyDescription = copyButton->accessibleDescription();
            // The original description is stored only if none is held yet. A second copy during
            // the feedback time would otherwise store this message as the original, and
            // setJustCopied() would later restore the wrong text.
            copyButton->setAccessibleDescription(message);
            QAccessibleEvent event(copyButton, QAccessible::Alert);
            QAccessible::updateAccessibility(&event);
        };
    }
    if (!m_services.schedule) {
        // The timer is tied to `context` and does not fire once that object is destroyed. copy()
        // passes an action that uses the toolbar, so a replacement service has to give the same
        // guarantee.
        m_services.schedule = [](std::chrono::milliseconds delay, QObject *context, std::function<void()> action) {
            QTimer::singleShot(delay, context, std::move(action));
        };
    }

    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(8, 4, 8, 4);
    m_row->setSpacing(2);

    // Items 1 to 3, leading.
    QToolButton *capture = addButton(QStringLiteral("newCapture"), itemTitle(QStringLiteral("newCapture")),
        QStringLiteral("camera"), Text::tr("New Capture"), new MenuToolButton(this));
    // Has to come before setMenu(), since it creates the menu that is passed there.
    buildCaptureMenu();
    capture->setMenu(m_captureMenu);
    // Pressing the button opens the menu at once, so no click handler is connected.
    capture->setPopupMode(QToolButton::InstantPopup);
    connect(addButton(QStringLiteral("undo"), itemTitle(QStringLiteral("undo")), QStringLiteral("arrow.uturn.backward"),
                Text::tr("Undo")),
        &QToolButton::clicked, this, [this] {
            if (m_store)
                m_store->undo();
        });
    connect(addButton(QStringLiteral("redo"), itemTitle(QStringLiteral("redo")), QStringLiteral("arrow.uturn.forward"),
                Text::tr("Redo")),
        &QToolButton::clicked, this, [this] {
            if (m_store)
                m_store->redo();
        });

    // Items 4 to 10, offered in the customization dialog.
    connect(addButton(QStringLiteral("delete"), itemTitle(QStringLiteral("delete")), QStringLiteral("trash"),
                Text::tr("Delete selection")),
        &QToolButton::clicked, this, [this] {
            if (m_store)
                m_store->deleteSelected();
        });
    connect(addButton(QStringLiteral("zoomOut"), itemTitle(QStringLiteral("zoomOut")),
                QStringLiteral("minus.magnifyingglass"), Text::tr("Zoom out")),
        &QToolButton::clicked, this, [this] {
            if (m_zoom)
                m_zoom->zoomOut();
        });
    connect(addButton(QStringLiteral("zoomIn"), itemTitle(QStringLiteral("zoomIn")),
                QStringLiteral("plus.magnifyingglass"), Text::tr("Zoom in")),
        &QToolButton::clicked, this, [this] {
            if (m_zoom)
                m_zoom->zoomIn();
        });
    connect(addButton(QStringLiteral("zoomToFit"), itemTitle(QStringLiteral("zoomToFit")),
                QStringLiteral("arrow.up.left.and.down.right.magnifyingglass"), Text::tr("Fit to window")),
        &QToolButton::clicked, this, [this] { m_services.zoomToFit(); });
    QToolButton *liveText = addButton(QStringLiteral("liveText"), itemTitle(QStringLiteral("liveText")),
        QStringLiteral("text.viewfinder"), Text::tr("Live Text"));
    liveText->setCheckable(true);
    // Listens to clicked, which setChecked() does not emit. updateStates() can therefore copy the
    // setting into the button without the change being written back.
    connect(
        liveText, &QToolButton::clicked, this, [this](bool on) { m_settings.setValue(Setting::liveTextEnabled, on); });
    // Keeps the button right when the setting is changed somewhere else.
    m_settings.observe(Setting::liveTextEnabled, this, [this] { updateStates(); });
    connect(addButton(QStringLiteral("copyText"), itemTitle(QStringLiteral("copyText")),
                QStringLiteral("doc.on.clipboard"), Text::tr("Copy Text from Image")),
        &QToolButton::clicked, this, [this] {
            // This service gets no default, so the button does nothing without it, and the check
            // spares the flattening.
            if (!m_services.copyText)
                return;
            if (const std::optional<QImage> image = flattened())
                m_services.copyText(*image);
        });
    connect(addButton(QStringLiteral("resize"), itemTitle(QStringLiteral("resize")),
                QStringLiteral("arrow.up.left.and.arrow.down.right"), Text::tr("Resize Image\u2026")),
        &QToolButton::clicked, this, [this] { m_services.resize(); });

    // Items 11 to 14, trailing.
    connect(addButton(QStringLiteral("copy"), itemTitle(QStringLiteral("copy")), QStringLiteral("doc.on.doc"),
                Text::tr("Copy")),
        &QToolButton::clicked, this, &EditorToolbar::copy);

    // This item is a widget with parts of its own and does not go through addButton(), so its icon
    // size and its entry in m_items are set by hand.
    m_save = new SaveFormatButton(m_settings, this);
    m_save->saveSegment()->setIconSize(iconSize);
    m_items.insert(QStringLiteral("save"), m_save);
    connect(m_save, &SaveFormatButton::saveRequested, this, &EditorToolbar::save);

    connect(addButton(QStringLiteral("share"), itemTitle(QStringLiteral("share")),
                QStringLiteral("square.and.arrow.up"), Text::tr("Share")),
        &QToolButton::clicked, this, &EditorToolbar::share);

    // The flatten service is passed on only now that its default has been filled in; dragData has
    // no default and goes through as given.
    m_thumbnail = new DragThumbnail(m_store, m_services.flatten, m_services.dragData, this);
    m_items.insert(QStringLiteral("dragThumbnail"), m_thumbnail);

    for (QWidget *widget : std::as_const(m_items))
        widget->hide();

    if (m_store)
        connect(m_store, &AnnotationStore::changed, this, [this] { updateStates(); });
    m_settings.observe(Setting::editorToolbar, this, [this] { applyArrangement(); });
    // updateStates() uses the undo, redo, delete and liveText entries of m_items without testing
    // for null, so it must not run before all items are registered.
    updateStates();
    applyArrangement();
}

// Registers a button under `identifier`, the key by which applyArrangement() and the state updates
// find it again. The object name is derived from it, so "undo" becomes "undoItem". Without a given
// `button` a plain one is created as a child of the toolbar.
QToolButton *EditorToolbar::addButton(
    const QString &identifier, const QString &title, const QString &symbol, const QString &help, QToolButton *button)
{
    if (!button)
        button = new QToolButton(this);
    button->setObjectName(identifier + QStringLiteral("Item"));
    setUp(button);
    button->setText(title);
    button->setIcon(symbolIcon(symbol));
    button->setToolTip(help);
    button->setAccessibleName(help);
    m_items.insert(identifier, button);
    return button;
}

void EditorToolbar::buildCaptureMenu()
{
    m_captureMenu = new QMenu(this);
    m_captureMenu->setObjectName(QStringLiteral("captureMenu"));
    // An empty symbol leaves the entry without an icon, as in the collage submenu. The action is
    // connected with the toolbar as context, so it ends with the toolbar.
    auto add = [this](QMenu *menu, const QString &title, const QString &symbol, std::function<void()> action) {
        QAction *entry = menu->addAction(title);
        if (!symbol.isEmpty())
            entry->setIcon(symbolIcon(symbol));
        connect(entry, &QAction::triggered, this, std::move(action));
        return entry;
    };
    // A capture or a blank canvas opens in a window of its own, never as a tab of this one.
    for (CaptureAction action : { CaptureAction::region, CaptureAction::window, CaptureAction::fullScreen })
        add(m_captureMenu, shortLabel(action), symbolName(action), [this, action] { m_services.capture(action); });
    m_captureMenu->addSeparator();
    add(m_captureMenu, Text::tr("Open Image\u2026"), QStringLiteral("folder"), [this] { m_services.openImage(); });
    add(m_captureMenu, Text::tr("Blank Canvas"), QStringLiteral("doc"), [this] { m_services.openBlank(); });
    QMenu *collage
        = m_captureMenu->addMenu(symbolIcon(QStringLiteral("square.grid.2x2")), Text::tr("New Collage\u2026"));
    collage->setObjectName(QStringLiteral("collageMenu"));
    add(collage, Text::tr("Side by side"), {}, [this] { m_services.collage(CollageService::Layout::horizontal); });
    add(collage, Text::tr("Stacked"), {}, [this] { m_services.collage(CollageService::Layout::vertical); });
}

void EditorToolbar::updateStates()
{
    // Without a store no item is touched, Live Text included, although that one depends only on
    // the settings.
    if (!m_store)
        return;
    m_items.value(QStringLiteral("undo"))->setEnabled(m_store->canUndo());
    m_items.value(QStringLiteral("redo"))->setEnabled(m_store->canRedo());
    m_items.value(QStringLiteral("delete"))->setEnabled(m_store->selectedID().has_value());
    // The cast holds because the constructor made this item with addButton(), which stores only
    // tool buttons.
    auto *liveText = static_cast<QToolButton *>(m_items.value(QStringLiteral("liveText")));
    liveText->setChecked(m_settings.value(Setting::liveTextEnabled));
}

// Rebuilds the row from the settings. It runs once at construction and again whenever the stored
// arrangement changes, so it has to work from any earlier state of the row.
void EditorToolbar::applyArrangement()
{
    const QStringList shown = EditorToolbarConfiguration::displayOrder(EditorToolbarConfiguration::load(m_settings));
    // Deletes the layout's own entries and not the widgets, which stay children of the toolbar and
    // are used again below.
    while (m_row->count() > 0)
        delete m_row->takeAt(0);
    // An item left out of the new arrangement is still a child of the toolbar and would go on
    // being drawn at its old place if it were not hidden.
    for (QWidget *widget : std::as_const(m_items))
        widget->hide();
    bool stretched = false;
    for (const QString &identifier : shown) {
        // One stretch goes in before the first item that is not leading and pushes the rest to the
        // right. If undo is leading and copy and save are not, the row becomes undo, stretch,
        // copy, save. This relies on displayOrder() listing the leading items first.
        if (!stretched && !EditorToolbarConfiguration::isLeading(identifier)) {
            m_row->addStretch(1);
            stretched = true;
        }
        // Every identifier in the arrangement has to be a key of m_items, because the widget is
        // used without a null check.
        QWidget *widget = m_items.value(identifier);
        m_row->addWidget(widget);
        widget->show();
    }
    // With leading items alone, or with none at all, the stretch goes last and keeps the items at
    // the left.
    if (!stretched)
        m_row->addStretch(1);
    m_shown = shown;
}

void EditorToolbar::customize()
{
    // The dialog starts from the stored arrangement, and cancelling it writes nothing.
    ToolbarCustomizeDialog dialog(EditorToolbarConfiguration::load(m_settings), window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A choice equal to the defaults goes through restoreDefaults() and is not saved as a list of
    // its own. In neither case is the row rebuilt here; the observer set up in the constructor
    // does that.
    if (dialog.arrangement() == EditorToolbarConfiguration::defaultItems())
        EditorToolbarConfiguration::restoreDefaults(m_settings);
    else
        EditorToolbarConfiguration::save(m_settings, dialog.arrangement());
}

// Gives nothing both when there is no store and when flattening failed. Callers treat the two
// alike and simply stop.
std::optional<QImage> EditorToolbar::flattened()
{
    if (!m_store)
        return std::nullopt;
    return m_services.flatten(*m_store);
}

void EditorToolbar::copy()
{
    const std::optional<QImage> image = flattened();
    if (!image)
        return;
    // False when the clipboard was not taken (the copier has said why).
    if (!m_services.copier || !m_services.copier->copyImage(*image))
        return;
    // Reached only after the clipboard took the image, so a failed copy leaves the store unmarked.
    if (m_store)
        m_store->markExported();
    // When a second copy comes while the check mark is still shown, this call changes nothing, but
    // the message is announced again.
    setJustCopied(true);
    m_services.announce(Text::tr("Copied to clipboard"));
    // Every copy runs its own wait; the first to end clears the check mark.
    m_services.schedule(copyFeedbackDuration, this, [this] { setJustCopied(false); });
}

void EditorToolbar::setJustCopied(bool justCopied)
{
    // A repeated value neither redraws nor emits. The wait left over from an overlapping copy
    // therefore ends without effect once the first one has cleared the mark.
    if (justCopied == m_justCopied)
        return;
    m_justCopied = justCopied;
    auto *button = static_cast<QToolButton *>(m_items.value(QStringLiteral("copy")));
    button->setIcon(symbolIcon(justCopied ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc")));
    // There is a description to restore only if the default announce service stored one; another
    // service leaves it unset.
    if (!justCopied && m_copyDescription) {
        button->setAccessibleDescription(*m_copyDescription);
        m_copyDescription.reset();
    }
    Q_EMIT justCopiedChanged(justCopied);
}

void EditorToolbar::save(ExportFormat format)
{
    const std::optional<QImage> image = flattened();
    if (!image)
        return;
    // The store counts as exported only when the service answers true.
    if (m_services.save(*image, format, m_store) && m_store)
        m_store->markExported();
}

void EditorToolbar::share()
{
    const std::optional<QImage> image = flattened();
    if (!image)
        return;
    // The share button goes along as the widget the service can relate its own window to. Unlike
    // copy() and save(), sharing does not mark the store as exported.
    m_services.share(*image, m_items.value(QStringLiteral("share")));
}

// Qt passes a context menu event on to the parent when a child does not handle it, so a
// right-click on an item can arrive here too.
void EditorToolbar::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    connect(menu.addAction(Text::tr("Customize Toolbar\u2026")), &QAction::triggered, this, &EditorToolbar::customize);
    // exec() returns only after the menu has closed, which is why the menu can live on the stack.
    menu.exec(event->globalPos());
}

} // namespace glimark
