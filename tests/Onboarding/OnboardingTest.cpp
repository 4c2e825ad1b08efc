/*
 * Checks the first-run windows: the screen-access state machine, the three-step onboarding window,
 * the what's-new window and the about box. FakeSystem replaces the calls to the desktop and holds
 * each probe until the test answers it, so every state can be observed in between. The onboarding
 * tests pass that fake to the controller before showing its window. Several tests use
 * Settings::shared(), and the onboarding fixture clears its keys there before each test. A
 * recurring rule is that closing a window from its title bar keeps it for the next show, while
 * finishing it through its button discards it.
 */
#include "Onboarding/OnboardingController.h"
#include "Onboarding/ScreenAccessPermission.h"
#include "Onboarding/AboutController.h"
#include "Onboarding/WhatsNewController.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "Platform/Settings.h"

namespace glimark {
namespace {

using State = ScreenAccessPermission::State;

// A system whose probe answers when the test says so.
struct FakeSystem
{
    // The answer of the immediate access check, separate from the probe's answer, so a test can
    // make the two disagree.
    bool granted = false;
    int requests = 0;
    int settingsOpened = 0;
    int relaunches = 0;
    // Holds the completion callback of a running probe. Empty means that no probe is waiting,
    // which the tests use to show that none was started.
    std::function<void(bool)> pendingProbe;

    // The callbacks are, in order, the probe, the access check, the access request, opening the
    // settings and relaunching. They point back to this object, so it must stay in place and
    // outlive whatever uses them.
    ScreenAccessPermission::System system()
    {
        return { [this](QObject *, std::function<void(bool)> done) { pendingProbe = std::move(done); },
            [this] { return granted; }, [this] { ++requests; }, [this] { ++settingsOpened; },
            [this] { ++relaunches; } };
    }
    void answerProbe(bool answer)
    {
        ASSERT_TRUE(pendingProbe);
        // The callback is taken out before it is called, so a new probe started from inside it is
        // not overwritten. A moved-from std::function has no specified content, hence the explicit
        // reset.
        auto done = std::move(pendingProbe);
        pendingProbe = nullptr;
        done(answer);
    }
};

TEST(ScreenAccessPermissionTest, FollowsEveryTransition)
{
    FakeSystem fake;
    ScreenAccessPermission permission(fake.system());
    EXPECT_EQ(permission.state(), State::checking);
    permission.pollQuietly();
    EXPECT_EQ(permission.state(), State::checking) << "ticks never change checking";

    // The first probe decides between ready and needed. Later calls to probeOnce do nothing, and
    // only probeAgain asks again.
    permission.probeOnce();
    fake.answerProbe(true);
    EXPECT_EQ(permission.state(), State::ready);
    permission.probeOnce();
    EXPECT_FALSE(fake.pendingProbe) << "only the first arrival probes";

    fake.granted = true;
    permission.pollQuietly();
    EXPECT_EQ(permission.state(), State::ready);
    fake.granted = false;
    // A tick takes ready to needed when access is lost, but not back when it returns: from there
    // only a new probe or a request for access leads on.
    permission.pollQuietly();
    EXPECT_EQ(permission.state(), State::needed);
    fake.granted = true;
    permission.pollQuietly();
    EXPECT_EQ(permission.state(), State::needed) << "needed waits for Re-check";

    // Access has to be off again here, because requestAccess does not ask a system that already
    // reports access. The two calls then give one request but open the settings twice.
    fake.granted = false;
    permission.requestAccess();
    permission.requestAccess();
    EXPECT_EQ(permission.state(), State::waiting);
    EXPECT_EQ(fake.requests, 1) << "the system is asked once per window";
    EXPECT_EQ(fake.settingsOpened, 2);
    permission.pollQuietly();
    EXPECT_EQ(permission.state(), State::waiting);
    fake.granted = true;
    permission.pollQuietly();
    EXPECT_EQ(permission.state(), State::grantedNeedsRelaunch);
    permission.relaunch();
    EXPECT_EQ(fake.relaunches, 1);

    // Re-check from needed, and a late answer wins over what happened meanwhile.
    ScreenAccessPermission second(fake.system());
    second.probeAgain();
    second.requestAccess();
    EXPECT_EQ(second.state(), State::waiting);
    // The counter still holds the 1 from the first object. Access is reported as granted here, so
    // this object must not add to it.
    EXPECT_EQ(fake.requests, 1) << "no request while the system already reports access";
    // The probe was started before requestAccess moved the state to waiting, yet its answer still
    // sets the state to needed, even though granted is true.
    fake.answerProbe(false);
    EXPECT_EQ(second.state(), State::needed);
}

TEST(ScreenAccessPermissionTest, RelaunchPassesOurPidAndNeverAShell)
{
    EXPECT_EQ(ScreenAccessPermission::relaunchArguments(4242),
        QStringList({ QStringLiteral("--wait-for-pid"), QStringLiteral("4242") }));
    // The executable is started directly, so a path with a quote and a space needs no quoting.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString odd = dir.filePath(QStringLiteral("it's a dir"));
    ASSERT_TRUE(QDir().mkpath(odd));
    const QString script = odd + QStringLiteral("/record");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The script writes its own path and then each argument on its own line to a file next to it.
    // Had a shell split the path or the arguments, the lines read back below would differ.
    file.write("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > \"$(dirname \"$0\")/args\"\n");
    // Closing writes out the buffered text, and Linux refuses to run a file that is still open for
    // writing.
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess process;
    process.start(script, ScreenAccessPermission::relaunchArguments(7));
    ASSERT_TRUE(process.waitForFinished(5000));
    QFile args(odd + QStringLiteral("/args"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()), script + QStringLiteral("\n--wait-for-pid\n7\n"));

    EXPECT_TRUE(waitForProcessExit(process.processId() > 0 ? process.processId() : 999999, 1000));
}

class OnboardingControllerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *key : { "showOnboardingOnLaunch", "didShowOnboarding" })
            Settings::shared().remove(QString::fromLatin1(key));
        m_controller.setSystem(m_fake.system());
    }

    // Declared before the controller so that it is destroyed after it, since the controller's
    // system callbacks point to this object.
    FakeSystem m_fake;
    OnboardingController m_controller { Settings::shared() };
};

