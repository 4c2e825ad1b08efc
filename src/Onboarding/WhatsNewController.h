#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace glimark {

class Settings;

// The What's New window: what changed for users of an earlier version, opened once by itself at
// the first launch of this version for those users, and from the Help and tray menus any time.
class WhatsNewController : public QObject
{
    Q_OBJECT

public:
    // Whether the window is due is decided from `settings`.
    explicit WhatsNewController(Settings &settings, QObject *parent = nullptr);
    ~WhatsNewController() override;

    // Whether the window is due at this launch; marks it as decided. Only keys really stored
    // count as signs of an earlier version, never registered defaults.
    static bool consumeFirstLaunch(Settings &settings);
    // Early in start-up, before anything writes the keys the test reads.
    void noteLaunch();
    // On the next turn after start-up.
    // `besideEditor`: an editor is open or opens a file named at start; the user asked for that
    // file, so it keeps the keyboard and this window shows without taking it.
    void showIfPending(bool besideEditor = false);
    void show();
    void close();

    QWidget *window() const { return m_window; }
    bool isPending() const { return m_pendingShow; }

private:
    void open(bool takesKeyboard);

    Settings &m_settings;
    QPointer<QWidget> m_window;
    bool m_pendingShow = false;
};

} // namespace glimark
