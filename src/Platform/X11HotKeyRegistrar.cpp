#include "Platform/X11HotKeyRegistrar.h"

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>

#include "Platform/XcbSupport.h"

Q_LOGGING_CATEGORY(lcHotKeys, "glimark.hotkeys")

namespace glimark {

namespace {

constexpr quint16 lockMask = XCB_MOD_MASK_LOCK;

// Refuses every combination: there is no X11 display to grab keys on.
class UnavailableRegistrar final : public HotKeyRegistrar
{
public:
    using HotKeyRegistrar::HotKeyRegistrar;
    bool registerKey(quint32, quint32, Qt::KeyboardModifiers) override { return false; }
    void unregisterKey(quint32) override { }
};

quint16 xModifiers(Qt::KeyboardModifiers modifiers)
{
    quint16 mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & Qt::MetaModifier)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

} // namespace

std::unique_ptr<HotKeyRegistrar> HotKeyRegistrar::create(QObject *parent)
{
    xcb_connection_t *connection = qtXcbConnection();
    if (!connection)
        return std::make_unique<UnavailableRegistrar>(parent);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return std::make_unique<X11HotKeyRegistrar>(connection, screen->root, parent);
}

std::optional<quint32> HotKeyRegistrar::baseKeysym(quint32 keycode)
{
    xcb_connection_t *connection = qtXcbConnection();
    if (!connection || keycode == 0 || keycode > 255)
        return std::nullopt;
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(connection);
    const xcb_keysym_t keysym = xcb_key_symbols_get_keysym(symbols, xcb_keycode_t(keycode), 0);
    xcb_key_symbols_free(symbols);
    if (keysym == XCB_NO_SYMBOL)
        return std::nullopt;
    return keysym;
}

X11HotKeyRegistrar::X11HotKeyRegistrar(xcb_connection_t *connection, quint32 root, QObject *parent)
    : HotKeyRegistrar(parent)
    , m_connection(connection)
    , m_root(root)
    , m_numLock(numLockMask())
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11HotKeyRegistrar::~X11HotKeyRegistrar()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    for (const auto &[id, grabs] : m_grabs)
        ungrab(grabs);
    xcb_flush(m_connection);
}

quint16 X11HotKeyRegistrar::numLockMask() const
{
    // The modifier that Num Lock sits on, from the server's modifier map.
    quint16 mask = 0;
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(m_connection);
    xcb_keycode_t *numLock = xcb_key_symbols_get_keycode(symbols, 0xff7f /* Num_Lock */);
    const xcb_get_modifier_mapping_cookie_t cookie = xcb_get_modifier_mapping(m_connection);
    if (xcb_get_modifier_mapping_reply_t *reply = xcb_get_modifier_mapping_reply(m_connection, cookie, nullptr)) {
        const xcb_keycode_t *keycodes = xcb_get_modifier_mapping_keycodes(reply);
        const int perModifier = reply->keycodes_per_modifier;
        for (int modifier = 0; modifier < 8 && numLock; ++modifier) {
            for (int i = 0; i < perModifier; ++i) {
                const xcb_keycode_t code = keycodes[modifier * perModifier + i];
                for (const xcb_keycode_t *n = numLock; code && *n != XCB_NO_SYMBOL; ++n) {
                    if (*n == code)
                        mask = quint16(1 << modifier);
                }
            }
        }
        free(reply);
    }
    free(numLock);
    xcb_key_symbols_free(symbols);
    return mask ? mask : quint16(XCB_MOD_MASK_2);
}

