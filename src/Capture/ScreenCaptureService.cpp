#include "Capture/ScreenCaptureService.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtConcurrent>

#include "Capture/CaptureCountdown.h"
#include "Capture/CaptureOverlay.h"
#include "Capture/LastRegion.h"
#include "Capture/PostCaptureRouter.h"
#include "Capture/RegionChooser.h"
#include "Capture/SystemScreenshotWatcher.h"
#include "Capture/WindowPicker.h"
#include "Editor/DocumentOpener.h"
#include "Imaging/ImageFit.h"
#include "Platform/CaptureSound.h"
#include "Platform/ClipboardClaim.h"
#include "Platform/DesktopApplications.h"
#include "Platform/FreedMemory.h"
#include "Platform/Settings.h"
#include "Platform/Translations.h"
#include "Platform/WhenFinished.h"
#include "Widgets/CaptureToast.h"

Q_DECLARE_LOGGING_CATEGORY(lcCapture)

namespace glimark {

namespace {

// How long after the last capture a burst counts as over.
constexpr int kSettleMilliseconds = 3000;

// The texts of this file, under the "CaptureService" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(CaptureService)
};

void showFailureAlert(const QString &detail, SystemScreenshotWatcher *screenshotWatcher)
{
    QMessageBox box(
        QMessageBox::Warning, QApplication::applicationDisplayName(), ScreenCaptureService::failureMessage());
    box.setInformativeText(ScreenCaptureService::failureDetails(detail));
    QPushButton *settings = box.addButton(Text::tr("Open Settings"), QMessageBox::AcceptRole);
    QPushButton *system = box.addButton(Text::tr("Use System Screenshots\u2026"), QMessageBox::ActionRole);
    box.addButton(Text::tr("Close"), QMessageBox::RejectRole);
    box.setDefaultButton(settings);
    box.exec();
    if (box.clickedButton() == system) {
        if (screenshotWatcher)
            screenshotWatcher->enableChoosingFolder();
    } else if (box.clickedButton() == settings) {
        // The X server asks for no permission; what can stop a capture is the session itself.
        QMessageBox::information(nullptr, QApplication::applicationDisplayName(),
            Text::tr("This desktop has no screen-recording permission to grant. Make sure Glimark runs in an X11 "
                     "session (not Wayland) and that no screen-sharing or privacy setting of the desktop blocks it."));
    }
}

} // namespace

ScreenCaptureService::ScreenCaptureService(std::unique_ptr<ScreenGrabber> grabber,
    std::unique_ptr<RegionChooser> chooser, Settings &settings, CaptureToast *toast, QObject *parent)
    : QObject(parent)
    , m_grabber(std::move(grabber))
    , m_chooser(std::move(chooser))
    , m_settings(settings)
    , m_toast(toast)
    , m_hider(m_grabber.get())
{
    setHooks({});
    m_prepareWhenIdle.setSingleShot(true);
    connect(&m_prepareWhenIdle, &QTimer::timeout, this, &ScreenCaptureService::prepareWhenIdle);
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        if (m_grabber)
            m_grabber->releaseSpareBuffers();
        // Handing the pages back takes tens of milliseconds after a large capture: not on this
        // thread, which may have a paste of that capture to answer.
        m_workers.start(&returnFreedMemory);
    });
    m_hider.setExtraWindows([this] {
        QList<QWidget *> extra;
        if (QWidget *toast = m_toast ? m_toast->currentToast() : nullptr)
            extra.append(toast);
        return extra;
    });
}

ScreenCaptureService::~ScreenCaptureService()
{
    CaptureCountdown::endUsing(&m_hider);
}

std::unique_ptr<ScreenCaptureService> ScreenCaptureService::createDefault(Settings &settings, CaptureToast &toast)
{
    CaptureEngine::registerDefaults(settings);
    std::unique_ptr<ScreenGrabber> grabber = ScreenGrabber::createDefault();
    auto overlay = std::make_unique<CaptureOverlay>(grabber.get(), settings);
    return std::make_unique<ScreenCaptureService>(std::move(grabber), std::move(overlay), settings, &toast);
}

