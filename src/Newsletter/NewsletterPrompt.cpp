/*
 * Decides when the newsletter window comes up unasked, from the first launch, the number of
 * captures and a stored next date. Launches and captures feed the settings, isDue() reads them,
 * and showIfDue() also asks whether the open windows allow an interruption. Once a next date is
 * stored by postpone() or markSubscribed(), it alone decides and the capture thresholds no longer
 * count.
 */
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
    // One instance shared by the whole process, created at first use with empty members.
    static NewsletterPrompt::Environment env;
    return env;
}

double now()
{
    if (environment().now)
        return environment().now();
    return QDateTime::currentMSecsSinceEpoch() / 1000.0;
}

void show(const NewsletterPrompt::Windows &windows)
{
    if (environment().show) {
        environment().show();
        return;
    }
    windows.newsletter.show();
}

// Hidden windows are passed over, so unsaved work in a hidden editor does not hold the prompt
// back.
bool windowsAllowInterruption(const NewsletterPrompt::Windows &windows)
{
    if (windows.newsletter.isVisible())
        return false;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (staysOnTop(window))
            return false;
        const AnnotationStore *store = windows.editors.store(window);
        if (store && store->hasUnsavedChanges())
            return false;
    }
    return true;
}

} // namespace

void NewsletterPrompt::setEnvironment(Environment env)
{
    // Replaces all members at once: passing an empty Environment brings back the real clock,
    // windows and beep.
    environment() = std::move(env);
}

void NewsletterPrompt::registerLaunch(Settings &settings)
{
    // Only the first launch is recorded; overwriting it later would restart the waiting time.
    if (settings.isStored(Setting::newsletterFirstLaunch))
        return;
    settings.setValue(Setting::newsletterFirstLaunch, now());
}

void NewsletterPrompt::countCapture(Settings &settings)
{
    // A missing count is taken as 0, so the first capture stores 1.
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
    // Without a recorded first launch there is nothing to measure from; a zero would otherwise
    // look like decades of use.
    if (!(first > 0))
        return false;
    const double elapsed = current - first;
    // Five captures are enough after 3 days (259200 seconds); with four, the prompt waits until
    // day 5.
    if (count >= 5 && elapsed >= kEarlyThreshold)
        return true;
    return count >= 1 && elapsed >= kLateThreshold;
}

bool NewsletterPrompt::canInterrupt(const Windows &windows)
{
    if (environment().canInterrupt)
        return environment().canInterrupt();
    return windowsAllowInterruption(windows);
}

void NewsletterPrompt::showIfDue(const Settings &settings, const Windows &windows)
{
    // The due test comes first, so the windows are examined only when there is something to show.
    if (isDue(settings) && canInterrupt(windows))
        show(windows);
}

// Ignores the schedule but not the window test; a refusal is answered with a beep.
void NewsletterPrompt::showNow(const Windows &windows)
{
    if (canInterrupt(windows)) {
        show(windows);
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
    // isDue() does not read the subscribed flag; this date is what keeps the prompt quiet, for 182
    // days.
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
