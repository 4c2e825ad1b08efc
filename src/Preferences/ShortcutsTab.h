#pragma once

#include <QHash>
#include <QWidget>

#include "Hotkey/CaptureAction.h"
#include "Hotkey/CaptureHotKey.h"

class QLabel;
class QPushButton;

namespace glimark {

class HotKeyRecorderView;
class HotkeyService;
class Settings;

// The settings tab of the six global capture shortcuts: a recorder per action, Reset when the
// shortcut is not the default, and a note on a row whose key another program holds.
class ShortcutsTab : public QWidget
{
    Q_OBJECT

public:
    // A shortcut recorded or reset registers again on `hotkeys`; none only stores it.
    ShortcutsTab(Settings &settings, HotkeyService *hotkeys, QWidget *parent = nullptr);

    HotKeyRecorderView *recorder(CaptureAction action) const { return m_rows.value(action).recorder; }
    QPushButton *resetButton(CaptureAction action) const { return m_rows.value(action).reset; }
    QLabel *refusedNote(CaptureAction action) const { return m_rows.value(action).refused; }
    CaptureHotKey hotKey(CaptureAction action) const
    {
        return m_hotKeys.value(action, CaptureHotKey::defaultHotKey(action));
    }

    void reset(CaptureAction action);

private:
    struct Row
    {
        HotKeyRecorderView *recorder = nullptr;
        QPushButton *reset = nullptr;
        QLabel *refused = nullptr;
    };

    void reload();
    void refresh();

    Settings &m_settings;
    HotkeyService *m_hotkeys = nullptr;
    QHash<CaptureAction, CaptureHotKey> m_hotKeys;
    QHash<CaptureAction, Row> m_rows;
};

} // namespace glimark
