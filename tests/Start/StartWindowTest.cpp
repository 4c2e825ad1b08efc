/*
 * Tests the start window from the outside: what it shows with and without a history, how searching
 * narrows the grid, what its buttons and menus trigger, and how it opens entries and remembers its
 * size. Most tests use StartFixture and change its settings or history while the window is open,
 * expecting the view to follow. The thousand-entry test builds its own folder and controller
 * instead, and watches the grid's paint events to prove that results reach the screen. Entry
 * subtitles are checked at the end without a window.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "../History/FakeHistoryEditors.h"
#include "Document/GlimarkDocument.h"
#include "Platform/Settings.h"
#include "Start/HistoryListModel.h"
#include "Start/HistoryTile.h"
#include "StartFixture.h"

using namespace glimark;
using glimark::test::StartFixture;

// Goes through three states in one window: history on but empty, history with entries, and history
// switched off. The last hides the entries already recorded and changes the wording.
TEST(StartWindow, ShowsAWelcomeWithoutEntries_WordedByWhetherTheHistoryIsOn)
{
    StartFixture f;
    f.controller->show();
    StartView *view = f.controller->view();
    EXPECT_FALSE(view->showsHistory());
    EXPECT_EQ(view->emptyTitle()->text(), QStringLiteral("No Recent Captures"));
    EXPECT_EQ(view->emptyDescription()->text(),
        QStringLiteral("Capture, mark up and share. Your recent captures will appear here."));
    // isVisibleTo() asks whether the field would show if the window did, so the answer doesn't
    // depend on the window being on screen.
    EXPECT_FALSE(f.controller->searchField()->isVisibleTo(f.controller->window()));

    f.record(2);
    EXPECT_TRUE(view->showsHistory());
    EXPECT_TRUE(f.controller->searchField()->isVisibleTo(f.controller->window()));

    // Nothing is reopened or refreshed by hand: the open window has to react to the changed
    // setting.
    f.settings->setValue(QStringLiteral("historyEnabled"), false);
    EXPECT_FALSE(view->showsHistory());
    EXPECT_EQ(view->emptyTitle()->text(), QStringLiteral("Start a New Capture"));
    EXPECT_EQ(view->emptyDescription()->text(), QStringLiteral("Capture, mark up and share."));

    // One window, kept: a second show() brings back the same one.
    QMainWindow *window = f.controller->window();
    // An editor opening hides the start window but doesn't delete it, which is why the pointer
    // taken above stays valid.
    f.controller->editorDidOpen();
    EXPECT_FALSE(window->isVisible());
    f.controller->show();
    EXPECT_EQ(f.controller->window(), window);
    EXPECT_TRUE(window->isVisible());
}

TEST(StartWindow, ListsTilesNewestFirst_AndSearchesAsTheUserTypes)
{
    StartFixture f;
    f.record(6);
    f.controller->show();
    HistoryListModel *model = f.controller->view()->model();
    ASSERT_EQ(model->rowCount(), 6);
    // Entries recorded in quick succession may have the same creation time. Such a pair may stand
    // in either order, so equality is accepted too.
    for (int row = 0; row + 1 < model->rowCount(); ++row)
        EXPECT_TRUE(HistoryStore::precedes(model->entryAt(row), model->entryAt(row + 1))
            || model->entryAt(row).created == model->entryAt(row + 1).created);
    EXPECT_EQ(model->entryAt(0).id, f.history->entries().first().id);
    // Dragging a tile out carries its flattened image as a PNG file.
    const std::unique_ptr<QMimeData> drag(model->mimeData({ model->index(0) }));
    // The drag offers both the image data and a file URL, for programs that accept only one of
    // them.
    EXPECT_TRUE(drag->hasFormat(QStringLiteral("image/png")));
    EXPECT_FALSE(drag->urls().isEmpty());

    // Typed in lower case while the title is "Invoice", so the search has to ignore case.
    QTest::keyClicks(f.controller->searchField(), QStringLiteral("invoice"));
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->entryAt(0).title, QStringLiteral("Invoice"));

    f.controller->searchField()->setText(QStringLiteral("nothing like this"));
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_TRUE(f.controller->view()->noResults()->isVisibleTo(f.controller->window()));
    // The message repeats the query, so the user sees what was searched for.
    EXPECT_TRUE(f.controller->view()->noResults()->text().contains(QStringLiteral("nothing like this")));
    // Clearing the field must bring back all six entries without reopening the window.
    f.controller->searchField()->clear();
    EXPECT_EQ(model->rowCount(), 6);
}

namespace {

// The entry's code in its recognised text: "zq" and its number spelt with the letters a to j
// ("zqbcd" for 123), so typing a code narrows the grid tenfold per letter.
QString codeOf(int index)
{
    QString code = QStringLiteral("zq");
    // Takes the hundreds, tens and ones in turn. For 47 the digits are 0, 4 and 7, which gives
    // "zqaeh". Three letters tell the numbers 0 to 999 apart; 1000 would repeat "zqaaa".
    for (int divisor : { 100, 10, 1 })
        code.append(QLatin1Char(char('a' + index / divisor % 10)));
    return code;
}

// Writes a package's files as they are, without the sync and the move of each file that the
// history's own writes make: on a busy disk those take most of a minute for a thousand entries.
bool writePlainly(const FileWrapper &item, const QString &path)
{
    if (item.isFile()) {
        QFile file(path);
        // A short write counts as a failure too. The file is closed when it goes out of scope.
        return file.open(QIODevice::WriteOnly) && file.write(item.contents()) == item.contents().size();
    }
    // The folder has to exist before its children are written. mkpath() also succeeds when it is
    // already there.
    if (!QDir().mkpath(path))
        return false;
    for (const FileWrapper &child : item.children()) {
        if (!writePlainly(child, QDir(path).filePath(child.name())))
            return false;
    }
    return true;
}

// A full history: 1000 packages written straight to the folder, as earlier sessions left them.
void writeThousandEntries(const QString &folder, QHash<QUuid, QString> &codes)
{
    const HistoryStore store(folder);
    QImage image(QSize(320, 200), QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // Encoded once and used for both images of all the packages, since encoding a thousand times
    // would only cost time.
    const QByteArray png = *GlimarkDocument::pngData(image);
    const AnnotationDocument body(QSizeF(320, 200), {}, 1, QSizeF(320, 200));
    // Read once, so that the entries lie exactly a minute apart and entry 0 is the newest.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QList<HistoryEntry> entries;
    for (int i = 0; i < CaptureHistory::kMaxEntries; ++i) {
        HistoryEntry entry;
        entry.id = QUuid::createUuid();
        entry.title = QStringLiteral("Capture");
        entry.created = QDateTime::fromSecsSinceEpoch(now - i * 60, Qt::UTC);
        entry.modified = entry.created;
        entry.pixelWidth = 320;
        entry.pixelHeight = 200;
        // The code stands only in the recognized text. All titles are the same, so a search can
        // tell the entries apart only by that text.
        entry.recognizedText = QStringLiteral("Ticket %1").arg(codeOf(i));
        FileWrapper package = *GlimarkDocument::wrapper(body, png, png);
        package.setChild(FileWrapper::file(QStringLiteral("History.json"), entry.encoded()));
        ASSERT_TRUE(writePlainly(package, store.packagePath(entry.id)));
        entries.append(entry);
        codes.insert(entry.id, codeOf(i));
    }
    // The list is saved after the packages, so that it names only entries whose files were
    // written.
    ASSERT_TRUE(store.save(entries));
}

// What the grid showed at its last paint: the query and the entries the model held then, kept
// only when the first tile lay in view (the layout had run).
struct GridPaints : QObject
{
    GridPaints(StartGridView *grid, HistoryListModel *model)
        : grid(grid)
        , model(model)
    {
        // A scroll area paints its contents on its viewport, so the paint events arrive there and
        // not at the grid itself.
        grid->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Returning false lets the event go on to the viewport, here and below. Returning true
        // would stop the grid from painting.
        if (event->type() != QEvent::Paint)
            return false;
        ++count;
        query = model->query();
        // Cleared at each paint, so a paint that comes before the layout leaves the set empty
        // instead of keeping the last result.
        ids.clear();
        if (model->rowCount() > 0 && grid->viewport()->rect().intersects(grid->visualRect(model->index(0)))) {
            for (int row = 0; row < model->rowCount(); ++row)
                ids.insert(model->entryAt(row).id);
        }
        return false;
    }
    StartGridView *grid;
    HistoryListModel *model;
    int count = 0;
    QString query;
    QSet<QUuid> ids;
};

} // namespace

// At the history's limit, every keystroke typed in quick succession reaches the screen with its
// own results, and the grid ends on the last query's.
TEST(StartWindow, WithAThousandEntries_EachKeystrokePaintsItsOwnResults)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("History"));
    QHash<QUuid, QString> codes;
    writeThousandEntries(folder, codes);
    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    CaptureHistory history(folder, settings);
    // Shows that the history accepted the packages written by hand. With fewer entries the
    // expected sets below would be wrong.
    ASSERT_EQ(history.entries().size(), CaptureHistory::kMaxEntries);
    StartWindowController controller(history, settings, {});
    controller.show();
    // A window that isn't exposed may get no paint events, and the waits below would run out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller.window()));
    GridPaints paints(controller.view()->grid(), controller.view()->model());
    QLineEdit *field = controller.searchField();
    field->setFocus();

    // The expected results shrink from 1000 entries for "z" and "zq" to 100 for "zqb" (100 to
    // 199), 10 for "zqbc" (120 to 129) and 1 for "zqbcd" (123).
    const QString typed = QStringLiteral("zqbcd");
    for (int length = 1; length <= typed.size(); ++length) {
        const QString query = typed.left(length);
        // Worked out from the codes alone, without the model, so that a mistake in the search
        // can't hide in the expectation.
        QSet<QUuid> expected;
        for (auto it = codes.cbegin(); it != codes.cend(); ++it) {
            if (it.value().startsWith(query))
                expected.insert(it.key());
        }
        // Taken before the key is sent, because the paint may already happen while the key is
        // handled.
        const int before = paints.count;
        QTest::keyClick(field, typed.at(length - 1).toLatin1());
        // Waiting runs the event loop until a new paint shows this very query with its tiles laid
        // out. An earlier paint, or one made before the layout, doesn't count.
        const bool painted
            = QTest::qWaitFor([&] { return paints.count > before && paints.query == query && !paints.ids.isEmpty(); });
        EXPECT_TRUE(painted) << "the grid never painted \"" << query.toStdString() << "\"";
        EXPECT_EQ(paints.ids, expected) << "for \"" << query.toStdString() << "\"";
    }
    EXPECT_EQ(paints.ids.size(), 1);
    // Finishes pending writes before the history and its temporary folder go away.
    history.flush();
}

// Zero and negative days both mean that captures stay until deleted. The note has to follow the
// setting while the window is open.
TEST(StartWindow, FooterSaysHowLongCapturesAreKept)
{
    struct Case
    {
        qint64 days;
        const char *note;
    };
    const Case cases[] = {
        { 0, "Captures are kept only on this computer, until you delete them." },
        { -3, "Captures are kept only on this computer, until you delete them." },
        { 7, "Captures are kept only on this computer, for 7 days." },
    };
    StartFixture f;
    f.record(1);
    f.controller->show();
    for (const Case &c : cases) {
        f.settings->setValue(QStringLiteral("historyRetentionDays"), c.days);
        EXPECT_EQ(f.controller->view()->footerNote()->text(), QString::fromUtf8(c.note));
    }
}

TEST(StartWindow, DeletesATileFromItsContextMenu_AndPasteFollowsTheClipboard)
{
    StartFixture f;
    f.record(2);
    f.controller->show();
    // A copy, not a reference, because the entry leaves the history below while its id is still
    // needed.
    const HistoryEntry doomed = f.history->entries().first();
    std::unique_ptr<QMenu> menu(HistoryTile::contextMenu(doomed, *f.history, nullptr));
    QStringList items;
    // Separators are written as "|", so that the joined string checks the grouping as well as the
    // order.
    for (QAction *action : menu->actions())
        items.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    EXPECT_EQ(items.join(QLatin1Char(',')), QStringLiteral("Open,Show in Folder,Copy,|,Delete from History"));
    // Found by object name rather than by its text, so the wording can change without breaking
    // this step.
    menu->findChild<QAction *>(QStringLiteral("deleteFromHistory"))->trigger();
    EXPECT_EQ(f.controller->view()->model()->rowCount(), 1);
    // rowOf() answers -1 for an id that isn't in the model, so this shows that the right one of
    // the two entries went.
    EXPECT_EQ(f.controller->view()->model()->rowOf(doomed.id), -1);

    StartActions *actions = f.controller->view()->actions();
    // Lets the layout settle before the height is measured.
    QCoreApplication::processEvents();
    EXPECT_GE(actions->height(), actions->button(0)->minimumHeight()) << actions->height();
    EXPECT_TRUE(actions->button(0)->isVisibleTo(f.controller->window()));
    // Button 4 is Paste, disabled while the clipboard holds no image.
    EXPECT_FALSE(actions->button(4)->isEnabled());
    f.clipboardHasImage = true;
    // Changing the flag alone does nothing; the view has to ask again.
    f.controller->view()->refreshClipboard();
    EXPECT_TRUE(actions->button(4)->isEnabled());
    // click() does nothing on a disabled button, so the count of 5 also depends on Paste having
    // been enabled above.
    for (int i = 0; i < 5; ++i)
        actions->button(i)->click();
    EXPECT_EQ(f.presses, 5);
}

TEST(StartWindow, ButtonsStartTheCapturesTheyName)
{
    StartFixture f;
    f.controller->show();
    StartActions *actions = f.controller->view()->actions();
    QStringList names;
    for (int i = 0; i < 5; ++i)
        names.append(actions->button(i)->accessibleName());
    EXPECT_EQ(names.join(u'|').toStdString(), "Capture Region|Capture Window|Full Screen|Open…|Paste");
    QStringList started;
    // Only the first three buttons start captures; Open and Paste have no capture action to
    // record.
    for (int i = 0; i < 3; ++i) {
        actions->button(i)->click();
        // Taking the action out leaves the list empty for the next button. One that asks for
        // nothing then adds an empty string instead of repeating the previous action.
        started.append(f.captures.isEmpty() ? QString() : rawValue(f.captures.takeLast()));
    }
    EXPECT_EQ(started.join(u'|').toStdString(), "region|window|fullScreen");
}

// A quit deletes every window while the controller is still there: the start window, open at the
// time, keeps the frame it had for the next start.
TEST(StartWindow, DeletedWhileOpen_AsAtQuit_RemembersItsFrame)
{
    StartFixture f;
    f.controller->show();
    // Turns null when the window is deleted, unlike a plain pointer.
    QPointer<QMainWindow> window = f.controller->window();
    ASSERT_TRUE(window);
    // Differs from the standard size, so a new window that merely opened at its default could not
    // pass.
    const QSize size = StartWindowController::kContentSize + QSize(60, 40);
    window->resize(size);
    // The window system may apply a resize later, so the test waits until the size has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == size; }));

    delete window.data();
    // The controller must notice the deletion and not keep a dangling pointer.
    EXPECT_FALSE(f.controller->window());

    // A second controller on the same settings plays the next start. The size can only have come
    // to it through what the first one saved.
    StartWindowController next(*f.history, *f.settings, f.controller->services());
    next.show();
    ASSERT_TRUE(next.window());
    EXPECT_EQ(next.window()->size(), size);
}

TEST(StartWindow, ReopeningAnOpenEntryFrontsItsEditor)
{
    StartFixture f;
    f.record(1);
    const HistoryEntry entry = f.history->entries().first();
    int opened = 0;
    int fronted = 0;
    // Owns the stores for the whole test, since the callback below hands out only plain pointers
    // to them.
    std::vector<std::unique_ptr<AnnotationStore>> editors;
    test::FakeHistoryEditors windowsOfEditors;
    // Stands in for opening an editor window. The store returned is what the history then tracks
    // as the entry's editor.
    windowsOfEditors.reopened = [&](const GlimarkDocument::Contents &contents, const QString &) {
        ++opened;
        editors.push_back(std::make_unique<AnnotationStore>(contents.image, Settings::shared()));
        return editors.back().get();
    };
    windowsOfEditors.fronted = [&](const AnnotationStore *) {
        // True reports that the editor's window was found and brought forward.
        ++fronted;
        return true;
    };
    CaptureHistory::Windows windows;
    windows.editors = &windowsOfEditors;
    f.history->setWindows(windows);
    f.history->open(entry);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(f.history->trackedEntry(editors.back().get()), entry.id);
    // The entry is already tracked, so opening it again must go to the fronting callback. The
    // opened count stays at 1.
    f.history->open(entry);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(fronted, 1);

    // A package deleted outside the program: an alert, and the list stays.
    QString alert;
    windows.showAlert = [&alert](const QString &message, const QString &) { alert = message; };
    // Handed over again so that the history gets the alert callback added after the first call.
    f.history->setWindows(windows);
    f.history->record(StartFixture::capture(3), QStringLiteral("Gone"));
    f.history->flush();
    // Searched by title rather than taken as the first, since both entries may carry the same
    // creation time. The copy stays usable whatever happens to the list.
    const HistoryEntry gone = *std::find_if(f.history->entries().cbegin(), f.history->entries().cend(),
        [](const HistoryEntry &e) { return e.title == QStringLiteral("Gone"); });
    QDir(f.history->files().packagePath(gone.id)).removeRecursively();
    f.history->open(gone);
    EXPECT_EQ(alert, QStringLiteral("Couldn't open the document"));
    // Two entries: the one recorded at the start and the one whose package is gone. A failed open
    // must not remove it.
    EXPECT_EQ(f.history->entries().size(), 2);
}

TEST(HistoryTile, SubtitleGivesTheDateThenThePixelSize)
{
    // A fixed locale, so the expected words don't depend on the computer's language.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Midday on the local clock: minutes either side stay on the same day, whenever the test runs.
    const QDateTime now = QDateTime(QDate(2026, 6, 10), QTime(12, 0)).toUTC();
    HistoryEntry entry;
    entry.pixelWidth = 1440;
    entry.pixelHeight = 900;
    // 180 seconds before now gives 3 minutes. Moving now on by 60 seconds makes it 240, hence the
    // 4 minutes in the second check.
    entry.created = now.addSecs(-180);
    EXPECT_EQ(HistoryTile::subtitle(entry, now, english), QStringLiteral("3 min. ago \u00B7 1440 \u00D7 900 px"));
    EXPECT_EQ(
        HistoryTile::subtitle(entry, now.addSecs(60), english), QStringLiteral("4 min. ago \u00B7 1440 \u00D7 900 px"));
    // Three days back is past the relative wording, so a date is expected. The year is taken in
    // local time, as a user reads it.
    entry.created = now.addDays(-3);
    const QString older = HistoryTile::subtitle(entry, now, english);
    EXPECT_TRUE(older.endsWith(QStringLiteral(" \u00B7 1440 \u00D7 900 px")));
    EXPECT_FALSE(older.contains(QStringLiteral("ago")));
    EXPECT_TRUE(older.contains(QString::number(entry.created.toLocalTime().date().year()))) << older.toStdString();
}
