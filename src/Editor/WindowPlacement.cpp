#include "Editor/WindowPlacement.h"

#include <algorithm>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace glimark::WindowPlacement {

namespace {

// The window manager reports the frame a moment after mapping; later moves are the user's.
constexpr int kFrameWaitMs = 3000;

// Watches a newly shown window until its real frame is known, then keeps that frame inside the
// available area once.
class FrameKeeper : public QObject
{
public:
    FrameKeeper(QWidget *window, const QRect &available)
        : QObject(window)
        , m_window(window)
        , m_available(available)
    {
        window->installEventFilter(this);
        QTimer::singleShot(kFrameWaitMs, this, [this] { deleteLater(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && !m_done
            && (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
            // Queued: the frame geometry is updated after the event that reports the move.
            QTimer::singleShot(0, this, [this] { check(); });
        }
        return false;
    }

private:
    void check()
    {
        if (!m_window || m_done || !m_window->isVisible())
            return;
        const QRect frame = m_window->frameGeometry();
        const QRect client = m_window->geometry();
        if (frame == client)
            return; // no frame reported yet
        m_done = true;
        const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom());
        QSize content = client.size();
        const QSize room = m_available.size().shrunkBy(margins);
        if (content.width() > room.width() || content.height() > room.height())
            content = content.boundedTo(room).expandedTo(m_window->minimumSize());
        const QRect placed = frameInside(QRect(frame.topLeft(), content.grownBy(margins)), m_available);
        if (content != client.size())
            m_window->resize(content);
        if (placed.topLeft() != frame.topLeft())
            m_window->move(placed.topLeft());
        deleteLater();
    }

    QPointer<QWidget> m_window;
    QRect m_available;
    bool m_done = false;
};

} // namespace

QRect frameInside(const QRect &frame, const QRect &available)
{
    const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return QRect(QPoint(x, y), frame.size());
}

void centreFrame(QWidget *window, QSize contentSize, const QRect &available, const QMargins &estimatedMargins)
{
    if (!window)
        return;
    window->resize(contentSize);
    const QSize frameSize = contentSize.grownBy(estimatedMargins);
    const QRect centred(available.center() - QPoint(frameSize.width() / 2, frameSize.height() / 2), frameSize);
    // QWidget::move places a top-level window by its frame.
    window->move(frameInside(centred, available).topLeft());
    new FrameKeeper(window, available);
}

QScreen *screenForNewWindow()
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        if (QWidget *active = QApplication::activeWindow())
            screen = active->screen();
    }
    return screen ? screen : QGuiApplication::primaryScreen();
}

QMargins estimatedFrameMargins()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || !widget->windowHandle())
            continue;
        const QMargins margins = widget->windowHandle()->frameMargins();
        if (!margins.isNull())
            return margins;
    }
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return {};
    return QMargins(0, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
}

} // namespace glimark::WindowPlacement
