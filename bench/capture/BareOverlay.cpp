// The bare Qt peer of the selection overlay (see BM_OverlayFirstAndLater): a Widgets program that,
// for each line "show" on its standard input, grabs the root window over shared memory into a
// segment made at start, and shows that grab full-screen with the overlay's dimming over it; a
// line "hide" takes it away. No selection, no mode bar, no loupe: the floor of showing a grab.

#include <cstdlib>
#include <cstdio>
#include <memory>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QSocketNotifier>
#include <QWidget>

namespace {

class Grab
{
public:
    Grab()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_root = screen->root;
        m_width = screen->width_in_pixels;
        m_height = screen->height_in_pixels;
        const int id = shmget(IPC_PRIVATE, size_t(m_width) * m_height * 4, IPC_CREAT | 0600);
        if (id < 0)
            return;
        m_data = static_cast<uchar *>(shmat(id, nullptr, 0));
        m_seg = xcb_generate_id(m_connection);
        xcb_shm_attach(m_connection, m_seg, uint32_t(id), 0);
        shmctl(id, IPC_RMID, nullptr);
    }
    ~Grab()
    {
        if (m_data)
            shmdt(m_data);
        xcb_disconnect(m_connection);
    }

    QImage take() const
    {
        if (!m_data)
            return {};
        std::free(xcb_shm_get_image_reply(m_connection,
            xcb_shm_get_image(m_connection, m_root, 0, 0, m_width, m_height, ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, m_seg, 0),
            nullptr));
        return QImage(m_data, m_width, m_height, m_width * 4, QImage::Format_RGB32);
    }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    uint16_t m_width = 0;
    uint16_t m_height = 0;
    uchar *m_data = nullptr;
    xcb_shm_seg_t m_seg = 0;
};

class Overlay : public QWidget
{
public:
    Overlay()
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    QImage image;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        for (const QRect &area : event->region()) {
            painter.drawImage(area.topLeft(), image, area);
            painter.fillRect(area, QColor(0, 0, 0, 89));
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const Grab grab;
    Overlay overlay;
    overlay.setGeometry(QGuiApplication::primaryScreen()->geometry());
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64];
        const ssize_t length = read(STDIN_FILENO, line, sizeof line - 1);
        if (length <= 0) {
            QCoreApplication::quit();
            return;
        }
        line[length] = '\0';
        if (line[0] == 's') {
            overlay.image = grab.take();
            overlay.show();
            overlay.update();
        } else {
            overlay.hide();
        }
    });
    std::puts("ready");
    std::fflush(stdout);
    return QApplication::exec();
}
