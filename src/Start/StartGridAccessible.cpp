/*
 * Describes the grid of captures to assistive tools as a list with one item per model row. Qt asks
 * the factory function for the grid's interface, which makes tile interfaces on demand and
 * remembers them by row. A tile stores only the grid and its row number and reads everything else
 * from the model at the time of the call, so it follows changes to the rows. Actions go back
 * through the grid's runTileOperation(), by the same index as HistoryTile::operations().
 */
#include "Start/StartGridAccessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QItemSelectionModel>
#include <QPointer>

#include "Start/HistoryTile.h"
#include "Start/StartView.h"

namespace glimark {

namespace {

// Stands for a row, not for an entry: after the model changes, the same object speaks for whatever
// entry is now in that row.
class TileAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TileAccessible(StartGridView *grid, int row)
        : m_grid(grid)
        , m_row(row)
    { }

    // False once the grid is gone or the results have shrunk below this row, and true again if
    // they grow back. The methods that use index() check this first.
    bool isValid() const override { return m_grid && m_grid->model() && m_row < m_grid->model()->rowCount(); }
    // Tiles are painted by the delegate and have no QObject of their own.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_grid.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override { }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        switch (kind) {
        case QAccessible::Name:
            return index().data(Qt::AccessibleTextRole).toString();
        case QAccessible::Value:
        case QAccessible::Description:
            return index().data(Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // visualRect() is in viewport coordinates, while assistive tools expect screen
        // coordinates.
        const QRect tile = m_grid->visualRect(index());
        return { m_grid->viewport()->mapToGlobal(tile.topLeft()), tile.size() };
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = m_grid->selectionModel() && m_grid->selectionModel()->isSelected(index());
        // The grid holds the keyboard focus for its tiles, so a tile has it only as the current
        // one of a focused grid.
        state.focused = m_grid->hasFocus() && m_grid->currentIndex() == index();
        state.offscreen = !m_grid->viewport()->rect().intersects(m_grid->visualRect(index()));
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes the action part lies at another address than
        // `this`, and the void pointer would lose that difference.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    // Opening is the default, the first action; the others follow in the context menu's order,
    // named as its items are before translation.
    QStringList actionNames() const override
    {
        // The press action takes the place of operation 0, so a position in this list is also a
        // position in HistoryTile::operations(). The lookups below depend on that.
        QStringList names { pressAction() };
        for (qsizetype i = 1; i < HistoryTile::operations().size(); ++i)
            names.append(QString::fromLatin1(HistoryTile::operations().at(i).name));
        return names;
    }

    QString localizedActionName(const QString &name) const override
    {
        // Names that are not in the list go to Qt's own translation.
        const qsizetype operation = actionNames().indexOf(name);
        return operation < 0 ? QAccessibleActionInterface::localizedActionName(name)
                             : HistoryTile::tr(HistoryTile::operations().at(operation).name);
    }

    QString localizedActionDescription(const QString &name) const override { return localizedActionName(name); }

    void doAction(const QString &name) override
    {
        const qsizetype operation = actionNames().indexOf(name);
        if (isValid() && operation >= 0)
            m_grid->runTileOperation(m_row, int(operation));
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Needs a live grid with a model.
    QModelIndex index() const { return m_grid->model()->index(m_row, 0, m_grid->rootIndex()); }

    QPointer<StartGridView> m_grid;
    int m_row;
};

// The grid's children are its tiles, one per row of the results, each kept for as long as the
// grid: the bus names a child by its interface, so a row keeps the same one.
class GridAccessible : public QAccessibleWidget
{
public:
    explicit GridAccessible(StartGridView *grid)
        : QAccessibleWidget(grid, QAccessible::List)
    { }

    ~GridAccessible() override
    {
        // Tile interfaces have no QObject whose end would remove them from Qt's registry, so the
        // grid's interface deletes them by id.
        for (const QAccessible::Id id : std::as_const(m_tiles))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override
    {
        const QAbstractItemModel *model = grid()->model();
        return model ? model->rowCount(grid()->rootIndex()) : 0;
    }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // The rows from 0 to childCount() - 1 get their interface on first request. Registering
        // hands it to Qt, and only the id is kept here.
        if (const auto found = m_tiles.constFind(index); found != m_tiles.cend())
            return QAccessible::accessibleInterface(*found);
        auto *tile = new TileAccessible(grid(), index);
        m_tiles.insert(index, QAccessible::registerAccessibleInterface(tile));
        return tile;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
        const int row = m_tiles.key(id, -1);
        // A remembered tile whose row has since dropped out of the results counts as no child,
        // like one that was not found.
        return row < childCount() ? row : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // A point in no tile gives an invalid index and so no child.
        const QModelIndex index = grid()->indexAt(grid()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row()) : nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex current = grid()->currentIndex();
        return grid()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
    }

private:
    StartGridView *grid() const { return static_cast<StartGridView *>(widget()); }

    // Mutable because child() is const but fills it on demand.
    mutable QHash<int, QAccessible::Id> m_tiles;
};

} // namespace

// Qt passes the class name with its namespace. Returning null for other classes leaves them to the
// remaining factories.
QAccessibleInterface *startGridAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("glimark::StartGridView") && object && object->isWidgetType())
        return new GridAccessible(static_cast<StartGridView *>(object));
    return nullptr;
}

} // namespace glimark
