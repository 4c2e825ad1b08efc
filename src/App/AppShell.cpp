#include "App/AppShell.h"

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

#include "App/ProgramParts.h"
#include "Capture/CaptureEngine.h"
#include "Capture/PostCaptureRouter.h"
#include "Document/GlimarkDocument.h"
#include "Editor/DocumentOpener.h"
#include "Editor/EditorView.h"
#include "Editor/EditorWindowController.h"
#include "Editor/QuitCommand.h"
#include "Export/ReviewPrompt.h"
#include "Hotkey/CaptureHotKey.h"
#include "Hotkey/HotkeyService.h"
#include "Newsletter/NewsletterPrompt.h"
#include "Onboarding/OnboardingController.h"
#include "Onboarding/WhatsNewController.h"
#include "Platform/BuildInfo.h"
#include "Platform/ReadableText.h"
#include "Platform/Settings.h"
#include "Preferences/AppAppearance.h"
#include "Preferences/GeneralTab.h"

Q_LOGGING_CATEGORY(lcApp, "glimark.app")

namespace glimark {

namespace {

// The texts of this file, under the "AppShell" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(AppShell)
};

// How long the work that waits for an opened file's first frame waits at most.
constexpr std::chrono::milliseconds kFirstPaintWait { 3000 };
// How long the paths named are looked for in one turn of the event loop.
constexpr std::chrono::milliseconds kLookingSlice { 8 };

} // namespace

AppShell::AppShell(ProgramParts &parts, HotkeyService &hotkeys, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_settings(parts.settings)
    , m_editors(parts.editors)
    , m_hotkeys(hotkeys)
{
    connect(&m_editors, &EditorWindowController::allEditorsClosed, this, &AppShell::quitLaterIfNothingLeft);
    // Any window leaving the screen may be the last one.
    qApp->installEventFilter(this);
    // Queued: the failure happens inside a save or an open, which should finish first.
    connect(
        &parts.recentDocuments, &RecentDocuments::sharedFileFailed, this,
        [&alerts = *parts.openAlerts](const QString &reason) {
            alerts.warn(Text::tr("Couldn't update the list of recent documents"),
                Text::tr("Other programs may not list this document as recent. %1").arg(reason));
        },
        Qt::QueuedConnection);
}

AppShell::~AppShell()
{
    if (qApp)
        qApp->removeEventFilter(this);
    delete m_tray;
}

void AppShell::startUpdates()
{
    m_parts.updates.start();
}

void AppShell::noteWhatsNew()
{
    m_parts.whatsNew.noteLaunch();
}

void AppShell::migrateLanguage()
{
    GeneralTab::migrateLanguage(m_parts.settings);
}

void AppShell::registerHotKeyDefaults()
{
    CaptureHotKey::registerDefaults(m_settings);
}

void AppShell::registerAfterCaptureDefaults()
{
    m_parts.router.registerDefaults();
}

void AppShell::registerCaptureEngineDefaults()
{
    CaptureEngine::registerDefaults(m_settings);
}

void AppShell::registerNewsletterLaunch()
{
    NewsletterPrompt::registerLaunch(m_settings);
}

void AppShell::registerReviewLaunch()
{
    ReviewPrompt::registerLaunch(m_settings, QDateTime::currentDateTime());
}

void AppShell::applyAppearance()
{
    AppAppearance::apply(m_settings.value(Setting::appearance));
}

void AppShell::reloadHotKeys()
{
    m_hotkeys.reload();
}

void AppShell::showOnboardingIfNeeded()
{
    m_parts.onboarding.showIfNeeded(hasEditorOrFile());
}

void AppShell::showWhatsNewIfPending()
{
    m_parts.whatsNew.showIfPending(hasEditorOrFile());
}

void AppShell::applyPresence()
{
    m_presence = AppPresence::apply(m_settings, QSystemTrayIcon::isSystemTrayAvailable());
    if (m_presence.trayIcon && !m_tray) {
        m_tray = new QSystemTrayIcon(QApplication::windowIcon());
        m_tray->setToolTip(QString::fromLatin1(kProductName));
        if (m_trayMenu)
            m_tray->setContextMenu(m_trayMenu);
        // A left click opens the same menu as a right click, like the menu of a panel item.
        connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger && m_trayMenu)
                m_trayMenu->popup(QCursor::pos());
        });
    }
    // Docking the icon talks to the tray host and costs a window; it waits for the next turn of
    // the event loop, after a file named on the command line has opened.
    if (m_tray) {
        QTimer::singleShot(0, m_tray, [this] {
            if (m_tray)
                m_tray->setVisible(m_presence.trayIcon);
        });
    }
}

void AppShell::setTrayMenu(QMenu *menu)
{
    m_trayMenu = menu;
    if (m_tray)
        m_tray->setContextMenu(menu);
}

void AppShell::openFiles(const QStringList &paths)
{
    if (!m_takesWork)
        return;
    const bool wasIdle = m_pending.isEmpty() && !m_isOpening;
    m_pending.add(paths);
    if (wasIdle && !m_pending.isEmpty())
        QTimer::singleShot(0, this, &AppShell::openNext);
}

