// The bare Qt peer of the selection overlay (see BM_OverlayFirstAndLater): a Widgets program that,
// when the region capture's hot key is pressed, grabs the root window over shared memory into a
// segment made at start, and shows that grab full-screen with the overlay's dimming over it; a
// line "hide" on its standard input takes it away. It holds the hot key only between the lines
// "arm" and "disarm" (answering "armed", or "busy" when another program holds it), so the program
// measured beside it can hold the key in its own turns. No selection, no mode bar, no loupe: the
// floor of showing a grab.

#include <cstdio>

#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QSocketNotifier>
#include <QWidget>

#include "HotKey.h"
#include "XcbScreen.h"

namespace {

class Grab
{
public:
    Grab() { m_screen.sharedSegment(); }

    xcb_connection_t *connection() const { return m_screen.connection(); }
    xcb_window_t root() const { return m_screen.root(); }

    QImage take()
    {
        if (!m_screen.grabIntoSegment())
            return {};
        return QImage(
            m_screen.sharedSegment(), m_screen.width(), m_screen.height(), m_screen.width() * 4, QImage::Format_RGB32);
    }

private:
    glimark::bench::XcbScreen m_screen;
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
    Grab grab;
    Overlay overlay;
    overlay.setGeometry(QGuiApplication::primaryScreen()->geometry());
    glimark::bench::HotKey hotKey(grab.connection(), grab.root());
    if (!hotKey.isOk()) {
        std::puts("no hot key");
        return 1;
    }
    const auto show = [&] {
        overlay.image = grab.take();
        overlay.show();
        overlay.update();
    };
    // The hot key's press arrives on the grab's own connection.
    const auto readKeys = [&] {
        while (xcb_generic_event_t *event = xcb_poll_for_event(grab.connection())) {
            const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event);
            const bool pressed = (event->response_type & 0x7f) == XCB_KEY_PRESS && key->detail == hotKey.keycode();
            std::free(event);
            if (pressed)
                show();
        }
    };
    QSocketNotifier keys(xcb_get_file_descriptor(grab.connection()), QSocketNotifier::Read);
    QObject::connect(&keys, &QSocketNotifier::activated, readKeys);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t length = read(STDIN_FILENO, buffer, sizeof buffer);
        if (length <= 0) {
            QCoreApplication::quit();
            return;
        }
        for (const QByteArray &command : QByteArray(buffer, length).split('\n')) {
            if (command == "arm") {
                std::puts(hotKey.grab() ? "armed" : "busy");
            } else if (command == "disarm") {
                hotKey.ungrab();
                std::puts("disarmed");
            } else if (command == "hide") {
                overlay.hide();
            }
        }
        std::fflush(stdout);
        // Replies read with the requests above may have brought key events along.
        readKeys();
    });
    std::puts("ready");
    std::fflush(stdout);
    return QApplication::exec();
}
