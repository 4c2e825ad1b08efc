#include "Capture/OwnWindowHider.h"

#include <functional>
#include <memory>

#include <QDialog>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace glimark {
namespace {

std::unique_ptr<QWidget> titledWindow(const QString &title)
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(title);
    window->resize(300, 200);
    window->show();
    return window;
}

// A window to be answered, opened over `owner` with `modality`.
QDialog *dialogOver(QWidget &owner, Qt::WindowModality modality)
{
    auto *dialog = new QDialog(&owner);
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    dialog->setWindowModality(modality);
    dialog->show();
    return dialog;
}

} // namespace

// An alert or panel waits over a window for the whole program's answer: both leave the screen
// for the capture and come back, the dialog still waiting. A sheet is part of its window, and
// both stay, as do untitled windows.
TEST(OwnWindowHider, AlertsAndPanelsLeaveWithTheirWindow_SheetsAndUntitledWindowsStay)
{
    struct Case
    {
        const char *name;
        Qt::WindowModality modality;
        bool hidden;
    };
    for (const Case &c :
        { Case { "a panel", Qt::ApplicationModal, true }, Case { "a sheet", Qt::WindowModal, false } }) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QWidget> editor = titledWindow(QStringLiteral("Editor"));
        QDialog *dialog = dialogOver(*editor, c.modality);
        int finished = 0;
        QObject::connect(dialog, &QDialog::finished, [&finished] { ++finished; });
        QWidget untitled(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        untitled.show();

        OwnWindowHider hider(nullptr);
        hider.hide();
        EXPECT_EQ(editor->isVisible(), !c.hidden);
        EXPECT_EQ(dialog->isVisible(), !c.hidden);
        EXPECT_TRUE(untitled.isVisible());
        hider.restore();
        EXPECT_TRUE(editor->isVisible());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(finished, 0) << "the dialog was answered by the capture";
        EXPECT_EQ(dialog->windowModality(), c.modality);
    }
}

// An alert waiting in its own loop may be answered by the program while it is off the screen (it
// has nothing left to say). It leaves its loop with that answer then, and does not come back with
// its window to wait for another; one opened without a loop of its own stays away too.
TEST(OwnWindowHider, ADialogAnsweredWhileAwayStaysAwayWithItsAnswer)
{
    struct Case
    {
        const char *name;
        std::function<void(QDialog &)> answer;
        int result;
        bool inItsOwnLoop;
    };
    const Case cases[] = {
        { "done", [](QDialog &dialog) { dialog.done(7); }, 7, true },
        { "accept", [](QDialog &dialog) { dialog.accept(); }, QDialog::Accepted, true },
        { "reject", [](QDialog &dialog) { dialog.reject(); }, QDialog::Rejected, true },
        { "done, opened without a loop", [](QDialog &dialog) { dialog.done(7); }, 7, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QWidget> editor = titledWindow(QStringLiteral("Editor"));
        QDialog alert(editor.get());
        alert.setWindowTitle(QStringLiteral("Alert"));
        alert.setWindowModality(Qt::ApplicationModal);
        int finished = 0;
        QObject::connect(&alert, &QDialog::finished, [&finished] { ++finished; });
        OwnWindowHider hider(nullptr);
        bool answered = false;
        const auto captureWhileWaiting = [&] {
            hider.hide();
            ASSERT_FALSE(alert.isVisible());
            c.answer(alert);
            answered = true;
            hider.restore();
        };
        int result = -1;
        if (c.inItsOwnLoop) {
            QTimer::singleShot(0, captureWhileWaiting);
            // Kept from waiting for good where the answer was lost.
            QTimer::singleShot(2000, &alert, [&alert] { alert.done(-1); });
            result = alert.exec();
        } else {
            alert.show();
            captureWhileWaiting();
            result = alert.result();
        }
        EXPECT_TRUE(answered);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(alert.isVisible());
        EXPECT_TRUE(editor->isVisible());
    }
}

// Quick-access thumbnails leave the screen like titled windows; one dismissed during the capture
// stays away.
TEST(OwnWindowHider, AThumbnailComesBackOnlyWhileItIsStillShown)
{
    QWidget kept(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    QWidget dismissed(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    QWidget other(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    const QSet<const QWidget *> thumbnails { &kept, &dismissed };
    QSet<const QWidget *> live = thumbnails;
    for (QWidget *window : { &kept, &dismissed, &other })
        window->show();

    OwnWindowHider hider(nullptr);
    hider.setThumbnails({ [&thumbnails](const QWidget *window) { return thumbnails.contains(window); },
        [&live](const QWidget *window) { return live.contains(window); } });
    hider.hide();
    EXPECT_FALSE(kept.isVisible());
    EXPECT_FALSE(dismissed.isVisible());
    EXPECT_TRUE(other.isVisible()) << "an untitled window that is no thumbnail";
    live.remove(&dismissed);
    hider.restore();
    EXPECT_TRUE(kept.isVisible());
    EXPECT_FALSE(dismissed.isVisible());
}

} // namespace glimark
