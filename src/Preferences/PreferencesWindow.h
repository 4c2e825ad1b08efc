#pragma once

#include <QWidget>

#include "Preferences/CaptureTab.h"
#include "Preferences/GeneralTab.h"

class QTabWidget;

namespace glimark {

class CaptureHistory;
class HotkeyService;
class Settings;

// The settings window: five tabs ("General", "Capture", "Shortcuts", "Editor", "History") in a
// 580 × 560 frame. The selected tab is the stored setting `Setting::settingsTab`, so the window opens
// where it was left, or where another window asked it to.
class PreferencesWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize kSize { 580, 560 };
    static const QStringList &tabTags();

    // What the tabs act on in the running program.
    struct Services
    {
        GeneralTab::Services general;
        CaptureTab::Services capture;
        // The global hot keys a shortcut recorded in the Shortcuts tab registers on (none: it is
        // only stored).
        HotkeyService *hotkeys = nullptr;
    };

    PreferencesWindow(CaptureHistory &history, Settings &settings, Services services, QWidget *parent = nullptr);

    // Brings the window forward. A hidden one opens centred on the screen under the pointer,
    // its frame inside the part of the screen that panels leave free.
    void present();

    QTabWidget *tabs() const { return m_tabs; }
    GeneralTab *generalTab() const { return m_general; }
    CaptureTab *captureTab() const { return m_capture; }
    // Selects the stored tab; an unknown value leaves the selection as it is.
    void selectStoredTab();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Settings &m_settings;
    QTabWidget *m_tabs = nullptr;
    GeneralTab *m_general = nullptr;
    CaptureTab *m_capture = nullptr;
};

} // namespace glimark
