/*
 * Puts the five settings tabs into one fixed-size window and keeps the selected tab and the stored
 * setting in step. A tab change writes the tag of the new tab, and a change of the setting selects
 * the matching tab. The two meet in selectStoredTab(), which stops the exchange once both agree.
 */
#include "Preferences/PreferencesWindow.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>

#include "Editor/WindowPlacement.h"
#include "History/CaptureHistory.h"
#include "Platform/Settings.h"
#include "Preferences/CaptureTab.h"
#include "Preferences/EditorTab.h"
#include "Preferences/GeneralTab.h"
#include "Preferences/HistorySettingsPane.h"
#include "Preferences/ShortcutsTab.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

// The order must match the addTab() calls in the constructor: a tag's position here is taken as
// its tab index both ways.
const QStringList &PreferencesWindow::tabTags()
{
    static const QStringList tags { QStringLiteral("general"), QStringLiteral("capture"), QStringLiteral("shortcuts"),
        QStringLiteral("editor"), QStringLiteral("history") };
    return tags;
}

PreferencesWindow::PreferencesWindow(CaptureHistory &history, Settings &settings, Services services, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("settingsWindow"));
    setWindowTitle(tr("Settings"));
    setFixedSize(kSize);
    // Registered before selectStoredTab() first reads the setting.
    m_settings.registerDefault(Setting::settingsTab);
    m_tabs = new QTabWidget(this);
    m_tabs->setDocumentMode(true);
    m_tabs->setIconSize(QSize(16, 16));
    m_general = new GeneralTab(settings, std::move(services.general), m_tabs);
    m_capture = new CaptureTab(settings, std::move(services.capture), m_tabs);
    m_tabs->addTab(m_general, symbolIcon(QStringLiteral("gearshape")), tr("General"));
    m_tabs->addTab(m_capture, symbolIcon(QStringLiteral("camera.viewfinder")), tr("Capture"));
    m_tabs->addTab(
        new ShortcutsTab(settings, services.hotkeys, m_tabs), symbolIcon(QStringLiteral("keyboard")), tr("Shortcuts"));
    m_tabs->addTab(new EditorTab(settings, m_tabs), symbolIcon(QStringLiteral("pencil.tip.crop.circle")), tr("Editor"));
    m_tabs->addTab(new HistorySettingsPane(history, settings, m_tabs),
        symbolIcon(QStringLiteral("clock.arrow.circlepath")), tr("History"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    // Comes before the connection below, so adding the tabs and picking the first selection don't
    // overwrite the stored tag.
    selectStoredTab();
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && index < tabTags().size())
            m_settings.setValue(Setting::settingsTab, tabTags().at(index));
    });
    m_settings.observe(Setting::settingsTab, this, [this] { selectStoredTab(); });
}

void PreferencesWindow::present()
{
    // A window already on screen stays where the user moved it. With no screen to place it on, a
    // hidden one is shown without being centred.
    if (!isVisible()) {
        if (const QScreen *screen = WindowPlacement::screenForNewWindow())
            WindowPlacement::centreFrame(
                this, kSize, screen->availableGeometry(), WindowPlacement::estimatedFrameMargins());
    }
    show();
    raise();
    activateWindow();
}

void PreferencesWindow::selectStoredTab()
{
    // An unknown tag gives -1 and is ignored; "shortcuts" gives 2. Skipping the index already
    // selected keeps a change that came from the tabs from going round again.
    const int index = int(tabTags().indexOf(m_settings.value(Setting::settingsTab)));
    if (index >= 0 && index != m_tabs->currentIndex())
        m_tabs->setCurrentIndex(index);
}

void PreferencesWindow::showEvent(QShowEvent *event)
{
    selectStoredTab();
    QWidget::showEvent(event);
}

} // namespace glimark
