#include "Capture/PinnedScreenshotController.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyleHints>
#include <QWheelEvent>
#include <QWindow>

#include "Editor/EditorWindowController.h"
#include "Export/ExportFormat.h"
#include "Platform/Settings.h"
#include "Sharing/ExportService.h"
#include "Platform/Compositor.h"
#include "Platform/KeyboardFocus.h"
#include "Widgets/CaptureToast.h"

namespace glimark {

namespace {

constexpr qreal kCornerRadius = 8;
constexpr qreal kMinimumOpacity = 0.2;

int rounded(qreal value)
{
    return int(std::lround(value));
}

QScreen *screenFor(std::optional<QRect> near)
{
    if (near) {
        for (QScreen *screen : QGuiApplication::screens()) {
            if (screen->geometry().intersects(*near))
                return screen;
        }
    }
    if (QScreen *screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

} // namespace

// ---- window

PinnedScreenshotWindow::PinnedScreenshotWindow(
    PinnedScreenshotController &controller, const QImage &image, const QRect &rect, QSize minimum)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_controller(controller)
    , m_image(image)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground, compositorRunning());
    setWindowTitle(tr("Pinned screenshot"));
    setAccessibleName(tr("Pinned screenshot"));
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(minimum);
    setGeometry(rect);
}

void PinnedScreenshotWindow::setLocked(bool locked)
{
    if (locked == m_isLocked)
        return;
    m_isLocked = locked;
    // Set on the native window, which empties or restores its input region in place. The
    // widget's own setter would re-create the window hidden, and showing it again races the window
    // manager, which may map it without "above", behind the windows it should float over.
    const Qt::WindowFlags flags = windowFlags().setFlag(Qt::WindowTransparentForInput, locked);
    overrideWindowFlags(flags);
    if (QWindow *window = windowHandle())
        window->setFlags(flags);
    if (locked)
        m_dragOffset.reset();
}

qreal PinnedScreenshotController::resizedWidth(qreal currentWidth, qreal factor, qreal minimumWidth, qreal largestWidth)
{
    return std::clamp(currentWidth * factor, minimumWidth, std::max(minimumWidth, largestWidth));
}

void PinnedScreenshotWindow::resizeBy(qreal factor)
{
    const QSizeF points = m_image.deviceIndependentSize();
    const qreal aspect = points.width() / points.height();
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const qreal largest = screen ? screen->availableGeometry().width() : 4000;
    const qreal width = PinnedScreenshotController::resizedWidth(geometry().width(), factor, minimumWidth(), largest);
    QRect frame(0, 0, rounded(width), std::max(1, rounded(width / aspect)));
    frame.moveCenter(geometry().center());
    setGeometry(frame);
}

void PinnedScreenshotWindow::copyImage()
{
    ExportService *exports = m_controller.m_exports;
    if (exports && exports->copyImage(m_image) && m_controller.m_toast)
        m_controller.m_toast->present(tr("Copied to clipboard"), 1.3);
}

void PinnedScreenshotWindow::saveImage()
{
    if (ExportService *exports = m_controller.m_exports)
        exports->save(m_image, storedExportFormat(m_controller.m_settings));
}

void PinnedScreenshotWindow::openInEditor()
{
    EditorOpenOptions options;
    options.title = tr("Untitled");
    options.appliesRememberedFrame = true;
    if (m_controller.m_editors)
        m_controller.m_editors->open(m_image, options);
}

void PinnedScreenshotWindow::setOpacityPercent(int percent)
{
    setWindowOpacity(percent / 100.0);
}

void PinnedScreenshotWindow::actualSize()
{
    const QSizeF points = m_image.deviceIndependentSize();
    const qreal largest = PinnedScreenshotController::kLargestWindowPixels / std::max(devicePixelRatioF(), 1.0);
    const QSize size(
        std::clamp(rounded(points.width()), 1, int(largest)), std::clamp(rounded(points.height()), 1, int(largest)));
    QRect frame(QPoint(), size);
    frame.moveCenter(geometry().center());
    setMinimumSize(minimumSize().boundedTo(size));
    setGeometry(frame);
}

void PinnedScreenshotWindow::lock()
{
    setLocked(true);
    m_controller.lockChanged(this);
}

void PinnedScreenshotWindow::closePin()
{
    m_controller.close(this);
}

QMenu *PinnedScreenshotWindow::contextMenu()
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Copy"), this, &PinnedScreenshotWindow::copyImage);
    menu->addAction(tr("Save…"), this, &PinnedScreenshotWindow::saveImage);
    menu->addAction(tr("Open in Editor"), this, &PinnedScreenshotWindow::openInEditor);
    menu->addSeparator();
    QMenu *opacity = menu->addMenu(tr("Opacity"));
    const int current = rounded(windowOpacity() * 100);
    for (int percent : { 100, 75, 50, 25 }) {
        QAction *item = opacity->addAction(
            QLocale().toString(percent) + QLocale().percent(), this, [this, percent] { setOpacityPercent(percent); });
        item->setCheckable(true);
        item->setChecked(percent == current);
    }
    menu->addAction(tr("Actual Size"), this, &PinnedScreenshotWindow::actualSize);
    menu->addAction(tr("Let Clicks Pass Through"), this, &PinnedScreenshotWindow::lock);
    menu->addSeparator();
    menu->addAction(tr("Close"), this, &PinnedScreenshotWindow::closePin);
    return menu;
}

void PinnedScreenshotWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF fitted = m_image.deviceIndependentSize().scaled(QSizeF(size()), Qt::KeepAspectRatio);
    QRectF target(QPointF(), fitted);
    target.moveCenter(QRectF(rect()).center());
    if (compositorRunning()) {
        QPainterPath shape;
        shape.addRoundedRect(target, kCornerRadius, kCornerRadius);
        painter.setClipPath(shape);
    }
    painter.drawImage(target, m_image);
}

void PinnedScreenshotWindow::mousePressEvent(QMouseEvent *event)
{
    // A pin is shown without the focus: a click gives it the keyboard, so Escape, Ctrl+C and
    // Ctrl+W work at once.
    takeKeyboardFocus(windowHandle(), event->timestamp());
    m_lastPress = event->timestamp();
    if (event->button() == Qt::LeftButton)
        m_dragOffset = event->globalPosition().toPoint() - pos();
}

// The pin follows the pointer itself rather than through the window manager's move: a move the
// window manager starts after a quick click has already ended never ends, and holds the keyboard.
void PinnedScreenshotWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragOffset && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - *m_dragOffset);
}

void PinnedScreenshotWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragOffset.reset();
}

void PinnedScreenshotWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt pairs two quick clicks at one spot whichever window had the first: a pin shown where
    // another was clicked a moment ago gets its first click as the second of a double click, in
    // place of the press.
    const quint64 interval = quint64(std::max(QGuiApplication::styleHints()->mouseDoubleClickInterval(), 0));
    if (!m_lastPress || event->timestamp() - *m_lastPress > interval) {
        mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton)
        openInEditor();
}

void PinnedScreenshotWindow::wheelEvent(QWheelEvent *event)
{
    // A trackpad reports pixels, a wheel notches of 120.
    const qreal change
        = !event->pixelDelta().isNull() ? event->pixelDelta().y() / 200.0 : event->angleDelta().y() / 120.0 / 20.0;
    setWindowOpacity(std::clamp(windowOpacity() + change, kMinimumOpacity, 1.0));
    event->accept();
}

void PinnedScreenshotWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::ControlModifier && (event->key() == Qt::Key_C || event->key() == Qt::Key_W)) {
        if (event->key() == Qt::Key_C)
            copyImage();
        else
            closePin();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        closePin();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PinnedScreenshotWindow::contextMenuEvent(QContextMenuEvent *event)
{
    contextMenu()->popup(
        event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(rect().center()));
}

// Closed from outside its own keys and menu (Close Window, the window manager): the controller
// lets it go too, so the counts and the menus' pinned items stay right.
void PinnedScreenshotWindow::closeEvent(QCloseEvent *event)
{
    closePin();
    event->accept();
}

bool PinnedScreenshotWindow::event(QEvent *event)
{
    if (event->type() == QEvent::NativeGesture) {
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            resizeBy(gesture->value() + 1);
            return true;
        }
    }
    return QWidget::event(event);
}

// ---- controller

QRect PinnedScreenshotController::placement(
    QSizeF imagePoints, std::optional<QRect> near, const QRect &visible, int pinnedCount)
{
    const qreal scale
        = std::min({ 1.0, visible.width() * 0.5 / imagePoints.width(), visible.height() * 0.5 / imagePoints.height() });
    const QSize size(
        std::max(1, rounded(imagePoints.width() * scale)), std::max(1, rounded(imagePoints.height() * scale)));
    const QPointF centre = near ? QRectF(*near).center() : QRectF(visible).center();
    const int step = kCascadeStep * (pinnedCount % kCascadeLength);
    // Each further pin moves right and down.
    int x = rounded(centre.x() - size.width() / 2.0) + step;
    int y = rounded(centre.y() - size.height() / 2.0) + step;
    x = std::min(std::max(x, visible.left()), visible.left() + visible.width() - size.width());
    y = std::min(std::max(y, visible.top()), visible.top() + visible.height() - size.height());
    return QRect(QPoint(x, y), size);
}

