#include "Menu/MenuTable.h"

#include <QCoreApplication>
#include <QMenu>

namespace glimark::MenuTable {

namespace {

bool isTrue(const std::function<bool()> &predicate)
{
    return !predicate || predicate();
}

void fill(QMenu *menu, const QList<MenuEntry> &entries, bool forDisplay)
{
    for (const MenuEntry &entry : entries) {
        if (!isTrue(entry.isAvailable))
            continue;
        switch (entry.kind) {
        case MenuEntry::Kind::separator:
            menu->addSeparator();
            break;
        case MenuEntry::Kind::submenu: {
            QMenu *child = menu->addMenu(entry.title);
            populate(child, entry.children);
            break;
        }
        case MenuEntry::Kind::action: {
            QAction *action = menu->addAction(entry.dynamicTitle ? entry.dynamicTitle() : entry.title);
            action->setShortcuts(entry.keys);
            // Keys of a window's menu bar act in that window only.
            action->setShortcutContext(Qt::WindowShortcut);
            if (entry.isChecked) {
                action->setCheckable(true);
                action->setChecked(entry.isChecked());
            }
            // Outside the open menu every item stays enabled, so its key always reaches the
            // command; the command itself does nothing where it has nothing to act on.
            action->setEnabled(!forDisplay || isTrue(entry.isEnabled));
            const std::function<void()> run = entry.run;
            QObject::connect(action, &QAction::triggered, menu, [run] {
                if (run)
                    run();
            });
            break;
        }
        }
    }
}

} // namespace

void populate(QMenu *menu, std::function<QList<MenuEntry>()> entries)
{
    fill(menu, entries(), false);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, entries] {
        for (QMenu *submenu : menu->findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
            submenu->deleteLater();
        menu->clear();
        fill(menu, entries(), true);
    });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [menu] {
        // After the triggered item has run: keys work again whatever the menu showed.
        for (QAction *action : menu->actions())
            action->setEnabled(true);
    });
}

QString displayLabel(int position, double width, double height, double scale)
{
    return QCoreApplication::translate("MenuTable", "Display") + QLatin1Char(' ') + QString::number(position + 1)
        + QStringLiteral(" \u2014 ") + QString::number(qint64(width * scale)) + QStringLiteral("\u00D7")
        + QString::number(qint64(height * scale));
}

} // namespace glimark::MenuTable
