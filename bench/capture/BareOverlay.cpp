// The bare Qt peer of the selection overlay (see BM_OverlayFirstAndLater): a Widgets program that,
// when the region capture's hot key is pressed (grabbed on Qt's own connection, as a Qt program
// grabs it), grabs the root window over shared memory into a segment made at start, and shows
// that grab full-screen with the overlay's dimming over it; a line "hide" on its standard input
// takes it away. It holds the hot key only between the lines "arm" and "disarm" (answering
// "armed", or "busy" when another program holds it; "disarmed"), so the program measured beside
// it can hold the key in its own turns. No selection, no mode bar, no loupe: the floor of showing
// a grab.

#include <cstdio>
#include <functional>

#include <unistd.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QSocketNotifier>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include "HotKey.h"
#include "XcbScreen.h"

namespace {

class Grab
{
public:
    Grab() { m_screen.sharedSegment(); }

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

// The hot key's press, among the events of Qt's own connection, where a Qt program's hot key is
// grabbed and read.
class KeyFilter : public QAbstractNativeEventFilter
{
public:
    KeyFilter(xcb_keycode_t key, std::function<void()> pressed)
        : m_key(key)
        , m_pressed(std::move(pressed))
    { }
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_key_press_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_KEY_PRESS || event->detail != m_key)
            return false;
        m_pressed();
        return true;
    }

private:
    xcb_keycode_t m_key;
    std::function<void()> m_pressed;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Grab grab;
    Overlay overlay;
    overlay.setGeometry(QGuiApplication::primaryScreen()->geometry());
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        std::puts("not on X11");
        return 1;
    }
    glimark::bench::HotKey hotKey(x11->connection(), grab.root());
    if (!hotKey.isOk()) {
        std::puts("no hot key");
        return 1;
    }
    KeyFilter keys(hotKey.keycode(), [&] {
        overlay.image = grab.take();
        overlay.show();
        overlay.update();
    });
    app.installNativeEventFilter(&keys);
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
    });
    std::puts("ready");
    std::fflush(stdout);
    return QApplication::exec();
}
