#pragma once

#include "Editor/EditorToolbar.h"
#include "Menu/MenuActions.h"
#include "Menu/TrayMenu.h"
#include "Preferences/PreferencesWindow.h"

namespace glimark {

class AppShell;
class QuitCommand;

// The settings window's services in the running program: presence through the shell, the login
// item, the update checker, the folder dialog, the default save folder and the watcher of the
// desktop's screenshot folder.
PreferencesWindow::Services preferencesServices(AppShell &shell);

// The commands start-up adds to the dispatcher's own: Quit, About, What's New and the updates.
void addMenuCommands(MenuActions::Services &commands, QuitCommand &quit);

// What every editor's toolbar gets beyond its own defaults: the captures and Open Image.
EditorToolbar::Services editorToolbarServices();

// The tray menu's sources: the standard ones with the newsletter and the welcome window.
TrayMenu::Sources traySources();

} // namespace glimark
