#pragma once

// The region capture's hot key (Ctrl+Alt+4 by default) as the benches press it and as a bench
// peer takes it: pressed through the XTEST extension, as a keyboard would, so the program under
// measurement and its peer are woken the same way, by the X server.

#include <cstdint>
#include <cstdlib>

#include <sys/uio.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xcbext.h>

namespace glimark::bench {

class HotKey
{
public:
    static constexpr uint16_t kModifiers = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;

    HotKey(xcb_connection_t *connection, xcb_window_t root)
        : m_connection(connection)
        , m_root(root)
    {
        xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(connection);
        m_control = first(xcb_key_symbols_get_keycode(symbols, 0xffe3)); // Control_L
        m_alt = first(xcb_key_symbols_get_keycode(symbols, 0xffe9)); // Alt_L
        m_key = first(xcb_key_symbols_get_keycode(symbols, '4'));
        xcb_key_symbols_free(symbols);
        const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(connection, &extension());
        m_ok = xtest && xtest->present && m_control && m_alt && m_key;
    }

    bool isOk() const { return m_ok; }
    xcb_keycode_t keycode() const { return m_key; }

    // Holds the modifiers down, so that only the key's own press remains to be timed.
    void holdModifiers()
    {
        fake(XCB_KEY_PRESS, m_control);
        fake(XCB_KEY_PRESS, m_alt);
        xcb_flush(m_connection);
    }
    // The key's press, sent at once.
    void press()
    {
        fake(XCB_KEY_PRESS, m_key);
        xcb_flush(m_connection);
    }
    void releaseAll()
    {
        fake(XCB_KEY_RELEASE, m_key);
        fake(XCB_KEY_RELEASE, m_alt);
        fake(XCB_KEY_RELEASE, m_control);
        sync();
    }

    // Takes the combination on the root window as a hot key does, with and without Caps Lock and
    // Num Lock (Mod2); false when another client holds it.
    bool grab()
    {
        bool ok = true;
        for (const uint16_t variant : kVariants) {
            xcb_generic_error_t *error = xcb_request_check(m_connection,
                xcb_grab_key_checked(m_connection, 0, m_root, uint16_t(kModifiers | variant), m_key,
                    XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
            ok = ok && !error;
            std::free(error);
        }
        if (!ok)
            ungrab();
        return ok;
    }
    void ungrab()
    {
        for (const uint16_t variant : kVariants)
            xcb_ungrab_key(m_connection, m_key, m_root, uint16_t(kModifiers | variant));
        // Done by the server once this returns: another client may take the key next.
        sync();
    }

private:
    static constexpr uint16_t kVariants[]
        = { 0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2 };

    static xcb_extension_t &extension()
    {
        static xcb_extension_t xtest = { "XTEST", 0 };
        return xtest;
    }

    static xcb_keycode_t first(xcb_keycode_t *codes)
    {
        const xcb_keycode_t code = codes ? codes[0] : 0;
        std::free(codes);
        return code;
    }

    // XTEST's FakeInput request, written out: this machine has the extension's protocol but not
    // its client library.
    void fake(uint8_t type, xcb_keycode_t code)
    {
        struct
        {
            uint8_t major = 0;
            uint8_t minor = 0;
            uint16_t length = 0;
            uint8_t type;
            uint8_t detail;
            uint16_t pad0 = 0;
            uint32_t time = 0;
            uint32_t root;
            uint8_t pad1[8] = {};
            int16_t rootX = 0;
            int16_t rootY = 0;
            uint8_t pad2[7] = {};
            uint8_t device = 0;
        } request;
        static_assert(sizeof request == 36);
        request.type = type;
        request.detail = code;
        request.root = m_root;
        static const xcb_protocol_request_t header = { 2, &extension(), 2 /* FakeInput */, 1 };
        struct iovec parts[4];
        parts[2].iov_base = &request;
        parts[2].iov_len = sizeof request;
        parts[3].iov_base = nullptr;
        parts[3].iov_len = 0;
        xcb_send_request(m_connection, 0, parts + 2, &header);
    }

    void sync() { std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    xcb_keycode_t m_control = 0;
    xcb_keycode_t m_alt = 0;
    xcb_keycode_t m_key = 0;
    bool m_ok = false;
};

} // namespace glimark::bench
