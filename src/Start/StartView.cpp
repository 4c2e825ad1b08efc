/*
 * Shows either the capture history with its grid or a welcome page, and keeps both in step with
 * the history, the settings and the clipboard. Both pages are built once in the constructor and
 * stacked; update() fills in their texts and picks the page, and runs on every change of entries,
 * model reset or watched setting. The selection is remembered by entry id, so it outlives model
 * resets. Opening, context menu and screen reader operations all end in calls on the shared
 * history.
 */
#include "Start/StartView.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QIcon>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>

#include "History/CaptureHistory.h"
#include "Platform/Settings.h"
#include "Start/HistoryListModel.h"
#include "Start/HistoryTile.h"
#include "Start/StartGridAccessible.h"
#include "Widgets/SecondaryText.h"
#include "Widgets/StyleSheetPalette.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: palette(mid);"));
    restyleOnPaletteChange(line);
    return line;
}

} // namespace

StartGridView::StartGridView(QWidget *parent)
    : QListView(parent)
{
    // A static initialiser runs once however many grids are made, so the factory is installed a
    // single time.
    static const bool accessible = [] {
        QAccessible::installFactory(startGridAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
}

// Fits as many columns of at least 172 plus a 16 gap as the width holds and shares the rest among
// them. For 800: 800 / 188 gives 4 columns, 800 / 4 - 16 = 184. For 375 only one column fits, and
// 359 is cut to 240. Below 188 the result stays 172.
int StartGridView::tileWidth(int width)
{
    // Every grid cell holds a tile and the gap after it.
    const int usable = std::max(kMinColumn + kColumnGap, width);
    const int columns = std::max(1, usable / (kMinColumn + kColumnGap));
    return std::clamp(usable / columns - kColumnGap, kMinColumn, kMaxColumn);
}

void StartGridView::updateGrid()
{
    // One point is held back so that the cells together stay narrower than the viewport: at 753
    // wide, four cells of 188 take 752.
    const int available = viewport()->width() - 1;
    const int width = tileWidth(available);
    setGridSize(QSize(width + kColumnGap, HistoryTile::heightFor(width, font()) + kRowGap));
}

void StartGridView::mousePressEvent(QMouseEvent *event)
{
    // The base class does not see a press outside the tiles. Making the current index invalid also
    // resets the remembered id, through the currentChanged connection in buildHistoryLayout().
    if (!indexAt(event->position().toPoint()).isValid()) {
        clearSelection();
        setCurrentIndex(QModelIndex());
        return;
    }
    QListView::mousePressEvent(event);
}

void StartGridView::resizeEvent(QResizeEvent *event)
{
    // The tile size depends on the viewport's width, so it is worked out anew after the base class
    // has handled the resize.
    QListView::resizeEvent(event);
    updateGrid();
}

StartView::StartView(CaptureHistory &history, Settings &settings, Services services, QWidget *parent)
    : QWidget(parent)
    , m_history(history)
    , m_settings(settings)
    , m_services(std::move(services))
{
    // The model has to exist before the history page is built, because the grid takes it there.
    m_model = new HistoryListModel(history, m_services.dragData, this);
    m_pages = new QStackedWidget(this);
    // update() selects the pages by index: 0 is the history, 1 the welcome.
    m_pages->addWidget(buildHistoryLayout());
    m_pages->addWidget(buildEmptyLayout());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    connect(&history, &CaptureHistory::entriesChanged, this, &StartView::update);
    // The grid was attached to the model earlier, while its page was built, so on a reset it has
    // already dropped its current index when this puts it back.
    connect(m_model, &QAbstractItemModel::modelReset, this, &StartView::restoreSelection);
    connect(m_model, &QAbstractItemModel::modelReset, this, &StartView::update);
    settings.observe(Setting::historyEnabled, this, [this] { update(); });
    settings.observe(Setting::historyRetentionDays, this, [this] { update(); });

    // The clipboard is looked at again whenever the program or one of its windows comes forward.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            refreshClipboard();
    });
    // The window is null when focus leaves the program, and nothing needs a look then.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        if (window)
            refreshClipboard();
    });
    // Relative dates ("3 min. ago") move on once a minute.
    auto *minute = new QTimer(this);
    minute->setInterval(60 * 1000);
    connect(minute, &QTimer::timeout, m_model, &HistoryListModel::refreshSubtitles);
    minute->start();

    // Both calls touch widgets of both pages, so they come last. If there is history, update()
    // emits showsHistoryChanged() before a caller can connect; the first state is to be read from
    // showsHistory().
    refreshClipboard();
    update();
}