void ScreenCaptureService::setHooks(Hooks hooks)
{
    if (!hooks.showFailure) {
        hooks.showFailure = [this](const QString &detail) { showFailureAlert(detail, m_hooks.screenshotWatcher); };
    }
    if (!hooks.beep)
        hooks.beep = [] { QApplication::beep(); };
    if (!hooks.playSound)
        hooks.playSound = [] { CaptureSound::play(); };
    m_hooks = std::move(hooks);
}

QString ScreenCaptureService::failureMessage()
{
    return Text::tr("Couldn't capture the screen");
}

QString ScreenCaptureService::failureDetails(const QString &detail)
{
    return Text::tr(
               "If this is the first time with this version, make sure Glimark runs in an X11 session and that the "
               "desktop's screen-sharing or privacy settings allow it to read the screen, then restart the app.")
        + QStringLiteral("\n\n")
        + Text::tr(
            "Can't capture this way? Keep using the desktop's own screenshot key (Print) and Glimark will open each "
            "screenshot in the editor, or paste a screenshot with Ctrl+Shift+N.")
        + QStringLiteral("\n\n") + Text::tr("Detail:") + QLatin1Char(' ') + detail;
}

void ScreenCaptureService::prepare()
{
    if (!m_grabber || m_prepareWhenIdle.isActive())
        return;
    // Once the start is over, its windows shown and an image it was given on screen: neither its
    // time nor its memory carries this. Nor does a search typed into the start window.
    m_sinceInput.start();
    m_prepareWhenIdle.start(kPrepareDelay);
    qApp->installEventFilter(this);
}

void ScreenCaptureService::prepareWhenIdle()
{
    // Someone at a window of ours may type any moment; someone elsewhere hardly.
    const int pause = QGuiApplication::focusWindow() ? kPrepareDelayWhileFocused : kPrepareDelay;
    if (const qint64 left = pause - m_sinceInput.elapsed(); left > 0) {
        // Looked at again within the shorter pause, which applies as soon as the user leaves.
        m_prepareWhenIdle.start(int(std::min<qint64>(left, kPrepareDelay)));
        return;
    }
    qApp->removeEventFilter(this);
    m_chooser->prepare();
    // One grab of the main display, thrown away: its buffer is kept for the first real
    // capture, and the X server has already mapped it.
    ScreenGrabber *grabber = m_grabber.get();
    (void)QtConcurrent::run(&m_workers, [grabber] {
        if (const std::optional<ScreenDisplay> display = CaptureEngine::mainDisplay(grabber->displays()))
            CaptureEngine::captureDisplay(*grabber, *display);
    });
}

bool ScreenCaptureService::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        m_sinceInput.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// The entry points

void ScreenCaptureService::capture(CaptureMode mode, CaptureSink sink)
{
    noteSourceApp();
    // The overlay has one session and a newer request replaces an older one. Requests are counted
    // as they come: their access checks run side by side and may end in any order, and an older
    // one ending last must not open the overlay again after the newest was answered.
    const quint64 request = mode == CaptureMode::fullScreen ? 0 : ++m_overlayRequests;
    withScreenCaptureAccess([this, mode, sink, request](bool) {
        if (request != 0 && request != m_overlayRequests)
            return;
        takeOver();
        if (request != 0)
            endWaitingOverlay();
        m_hider.hide();
        switch (mode) {
        case CaptureMode::region:
            captureWithOverlay(OverlayMode::region, sink, request);
            break;
        case CaptureMode::window:
            captureWithOverlay(OverlayMode::window, sink, request);
            break;
        case CaptureMode::fullScreen:
            captureFullScreen(std::nullopt, sink);
            break;
        }
    });
}

void ScreenCaptureService::quickCapture(CaptureMode mode, CaptureSink sink)
{
    capture(mode, sink);
}