TEST_F(OnboardingControllerTest, OpensAtLaunchOnlyTheFirstTimeUnlessSwitchedOff)
{
    struct Case
    {
        QVariant showOnLaunch;
        QVariant didShow;
        bool opens;
    };
    // An empty QVariant means that the key is not stored. Text that is no boolean, such as maybe,
    // counts as not switched off, so the window still opens.
    const Case cases[] = {
        { {}, {}, true },
        { true, false, true },
        { QStringLiteral("maybe"), {}, true },
        { false, {}, false },
        { {}, true, false },
    };
    for (const Case &c : cases) {
        SetUp();
        // The window left open by the row before would make window() non-null whatever
        // showIfNeeded decides.
        m_controller.close();
        if (c.showOnLaunch.isValid())
            Settings::shared().setValue(QStringLiteral("showOnboardingOnLaunch"), c.showOnLaunch);
        if (c.didShow.isValid())
            Settings::shared().setValue(QStringLiteral("didShowOnboarding"), c.didShow);
        m_controller.showIfNeeded();
        EXPECT_EQ(m_controller.window() != nullptr, c.opens) << c.showOnLaunch.toString().toStdString();
        if (c.opens) {
            // Opening the window is itself recorded, which keeps it from opening at the next
            // launch.
            EXPECT_EQ(Settings::shared().storedBool(QStringLiteral("didShowOnboarding")), true);
        }
    }
    m_controller.close();
}

TEST_F(OnboardingControllerTest, StepsKeepTheirStateUntilStartAndProbeOnFirstArrival)
{
    m_controller.show();
    OnboardingView *view = m_controller.view();
    ASSERT_TRUE(view);
    // isVisibleTo looks at the button's state within the view and does not depend on whether the
    // window has reached the screen yet.
    EXPECT_FALSE(view->backButton()->isVisibleTo(view));
    EXPECT_TRUE(view->nextButton()->isVisibleTo(view));

    view->nextButton()->click();
    EXPECT_EQ(view->step(), 1);
    // Besides answering, this checks that reaching the second step started a probe, because
    // answerProbe fails when none is waiting.
    m_fake.answerProbe(false);
    EXPECT_EQ(view->badgeText(), QStringLiteral("Screen Recording permission needed"));
    EXPECT_EQ(view->permissionButtons().size(), 2);

    view->nextButton()->click();
    EXPECT_TRUE(view->startButton()->isVisibleTo(view));
    EXPECT_FALSE(view->nextButton()->isVisibleTo(view));
    view->backButton()->click();
    EXPECT_FALSE(m_fake.pendingProbe) << "coming back does not probe again";

    // The title bar's close button hides; show() brings back the same step.
    QWidget *window = m_controller.window();
    // The same window pointer and step after the next show prove that the window was hidden and
    // not rebuilt.
    window->close();
    m_controller.show();
    EXPECT_EQ(m_controller.window(), window);
    EXPECT_EQ(m_controller.view()->step(), 1);

    m_controller.view()->setStep(2);
    // Finishing discards the window, so the next show starts at the first step with a new
    // permission object that has not probed yet.
    m_controller.view()->startButton()->click();
    EXPECT_EQ(m_controller.window(), nullptr);
    m_controller.show();
    EXPECT_EQ(m_controller.view()->step(), 0);
    EXPECT_EQ(m_controller.view()->permission().state(), State::checking);
    m_controller.close();
}