// Builds the start buttons, the results and the footer. The results are a stack of their own, with
// the grid at index 0 and the "no results" label at 1, as update() expects. The footer's note and
// that label get their text there.
QWidget *StartView::buildHistoryLayout()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_historyActions = new StartActions(m_services.actions, page);
    auto *actionsBox = new QVBoxLayout;
    actionsBox->setContentsMargins(24, 14, 24, 14);
    actionsBox->addWidget(m_historyActions);
    column->addLayout(actionsBox);
    column->addWidget(divider(page));

    m_results = new QStackedWidget(page);
    auto *gridPage = new QWidget(m_results);
    auto *gridColumn = new QVBoxLayout(gridPage);
    // The grid centres each tile in a cell that holds the gap too: half a gap less margin keeps
    // the tiles flush with the heading.
    gridColumn->setContentsMargins(20 - StartGridView::kColumnGap / 2, 20, 20 - StartGridView::kColumnGap / 2, 0);
    gridColumn->setSpacing(12);
    auto *heading = new QLabel(tr("Recent Captures"), gridPage);
    QFont headline = heading->font();
    headline.setBold(true);
    headline.setPointSizeF(headline.pointSizeF() * 1.1);
    heading->setFont(headline);
    heading->setAccessibleName(tr("Recent Captures"));
    // Gives back the half gap taken from the page's margin: 12 + 8 = 20, which is also where a
    // tile starts inside its cell.
    heading->setContentsMargins(StartGridView::kColumnGap / 2, 0, 0, 0);
    gridColumn->addWidget(heading);

    m_grid = new StartGridView(gridPage);
    m_grid->setObjectName(QStringLiteral("recentCaptures"));
    m_grid->setAccessibleName(tr("Recent Captures"));
    m_grid->setViewMode(QListView::IconMode);
    m_grid->setMovement(QListView::Static);
    m_grid->setResizeMode(QListView::Adjust);
    m_grid->setWrapping(true);
    m_grid->setFlow(QListView::LeftToRight);
    m_grid->setUniformItemSizes(true);
    // Tiles are laid out 60 at a time, with events handled in between, so a long history does not
    // block the window.
    m_grid->setLayoutMode(QListView::Batched);
    m_grid->setBatchSize(60);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setDragEnabled(true);
    m_grid->setDragDropMode(QAbstractItemView::DragOnly);
    m_grid->setFrameShape(QFrame::NoFrame);
    // A bar that came and went would change the viewport's width, and with it the tile size and
    // the number of rows that decides whether a bar is needed.
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The view does not take ownership of a delegate, so the grid is made its parent.
    m_grid->setItemDelegate(new HistoryTile(m_grid));
    // Must come before the connection to selectionModel() below: setting a model gives the view a
    // new selection model.
    m_grid->setModel(m_model);
    m_grid->viewport()->setAutoFillBackground(false);
    m_grid->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // The tiles are drawn in the grid's palette, which its sheet would otherwise keep as it was.
    restyleOnPaletteChange(m_grid);
    gridColumn->addWidget(m_grid, 1);
    m_results->addWidget(gridPage);

    m_noResults = new QLabel(m_results);
    m_noResults->setAlignment(Qt::AlignCenter);
    m_noResults->setWordWrap(true);
    m_results->addWidget(m_noResults);
    column->addWidget(m_results, 1);

    connect(m_grid, &QAbstractItemView::activated, this,
        [this](const QModelIndex &index) { m_history.open(m_model->entryAt(index.row())); });
    // Stores the entry's id and not its row, since rows shift when entries come, go or are
    // filtered.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (current.isValid())
            m_selection = m_model->entryAt(current.row()).id;
        else
            m_selection.reset();
    });
    // A screen reader acts on the tile's entry as it is now, on a later turn: its call must not
    // wait for an editor to open or an alert to be answered.
    m_grid->setTileOperations([this](int row, int operation) {
        // The row and operation come from outside and may be out of date by the time of the call.
        if (row < 0 || row >= m_model->rowCount() || operation < 0 || operation >= HistoryTile::operations().size())
            return;
        // The entry is looked up now and captured by value, so a change of rows before the timer
        // fires does not redirect the operation to another capture. With `this` as context the
        // call is dropped if the view is destroyed first.
        QTimer::singleShot(0, this, [this, entry = m_model->entryAt(row), operation] {
            HistoryTile::operations().at(operation).run(m_history, entry);
        });
    });
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // For a scroll area the position is in viewport coordinates, which suits indexAt() and is
        // mapped from the viewport below.
        const QModelIndex index = m_grid->indexAt(at);
        if (!index.isValid())
            return;
        QMenu *menu = HistoryTile::contextMenu(m_model->entryAt(index.row()), m_history, this);
        // popup() returns at once, so the menu has to delete itself when it closes. Otherwise
        // menus would pile up under this view.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_grid->viewport()->mapToGlobal(at));
    });

    column->addWidget(divider(page));
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(20, 10, 20, 10);
    footer->setSpacing(8);
    auto *lock = new QLabel(page);
    showSymbol(lock, QStringLiteral("lock"), 16,
        [](const QPalette &palette) { return palette.color(QPalette::PlaceholderText); });
    footer->addWidget(lock);
    m_footerNote = new QLabel(page);
    m_footerNote->setObjectName(QStringLiteral("retentionNote"));
    SecondaryText::apply(m_footerNote);
    footer->addWidget(m_footerNote);
    footer->addStretch();
    auto *settingsLink = new QPushButton(tr("History Settings\u2026"), page);
    settingsLink->setFlat(true);
    settingsLink->setCursor(Qt::PointingHandCursor);
    settingsLink->setStyleSheet(QStringLiteral("QPushButton { color: palette(link); border: none; padding: 0; }"));
    restyleOnPaletteChange(settingsLink);
    connect(settingsLink, &QPushButton::clicked, this, [this] {
        if (m_services.showHistorySettings)
            m_services.showHistorySettings();
    });
    footer->addWidget(settingsLink);
    column->addLayout(footer);
    return page;
}

