#pragma once

#include <functional>
#include <optional>

#include <QList>
#include <QSizeF>

#include "Hotkey/CaptureAction.h"
#include "Menu/MenuTable.h"

class QMenuBar;
class QWidget;

namespace glimark {

class CaptureService;
class EditorWindowController;
class MenuActions;
class RecentDocuments;
class Settings;

// The menu bar every editor window carries: File, Edit, View, Capture, Image, Tools, Window, Help,
// built from one table over the command dispatcher.
namespace MainMenu {

struct Screen
{
    QSizeF size; // in points
    double scale = 1;
    std::optional<quint32> displayID;
};

struct Sources
{
    RecentDocuments *recents = nullptr;
    // The screens now, in the desktop's order.
    std::function<QList<Screen>()> screens;
    // Whether the clipboard holds an image (Paste).
    std::function<bool()> clipboardHasImage;
    std::function<void(const QString &path)> openFile;
    // The pinned screenshots: how many there are and how many are locked; unlocking and closing
    // them all.
    std::function<int()> pinCount;
    std::function<int()> lockedPinCount;
    std::function<void()> unlockPins;
    std::function<void()> closePins;
};

// Qt's screens, each with the ID `capture` knows its display by.
std::function<QList<Screen>()> screensOf(std::function<CaptureService &()> capture);

// The View menu's switches act on `settings`.
QList<MenuDefinition> table(MenuActions &actions, Settings &settings, const Sources &sources);
// The item of a capture action, in this menu bar and the tray menu: the action's label, its
// default hot key, which the item keeps whatever the user records, and its capture.
MenuEntry captureItem(CaptureAction action, MenuActions *actions);
// "Check for Updates…", present only while an update checker runs (Help and tray menus).
MenuEntry updatesItem(MenuActions *actions);

// A menu bar built from the table, for `window`.
QMenuBar *build(MenuActions &actions, Settings &settings, const Sources &sources, QWidget *window);

// Gives the items that need no editor (the captures, New, Open…, Settings…, Quit…), those that act
// on the current editor (Save…, the Image and Tools menus) and Close Window their keys in every
// window of the program without a main menu bar: the settings, the welcome window, a pin...
// A window's own menu bar gives them there. Lasts as long as `actions`.
void installEveryWindowKeys(MenuActions &actions, Settings &settings, const Sources &sources);

// Gives every editor window `controller` opens from now on its menu bar (once per window).
void install(EditorWindowController &controller, MenuActions &actions, Settings &settings, Sources sources);

} // namespace MainMenu

} // namespace glimark
