#include "Capture/CaptureOverlay.h"

#include <QAccessible>
#include <QBackingStore>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "Capture/CaptureEngine.h"
#include "Capture/CaptureSelectionView.h"
#include "Capture/LoupeView.h"
#include "Capture/WindowPicker.h"
#include "Platform/Compositor.h"
#include "Platform/ScreenGrabber.h"
#include "Platform/Settings.h"
#include "Platform/WindowMarkers.h"

namespace glimark {

namespace {

// A hidden window stays among the program's windows for a screen reader, even ahead of the one
// the user sees; a popup is left out of them. The overlay's windows wait hidden between sessions,
// so they are typed as popups while hidden and take their own type back to show.
void setListedForScreenReaders(QWidget *host, bool listed)
{
    QWindow *window = host->windowHandle();
    if (!window)
        return;
    const Qt::WindowFlags own = host->windowFlags();
    window->setFlags(listed ? own : (own & ~Qt::WindowType_Mask) | Qt::Popup);
}

} // namespace

CaptureOverlay::CaptureOverlay(ScreenGrabber *grabber, const Settings &settings, QObject *parent)
    : QObject(parent)
    , m_grabber(grabber)
    , m_settings(settings)
{ }

CaptureOverlay::~CaptureOverlay()
{
    closeWindows();
    for (const QPointer<QWidget> &host : std::as_const(m_hosts))
        delete host.data();
}

QWidget *CaptureOverlay::hostFor(QScreen *screen)
{
    for (const QPointer<QWidget> &host : std::as_const(m_hosts)) {
        if (host && host->property("screenName").toString() == screen->name() && !host->isVisible())
            return host;
    }
    auto *host = new QWidget(nullptr,
        Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint
            | Qt::NoDropShadowWindowHint);
    host->setObjectName(QStringLiteral("captureOverlay"));
    markStaysOnTop(host);
    host->setProperty("screenName", screen->name());
    host->setWindowTitle(tr("Capture"));
    // With a still image to paint, every pixel is ours: an opaque window maps much faster.
    if (needsBackdrop())
        host->setAttribute(Qt::WA_OpaquePaintEvent);
    else
        host->setAttribute(Qt::WA_TranslucentBackground);
    host->setAttribute(Qt::WA_NoSystemBackground);
    m_hosts.append(host);
    return host;
}

QList<CaptureSelectionView *> CaptureOverlay::views() const
{
    QList<CaptureSelectionView *> result;
    for (const auto &view : m_views) {
        if (view)
            result.append(view);
    }
    return result;
}

int CaptureOverlay::begin(OverlayMode mode, const std::optional<DisplaySnapshots> &frozen, OverlayCompletion completion)
{
    stopPreparing();
    closeWindows();
    ++m_session;
    // A replaced completion is dropped without a call: the request it belongs to never continues.
    m_completion = std::move(completion);
    m_asideHolds = 0;
    m_frozen = frozen.has_value();
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty()) {
        finish(std::nullopt);
        return m_session;
    }
    const bool showsLoupe = m_settings.value(Setting::showMagnifierWhileSelecting);
    const QList<ScreenDisplay> displays = m_grabber ? m_grabber->displays() : QList<ScreenDisplay>();
    QPointer<CaptureOverlay> self(this);

    for (QScreen *screen : screens) {
        const std::optional<ScreenDisplay> display = CaptureEngine::displayFor(screen, displays);
        const QPoint rootOrigin = display ? display->pixelRect.topLeft() : screen->geometry().topLeft();
        const qreal scale = display ? CaptureEngine::scaleOf(*display) : screen->devicePixelRatio();
        QWidget *host = hostFor(screen);
        auto *view = new CaptureSelectionView(mode, screen, rootOrigin, scale, m_settings, host);
        view->setShowsLoupe(showsLoupe);
        if (frozen && display && frozen->contains(display->id)) {
            view->setSnapshot(frozen->value(display->id));
            view->setBackdrop(frozen->value(display->id));
        }
        QPointer<CaptureSelectionView> weakView(view);
        view->onFinish = [self, weakView](const std::optional<RegionSelection> &selection) {
            if (!self)
                return;
            if (!selection) {
                self->finish(std::nullopt);
                return;
            }
            OverlayResult result;
            result.selection = *selection;
            self->finish(result);
        };
        view->onModeChange = [self](OverlayMode newMode) {
            if (self)
                self->setMode(newMode);
        };
        view->onFullScreen = [self, screen] {
            if (!self)
                return;
            OverlayResult result;
            result.kind = OverlayResult::Kind::fullScreen;
            result.screen = screen;
            self->finish(result);
        };
        view->onConfirm = [self] {
            if (self)
                self->confirm();
        };
        view->onBeginSelection = [self, weakView] {
            if (!self)
                return;
            for (CaptureSelectionView *other : self->views()) {
                if (other != weakView)
                    other->clearSelection();
            }
        };
        view->onAdjustingChange = [self] {
            if (self)
                self->refreshCaptureButton();
        };
        host->setGeometry(screen->geometry());
        view->setGeometry(host->rect());
        view->show();
        setListedForScreenReaders(host, true);
        host->show();
        host->raise();
        m_views.append(view);
    }

