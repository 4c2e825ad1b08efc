/*
 * Checks the order of the startup steps and the choice between tray icon and taskbar without
 * starting the program itself. A recorder passed to runStartup notes the name of each action as it
 * is called, and the tests compare that list before and after the event loop gets a turn, which
 * separates the immediate steps from the deferred one. The presence test instead writes settings
 * to a temporary file, applies them, and checks both the state returned and what is stored
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include "App/AppPresence.h"
#include "App/Startup.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

// Every step, written down by name as it runs; the deferred step's questions answered as set.
struct RecordedSteps final : StartupSteps
{
    // Immediate and deferred steps append to this one list, so its order is the order of the
    // calls.
    QStringList ran;
    // These defaults, in the taskbar and with no editor, are the answers that let the deferred
    // step bring the program forward.
    bool taskbar = true;
    bool editor = false;

    void connectTextCopier() override { ran.append(QStringLiteral("textCopier")); }
    void installHistoryRecognizer() override { ran.append(QStringLiteral("historyRecognizer")); }
    void startUpdates() override { ran.append(QStringLiteral("updates")); }
    void prewarmRecognizer() override { ran.append(QStringLiteral("prewarm")); }
    void noteWhatsNew() override { ran.append(QStringLiteral("whatsNew")); }
    void migrateLanguage() override { ran.append(QStringLiteral("language")); }
    void registerHotKeyDefaults() override { ran.append(QStringLiteral("hotKeyDefaults")); }
    void registerAfterCaptureDefaults() override { ran.append(QStringLiteral("afterCaptureDefaults")); }
    void registerCaptureEngineDefaults() override { ran.append(QStringLiteral("engineDefaults")); }
    void registerNewsletterLaunch() override { ran.append(QStringLiteral("newsletter")); }
    void registerReviewLaunch() override { ran.append(QStringLiteral("review")); }
    void applyPresence() override { ran.append(QStringLiteral("presence")); }
    void applyAppearance() override { ran.append(QStringLiteral("appearance")); }
    void reloadHotKeys() override { ran.append(QStringLiteral("hotKeys")); }
    void startScreenshotWatcher() override { ran.append(QStringLiteral("watcher")); }
    void showOnboardingIfNeeded() override { ran.append(QStringLiteral("onboarding")); }
    void pruneHistory() override { ran.append(QStringLiteral("prune")); }
    // The two questions leave no entry in the list, so the tests don't depend on when or how often
    // they are asked.
    bool showsInTaskbar() const override { return taskbar; }
    bool hasEditor() const override { return editor; }
    void activateOrOpenBlank() override { ran.append(QStringLiteral("activate")); }
    void showWhatsNewIfPending() override { ran.append(QStringLiteral("whatsNewShown")); }
};

} // namespace

TEST(Startup, StepsRunInOrder_TheDeferredStepOnTheNextTurn)
{
    // The deferred step calls into the recorder after runStartup has returned, so both objects
    // must live until the events have been processed.
    QObject context;
    RecordedSteps steps;
    runStartup(steps, &context);
    const QStringList sequence { QStringLiteral("textCopier"), QStringLiteral("historyRecognizer"),
        QStringLiteral("updates"), QStringLiteral("prewarm"), QStringLiteral("whatsNew"), QStringLiteral("language"),
        QStringLiteral("hotKeyDefaults"), QStringLiteral("afterCaptureDefaults"), QStringLiteral("engineDefaults"),
        QStringLiteral("newsletter"), QStringLiteral("review"), QStringLiteral("presence"),
        QStringLiteral("appearance"), QStringLiteral("hotKeys"), QStringLiteral("watcher"),
        QStringLiteral("onboarding"), QStringLiteral("prune") };
    // Compared before any event is processed: a deferred step that ran at once would already show
    // up here. Comparing whole lists also catches a step that is missing or runs twice.
    EXPECT_EQ(steps.ran, sequence);
    QCoreApplication::processEvents();
    const QStringList deferred { QStringLiteral("activate"), QStringLiteral("whatsNewShown") };
    EXPECT_EQ(steps.ran, sequence + deferred);
}

TEST(Startup, TheDeferredStep_BringsTheProgramForwardOnlyInTheTaskbarWithNoEditor)
{
    const struct
    {
        bool taskbar;
        bool editor;
        bool activates;
    } cases[] = { { true, false, true }, { true, true, false }, { false, false, false } };
    // A new context and recorder for each case keep one case's steps out of the next.
    for (const auto &c : cases) {
        QObject context;
        RecordedSteps steps;
        steps.taskbar = c.taskbar;
        steps.editor = c.editor;
        runStartup(steps, &context);
        // Drops the 17 immediate steps, leaving only what the deferred turn adds to be counted.
        steps.ran.clear();
        QCoreApplication::processEvents();
        EXPECT_EQ(steps.ran.count(QStringLiteral("activate")), c.activates ? 1 : 0) << c.taskbar << c.editor;
        // Expected in each case: what's new is shown whether or not the program came forward.
        EXPECT_EQ(steps.ran.count(QStringLiteral("whatsNewShown")), 1);
    }
}

TEST(AppPresence, NeverNeither_AndNoTrayHostMeansTheTaskbar)
{
    const struct
    {
        // An invalid QVariant stands for a setting that was never stored.
        QVariant dock;
        QVariant menuBar;
        bool trayAvailable;
        bool tray;
        bool taskbar;
        // What must be stored after the call; nullopt when there must be no stored value. With
        // both settings false, the menu bar one is turned to true, even when no tray host is there
        // and the taskbar has to serve for now. With neither stored, nothing is written.
        std::optional<bool> storedMenuBar;
    } cases[] = {
        { {}, {}, true, true, false, std::nullopt },
        { false, false, true, true, false, true },
        { true, false, true, false, true, false },
        { true, true, true, true, true, true },
        { QStringLiteral("maybe"), {}, true, true, false, std::nullopt },
        { {}, {}, false, false, true, std::nullopt },
        { false, false, false, false, true, true },
    };
    for (const auto &c : cases) {
        // An unset value prints as nothing, so the first case reads "/ tray host".
        SCOPED_TRACE(c.dock.toString().toStdString() + "/" + c.menuBar.toString().toStdString()
            + (c.trayAvailable ? " tray host" : " no tray host"));
        // A settings file of its own for each case, so a value written back in one can't reach the
        // next.
        QTemporaryDir dir;
        Settings settings(dir.filePath(QStringLiteral("glimark.conf")));
        // Only valid values are written, so that an unset one is really absent from the file. The
        // text "maybe" is written but is no boolean, and gives the same result as an absent value.
        if (c.dock.isValid())
            settings.setValue(QStringLiteral("showInDock"), c.dock);
        if (c.menuBar.isValid())
            settings.setValue(QStringLiteral("showInMenuBar"), c.menuBar);
        const AppPresence::State state = AppPresence::apply(settings, c.trayAvailable);
        EXPECT_EQ(state.trayIcon, c.tray);
        EXPECT_EQ(state.taskbar, c.taskbar);
        // The rule behind the whole table: the program must stay reachable in at least one place.
        EXPECT_TRUE(state.trayIcon || state.taskbar);
        // Comparing optionals tells a stored false from no value: with the taskbar on and the menu
        // bar off, the user's false must stay as it was.
        EXPECT_EQ(settings.storedBool(QStringLiteral("showInMenuBar")), c.storedMenuBar);
    }
}