// Builds the welcome page, centred between two stretches. It needs start buttons of its own, as a
// widget can sit in only one page. The title and description stay blank until update() sets them.
QWidget *StartView::buildEmptyLayout()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(24, 0, 24, 0);
    column->setSpacing(8);
    column->addStretch();
    auto *icon = new QLabel(page);
    icon->setPixmap(QIcon(QStringLiteral(":/glimark/symbols/app-mark.svg")).pixmap(72, 72));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    m_emptyTitle = new QLabel(page);
    QFont title = m_emptyTitle->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.4);
    m_emptyTitle->setFont(title);
    m_emptyTitle->setAlignment(Qt::AlignCenter);
    column->addWidget(m_emptyTitle);
    m_emptyDescription = new QLabel(page);
    m_emptyDescription->setAlignment(Qt::AlignCenter);
    m_emptyDescription->setWordWrap(true);
    SecondaryText::apply(m_emptyDescription);
    column->addWidget(m_emptyDescription);
    column->addSpacing(8);
    m_emptyActions = new StartActions(m_services.actions, page);
    column->addWidget(m_emptyActions);
    column->addStretch();
    return page;
}

// Zero and negative values mean no time limit: 0 gives the "until you delete them" text, 7 gives
// "for 7 days". The plural form takes an int, so larger counts are capped at INT_MAX before the
// cast.
QString StartView::retentionNote(qint64 days)
{
    if (days < 1)
        return tr("Captures are kept only on this computer, until you delete them.");
    return tr("Captures are kept only on this computer, for %n days.", nullptr, int(std::min<qint64>(days, INT_MAX)));
}

// Asks the history itself and not the filtered model, so a search without matches stays on the
// history page.
bool StartView::showsHistory() const
{
    return m_history.isEnabled() && m_settings.value(Setting::historyEnabled) && !m_history.entries().isEmpty();
}

StartActions *StartView::actions() const
{
    // Goes by the state update() last applied, so the buttons returned belong to the page on
    // display.
    return m_showsHistory ? m_historyActions : m_emptyActions;
}

void StartView::setQuery(const QString &query)
{
    m_model->setQuery(query);
}

std::optional<QUuid> StartView::selection() const
{
    return m_selection;
}

// Selects the remembered entry again after a model reset, which clears the selection without
// signalling and so leaves m_selection alone. An entry missing from the current results keeps its
// id here and is selected again when a later reset brings it back.
void StartView::restoreSelection()
{
    if (!m_selection)
        return;
    const int row = m_model->rowOf(*m_selection);
    if (row >= 0)
        m_grid->setCurrentIndex(m_model->index(row));
}

void StartView::refreshClipboard()
{
    // Without a clipboard callback this is false, and "Paste" is disabled on both pages.
    const bool hasImage = m_services.clipboardHasImage && m_services.clipboardHasImage();
    m_historyActions->setClipboardHasImage(hasImage);
    m_emptyActions->setClipboardHasImage(hasImage);
}

// Hides QWidget::update(): calling it on a StartView refreshes texts and pages and does not
// request a repaint.
void StartView::update()
{
    const bool shows = showsHistory();
    const bool enabled = m_settings.value(Setting::historyEnabled);
    m_emptyTitle->setText(enabled ? tr("No Recent Captures") : tr("Start a New Capture"));
    m_emptyDescription->setText(enabled ? tr("Capture, mark up and share. Your recent captures will appear here.")
                                        : tr("Capture, mark up and share."));
    m_footerNote->setText(retentionNote(m_settings.value(Setting::historyRetentionDays)));
    // An empty history also has no rows, but then the welcome page covers the results.
    const bool noResults = m_model->rowCount() == 0;
    m_noResults->setText(tr("No Results for \u201C%1\u201D").arg(m_model->query()));
    m_results->setCurrentIndex(noResults ? 1 : 0);
    m_pages->setCurrentIndex(shows ? 0 : 1);
    if (shows != m_showsHistory) {
        // The flag is set before the signal, so a slot that calls actions() gets the buttons of
        // the new page. Refreshes that leave the page as it was emit nothing.
        m_showsHistory = shows;
        Q_EMIT showsHistoryChanged(shows);
    }
}

} // namespace glimark
