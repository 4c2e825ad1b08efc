/*
 * Shows two lists side by side, the items left out and the items on the toolbar, and lets the user
 * shift entries between them and reorder the second. The rows of the toolbar list are the state:
 * each edit reads them with arrangement(), changes that copy and hands it to setArrangement(),
 * which rebuilds both lists. A rebuild drops the selection, so adding, removing and moving select
 * a row again afterwards, and updateButtons() follows the selection. Nothing here stores the
 * result; OK and Cancel only close the dialog.
 */
#include "Editor/ToolbarCustomizeDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "Editor/EditorToolbar.h"
#include "Editing/EditorToolbarConfiguration.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// The texts of this file, under the "ToolbarCustomizeDialog" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ToolbarCustomizeDialog)
};

// The identifier travels in Qt::UserRole because the visible title is display text; arrangement()
// reads it back from there. The new item belongs to no list yet, so the caller must add it to one,
// which then owns it.
QListWidgetItem *makeItem(const QString &identifier)
{
    auto *item
        = new QListWidgetItem(symbolIcon(EditorToolbar::itemSymbol(identifier)), EditorToolbar::itemTitle(identifier));
    item->setData(Qt::UserRole, identifier);
    return item;
}

} // namespace

ToolbarCustomizeDialog::ToolbarCustomizeDialog(const QStringList &arrangement, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("toolbarCustomizeDialog"));
    setWindowTitle(Text::tr("Customize Toolbar"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);
    auto *hint = new QLabel(
        Text::tr("Choose the items of the editor toolbar. The arrangement applies to every editor window."), this);
    hint->setWordWrap(true);
    column->addWidget(hint);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    auto *availableLabel = new QLabel(Text::tr("Available items"), this);
    auto *shownLabel = new QLabel(Text::tr("Toolbar"), this);
    grid->addWidget(availableLabel, 0, 0);
    grid->addWidget(shownLabel, 0, 2);
    m_available = new QListWidget(this);
    m_available->setObjectName(QStringLiteral("availableItems"));
    m_shown = new QListWidget(this);
    m_shown->setObjectName(QStringLiteral("toolbarItems"));
    for (QListWidget *list : { m_available, m_shown }) {
        list->setIconSize(QSize(18, 18));
        list->setMinimumSize(200, 300);
        // Connected before the buttons exist, so the lists must stay empty until the buttons are
        // made: updateButtons() dereferences all four.
        connect(list, &QListWidget::itemSelectionChanged, this, &ToolbarCustomizeDialog::updateButtons);
    }
    grid->addWidget(m_available, 1, 0);
    grid->addWidget(m_shown, 1, 2);

    auto *middle = new QVBoxLayout;
    middle->addStretch(1);
    // Each list is read by the label above it.
    for (auto [label, list] : { std::pair { availableLabel, m_available }, std::pair { shownLabel, m_shown } }) {
        label->setBuddy(list);
        list->setAccessibleName(label->text());
    }
    m_add = new QPushButton(Text::tr("Add \u2192"), this);
    m_remove = new QPushButton(Text::tr("\u2190 Remove"), this);
    // The arrows show the direction; a screen reader reads the word alone.
    m_add->setAccessibleName(Text::tr("Add"));
    m_remove->setAccessibleName(Text::tr("Remove"));
    m_up = new QPushButton(Text::tr("Move Up"), this);
    m_down = new QPushButton(Text::tr("Move Down"), this);
    for (QPushButton *button : { m_add, m_remove, m_up, m_down })
        middle->addWidget(button);
    middle->addStretch(1);
    grid->addLayout(middle, 1, 1);
    column->addLayout(grid, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // A button with ResetRole neither accepts nor rejects the dialog, so it needs its own
    // connection below.
    QPushButton *restore = buttons->addButton(Text::tr("Restore Defaults"), QDialogButtonBox::ResetRole);
    column->addWidget(buttons);

    connect(m_add, &QPushButton::clicked, this, &ToolbarCustomizeDialog::addSelected);
    connect(m_remove, &QPushButton::clicked, this, &ToolbarCustomizeDialog::removeSelected);
    connect(m_up, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveSelected(1); });
    // The item carried by the signal is dropped; the slots work from the selection and the current
    // row, which the first click has already set.
    connect(m_available, &QListWidget::itemDoubleClicked, this, &ToolbarCustomizeDialog::addSelected);
    connect(m_shown, &QListWidget::itemDoubleClicked, this, &ToolbarCustomizeDialog::removeSelected);
    connect(restore, &QPushButton::clicked, this, &ToolbarCustomizeDialog::restoreDefaults);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Filled last, since this ends in updateButtons(), which needs every button in place.
    setArrangement(arrangement);
}

