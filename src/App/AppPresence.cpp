/*
 * Reads the two visibility settings and turns them, with the availability of a tray, into what is
 * shown.
 */
#include "App/AppPresence.h"

#include "Platform/Settings.h"

namespace glimark::AppPresence {

bool showInDock(const Settings &settings)
{
    return settings.value(Setting::showInDock);
}

bool showInMenuBar(const Settings &settings)
{
    return settings.value(Setting::showInMenuBar);
}

State apply(Settings &settings, bool trayAvailable)
{
    if (!showInDock(settings) && !showInMenuBar(settings))
        settings.setValue(Setting::showInMenuBar, true);
    State state;
    // Decided first because the taskbar depends on it: tray wanted but unavailable gives trayIcon
    // false, hence taskbar true.
    state.trayIcon = showInMenuBar(settings) && trayAvailable;
    state.taskbar = showInDock(settings) || !state.trayIcon;
    return state;
}

} // namespace glimark::AppPresence
