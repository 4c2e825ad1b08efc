#pragma once

#include <functional>

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

namespace glimark {

class DirectUpdates;
class Settings;

// The settings window's first tab: appearance, language, taskbar and tray presence, opening at
// login, the welcome window at launch, software updates and the version.
class GeneralTab : public QWidget
{
    Q_OBJECT

public:
    // Every function is required: the tab stops the program when one is missing.
    struct Services
    {
        // Re-applies taskbar and tray presence after a toggle changed.
        std::function<void()> applyPresence;
        // Opening at login: the current state and the change (false when the system refused).
        std::function<bool()> loginItemEnabled;
        std::function<bool(bool enabled)> setLoginItem;
        DirectUpdates *updates = nullptr; // no updates section when null
    };

    GeneralTab(Settings &settings, Services services, QWidget *parent = nullptr);

    // Stores the language choice and the list the next launch reads; "system" removes it.
    static void applyLanguage(const QString &tag, Settings &settings);
    // At launch: an old "pt" becomes "pt-PT".
    static void migrateLanguage(Settings &settings);
    // The language tags the picker offers, "system" first.
    static QStringList languageTags();

    QComboBox *languagePicker() const { return m_language; }
    QCheckBox *showInTaskbar() const { return m_showInDock; }
    QCheckBox *showInTray() const { return m_showInMenuBar; }
    QCheckBox *openAtLogin() const { return m_openAtLogin; }
    QCheckBox *showWelcome() const { return m_showWelcome; }
    bool isRestartNoteShown() const;
    QWidget *appearanceTile(const QString &value) const;

private:
    void refreshPresence();
    void setOpenAtLogin(bool on);

    Settings &m_settings;
    Services m_services;
    QComboBox *m_language = nullptr;
    QLabel *m_restartNote = nullptr;
    QCheckBox *m_showInDock = nullptr;
    QCheckBox *m_showInMenuBar = nullptr;
    QCheckBox *m_openAtLogin = nullptr;
    QCheckBox *m_showWelcome = nullptr;
    QList<QWidget *> m_tiles;
};

} // namespace glimark
