#include "Capture/OwnWindowHider.h"

#include <memory>

#include <QDialog>
#include <QSet>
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
