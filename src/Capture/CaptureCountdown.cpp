/*
 * Counts down in a badge on the primary screen, then runs an action, unless Escape or a click on
 * the badge cancels it. One slot owns the current countdown, so starting another ends the one
 * before. run() fills the slot, start() sets up badge, timer and Escape handling, and tick() leads
 * to fire() when the time is up. Both fire() and cancel() take their callback out first, tear
 * everything down and only then pass control on, so the callback finds the slot free.
 */
#include "Capture/CaptureCountdown.h"

#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "Capture/OwnWindowHider.h"
#include "Platform/HotKeyRegistrar.h"
#include "Platform/WindowMarkers.h"

Q_DECLARE_LOGGING_CATEGORY(lcCapture)

namespace glimark {

namespace {

constexpr quint32 kEscapeKeysym = 0xff1b;

// Created on first use. The pointer owns the countdown until teardown() releases it to the event
// loop.
std::unique_ptr<CaptureCountdown> &currentSlot()
{
    static std::unique_ptr<CaptureCountdown> countdown;
    return countdown;
}

class CountdownBadge final : public QWidget
{
public:
    explicit CountdownBadge(std::function<void()> onClick)
        : QWidget(nullptr,
            Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint
                | Qt::WindowDoesNotAcceptFocus)
        , m_onClick(std::move(onClick))
    {
        setObjectName(QStringLiteral("captureCountdown"));
        markStaysOnTop(this);
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        // Closing only schedules the deletion, so a click may close the badge from within its own
        // mouse handler.
        setAttribute(Qt::WA_DeleteOnClose);
        setFixedSize(CaptureCountdown::kBadgeSide, CaptureCountdown::kBadgeSide);
    }

    void setNumber(int number)
    {
        m_number = number;
        setAccessibleName(QString::number(number));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = QRectF(rect()).center();
        const qreal radius = CaptureCountdown::kCircleDiameter / 2.0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, qRound(0.78 * 255)));
        painter.drawEllipse(centre, radius, radius);

        QFont number = font();
        number.setPixelSize(64);
        number.setWeight(QFont::DemiBold);
        painter.setFont(number);
        painter.setPen(Qt::white);
        const QFontMetricsF numberMetrics(number);
        // The number sits 6 points above the centre.
        const QRectF numberBox(0, centre.y() - numberMetrics.height() / 2 - 6, width(), numberMetrics.height());
        painter.drawText(numberBox, Qt::AlignHCenter | Qt::AlignVCenter, QString::number(m_number));

        QFont hint = font();
        hint.setPixelSize(11);
        hint.setWeight(QFont::Medium);
        painter.setFont(hint);
        painter.setPen(QColor(255, 255, 255, qRound(0.7 * 255)));
        const QFontMetricsF hintMetrics(hint);
        // The hint's lower edge stays 14 above the bottom of the circle, whatever the height of
        // the font.
        const qreal bottom = centre.y() + radius - 14;
        painter.drawText(QRectF(0, bottom - hintMetrics.height(), width(), hintMetrics.height()),
            Qt::AlignHCenter | Qt::AlignVCenter, QApplication::translate("CaptureCountdown", "Esc to cancel"));
    }

    void mousePressEvent(QMouseEvent *) override
    {
        if (m_onClick)
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
    int m_number = 0;
};

} // namespace

void CaptureCountdown::run(
    int seconds, std::function<void()> cancelled, std::function<void()> then, OwnWindowHider *hider)
{
    // The replaced countdown ends silently: neither its action nor its cancel callback runs.
    if (CaptureCountdown *running = current())
        running->teardown();
    // With nothing to count, the action runs at once, inside this call and without involving the
    // hider. Otherwise it runs later from the event loop, so callers must cope with both.
    if (seconds < 1) {
        if (then)
            then();
        return;
    }
    // The slot is already empty here, because teardown() released any earlier countdown, so
    // reset() deletes nothing.
    currentSlot().reset(new CaptureCountdown);
    CaptureCountdown *countdown = currentSlot().get();
    countdown->m_onCancel = std::move(cancelled);
    countdown->m_hider = hider;
    countdown->start(seconds, std::move(then));
}

void CaptureCountdown::endUsing(const OwnWindowHider *hider)
{
    CaptureCountdown *running = current();
    // The null check keeps a null argument from matching a countdown that was started without a
    // hider. The match ends without running either callback.
    if (running && hider && running->m_hider == hider)
        running->teardown();
}

CaptureCountdown *CaptureCountdown::current()
{
    return currentSlot().get();
}

