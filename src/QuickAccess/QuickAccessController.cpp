/*
 * Keeps a list of floating capture cards and takes each one from its appearance to its dismissal.
 * show() puts a card at the front, drops the oldest beyond the limit, places the stack and starts
 * a timer; hovering cancels the timer and leaving starts a shorter one. Cards leave the list
 * through dismiss(), before their window has faded, and the actions hold a shared reference so
 * that the image outlives this step. Items passed in as raw pointers are looked up in the list
 * first, so an action on a card already dismissed does nothing.
 */
#include "QuickAccess/QuickAccessController.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QEasingCurve>
#include <QGuiApplication>
#include <QMimeData>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

#include "Capture/PinnedScreenshotController.h"
#include "Capture/PostCaptureRouter.h"
#include "Editor/EditorWindowController.h"
#include "Platform/Compositor.h"
#include "Platform/ScreenReaderStatus.h"
#include "Platform/Settings.h"
#include "Platform/WorkArea.h"
#include "QuickAccess/QuickAccessView.h"
#include "Sharing/ExportService.h"
#include "Widgets/CaptureToast.h"

namespace glimark {

namespace {

constexpr QSize kLargestThumb { 220, 140 };
constexpr QSize kSmallestThumb { 40, 30 };

// The token can be dropped from inside the timer's own callback, when dismiss() resets
// dismissTimer. That is why the deleter uses deleteLater() and does not destroy a timer that is
// still emitting.
std::shared_ptr<void> timerScheduler(std::chrono::milliseconds delay, std::function<void()> action)
{
    auto *timer = new QTimer;
    timer->setSingleShot(true);
    timer->setInterval(delay);
    QObject::connect(timer, &QTimer::timeout, timer, std::move(action));
    timer->start();
    // Dropping the token stops the timer; a timer that fired is gone with its token too.
    return std::shared_ptr<void>(timer, [](void *object) { static_cast<QTimer *>(object)->deleteLater(); });
}

// screenAt() gives null when the pointer lies on no known screen, hence the primary one as a
// fallback. That can be null as well, and layout() skips a card that has no screen.
QScreen *screenUnderPointer()
{
    if (QScreen *screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

} // namespace

QuickAccessController::QuickAccessController(Settings &settings, Environment environment, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_environment(std::move(environment))
{
    // Each of these three hooks gets a default when empty, so the rest of the class calls them
    // without a check.
    if (!m_environment.scheduler)
        m_environment.scheduler = timerScheduler;
    if (!m_environment.screenReaderActive) {
        // The desktop's own flag: any accessibility client at all would turn on Qt's
        // accessibility, and cards would stay for users who see them perfectly well.
        auto *status = new ScreenReaderStatus(QDBusConnection::sessionBus(), this);
        m_environment.screenReaderActive = [status] { return status->isOn(); };
    }
    // Asked again at each call, so motion follows a compositor that starts or stops while the
    // program runs.
    if (!m_environment.reduceMotion)
        m_environment.reduceMotion = [] { return !compositorRunning(); };
}

// Panels have no parent widget, so the ones still listed are deleted here. A fading card has
// already left the list and deletes itself when its animation ends, without needing the
// controller.
QuickAccessController::~QuickAccessController()
{
    for (const auto &item : m_items)
        delete item->panel.data();
}

// One scale for both sides keeps the proportions, then each side is raised to its minimum. 1920 ×
// 1080 is scaled by 220 / 1920 and gives 220 × 124. 1000 × 20 would give 220 × 4, so its height
// becomes 30 and the frame no longer has the image's shape. An empty size gets the largest frame.
QSize QuickAccessController::thumbSize(QSizeF points)
{
    if (!(points.width() > 0 && points.height() > 0))
        return kLargestThumb;
    const qreal scale
        = std::min({ kLargestThumb.width() / points.width(), kLargestThumb.height() / points.height(), 1.0 });
    return QSize(std::max(int(std::lround(points.width() * scale)), kSmallestThumb.width()),
        std::max(int(std::lround(points.height() * scale)), kSmallestThumb.height()));
}

QuickAccessController::Corner QuickAccessController::corner() const
{
    return m_settings.value(Setting::quickAccessCorner) == u"bottomLeft" ? Corner::bottomLeft : Corner::bottomRight;
}

bool QuickAccessController::reduceMotion() const
{
    return m_environment.reduceMotion();
}

std::vector<QuickAccessItem *> QuickAccessController::items() const
{
    std::vector<QuickAccessItem *> list;
    for (const auto &item : m_items)
        list.push_back(item.get());
    return list;
}

// Compares addresses without reading through the pointer. The shared reference it returns keeps
// the item alive while the caller dismisses it; null means the card is not listed.
std::shared_ptr<QuickAccessItem> QuickAccessController::find(const QuickAccessItem *item) const
{
    const auto it
        = std::find_if(m_items.begin(), m_items.end(), [item](const auto &entry) { return entry.get() == item; });
    return it == m_items.end() ? nullptr : *it;
}

bool QuickAccessController::isQuickAccessWindow(const QWidget *window)
{
    return qobject_cast<const QuickAccessPanel *>(window) != nullptr;
}

// A card that is fading out is still a visible window but no longer live, because dismiss() takes
// it off the list first.
bool QuickAccessController::isLive(const QWidget *window) const
{
    if (!window)
        return false;
    const auto items = this->items();
    return std::any_of(
        items.begin(), items.end(), [window](const QuickAccessItem *item) { return item->panel == window; });
}

void QuickAccessController::show(const QImage &image)
{
    auto item = std::make_shared<QuickAccessItem>();
    item->image = image;
    item->screen = screenUnderPointer();
    auto *panel = new QuickAccessPanel(image, bool(m_environment.copyText), this, item.get());
    item->panel = panel;
    // The panel can report hovering after the item or the controller has gone, so the handler owns
    // neither and checks both.
    std::weak_ptr<QuickAccessItem> weakItem = item;
    QPointer<QuickAccessController> self(this);
    panel->onHover = [self, weakItem](bool inside) {
        if (auto held = weakItem.lock(); held && self)
            self->hoverChanged(held.get(), inside);
    };
    // The newest card goes in front and the surplus leaves from the back: with five cards up, a
    // sixth pushes out the oldest. The loop ends because dismiss() erases its card at once, even
    // when the window is still fading.
    m_items.insert(m_items.begin(), item);
    while (m_items.size() > std::size_t(kMaxItems))
        dismiss(m_items.back().get());
    layout(true, item.get());

    // The card opens without taking the focus, so assistive technology is told of it by an alert.
    QAccessibleEvent announcement(panel, QAccessible::Alert);
    QAccessible::updateAccessibility(&announcement);
    scheduleDismiss(item.get(), kShownDelay);
}

// Stacks the cards upwards from the bottom corner, newest lowest, with a separate stack per
// screen. If the work area ends at y = 1040 and the cards are 180 high, the first has its bottom
// at 1024 and its top at 844, and the next has its bottom at 834. A card whose screen was
// unplugged joins the primary screen's stack.
void QuickAccessController::layout(bool animated, QuickAccessItem *appearing)
{
    const Corner side = corner();
    const bool still = reduceMotion();
    std::map<QScreen *, int> nextBottom; // per screen: the bottom edge of the next card up
    std::map<QScreen *, QRect> areas;
    for (const auto &item : m_items) {
        QScreen *screen = item->screen ? item->screen.data() : QGuiApplication::primaryScreen();
        if (!screen || !item->panel)
            continue;
        QuickAccessPanel *panel = item->panel;
        // Clear of the panels and of the tray, which may reserve no strip of the screen.
        auto area = areas.find(screen);
        if (area == areas.end())
            area = areas.emplace(screen, workArea(screen)).first;
        const QRect visible = area->second;
        const QSize size = panel->size();
        auto found = nextBottom.find(screen);
        // QRect::bottom() and right() name the last pixel inside, so 1 is added to get the edge
        // itself.
        const int bottom = found != nextBottom.end() ? found->second : visible.bottom() + 1 - kMargin;
        const int x
            = side == Corner::bottomLeft ? visible.left() + kMargin : visible.right() + 1 - kMargin - size.width();
        const QPoint target(x, bottom - size.height());
        nextBottom[screen] = target.y() - kGap;

        if (item.get() == appearing) {
            if (still) {
                panel->move(target);
                panel->setWindowOpacity(1);
                panel->show();
                continue;
            }
            // The card starts 40 pixels nearer the side of the screen it belongs to and slides
            // inwards.
            const QPoint start = target + QPoint(side == Corner::bottomLeft ? -kSlideOffset : kSlideOffset, 0);
            panel->move(start);
            panel->setWindowOpacity(0);
            panel->show();
            // Neither animation has a start value, so each begins at the property's present value.
            // The move to `start` and the zero opacity above must therefore come before
            // group->start().
            auto *group = new QParallelAnimationGroup(panel);
            auto *slide = new QPropertyAnimation(panel, "pos", group);
            slide->setDuration(int(kSlideIn.count()));
            slide->setEndValue(target);
            slide->setEasingCurve(QEasingCurve::OutCubic);
            auto *fade = new QPropertyAnimation(panel, "windowOpacity", group);
            fade->setDuration(int(kSlideIn.count()));
            fade->setEndValue(1.0);
            group->start(QAbstractAnimation::DeleteWhenStopped);
        } else if (animated && !still) {
            // Starts from wherever the card is now.
            auto *move = new QPropertyAnimation(panel, "pos", panel);
            move->setDuration(int(kRestack.count()));
            move->setEndValue(target);
            move->start(QAbstractAnimation::DeleteWhenStopped);
        } else {
            panel->move(target);
        }
    }
}

// Replaces any countdown still pending, so a card has at most one.
void QuickAccessController::scheduleDismiss(QuickAccessItem *item, std::chrono::milliseconds delay)
{
    item->dismissTimer.reset();
    // A screen-reader user may need longer than any timer: the card stays until acted on.
    if (m_environment.screenReaderActive())
        return;
    std::weak_ptr<QuickAccessItem> weakItem = find(item);
    QPointer<QuickAccessController> self(this);
    // The card may have been dismissed or hovered by the time this runs. A hovered card is left
    // alone, and leaving it starts a new countdown.
    item->dismissTimer = m_environment.scheduler(delay, [self, weakItem] {
        auto held = weakItem.lock();
        if (self && held && !held->isHovered)
            self->dismiss(held.get());
    });
}

// Leaving gives a fresh 3 seconds, not the rest of the first 6: a card entered at 5.5 seconds and
// left at 9 goes at 12.
void QuickAccessController::hoverChanged(QuickAccessItem *item, bool inside)
{
    if (!find(item))
        return;
    item->isHovered = inside;
    if (inside)
        item->dismissTimer.reset();
    else
        scheduleDismiss(item, kLeftDelay);
}

// Erasing comes first, so a second call for the same card finds nothing and returns. `held` keeps
// the item alive after the list has let go of it.
void QuickAccessController::dismiss(QuickAccessItem *item)
{
    std::shared_ptr<QuickAccessItem> held = find(item);
    if (!held)
        return;
    m_items.erase(std::find(m_items.begin(), m_items.end(), held));
    held->dismissTimer.reset();
    if (QuickAccessPanel *panel = held->panel) {
        // The item lives as long as its panel, so a late click on the leaving card finds nothing.
        auto finish = [panel, held] {
            panel->hide();
            panel->deleteLater();
        };
        // A panel that is not on the screen has nothing to fade, so it is removed directly.
        if (reduceMotion() || !panel->isVisible()) {
            finish();
        } else {
            auto *fade = new QPropertyAnimation(panel, "windowOpacity", panel);
            fade->setDuration(int(kRestack.count()));
            fade->setEndValue(0.0);
            // With the panel as context, `finish` is not called if the panel is destroyed before
            // the fade ends.
            connect(fade, &QPropertyAnimation::finished, panel, finish);
            fade->start(QAbstractAnimation::DeleteWhenStopped);
        }
    }
    // The dismissed card is off the list by now, so the others close the gap while it is still
    // fading.
    layout(true, nullptr);
}

void QuickAccessController::copy(QuickAccessItem *item)
{
    std::shared_ptr<QuickAccessItem> held = find(item);
    if (!held)
        return;
    // Copy is false when the clipboard was not taken: the card stays.
    if (!m_environment.exports || !m_environment.exports->copyImage(held->image))
        return;
    dismiss(item);
    if (m_environment.toast)
        m_environment.toast->present(tr("Copied to clipboard"), 1.3);
}

// The card is dismissed before the router is called; `held` still carries the image.
void QuickAccessController::save(QuickAccessItem *item)
{
    std::shared_ptr<QuickAccessItem> held = find(item);
    if (!held)
        return;
    dismiss(item);
    if (m_environment.router)
        m_environment.router->saveDirectly(held->image);
}

void QuickAccessController::annotate(QuickAccessItem *item)
{
    std::shared_ptr<QuickAccessItem> held = find(item);
    if (!held)
        return;
    dismiss(item);
    EditorOpenOptions options;
    options.title = tr("Untitled");
    options.appliesRememberedFrame = true;
    if (m_environment.editors)
        m_environment.editors->open(held->image, options);
}

// The hook is checked before the dismissal because setCopyText() may have cleared it since the
// button was made. The card then stays.
void QuickAccessController::copyText(QuickAccessItem *item)
{
    std::shared_ptr<QuickAccessItem> held = find(item);
    if (!held || !m_environment.copyText)
        return;
    dismiss(item);
    m_environment.copyText(held->image);
}

void QuickAccessController::pin(QuickAccessItem *item)
{
    std::shared_ptr<QuickAccessItem> held = find(item);
    if (!held)
        return;
    // Read before dismiss(), which may hide the panel at once.
    const std::optional<QRect> near = held->panel ? std::optional<QRect>(held->panel->frameGeometry()) : std::nullopt;
    dismiss(item);
    if (m_environment.pins)
        m_environment.pins->pin(held->image, near);
}

std::unique_ptr<QMimeData> QuickAccessController::dragData(const QImage &image) const
{
    return m_environment.exports ? m_environment.exports->dragProvider(image) : nullptr;
}

void QuickAccessController::close(QuickAccessItem *item)
{
    dismiss(item);
}

} // namespace glimark
