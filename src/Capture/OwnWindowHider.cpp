#include "Capture/OwnWindowHider.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWindow>

#include "Capture/RegionChooser.h"
#include "Platform/ScreenGrabber.h"

namespace glimark {

namespace {

bool hasTitleBar(const QWidget *widget)
{
    const Qt::WindowType type = widget->windowType();
    if (type != Qt::Window && type != Qt::Dialog)
        return false;
    return !widget->windowFlags().testFlag(Qt::FramelessWindowHint)
        && !widget->windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
}

bool showsModalChild(const QWidget *widget)
{
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != widget && modal->parentWidget() && modal->parentWidget()->window() == widget;
}

std::optional<quint32> windowID(const QWidget *widget)
{
    if (!widget->internalWinId())
        return std::nullopt;
    const WId id = widget->internalWinId();
    if (id > 0xFFFFFFFFu)
        return std::nullopt;
    return quint32(id);
}

} // namespace

OwnWindowHider::OwnWindowHider(ScreenGrabber *grabber)
    : m_grabber(grabber)
{
    m_poll.setInterval(kPollInterval);
    m_poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
}

OwnWindowHider::~OwnWindowHider() = default;

void OwnWindowHider::setExtraWindows(ExtraWindows extra)
{
    m_extra = std::move(extra);
}

QList<QWidget *> OwnWindowHider::windowsToHide() const
{
    QList<QWidget *> result;
    const QList<QWidget *> extra = m_extra ? m_extra() : QList<QWidget *>();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || widget->isFullScreen() || showsModalChild(widget))
            continue;
        if (widget->windowModality() != Qt::NonModal && widget->parentWidget())
            continue; // a sheet or dialog of another window goes with its owner
        if (hasTitleBar(widget) || extra.contains(widget))
            result.append(widget);
    }
    // Front to back as the window manager stacks them; windows it does not list keep their order
    // behind the rest.
    if (m_grabber && result.size() > 1) {
        QList<quint32> stacking;
        for (const ScreenWindow &window : m_grabber->windowsFrontToBack())
            stacking.append(window.id);
        auto rank = [&stacking](const QWidget *w) {
            const std::optional<quint32> id = windowID(w);
            const qsizetype index = id ? stacking.indexOf(*id) : -1;
            return index < 0 ? stacking.size() : index;
        };
        std::stable_sort(result.begin(), result.end(), [&](QWidget *a, QWidget *b) { return rank(a) < rank(b); });
    }
    return result;
}

void OwnWindowHider::hide()
{
    const QList<QWidget *> windows = windowsToHide();
    if (windows.isEmpty())
        return;
    // Followed before they go, so that their unmapping is seen however soon it comes.
    follow(windows);
    for (QWidget *window : windows) {
        // Hiding a window moves its focus away; an alert would take Return for another button.
        if (QWidget *focus = window->focusWidget())
            m_focus.insert(window, focus);
        if (qobject_cast<QDialog *>(window)) {
            // A dialog's own hide() ends its modal loop as if the user had cancelled it, and the
            // question it was waiting on would be lost. Hidden as a plain window it goes on
            // waiting, and takes its answer once it is back.
            window->QWidget::setVisible(false);
        } else {
            window->hide();
        }
        m_hidden.append(window);
    }
}

void OwnWindowHider::restore()
{
    const QList<QPointer<QWidget>> windows = std::exchange(m_hidden, {});
    const QHash<QWidget *, QPointer<QWidget>> focus = std::exchange(m_focus, {});
    // Nothing is on its way off the screen any more: a capture still waiting goes ahead.
    settle();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget *window = *it;
        if (!window)
            continue;
        const bool hadAttribute = window->testAttribute(Qt::WA_ShowWithoutActivating);
        window->setAttribute(Qt::WA_ShowWithoutActivating, true);
        window->show();
        window->raise();
        window->setAttribute(Qt::WA_ShowWithoutActivating, hadAttribute);
        if (const QPointer<QWidget> control = focus.value(window); control && control->window() == window)
            control->setFocus(Qt::OtherFocusReason);
    }
}

void OwnWindowHider::follow(const QList<QWidget *> &windows)
{
    QSet<quint32> ids;
    for (QWidget *window : windows) {
        if (!window || !window->isVisible())
            continue;
        if (const std::optional<quint32> id = windowID(window)) {
            ids.insert(*id);
            m_leaving.append(window);
        }
    }
    if (ids.isEmpty())
        return;
    if (!m_watch && m_grabber)
        m_watch = m_grabber->watchDepartures();
    if (m_watch)
        m_watch->follow(ids);
    m_deadline = std::chrono::steady_clock::now() + kMaximumWait;
    m_poll.start();
}

QSet<quint32> OwnWindowHider::visibleWindowIDs(const RegionChooser *chooser) const
{
    QSet<quint32> ids;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || m_hidden.contains(widget))
            continue;
        if (chooser && chooser->owns(widget->windowHandle()))
            continue;
        if (const std::optional<quint32> id = windowID(widget))
            ids.insert(*id);
    }
    return ids;
}

void OwnWindowHider::waitUntilGone(QObject *context, std::function<void()> then)
{
    if (!m_poll.isActive()) {
        QTimer::singleShot(0, context, std::move(then));
        return;
    }
    m_waiting.append({ QPointer<QObject>(context), std::move(then) });
    // The windows have often left while the capture was on its way here: then it goes ahead
    // without waiting for the next poll.
    poll();
}

bool OwnWindowHider::gone()
{
    if (m_watch)
        return m_watch->allGone();
    // Without a watch only the windows' own map state can be read.
    QSet<quint32> ids;
    for (const QPointer<QWidget> &window : std::as_const(m_leaving)) {
        if (window) {
            if (const std::optional<quint32> id = windowID(window))
                ids.insert(*id);
        }
    }
    return ids.isEmpty() || !m_grabber || !m_grabber->anyViewable(ids);
}

void OwnWindowHider::poll()
{
    if (gone()) {
        settle();
        return;
    }
    if (std::chrono::steady_clock::now() >= m_deadline) {
        qWarning("The display server did not report our windows off the screen in time; capturing anyway.");
        settle();
    }
}

void OwnWindowHider::settle()
{
    m_poll.stop();
    m_watch.reset();
    m_leaving.clear();
    for (auto &[context, then] : std::exchange(m_waiting, {})) {
        if (context)
            QTimer::singleShot(0, context.data(), std::move(then));
    }
}

} // namespace glimark
