#pragma once

#include "Editor/EditorToolbar.h"
#include "Menu/MainMenu.h"
#include "Menu/MenuActions.h"
#include "Menu/TrayMenu.h"
#include "Preferences/PreferencesWindow.h"

namespace glimark {

class AppShell;
struct ProgramParts;

// The settings window's services in the running program: presence through the shell, the login
// item, the update checker, the folder dialog, the default save folder and the watcher of the
// desktop's screenshot folder.
PreferencesWindow::Services preferencesServices(AppShell &shell, ProgramParts &parts);

// The menus' dispatcher's neighbours: the active window and the program's windows, alerts, the web,
// the export service, the text copier, the pins, the document actions, the settings and start
// windows, Quit, About, What's New and the updates.
MenuActions::Services menuServices(ProgramParts &parts);

// The main menu's sources: the settings, the screens, the clipboard, the recent documents, the
// opener and the pins.
MainMenu::Sources mainMenuSources(ProgramParts &parts);

// The tray menu's sources: the settings, the screens, the last region, the editors, the pins, the
// newsletter and the welcome window.
TrayMenu::Sources traySources(ProgramParts &parts);

// What every editor's toolbar gets beyond its own defaults: copying, saving, sharing and dragging
// through the export service, Copy Text, the captures and Open Image.
EditorToolbar::Services editorToolbarServices(ProgramParts &parts);

// What the editor windows ask of the program: the unsaved-changes question before one closes and
// the options bar with the saved styles.
void installEditorParts(ProgramParts &parts);

} // namespace glimark