void ScreenCaptureService::captureFrontWindow(CaptureSink sink)
{
    noteSourceApp();
    withScreenCaptureAccess([this, sink](bool tookOver) {
        // Hides nothing itself; what an earlier request it takes over left hidden comes back at its end.
        const bool restores = takeOver() || tookOver;
        delayStep(captureDelay(), restores ? std::function<void()>([this] { restoreOwnWindows(); }) : nullptr,
            [this, sink, restores] { later([this, sink, restores] { deliverFrontWindow(sink, restores); }); });
    });
}

void ScreenCaptureService::captureFullScreen(std::optional<quint32> displayID)
{
    noteSourceApp();
    withScreenCaptureAccess([this, displayID](bool) {
        takeOver();
        m_hider.hide();
        captureFullScreen(displayID, CaptureSink::editor);
    });
}

void ScreenCaptureService::captureLastRegion()
{
    const std::optional<RegionSelection> region = loadLastRegion();
    if (!region) {
        m_hooks.beep();
        return;
    }
    noteSourceApp();
    withScreenCaptureAccess([this, region = *region](bool) {
        takeOver();
        m_hider.hide();
        delayStep(
            captureDelay(), [this] { restoreOwnWindows(); },
            [this, region] { later([this, region] { deliverCropped(region, CaptureSink::editor); }); });
    });
}

void ScreenCaptureService::openImage()
{
    if (m_hooks.opener)
        m_hooks.opener->openFromPanel();
}

void ScreenCaptureService::openFromClipboard()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QImage image = clipboard ? clipboard->image() : QImage();
    if (image.isNull()) {
        if (m_toast)
            m_toast->present(Text::tr("No image on the clipboard"), 1.3);
        return;
    }
    if (m_hooks.router)
        m_hooks.router->openInEditor(image, Text::tr("Pasted image"));
}

bool ScreenCaptureService::hasLastRegion() const
{
    return loadLastRegion().has_value();
}

std::optional<RegionSelection> ScreenCaptureService::loadLastRegion() const
{
    const QList<ScreenDisplay> displays = m_grabber ? m_grabber->displays() : QList<ScreenDisplay>();
    return LastRegion::load(m_settings, [&displays](quint32 id) -> QScreen * {
        for (const ScreenDisplay &display : displays) {
            if (display.id == id)
                return CaptureEngine::screenFor(display);
        }
        return nullptr;
    });
}

// The steps

void ScreenCaptureService::noteSourceApp()
{
    // A window class resolves to the same name all run long; the .desktop files are read once.
    static QHash<QString, QString> names;
    std::optional<QString> name;
    const std::optional<ScreenWindow> active = m_grabber ? m_grabber->activeWindow() : std::nullopt;
    if (active && active->pid != QCoreApplication::applicationPid()) {
        // Named in the interface's language, as the desktop's menus name it for that language.
        const QString locale = DesktopApplications::nameLocale(
            Translations::installedCode(), DesktopApplications::systemMessageLocale());
        const QString key = active->wmClass + QLatin1Char('\n') + active->wmInstance + QLatin1Char('\n') + locale;
        auto it = names.constFind(key);
        if (it == names.constEnd()) {
            const std::optional<QString> resolved
                = DesktopApplications::nameForWindowClass(active->wmClass, active->wmInstance, {}, locale);
            it = names.insert(key, resolved.value_or(QString()));
        }
        if (!it->isEmpty())
            name = *it;
    }
    setSourceAppName(name);
}

void ScreenCaptureService::withScreenCaptureAccess(std::function<void(bool tookOver)> body)
{
    // A countdown still running is an earlier request's, which this one replaces the moment it
    // comes: on a busy machine the access check can outlast the countdown, which would then
    // capture after all.
    const bool tookOver = takeOver();
    const quint64 request = ++m_requests;
    const auto turnedAway = [this, tookOver, request] {
        // What the replaced request hid comes back now, or at the end of a newer request.
        if (tookOver) {
            if (request == m_requests)
                restoreOwnWindows();
            else
                m_leftHidden = true;
        }
        if (m_hooks.showOnboarding)
            m_hooks.showOnboarding();
    };
    if (!m_grabber) {
        later(turnedAway);
        return;
    }
    ScreenGrabber *grabber = m_grabber.get();
    // The capture begins on a later turn, after the caller has returned.
    ++m_steps;
    whenFinished(QtConcurrent::run(&m_workers, [grabber] { return CaptureEngine::probeScreenCaptureAccess(*grabber); }),
        this, [this, body = std::move(body), tookOver, turnedAway](bool allowed) {
            --m_steps;
            later([body, allowed, tookOver, turnedAway] {
                if (!allowed) {
                    turnedAway();
                    return;
                }
                body(tookOver);
            });
        });
}

