/*
 * Shows the start window and the settings window on screen, checks their layout and list, and
 * saves pictures for a person to look at. Each test builds its own fixture, shows a window and
 * waits until it is exposed before it measures, types or grabs. Assertions that later lines depend
 * on end the test; the other checks let it go on, so a wrong count or layout still leaves a
 * picture.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QTabWidget>
#include <QTest>

#include "Editor/EditorWindowController.h"
#include "Platform/Settings.h"
#include "Preferences/PreferencesWindow.h"
#include "../Preferences/PreferencesTestServices.h"
#include "Start/HistoryListModel.h"
#include "StartFixture.h"
#include "TestSupport.h"

using namespace glimark;
using glimark::test::StartFixture;

TEST(StartWindowXvfb, ShowsThirtyCaptures_FiltersAsTheUserTypes_OpensOnEnter)
{
    StartFixture f;
    f.record(30);
    EditorWindowController editors { Settings::shared() };
    // Enter on a capture is expected to end in an editor of this controller, which the history is
    // told of here.
    CaptureHistory::Windows windows;
    windows.editors = &editors;
    f.history->setWindows(windows);

    f.controller->show();
    QMainWindow *window = f.controller->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_GE(window->centralWidget()->width(), 820);
    // The thumbnails arrive before the picture is taken.
    HistoryListModel *model = f.controller->view()->model();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The first row without a picture ends the poll early. A model without rows would pass
            // this loop at once, so the 30 rows are checked on their own below.
            for (int row = 0; row < model->rowCount(); ++row) {
                if (!model->data(model->index(row), Qt::DecorationRole).isValid())
                    return false;
            }
            return true;
        },
        20000))
        << "not every thumbnail arrived";
    window->grab().save(test::artifactPath(QStringLiteral("start-window-30.png")));

    EXPECT_EQ(model->rowCount(), 30);
    f.controller->searchField()->setFocus();
    QTest::keyClicks(f.controller->searchField(), QStringLiteral("terminal"));
    EXPECT_EQ(model->rowCount(), 5);

    StartGridView *grid = f.controller->view()->grid();
    grid->setFocus();
    grid->setCurrentIndex(model->index(0));
    // Read before Enter is pressed, so the comparison below does not depend on what opening a
    // capture does to the list.
    const QUuid chosen = model->entryAt(0).id;
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_EQ(editors.editors().size(), 1);
    EXPECT_EQ(f.history->trackedEntry(editors.lastStore()), chosen);
}

TEST(StartWindowXvfb, EmptyLayoutAndSettingsWindow_ForAPersonToLookAt)
{
    StartFixture f;
    f.controller->show();
    QMainWindow *window = f.controller->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_FALSE(f.controller->view()->showsHistory());
    // Narrower than five buttons: they wrap into rows of three and two.
    ASSERT_TRUE(test::resizeOnScreen(*window, StartWindowController::kMinimumContentSize));
    EXPECT_TRUE(f.controller->view()->actions()->isWrapped());
    window->grab().save(test::artifactPath(QStringLiteral("start-window-empty-narrow.png")));
    ASSERT_TRUE(test::resizeOnScreen(*window, StartWindowController::kContentSize));
    EXPECT_FALSE(f.controller->view()->actions()->isWrapped());
    window->grab().save(test::artifactPath(QStringLiteral("start-window-empty.png")));
}

TEST(StartWindowXvfb, SettingsWindowOnItsHistoryTab)
{
    StartFixture f;
    f.record(3);
    // Written before the window is built, which is then expected to come up on the tab at index 4.
    f.settings->setValue(QStringLiteral("settingsTab"), QStringLiteral("history"));
    PreferencesWindow window(*f.history, *f.settings, test::lookOnlyPreferencesServices());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.tabs()->currentIndex(), 4);
    window.grab().save(test::artifactPath(QStringLiteral("settings-history.png")));
}