bool X11HotKeyRegistrar::registerKey(quint32 id, quint32 keysym, Qt::KeyboardModifiers modifiers)
{
    unregisterKey(id);
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(m_connection);
    xcb_keycode_t *keycodes = xcb_key_symbols_get_keycode(symbols, keysym);
    xcb_key_symbols_free(symbols);
    if (!keycodes) {
        qCInfo(lcHotKeys) << "No key on this keyboard types keysym" << Qt::hex << keysym;
        return false;
    }

    const quint16 base = xModifiers(modifiers);
    const quint16 numLock = m_numLock;
    const quint16 variants[] = { 0, lockMask, numLock, quint16(lockMask | numLock) };
    std::vector<Grab> grabs;
    std::vector<xcb_void_cookie_t> cookies;
    for (const xcb_keycode_t *code = keycodes; *code != XCB_NO_SYMBOL; ++code) {
        grabs.push_back({ *code, base });
        for (quint16 variant : variants) {
            // Without owner events: from the press until the key is up, every key event comes
            // to the root window, so the release is never handed to one of our windows instead.
            cookies.push_back(xcb_grab_key_checked(
                m_connection, 0, m_root, quint16(base | variant), *code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        }
    }
    free(keycodes);

    bool refused = false;
    for (const xcb_void_cookie_t &cookie : cookies) {
        if (xcb_generic_error_t *error = xcb_request_check(m_connection, cookie)) {
            refused = true;
            free(error);
        }
    }
    if (refused || grabs.empty()) {
        // Another client holds (some variant of) the combination: keep none of it.
        qCInfo(lcHotKeys) << "Another program holds the key combination" << Qt::hex << keysym << "with modifiers"
                          << base;
        ungrab(grabs);
        xcb_flush(m_connection);
        return false;
    }
    m_grabs[id] = std::move(grabs);
    return true;
}

void X11HotKeyRegistrar::unregisterKey(quint32 id)
{
    const auto found = m_grabs.find(id);
    if (found == m_grabs.end())
        return;
    ungrab(found->second);
    m_grabs.erase(found);
    xcb_flush(m_connection);
}

void X11HotKeyRegistrar::ungrab(const std::vector<Grab> &grabs)
{
    const quint16 numLock = m_numLock;
    const quint16 variants[] = { 0, lockMask, numLock, quint16(lockMask | numLock) };
    for (const Grab &grab : grabs) {
        for (quint16 variant : variants)
            xcb_ungrab_key(m_connection, grab.keycode, m_root, quint16(grab.modifiers | variant));
    }
}

bool X11HotKeyRegistrar::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const quint8 type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event);
    if (!holdsKeycode(key->detail))
        return false;

    // A release counts wherever it is reported: the grab sends it to the root window, but a
    // keyboard grab of our own taken while the key is down (the capture overlay's) gets it on
    // that window. It is always left for the others: other registrars of this program may hold
    // the same key with other modifiers, and Qt's windows keep their own key state.
    if (type == XCB_KEY_RELEASE) {
        m_held[key->detail] = false;
        m_releasedAt[key->detail] = key->time;
        return false;
    }
    // A press on one of our windows is typing there, not the hot key.
    if (key->event != m_root)
        return false;
    // Autorepeat: either presses without releases between them, or (without detectable
    // autorepeat) a release with the very time of the next press.
    const bool repeated = m_held[key->detail] || m_releasedAt[key->detail] == key->time;
    m_held[key->detail] = true;
    const quint16 state = key->state & ~(lockMask | m_numLock);
    for (const auto &[id, grabs] : m_grabs) {
        for (const Grab &grab : grabs) {
            if (grab.keycode == key->detail && grab.modifiers == state) {
                if (repeated)
                    return true;
                const quint32 pressedID = id;
                // Only schedule here; the press is handled on a later turn of the event loop.
                QMetaObject::invokeMethod(
                    this, [this, pressedID] { Q_EMIT pressed(pressedID); }, Qt::QueuedConnection);
                return true;
            }
        }
    }
    return false;
}

bool X11HotKeyRegistrar::holdsKeycode(quint8 keycode) const
{
    for (const auto &[id, grabs] : m_grabs) {
        for (const Grab &grab : grabs) {
            if (grab.keycode == keycode)
                return true;
        }
    }
    return false;
}

} // namespace glimark
