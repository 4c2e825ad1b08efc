/*
 * Drives a QuickAccessController by hand and checks how many cards it keeps, where they sit, when
 * they leave and which buttons they offer. The fixture hands the controller a scheduler from
 * FakeClock, so a dismissal waits in a list until a test calls advance, and minutes pass without
 * real waiting. The screen reader answer is read through a callback, so a test can change it after
 * SetUp. Settings go to a file in a temporary directory, and the thumbnail sizes are checked on a
 * static function with no fixture.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>

#include "Editing/AnnotationStore.h"
#include "Editor/EditorTabHost.h"
#include "Editor/EditorWindowController.h"
#include "Platform/Settings.h"
#include "QuickAccess/QuickAccessController.h"
#include "QuickAccess/QuickAccessView.h"

namespace glimark {
namespace {

// A clock the test moves by hand; a dropped token cancels its timer.
struct FakeClock
{
    struct Timer
    {
        qint64 due;
        // Weak, so the shared token handed to the scheduler's caller is what keeps the timer
        // alive: once the last copy is dropped, expired() turns true and advance skips the entry.
        std::weak_ptr<void> token;
        std::function<void()> action;
    };
    qint64 now = 0;
    std::vector<Timer> timers;

    QuickAccessScheduler scheduler()
    {
        // The callback captures the clock's address, so the clock must stay in place and outlive
        // whoever holds the scheduler.
        return [this](std::chrono::milliseconds delay, std::function<void()> action) {
            auto token = std::make_shared<int>(0);
            timers.push_back({ now + delay.count(), token, std::move(action) });
            return std::shared_ptr<void>(token);
        };
    }
    void advance(qint64 ms)
    {
        now += ms;
        // Goes by index and reads the size afresh, because an action may schedule another timer
        // and grow the vector, which would invalidate iterators. Timers run in the order they were
        // added, not by due time, and all see the clock already at the end of the step.
        for (std::size_t i = 0; i < timers.size(); ++i) {
            if (timers[i].due <= now && !timers[i].token.expired()) {
                // The action is moved out before it runs, since a timer added meanwhile may
                // reallocate the vector under it. Emptying the entry and its token also keeps it
                // from firing twice.
                auto action = std::exchange(timers[i].action, {});
                timers[i].token.reset();
                if (action)
                    action();
            }
        }
    }
};

struct QuickAccessFixture : ::testing::Test
{
    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("settings.conf")) };
    FakeClock clock;
    bool screenReader = false;
    // The program's editors, which Annotate opens a card's capture in.
    EditorWindowController editors { settings };
    // Declared last and so destroyed first, while the clock, the screen reader flag and the
    // editors that its environment points to still exist.
    std::unique_ptr<QuickAccessController> controller;

    void SetUp() override
    {
        QuickAccessEnvironment environment;
        environment.scheduler = clock.scheduler();
        environment.screenReaderActive = [this] { return screenReader; };
        environment.reduceMotion = [] { return true; };
        environment.editors = &editors;
        controller = std::make_unique<QuickAccessController>(settings, environment);
    }
    static QImage image(int width = 400, int height = 300)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        return picture;
    }
    QuickAccessPanel *panel(std::size_t index) const { return controller->items().at(index)->panel; }
};

TEST_F(QuickAccessFixture, KeepsTheFiveNewest_StackedFromTheChosenCorner)
{
    QList<qint64> shown;
    for (int i = 0; i < 6; ++i) {
        const QImage picture = image();
        // The cache key identifies the image data, so six pictures that look the same can be told
        // apart. With keys 0 to 5 shown in turn, key 0 is pushed out, 5 is in front and 1 at the
        // back.
        shown << picture.cacheKey();
        controller->show(picture);
    }
    const auto items = controller->items();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items.front()->image.cacheKey(), shown.last()) << "newest first";
    EXPECT_EQ(items.back()->image.cacheKey(), shown.at(1)) << "the oldest left";

    const QRect visible = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect newest = panel(0)->geometry();
    EXPECT_EQ(newest.right(), visible.right() - QuickAccessController::kMargin);
    EXPECT_EQ(newest.bottom(), visible.bottom() - QuickAccessController::kMargin);
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1. With a top of 800
    // and a gap of 10, the next card ends at row 789 and rows 790 to 799 stay free.
    EXPECT_EQ(panel(1)->geometry().bottom(), newest.top() - 1 - QuickAccessController::kGap);
    EXPECT_TRUE(panel(0)->isVisible());

    settings.setValue(QStringLiteral("quickAccessCorner"), QStringLiteral("bottomLeft"));
    controller->close(items.back());
    EXPECT_EQ(controller->items().size(), 4u);
    EXPECT_EQ(panel(0)->geometry().left(), visible.left() + QuickAccessController::kMargin);
    // A value that is not taken as a corner gives bottomRight; the bottomLeft set before it does
    // not linger.
    settings.setValue(QStringLiteral("quickAccessCorner"), QStringLiteral("topLeft"));
    EXPECT_EQ(controller->corner(), QuickAccessController::Corner::bottomRight);
}

TEST_F(QuickAccessFixture, AnnotateOpensTheCaptureInTheEditorsHandedIn_AndTheCardGoes)
{
    const QImage picture = image(320, 200);
    controller->show(picture);
    controller->annotate(controller->items().front());
    EXPECT_TRUE(controller->items().empty());
    ASSERT_EQ(editors.editors().size(), 1);
    EXPECT_EQ(editors.editors().front()->store()->image(), picture);
    delete editors.hostOf(editors.editors().front());
}

TEST_F(QuickAccessFixture, LeavesAfterSixSeconds_StaysWhileHovered_ThreeSecondsAfterLeaving)
{
    controller->show(image());
    QuickAccessItem *first = controller->items().front();
    // A timer fires once its due time is reached, so 5999 keeps the card and one more millisecond
    // removes it.
    clock.advance(5999);
    EXPECT_EQ(controller->items().size(), 1u);
    clock.advance(1);
    EXPECT_TRUE(controller->items().empty());
    EXPECT_FALSE(controller->isLive(nullptr));

    controller->show(image());
    QuickAccessItem *item = controller->items().front();
    ASSERT_NE(item, first);
    controller->hoverChanged(item, true);
    clock.advance(60000);
    EXPECT_EQ(controller->items().size(), 1u) << "kept while the pointer rests on it";
    // Leaving starts a fresh wait: the clock stands at 66000 here, so the card goes at 69000 and
    // is still there at 68999.
    controller->hoverChanged(item, false);
    clock.advance(2999);
    EXPECT_EQ(controller->items().size(), 1u);
    clock.advance(1);
    EXPECT_TRUE(controller->items().empty());
    controller->close(item); // a second dismissal changes nothing
}

TEST_F(QuickAccessFixture, NothingLeavesByItselfWhileAScreenReaderRuns)
{
    screenReader = true;
    controller->show(image());
    QuickAccessItem *item = controller->items().front();
    controller->hoverChanged(item, true);
    controller->hoverChanged(item, false);
    clock.advance(600000);
    EXPECT_EQ(controller->items().size(), 1u);
}

TEST_F(QuickAccessFixture, CardOffersCopyTextOnlyWithATextAction)
{
    auto titles = [](QuickAccessPanel *card) {
        QStringList names;
        for (QToolButton *button : card->buttons())
            names << button->accessibleName();
        return names;
    };
    controller->show(image());
    EXPECT_EQ(titles(panel(0)),
        QStringList({ QStringLiteral("Copy"), QStringLiteral("Save"), QStringLiteral("Annotate"),
            QStringLiteral("Pin to Screen"), QStringLiteral("Close") }));
    controller->copyText(controller->items().front());
    EXPECT_EQ(controller->items().size(), 1u) << "Copy Text without a text action leaves the card";

    QList<qint64> recognized;
    controller->setCopyText([&recognized](const QImage &image) { recognized << image.cacheKey(); });
    const QImage picture = image();
    controller->show(picture);
    // value() gives an empty string for a short list, so a missing button fails here before at(3)
    // is reached below.
    ASSERT_EQ(titles(panel(0)).value(3), QStringLiteral("Copy Text"));
    panel(0)->buttons().at(3)->click();
    EXPECT_EQ(recognized, QList<qint64> { picture.cacheKey() });
    // Two cards were up, the first having stayed after copyText; the click dismisses the newer one
    // alone.
    EXPECT_EQ(controller->items().size(), 1u);
}

TEST(QuickAccessThumbnail, FitsTheBoxNeverEnlarges_KeepsTheMinimum)
{
    struct Case
    {
        QSizeF image;
        QSize thumb;
    };
    // 1440 × 900 shrinks by 220/1440, which makes the height 137.5, rounded to 138. 2000 × 20
    // would come out about 2 high and is raised to 30. An empty or negative size gets the whole
    // 220 × 140 box.
    const Case cases[] = {
        { { 1440, 900 }, { 220, 138 } },
        { { 100, 50 }, { 100, 50 } },
        { { 2000, 20 }, { 220, 30 } },
        { { 10, 10 }, { 40, 30 } },
        { { 0, 10 }, { 220, 140 } },
        { { -5, -5 }, { 220, 140 } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(QuickAccessController::thumbSize(c.image), c.thumb) << c.image.width() << "x" << c.image.height();
}

} // namespace
} // namespace glimark
