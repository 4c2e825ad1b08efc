#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "Onboarding/ScreenAccessPermission.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace glimark {

class Settings;

// The welcome window's content: three steps (what the program does, screen access, the first
// capture), page dots and Back / Next / Start.
class OnboardingView : public QWidget
{
    Q_OBJECT

public:
    OnboardingView(
        ScreenAccessPermission::System system, std::function<QString()> regionHotKey, QWidget *parent = nullptr);

    int step() const { return m_step; }
    void setStep(int step);
    ScreenAccessPermission &permission() { return *m_permission; }

    QPushButton *backButton() const { return m_back; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *startButton() const { return m_start; }
    QPushButton *tryItNowButton() const { return m_tryItNow; }
    // The buttons of the permission step for the current state.
    QList<QPushButton *> permissionButtons() const;
    QString badgeText() const;

Q_SIGNALS:
    // "Start" or "Try it now": the window closes and is forgotten.
    void closeRequested();
    void tryItNow();

protected:
    void changeEvent(QEvent *event) override;

private:
    void refreshPermission();
    QWidget *permissionStep();

    ScreenAccessPermission *m_permission;
    int m_step = 0;
    QStackedWidget *m_steps = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_tryItNow = nullptr;
    QLabel *m_badge = nullptr;
    QStackedWidget *m_stateBlock = nullptr;
    QWidget *m_fallback = nullptr;
    QWidget *m_dots = nullptr;
    QTimer *m_poll = nullptr;
};

// Owns the welcome window. It opens once at the first launch unless switched off, from the tray
// menu at any time, and whenever a capture finds no screen access.
class OnboardingController : public QObject
{
    Q_OBJECT

public:
    // Whether the welcome has been shown, and may show at launch, is kept in `settings`.
    explicit OnboardingController(Settings &settings, QObject *parent = nullptr);
    ~OnboardingController() override;

    // The screen-access side and the region key's text; tests replace them.
    void setSystem(ScreenAccessPermission::System system) { m_system = std::move(system); }
    void setRegionHotKey(std::function<QString()> text) { m_regionHotKey = std::move(text); }
    void setCaptureRegion(std::function<void()> capture) { m_captureRegion = std::move(capture); }

    // At launch: opens the window unless `Setting::showOnboardingOnLaunch` is stored as false or it was
    // shown before. `besideEditor`: an editor opens a file named at start, which keeps the keyboard.
    void showIfNeeded(bool besideEditor = false);
    void show();
    void close();

    QWidget *window() const { return m_window; }
    OnboardingView *view() const { return m_view; }

private:
    void open(bool takesKeyboard);

    Settings &m_settings;
    ScreenAccessPermission::System m_system;
    std::function<QString()> m_regionHotKey;
    std::function<void()> m_captureRegion;
    QPointer<QWidget> m_window;
    QPointer<OnboardingView> m_view;
};

} // namespace glimark
