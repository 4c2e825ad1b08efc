#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QObject>

#include "Hotkey/CaptureAction.h"

namespace glimark {

class HotKeyRegistrar;
class Settings;

// Owns the global hot keys of the six capture actions and rebuilds them from the stored records.
// A press takes three hops: the registrar queues it, the service looks the registration up and
// queues the action, and only then does the capture start. GUI thread only.
class HotkeyService : public QObject
{
    Q_OBJECT

public:
    using Runner = std::function<void(CaptureAction)>;

    struct Registration
    {
        CaptureAction action;
        quint32 identifier;
    };

    // `runner` starts an action's capture; none starts nothing until setRunner() hands one.
    HotkeyService(HotKeyRegistrar &registrar, Settings &settings, Runner runner = {}, QObject *parent = nullptr);
    ~HotkeyService() override;

    // What a press runs: the program hands its capture service's runner here.
    void setRunner(Runner runner) { m_runner = std::move(runner); }

    // Replaces every registration by the stored records: the old ones go first, then each action
    // in order registers its key unless an earlier action took the same key. Returns the actions
    // whose key the system refused (another program holds it), in order.
    QList<CaptureAction> reload();
    // The actions refused by the last reload.
    QList<CaptureAction> refused() const { return m_refused; }
    QList<Registration> registrations() const { return m_registrations; }

    // Lets every key through while a new hot key is recorded; resume() registers them again.
    void suspend();
    QList<CaptureAction> resume();
    bool isSuspended() const { return m_isSuspended; }
    // While it answers true a press runs nothing (the program is quitting).
    void setRefuses(std::function<bool()> refuses) { m_refuses = std::move(refuses); }

Q_SIGNALS:
    void reloaded();

private:
    void unregisterAll();
    void handlePress(quint32 identifier);

    HotKeyRegistrar &m_registrar;
    Settings &m_settings;
    Runner m_runner;
    std::function<bool()> m_refuses;
    QList<Registration> m_registrations; // in action order
    QList<CaptureAction> m_refused;
    quint32 m_nextID = 1;
    bool m_isSuspended = false;
};

} // namespace glimark