void ScreenCaptureService::captureWithOverlay(OverlayMode mode, CaptureSink sink, quint64 request)
{
    // A request overtaken before its overlay opens ends where it is, holding nothing, and leaves
    // our windows to the newer one to bring back.
    if (!m_settings.value(Setting::freezeScreenWhileSelecting)) {
        const bool showsLoupe = m_settings.value(Setting::showMagnifierWhileSelecting);
        if (m_chooser->needsBackdrop() || (showsLoupe && m_chooser->showsInScreenGrabs())) {
            // The still image comes first: the overlay may paint the screen itself, and a grab
            // taken while it is open would give the loupe the dimming instead of the screen. The
            // capture is still taken live after the selection.
            stillImagesFor(request, [this, mode, sink](const std::optional<DisplaySnapshots> &snapshots) {
                const int session = openOverlay(mode, sink, std::nullopt);
                if (snapshots)
                    m_chooser->setSnapshots(*snapshots, session);
            });
            return;
        }
        later([this, request, mode, sink, showsLoupe] {
            if (request != m_overlayRequests)
                return;
            const int session = openOverlay(mode, sink, std::nullopt);
            if (!showsLoupe)
                return;
            stillImagesFor(request, [this, session](const std::optional<DisplaySnapshots> &snapshots) {
                if (snapshots)
                    m_chooser->setSnapshots(*snapshots, session);
            });
        });
        return;
    }
    delayStep(
        captureDelay(), [this] { restoreOwnWindows(); },
        [this, request, mode, sink] {
            later([this, request, mode, sink] {
                stillImagesFor(request, [this, mode, sink](const std::optional<DisplaySnapshots> &snapshots) {
                    if (snapshots && !snapshots->isEmpty())
                        openOverlay(mode, sink, snapshots);
                    else
                        openOverlay(mode, sink, std::nullopt);
                });
            });
        });
}

void ScreenCaptureService::stillImagesFor(quint64 request, std::function<void(std::optional<DisplaySnapshots>)> then)
{
    if (request != m_overlayRequests)
        return;
    if (m_takingStillImages) {
        // Whoever waited before is overtaken by this request, and never takes its turn.
        m_nextStillImages = { request, std::move(then) };
        return;
    }
    m_takingStillImages = true;
    takeSnapshots([this, request, then = std::move(then)](const std::optional<DisplaySnapshots> &snapshots) {
        m_takingStillImages = false;
        if (m_nextStillImages.then) {
            // A newer request came while these were taken: they are of no use to it, which
            // takes its own once these are let go.
            StillImagesTurn next = std::exchange(m_nextStillImages, {});
            later([this, next = std::move(next)]() mutable { stillImagesFor(next.request, std::move(next.then)); });
            return;
        }
        if (request == m_overlayRequests)
            then(snapshots);
    });
}

void ScreenCaptureService::takeSnapshots(std::function<void(std::optional<DisplaySnapshots>)> then)
{
    // Our hidden windows must have left the screen: the X server cannot leave them out of a grab.
    whenHiddenWindowsGone([this, then = std::move(then)] {
        ScreenGrabber *grabber = m_grabber.get();
        ++m_steps;
        whenFinished(QtConcurrent::run(&m_workers, [grabber] { return CaptureEngine::snapshotDisplays(*grabber); }),
            this, [this, then](const std::optional<DisplaySnapshots> &snapshots) {
                --m_steps;
                then(snapshots);
            });
    });
}

