#include "Newsletter/NewsletterPrompt.h"

#include <QApplication>
#include <QDateTime>
#include <QWidget>

#include "Editing/AnnotationStore.h"
#include "Editor/EditorWindowController.h"
#include "Newsletter/NewsletterWindow.h"
#include "Platform/Settings.h"
#include "Platform/WindowMarkers.h"

namespace glimark {

namespace {

NewsletterPrompt::Environment &environment()
{
    static NewsletterPrompt::Environment env;
    return env;
}

double now()
{
    if (environment().now)
        return environment().now();
    return QDateTime::currentMSecsSinceEpoch() / 1000.0;
}

void show()
{
    if (environment().show) {
        environment().show();
        return;
    }
    NewsletterWindowController::shared().show();
}

bool windowsAllowInterruption()
{
    if (NewsletterWindowController::shared().isVisible())
        return false;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (staysOnTop(window))
            return false;
        const AnnotationStore *store = EditorWindowController::shared().store(window);
        if (store && store->hasUnsavedChanges())
            return false;
    }
    return true;
}

} // namespace

void NewsletterPrompt::setEnvironment(Environment env)
{
    environment() = std::move(env);
}

void NewsletterPrompt::registerLaunch(Settings &settings)
{
    if (settings.isStored(Setting::newsletterFirstLaunch))
        return;
    settings.setValue(Setting::newsletterFirstLaunch, now());
}

void NewsletterPrompt::countCapture(Settings &settings)
{
    settings.setValue(
        Setting::newsletterCaptureCount, settings.storedInt(Setting::newsletterCaptureCount).value_or(0) + 1);
}

bool NewsletterPrompt::isDue(const Settings &settings)
{
    const double current = now();
    const double next = settings.storedDouble(Setting::newsletterNextPrompt).value_or(0);
    if (next > 0)
        return next <= current;
    const qint64 count = settings.storedInt(Setting::newsletterCaptureCount).value_or(0);
    const double first = settings.storedDouble(Setting::newsletterFirstLaunch).value_or(0);
    if (!(first > 0))
        return false;
    const double elapsed = current - first;
    if (count >= 5 && elapsed >= kEarlyThreshold)
        return true;
    return count >= 1 && elapsed >= kLateThreshold;
}

bool NewsletterPrompt::canInterrupt()
{
    if (environment().canInterrupt)
        return environment().canInterrupt();
    return windowsAllowInterruption();
}

void NewsletterPrompt::showIfDue(const Settings &settings)
{
    if (isDue(settings) && canInterrupt())
        show();
}

void NewsletterPrompt::showNow()
{
    if (canInterrupt()) {
        show();
        return;
    }
    if (environment().beep)
        environment().beep();
    else
        QApplication::beep();
}

void NewsletterPrompt::markSubscribed(Settings &settings)
{
    settings.setValue(Setting::newsletterSubscribed, true);
    settings.setValue(Setting::newsletterNextPrompt, now() + kAfterSubscribing);
}

void NewsletterPrompt::postpone(Settings &settings)
{
    settings.setValue(Setting::newsletterNextPrompt, now() + kSnooze);
}

bool NewsletterPrompt::hasSubscribed(const Settings &settings)
{
    return settings.value(Setting::newsletterSubscribed);
}

} // namespace glimark
