#pragma once

// The X server's first screen as the benches that read or grab it meet it: one connection, the
// root window and its size, and a shared-memory segment the server can grab the root into.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace glimark::bench {

class XcbScreen
{
public:
    XcbScreen()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_root = screen->root;
        m_width = screen->width_in_pixels;
        m_height = screen->height_in_pixels;
        m_depth = screen->root_depth;
        m_connected = true;
    }
    ~XcbScreen()
    {
        if (m_shm)
            shmdt(m_shm);
        xcb_disconnect(m_connection);
    }
    XcbScreen(const XcbScreen &) = delete;
    XcbScreen &operator=(const XcbScreen &) = delete;

    bool isConnected() const { return m_connected; }
    xcb_connection_t *connection() const { return m_connection; }
    xcb_window_t root() const { return m_root; }
    uint16_t width() const { return m_width; }
    uint16_t height() const { return m_height; }
    uint8_t depth() const { return m_depth; }

    // A segment of the root's size (4 bytes a pixel) that both this program and the server map;
    // made on the first call. Null without one.
    uint8_t *sharedSegment()
    {
        if (m_shm || !m_connected)
            return m_shm;
        const int id = shmget(IPC_PRIVATE, size_t(m_width) * m_height * 4, IPC_CREAT | 0600);
        if (id < 0)
            return nullptr;
        void *address = shmat(id, nullptr, 0);
        if (address == reinterpret_cast<void *>(-1)) {
            shmctl(id, IPC_RMID, nullptr);
            return nullptr;
        }
        m_shm = static_cast<uint8_t *>(address);
        m_seg = xcb_generate_id(m_connection);
        xcb_shm_attach(m_connection, m_seg, uint32_t(id), 0);
        // Gone with its last user.
        shmctl(id, IPC_RMID, nullptr);
        return m_shm;
    }
    // The whole root into the shared segment, waiting for the server to have written it.
    bool grabIntoSegment()
    {
        if (!sharedSegment())
            return false;
        xcb_shm_get_image_reply_t *reply = xcb_shm_get_image_reply(m_connection,
            xcb_shm_get_image(m_connection, m_root, 0, 0, m_width, m_height, ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, m_seg, 0),
            nullptr);
        const bool ok = reply != nullptr;
        std::free(reply);
        return ok;
    }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    uint16_t m_width = 0;
    uint16_t m_height = 0;
    uint8_t m_depth = 0;
    bool m_connected = false;
    uint8_t *m_shm = nullptr;
    xcb_shm_seg_t m_seg = 0;
};

} // namespace glimark::bench