    const QPoint pointer = QCursor::pos();
    CaptureSelectionView *key = views().first();
    for (CaptureSelectionView *view : views()) {
        if (view->screen() && view->screen()->geometry().contains(pointer)) {
            key = view;
            break;
        }
    }
    m_barView = key;
    takeKeyboard();
    key->showModeBar();
    setMode(mode);
    for (CaptureSelectionView *view : views())
        view->updateLoupe(view->mapFromGlobal(QCursor::pos().toPointF()));

    QString announcement = tr("Select the area to capture. Drag, or use arrow keys to move and Shift-arrows to "
                              "resize. Press Return to capture, Escape to cancel.")
        + QLatin1Char(' ') + tr("Press 1, 2 or 3 to switch between region, window and full screen.");
    if (showsLoupe)
        announcement += QLatin1Char(' ') + tr("Press C to copy the color under the pointer.");
    key->setAccessibleDescription(announcement);
    QAccessibleEvent event(key, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
    return m_session;
}

void CaptureOverlay::setSnapshots(const DisplaySnapshots &snapshots, int session)
{
    if (session != m_session || !m_completion)
        return;
    const QList<ScreenDisplay> displays = m_grabber ? m_grabber->displays() : QList<ScreenDisplay>();
    for (CaptureSelectionView *view : views()) {
        const std::optional<ScreenDisplay> display = CaptureEngine::displayFor(view->screen(), displays);
        if (!display || !snapshots.contains(display->id))
            continue;
        const QImage still = snapshots.value(display->id);
        if (needsBackdrop() && !m_frozen)
            view->setBackdrop(still);
        view->setSnapshot(still);
    }
}

int CaptureOverlay::setAside()
{
    if (!m_completion)
        return 0;
    if (m_asideHolds++ == 0) {
        // The views stay as they are, with the user's selection, mode and loupe: only their
        // windows leave, and the keyboard goes back to whoever had it.
        for (CaptureSelectionView *view : views()) {
            view->releaseKeyboard();
            view->window()->hide();
            setListedForScreenReaders(view->window(), false);
        }
    }
    return m_session;
}

void CaptureOverlay::bringBack(int session)
{
    if (session != m_session || !m_completion || m_asideHolds == 0 || --m_asideHolds > 0)
        return;
    for (CaptureSelectionView *view : views()) {
        QWidget *host = view->window();
        setListedForScreenReaders(host, true);
        host->show();
        host->raise();
    }
    takeKeyboard();
    for (CaptureSelectionView *view : views())
        view->updateLoupe(view->mapFromGlobal(QCursor::pos().toPointF()));
}

void CaptureOverlay::end()
{
    m_completion = {};
    m_asideHolds = 0;
    closeWindows();
}

void CaptureOverlay::takeKeyboard()
{
    CaptureSelectionView *key = m_barView;
    if (!key)
        return;
    key->window()->activateWindow();
    key->setFocus(Qt::ActiveWindowFocusReason);
    // Override-redirect windows get no focus from the window manager: take the keyboard.
    key->grabKeyboard();
}

bool CaptureOverlay::owns(const QWindow *window) const
{
    if (!window)
        return false;
    for (CaptureSelectionView *view : views()) {
        if (view->window()->windowHandle() == window)
            return true;
    }
    return false;
}

bool CaptureOverlay::needsBackdrop() const
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && !compositorRunning();
}

bool CaptureOverlay::showsInScreenGrabs() const
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void CaptureOverlay::prepare()
{
    if (isOpen() || isPreparing())
        return;
    for (QScreen *screen : QGuiApplication::screens()) {
        QWidget *host = hostFor(screen);
        host->setGeometry(screen->geometry());
        host->winId();
        setListedForScreenReaders(host, false);
        // The buffer's shared memory is made here, in a round trip to the X server, before the
        // caller starts a grab on a worker that would keep the server busy.
        if (QBackingStore *store = host->backingStore())
            store->resize(host->size());
        m_unpainted.append(host);
    }
    QTimer::singleShot(0, this, &CaptureOverlay::paintUnpainted);
}

