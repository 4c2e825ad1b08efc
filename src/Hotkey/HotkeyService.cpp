/*
 * Keeps the registrar's global keys in step with the stored records and turns a press back into a
 * capture action. reload() hands out an identifier per registered key, and handlePress() finds the
 * action by that identifier. suspend() empties the same list, so presses match nothing until a
 * reload fills it.
 */
#include "Hotkey/HotkeyService.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include "Capture/CaptureService.h"
#include "Hotkey/CaptureHotKey.h"
#include "Hotkey/HotKeyKeys.h"
#include "Platform/HotKeyRegistrar.h"
#include "Platform/Settings.h"

Q_LOGGING_CATEGORY(lcHotkey, "glimark.hotkey")

namespace glimark {

HotkeyService::HotkeyService(HotKeyRegistrar &registrar, Settings &settings, Runner runner, QObject *parent)
    : QObject(parent)
    , m_registrar(registrar)
    , m_settings(settings)
    , m_runner(std::move(runner))
{
    connect(&m_registrar, &HotKeyRegistrar::pressed, this, &HotkeyService::handlePress);
}

HotkeyService::~HotkeyService()
{
    unregisterAll();
}

void HotkeyService::unregisterAll()
{
    for (const Registration &registration : std::as_const(m_registrations))
        m_registrar.unregisterKey(registration.identifier);
    m_registrations.clear();
}

QList<CaptureAction> HotkeyService::reload()
{
    unregisterAll();
    m_isSuspended = false;
    m_refused.clear();
    QList<CaptureHotKey> taken;
    for (CaptureAction action : allCaptureActions()) {
        const CaptureHotKey key = CaptureHotKey::load(action, m_settings);
        const bool isTaken = std::any_of(
            taken.cbegin(), taken.cend(), [&key](const CaptureHotKey &other) { return other.sameKey(key); });
        if (isTaken)
            continue;
        // Noted before registering, so a key the system refuses still blocks later actions with
        // the same key. Those are skipped without entering m_refused.
        taken.append(key);
        // Identifiers keep counting across reloads: if six keys took 1 to 6, the next reload
        // starts at 7, so a press still queued for 3 finds no registration.
        const quint32 identifier = m_nextID++;
        const std::optional<quint32> keysym = HotKeyKeys::keysym(key.keyCode);
        if (keysym && m_registrar.registerKey(identifier, *keysym, HotKeyKeys::qtModifiers(key.modifiers))) {
            m_registrations.append({ action, identifier });
        } else {
            qCWarning(lcHotkey).noquote()
                << "The hot key" << key.displayString() << "for" << label(action) << "is taken by another program.";
            m_refused.append(action);
        }
    }
    Q_EMIT reloaded();
    return m_refused;
}

void HotkeyService::suspend()
{
    unregisterAll();
    m_isSuspended = true;
}

QList<CaptureAction> HotkeyService::resume()
{
    return reload();
}

void HotkeyService::handlePress(quint32 identifier)
{
    if (m_refuses && m_refuses())
        return;
    for (const Registration &registration : std::as_const(m_registrations)) {
        if (registration.identifier != identifier)
            continue;
        // The capture starts on its own turn of the event loop, never inside key handling.
        const CaptureAction action = registration.action;
        // The action is copied because a reload may empty the list before the timer fires; the
        // runner is read only then, and destroying the service cancels the call.
        QTimer::singleShot(0, this, [this, action] {
            qCDebug(lcHotkey).noquote() << "The hot key runs" << rawValue(action);
            if (m_runner)
                m_runner(action);
        });
        return;
    }
}

} // namespace glimark
