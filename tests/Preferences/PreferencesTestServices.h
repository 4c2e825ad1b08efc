#pragma once

#include "Preferences/PreferencesWindow.h"

namespace glimark::test {

// Services for a settings window that is only looked at: switches are stored but reach no
// program, no folder is chosen, opening at login stays off.
inline PreferencesWindow::Services lookOnlyPreferencesServices()
{
    PreferencesWindow::Services services;
    services.general.applyPresence = [] {};
    services.general.loginItemEnabled = [] { return false; };
    services.general.setLoginItem = [](bool) { return false; };
    services.capture.chooseSaveFolder = [](QWidget *) { return QString(); };
    services.capture.setDefaultSaveFolder = [](const QString &) {};
    services.capture.watchedFolder = [] { return std::optional<QString>(); };
    services.capture.chooseWatchedFolder = [] { return false; };
    services.capture.applyWatchPreference = [] {};
    return services;
}

} // namespace glimark::test
