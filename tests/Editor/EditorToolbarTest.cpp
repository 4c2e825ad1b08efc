/*
 * Exercises the editor toolbar with its outside effects handed in as Services callbacks, many of
 * them replaced by recorders: a copy or save takes the store's flattened image to a service, and
 * the result decides the unsaved flag, the check mark and the announcement. The item arrangement
 * and the export format live in Settings::shared(), which toolbars follow as it changes, so tests
 * that write there clear their keys before and after. Stores, zooms, clocks and recorders are
 * declared before the toolbar that uses them. The drag thumbnail, the arrangement functions and
 * the customise dialog are also tested on their own.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QListWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "../Sharing/FakeImageCopier.h"
#include "Editing/AnnotationStore.h"
#include "Editor/DragThumbnail.h"
#include "Editor/EditorToolbar.h"
#include "Editing/EditorToolbarConfiguration.h"
#include "Editing/EditorZoom.h"
#include "Editor/SaveFormatButton.h"
#include "Editor/ToolbarCustomizeDialog.h"
#include "Sharing/ExportPanels.h"
#include "Sharing/ExportService.h"
#include "Platform/Settings.h"
#include "Platform/ShareTargets.h"

using namespace glimark;

namespace {

// The size is in pixels whatever the ratio, and the tests probe colours at pixel positions: 60 ×
// 40 at ratio 2 is still 60 × 40.
QImage solidImage(QSize pixels, const QColor &color, qreal pixelsPerPoint = 1)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    image.setDevicePixelRatio(pixelsPerPoint);
    return image;
}

// Removes the shared keys a test touches, whatever it stored.
struct SharedKeys
{
    QStringList keys;
    // Clears at both ends: here so that a value left in the shared settings can't decide the
    // outcome, and in the destructor for the tests that follow. Declare it before the toolbars, so
    // that they are gone when the destructor removes the keys.
    explicit SharedKeys(QStringList names)
        : keys(std::move(names))
    {
        for (const QString &key : keys)
            Settings::shared().remove(key);
    }
    ~SharedKeys()
    {
        for (const QString &key : keys)
            Settings::shared().remove(key);
    }
};

// A scheduler that only records; the test runs the waits when it likes.
struct FakeClock
{
    struct Wait
    {
        std::chrono::milliseconds delay;
        std::function<void()> action;
    };
    QList<Wait> waits;

    // The returned function keeps a pointer to this clock, so the clock must outlive the toolbar
    // and stay where it is. The context object is ignored: unlike a timer bound to it, a recorded
    // action can still be run after the toolbar is gone, so run the waits while it lives.
    EditorToolbar::Scheduler scheduler()
    {
        return [this](std::chrono::milliseconds delay, QObject *, std::function<void()> action) {
            waits.append({ delay, std::move(action) });
        };
    }
};

const QString exportFormatKey = QStringLiteral("exportFormat");

// The export service the program hands every toolbar, for the copy and the drag.
ExportService &programExports()
{
    // Local statics are built on the first call and destroyed in reverse, so the panels and share
    // targets outlive the service that is built from them.
    static const std::unique_ptr<ExportPanels> panels = ExportPanels::createDialogs(Settings::shared());
    static const std::unique_ptr<ShareTargets> shareTargets = ShareTargets::createDesktop();
    static ExportService exports(*panels, *shareTargets, Settings::shared(), {});
    return exports;
}

} // namespace

TEST(EditorToolbarConfiguration, DefaultsToSevenItems_AndACustomisationSurvivesARestart)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("glimark.conf"));
    {
        // The inner scope ends this Settings before the file is opened again, as a restart would.
        Settings settings(file);
        const QStringList defaults = EditorToolbarConfiguration::load(settings);
        EXPECT_EQ(defaults.size(), 7);
        EXPECT_EQ(defaults,
            QStringList(
                { QStringLiteral("newCapture"), QStringLiteral("undo"), QStringLiteral("redo"), QStringLiteral("copy"),
                    QStringLiteral("save"), QStringLiteral("share"), QStringLiteral("dragThumbnail") }));
        EXPECT_EQ(EditorToolbarConfiguration::allItems().size(), 14);
        // zoomIn stands before undo here, so the two orders differ: load gives back the stored
        // order, while displayOrder moves undo to the front and keeps the rest as they were.
        EditorToolbarConfiguration::save(settings,
            { QStringLiteral("zoomIn"), QStringLiteral("undo"), QStringLiteral("save"), QStringLiteral("liveText") });
        settings.sync();
    }
    // A new process reads the file afresh: QSettings then hands back plain strings.
    Settings reopened(file);
    const QStringList restored = EditorToolbarConfiguration::load(reopened);
    EXPECT_EQ(restored,
        QStringList(
            { QStringLiteral("zoomIn"), QStringLiteral("undo"), QStringLiteral("save"), QStringLiteral("liveText") }));
    // Leading items come first whatever their place in the arrangement.
    EXPECT_EQ(EditorToolbarConfiguration::displayOrder(restored),
        QStringList(
            { QStringLiteral("undo"), QStringLiteral("zoomIn"), QStringLiteral("save"), QStringLiteral("liveText") }));

    EditorToolbarConfiguration::restoreDefaults(reopened);
    EXPECT_EQ(EditorToolbarConfiguration::load(reopened), EditorToolbarConfiguration::defaultItems());
}

TEST(EditorToolbarConfiguration, ReadsOddStoredArrangements)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("glimark.conf")));
    // The text is written under the raw key, past save(), so that load() has to cope with whatever
    // is there.
    const QString key = Setting::editorToolbar.name();
    struct Case
    {
        const char *stored;
        QStringList expected;
    };
    // Only a JSON array counts as an arrangement. An empty one gives no items, while an object or
    // text that doesn't parse gives the defaults. In the array with a repeat, the first copy keeps
    // its place, which leaves copy, undo.
    const Case cases[] = {
        // Every item removed is an arrangement of its own.
        { "[]", {} },
        // Items of another version and repeats are dropped.
        { R"(["copy","sparkle","copy","undo"])", { QStringLiteral("copy"), QStringLiteral("undo") } },
        { R"({"items":["copy"]})", EditorToolbarConfiguration::defaultItems() },
        { "not json", EditorToolbarConfiguration::defaultItems() },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        settings.setValue(key, QString::fromUtf8(c.stored));
        EXPECT_EQ(EditorToolbarConfiguration::load(settings), c.expected);
    }
}

TEST(EditorToolbar, ShowsTheDefaultItems_AndFollowsASharedCustomisation)
{
    SharedKeys keys({ Setting::editorToolbar.name() });
    AnnotationStore store(solidImage({ 40, 30 }, Qt::white), Settings::shared());
    EditorZoom zoom(1);
    // Neither toolbar is told of the save below; both have to hear of it through the shared
    // settings, without an event loop running.
    EditorToolbar first(&store, &zoom, Settings::shared());
    EditorToolbar second(&store, &zoom, Settings::shared());
    EXPECT_EQ(first.shownItems(), EditorToolbarConfiguration::defaultItems());
    // isVisibleTo asks whether the item would show if the toolbar did; isVisible would be false
    // even for copy, as the toolbar itself is not shown. An item outside the arrangement exists
    // but is hidden, so item() still finds delete.
    EXPECT_TRUE(first.item(QStringLiteral("copy"))->isVisibleTo(&first));
    EXPECT_FALSE(first.item(QStringLiteral("delete"))->isVisibleTo(&first));

    EditorToolbarConfiguration::save(Settings::shared(), { QStringLiteral("delete"), QStringLiteral("redo") });
    for (EditorToolbar *toolbar : { &first, &second }) {
        EXPECT_EQ(toolbar->shownItems(), QStringList({ QStringLiteral("redo"), QStringLiteral("delete") }));
        EXPECT_TRUE(toolbar->item(QStringLiteral("delete"))->isVisibleTo(toolbar));
        EXPECT_FALSE(toolbar->item(QStringLiteral("copy"))->isVisibleTo(toolbar));
    }
}

TEST(EditorToolbar, EnablesUndoRedoAndDelete_ByTheStore)
{
    AnnotationStore store(solidImage({ 40, 30 }, Qt::white), Settings::shared());
    EditorZoom zoom(1);
    EditorToolbar toolbar(&store, &zoom, Settings::shared());
    QWidget *undo = toolbar.item(QStringLiteral("undo"));
    QWidget *redo = toolbar.item(QStringLiteral("redo"));
    QWidget *remove = toolbar.item(QStringLiteral("delete"));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_FALSE(remove->isEnabled());

    Annotation mark;
    mark.kind = AnnotationKind::rectangle;
    mark.p2 = QPointF(10, 10);
    // beginChange marks the state that undo returns to, so it must come before the new list.
    // Undoing then gives the empty list from before the mark.
    store.beginChange();
    store.setAnnotations({ mark });
    store.setTool(Tool::select);
    store.setSelectedID(mark.id);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_TRUE(remove->isEnabled());

    static_cast<QToolButton *>(undo)->click();
    EXPECT_TRUE(store.annotations().isEmpty());
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
}

TEST(EditorToolbar, CopyPutsPngOnTheClipboard_AndTheCheckMarkClearsAfter1400ms)
{
    SharedKeys keys({ QStringLiteral("reviewExportCount"), QStringLiteral("copyAtFullSize") });
    // At ratio 2 this is 30 × 20 points; the PNG is expected at the full 60 × 40 pixels.
    AnnotationStore store(solidImage({ 60, 40 }, QColor(200, 30, 60), 2), Settings::shared());
    store.setHasUnsavedChanges(true);
    EditorZoom zoom(1);
    FakeClock clock;
    EditorToolbar::Services services;
    services.schedule = clock.scheduler();
    QStringList announced;
    services.announce = [&announced](const QString &message) { announced.append(message); };
    services.copier = &programExports();
    EditorToolbar toolbar(&store, &zoom, Settings::shared(), services);
    // Empties the clipboard first, so that the PNG found below must come from this click.
    QApplication::clipboard()->clear();

    static_cast<QToolButton *>(toolbar.item(QStringLiteral("copy")))->click();

    const QMimeData *copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    ASSERT_TRUE(copied->hasFormat(QStringLiteral("image/png")));
    QImage pasted;
    ASSERT_TRUE(pasted.loadFromData(copied->data(QStringLiteral("image/png")), "PNG"));
    EXPECT_EQ(pasted.size(), QSize(60, 40));
    EXPECT_EQ(QColor(pasted.pixel(30, 20)), QColor(200, 30, 60));
    EXPECT_TRUE(toolbar.justCopied());
    EXPECT_FALSE(store.hasUnsavedChanges()); // a new capture counts as exported
    EXPECT_EQ(announced, QStringList({ QStringLiteral("Copied to clipboard") }));

    // A second copy runs its own wait; the first wait to end clears the mark.
    toolbar.copy();
    // Each copy asks for its own wait, and the older one isn't cancelled. The second action then
    // finds the mark already cleared and must leave it so.
    ASSERT_EQ(clock.waits.size(), 2);
    EXPECT_EQ(clock.waits[0].delay, std::chrono::milliseconds(1400));
    clock.waits[0].action();
    EXPECT_FALSE(toolbar.justCopied());
    clock.waits[1].action();
    EXPECT_FALSE(toolbar.justCopied());
}

// The copy is announced through the copy button's description, which it keeps only as long as
// the check mark shows.
TEST(EditorToolbar, CopyAnnouncement_EndsWithTheCheckMark)
{
    SharedKeys keys({ QStringLiteral("reviewExportCount"), QStringLiteral("copyAtFullSize") });
    AnnotationStore store(solidImage({ 20, 20 }, Qt::white), Settings::shared());
    EditorZoom zoom(1);
    FakeClock clock;
    test::FakeImageCopier copier;
    EditorToolbar::Services services;
    // services.announce stays unset here, so the toolbar makes the announcement itself, on the
    // button.
    services.copier = &copier;
    services.schedule = clock.scheduler();
    EditorToolbar toolbar(&store, &zoom, Settings::shared(), services);
    toolbar.show();
    toolbar.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&toolbar));
    QWidget *button = toolbar.item(QStringLiteral("copy"));
    // Kept from before the copy, so that the test doesn't depend on its wording.
    const QString description = button->accessibleDescription();

    // With two copies in a row, the second finds the announcement already in the description. It
    // must not take that for the original text, or the first wait would restore "Copied to
    // clipboard" instead.
    toolbar.copy();
    toolbar.copy();
    EXPECT_EQ(button->accessibleDescription(), QStringLiteral("Copied to clipboard"));
    ASSERT_EQ(clock.waits.size(), 2);
    clock.waits[0].action();
    EXPECT_EQ(button->accessibleDescription(), description);
    clock.waits[1].action();
    EXPECT_EQ(button->accessibleDescription(), description);
}

// A copy that did not happen (no image, or the clipboard refused) shows no check mark, announces
// nothing and leaves the work unsaved.
TEST(EditorToolbar, CopyThatDidNotHappen_LeavesNoMarkAndTheWorkUnsaved)
{
    // The failure comes at one of two stages. When flattening fails the copier isn't reached, so
    // copies is 0; when the clipboard refuses, the copier has already been handed the image, so
    // copies is 1 though the toolbar must not count it as done.
    struct Case
    {
        const char *what;
        bool flattens;
        bool clipboardTakes;
        int copies;
    } const cases[]
        = { { "the image cannot be flattened", false, true, 0 }, { "the clipboard was not taken", true, false, 1 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        AnnotationStore store(solidImage({ 10, 10 }, Qt::white), Settings::shared());
        store.setHasUnsavedChanges(true);
        EditorZoom zoom(1);
        FakeClock clock;
        QStringList announced;
        EditorToolbar::Services services;
        // Left unset, flatten falls back to the toolbar's own flattening; an empty optional is how
        // a replacement reports failure.
        if (!c.flattens)
            services.flatten = [](AnnotationStore &) { return std::optional<QImage>(); };
        test::FakeImageCopier copier;
        copier.takes = c.clipboardTakes;
        services.copier = &copier;
        services.schedule = clock.scheduler();
        services.announce = [&announced](const QString &message) { announced.append(message); };
        EditorToolbar toolbar(&store, &zoom, Settings::shared(), services);
        toolbar.copy();
        EXPECT_EQ(copier.copied.size(), c.copies);
        EXPECT_FALSE(toolbar.justCopied());
        EXPECT_TRUE(announced.isEmpty());
        EXPECT_TRUE(clock.waits.isEmpty());
        EXPECT_TRUE(store.hasUnsavedChanges());
    }
}

TEST(EditorToolbar, UnknownStoredExportFormat_ReadsAsPng_UntilAFormatIsChosen)
{
    SharedKeys keys({ exportFormatKey });
    Settings::shared().setValue(exportFormatKey, QStringLiteral("heic"));
    AnnotationStore store(solidImage({ 10, 10 }, Qt::white), Settings::shared());
    store.setHasUnsavedChanges(true);
    EditorZoom zoom(1);
    QList<ExportFormat> saved;
    // Read by reference when the save service runs: false plays a cancelled panel, and turning it
    // true later makes the same service report a finished save.
    bool panelSaves = false;
    EditorToolbar::Services services;
    services.save = [&](const QImage &, ExportFormat format, AnnotationStore *document) {
        EXPECT_EQ(document, &store);
        saved.append(format);
        return panelSaves;
    };
    EditorToolbar toolbar(&store, &zoom, Settings::shared(), services);
    SaveFormatButton *control = toolbar.saveControl();

    EXPECT_EQ(control->format(), ExportFormat::png);
    EXPECT_EQ(control->saveSegment()->toolTip(), QStringLiteral("Save (.png)"));
    QMenu *menu = control->formatMenu();
    ASSERT_EQ(menu->actions().size(), 7);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("PNG"));
    EXPECT_TRUE(menu->actions()[0]->isChecked());
    EXPECT_EQ(menu->actions()[2]->text(), QStringLiteral("WebP"));
    control->saveSegment()->click();
    EXPECT_EQ(saved, QList<ExportFormat>({ ExportFormat::png }));
    // Falling back to PNG, and even saving as PNG, leaves the stored name alone; it is the menu
    // choice below that replaces it.
    EXPECT_EQ(Settings::shared().stringValue(exportFormatKey), QStringLiteral("heic"));

    // Choosing JPEG remembers it before the panel opens, so a cancelled panel keeps it.
    menu->actions()[1]->trigger();
    // Choosing a format also saves with it at once, without a further click.
    EXPECT_EQ(saved.last(), ExportFormat::jpeg);
    EXPECT_EQ(Settings::shared().stringValue(exportFormatKey), QStringLiteral("jpeg"));
    EXPECT_EQ(control->saveSegment()->toolTip(), QStringLiteral("Save (.jpg)"));
    EXPECT_TRUE(control->formatMenu()->actions()[1]->isChecked());
    // The service returned false, so the work stays unsaved; the true result further down clears
    // the flag.
    EXPECT_TRUE(store.hasUnsavedChanges());

    panelSaves = true;
    control->saveSegment()->click();
    EXPECT_EQ(saved.last(), ExportFormat::jpeg);
    EXPECT_FALSE(store.hasUnsavedChanges());
}

TEST(EditorToolbar, SaveMenuSegment_IsNamedSaveFormatForScreenReaders)
{
    SharedKeys keys({ exportFormatKey });
    AnnotationStore store(solidImage({ 10, 10 }, Qt::white), Settings::shared());
    EditorZoom zoom(1);
    EditorToolbar toolbar(&store, &zoom, Settings::shared());
    auto *control = qobject_cast<SaveFormatButton *>(toolbar.item(QStringLiteral("save")));
    ASSERT_NE(control, nullptr);

    // Asks for the accessible interface of each inner button, which is what a screen reader works
    // with. Both pointers are used again after the format changes, so a later read has to give the
    // current name.
    QAccessibleInterface *menuPart = QAccessible::queryAccessibleInterface(control->menuSegment());
    ASSERT_NE(menuPart, nullptr);
    EXPECT_EQ(menuPart->text(QAccessible::Name), QStringLiteral("Save format"));
    EXPECT_EQ(menuPart->role(), QAccessible::Button);
    QAccessibleInterface *mainPart = QAccessible::queryAccessibleInterface(control->saveSegment());
    ASSERT_NE(mainPart, nullptr);
    EXPECT_EQ(mainPart->text(QAccessible::Name), QStringLiteral("Save (.png)"));

    // The label stays when the format changes.
    Settings::shared().setValue(exportFormatKey, QStringLiteral("pdf"));
    EXPECT_EQ(mainPart->text(QAccessible::Name), QStringLiteral("Save (.pdf)"));
    EXPECT_EQ(menuPart->text(QAccessible::Name), QStringLiteral("Save format"));
}

TEST(EditorToolbar, CaptureMenuEntries_CallTheirServices)
{
    AnnotationStore store(solidImage({ 10, 10 }, Qt::white), Settings::shared());
    EditorZoom zoom(1);
    QStringList calls;
    EditorToolbar::Services services;
    services.capture = [&calls](CaptureAction action) { calls.append(rawValue(action)); };
    services.openImage = [&calls] { calls.append(QStringLiteral("open")); };
    services.openBlank = [&calls] { calls.append(QStringLiteral("blank")); };
    services.collage = [&calls](CollageService::Layout layout) {
        calls.append(layout == CollageService::Layout::horizontal ? QStringLiteral("side") : QStringLiteral("stack"));
    };
    EditorToolbar toolbar(&store, &zoom, Settings::shared(), services);
    // Walks the menu in order and triggers as it goes, so titles and calls can be compared entry
    // by entry. A submenu's title is noted but only its entries are triggered: eight titles but
    // seven calls, as New Collage… makes none itself.
    QStringList titles;
    for (QAction *action : toolbar.captureMenu()->actions()) {
        if (action->isSeparator())
            continue;
        titles.append(action->text());
        if (QMenu *submenu = action->menu()) {
            for (QAction *entry : submenu->actions()) {
                titles.append(entry->text());
                entry->trigger();
            }
        } else {
            action->trigger();
        }
    }
    EXPECT_EQ(titles,
        QStringList({ QStringLiteral("Capture Region"), QStringLiteral("Capture Window"), QStringLiteral("Full Screen"),
            QStringLiteral("Open Image\u2026"), QStringLiteral("Blank Canvas"), QStringLiteral("New Collage\u2026"),
            QStringLiteral("Side by side"), QStringLiteral("Stacked") }));
    EXPECT_EQ(calls,
        QStringList({ QStringLiteral("region"), QStringLiteral("window"), QStringLiteral("fullScreen"),
            QStringLiteral("open"), QStringLiteral("blank"), QStringLiteral("side"), QStringLiteral("stack") }));
}

TEST(DragThumbnail, DragCarriesTheFlattenedImageAsAPngFile_AndLeavesTheUnsavedState)
{
    AnnotationStore store(solidImage({ 30, 20 }, QColor(10, 200, 90)), Settings::shared());
    Annotation mark;
    mark.kind = AnnotationKind::rectangle;
    // The mark covers (2, 2) to (20, 15), so the pixel (10, 8) probed below lies inside it and
    // (27, 18) lies outside, on the plain background.
    mark.p1 = QPointF(2, 2);
    mark.p2 = QPointF(20, 15);
    mark.filled = true;
    mark.colorHex = QStringLiteral("#0000FF");
    store.beginChange();
    store.setAnnotations({ mark });
    EditorZoom zoom(1);
    EditorToolbar::Services services;
    services.dragData = [](const QImage &image) { return programExports().dragProvider(image); };
    EditorToolbar toolbar(&store, &zoom, Settings::shared(), services);

    // Asks for the drag's contents without starting a drag. The file must already be on disk at
    // this point, since it is loaded again from the URL.
    std::unique_ptr<QMimeData> contents = toolbar.thumbnail()->dragContents();
    ASSERT_TRUE(contents->hasUrls());
    const QString file = contents->urls().value(0).toLocalFile();
    EXPECT_TRUE(file.endsWith(QStringLiteral(".png"))) << file.toStdString();
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QStringLiteral("Glimark "))) << file.toStdString();
    QImage dropped(file);
    ASSERT_FALSE(dropped.isNull());
    EXPECT_EQ(dropped.size(), QSize(30, 20));
    EXPECT_EQ(QColor(dropped.pixel(10, 8)), QColor(0, 0, 255)); // the mark is baked in
    EXPECT_EQ(QColor(dropped.pixel(27, 18)), QColor(10, 200, 90));
    EXPECT_TRUE(contents->hasFormat(QStringLiteral("image/png")));
    // The edit set this flag; unlike a copy, a drag doesn't clear it.
    EXPECT_TRUE(store.hasUnsavedChanges());

    // When flattening fails, the drag still gets a QMimeData object, but one that carries no
    // format.
    DragThumbnail failing(
        &store, [](AnnotationStore &) { return std::optional<QImage>(); },
        [](const QImage &) { return std::make_unique<QMimeData>(); });
    EXPECT_TRUE(failing.dragContents()->formats().isEmpty());
}

TEST(DragThumbnail, FillsItsFrame_CuttingTheLongSideEqually)
{
    // A null store and empty functions will do here, as the size hint needs none of them.
    EXPECT_EQ(DragThumbnail(nullptr, {}, {}).sizeHint(), QSize(44, 28));
    struct Case
    {
        QSizeF image;
        QRectF source;
    };
    // The 36 × 24 frame is 3 : 2. From 480 × 240 it takes 240 × 1.5 = 360 across, which leaves
    // 120, so 60 go from each side. From 300 × 400 it takes 300 / 1.5 = 200 down, and 100 go from
    // top and bottom. An image without width gives an empty source.
    const Case cases[] = {
        { { 360, 240 }, { 0, 0, 360, 240 } },
        { { 480, 240 }, { 60, 0, 360, 240 } }, // wider than 3 : 2
        { { 300, 400 }, { 0, 100, 300, 200 } }, // narrower
        { { 0, 10 }, {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(DragThumbnail::fillSource(c.image, QSizeF(36, 24)), c.source);
}

TEST(ToolbarCustomizeDialog, AddsRemovesReordersAndRestoresItems)
{
    ToolbarCustomizeDialog dialog({ QStringLiteral("undo"), QStringLiteral("copy") });
    // Of the 14 items two are in the toolbar, so 12 are left to add; adding one moves it out of
    // this list.
    EXPECT_EQ(dialog.availableList()->count(), 12);

    // Added after the current item of the toolbar list.
    dialog.shownList()->setCurrentRow(0);
    dialog.availableList()->setCurrentRow(dialog.availableList()->row(
        dialog.availableList()->findItems(QStringLiteral("Zoom in"), Qt::MatchExactly).value(0)));
    dialog.addSelected();
    EXPECT_EQ(dialog.arrangement(),
        QStringList({ QStringLiteral("undo"), QStringLiteral("zoomIn"), QStringLiteral("copy") }));
    EXPECT_EQ(dialog.availableList()->count(), 11);

    dialog.shownList()->setCurrentRow(2);
    dialog.moveSelected(-1);
    EXPECT_EQ(dialog.arrangement(),
        QStringList({ QStringLiteral("undo"), QStringLiteral("copy"), QStringLiteral("zoomIn") }));
    dialog.moveSelected(-5); // out of range: nothing moves
    EXPECT_EQ(dialog.arrangement(),
        QStringList({ QStringLiteral("undo"), QStringLiteral("copy"), QStringLiteral("zoomIn") }));

    dialog.shownList()->setCurrentRow(0);
    dialog.removeSelected();
    EXPECT_EQ(dialog.arrangement(), QStringList({ QStringLiteral("copy"), QStringLiteral("zoomIn") }));

    // The defaults replace the whole arrangement, and the available list is refilled to match: 14
    // - 7 = 7.
    dialog.restoreDefaults();
    EXPECT_EQ(dialog.arrangement(), EditorToolbarConfiguration::defaultItems());
    EXPECT_EQ(dialog.availableList()->count(), 7);
}
