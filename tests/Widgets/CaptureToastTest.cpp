/*
 * Checks the life of a toast: replacement, dismissal, fading, placement, input flags and what
 * screen readers are told. A fake scheduler collects the dismissals that the toast asks for, so a
 * test decides when each comes due without waiting for real time. The second constructor argument
 * is a callback that returns true only in the fading test; the others need no more than a settled
 * event queue after a dismissal. Windows are held through QPointer where a test has to see them
 * deleted.
 */
#include "Widgets/CaptureToast.h"

#include <vector>

#include <QAbstractAnimation>
#include <QAccessible>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace glimark {
namespace {

// Holds scheduled actions until the test fires them.
struct FakeScheduler
{
    // One scheduled call. The context is held weakly, so its deletion can be noticed before the
    // action runs.
    struct Entry
    {
        std::chrono::milliseconds delay;
        QPointer<QObject> context;
        std::function<void()> action;
    };
    // Kept in the order of scheduling and not removed when fired, so index 0 remains the first
    // toast's dismissal.
    std::vector<Entry> entries;

    CaptureToast::Scheduler scheduler()
    {
        // Captures this object by address, so the scheduler must outlive the toast; the tests
        // declare it first for that reason.
        return [this](std::chrono::milliseconds delay, QObject *context, std::function<void()> action) {
            entries.push_back({ delay, context, std::move(action) });
        };
    }

    void fire(size_t index)
    {
        ASSERT_LT(index, entries.size());
        // An action whose context is gone is dropped, as a Qt timer with a context object would
        // do.
        if (entries[index].context)
            entries[index].action();
    }
};

// Lets deferred deletions run.
void settle()
{
    // Named explicitly because processEvents() alone doesn't carry out deleteLater() when no event
    // loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// False for a window that is hidden and for one already deleted, so callers need not tell the two
// apart.
bool isShown(const QPointer<QWidget> &window)
{
    return window && window->isVisible();
}

TEST(CaptureToastTest, NewToastReplacesCurrentAtOnce_AndStaleDismissalLeavesItAlone)
{
    FakeScheduler timer;
    CaptureToast toast(timer.scheduler(), [] { return false; });

    toast.present(QStringLiteral("Copied to clipboard"), 1.3);
    const QPointer<QWidget> first = toast.currentToast();
    ASSERT_TRUE(isShown(first));
    ASSERT_EQ(timer.entries.size(), 1u);
    // The duration is given in seconds and scheduled in milliseconds: 1.3 becomes 1300.
    EXPECT_EQ(timer.entries[0].delay, std::chrono::milliseconds(1300));

    toast.present(QStringLiteral("Recognizing text…"), 90);
    const QPointer<QWidget> second = toast.currentToast();
    EXPECT_NE(second, first);
    EXPECT_FALSE(isShown(first));
    EXPECT_TRUE(isShown(second));
    EXPECT_EQ(timer.entries[1].delay, std::chrono::milliseconds(90000));

    // The first toast's own dismissal comes due: the newer toast stays.
    timer.fire(0);
    settle();
    EXPECT_FALSE(first);
    EXPECT_EQ(toast.currentToast(), second);
    EXPECT_TRUE(isShown(second));

    timer.fire(1);
    settle();
    EXPECT_EQ(toast.currentToast(), nullptr);
    EXPECT_FALSE(second);
}

TEST(CaptureToastTest, DismissEndsOnlyTheToastItNames)
{
    FakeScheduler timer;
    CaptureToast toast(timer.scheduler(), [] { return false; });

    // Each call to present() returns an id that dismissToast() takes, so that a caller can end its
    // own toast and no other.
    const quint64 progress = toast.present(QStringLiteral("Recognizing text…"), 90);
    const quint64 result = toast.present(QStringLiteral("Text copied to clipboard"), 1.3);
    EXPECT_NE(progress, result);
    // The progress toast was replaced already: dismissing it leaves the result alone.
    toast.dismissToast(progress);
    settle();
    EXPECT_TRUE(isShown(toast.currentToast()));

    const QPointer<QWidget> shown = toast.currentToast();
    toast.dismissToast(result);
    settle();
    EXPECT_FALSE(shown);
    EXPECT_EQ(toast.currentToast(), nullptr);
}

TEST(CaptureToastTest, ToastReplacedWhileFadingOut_LeavesNewerOneShown)
{
    FakeScheduler timer;
    CaptureToast toast(timer.scheduler(), [] { return true; });

    // A duration of 0 still goes through the scheduler, so the toast stays up until the entry is
    // fired.
    toast.present(QStringLiteral("One"), 0);
    const QPointer<QWidget> first = toast.currentToast();
    timer.fire(0); // starts the fade-out
    ASSERT_TRUE(first);
    // A toast that is fading out is still the current one until the fade ends or another replaces
    // it.
    EXPECT_EQ(toast.currentToast(), first);

    toast.present(QStringLiteral("Two"), 4);
    const QPointer<QWidget> second = toast.currentToast();
    EXPECT_FALSE(isShown(first));
    // Waiting runs the event loop, which both the animations and the deferred deletion need.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !first; }, 2000));
    // Every fade started so far, the stale one among them, has run to its end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return toast.findChildren<QAbstractAnimation *>().isEmpty(); }, 10000));
    EXPECT_EQ(toast.currentToast(), second);
    EXPECT_TRUE(isShown(second));
    // Full opacity shows that the old toast's fade did not carry over to the new window.
    EXPECT_DOUBLE_EQ(second->windowOpacity(), 1.0);

    // Its own dismissal fades it out and clears the slot.
    timer.fire(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return toast.currentToast() == nullptr; }, 2000));
    EXPECT_FALSE(isShown(second));
}

