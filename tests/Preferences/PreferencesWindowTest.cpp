/*
 * Tests the settings window and its History pane on a real capture history in a temporary folder.
 * The window tests check that the stored tab and settings reach the widgets and that a change of
 * tab is stored in turn. The pane tests work on the history through the pane's controls. Files are
 * removed on the history's disk queue and the folder size arrives later, so the tests drain that
 * queue or let the event loop run before they compare.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSemaphore>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include "History/CaptureHistory.h"
#include "Hotkey/CaptureHotKey.h"
#include "Platform/Settings.h"
#include "Preferences/EditorTab.h"
#include "Preferences/HistorySettingsPane.h"
#include "Preferences/PreferencesWindow.h"
#include "Preferences/ShortcutsTab.h"
#include "PreferencesTestServices.h"

using namespace glimark;

namespace {

// The order of the members matters: the settings file lies in dir, and the history uses both.
struct PaneFixture
{
    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("settings.conf")) };
    CaptureHistory history { dir.filePath(QStringLiteral("History")), settings };

    // Records count captures and, for a positive daysAgo, dates them back in the saved index.
    void record(int count, qint64 daysAgo = 0)
    {
        QImage image(QSize(40, 30), QImage::Format_RGB32);
        image.fill(Qt::red);
        for (int i = 0; i < count; ++i)
            history.record(image, QStringLiteral("Capture"));
        history.flush();
        if (daysAgo > 0) {
            // Age the entries on disk and read the folder again.
            QList<HistoryEntry> aged = history.entries();
            // The list is a copy, so f.history keeps today's dates in memory. Only a
            // CaptureHistory opened on the folder afterwards sees the aged ones.
            for (HistoryEntry &entry : aged)
                entry.created = entry.created.addDays(-daysAgo);
            history.files().save(aged);
        }
    }
};

} // namespace

TEST(PreferencesWindow, OpensOnTheStoredTab_AndStoresTheUsersChoice)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    CaptureHistory history(dir.filePath(QStringLiteral("History")), settings);
    {
        // The inner block ends this window's life, so the one made after it has nothing to go by
        // but the settings.
        PreferencesWindow window(history, settings, test::lookOnlyPreferencesServices());
        EXPECT_EQ(window.size(), PreferencesWindow::kSize);
        QStringList titles;
        for (int i = 0; i < window.tabs()->count(); ++i)
            titles.append(window.tabs()->tabText(i));
        EXPECT_EQ(titles.join(QLatin1Char(',')), QStringLiteral("General,Capture,Shortcuts,Editor,History"));
        EXPECT_EQ(window.tabs()->currentIndex(), 0);
        // The tab is stored by name and not by index, and an index set from code is stored as
        // well.
        window.tabs()->setCurrentIndex(3);
        EXPECT_EQ(settings.stringValue(QStringLiteral("settingsTab")), QStringLiteral("editor"));
        // Another window asks for the History tab while this one is open.
        settings.setValue(QStringLiteral("settingsTab"), QStringLiteral("history"));
        EXPECT_EQ(window.tabs()->currentIndex(), 4);
    }
    PreferencesWindow again(history, settings, test::lookOnlyPreferencesServices());
    EXPECT_EQ(again.tabs()->currentIndex(), 4);
}

// Each tab shows the settings the window was made with, whatever the program's own hold.
TEST(PreferencesWindow, EveryTabShowsTheWindowsSettings)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    CaptureHistory history(dir.filePath(QStringLiteral("History")), settings);
    // Each value differs from what a tab shows by default, such as "system" or 20 px, so a tab
    // that read other settings would give itself away.
    settings.setValue(QStringLiteral("appLanguage"), QStringLiteral("de"));
    settings.setValue(QStringLiteral("exportFormat"), QStringLiteral("jpeg"));
    settings.setValue(QStringLiteral("defaultLineWidth"), 33.0);
    CaptureHotKey relabelled = CaptureHotKey::defaultHotKey(CaptureAction::region);
    // Only the label changes; the key itself stays the default one.
    relabelled.keyLabel = QStringLiteral("four");
    relabelled.save(CaptureAction::region, settings);

    PreferencesWindow window(history, settings, test::lookOnlyPreferencesServices());
    EXPECT_EQ(window.generalTab()->languagePicker()->currentData().toString(), QStringLiteral("de"));
    EXPECT_EQ(window.captureTab()->formatPicker()->currentData().toString(), QStringLiteral("jpeg"));
    const auto *shortcuts = window.findChild<ShortcutsTab *>();
    ASSERT_NE(shortcuts, nullptr);
    EXPECT_EQ(shortcuts->hotKey(CaptureAction::region).keyLabel, QStringLiteral("four"));
    const auto *editor = window.findChild<EditorTab *>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->widthText()->text(), QStringLiteral("33 px"));
}

TEST(HistorySettingsPane, ShowsCountAndSize_EmptiesTheHistoryAfterAsking)
{
    PaneFixture f;
    f.record(3);
    HistorySettingsPane pane(f.history, f.settings);
    EXPECT_TRUE(pane.enabledToggle()->isChecked());
    EXPECT_EQ(pane.retentionPicker()->currentText(), QStringLiteral("1 month"));
    // The summary is the bare count until the folder has been measured; the dot between count and
    // size marks that the size is in.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pane.summaryLabel()->text().contains(QStringLiteral(" \u00B7 ")); }, 20000))
        << pane.summaryLabel()->text().toStdString();
    EXPECT_TRUE(pane.summaryLabel()->text().startsWith(QStringLiteral("3 \u00B7 ")))
        << pane.summaryLabel()->text().toStdString();
    EXPECT_GT(HistorySettingsPane::diskSize(f.history.files().directory()), 0);

    // Minus one means the question was never asked, which a count of 0 could not tell.
    qint64 asked = -1;
    pane.setConfirm([&asked](qint64 count) {
        asked = count;
        return false;
    });
    pane.emptyButton()->click();
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(f.history.entries().size(), 3);

    pane.setConfirm([](qint64) { return true; });
    pane.emptyButton()->click();
    // Emptying leaves file work on the disk queue, so the index is read only after that has ended.
    f.history.drain();
    EXPECT_TRUE(f.history.entries().isEmpty());
    EXPECT_FALSE(pane.emptyButton()->isEnabled());
    QFile index(f.history.files().indexPath());
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    // The index file stays, with an empty list in it, and is not deleted.
    EXPECT_EQ(index.readAll(), QByteArray("{\"entries\":[],\"version\":1}"));

    pane.enabledToggle()->setChecked(false);
    // The fallback is true, so a key that was never written would fail here.
    EXPECT_FALSE(f.settings.boolValue(QStringLiteral("historyEnabled"), true));
    EXPECT_FALSE(pane.retentionPicker()->isEnabled());
}

TEST(HistorySettingsPane, ReturnInTheConfirmationKeepsTheHistory)
{
    PaneFixture f;
    f.record(2);
    HistorySettingsPane pane(f.history, f.settings);
    bool cancelIsDefault = false;
    bool answered = false;
    // The pane's own question: press Return in it as soon as it shows.
    QTimer answer;
    // The click below blocks in the message box's own event loop. A timer still fires inside that
    // loop, so it is what answers the question.
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The box may not be up yet; the next tick tries again.
        if (!box || !box->isVisible())
            return;
        // Stopped before the key press, so that no further tick can answer a second time.
        answer.stop();
        // Read before the press, which closes the box.
        cancelIsDefault = box->defaultButton() == box->button(QMessageBox::Cancel);
        QTest::keyClick(box, Qt::Key_Return);
        answered = true;
    });
    answer.start();
    pane.emptyButton()->click();
    // If Return had started a removal, this would let it finish, so the count below cannot pass
    // just by being early.
    f.history.drain();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(cancelIsDefault);
    EXPECT_EQ(f.history.entries().size(), 2);
}

TEST(HistorySettingsPane, TheSizeIsMeasuredOnceTheRemovalHasEnded)
{
    PaneFixture f;
    f.record(4);
    HistorySettingsPane pane(f.history, f.settings);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pane.summaryLabel()->text().startsWith(QStringLiteral("4 \u00B7 ")); }, 5000));

    // Hold the history's disk queue, so the files of the emptied history are still there for a while.
    QSemaphore gate;
    // The semaphore starts at zero, so the hook waits in acquire until the test releases it. It
    // gives the permit back at once, so a single release lets later runs through too.
    f.history.setAfterPackageWritten([&gate] {
        gate.acquire();
        gate.release();
    });
    // Releases the gate on any way out of the test, a failed assertion included. It is destroyed
    // before the pane and the fixture, so they never go down with the queue still held. The second
    // release after a normal run only raises the count.
    struct Open
    {
        QSemaphore &gate;
        ~Open() { gate.release(); }
    } open { gate };
    QImage image(QSize(40, 30), QImage::Format_RGB32);
    image.fill(Qt::blue);
    // This capture is what runs into the gate; the removal started below then has to queue behind
    // it.
    f.history.record(image, QStringLiteral("Capture"));
    pane.setConfirm([](qint64) { return true; });
    pane.emptyButton()->click();
    // Any measurement already started ends while the queue is held.
    QThreadPool::globalInstance()->waitForDone();
    // Results from pool threads reach the label through the event loop, so a size taken too early
    // would arrive here and not later.
    QCoreApplication::processEvents();

    gate.release();
    f.history.drain();
    // Worked out after the drain, from what is really left on disk, so a size that still counted
    // the removed files would not match.
    const QString expected
        = HistorySettingsPane::summary(0, HistorySettingsPane::diskSize(f.history.files().directory()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane.summaryLabel()->text() == expected; }, 5000));
    EXPECT_EQ(pane.summaryLabel()->text().toStdString(), expected.toStdString());
}

TEST(HistorySettingsPane, AShorterRetentionPrunesAtOnce)
{
    PaneFixture f;
    // Ten days lies between the two limits used here: kept under the default month, dropped under
    // one week.
    f.record(2, 10);
    // Read the aged folder again.
    CaptureHistory aged(f.history.files().directory(), f.settings);
    // Makes sure that opening the history has not pruned already, or the empty list below would
    // prove nothing.
    ASSERT_EQ(aged.entries().size(), 2);
    HistorySettingsPane pane(aged, f.settings);
    const int week = pane.retentionPicker()->findData(7);
    pane.retentionPicker()->setCurrentIndex(week);
    Q_EMIT pane.retentionPicker()->activated(week);
    EXPECT_EQ(f.settings.intValue(QStringLiteral("historyRetentionDays")), 7);
    // Checked without a drain: the entries leave the list during the signal itself.
    EXPECT_TRUE(aged.entries().isEmpty());

    f.settings.setValue(QStringLiteral("historyRetentionDays"), 14);
    HistorySettingsPane handWritten(aged, f.settings);
    // 14 is not among the choices, so nothing is selected, rather than the picker showing a period
    // that is not in force.
    EXPECT_EQ(handWritten.retentionPicker()->currentIndex(), -1);
}

TEST(HistorySettingsPane, LabelsAndSummary)
{
    struct Case
    {
        qint64 days;
        const char *label;
    };
    // 14 has no label of its own and falls back to "Forever", the same as 0.
    for (const Case c : { Case { 7, "1 week" }, Case { 30, "1 month" }, Case { 90, "3 months" }, Case { 365, "1 year" },
             Case { 0, "Forever" }, Case { 14, "Forever" } })
        EXPECT_EQ(HistorySettingsPane::labelForDays(c.days), QString::fromLatin1(c.label));
    // Without a size the summary is the count alone. The locale is fixed because the comma in
    // "1,234" depends on it.
    EXPECT_EQ(HistorySettingsPane::summary(1234, std::nullopt, QLocale(QLocale::English, QLocale::UnitedStates)),
        QStringLiteral("1,234"));
}
