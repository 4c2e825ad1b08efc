#include "Capture/OwnWindowHider.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QVariant>
#include <QWindow>

#include "Capture/RegionChooser.h"
#include "Platform/KeyboardFocus.h"
#include "Platform/ScreenGrabber.h"
#include "Platform/WindowStacking.h"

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

// A sheet: a dialog modal to its own window alone (the editor's resize, sharpen and shortcuts
// sheets). A sheet and the window it belongs to stay on the screen. Alerts and panels are modal to
// the whole program and go, with the window they were opened over.
bool isSheet(const QWidget *widget)
{
    return widget->windowModality() == Qt::WindowModal && widget->parentWidget();
}

bool showsSheet(const QWidget *window, const QList<QWidget *> &topLevels)
{
    return std::any_of(topLevels.begin(), topLevels.end(), [window](const QWidget *other) {
        return other != window && other->isVisible() && isSheet(other) && other->parentWidget()->window() == window;
    });
}

// Shown again without taking the keyboard from the program that has it; in front when `raise`.
// Qt hands the widget's attribute for this to its X window only when that is created; the X
// window's own property is what each later show reads.
void showWithoutActivating(QWidget *window, bool raise)
{
    static constexpr char kProperty[] = "_q_showWithoutActivating";
    const bool hadAttribute = window->testAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    QWindow *handle = window->windowHandle();
    const QVariant hadProperty = handle ? handle->property(kProperty) : QVariant();
    if (handle)
        handle->setProperty(kProperty, true);
    window->show();
    if (raise)
        window->raise();
    if (handle)
        handle->setProperty(kProperty, hadProperty);
    window->setAttribute(Qt::WA_ShowWithoutActivating, hadAttribute);
}

std::optional<quint32> windowID(const QWidget *widget)
{
    // The native window's own: Qt makes a new X window when a flag such as "stays on top" changes,
    // and the widget's ID stays that of the old one.
    const QWindow *handle = widget->windowHandle();
    if (!handle || !handle->handle())
        return std::nullopt;
    const WId id = handle->winId();
    if (!id || id > 0xFFFFFFFFu)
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
    m_returnPoll.setInterval(kReturnPollInterval);
    QObject::connect(&m_returnPoll, &QTimer::timeout, [this] { watchReturns(); });
}

OwnWindowHider::~OwnWindowHider()
{
    for (const QMetaObject::Connection &watch : std::as_const(m_answerWatch))
        QObject::disconnect(watch);
}

void OwnWindowHider::setExtraWindows(ExtraWindows extra)
{
    m_extra = std::move(extra);
}

void OwnWindowHider::setThumbnails(Thumbnails thumbnails)
{
    m_thumbnails = std::move(thumbnails);
}

bool OwnWindowHider::isThumbnail(const QWidget *window) const
{
    return m_thumbnails.isThumbnail && m_thumbnails.isThumbnail(window);
}

QList<quint32> OwnWindowHider::stackingNow() const
{
    QList<quint32> bottomToTop;
    if (!m_grabber)
        return bottomToTop;
    const QList<ScreenWindow> windows = m_grabber->windowsFrontToBack();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if (it->isViewable)
            bottomToTop.append(it->id);
    }
    return bottomToTop;
}

QList<QWidget *> OwnWindowHider::windowsToHide() const
{
    return windowsToHide(stackingNow());
}

QList<QWidget *> OwnWindowHider::windowsToHide(const QList<quint32> &bottomToTop) const
{
    QList<QWidget *> result;
    const QList<QWidget *> extra = m_extra ? m_extra() : QList<QWidget *>();
    const QList<QWidget *> topLevels = QApplication::topLevelWidgets();
    for (QWidget *widget : topLevels) {
        if (!widget->isVisible() || widget->isFullScreen() || isSheet(widget) || showsSheet(widget, topLevels))
            continue;
        if (hasTitleBar(widget) || extra.contains(widget) || isThumbnail(widget))
            result.append(widget);
    }
    // Front to back as the window manager stacks them; windows it does not list keep their order
    // behind the rest.
    auto rank = [&bottomToTop](const QWidget *w) {
        const std::optional<quint32> id = windowID(w);
        const qsizetype index = id ? bottomToTop.indexOf(*id) : -1;
        return index < 0 ? -1 : index;
    };
    std::stable_sort(result.begin(), result.end(), [&](QWidget *a, QWidget *b) { return rank(a) > rank(b); });
    return result;
}

QWidget *OwnWindowHider::activeAmong(const QList<QWidget *> &windows) const
{
    if (!m_grabber) {
        QWidget *active = QApplication::activeWindow();
        return windows.contains(active) ? active : nullptr;
    }
    // Asked of the window manager: Qt takes a window for active a while after it lost the keyboard.
    const std::optional<ScreenWindow> active = m_grabber->activeWindow();
    if (!active)
        return nullptr;
    const auto found = std::find_if(
        windows.begin(), windows.end(), [&active](const QWidget *window) { return windowID(window) == active->id; });
    return found == windows.end() ? nullptr : *found;
}

