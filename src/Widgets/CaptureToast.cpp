#include "Widgets/CaptureToast.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "Platform/Compositor.h"
#include "Platform/ReadableText.h"

namespace glimark {

namespace {

constexpr qsizetype kReadableToastLength = 200;

QFont toastFont()
{
    QFont font = QApplication::font();
    // 13 pixels at the standard 96 dpi, following the desktop's own scaling.
    font.setPointSizeF(9.75);
    font.setWeight(QFont::Medium);
    return font;
}

class ToastView : public QWidget
{
public:
    static constexpr const char *kObjectName = "glimark-capture-toast";

    ToastView(const QString &message, const QFont &font, bool translucent)
        : QWidget(nullptr,
            Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput
                | Qt::WindowDoesNotAcceptFocus)
        , m_message(message)
    {
        setObjectName(QLatin1String(kObjectName));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TranslucentBackground, translucent);
        setFocusPolicy(Qt::NoFocus);
        setFont(font);
        setAccessibleName(message);
        setAccessibleDescription(message);
        const double textWidth = QFontMetricsF(font).horizontalAdvance(message);
        setFixedSize(int(std::ceil(textWidth)) + 2 * CaptureToast::kHorizontalPadding, CaptureToast::kHeight);
        if (!translucent) {
            // Without a compositor the corners cannot be transparent; cut them off instead.
            QPainterPath outline;
            outline.addRoundedRect(QRectF(rect()), kRadius, kRadius);
            setMask(QRegion(outline.toFillPolygon().toPolygon()));
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, qRound(0.82 * 255)));
        painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(rect()), Qt::AlignCenter | Qt::TextSingleLine, m_message);
    }

private:
    static constexpr double kRadius = 10;
    QString m_message;
};

// Screen readers on this desktop ignore Qt's alert event, but speak a window in the alert role
// as it appears; the toast gets that role.
QAccessibleInterface *toastAccessible(const QString &, QObject *object)
{
    auto *view = qobject_cast<QWidget *>(object);
    if (!view || view->objectName() != QLatin1String(ToastView::kObjectName))
        return nullptr;
    return new QAccessibleWidget(view, QAccessible::AlertMessage, view->accessibleName());
}

void installAccessibleFactory()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(toastAccessible);
        installed = true;
    }
}

// The screen of the window with keyboard focus, else the primary one.
QScreen *mainScreen()
{
    if (QWindow *focus = QGuiApplication::focusWindow(); focus && focus->screen())
        return focus->screen();
    return QGuiApplication::primaryScreen();
}

void timerScheduler(std::chrono::milliseconds delay, QObject *context, std::function<void()> action)
{
    QTimer::singleShot(delay, context, std::move(action));
}

std::chrono::milliseconds toMilliseconds(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0)
        return std::chrono::milliseconds(0);
    // A day is far beyond any toast, and keeps the count within QTimer's range.
    return std::chrono::milliseconds(std::llround(std::min(seconds, 86400.0) * 1000));
}

} // namespace

CaptureToast::CaptureToast(Scheduler scheduler, CompositorProbe hasCompositor, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler ? std::move(scheduler) : Scheduler(timerScheduler))
    , m_hasCompositor(hasCompositor ? std::move(hasCompositor) : CompositorProbe(compositorRunning))
{ }

CaptureToast::~CaptureToast()
{
    // A toast that outlives the widget system leaves a window still showing to the process's end.
    if (!QCoreApplication::closingDown())
        delete m_current.data();
}

void CaptureToast::dismissToast(quint64 toast)
{
    // A copy: removing the toast clears m_current.
    const QPointer<QWidget> window = m_current;
    if (toast != 0 && toast == m_currentSerial)
        fadeOut(window);
}

quint64 CaptureToast::present(const QString &message, double duration)
{
    QScreen *screen = mainScreen();
    if (!screen)
        return 0;
    if (m_current) {
        m_current->hide();
        m_current->deleteLater();
    }

    installAccessibleFactory();
    const bool fades = m_hasCompositor();
    // One line on one screen: a name in the message is shortened rather than stretching the pill.
    auto *view = new ToastView(readableText(message, kReadableToastLength), toastFont(), fades);
    const QRect frame = screen->geometry();
    view->move(frame.x() + (frame.width() - view->width()) / 2, frame.y() + frame.height() - kBottomOffset - kHeight);
    view->setWindowOpacity(fades ? 0.0 : 1.0);
    view->show();
    m_current = view;
    m_currentSerial = ++m_lastSerial;

    QAccessibleEvent announcement(view, QAccessible::Alert);
    QAccessible::updateAccessibility(&announcement);

    if (fades) {
        // Animations belong to this object, not the window: a window replaced mid-fade is
        // deleted, and its animation then finds it gone.
        auto *fadeIn = new QPropertyAnimation(view, "windowOpacity", this);
        fadeIn->setDuration(int(kFadeIn.count()));
        fadeIn->setStartValue(0.0);
        fadeIn->setEndValue(1.0);
        fadeIn->start(QAbstractAnimation::DeleteWhenStopped);
    }

    const QPointer<QWidget> window(view);
    m_scheduler(toMilliseconds(duration), view, [this, window] { fadeOut(window); });
    return m_currentSerial;
}

QWidget *CaptureToast::currentToast() const
{
    return m_current.data();
}

void CaptureToast::fadeOut(const QPointer<QWidget> &window)
{
    // A newer toast has replaced this one: leave it alone.
    if (!window || window != m_current)
        return;
    if (!m_hasCompositor()) {
        remove(window);
        return;
    }
    auto *animation = new QPropertyAnimation(window.data(), "windowOpacity", this);
    animation->setDuration(int(kFadeOut.count()));
    animation->setEndValue(0.0);
    connect(animation, &QPropertyAnimation::finished, this, [this, window] { remove(window); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CaptureToast::remove(const QPointer<QWidget> &window)
{
    if (!window)
        return;
    window->hide();
    if (m_current == window)
        m_current.clear();
    window->deleteLater();
}

} // namespace glimark