void CaptureOverlay::paintUnpainted()
{
    // Rows painted in one go, and how long the bands of one turn may take together: a whole 4K
    // screen takes seconds on a busy machine, which the program's other work must not wait for.
    constexpr int kBandRows = 64;
    constexpr qint64 kTurnBudget = 12; // ms
    QElapsedTimer turn;
    turn.start();
    while (!m_unpainted.isEmpty() && !isOpen()) {
        QWidget *host = m_unpainted.first();
        QBackingStore *store = host ? host->backingStore() : nullptr;
        if (!store || host->isVisible()) {
            delete m_sampleView.data();
            m_unpainted.removeFirst();
            m_paintedRows = 0;
            continue;
        }
        const QRect area(QPoint(), host->size());
        if (!m_sampleView) {
            // A session's view with all it draws (a selection and its size, the bar, the loupe),
            // painted into the window's own buffer and never shown: the buffer's pages, and the
            // fonts and icons of the first session, then exist before it.
            QScreen *screen = host->screen();
            for (QScreen *candidate : QGuiApplication::screens()) {
                if (candidate->name() == host->property("screenName").toString())
                    screen = candidate;
            }
            QImage sample(LoupeView::kSampleSide, LoupeView::kSampleSide, QImage::Format_RGB32);
            sample.fill(Qt::gray);
            auto *view = new CaptureSelectionView(
                OverlayMode::region, screen, screen->geometry().topLeft(), 1, m_settings, host);
            view->setGeometry(area);
            view->setShowsLoupe(true);
            view->setSnapshot(sample);
            const qreal side = CaptureSelectionView::kKeyboardStart;
            view->setSelection(QRectF(0, 0, side, side));
            view->setAdjusting(true);
            view->showModeBar();
            view->updateLoupe(QPointF(side / 2, side / 2));
            view->show();
            m_sampleView = view;
            m_paintedRows = 0;
            // Making the view (its bar, its loupe, their fonts and icons) is a turn's work of its own.
            break;
        }
        const QRect band(0, m_paintedRows, area.width(), std::min(kBandRows, area.height() - m_paintedRows));
        if (band.height() > 0) {
            store->beginPaint(band);
            host->render(store->paintDevice(), band.topLeft(), QRegion(band));
            store->endPaint();
            m_paintedRows += band.height();
        }
        if (m_paintedRows >= area.height()) {
            delete m_sampleView.data();
            m_unpainted.removeFirst();
            m_paintedRows = 0;
        }
        if (turn.elapsed() >= kTurnBudget)
            break;
    }
    if (isOpen())
        stopPreparing();
    else if (isPreparing())
        QTimer::singleShot(0, this, &CaptureOverlay::paintUnpainted);
}

void CaptureOverlay::stopPreparing()
{
    delete m_sampleView.data();
    m_unpainted.clear();
    m_paintedRows = 0;
}

void CaptureOverlay::closeWindows()
{
    for (CaptureSelectionView *view : views()) {
        view->releaseKeyboard();
        view->window()->hide();
        setListedForScreenReaders(view->window(), false);
        view->hide();
        // Often called from inside one of the view's own event handlers.
        view->deleteLater();
    }
    m_views.clear();
    m_barView = nullptr;
}

void CaptureOverlay::finish(const std::optional<OverlayResult> &result)
{
    // The completion runs while the windows still show, so the capture can follow them off the
    // screen; one that opens a new session has closed these already.
    OverlayCompletion completion = std::exchange(m_completion, {});
    m_asideHolds = 0;
    const int session = m_session;
    if (completion)
        completion(result);
    if (m_session == session)
        closeWindows();
}

void CaptureOverlay::confirm()
{
    for (CaptureSelectionView *view : views()) {
        if (view->isActiveWindow() || view == m_barView) {
            if (const std::optional<RegionSelection> selection = view->currentResult()) {
                OverlayResult result;
                result.selection = *selection;
                finish(result);
                return;
            }
            break;
        }
    }
    for (CaptureSelectionView *view : views()) {
        if (!view->isAdjusting())
            continue;
        if (const std::optional<RegionSelection> selection = view->currentResult()) {
            OverlayResult result;
            result.selection = *selection;
            finish(result);
        }
        return;
    }
}

void CaptureOverlay::setMode(OverlayMode mode)
{
    for (CaptureSelectionView *view : views())
        view->setMode(mode);
    if (mode != OverlayMode::window || !m_grabber)
        return;
    QPointer<CaptureOverlay> self(this);
    WindowPicker::prepare(*m_grabber, m_workers, this, [self] {
        if (!self)
            return;
        for (CaptureSelectionView *view : self->views()) {
            if (view->mode() == OverlayMode::window)
                view->refreshHover();
        }
    });
}

void CaptureOverlay::refreshCaptureButton()
{
    if (!m_barView)
        return;
    bool anyAdjusting = false;
    for (CaptureSelectionView *view : views())
        anyAdjusting = anyAdjusting || view->isAdjusting();
    m_barView->setCaptureButtonVisible(anyAdjusting);
}

} // namespace glimark