TEST_F(OnboardingControllerTest, TryItNowClosesThenCapturesARegion)
{
    int captures = 0;
    m_controller.setCaptureRegion([&captures] { ++captures; });
    m_controller.show();
    m_controller.view()->setStep(2);
    m_controller.view()->tryItNowButton()->click();
    // The window is gone while the count is still 0: the capture runs later from the event loop,
    // after the window has closed.
    EXPECT_EQ(m_controller.window(), nullptr);
    EXPECT_EQ(captures, 0);
    EXPECT_TRUE(QTest::qWaitFor([&captures] { return captures == 1; }, 2000));
}

// The window is no dialog, where a default button would take Return by itself: Return reaches the
// step's default button from wherever the focus is.
TEST_F(OnboardingControllerTest, ReturnPressesTheStepsDefaultButton)
{
    int captures = 0;
    m_controller.setCaptureRegion([&captures] { ++captures; });
    m_controller.show();
    OnboardingView *view = m_controller.view();
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(view->step(), 1);
    // The key goes to the Back button on purpose. Had that button taken it, the step would fall to
    // 0 instead of rising to 2. The keypad's Enter is a different key code from Return and has to
    // work as well.
    QTest::keyClick(view->backButton(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(view->step(), 2);
    QTest::keyClick(view->backButton(), Qt::Key_Return);
    EXPECT_EQ(m_controller.window(), nullptr) << "Return on the last step is Try it now";
    EXPECT_TRUE(QTest::qWaitFor([&captures] { return captures == 1; }, 2000));
}

// Any program on this desktop may read the screen: the screen-access step promises no prompt.
TEST_F(OnboardingControllerTest, ScreenAccessStep_SaysNoPermissionIsAskedFor)
{
    m_controller.show();
    OnboardingView *view = m_controller.view();
    // No probe is answered in this test, so the text must already be there while the state is
    // still checking.
    view->setStep(1);
    QStringList shown;
    for (const QLabel *label : view->findChildren<QLabel *>()) {
        // The labels of the other steps are children of the same view, so hidden ones are left
        // out. Otherwise the text would be found even if this step did not show it.
        if (label->isVisibleTo(view))
            shown.append(label->text());
    }
    EXPECT_TRUE(shown.contains(QStringLiteral(
        "Screen capture needs no permission on this desktop. Your screenshots never leave your computer.")))
        << shown.join(QLatin1Char('|')).toStdString();
    m_controller.close();
}

TEST(WhatsNewTest, DueOnceForEarlierUsersOnly)
{
    struct Case
    {
        const char *storedKey;
        bool due;
    };
    // One stored key from earlier use is enough to make the window due, but an unknown key such as
    // somethingElse is not.
    const Case cases[] = {
        { nullptr, false },
        { "didShowOnboarding", true },
        { "newsletterFirstLaunch", true },
        { "exportFormat", true },
        { "somethingElse", false },
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        Settings settings(dir.filePath(QStringLiteral("settings.conf")));
        settings.registerDefault(QStringLiteral("exportFormat"), QStringLiteral("png")); // never counts
        if (c.storedKey)
            settings.setValue(QString::fromLatin1(c.storedKey), false);
        EXPECT_EQ(WhatsNewController::consumeFirstLaunch(settings), c.due) << (c.storedKey ? c.storedKey : "none");
        // The decision is recorded even when the answer was no, so a new user who stores settings
        // later is not taken for an earlier one.
        EXPECT_EQ(settings.storedBool(QStringLiteral("whatsNew2Shown")), true);
        EXPECT_FALSE(WhatsNewController::consumeFirstLaunch(settings)) << "decided once";
    }
}

TEST(WhatsNewTest, ShowReusesTheWindowUntilContinue)
{
    WhatsNewController controller { Settings::shared() };
    controller.show();
    QWidget *window = controller.window();
    ASSERT_TRUE(window);
    window->close();
    controller.show();
    EXPECT_EQ(controller.window(), window);
    // Takes the first push button found in the window, so this step relies on that one being the
    // button that finishes it.
    auto *proceed = window->findChild<QPushButton *>();
    ASSERT_TRUE(proceed);
    proceed->click();
    EXPECT_EQ(controller.window(), nullptr);
}

// Each part has its own fallback, 1.0 for the version and 1 for the build, so one missing part
// does not affect the other.
TEST(AboutTest, VersionTextFallsBackPerPart)
{
    EXPECT_EQ(AboutController::versionText(QStringLiteral("2.0"), QStringLiteral("57")), QStringLiteral("2.0 (57)"));
    EXPECT_EQ(AboutController::versionText({}, QStringLiteral("57")), QStringLiteral("1.0 (57)"));
    EXPECT_EQ(AboutController::versionText(QStringLiteral("2.0"), {}), QStringLiteral("2.0 (1)"));
    EXPECT_EQ(AboutController::versionText({}, {}), QStringLiteral("1.0 (1)"));

    AboutController about;
    about.show();
    QWidget *window = about.window();
    ASSERT_TRUE(window);
    // A second show must reuse the open window instead of adding another. After close() the
    // controller no longer holds one.
    about.show();
    EXPECT_EQ(about.window(), window);
    about.close();
    EXPECT_EQ(about.window(), nullptr);
}

} // namespace
} // namespace glimark
