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

// The window manager reports the frame a moment after mapping (on a busy machine, seconds after);
// later moves are the user's.
constexpr int kFrameWaitMs = 10000;
constexpr int kFramePollMs = 50;

// Watches a newly shown window until its real frame is known, then places it once by that frame:
// centred in the available area and kept inside it. The first placement went by an estimate of
// the frame, and a window shown again can be placed by margins Qt kept from before it was hidden.
class FrameKeeper : public QObject
{
public:
    FrameKeeper(QWidget *window, const QRect &available)
        : QObject(window)
        , m_window(window)
        , m_available(available)
    {
        window->installEventFilter(this);
        // Polled as well: a window placed by its client area gets no move event when the window
        // manager frames it.
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this] { check(); });
        poll->start(kFramePollMs);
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
        if (!m_window || m_done || !m_window->isVisible() || !m_window->windowHandle())
            return;
        // The window system's own account: the widget's copy of the frame can keep the margins it
        // had before the window was hidden.
        const QWindow *handle = m_window->windowHandle();
        const QMargins margins = handle->frameMargins();
        if (margins.isNull())
            return; // no frame reported yet
        m_done = true;
        const QRect client = handle->geometry();
        QSize content = client.size();
        const QSize room = m_available.size().shrunkBy(margins);
        if (content.width() > room.width() || content.height() > room.height())
            content = content.boundedTo(room).expandedTo(m_window->minimumSize());
        const QSize frameSize = content.grownBy(margins);
        const QPoint corner = m_available.center() - QPoint(frameSize.width() / 2, frameSize.height() / 2);
        const QRect placed = frameInside(QRect(corner, frameSize), m_available);
        // Placed by its client area, which the window manager leaves where it is asked to be.
        const QRect target(placed.topLeft() + QPoint(margins.left(), margins.top()), content);
        if (target != client)
            m_window->setGeometry(target);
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
