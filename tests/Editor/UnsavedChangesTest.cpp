#include <gtest/gtest.h>

#include <QApplication>

#include "Editing/AnnotationStore.h"
#include "Editor/EditorTabHost.h"
#include "Editor/EditorView.h"
#include "Editor/EditorWindowController.h"
#include "Editor/QuitCommand.h"
#include "Editor/UnsavedChangesAlert.h"
#include "Platform/Settings.h"
#include "../History/FakeCaptureKeeper.h"

using namespace glimark;

namespace {

using Choice = UnsavedChangesAlert::Choice;
using Decision = UnsavedChangesAlert::Decision;

QImage whiteImage()
{
    QImage image(QSize(64, 48), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Answers from a script and records which window each question was about.
class FakePrompt : public UnsavedChangesAlert::Prompt
{
public:
    QList<Choice> answers;
    QList<QWidget *> askedAbout;
    std::function<void(QWidget *)> onAsk;

    Choice ask(QWidget *window) override
    {
        askedAbout.append(window);
        if (onAsk)
            onAsk(window);
        return answers.isEmpty() ? Choice::cancel : answers.takeFirst();
    }
};

// Lets `quit` note each of its exit steps in `steps` as it runs it, instead of ending the test.
void recordExitSteps(QuitCommand &quit, QStringList &steps)
{
    QObject::connect(&quit, &QuitCommand::quitting, [&steps] { steps << QStringLiteral("quitting"); });
    quit.setFinishWork([&steps] { steps << QStringLiteral("finish work"); });
    quit.setBeforeExit([&steps] { steps << QStringLiteral("before exit"); });
    quit.setTerminate([&steps] { steps << QStringLiteral("terminate"); });
}

} // namespace

TEST(UnsavedChangesAlert, AsksOnlyAboutWorkAtRisk_AndActsOnTheAnswer)
{
    struct Case
    {
        const char *name;
        bool unsaved;
        bool keptByHistory;
        std::optional<Choice> answer; // nullopt: nobody is asked
        bool saveSucceeds;
        Decision decision;
        bool unsavedAfter;
        int saves;
    };
    const Case cases[] = {
        { "unedited", false, false, std::nullopt, true, Decision::proceed, false, 0 },
        { "kept by the history", true, true, std::nullopt, true, Decision::proceed, true, 0 },
        { "don't save", true, false, Choice::dontSave, true, Decision::proceed, false, 0 },
        { "cancel", true, false, Choice::cancel, true, Decision::cancel, true, 0 },
        { "saved", true, false, Choice::save, true, Decision::proceed, false, 1 },
        { "save cancelled or failed", true, false, Choice::save, false, Decision::cancel, true, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AnnotationStore store(whiteImage(), Settings::shared());
        store.setHasUnsavedChanges(c.unsaved);
        FakePrompt prompt;
        if (c.answer)
            prompt.answers = { *c.answer };
        int saves = 0;
        UnsavedChangesAlert alert(
            prompt,
            [&](AnnotationStore &saved) {
                ++saves;
                if (c.saveSucceeds)
                    saved.setHasUnsavedChanges(false);
                return c.saveSucceeds;
            },
            [&](const AnnotationStore *asked) { return c.keptByHistory && asked == &store; });

        EXPECT_EQ(alert.run(store), c.decision);
        EXPECT_EQ(prompt.askedAbout.size(), c.answer ? 1 : 0);
        EXPECT_EQ(store.hasUnsavedChanges(), c.unsavedAfter);
        EXPECT_EQ(saves, c.saves);
    }
}

TEST(QuitCommand, AsksInWindowOpenOrder_EachInFront_AndStopsAtTheFirstCancel)
{
    const AnnotationStore *keptByHistory = nullptr;
    EditorWindowController::Collaborators collaborators;
    collaborators.targetScreen = [] {
        return std::optional<EditorWindowController::ScreenArea>({ QRect(0, 0, 1920, 1080), QMargins() });
    };
    test::FakeCaptureKeeper history;
    history.keeps = [&keptByHistory](const AnnotationStore *store) { return store == keptByHistory; };
    collaborators.history = &history;
    EditorWindowController controller(Settings::shared(), collaborators);
    EditorOpenOptions options;
    QList<AnnotationStore *> stores;
    for (const char *title : { "first", "kept", "second", "clean", "third" }) {
        options.title = QString::fromLatin1(title);
        stores.append(controller.open(whiteImage(), options));
    }
    for (int i : { 0, 1, 2, 4 })
        stores[i]->setHasUnsavedChanges(true);
    keptByHistory = stores[1];
    ASSERT_EQ(controller.dirtyWindows().size(), 3);

    FakePrompt prompt;
    QList<bool> inFront;
    prompt.onAsk = [&](QWidget *window) {
        auto *view = qobject_cast<EditorView *>(window);
        EditorTabHost *host = view ? controller.hostOf(view) : nullptr;
        // Activation arrives from the window system as an event.
        QCoreApplication::processEvents();
        inFront.append(host && host->currentEditor() == view && QApplication::activeWindow() == host);
    };
    int terminated = 0;
    UnsavedChangesAlert alert(
        prompt, [](AnnotationStore &) { return false; },
        [&keptByHistory](const AnnotationStore *store) { return store == keptByHistory; });
    QuitCommand quit(controller, alert);
    quit.setTerminate([&terminated] { ++terminated; });

    // Don't Save for the first, Cancel for the second: the third is never asked.
    prompt.answers = { Choice::dontSave, Choice::cancel };
    EXPECT_FALSE(quit.trigger());
    EXPECT_EQ(terminated, 0);
    ASSERT_EQ(prompt.askedAbout.size(), 2);
    EXPECT_EQ(controller.store(prompt.askedAbout[0]), stores[0]);
    EXPECT_EQ(controller.store(prompt.askedAbout[1]), stores[2]);
    EXPECT_EQ(inFront, QList<bool>({ true, true }));
    EXPECT_FALSE(stores[0]->hasUnsavedChanges());
    EXPECT_TRUE(stores[4]->hasUnsavedChanges());

    // The next quit does not ask again about the window given up before.
    prompt.askedAbout.clear();
    int beforeExit = 0;
    quit.setBeforeExit([&beforeExit, &terminated] {
        EXPECT_EQ(terminated, 0);
        ++beforeExit;
    });
    prompt.answers = { Choice::dontSave, Choice::dontSave };
    EXPECT_TRUE(quit.trigger());
    ASSERT_EQ(prompt.askedAbout.size(), 2);
    EXPECT_EQ(controller.store(prompt.askedAbout[0]), stores[2]);
    EXPECT_EQ(controller.store(prompt.askedAbout[1]), stores[4]);
    EXPECT_EQ(beforeExit, 1);
    EXPECT_EQ(terminated, 1);
}

// A second quit once the first is committed (Ctrl+Q pressed twice, the tray's Quit after it, a
// restart) runs none of the exit steps again: a restart starts one new program, not two. The
// captures accepted before are finished before the history's last writes, and both before a
// restart starts the program that reads the history.
TEST(QuitCommand, QuitsWithoutAQuestion_WhenNothingIsAtRisk_AndOnlyOnce)
{
    EditorWindowController controller { Settings::shared() };
    FakePrompt prompt;
    UnsavedChangesAlert alert(prompt, [](AnnotationStore &) { return true; });
    QuitCommand quit(controller, alert);
    QStringList steps;
    recordExitSteps(quit, steps);
    const auto restart = [&steps] { steps << QStringLiteral("restart"); };
    EXPECT_TRUE(quit.trigger(restart));
    EXPECT_TRUE(quit.isQuitting());
    EXPECT_TRUE(quit.trigger(restart));
    EXPECT_TRUE(quit.trigger());
    EXPECT_TRUE(prompt.askedAbout.isEmpty());
    EXPECT_EQ(steps.join(QStringLiteral(", ")).toStdString(), "quitting, finish work, before exit, restart, terminate");
}

// A logout's signal while the quit's question is open ends the program without asking; the
// question stays on screen while the end waits for accepted captures, and the user may still
// answer it. That answer ends nothing a second time, and a restart the quit was for does not
// start a program after a logout.
TEST(QuitCommand, ASignalDuringTheQuestions_ThenDontSave_RunsTheExitStepsOnce)
{
    EditorWindowController::Collaborators collaborators;
    collaborators.targetScreen = [] {
        return std::optional<EditorWindowController::ScreenArea>({ QRect(0, 0, 1920, 1080), QMargins() });
    };
    EditorWindowController controller(Settings::shared(), collaborators);
    EditorOpenOptions options;
    options.title = QStringLiteral("unsaved");
    controller.open(whiteImage(), options)->setHasUnsavedChanges(true);
    FakePrompt prompt;
    UnsavedChangesAlert alert(prompt, [](AnnotationStore &) { return true; });
    QuitCommand quit(controller, alert);
    QStringList steps;
    recordExitSteps(quit, steps);
    prompt.onAsk = [&quit](QWidget *) { quit.quitWithoutAsking(); };
    prompt.answers = { Choice::dontSave };
    EXPECT_TRUE(quit.trigger([&steps] { steps << QStringLiteral("restart"); }));
    EXPECT_EQ(prompt.askedAbout.size(), 1);
    EXPECT_EQ(steps.join(QStringLiteral(", ")).toStdString(), "quitting, finish work, before exit, terminate");
}
