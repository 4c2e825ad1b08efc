#pragma once

#include <functional>
#include <optional>

#include <QWidget>

#include "Hotkey/CaptureAction.h"
#include "Hotkey/CaptureHotKey.h"

class QKeyEvent;
class QLabel;
class QPushButton;

namespace glimark {

class HotkeyService;
class Settings;

// Shows one capture action's hot key and records a new one: a click starts listening, the next
// key with a modifier is checked against the other actions and stored. While it listens no key
// reaches any window and the global hot keys are let go, so the old combination can be pressed too.
class HotKeyRecorderView : public QWidget
{
    Q_OBJECT

public:
    HotKeyRecorderView(CaptureAction action, Settings &settings, HotkeyService *hotkeys, QWidget *parent = nullptr);
    ~HotKeyRecorderView() override;

    // Runs after a new record was stored (the owner reloads the global hot keys here).
    void setOnChange(std::function<void(const CaptureHotKey &)> onChange) { m_onChange = std::move(onChange); }

    bool isRecording() const { return m_isRecording; }
    // Shows the record stored for the action now (after a reset elsewhere).
    void reloadHotKey();
    CaptureHotKey hotKey() const { return m_hotKey; }
    std::optional<CaptureAction> conflict() const { return m_conflict; }
    QPushButton *button() const { return m_button; }

    // Handles a key pressed while recording, as the event filter does.
    void handleKey(const QKeyEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void start();
    void stop();
    void refresh();

    CaptureAction m_action;
    Settings &m_settings;
    HotkeyService *m_hotkeys;
    CaptureHotKey m_hotKey;
    std::function<void(const CaptureHotKey &)> m_onChange;
    std::optional<CaptureAction> m_conflict;
    bool m_isRecording = false;
    QPushButton *m_button;
    QLabel *m_conflictLabel;
};

} // namespace glimark