TEST(CaptureToastTest, SizesPillToItsText_NearBottomOfMainScreen)
{
    FakeScheduler timer;
    CaptureToast toast(timer.scheduler(), [] { return false; });
    const QRect screen = QGuiApplication::primaryScreen()->geometry();

    toast.present(QString(), 1.3);
    QWidget *empty = toast.currentToast();
    ASSERT_TRUE(empty);
    // With no text the pill shrinks to its smallest size, a 40 by 40 circle's bounds; the long
    // text below widens it but keeps the height.
    EXPECT_EQ(empty->size(), QSize(40, 40));
    // QRect::bottom() is the last row inside the rectangle, hence the 1 added on both sides: a
    // screen 1080 high from 0 has bottom() 1079 and its edge at 1080.
    EXPECT_EQ(empty->geometry().bottom() + 1, screen.bottom() + 1 - CaptureToast::kBottomOffset);
    // Integer halving of odd and even widths can shift a centre by one pixel.
    EXPECT_NEAR(empty->geometry().center().x(), screen.center().x(), 1);

    const QString long_ = QString(200, QLatin1Char('W'));
    toast.present(long_, 1.3);
    QWidget *wide = toast.currentToast();
    // Strictly wider than the text, so room is left at the sides.
    EXPECT_GT(wide->width(), QFontMetrics(wide->font()).horizontalAdvance(long_));
    EXPECT_EQ(wide->height(), 40);
    EXPECT_NEAR(wide->geometry().center().x(), screen.center().x(), 1);
}

TEST(CaptureToastTest, NeverTakesPointerOrFocus)
{
    FakeScheduler timer;
    CaptureToast toast(timer.scheduler(), [] { return false; });
    toast.present(QStringLiteral("No image on the clipboard"), 1.3);
    QWidget *window = toast.currentToast();
    ASSERT_TRUE(window);
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window->testAttribute(Qt::WA_ShowWithoutActivating));
    // The flags only ask for this behaviour; here the toast is shown and must not have become the
    // focus window.
    EXPECT_NE(QGuiApplication::focusWindow(), window->windowHandle());
}

TEST(CaptureToastTest, PresentsItselfToScreenReaders_AsAlertWithItsMessage)
{
    FakeScheduler timer;
    CaptureToast toast(timer.scheduler(), [] { return false; });
    toast.present(QStringLiteral("Copied to clipboard"), 1.3);
    // Asks Qt for the interface that a screen reader would be given for this widget.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(toast.currentToast());
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::AlertMessage);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Copied to clipboard"));

    // Other windows keep their own roles.
    QWidget plain;
    EXPECT_NE(QAccessible::queryAccessibleInterface(&plain)->role(), QAccessible::AlertMessage);
}

} // namespace
} // namespace glimark