int ScreenCaptureService::openOverlay(OverlayMode mode, CaptureSink sink, const std::optional<DisplaySnapshots> &frozen)
{
    QPointer<ScreenCaptureService> self(this);
    return m_chooser->begin(mode, frozen, [self, sink, frozen](const std::optional<OverlayResult> &result) {
        if (self)
            self->overlayFinished(result, sink, frozen);
    });
}

void ScreenCaptureService::overlayFinished(
    const std::optional<OverlayResult> &result, CaptureSink sink, const std::optional<DisplaySnapshots> &frozen)
{
    if (!result) {
        later([this] { restoreOwnWindows(); });
        return;
    }
    // The overlay leaves the screen right after this call; a live grab waits for that as it waits
    // for our own windows.
    m_hider.follow(overlayWindows());
    if (result->kind == OverlayResult::Kind::fullScreen) {
        const std::optional<quint32> id = displayID(result->screen);
        if (id && frozen && frozen->contains(*id)) {
            const qreal width = result->screen ? result->screen->geometry().width() : 0;
            const QImage still = frozen->value(*id);
            later([this, still, width, sink] {
                deliverFrozen(CaptureEngine::image(still, width > 0 ? still.width() / width : 1), sink);
            });
            return;
        }
        captureFullScreen(id, sink);
        return;
    }

    const RegionSelection selection = result->selection;
    const std::optional<quint32> id = displayID(selection.screen);
    if (!selection.window)
        LastRegion::save(m_settings, selection, id);
    if (!selection.window && id && frozen && frozen->contains(*id)) {
        const QImage still = frozen->value(*id);
        later([this, still, selection, sink] {
            const qreal width = selection.screen ? selection.screen->geometry().width() : 0;
            const std::optional<QImage> cut = CaptureEngine::crop(still, selection.rect, width);
            if (!cut) {
                restoreOwnWindows();
                handle(description(CaptureEngineError::cropFailed));
                return;
            }
            deliverFrozen(*cut, sink);
        });
        return;
    }
    const int delay = frozen ? 0 : captureDelay();
    later([this, delay, selection, sink] {
        delayStep(
            delay, [this] { restoreOwnWindows(); },
            [this, selection, sink] { later([this, selection, sink] { deliverCropped(selection, sink); }); });
    });
}

void ScreenCaptureService::captureFullScreen(std::optional<quint32> displayID, CaptureSink sink)
{
    later([this, displayID, sink] {
        delayStep(
            captureDelay(), [this] { restoreOwnWindows(); },
            [this, displayID, sink] { later([this, displayID, sink] { deliverFullScreen(displayID, sink); }); });
    });
}

bool ScreenCaptureService::takeOver()
{
    // A countdown still running is an earlier request's, which this one replaces: it ends at once,
    // before this request opens its overlay or takes its image, and neither its capture nor its
    // cancel action ever runs. The windows it hid stay hidden and come back at this request's end.
    const bool leftHidden = std::exchange(m_leftHidden, false) && m_hider.hasHidden();
    CaptureCountdown *running = CaptureCountdown::current();
    if (!running || !running->uses(&m_hider))
        return leftHidden;
    // The badge leaves the screen before anything this request takes from it.
    if (QWidget *badge = running->badge())
        m_hider.follow({ badge });
    CaptureCountdown::endUsing(&m_hider);
    return m_hider.hasHidden();
}

void ScreenCaptureService::endWaitingOverlay()
{
    // This request replaces it, as its overlay would when it opens. It goes now, before this
    // request takes still images of the screen, which would otherwise hold its dimming. The
    // request it belongs to never continues; what that request hid comes back at this one's end.
    m_hider.follow(overlayWindows());
    m_chooser->end();
}

QList<QWidget *> ScreenCaptureService::overlayWindows() const
{
    QList<QWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && m_chooser->owns(widget->windowHandle()))
            windows.append(widget);
    }
    return windows;
}

void ScreenCaptureService::delayStep(int seconds, std::function<void()> cancelled, std::function<void()> then)
{
    CaptureCountdown::run(seconds, std::move(cancelled), std::move(then), &m_hider);
}

