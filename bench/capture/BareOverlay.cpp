// The bare Qt peer of the selection overlay (see BM_OverlayFirstAndLater): a Widgets program that,
// for each line "show" on its standard input, grabs the root window over shared memory into a
// segment made at start, and shows that grab full-screen with the overlay's dimming over it; a
// line "hide" takes it away. No selection, no mode bar, no loupe: the floor of showing a grab.

#include <cstdio>

#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QSocketNotifier>
#include <QWidget>

#include "XcbScreen.h"

namespace {

class Grab
{
public:
    Grab() { m_screen.sharedSegment(); }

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
