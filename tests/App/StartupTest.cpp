#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include "App/AppPresence.h"
#include "App/Startup.h"
#include "Platform/Settings.h"

using namespace glimark;

TEST(Startup, StepsRunInOrder_TheDeferredStepOnTheNextTurn)
{
    QStringList ran;
    StartupSteps steps;
    const auto record = [&ran](const char *name) { return [&ran, name] { ran.append(QLatin1String(name)); }; };
    steps.connectTextCopier = record("textCopier");
    steps.installHistoryRecognizer = record("historyRecognizer");
    steps.startUpdates = record("updates");
    steps.prewarmRecognizer = record("prewarm");
    steps.noteWhatsNew = record("whatsNew");
    steps.migrateLanguage = record("language");
    steps.registerHotKeyDefaults = record("hotKeyDefaults");
    steps.registerAfterCaptureDefaults = record("afterCaptureDefaults");
    steps.registerCaptureEngineDefaults = record("engineDefaults");
    steps.registerNewsletterLaunch = record("newsletter");
    steps.registerReviewLaunch = record("review");
    steps.applyPresence = record("presence");
    steps.applyAppearance = record("appearance");
    steps.reloadHotKeys = record("hotKeys");
    steps.startScreenshotWatcher = record("watcher");
    steps.showOnboardingIfNeeded = record("onboarding");
    steps.pruneHistory = record("prune");
    steps.showsInTaskbar = [] { return true; };
    steps.hasEditor = [] { return false; };
    steps.activateOrOpenBlank = record("activate");
    steps.showWhatsNewIfPending = record("whatsNewShown");

    runStartup(steps);
    const QStringList sequence { QStringLiteral("textCopier"), QStringLiteral("historyRecognizer"),
        QStringLiteral("updates"), QStringLiteral("prewarm"), QStringLiteral("whatsNew"), QStringLiteral("language"),
        QStringLiteral("hotKeyDefaults"), QStringLiteral("afterCaptureDefaults"), QStringLiteral("engineDefaults"),
        QStringLiteral("newsletter"), QStringLiteral("review"), QStringLiteral("presence"),
        QStringLiteral("appearance"), QStringLiteral("hotKeys"), QStringLiteral("watcher"),
        QStringLiteral("onboarding"), QStringLiteral("prune") };
    EXPECT_EQ(ran, sequence);
    QCoreApplication::processEvents();
    const QStringList deferred { QStringLiteral("activate"), QStringLiteral("whatsNewShown") };
    EXPECT_EQ(ran, sequence + deferred);
}

TEST(Startup, TheDeferredStep_BringsTheProgramForwardOnlyInTheTaskbarWithNoEditor)
{
    const struct
    {
        bool taskbar;
        bool editor;
        bool activates;
    } cases[] = { { true, false, true }, { true, true, false }, { false, false, false } };
    for (const auto &c : cases) {
        int activated = 0;
        int whatsNew = 0;
        StartupSteps steps;
        steps.showsInTaskbar = [&c] { return c.taskbar; };
        steps.hasEditor = [&c] { return c.editor; };
        steps.activateOrOpenBlank = [&activated] { ++activated; };
        steps.showWhatsNewIfPending = [&whatsNew] { ++whatsNew; };
        runStartup(steps);
        QCoreApplication::processEvents();
        EXPECT_EQ(activated, c.activates ? 1 : 0) << c.taskbar << c.editor;
        EXPECT_EQ(whatsNew, 1);
    }
}

TEST(AppPresence, NeverNeither_AndNoTrayHostMeansTheTaskbar)
{
    const struct
    {
        QVariant dock;
        QVariant menuBar;
        bool trayAvailable;
        bool tray;
        bool taskbar;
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
        SCOPED_TRACE(c.dock.toString().toStdString() + "/" + c.menuBar.toString().toStdString()
            + (c.trayAvailable ? " tray host" : " no tray host"));
        QTemporaryDir dir;
        Settings settings(dir.filePath(QStringLiteral("glimark.conf")));
        if (c.dock.isValid())
            settings.setValue(QStringLiteral("showInDock"), c.dock);
        if (c.menuBar.isValid())
            settings.setValue(QStringLiteral("showInMenuBar"), c.menuBar);
        const AppPresence::State state = AppPresence::apply(settings, c.trayAvailable);
        EXPECT_EQ(state.trayIcon, c.tray);
        EXPECT_EQ(state.taskbar, c.taskbar);
        EXPECT_TRUE(state.trayIcon || state.taskbar);
        EXPECT_EQ(settings.storedBool(QStringLiteral("showInMenuBar")), c.storedMenuBar);
    }
}