// The deliveries

void ScreenCaptureService::deliverCropped(const RegionSelection &selection, CaptureSink sink)
{
    whenHiddenWindowsGone([this, selection, sink] {
        ScreenGrabber *grabber = m_grabber.get();
        const QList<ScreenDisplay> displays = grabber->displays();
        if (selection.window) {
            const ScreenWindow window = *selection.window;
            const auto options = CaptureEngine::windowCaptureOptions(m_settings, window, displays);
            offThread(
                true,
                [grabber, window, options] { return CaptureEngine::captureWindowImage(*grabber, window, options); },
                [this, sink](const CaptureImage &taken) { delivered(taken, sink, true); });
            return;
        }
        std::optional<ScreenDisplay> display = CaptureEngine::displayFor(selection.screen, displays);
        if (!display)
            display = CaptureEngine::mainDisplay(displays);
        if (!display) {
            withImageSlot(false, [this, sink] {
                delivered({ {}, description(CaptureEngineError::noDisplay) }, sink, true);
            });
            return;
        }
        // Whole points first, then the display's pixels: an area never covers half a point.
        const qreal scale = CaptureEngine::scaleOf(*display);
        const QRectF aligned = CaptureEngine::pixelAligned(selection.rect, 1);
        const QRect pixels
            = QRectF(aligned.x() * scale, aligned.y() * scale, aligned.width() * scale, aligned.height() * scale)
                  .toRect()
                  .translated(display->pixelRect.topLeft());
        offThread(
            true, [grabber, pixels] { return CaptureEngine::captureRootRect(*grabber, pixels); },
            [this, sink, aligned, scale](CaptureImage taken) {
                if (taken.ok()) {
                    qreal imageScale = aligned.width() > 0 ? std::round(taken.image.width() / aligned.width()) : scale;
                    taken.image = CaptureEngine::image(taken.image, std::max<qreal>(imageScale, 1));
                }
                delivered(taken, sink, true);
            });
    });
}

void ScreenCaptureService::deliverFullScreen(std::optional<quint32> displayID, CaptureSink sink)
{
    const QList<ScreenDisplay> displays = m_grabber->displays();
    std::optional<ScreenDisplay> display;
    for (const ScreenDisplay &candidate : displays) {
        if (displayID && candidate.id == *displayID) {
            display = candidate;
            break;
        }
    }
    if (!display)
        display = CaptureEngine::mainDisplay(displays);
    if (!display) {
        withImageSlot(false, [this, sink] {
            delivered({ {}, description(CaptureEngineError::noDisplay) }, sink, true);
        });
        return;
    }
    whenHiddenWindowsGone([this, display = *display, sink] {
        ScreenGrabber *grabber = m_grabber.get();
        const qreal scale = CaptureEngine::screenFor(display) ? CaptureEngine::scaleOf(display) : 1.0;
        offThread(
            true, [grabber, display] { return CaptureEngine::captureDisplay(*grabber, display); },
            [this, sink, scale](CaptureImage taken) {
                if (taken.ok())
                    taken.image = CaptureEngine::image(taken.image, scale);
                delivered(taken, sink, true);
            });
    });
}

void ScreenCaptureService::deliverFrozen(const QImage &image, CaptureSink sink)
{
    // Taken before the overlay opened: it holds its image whatever the others hold.
    ++m_imagesHeld;
    restoreOwnWindows();
    if (m_settings.value(Setting::captureSound))
        m_hooks.playSound();
    route(image, sink);
    whenKept(sink);
}

