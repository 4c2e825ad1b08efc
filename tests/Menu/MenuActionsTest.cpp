/*
 * Drives the dispatcher behind the menus: a test opens pictures through the fixture, points the
 * fixture's active window at an editor, a foreign widget or nothing, calls commands, and reads the
 * outcome from the annotation store or the fixture's recorders. Commands fall into two groups,
 * those that fall back to the last opened editor and those that need the editor's own window to be
 * active. Assigning f.active between two calls redirects the second one, because the window is
 * fetched through a callback. The help tests stand apart: they check address building and the
 * alert raised when the address cannot be opened.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenuBar>

#include "Editing/AnnotationStore.h"
#include "Editor/EditorView.h"
#include "MenuFixture.h"

using namespace glimark;
using glimark::test::MenuFixture;

namespace {

QImage picture(QSize size)
{
    // A QImage built from a size holds uninitialised pixels, so it is filled before use. The tests
    // tell pictures apart by size, not by content.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

} // namespace

TEST(MenuActions, CurrentEditorCommands_ReachTheLastEditor_KeyEditorCommandsDoNot)
{
    MenuFixture f;
    // The sizes differ and neither is square, so a quarter turn shows as swapped sides and also
    // tells which editor was turned.
    AnnotationStore *a = f.editors.open(picture({ 300, 200 }), {});
    AnnotationStore *b = f.editors.open(picture({ 400, 100 }), {});
    ASSERT_TRUE(a && b);
    const Annotation mark(AnnotationKind::rectangle, QPointF(10, 10), QPointF(40, 40));
    // A selected annotation gives the later delete something to remove if it wrongly reaches this
    // editor.
    b->setAnnotations({ mark });
    b->setSelectedID(mark.id);

    // The settings window (no editor) is active.
    QWidget settingsWindow;
    f.active = &settingsWindow;
    // b was opened last, so it is the current store although its window is not the active one.
    EXPECT_EQ(f.actions->currentStore(), b);
    f.actions->rotateRight();
    // A quarter turn takes 400×100 to 100×400, while the other picture keeps its 300×200.
    EXPECT_EQ(b->image().size(), QSize(100, 400));
    EXPECT_EQ(a->image().size(), QSize(300, 200));
    f.actions->setTool(Tool::pen);
    EXPECT_EQ(b->tool(), Tool::pen);
    f.actions->pinToScreen();
    ASSERT_EQ(f.pinned.size(), 1);
    EXPECT_FALSE(f.pinned.front().has_value()) << "pinned near a window that is not the editor";

    // Undo and delete must not fall back to the last editor. Had undo reached b, its size would be
    // 400×100 again; had delete reached it, the annotation count would be 0.
    f.actions->undo();
    f.actions->deleteSelection();
    EXPECT_EQ(b->image().size(), QSize(100, 400));
    EXPECT_EQ(b->annotations().size(), 1);
    EXPECT_FALSE(f.actions->canDeleteSelection());
    EXPECT_FALSE(f.actions->copyImage());
    EXPECT_TRUE(f.copier.copied.isEmpty());

    // With A's window active, everything acts on A.
    f.active = f.editors.editors().value(0)->window();
    f.actions->rotateLeft();
    EXPECT_EQ(a->image().size(), QSize(200, 300));
    EXPECT_TRUE(f.actions->copyImage());
    EXPECT_EQ(f.copier.copied.size(), 1);
    f.actions->pinToScreen();
    EXPECT_TRUE(f.pinned.back().has_value());
    // The same undo now takes effect, since A's window is active: the turned 200×300 goes back to
    // 300×200.
    f.actions->undo();
    EXPECT_EQ(a->image().size(), QSize(300, 200));
}

TEST(MenuActions, DeleteNeedsASelection_CopyImageMarksTheKeyEditorExported)
{
    MenuFixture f;
    AnnotationStore *store = f.editors.open(picture({ 300, 200 }), {});
    ASSERT_NE(store, nullptr);
    f.active = f.editors.editors().value(0)->window();
    // Built without a parent, so the pointer owns it. It is declared after the fixture and
    // therefore destroyed before the actions, settings and sources it was built from.
    std::unique_ptr<QMenuBar> bar(MainMenu::build(*f.actions, f.settings, f.sources(), nullptr));
    // The item as the Edit menu shows it now.
    const auto deleteItem = [&bar] {
        // Looking the item up emits aboutToShow each time, so the enabled state is brought up to
        // date. A pointer kept from an earlier lookup would not trigger that refresh.
        return MenuFixture::itemNamed(
            MenuFixture::menuNamed(bar.get(), QStringLiteral("Edit")), QStringLiteral("Delete"));
    };
    ASSERT_NE(deleteItem(), nullptr);

    const Annotation mark(AnnotationKind::rectangle, QPointF(10, 10), QPointF(40, 40));
    store->setAnnotations({ mark });
    // The annotation is there but not selected, which shows that Delete depends on the selection
    // and not on having annotations.
    store->setSelectedID(std::nullopt);
    EXPECT_FALSE(f.actions->canDeleteSelection());
    EXPECT_FALSE(deleteItem()->isEnabled());
    store->setSelectedID(mark.id);
    EXPECT_TRUE(f.actions->canDeleteSelection());
    EXPECT_TRUE(deleteItem()->isEnabled());

    // A copy counts as an export: it settles a capture, but not a document kept in a file. A copy
    // the clipboard refused settles nothing and says nothing.
    const struct
    {
        // A row gives whether the store has a document, whether the copier accepts the image, and
        // the unsaved flag expected afterwards. The flag is cleared in one combination: no
        // document and an accepted copy.
        bool hasDocument;
        bool taken;
        bool unsavedAfter;
    } cases[] = { { false, true, false }, { true, true, true }, { false, false, true }, { true, false, true } };
    for (const auto &c : cases) {
        store->setDocumentURL(
            c.hasDocument ? QUrl::fromLocalFile(f.dir.filePath(QStringLiteral("a.glimark"))) : QUrl());
        f.copier.takes = c.taken;
        // The flag is raised before both copy commands, because the first row clears it and a
        // leftover false would hide a missing or wrong change.
        store->setHasUnsavedChanges(true);
        EXPECT_EQ(f.actions->copyImage(), c.taken) << "document " << c.hasDocument << ", taken " << c.taken;
        EXPECT_EQ(store->hasUnsavedChanges(), c.unsavedAfter) << "document " << c.hasDocument << ", taken " << c.taken;
        // The Edit menu's Copy.
        store->setHasUnsavedChanges(true);
        // Toasts pile up in the fixture, so they are emptied to leave just what copy() adds. For a
        // refused copy the list stays empty and joins to an empty string.
        f.toasts.clear();
        f.actions->copy();
        EXPECT_EQ(store->hasUnsavedChanges(), c.unsavedAfter) << "Copy: document " << c.hasDocument;
        EXPECT_EQ(f.toasts.join(u'|').toStdString(), c.taken ? "Copied to clipboard" : "")
            << "document " << c.hasDocument << ", taken " << c.taken;
    }
}

TEST(MenuActions, ResizeEndsACropButKeepsAnotherTool)
{
    MenuFixture f;
    AnnotationStore *store = f.editors.open(picture({ 300, 200 }), {});
    // With no active window, crop, resize and sharpen still reach the last editor.
    f.active = nullptr;
    f.actions->beginCrop();
    ASSERT_TRUE(store->isCropping());
    f.actions->resizeImage();
    // Resizing cannot run alongside a crop, so the crop is ended and the tool goes back to select.
    EXPECT_FALSE(store->isCropping());
    EXPECT_EQ(store->tool(), Tool::select);
    EXPECT_TRUE(store->isResizing());
    // Resize mode is switched off by hand so that the sharpening half starts without it.
    store->setResizing(false);

    store->activate(Tool::arrow);
    f.actions->sharpenImage();
    EXPECT_EQ(store->tool(), Tool::arrow);
    EXPECT_TRUE(store->isSharpening());
}

TEST(MenuActions, NoEditor_CommandsDoNothing_ProgramWideOnesStillWork)
{
    MenuFixture f;
    // These four calls have no result to compare; the test is that they return without an editor
    // to work on.
    f.actions->save();
    f.actions->rotateLeft();
    f.actions->undo();
    f.actions->zoomIn();
    EXPECT_FALSE(f.actions->copyImage());
    f.actions->capture(CaptureAction::region);
    f.actions->openImage();
    // The region capture and the open command both go through the capture service, one request
    // apiece, so neither needs an editor.
    ASSERT_EQ(f.capture.requests.size(), 2U);
    f.actions->newTab();
    EXPECT_EQ(f.editors.editors().size(), 1);
}

TEST(MenuActions, CopyTextFromImage_FlattensTheKeyEditorOnly)
{
    MenuFixture f;
    QList<QImage> recognised;
    // services() gives access to the dispatcher's own callbacks, so this one can be put in after
    // the fixture has built it.
    f.actions->services().copyText = [&recognised](const QImage &image) { recognised.append(image); };
    AnnotationStore *store = f.editors.open(picture({ 120, 80 }), {});
    ASSERT_NE(store, nullptr);

    QWidget other;
    f.active = &other;
    f.actions->copyTextFromImage();
    EXPECT_TRUE(recognised.isEmpty()) << "read an editor that is not the active window";

    f.active = f.editors.editors().value(0)->window();
    f.actions->copyTextFromImage();
    ASSERT_EQ(recognised.size(), 1);
    EXPECT_EQ(recognised.front().size(), QSize(120, 80));
}

TEST(MenuActions, HelpAddress_PerLanguage)
{
    // The region part is dropped, as in pt-BR to pt, and the language becomes a path prefix.
    // English, zh-Hans and an empty language get the path without a prefix.
    const struct
    {
        QString language;
        QString path;
    } cases[] = {
        { QStringLiteral("pt-BR"), QStringLiteral("pt/support/") },
        { QStringLiteral("de"), QStringLiteral("de/support/") },
        { QStringLiteral("ko-KR"), QStringLiteral("ko/support/") },
        { QStringLiteral("en-US"), QStringLiteral("support/") },
        { QStringLiteral("zh-Hans"), QStringLiteral("support/") },
        { QString(), QStringLiteral("support/") },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(MenuActions::helpPath(c.language), c.path) << c.language.toStdString();
        const QUrl address = MenuActions::helpAddress(c.language);
        EXPECT_TRUE(address.isValid());
        EXPECT_EQ(address.scheme(), QStringLiteral("https"));
        // A bare support/ ending would also match a prefixed address, so the exact comparison of
        // helpPath above is what rules out a wrong prefix.
        EXPECT_TRUE(address.path().endsWith(c.path));
    }
}

TEST(MenuActions, HelpWithoutABrowser_SaysWhy)
{
    MenuFixture f;
    QStringList alerts;
    QList<QUrl> asked;
    MenuActions::Services services;
    services.language = [] { return QStringLiteral("de"); };
    // On failure the callback returns false and fills in the error text, which then appears as the
    // second part of the alert.
    services.openUrl = [&asked](const QUrl &url, QString *error) {
        asked.append(url);
        *error = QStringLiteral("No browser.");
        return false;
    };
    services.alert
        = [&alerts](const QString &title, const QString &informative) { alerts.append(title + u'|' + informative); };
    MenuActions actions(f.editors, services);
    actions.openHelp();
    EXPECT_EQ(asked, QList<QUrl> { MenuActions::helpAddress(QStringLiteral("de")) });
    EXPECT_EQ(alerts, QStringList { QStringLiteral("Couldn't open the help|No browser.") });

    services.openUrl = [](const QUrl &, QString *) { return true; };
    // This dispatcher reports to the same alert list, so a count still at 1 means that a
    // successful open raises no alert.
    MenuActions working(f.editors, services);
    working.openHelp();
    EXPECT_EQ(alerts.size(), 1);
}

// The standard editing items act on the text field being edited; without one, Copy copies the
// key editor's image and Cut and Select All touch nothing.
TEST(MenuActions, StandardEditItems_ActOnTheFocusedTextField)
{
    MenuFixture f;
    AnnotationStore *store = f.editors.open(picture({ 300, 200 }), {});
    ASSERT_NE(store, nullptr);
    QWidget *editor = f.editors.editors().value(0)->window();
    f.active = editor;
    QApplication::clipboard()->clear();

    EXPECT_FALSE(f.actions->isEditingText());
    f.actions->cut();
    f.actions->selectAll();
    f.actions->copy();
    // Cut and Select All ran before this, so a total of 1 also shows that they copied nothing.
    EXPECT_EQ(f.copier.copied.size(), 1) << "Copy without a text field copies the image";

    QWidget window;
    auto *field = new QLineEdit(QStringLiteral("pinned note"), &window);
    window.show();
    // Qt reports a focus widget only within the active window, so the window is activated first.
    // The assertion below stops the test if focus was not obtained, as the later steps depend on
    // it.
    QApplication::setActiveWindow(&window);
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);
    // The editor stays the active window for the dispatcher while the focus is in another window,
    // so the text field has to win over the image.
    f.active = editor;
    EXPECT_TRUE(f.actions->isEditingText());

    const struct
    {
        // The steps run in order on one field and build on each other; a row holds the state after
        // its command. Cut empties the field and fills the clipboard, paste restores the text with
        // nothing selected, and the final delete empties the field but leaves the clipboard alone.
        void (MenuActions::*command)();
        QString text;
        QString selected;
        QString clipboard;
    } steps[] = {
        { &MenuActions::selectAll, QStringLiteral("pinned note"), QStringLiteral("pinned note"), QString() },
        { &MenuActions::cut, QString(), QString(), QStringLiteral("pinned note") },
        { &MenuActions::paste, QStringLiteral("pinned note"), QString(), QStringLiteral("pinned note") },
        { &MenuActions::selectAll, QStringLiteral("pinned note"), QStringLiteral("pinned note"),
            QStringLiteral("pinned note") },
        { &MenuActions::deleteSelection, QString(), QString(), QStringLiteral("pinned note") },
    };
    for (const auto &step : steps) {
        (f.actions.get()->*step.command)();
        EXPECT_EQ(field->text(), step.text);
        EXPECT_EQ(field->selectedText(), step.selected);
        EXPECT_EQ(QApplication::clipboard()->text(), step.clipboard);
    }
    // The last step left the field empty, so it gets a new text, different from what the clipboard
    // still holds.
    field->setText(QStringLiteral("note"));
    field->selectAll();
    f.actions->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("note"));
    EXPECT_EQ(f.copier.copied.size(), 1) << "Copy in a text field copied the image";
    EXPECT_EQ(store->annotations().size(), 0);
}