CaptureCountdown::~CaptureCountdown()
{
    if (m_badge)
        m_badge->close();
}

QWidget *CaptureCountdown::badge() const
{
    return m_badge;
}

void CaptureCountdown::start(int seconds, std::function<void()> then)
{
    m_onDone = std::move(then);
    m_remaining = seconds;
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // The badge is deleted later than it is closed and may outlive the countdown, so its click
        // handler checks a guarded pointer. Without a primary screen the countdown runs with no
        // badge.
        QPointer<CaptureCountdown> self(this);
        auto *badge = new CountdownBadge([self] {
            if (self)
                self->cancel();
        });
        const QRect area = screen->geometry();
        badge->move(area.x() + (area.width() - kBadgeSide) / 2, area.y() + (area.height() - kBadgeSide) / 2);
        badge->setNumber(m_remaining);
        badge->show();
        badge->raise();
        m_badge = badge;
    }
    // The first number shows at once and each tick takes one off: a count of 3 shows 3, 2, 1 and
    // fires on the third tick, three seconds after the start.
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &CaptureCountdown::tick);
    m_timer.start();
    // Escape while one of our windows has the focus.
    qApp->installEventFilter(this);
    grabEscape();
    // A countdown still running at quit lets go of its key while the display is there.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &CaptureCountdown::teardown);
}

// Only Escape is taken, not the whole keyboard: while the countdown runs the user may still type
// into another program, or open its menus, to set up what the capture should show.
void CaptureCountdown::grabEscape()
{
    std::unique_ptr<HotKeyRegistrar> escape = HotKeyRegistrar::create();
    // On failure the registrar is destroyed on return, and Escape still works through the event
    // filter. On success it is released to m_escapeKey, and teardown() disposes of it.
    if (!escape->registerKey(0, kEscapeKeysym, Qt::NoModifier)) {
        qCDebug(lcCapture) << "Escape is held by another program; it cancels the countdown only in our windows";
        return;
    }
    connect(escape.get(), &HotKeyRegistrar::pressed, this, &CaptureCountdown::cancel);
    m_escapeKey = escape.release();
}

void CaptureCountdown::tick()
{
    --m_remaining;
    if (m_remaining < 1) {
        fire();
        return;
    }
    if (auto *badge = static_cast<CountdownBadge *>(m_badge.data()))
        badge->setNumber(m_remaining);
}

void CaptureCountdown::fire()
{
    // Both are taken out before teardown(), which clears the members.
    std::function<void()> done = std::move(m_onDone);
    OwnWindowHider *hider = std::exchange(m_hider, nullptr);
    // Followed while it still shows, so that its unmapping is seen however soon it comes.
    if (hider && m_badge)
        hider->follow({ m_badge.data() });
    teardown();
    if (!done)
        return;
    // Either way the action starts from the event loop with the application as its context, so it
    // does not depend on this object, which is already due for deletion. With a hider it also
    // waits for the badge and whatever else the hider follows.
    if (hider)
        hider->waitUntilGone(qApp, std::move(done));
    else
        QTimer::singleShot(0, qApp, std::move(done));
}

void CaptureCountdown::cancel()
{
    std::function<void()> cancelled = std::move(m_onCancel);
    teardown();
    if (cancelled)
        cancelled();
}

// The single exit: no timer, filter, badge or action is left. Deleting the countdown itself
// waits for the event loop, as teardown may run inside one of its own callbacks.
void CaptureCountdown::teardown()
{
    // May run more than once, for instance when the application quits before a cancelled countdown
    // is deleted: the key and the callbacks are cleared on the first pass, so a second finds
    // nothing left to undo.
    m_timer.stop();
    qApp->removeEventFilter(this);
    if (HotKeyRegistrar *escape = std::exchange(m_escapeKey, nullptr)) {
        escape->disconnect(this);
        escape->unregisterKey(0);
        // This may run inside the key's own signal.
        escape->deleteLater();
    }
    if (m_badge)
        m_badge->close();
    m_onDone = nullptr;
    m_onCancel = nullptr;
    m_hider = nullptr;
    // By now the slot may hold a successor, which must stay. Releasing ownership before
    // deleteLater() keeps the slot from deleting the object a second time.
    if (currentSlot().get() == this)
        currentSlot().release()->deleteLater();
}

bool CaptureCountdown::eventFilter(QObject *watched, QEvent *event)
{
    // Installed on the application, the filter sees the events of all its objects. Returning true
    // swallows the key press, so Escape does not also act on the window that has the focus.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        cancel();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace glimark
