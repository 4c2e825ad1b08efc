/*
 * Creates the settings window on demand and routes each request to show it through window().
 */
#include "Preferences/PreferencesController.h"

#include "Platform/Settings.h"

namespace glimark {

PreferencesController::PreferencesController(
    CaptureHistory &history, Settings &settings, PreferencesWindow::Services services)
    : m_history(history)
    , m_settings(settings)
    , m_services(std::move(services))
{ }

PreferencesController::~PreferencesController()
{
    // The pointer is null if the window is already gone, and deleting null does nothing.
    delete m_window.data();
}

PreferencesWindow &PreferencesController::window()
{
    // The services are copied, not moved, so a window deleted elsewhere can be built again.
    if (!m_window)
        m_window = new PreferencesWindow(m_history, m_settings, m_services);
    return *m_window;
}

void PreferencesController::show()
{
    window().present();
}

void PreferencesController::showTab(const QString &tag)
{
    m_settings.setValue(Setting::settingsTab, tag);
    show();
}

} // namespace glimark