void AppShell::openNext()
{
    if (m_isOpening)
        return;
    // The paths are looked for a slice at a time, the program's events handled between.
    const std::optional<QString> path = m_pending.next(QDeadlineTimer(kLookingSlice, Qt::PreciseTimer));
    if (!path && !m_pending.isEmpty()) {
        QTimer::singleShot(0, this, &AppShell::openNext);
        return;
    }
    if (!path) {
        // None of them shows: nothing to wait for.
        if (!m_firstPaintOf)
            runAfterShown();
        reportLeftOut();
        // Files that did not open leave the program as it was: running while anything is left of it.
        quitLaterIfNothingLeft();
        return;
    }
    m_isOpening = true;
    // The window of the first file to open, once it has shown, lets the work that waited go.
    auto opening = std::make_shared<QMetaObject::Connection>();
    if (!m_afterShown.empty() && !m_firstPaintOf) {
        *opening = connect(&m_editors, &EditorWindowController::editorOpened, this, [this, opening](EditorView *view) {
            disconnect(*opening);
            watchFirstPaint(view->window());
        });
    }
    m_parts.opener.openFileWhenRead(*path, [shell = QPointer<AppShell>(this), path = *path, opening](bool opened) {
        QObject::disconnect(*opening);
        if (!shell)
            return;
        // A document that does not read, or an image too large for the editor, has had its own
        // warning. Any other image the user named is worth a word too, before the next file opens.
        if (!opened && !shell->m_parts.opener.reportedLastFailure() && !GlimarkDocument::isDocument(path))
            shell->m_parts.openAlerts->warn(Text::tr("Couldn't open the image"),
                Text::tr("“%1” could not be read.").arg(readableText(QFileInfo(path).fileName())));
        // Still opening until the next file is taken: nothing counts the program as empty between.
        QTimer::singleShot(0, shell, [shell] {
            shell->m_isOpening = false;
            shell->openNext();
        });
    });
}

void AppShell::reportLeftOut()
{
    // Files named while the alert of earlier ones shows join it: each second start naming a file
    // that does not exist would otherwise stack one more alert on the others.
    if (m_amendLeftOut) {
        if (const std::optional<OpeningBatch::Report> report = m_pending.finishJoining())
            m_amendLeftOut(report->message, report->informative);
        return;
    }
    const std::optional<OpeningBatch::Report> report = m_pending.finish();
    if (!report)
        return;
    // The alert runs its own event loop, in which later files are opened and reported.
    m_parts.openAlerts->warnAmendable(report->message, report->informative,
        [this](DocumentOpener::Alerts::Amend amend) { m_amendLeftOut = std::move(amend); });
    m_amendLeftOut = nullptr;
}

void AppShell::afterOpenedFileShows(std::function<void()> then)
{
    if (!isOpeningFiles()) {
        QTimer::singleShot(0, this, std::move(then));
        return;
    }
    m_afterShown.push_back(std::move(then));
}

void AppShell::watchFirstPaint(QWidget *window)
{
    QWindow *handle = window ? window->windowHandle() : nullptr;
    if (!handle || handle->isExposed()) {
        QTimer::singleShot(0, this, &AppShell::runAfterShown);
        return;
    }
    // Seen by the event filter. Qt paints a window and puts it on screen while it handles the
    // window's first exposure; a call queued then runs once that is done.
    m_firstPaintOf = handle;
    // A window the window manager never maps (or maps minimised) holds nothing back for long.
    QTimer::singleShot(kFirstPaintWait, this, &AppShell::runAfterShown);
}

void AppShell::runAfterShown()
{
    m_firstPaintOf = nullptr;
    const std::vector<std::function<void()>> steps = std::exchange(m_afterShown, {});
    for (const std::function<void()> &step : steps)
        step();
}

bool AppShell::hasEditorOrFile() const
{
    return !m_editors.editors().isEmpty() || isOpeningFiles();
}

void AppShell::activate()
{
    if (m_takesWork)
        m_editors.activateOrOpenBlank();
}

void AppShell::stopTakingWork()
{
    m_takesWork = false;
    m_pending.clear();
    m_hotkeys.suspend();
    m_parts.screenshotWatcher.stop();
}

bool AppShell::hasNothingLeft() const
{
    if (m_presence.trayIcon || isOpeningFiles() || !m_editors.editors().isEmpty())
        return false;
    if (m_windowsComingBack && m_windowsComingBack())
        return false;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    return std::none_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
        // Menus and tool tips belong to a window; they are not one to come back through.
        const Qt::WindowType type = window->windowType();
        return window->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
    });
}

bool AppShell::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && m_firstPaintOf && watched == m_firstPaintOf.data()
        && m_firstPaintOf->isExposed()) {
        m_firstPaintOf = nullptr;
        QTimer::singleShot(0, this, &AppShell::runAfterShown);
    }
    if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
        quitLaterIfNothingLeft();
    return QObject::eventFilter(watched, event);
}

void AppShell::quitLaterIfNothingLeft()
{
    // With a tray icon the program waits there. Without one, a window of it (or an editor) is the
    // only way back to it, and its hot keys live as long as it runs.
    if (m_presence.trayIcon || m_quitCheckQueued)
        return;
    m_quitCheckQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_quitCheckQueued = false;
        if (hasNothingLeft())
            m_parts.quit.trigger();
    });
}

} // namespace glimark
