/*
 * Lays out an editor as an options bar above a sidebar and canvas, with a status bar below, and
 * keeps it in step with the settings and the annotation store. Store changes arrive in
 * storeChanged, which either schedules a new text analysis or opens and closes a sheet to match a
 * flag. Analysis results travel back through the Live Text model's signal into the overlay on the
 * canvas. Sheets work in both directions: a flag opens the dialog, and the dialog's end clears the
 * flag. A shared list of living views lets a static call reach the editors of a given store.
 */
#include "Editor/EditorView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "Editing/AnnotationStore.h"
#include "Canvas/CanvasView.h"
#include "Editor/CanvasArea.h"
#include "Editor/EditorDivider.h"
#include "Editing/EditorZoom.h"
#include "Editing/LiveTextModel.h"
#include "Editor/LiveTextStatusBadge.h"
#include "Editor/ToolSidebar.h"
#include "Export/FlattenService.h"
#include "Options/ContextualToolbar.h"
#include "Platform/Settings.h"
#include "Editor/LiveTextOverlay.h"

namespace glimark {

namespace {

// The list is created on first use and has no lock, so it belongs to the GUI thread like the
// widgets in it. The constructor adds a view and the destructor removes it, so no pointer outlives
// its view.
QList<EditorView *> &liveViews()
{
    static QList<EditorView *> views;
    return views;
}

} // namespace

EditorView::EditorView(
    AnnotationStore *store, EditorZoom *zoom, Settings &settings, EditorViewParts parts, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_zoom(zoom)
    , m_settings(settings)
    , m_parts(std::move(parts))
{
    setObjectName(QStringLiteral("editorView"));
    liveViews().append(this);
    // The model and the flag must be set before buildLayout, which connects to the model and uses
    // the flag for the overlay's visibility.
    m_liveText = new LiveTextModel(m_parts.liveTextAnalyzer, this);
    m_liveTextOn = liveTextSetting();
    buildLayout();

    // These handlers touch widgets such as the options bar, so they are registered after the
    // layout is built.
    settings.observe(Setting::showOptionsBar, this, [this] { applyOptionsBarSetting(); });
    settings.observe(Setting::liveTextEnabled, this, [this] { liveTextSettingChanged(); });
    settings.observe(Setting::exportFormat, this, [this] { Q_EMIT exportFormatChanged(exportFormat()); });
    m_liveTextOn = liveTextSetting();

    connect(store, &AnnotationStore::changed, this,
        [this](AnnotationStore::Property property) { storeChanged(int(property)); });
}

EditorView::~EditorView()
{
    liveViews().removeOne(this);
}

void EditorView::buildLayout()
{
    setMinimumSize(minimumWidth, minimumHeight);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // A builder supplied in the parts replaces the standard options bar.
    m_optionsBar = m_parts.optionsBar
        ? m_parts.optionsBar(m_store, this)
        : new ContextualToolbar(m_store, m_settings, ContextualToolbar::Values::editor(), nullptr, nullptr, this);
    m_optionsDivider = new EditorDivider(Qt::Horizontal, this);
    m_optionsDivider->setObjectName(QStringLiteral("optionsBarDivider"));
    column->addWidget(m_optionsBar);
    column->addWidget(m_optionsDivider);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_sidebar = new ToolSidebar(m_store, this);
    m_canvasArea = new CanvasArea(m_store, m_zoom, this);
    row->addWidget(m_sidebar);
    row->addWidget(new EditorDivider(Qt::Vertical, this));
    // The stretch of 1 here and on the row below gives spare width and height to the canvas, while
    // its neighbours keep their own size.
    row->addWidget(m_canvasArea, 1);
    column->addLayout(row, 1);

    column->addWidget(new EditorDivider(Qt::Horizontal, this));
    // Filled by the status bar's items (zoom, size).
    m_statusBar = new QWidget(this);
    m_statusBar->setObjectName(QStringLiteral("statusBar"));
    m_statusBar->setFixedHeight(statusBarHeight);
    m_statusBar->setAutoFillBackground(true);
    m_statusBar->setBackgroundRole(QPalette::Window);
    auto *status = new QHBoxLayout(m_statusBar);
    status->setContentsMargins(10, 0, 10, 0);
    status->setSpacing(8);
    column->addWidget(m_statusBar);
    m_liveTextBadge = new LiveTextStatusBadge(m_liveText, m_canvasArea);

    // canvas() reads m_canvasArea, so the overlay has to be created after that area.
    m_liveTextOverlay = new LiveTextOverlay(m_store, canvas(), m_parts.toast);
    m_liveTextOverlay->setVisible(m_liveTextOn);
    // Without an analysis the overlay receives empty content, which replaces the text of an
    // earlier result.
    connect(m_liveText, &LiveTextModel::analysisChanged, this, [this] {
        const std::optional<LiveTextAnalysis> &analysis = m_liveText->analysis();
        m_liveTextOverlay->setContent(
            analysis ? analysis->content : RecognizedContent(), analysis ? analysis->blocks : QList<int>());
    });

    applyOptionsBarSetting();
}

CanvasView *EditorView::canvas() const
{
    return m_canvasArea->canvas();
}

ExportFormat EditorView::exportFormat() const
{
    return storedExportFormat(m_settings);
}

bool EditorView::showsOptionsBarSetting() const
{
    return m_settings.value(Setting::showOptionsBar);
}

bool EditorView::liveTextSetting() const
{
    return m_settings.value(Setting::liveTextEnabled);
}

void EditorView::applyOptionsBarSetting()
{
    const bool shows = showsOptionsBarSetting();
    m_optionsBar->setVisible(shows);
    m_optionsDivider->setVisible(shows);
}

bool EditorView::isKeyEditor() const
{
    return isVisible() && isActiveWindow();
}

// Compares with the last applied value, so a notification that changes nothing neither switches
// the tool nor restarts the analysis.
void EditorView::liveTextSettingChanged()
{
    const bool on = liveTextSetting();
    if (on == m_liveTextOn)
        return;
    m_liveTextOn = on;
    m_liveTextOverlay->setVisible(on);
    // Only the editor the user is looking at changes its tool: the text layer takes clicks only
    // with the select tool.
    if (on && isKeyEditor() && m_store && m_store->tool() != Tool::select)
        m_store->activate(Tool::select);
    refreshLiveText(std::chrono::milliseconds(0));
}

void EditorView::refreshLiveText(std::chrono::milliseconds delay)
{
    if (!m_liveTextOn) {
        m_liveText->stop();
        return;
    }
    // The image is fetched through a callback that can outlive the store, so it captures a guarded
    // pointer and yields no image once the store is gone.
    QPointer<AnnotationStore> store = m_store;
    m_liveText->analyze(
        [store]() -> std::optional<QImage> {
            if (!store)
                return std::nullopt;
            // With no annotations and no presentation there is nothing to draw over the image, so
            // flattening is skipped.
            if (store->annotations().isEmpty() && !store->hasPresentation())
                return store->image();
            return FlattenService::flatten(*store);
        },
        delay);
}

void EditorView::storeChanged(int raw)
{
    using P = AnnotationStore::Property;
    switch (P(raw)) {
    case P::annotations:
        refreshLiveText(liveTextEditDelay);
        break;
    case P::image:
    case P::frame:
    case P::watermark:
        refreshLiveText(liveTextEditDelay);
        break;
    case P::isResizing:
        syncSheet(Sheet::resize, m_store->isResizing());
        break;
    case P::isSharpening:
        syncSheet(Sheet::sharpen, m_store->isSharpening());
        break;
    default:
        break;
    }
}

void EditorView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored, and need no new analysis or focus order.
    if (!event->spontaneous()) {
        refreshLiveText(std::chrono::milliseconds(0));
        orderFocusChain();
        // A new editor starts with the keyboard on its canvas, or around it while a tool other than
        // Select keeps the canvas from taking the keyboard.
        if (!m_wasShown) {
            m_wasShown = true;
            QWidget *canvas = m_canvasArea->canvas();
            (canvas->focusPolicy() != Qt::NoFocus ? canvas : static_cast<QWidget *>(m_canvasArea))
                ->setFocus(Qt::OtherFocusReason);
        }
    }
}

// Makes Tab visit the regions in the order listed, whatever order their widgets were created in.
// With a chain of canvas c, toolbar t1 and t2, and sidebar s, the stops become [t1, t2], [], [s],
// [c], [] and the links t1 to t2, t2 to s, s to c.
void EditorView::orderFocusChain()
{
    // Null when there is no direct child of that name; the loop below then skips the region.
    QWidget *toolbar = findChild<QWidget *>(QStringLiteral("editorToolbar"), Qt::FindDirectChildrenOnly);
    const QList<QWidget *> regions { toolbar, m_optionsBar, m_sidebar, m_canvasArea, m_statusBar };
    QList<QList<QWidget *>> stops(regions.size());
    // The chain as it stands, sorted into the regions; within a region the order is kept.
    QWidget *widget = this;
    // The focus chain is a ring through the whole window, so the walk ends on returning to this
    // view. Widgets outside the regions are passed over.
    do {
        if (widget->focusPolicy() & Qt::TabFocus) {
            for (qsizetype i = 0; i < regions.size(); ++i) {
                if (regions[i] && (regions[i] == widget || regions[i]->isAncestorOf(widget))) {
                    stops[i].append(widget);
                    break;
                }
            }
        }
        widget = widget->nextInFocusChain();
    } while (widget && widget != this);
    // Carried across regions, so the last stop of one links to the first stop of the next region
    // that has any.
    QWidget *previous = nullptr;
    for (const QList<QWidget *> &region : stops) {
        for (QWidget *stop : region) {
            if (previous)
                QWidget::setTabOrder(previous, stop);
            previous = stop;
        }
    }
}

void EditorView::zoomToFit()
{
    m_canvasArea->zoomToFit();
}

void EditorView::setSubtitle(const QString &subtitle)
{
    if (subtitle == m_subtitle)
        return;
    m_subtitle = subtitle;
    Q_EMIT subtitleChanged(subtitle);
}

void EditorView::setShowsShortcuts(bool shows)
{
    if (shows == m_showsShortcuts)
        return;
    // Stored before syncSheet because that call can come straight back here with false when no
    // dialog is built. Set afterwards, the flag would remain true with nothing on screen.
    m_showsShortcuts = shows;
    syncSheet(Sheet::shortcuts, shows);
}

QDialog *EditorView::presentedSheet(Sheet sheet) const
{
    return m_sheets[int(sheet)];
}

// Brings one sheet in line with its flag. Repeating a request is harmless: a sheet already present
// is kept, and closing an absent one does nothing.
void EditorView::syncSheet(Sheet sheet, bool wanted)
{
    QPointer<QDialog> &current = m_sheets[int(sheet)];
    if (!wanted) {
        if (current)
            current->close();
        return;
    }
    if (current)
        return;
    const EditorViewParts::SheetBuilder &builder = sheet == Sheet::resize ? m_parts.resizeSheet
        : sheet == Sheet::sharpen                                         ? m_parts.sharpenSheet
                                                                          : m_parts.shortcutsSheet;
    QDialog *dialog = builder ? builder(m_store, this) : nullptr;
    // Closing the sheet clears the flag that asked for it; without a sheet the request is
    // answered at once, so the flag never stays set with nothing on screen.
    auto clearFlag = [this, sheet] {
        switch (sheet) {
        case Sheet::resize:
            // The check avoids writing the flag again when the sheet is closing because the store
            // had already cleared it.
            if (m_store && m_store->isResizing())
                m_store->setResizing(false);
            break;
        case Sheet::sharpen:
            if (m_store && m_store->isSharpening())
                m_store->setSharpening(false);
            break;
        case Sheet::shortcuts:
            setShowsShortcuts(false);
            break;
        }
    };
    if (!dialog) {
        clearFlag();
        return;
    }
    current = dialog;
    // Deletion on close also empties the guarded pointer in m_sheets, which lets a later request
    // build a new dialog.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::finished, this, clearFlag);
    // open() returns at once instead of waiting for the user, so the end of the dialog is handled
    // through the finished signal.
    dialog->open();
}

void EditorView::showKeyboardShortcuts(const AnnotationStore *store)
{
    // A null argument would otherwise match a view whose own store pointer is null.
    if (!store)
        return;
    for (EditorView *view : liveViews()) {
        if (view->m_store == store)
            view->setShowsShortcuts(true);
    }
}

} // namespace glimark
