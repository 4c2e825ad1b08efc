#pragma once

#include <QWidget>

class QTabWidget;

namespace glimark {

class CaptureHistory;
class Settings;

// The settings window: five tabs ("General", "Capture", "Shortcuts", "Editor", "History") in a
// 580 × 560 frame. The selected tab is the stored setting "settingsTab", so the window opens
// where it was left, or where another window asked it to.
class PreferencesWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize kSize { 580, 560 };
    static const QStringList &tabTags();

    PreferencesWindow(CaptureHistory &history, Settings &settings, QWidget *parent = nullptr);

    // The shared window, made on first use.
    static PreferencesWindow &shared();
    // Brings the shared window forward on the stored tab.
    static void showShared();
    // Stores `tag` as the tab to show, then brings the shared window forward.
    static void showTab(const QString &tag);

    // Brings the window forward. A hidden one opens centred on the screen under the pointer,
    // its frame inside the part of the screen that panels leave free.
    void present();

    QTabWidget *tabs() const { return m_tabs; }
    // Selects the stored tab; an unknown value leaves the selection as it is.
    void selectStoredTab();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Settings &m_settings;
    QTabWidget *m_tabs = nullptr;
};

} // namespace glimark