QSize PinnedScreenshotController::minimumSize(QSizeF imagePoints, QSize initial, QSize visible)
{
    const qreal k = kMinimumShortSide / std::max(std::min(imagePoints.width(), imagePoints.height()), 1.0);
    QSizeF minimum(imagePoints.width() * k, imagePoints.height() * k);
    // A long thin capture would otherwise ask for a window thousands of points wide: never more
    // than the pin starts at, nor than the screen.
    const qreal cap = std::min({ 1.0, initial.width() / minimum.width(), initial.height() / minimum.height(),
        visible.width() / minimum.width(), visible.height() / minimum.height() });
    minimum *= cap;
    return QSize(std::max(1, rounded(minimum.width())), std::max(1, rounded(minimum.height())));
}

PinnedScreenshotController::PinnedScreenshotController(
    Settings &settings, ExportService *exports, CaptureToast *toast, EditorWindowController *editors, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_exports(exports)
    , m_toast(toast)
    , m_editors(editors)
{ }

PinnedScreenshotController::~PinnedScreenshotController()
{
    for (const QPointer<PinnedScreenshotWindow> &window : m_windows)
        delete window.data();
}

void PinnedScreenshotController::pin(const QImage &image, std::optional<QRect> near)
{
    const QSizeF points = image.deviceIndependentSize();
    if (!(points.width() > 0 && points.height() > 0))
        return;
    QScreen *screen = screenFor(near);
    if (!screen)
        return;
    const QRect visible = screen->availableGeometry();
    const QRect rect = placement(points, near, visible, int(m_windows.size()));
    auto *window = new PinnedScreenshotWindow(*this, image, rect, minimumSize(points, rect.size(), visible.size()));
    m_windows.emplace_back(window);
    refreshCounts();
    window->show();
    window->raise();
    QAccessibleEvent announcement(window, QAccessible::Alert);
    QAccessible::updateAccessibility(&announcement);
}

std::vector<PinnedScreenshotWindow *> PinnedScreenshotController::windows() const
{
    std::vector<PinnedScreenshotWindow *> list;
    for (const auto &window : m_windows) {
        if (window)
            list.push_back(window);
    }
    return list;
}

void PinnedScreenshotController::close(PinnedScreenshotWindow *window)
{
    const auto it = std::find(m_windows.begin(), m_windows.end(), window);
    if (it == m_windows.end())
        return;
    m_windows.erase(it);
    window->hide();
    window->deleteLater();
    refreshCounts();
}

void PinnedScreenshotController::closeAll()
{
    for (const auto &window : m_windows) {
        if (window) {
            window->hide();
            window->deleteLater();
        }
    }
    m_windows.clear();
    refreshCounts();
}

void PinnedScreenshotController::unlockAll()
{
    for (const auto &window : m_windows) {
        if (window)
            window->setLocked(false);
    }
    refreshCounts();
}

void PinnedScreenshotController::lockChanged(PinnedScreenshotWindow *window)
{
    refreshCounts();
    if (window->isLocked() && m_toast) {
        m_toast->present(tr("Clicks now pass through. To unlock, choose Unlock Pinned Screenshots from the "
                            "Glimark tray icon or the Window menu."),
            kLockToastSeconds);
    }
}

void PinnedScreenshotController::refreshCounts()
{
    std::erase_if(m_windows, [](const auto &window) { return window.isNull(); });
    const int count = int(m_windows.size());
    const int locked
        = int(std::count_if(m_windows.begin(), m_windows.end(), [](const auto &w) { return w->isLocked(); }));
    if (count == m_count && locked == m_lockedCount)
        return;
    m_count = count;
    m_lockedCount = locked;
    // From the first pin on, every alert and panel of ours is looked at as it shows.
    if (count > 0 && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    Q_EMIT countsChanged();
}

bool PinnedScreenshotController::eventFilter(QObject *watched, QEvent *event)
{
    // Sent before the window is mapped, so the window manager stacks it in its layer from the start.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && widget->windowModality() != Qt::NonModal)
            placeAbovePins(widget);
    }
    return QObject::eventFilter(watched, event);
}

// A pin floats above every ordinary window: an alert or panel opening beneath it would leave the
// program waiting for an answer nobody can see.
void PinnedScreenshotController::placeAbovePins(QWidget *window) const
{
    static constexpr char kLifted[] = "glimarkAbovePins";
    const bool lift = m_count > 0;
    const bool lifted = window->property(kLifted).toBool();
    Qt::WindowFlags flags = window->windowFlags();
    if (lift == lifted || (lift && flags.testFlag(Qt::WindowStaysOnTopHint)))
        return;
    flags.setFlag(Qt::WindowStaysOnTopHint, lift);
    // On the native window, which takes the change in place; the widget's own setter would make
    // the window anew, hidden.
    window->overrideWindowFlags(flags);
    if (QWindow *handle = window->windowHandle())
        handle->setFlags(flags);
    window->setProperty(kLifted, lift);
}

} // namespace glimark
