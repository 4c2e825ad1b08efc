#pragma once

#include <memory>
#include <optional>

#include <QObject>
#include <Qt>

namespace glimark {

// Registers key combinations that reach the program whichever application is in front.
// A press is reported once (autorepeat is ignored) through `pressed`, queued to a later turn of
// the event loop, never from inside the system's event dispatch.
class HotKeyRegistrar : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Registers `keysym` (an X keysym, unshifted) with `modifiers` under `id`; false when the
    // system refuses it, for example because another program holds the combination.
    virtual bool registerKey(quint32 id, quint32 keysym, Qt::KeyboardModifiers modifiers) = 0;
    virtual void unregisterKey(quint32 id) = 0;

    // The registrar for this session: X11 key grabs on the root window, or one that refuses
    // everything where there is no X11 connection.
    static std::unique_ptr<HotKeyRegistrar> create(QObject *parent = nullptr);
    // The unshifted keysym of an X keycode (a key event's native scan code); none off X11.
    static std::optional<quint32> baseKeysym(quint32 keycode);

Q_SIGNALS:
    void pressed(quint32 id);
};

} // namespace glimark