void ScreenCaptureService::deliverFrontWindow(CaptureSink sink, bool restores)
{
    ScreenGrabber *grabber = m_grabber.get();
    const qint64 ownPid = QCoreApplication::applicationPid();
    const QList<ScreenDisplay> displays = grabber->displays();
    const bool shadow = m_settings.value(Setting::windowCaptureShadow);
    const bool transparent = m_settings.value(Setting::windowCaptureTransparentBackground);
    ++m_steps;
    whenFinished(QtConcurrent::run(&m_workers,
                     [grabber, ownPid] { return WindowPicker::pickable(grabber->windowsFrontToBack(), ownPid); }),
        this, [this, grabber, displays, shadow, transparent, sink, restores](const QList<ScreenWindow> &windows) {
            --m_steps;
            if (windows.isEmpty()) {
                if (restores)
                    restoreOwnWindows();
                handle(description(CaptureEngineError::noFrontWindow));
                return;
            }
            const ScreenWindow window = windows.first();
            auto options = CaptureEngine::windowCaptureOptions(m_settings, window, displays);
            options.shadow = shadow;
            options.transparentBackground = transparent;
            offThread(
                false,
                [grabber, window, options] { return CaptureEngine::captureWindowImage(*grabber, window, options); },
                [this, sink, restores](const CaptureImage &taken) { delivered(taken, sink, restores); });
        });
}

// Our windows come back before the sound and the routing, so a window or alert the routing
// opens is not hidden again.
void ScreenCaptureService::delivered(const CaptureImage &capture, CaptureSink sink, bool restores)
{
    // No area beyond the bounds is taken (CaptureEngine), but a window grows by its shadow: a
    // capture the editor and the history could not keep goes nowhere and says why.
    CaptureImage taken = capture;
    if (taken.ok() && !fitsImageBounds(taken.image.size()))
        taken = { {}, imageTooLargeText() };
    // The clipboard gets the image before our windows come back: showing them again takes a
    // while, and the offer opens no window that they could cover.
    std::optional<bool> offered;
    if (taken.ok() && sink == CaptureSink::clipboard && m_hooks.router)
        offered = m_hooks.router->offerOnClipboard(taken.image);
    if (restores)
        restoreOwnWindows();
    if (!taken.ok()) {
        // The alert waits for the user while other captures go on: the next one takes its turn
        // from inside it, once it shows, and so hides it with our other windows.
        later([this] { imageKept(); });
        handle(taken.error);
        return;
    }
    if (m_settings.value(Setting::captureSound))
        m_hooks.playSound();
    route(taken.image, sink, offered);
    whenKept(sink);
}

void ScreenCaptureService::route(const QImage &image, CaptureSink sink, std::optional<bool> offered)
{
    m_settle.start();
    if (sink == CaptureSink::text) {
        if (m_hooks.copyText)
            m_hooks.copyText(image);
        return;
    }
    if (m_hooks.countCapture) {
        // Counting writes the settings file on the next turn: a capture on the clipboard is
        // first handed to a program that asks for it at once.
        if (offered.value_or(false))
            afterClipboardRequest(this, PostCaptureRouter::kAnswerFirst, m_hooks.countCapture);
        else
            m_hooks.countCapture();
    }
    QTimer::singleShot(2000, this, [this] {
        if (m_hooks.showNewsletterIfDue)
            m_hooks.showNewsletterIfDue();
    });
    if (m_hooks.router)
        m_hooks.router->routeCapture(image, sink, offered);
}

void ScreenCaptureService::handle(const QString &detail)
{
    qCWarning(lcCapture) << "Capture failed:" << detail;
    if (!m_isFinishing)
        m_hooks.showFailure(detail);
}

void ScreenCaptureService::offThread(
    bool hides, std::function<CaptureImage()> work, std::function<void(const CaptureImage &)> done)
{
    withImageSlot(hides, [this, work = std::move(work), done = std::move(done)] {
        withoutTheOverlay([this, work, done](int aside) {
            ++m_steps;
            whenFinished(QtConcurrent::run(&m_workers, work), this, [this, done, aside](const CaptureImage &taken) {
                --m_steps;
                done(taken);
                // Once the image is handed on, and any alert of its failure answered: the overlay
                // would cover it.
                if (aside)
                    m_chooser->bringBack(aside);
            });
        });
    });
}

void ScreenCaptureService::withoutTheOverlay(std::function<void(int session)> take)
{
    // An overlay still waiting for the user's choice is in any grab of the screen (the X server
    // cannot leave a window out). It steps aside for this capture and carries on after it, with
    // what the user had chosen in it so far.
    const QList<QWidget *> shown = overlayWindows();
    m_hider.follow(shown);
    const int aside = m_chooser->setAside();
    if (!aside) {
        take(0);
        return;
    }
    whenHiddenWindowsGone([take = std::move(take), aside] { take(aside); });
}