QStringList ToolbarCustomizeDialog::arrangement() const
{
    QStringList items;
    for (int i = 0; i < m_shown->count(); ++i)
        items.append(m_shown->item(i)->data(Qt::UserRole).toString());
    return items;
}

// Unknown identifiers are dropped, and one named twice gets a row for each mention. Whatever
// `items` does not name goes to the available list, so an empty list puts every item there.
void ToolbarCustomizeDialog::setArrangement(const QStringList &items)
{
    m_shown->clear();
    m_available->clear();
    for (const QString &identifier : items) {
        if (EditorToolbarConfiguration::isKnown(identifier))
            m_shown->addItem(makeItem(identifier));
    }
    // The palette keeps the declaration order.
    for (const QString &identifier : EditorToolbarConfiguration::allItems()) {
        if (!items.contains(identifier))
            m_available->addItem(makeItem(identifier));
    }
    // Called outright, because clearing a list resets its model and the selection is then lost
    // without a signal.
    updateButtons();
}

void ToolbarCustomizeDialog::addSelected()
{
    const QList<QListWidgetItem *> selected = m_available->selectedItems();
    if (selected.isEmpty())
        return;
    QStringList items = arrangement();
    // The new item goes just after the current toolbar row, or at the end when there is none: with
    // four items and row 1 current it lands at 2, with no current row at 4. Since it becomes
    // current itself, items added one after another keep the order in which they were added.
    const int at = m_shown->currentRow() >= 0 ? m_shown->currentRow() + 1 : int(items.size());
    items.insert(at, selected.first()->data(Qt::UserRole).toString());
    setArrangement(items);
    m_shown->setCurrentRow(at);
}

void ToolbarCustomizeDialog::removeSelected()
{
    const int row = m_shown->currentRow();
    if (row < 0)
        return;
    QStringList items = arrangement();
    items.removeAt(row);
    setArrangement(items);
    // The selection stays at the same row, now held by the next item, so repeated removals work
    // downwards. Removing row 4 of five leaves rows 0 to 3, and the minimum picks 3.
    if (!items.isEmpty())
        m_shown->setCurrentRow(std::min(row, int(items.size()) - 1));
}

void ToolbarCustomizeDialog::moveSelected(int by)
{
    const int row = m_shown->currentRow();
    QStringList items = arrangement();
    const int target = row + by;
    // The row needs its own check: with no current row, -1 moved by 1 gives target 0, which looks
    // valid. The bounds on the target make moving the first item up or the last one down do
    // nothing.
    if (row < 0 || target < 0 || target >= items.size())
        return;
    items.move(row, target);
    setArrangement(items);
    m_shown->setCurrentRow(target);
}

void ToolbarCustomizeDialog::restoreDefaults()
{
    setArrangement(EditorToolbarConfiguration::defaultItems());
}

void ToolbarCustomizeDialog::updateButtons()
{
    const int row = m_shown->currentRow();
    // Both are asked because a list can have a current row without a selected one, for example
    // after it gains keyboard focus.
    const bool shownSelected = row >= 0 && !m_shown->selectedItems().isEmpty();
    m_add->setEnabled(!m_available->selectedItems().isEmpty());
    m_remove->setEnabled(shownSelected);
    m_up->setEnabled(shownSelected && row > 0);
    m_down->setEnabled(shownSelected && row + 1 < m_shown->count());
}

} // namespace glimark
