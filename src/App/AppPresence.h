#pragma once

namespace glimark {

class Settings;

// Where the program shows itself: in the taskbar (`Setting::showInDock`, default false), as a tray icon
// (`Setting::showInMenuBar`, default true), or both, never in neither. Without a tray host a wanted tray
// icon cannot show, and the program behaves as if it showed in the taskbar.
namespace AppPresence {

struct State
{
    bool trayIcon = false;
    // With no tray icon the taskbar (its windows) is the only way back to the program.
    bool taskbar = false;
};

// Stored values; anything but a Boolean reads as the default.
bool showInDock(const Settings &settings);
bool showInMenuBar(const Settings &settings);

// Stores `Setting::showInMenuBar` true when both are off, then decides what shows.
State apply(Settings &settings, bool trayAvailable);

} // namespace AppPresence

} // namespace glimark