void ScreenCaptureService::withImageSlot(bool hides, std::function<void()> take)
{
    if (m_imagesHeld < kMaxImagesHeld) {
        ++m_imagesHeld;
        if (hides)
            takeWithoutOurWindows(std::move(take));
        else
            take();
        return;
    }
    m_waitingGrabs.push_back({ hides, std::move(take) });
}

void ScreenCaptureService::takeWithoutOurWindows(std::function<void()> take)
{
    // Our windows left when this capture was asked for, but another capture may have brought
    // them back since (they come back as a whole), or opened one (its failure's alert): they
    // leave again first.
    if (m_hider.windowsToHide().isEmpty()) {
        take();
        return;
    }
    m_hider.hide();
    whenHiddenWindowsGone([this, take = std::move(take)]() mutable { takeWithoutOurWindows(std::move(take)); });
}

void ScreenCaptureService::imageKept()
{
    m_imagesHeld = std::max(0, m_imagesHeld - 1);
    ++m_imagesKept;
    if (m_waitingGrabs.empty())
        return;
    WaitingGrab next = std::move(m_waitingGrabs.front());
    m_waitingGrabs.pop_front();
    ++m_imagesHeld;
    if (!next.hides) {
        later(std::move(next.take));
        return;
    }
    // The capture before this one has brought our windows back.
    takeWithoutOurWindows(std::move(next.take));
}

void ScreenCaptureService::whenKept(CaptureSink sink)
{
    if (!m_hooks.router) {
        later([this] { imageKept(); });
        return;
    }
    ++m_steps;
    m_hooks.router->whenKept(this, sink, [this] {
        --m_steps;
        imageKept();
    });
}

void ScreenCaptureService::whenHiddenWindowsGone(std::function<void()> then)
{
    ++m_steps;
    m_hider.waitUntilGone(this, [this, then = std::move(then)] {
        --m_steps;
        then();
    });
}

bool ScreenCaptureService::hasWorkUnderWay() const
{
    return m_steps > 0 || m_imagesHeld > 0 || !m_waitingGrabs.empty() || CaptureCountdown::current();
}

void ScreenCaptureService::finishWorkUnderWay(std::chrono::milliseconds stalled, std::chrono::milliseconds limit)
{
    m_isFinishing = true;
    if (!hasWorkUnderWay())
        return;
    QEventLoop loop;
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    qint64 kept = m_imagesKept;
    QTimer check;
    check.setInterval(10);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (m_imagesKept != kept) {
            kept = m_imagesKept;
            sinceProgress.restart();
        }
        if (!hasWorkUnderWay() || sinceProgress.elapsed() > stalled.count())
            loop.quit();
    });
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    check.start();
    loop.exec();
    if (hasWorkUnderWay())
        qCWarning(lcCapture) << "Captures were still under way when the program ended.";
}

void ScreenCaptureService::restoreOwnWindows()
{
    m_hider.restore();
    // A capture has ended, whether routed, cancelled or failed: once the captures stop for a
    // while, what the burst left behind goes back.
    m_settle.start();
}

void ScreenCaptureService::later(std::function<void()> step)
{
    ++m_steps;
    QTimer::singleShot(0, this, [this, step = std::move(step)] {
        --m_steps;
        step();
    });
}

int ScreenCaptureService::captureDelay() const
{
    return int(std::clamp<qint64>(m_settings.value(Setting::captureDelay), 0, 3600));
}

std::optional<quint32> ScreenCaptureService::displayID(const QScreen *screen) const
{
    if (!screen || !m_grabber)
        return std::nullopt;
    const std::optional<ScreenDisplay> display = CaptureEngine::displayFor(screen, m_grabber->displays());
    return display ? std::optional<quint32>(display->id) : std::nullopt;
}

} // namespace glimark
