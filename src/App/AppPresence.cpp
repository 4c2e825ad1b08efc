#include "App/AppPresence.h"

#include "Platform/Settings.h"

namespace glimark::AppPresence {

namespace {

const QString dockKey = QStringLiteral("showInDock");
const QString menuBarKey = QStringLiteral("showInMenuBar");

} // namespace

bool showInDock(const Settings &settings)
{
    return settings.storedBool(dockKey).value_or(false);
}

bool showInMenuBar(const Settings &settings)
{
    return settings.storedBool(menuBarKey).value_or(true);
}

State apply(Settings &settings, bool trayAvailable)
{
    if (!showInDock(settings) && !showInMenuBar(settings))
        settings.setValue(menuBarKey, true);
    State state;
    state.trayIcon = showInMenuBar(settings) && trayAvailable;
    state.taskbar = showInDock(settings) || !state.trayIcon;
    return state;
}

} // namespace glimark::AppPresence
