#pragma once

#include <QPointer>

#include "Preferences/PreferencesWindow.h"

namespace glimark {

class CaptureHistory;
class Settings;

// Owns the program's one settings window: made on first opening with the services it was given,
// then kept, so it opens again where it was left.
class PreferencesController
{
public:
    PreferencesController(CaptureHistory &history, Settings &settings, PreferencesWindow::Services services);
    ~PreferencesController();
    PreferencesController(const PreferencesController &) = delete;
    PreferencesController &operator=(const PreferencesController &) = delete;

    // The window, made now if it is not there yet.
    PreferencesWindow &window();
    // Brings the window forward on the stored tab.
    void show();
    // Stores `tag` as the tab to show, then brings the window forward.
    void showTab(const QString &tag);

private:
    CaptureHistory &m_history;
    Settings &m_settings;
    PreferencesWindow::Services m_services;
    // Watched: the program deletes every window left at its end, this one among them.
    QPointer<PreferencesWindow> m_window;
};

} // namespace glimark