void OwnWindowHider::hide()
{
    const QList<quint32> stacking = stackingNow();
    const QList<QWidget *> windows = windowsToHide(stacking);
    if (windows.isEmpty())
        return;
    // Windows still hidden from an earlier hiding are no longer listed: they keep the places they
    // had then.
    QList<quint32> stillHidden;
    for (const QPointer<QWidget> &window : std::as_const(m_hidden)) {
        if (const std::optional<quint32> id = window ? windowID(window) : std::nullopt)
            stillHidden.append(*id);
    }
    m_stacking = stackingWithReturning(m_stacking, stacking, stillHidden);
    if (!m_active)
        m_active = activeAmong(windows);
    // Followed before they go, so that their unmapping is seen however soon it comes.
    follow(windows);
    for (QWidget *window : windows) {
        // Hiding a window moves its focus away; an alert would take Return for another button.
        if (QWidget *focus = window->focusWidget())
            m_focus.insert(window, focus);
        if (auto *dialog = qobject_cast<QDialog *>(window)) {
            // A dialog's own hide() ends its modal loop as if the user had cancelled it, and the
            // question it was waiting on would be lost. Hidden as a plain window it goes on
            // waiting, and takes its answer once it is back.
            window->QWidget::setVisible(false);
            // Its own code may answer it meanwhile (an alert that has nothing left to say).
            if (!m_answerWatch.value(dialog)) {
                m_answerWatch.insert(dialog,
                    QObject::connect(dialog, &QDialog::finished, [this, dialog] { answeredWhileHidden(dialog); }));
            }
        } else {
            window->hide();
        }
        m_hidden.append(window);
    }
}

namespace {

// Swallows a dialog's show event: nothing is announced for a window that never reaches the screen.
class ShowSwallower : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::Show || QObject::eventFilter(watched, event);
    }
};

} // namespace

void OwnWindowHider::answeredWhileHidden(QDialog *dialog)
{
    QObject::disconnect(m_answerWatch.take(dialog));
    if (dialog->isVisible())
        return;
    m_hidden.removeAll(dialog);
    m_returning.removeAll(dialog);
    m_focus.remove(dialog);
    if (m_active == dialog)
        m_active = nullptr;
    // Answered while hidden as a plain window, the dialog did not leave its modal loop, and shown
    // again it would wait once more for an answer it already has. Shown where it cannot be seen
    // and hidden as a dialog, it leaves the loop with that answer and stays away.
    const bool wasOffScreen = dialog->testAttribute(Qt::WA_DontShowOnScreen);
    dialog->setAttribute(Qt::WA_DontShowOnScreen, true);
    ShowSwallower swallower;
    dialog->installEventFilter(&swallower);
    dialog->QWidget::setVisible(true);
    dialog->hide();
    dialog->removeEventFilter(&swallower);
    dialog->setAttribute(Qt::WA_DontShowOnScreen, wasOffScreen);
}

void OwnWindowHider::restore()
{
    for (const QMetaObject::Connection &watch : std::exchange(m_answerWatch, {}))
        QObject::disconnect(watch);
    const QList<QPointer<QWidget>> windows = std::exchange(m_hidden, {});
    const QHash<QWidget *, QPointer<QWidget>> focus = std::exchange(m_focus, {});
    const QPointer<QWidget> active = std::exchange(m_active, nullptr);
    const QList<quint32> stacking = std::exchange(m_stacking, {});
    // Nothing is on its way off the screen any more: a capture still waiting goes ahead.
    settle();
    QList<quint32> returning;
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget *window = *it;
        if (!window)
            continue;
        if (isThumbnail(window) && !(m_thumbnails.isLive && m_thumbnails.isLive(window)))
            continue; // dismissed during the capture
        // A window the window manager stacked goes back to its place below the windows of other
        // programs that were above it; only one it did not list comes back in front.
        const std::optional<quint32> id = windowID(window);
        const bool hasPlace = id && stacking.contains(*id);
        showWithoutActivating(window, !hasPlace);
        if (hasPlace)
            returning.append(*id);
        if (const QPointer<QWidget> control = focus.value(window); control && control->window() == window)
            control->setFocus(Qt::OtherFocusReason);
        // The keyboard goes back to our window only when it was ours before the capture; another
        // program that had it keeps it. The window manager raises the window it activates: the
        // restacking after it puts that back too.
        if (window == active)
            requestActivation(window->windowHandle());
        if (!m_returning.contains(window))
            m_returning.append(window);
    }
    restack(stacking, returning);
    if (!m_returning.isEmpty()) {
        m_returnDeadline = std::chrono::steady_clock::now() + kReturnWatch;
        m_returnPoll.start();
    }
}

void OwnWindowHider::watchReturns()
{
    // A window taken down and put up again before the window manager has caught up can be let go
    // of after our request to show it: the window manager withdraws it on the unmapping it sees
    // late, and drops the mapping that came before it was done. Qt counts the window shown, and
    // an alert or panel among them would hold the whole program without being seen. Mapping it
    // again brings it back; a request the window manager has yet to serve is not harmed by one
    // more.
    m_returning.removeIf([this](const QPointer<QWidget> &window) {
        if (!window || !window->isVisible() || m_hidden.contains(window))
            return true;
        const std::optional<quint32> id = windowID(window);
        if (!id)
            return true;
        switch (topLevelState(*id)) {
        case TopLevelState::mapped:
            return true;
        case TopLevelState::withdrawn:
            mapTopLevel(*id);
            return false;
        case TopLevelState::heldByWindowManager:
            return false;
        }
        return true;
    });
    if (m_returning.isEmpty() || std::chrono::steady_clock::now() >= m_returnDeadline) {
        m_returning.clear();
        m_returnPoll.stop();
    }
}

void OwnWindowHider::restack(const QList<quint32> &stacking, const QList<quint32> &returning) const
{
    if (returning.isEmpty())
        return;
    // Every window from the lowest one returning up is raised again in its turn: raising is all a
    // window manager surely does, and ours could not go beneath another program's window otherwise.
    const QList<quint32> order = stackingWithReturning(stacking, stackingNow(), returning);
    const auto lowest
        = std::find_if(order.begin(), order.end(), [&returning](quint32 window) { return returning.contains(window); });
    if (lowest != order.end())
        raiseInOrder(order.mid(lowest - order.begin()));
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
