#pragma once

#include <map>
#include <vector>

#include <QAbstractNativeEventFilter>

#include "Platform/HotKeyRegistrar.h"

struct xcb_connection_t;

namespace glimark {

// Global hot keys as passive key grabs on the root window. Each combination is grabbed once per
// state of Caps Lock and Num Lock, so the key works whichever of them is on. Several registrars
// may live side by side: each takes only the presses of its own combinations.
class X11HotKeyRegistrar final : public HotKeyRegistrar, public QAbstractNativeEventFilter
{
public:
    X11HotKeyRegistrar(xcb_connection_t *connection, quint32 root, QObject *parent = nullptr);
    ~X11HotKeyRegistrar() override;

    bool registerKey(quint32 id, quint32 keysym, Qt::KeyboardModifiers modifiers) override;
    void unregisterKey(quint32 id) override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    struct Grab
    {
        quint8 keycode = 0;
        quint16 modifiers = 0;
    };

    void ungrab(const std::vector<Grab> &grabs);
    bool holdsKeycode(quint8 keycode) const;
    quint16 numLockMask() const;

    xcb_connection_t *m_connection;
    quint32 m_root;
    quint16 m_numLock;
    std::map<quint32, std::vector<Grab>> m_grabs; // by id: the keycode and base modifiers, once per keycode
    std::map<quint8, bool> m_held; // keys down now, to drop autorepeat
    std::map<quint8, quint32> m_releasedAt; // time of each key's last release
};

} // namespace glimark
