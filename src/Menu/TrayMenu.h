#pragma once

#include <functional>

#include <QList>

#include "Menu/MainMenu.h"
#include "Menu/MenuTable.h"

class QMenu;

namespace glimark {

class MenuActions;
class Settings;

// The tray icon's menu: every capture, the capture timer, images, collages and the program's own
// windows, reachable without an editor. It calls the capture service and the window controllers
// directly and never acts on an editor's contents.
namespace TrayMenu {

struct Sources
{
    std::function<QList<MainMenu::Screen>()> screens;
    // Whether a region to capture again is stored.
    std::function<bool()> hasLastRegion;
    // Fronts the most recent editor, or shows the start window.
    std::function<void()> openGlimark;
    std::function<int()> pinCount;
    std::function<int()> lockedPinCount;
    std::function<void()> unlockPins;
    std::function<void()> closePins;
    std::function<void()> showNews;
    std::function<void()> showWelcome;
};

// The capture timer acts on `settings`.
QList<MenuEntry> entries(MenuActions &actions, Settings &settings, const Sources &sources);
// A menu built from entries() that rebuilds itself each time it opens.
QMenu *build(MenuActions &actions, Settings &settings, const Sources &sources);

} // namespace TrayMenu

} // namespace glimark
