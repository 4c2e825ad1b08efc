#include "App/AppShell.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>

#include "App/BuildInfo.h"
#include "Capture/PostCaptureRouter.h"
#include "Document/GlimarkDocument.h"
#include "Editor/DocumentOpener.h"
#include "Editor/EditorWindowController.h"
#include "Editor/QuitCommand.h"
#include "Export/ReviewPrompt.h"
#include "Hotkey/CaptureHotKey.h"
#include "Hotkey/HotkeyService.h"
#include "Platform/Settings.h"

Q_LOGGING_CATEGORY(lcApp, "glimark.app")

namespace glimark {

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("AppShell", source);
}

void showAlert(const QString &message, const QString &details)
{
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kProductName), message, QMessageBox::Ok);
    box.setInformativeText(details);
    box.exec();
}

bool openPath(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists()) {
        showAlert(text("Couldn't open the image"), text("“%1” does not exist.").arg(path));
        return false;
    }
    if (DocumentOpener::shared().openFile(file.absoluteFilePath()))
        return true;
    // A document that does not read has had its own warning. An image the user named is worth a
    // word too.
    if (!GlimarkDocument::isDocument(file.absoluteFilePath()))
        showAlert(text("Couldn't open the image"), text("“%1” could not be read.").arg(file.fileName()));
    return false;
}

// A stored "pt" becomes the European variant it always meant.
void migrateLanguage(Settings &settings)
{
    if (settings.storedString(QStringLiteral("appLanguage")) != QStringLiteral("pt"))
        return;
    settings.setValue(QStringLiteral("appLanguage"), QStringLiteral("pt-PT"));
    settings.setValue(QStringLiteral("AppleLanguages"), QStringList { QStringLiteral("pt-PT") });
}

// "light" and "dark" set the palette; anything else follows the desktop.
void applyAppearance(Settings &settings)
{
    const QString appearance = settings.storedString(QStringLiteral("appearance")).value_or(QStringLiteral("system"));
    if (appearance == QLatin1String("light")) {
        QApplication::setPalette(QApplication::style()->standardPalette());
    } else if (appearance == QLatin1String("dark")) {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(45, 45, 48));
        dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
        dark.setColor(QPalette::Base, QColor(30, 30, 32));
        dark.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
        dark.setColor(QPalette::Text, QColor(235, 235, 235));
        dark.setColor(QPalette::Button, QColor(55, 55, 58));
        dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
        dark.setColor(QPalette::ToolTipBase, QColor(55, 55, 58));
        dark.setColor(QPalette::ToolTipText, QColor(235, 235, 235));
        dark.setColor(QPalette::Highlight, QColor(42, 110, 220));
        dark.setColor(QPalette::HighlightedText, Qt::white);
        QApplication::setPalette(dark);
    }
}

} // namespace

AppShell::AppShell(Settings &settings, EditorWindowController &editors, QuitCommand &quit, HotkeyService &hotkeys,
    QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_editors(editors)
    , m_quit(quit)
    , m_hotkeys(hotkeys)
{
    m_editors.updateCollaborators([this](EditorWindowController::Collaborators &collaborators) {
        collaborators.applyPresence = [this] { applyPresence(); };
        // Until the start window exists, a blank canvas is what the program comes back with.
        if (!collaborators.showStartWindow)
            collaborators.showStartWindow = [this] { m_editors.openBlank(); };
    });
    connect(&m_editors, &EditorWindowController::allEditorsClosed, this, &AppShell::lastEditorClosed);
}

AppShell::~AppShell()
{
    delete m_tray;
}

StartupSteps AppShell::standardSteps()
{
    StartupSteps steps;
    steps.migrateLanguage = [this] { migrateLanguage(m_settings); };
    steps.registerHotKeyDefaults = [this] { CaptureHotKey::registerDefaults(m_settings); };
    steps.registerAfterCaptureDefaults = [] { PostCaptureRouter::registerDefaults(); };
    steps.registerCaptureEngineDefaults = [this] {
        m_settings.registerDefaults({ { QStringLiteral("windowCaptureShadow"), true },
            { QStringLiteral("windowCaptureTransparentBackground"), true },
            { QStringLiteral("showMagnifierWhileSelecting"), true } });
    };
    steps.registerNewsletterLaunch = [this] {
        const QString key = QStringLiteral("newsletterFirstLaunch");
        if (!m_settings.isStored(key))
            m_settings.setValue(key, double(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
    };
    steps.registerReviewLaunch = [this] { ReviewPrompt::registerLaunch(m_settings, QDateTime::currentDateTime()); };
    steps.applyPresence = [this] { applyPresence(); };
    steps.applyAppearance = [this] { applyAppearance(m_settings); };
    steps.reloadHotKeys = [this] { m_hotkeys.reload(); };
    steps.showsInTaskbar = [this] { return m_presence.taskbar; };
    steps.hasEditor = [this] { return !m_editors.editors().isEmpty() || isOpeningFiles(); };
    steps.activateOrOpenBlank = [this] { activate(); };
    return steps;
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
    if (m_tray)
        m_tray->setVisible(m_presence.trayIcon);
}

void AppShell::setTrayMenu(QMenu *menu)
{
    m_trayMenu = menu;
    if (m_tray)
        m_tray->setContextMenu(menu);
}

void AppShell::openFiles(const QStringList &paths)
{
    const bool wasIdle = m_pending.isEmpty() && !m_isOpening;
    m_pending.append(paths);
    if (wasIdle && !m_pending.isEmpty())
        QTimer::singleShot(0, this, &AppShell::openNext);
}

void AppShell::openNext()
{
    if (m_pending.isEmpty())
        return;
    m_isOpening = true;
    if (openPath(m_pending.takeFirst()))
        ++m_openedCount;
    m_isOpening = false;
    if (!m_pending.isEmpty()) {
        QTimer::singleShot(0, this, &AppShell::openNext);
        return;
    }
    if (m_editors.editors().isEmpty() && !m_presence.trayIcon)
        Q_EMIT nothingOpened();
}

void AppShell::activate()
{
    m_editors.activateOrOpenBlank();
}

void AppShell::lastEditorClosed()
{
    // With a tray icon the program waits there; without one nothing would bring it back.
    if (!m_presence.trayIcon && !isOpeningFiles())
        m_quit.trigger();
}

} // namespace glimark
