#pragma once

#include <functional>

#include <QKeySequence>
#include <QList>
#include <QString>

class QMenu;

namespace glimark {

// One item of a menu as the menus' tables describe it.
struct MenuEntry
{
    enum class Kind { action, separator, submenu };

    Kind kind = Kind::action;
    QString title;
    // A title that follows state ("Hide Options Bar" / "Show Options Bar"); read when shown.
    std::function<QString()> dynamicTitle;
    QList<QKeySequence> keys;
    std::function<void()> run;
    // Shown greyed out while false; the key still reaches the command, which checks for itself.
    std::function<bool()> isEnabled;
    // Checkable items carry a mark while true.
    std::function<bool()> isChecked;
    // False leaves the item out (its service is not part of this program, or a condition).
    std::function<bool()> isAvailable;
    // A submenu's items, read each time it opens.
    std::function<QList<MenuEntry>()> children;
    // Its keys work in every window of the program, not only under a menu bar: it needs no editor,
    // acts on the current editor (the active one, else the last opened) or on the active window.
    bool everyWindow = false;

    static MenuEntry separator()
    {
        MenuEntry entry;
        entry.kind = Kind::separator;
        return entry;
    }
    static MenuEntry submenu(const QString &title, std::function<QList<MenuEntry>()> children)
    {
        MenuEntry entry;
        entry.kind = Kind::submenu;
        entry.title = title;
        entry.children = std::move(children);
        return entry;
    }
};

// The builders the menus' tables are written with.
namespace MenuItems {

// An action item: its title, its keys and what it runs.
inline MenuEntry item(const QString &title, QList<QKeySequence> keys, std::function<void()> run)
{
    MenuEntry entry;
    entry.title = title;
    entry.keys = std::move(keys);
    entry.run = std::move(run);
    return entry;
}

// `entry`, its keys working in every window of the program.
inline MenuEntry everyWindow(MenuEntry entry)
{
    entry.everyWindow = true;
    return entry;
}

// `entry`, left out of the menu while `isAvailable` says false.
inline MenuEntry available(MenuEntry entry, std::function<bool()> isAvailable)
{
    entry.isAvailable = std::move(isAvailable);
    return entry;
}

} // namespace MenuItems

struct MenuDefinition
{
    QString title;
    QList<MenuEntry> entries;
};

namespace MenuTable {

// Fills `menu` with `entries` (what is available now) and rebuilds it each time it opens, so
// titles, marks, enabled states and conditional items are current. Actions get their keys at
// once, so they work before the menu was ever opened.
void populate(QMenu *menu, std::function<QList<MenuEntry>()> entries);

// "Display 2 — 3024×1964": the position counted from 0, the size in points and the scale.
QString displayLabel(int position, double width, double height, double scale);

} // namespace MenuTable

} // namespace glimark
