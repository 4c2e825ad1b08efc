/*
 * Exercises the editor window controller against real Qt windows: how large a window opens, which
 * zoom the canvas starts at, how editors share a window as tabs, and what happens when they close.
 * Most tests build a fixture whose callbacks record what the controller reports, open
 * plain-coloured images through it, then look the view and its window up by store. Closing takes
 * effect in two steps, so tests that check the outcome process events between the close and the
 * assertions. Tests about settings either write to a temporary file or set one shared key and
 * remove it again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>

#include "Editing/AnnotationStore.h"
#include "Canvas/CanvasView.h"
#include "Editor/CanvasArea.h"
#include "Editor/EditorTabHost.h"
#include "Editor/EditorView.h"
#include "Editor/EditorWindowController.h"
#include "Editing/EditorZoom.h"
#include "Editor/WindowPlacement.h"
#include "Document/FrameSettings.h"
#include "Options/ColorWidthGroups.h"
#include "Options/ContextualToolbar.h"
#include "Platform/Settings.h"
#include "../History/FakeCaptureKeeper.h"

using namespace glimark;

namespace {

const QString showOptionsBarKey = QStringLiteral("showOptionsBar");

// Sizes are given in points and the pixel count follows from the ratio: 400 × 300 at ratio 2
// becomes an 800 × 600 pixel image that still measures 400 × 300 points. Titles show pixels while
// window and canvas sizes use points, so tests with a ratio of 2 can tell the two apart.
QImage imageOfPoints(QSize points, qreal pixelsPerPoint = 1)
{
    QImage image((QSizeF(points) * pixelsPerPoint).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(40, 120, 220));
    image.setDevicePixelRatio(pixelsPerPoint);
    return image;
}

// Without margins the usable content area is 1920 − 32 by 1080 − 32 − 24, which gives the 1888 ×
// 1024 cap that several tests rely on.
const EditorWindowController::ScreenArea largeScreen { QRect(0, 0, 1920, 1080), QMargins() };

// A controller on a large screen that records what it tells its neighbours.
struct ControllerFixture
{
    QList<AnnotationStore *> closedStores;
    QList<std::pair<QString, bool>> tracked;
    int presenceApplied = 0;
    int startWindowShown = 0;
    // Agrees to every close by default. A test assigns another function to refuse a close or to
    // record who was asked.
    std::function<bool(AnnotationStore *)> mayClose = [](AnnotationStore *) { return true; };
    // The one store the fake history claims to keep; null means it keeps none of the open ones.
    const AnnotationStore *keptByHistory = nullptr;
    std::optional<EditorWindowController::ScreenArea> screen = largeScreen;
    test::FakeCaptureKeeper history;
    // Declared last so that it is destroyed first: its callbacks and its history pointer refer to
    // the members above, which must outlive it.
    std::unique_ptr<EditorWindowController> controller;

    // The callbacks capture this and read the members when they run, not when they are installed.
    // A test can therefore change screen, mayClose or keptByHistory after construction, but the
    // fixture must stay at one address.
    ControllerFixture()
    {
        EditorWindowController::Collaborators c;
        c.targetScreen = [this] { return screen; };
        history.followed = [this](AnnotationStore *, const QString &title, bool wait) {
            tracked.append({ title, wait });
        };
        history.closing = [this](AnnotationStore *store) { closedStores.append(store); };
        history.keeps = [this](const AnnotationStore *store) { return store == keptByHistory; };
        c.history = &history;
        c.confirmClose = [this](AnnotationStore *store) { return mayClose(store); };
        c.showStartWindow = [this] { ++startWindowShown; };
        c.applyPresence = [this] { ++presenceApplied; };
        controller = std::make_unique<EditorWindowController>(Settings::shared(), std::move(c));
    }

    // With tabOf left null the image gets a window of its own. Given a window or any editor view
    // inside one, it joins that window as a tab.
    AnnotationStore *open(
        const QImage &image, const QString &title = QStringLiteral("Capture"), QWidget *tabOf = nullptr)
    {
        EditorOpenOptions options;
        options.title = title;
        options.tabOf = tabOf;
        return controller->open(image, options);
    }

    // Matches by address among the editors the controller still knows, so it returns null once an
    // editor has been forgotten. Fetch the view before closing if the test needs it afterwards.
    EditorView *viewOf(const AnnotationStore *store) const
    {
        for (EditorView *view : controller->editors()) {
            if (view->store() == store)
                return view;
        }
        return nullptr;
    }
};

// Removes the setting when the test ends, whatever it stored.
struct OptionsBarSetting
{
    // Create this before the fixture so the setting is in place when the controller and its
    // editors are built. Reverse destruction order then removes the key only after the fixture is
    // gone.
    explicit OptionsBarSetting(bool shows) { Settings::shared().setValue(showOptionsBarKey, shows); }
    ~OptionsBarSetting() { Settings::shared().remove(showOptionsBarKey); }
};

} // namespace

TEST(EditorWindowController, OpensHiDpiImageAtActualSize_InAWindowOfTheMinimumContentSize)
{
    ControllerFixture f;
    AnnotationStore *store = f.open(imageOfPoints({ 400, 300 }, 2));
    EditorView *view = f.viewOf(store);
    ASSERT_NE(view, nullptr);
    EditorTabHost *host = f.controller->hostOf(view);
    ASSERT_NE(host, nullptr);

    EXPECT_DOUBLE_EQ(f.controller->zoom(view)->scale(), 1.0);
    // 400 + 109 and 300 + 122 are both raised to the minimum content size.
    EXPECT_EQ(host->size(), QSize(800, 600));
    EXPECT_FALSE(host->tabRow()->isVisible());
    // The canvas is drawn at its point size and centred on a large screen.
    EXPECT_EQ(view->canvas()->size(), QSize(400, 300));
    // Integer centres and odd frame sizes can round differently, so a deviation of about one point
    // on each axis is tolerated.
    const QPoint offCentre = host->frameGeometry().center() - QRect(0, 0, 1920, 1080).center();
    EXPECT_LE(offCentre.manhattanLength(), 2);
    EXPECT_EQ(host->windowTitle(), QStringLiteral("Capture \u2014 800 \u00D7 600 px"));
}

// Checks the size calculation alone, without opening a window. The width adds a fixed 109 points
// to the canvas, while the height adds the chrome passed in, which depends on whether the options
// bar shows.
TEST(EditorWindowController, SizesContentForTheCanvasWithinTheScreen)
{
    // The frame margin at the top is subtracted as well: 700 − 32 leaves 668 across, and 500 − 20
    // − 32 − 24 leaves 424 down.
    const EditorWindowController::ScreenArea small { QRect(0, 0, 700, 500), QMargins(0, 20, 0, 0) };
    struct Case
    {
        QSizeF canvas;
        std::optional<EditorWindowController::ScreenArea> screen;
        qreal chrome;
        QSizeF expected;
    };
    // For the 1200 × 700 canvas the sum lies between minimum and cap, so it comes through
    // unchanged: 1200 + 109 = 1309, and 700 + 122 = 822 or 700 + 77 = 777.
    const Case cases[] = {
        { { 400, 300 }, largeScreen, 122, { 800, 600 } },
        { { 1200, 700 }, largeScreen, 122, { 1309, 822 } },
        // Capped by the screen less 16 on every side and the 24-point reserve.
        { { 3000, 2000 }, largeScreen, 122, { 1888, 1024 } },
        { { 3000, 2000 }, largeScreen, 77, { 1888, 1024 } },
        { { 1200, 700 }, largeScreen, 77, { 1309, 777 } },
        // No screen: canvas plus chrome, neither raised nor capped.
        { { 100, 50 }, std::nullopt, 122, { 209, 172 } },
        // A screen smaller than the minimum: the screen wins, frame excluded.
        { { 400, 300 }, small, 122, { 668, 424 } },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(EditorWindowController::contentSize(c.canvas, c.screen, c.chrome), c.expected)
            << c.canvas.width() << "x" << c.canvas.height() << " chrome " << c.chrome;
    }
}

// Both 3000 + 109 and 2000 + 122 exceed the cap, so the window stops there and the zoom takes up
// the difference. Height is the tighter side: 902 / 2000 = 0.451 against 1779 / 3000, about 0.593.
TEST(EditorWindowController, HugeCanvas_OpensFittedWithTheChromeAllowances)
{
    ControllerFixture f;
    AnnotationStore *store = f.open(imageOfPoints({ 3000, 2000 }));
    EditorView *view = f.viewOf(store);
    // Content 1888 × 1024: fit = min(1779 / 3000, 902 / 2000).
    EXPECT_NEAR(f.controller->zoom(view)->scale(), 902.0 / 2000.0, 1e-9);
    EXPECT_EQ(f.controller->hostOf(view)->size(), QSize(1888, 1024));
}

// An editor reads and writes the settings its controller is handed, never the user's own file.
TEST(EditorWindowController, EditorsReadAndWriteTheSettingsTheyAreHanded)
{
    // Declared first so that the directory is deleted last, after the settings and the controller
    // that use a file in it.
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("glimark.conf")));
    // These values are stored before the controller exists, and each differs in a way the
    // assertions below can observe: hidden bar, line width, export format and remembered frame.
    settings.setValue(showOptionsBarKey, false);
    settings.setValue(QStringLiteral("defaultLineWidth"), 12.0);
    settings.setValue(QStringLiteral("exportFormat"), QStringLiteral("webp"));
    settings.setValue(QStringLiteral("frameApplyAlways"), true);
    FrameSettings::remember(std::optional(FrameStyle()), settings);
    // Taken before anything is opened, to prove later that the shared settings did not change. As
    // an optional it also covers the case where no width is stored: absent must stay absent.
    const std::optional<double> sharedWidth = Settings::shared().storedDouble(QStringLiteral("defaultLineWidth"));

    EditorWindowController::Collaborators collaborators;
    collaborators.targetScreen = [] { return std::optional(largeScreen); };
    EditorWindowController controller(settings, collaborators);
    EXPECT_DOUBLE_EQ(controller.chromeHeight(), 77);
    EditorOpenOptions options;
    // The remembered frame is requested per opening; together with the frameApplyAlways setting it
    // puts the frame on the new store.
    options.appliesRememberedFrame = true;
    AnnotationStore *store = controller.open(imageOfPoints({ 400, 300 }), options);
    ASSERT_NE(store, nullptr);
    EXPECT_DOUBLE_EQ(store->lineWidth(), 12);
    EXPECT_TRUE(store->frame().has_value());
    EditorView *view = controller.editors().constLast();
    EXPECT_FALSE(view->optionsBar()->isVisible());
    EXPECT_EQ(view->exportFormat(), ExportFormat::webp);

    // The bar exists even while hidden, so its width group can still be driven to test the write
    // path.
    auto *bar = qobject_cast<ContextualToolbar *>(view->optionsBar());
    ASSERT_NE(bar, nullptr);
    bar->widthGroup()->applyWidth(5);
    EXPECT_EQ(settings.storedDouble(QStringLiteral("defaultLineWidth")), 5.0);
    EXPECT_EQ(Settings::shared().storedDouble(QStringLiteral("defaultLineWidth")), sharedWidth);
}

// An entry of the history reopens as it was kept: its own frame or none, its next stamp number,
// its title; never the frame remembered for new captures.
TEST(EditorWindowController, AReopenedHistoryEntry_OpensAsKept_WithoutTheRememberedFrame)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("glimark.conf")));
    settings.setValue(QStringLiteral("frameApplyAlways"), true);
    // The two paddings differ, 0.05 against 0.2, so a remembered frame applied by mistake would
    // show up in the comparison below.
    FrameStyle remembered;
    remembered.padding = 0.05;
    FrameSettings::remember(std::optional(remembered), settings);
    FrameStyle kept;
    kept.padding = 0.2;
    EditorWindowController::Collaborators collaborators;
    collaborators.targetScreen = [] { return std::optional(largeScreen); };
    EditorWindowController controller(settings, collaborators);
    // Reopening goes through the interface the history uses, while the controller itself is used
    // to inspect the result.
    HistoryEditors &editors = controller;

    const struct
    {
        const char *title;
        std::optional<FrameStyle> frame;
    } cases[] = { { "kept without a frame", std::nullopt }, { "kept with its own frame", kept } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        GlimarkDocument::Contents contents;
        contents.image = imageOfPoints({ 300, 200 });
        contents.document.nextStampNumber = 7;
        contents.document.frame = c.frame;
        AnnotationStore *store = editors.reopen(contents, QString::fromLatin1(c.title));
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->frame().has_value(), c.frame.has_value());
        // Falling back to the remembered style on both sides keeps the line valid when there is no
        // frame; that case is really decided by the has_value check above. With a kept frame it
        // expects 0.2.
        EXPECT_DOUBLE_EQ(store->frame().value_or(remembered).padding, c.frame.value_or(remembered).padding);
        EXPECT_EQ(store->nextStampNumber(), 7);
        EXPECT_EQ(controller.editors().constLast()->windowTitle(), QString::fromLatin1(c.title));
        EXPECT_TRUE(editors.bringToFront(store));
    }
    // Deletes the windows while the controller, its settings and the temporary directory still
    // exist.
    for (EditorView *view : controller.editors())
        delete controller.hostOf(view);
}

// 980 + 77 = 1057 exceeds the cap of 1024, so the canvas shrinks to 947 / 980, about 0.966. The
// width, 1000 + 109, fits and does not limit the scale.
TEST(EditorWindowController, WithoutOptionsBar_AllowsSeventySevenPointsOfVerticalChrome)
{
    const OptionsBarSetting hidden(false);
    ControllerFixture f;
    EXPECT_DOUBLE_EQ(f.controller->chromeHeight(), 77);
    AnnotationStore *store = f.open(imageOfPoints({ 1000, 980 }));
    EditorView *view = f.viewOf(store);
    // Content height 1024 (the screen's cap); the canvas gets 1024 − 77 points.
    EXPECT_NEAR(f.controller->zoom(view)->scale(), (1024.0 - 77.0) / 980.0, 1e-9);
    EXPECT_FALSE(view->optionsBar()->isVisible());
}

// Ties the constants used for sizing to the real widgets, so a layout change that alters the space
// around the canvas fails here. A 900 × 700 canvas needs 1009 × 822 at most, which stays below the
// screen's cap.
TEST(EditorWindowController, ChromeAllowances_MatchTheEditorLayout)
{
    for (bool shows : { true, false }) {
        const OptionsBarSetting setting(shows);
        ControllerFixture f;
        EditorView *view = f.viewOf(f.open(imageOfPoints({ 900, 700 })));
        // Everything in the view outside the canvas area counts as chrome, and so does the margin
        // inside that area, once for each of two opposite sides.
        const QSize chrome
            = view->size() - view->canvasArea()->size() + QSize(2 * CanvasArea::margin, 2 * CanvasArea::margin);
        EXPECT_EQ(chrome.width(), EditorWindowController::horizontalChrome);
        EXPECT_EQ(chrome.height(), shows ? 122 : 77);
    }
}

TEST(EditorWindowController, ClosingAWindow_ForgetsItsEditorOneTurnLater)
{
    ControllerFixture f;
    AnnotationStore *store = f.open(imageOfPoints({ 300, 200 }));
    EditorView *view = f.viewOf(store);
    // QPointer turns null when its object is deleted, which lets the test observe the deletion
    // without touching a dangling pointer.
    QPointer<EditorTabHost> host = f.controller->hostOf(view);
    QSignalSpy allClosed(f.controller.get(), &EditorWindowController::allEditorsClosed);

    ASSERT_TRUE(host->close());
    // Still known until the event loop turns.
    EXPECT_EQ(f.controller->store(view), store);
    EXPECT_TRUE(f.closedStores.isEmpty());
    EXPECT_EQ(allClosed.count(), 0);

    QPointer<EditorView> watched = view;
    QCoreApplication::processEvents();
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(f.controller->editors().isEmpty());
    EXPECT_EQ(f.controller->lastStore(), nullptr);
    // The store is compared by address only; its editor is already gone at this point.
    EXPECT_EQ(f.closedStores, QList<AnnotationStore *> { store });
    EXPECT_EQ(f.presenceApplied, 1);
    EXPECT_EQ(allClosed.count(), 1);
    // Outside a running event loop, processEvents leaves deferred deletions pending, so they are
    // delivered explicitly before the window is expected to be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(host.isNull());
}

TEST(EditorWindowController, RefusedClose_KeepsTheWindowAndItsEditor)
{
    ControllerFixture f;
    AnnotationStore *store = f.open(imageOfPoints({ 300, 200 }));
    EditorView *view = f.viewOf(store);
    f.mayClose = [](AnnotationStore *) { return false; };
    EXPECT_FALSE(f.controller->hostOf(view)->close());
    // Gives any postponed clean-up its chance to run; without this turn the checks below would
    // pass even if the editor were about to be forgotten.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.controller->store(view), store);
    EXPECT_TRUE(f.controller->hostOf(view)->isVisible());
    EXPECT_TRUE(f.closedStores.isEmpty());
}

TEST(EditorWindowController, TabsShareOneWindow_WithATabBarOnlyForTwoOrMore)
{
    ControllerFixture f;
    AnnotationStore *first = f.open(imageOfPoints({ 300, 200 }), QStringLiteral("First"));
    EditorView *firstView = f.viewOf(first);
    EditorTabHost *host = f.controller->hostOf(firstView);
    // The window was sized for a 300 × 200 canvas, so it has the 800 × 600 minimum. The much
    // larger second image has to fit that existing space instead of getting a window sized for
    // itself.
    AnnotationStore *second = f.open(imageOfPoints({ 2400, 1600 }), QStringLiteral("Second"), host);
    EditorView *secondView = f.viewOf(second);

    ASSERT_EQ(f.controller->hostOf(secondView), host);
    EXPECT_EQ(host->editors(), (QList<EditorView *> { firstView, secondView }));
    EXPECT_TRUE(host->tabRow()->isVisible());
    EXPECT_EQ(host->tabBar()->tabText(1), QStringLiteral("Second"));
    // The window stands for the editor of its current tab.
    EXPECT_EQ(f.controller->store(host), second);
    EXPECT_EQ(f.controller->zoom(host), f.controller->zoom(secondView));
    // The joining editor's first zoom is fitted to the tab's real size.
    const QSizeF area(host->editorArea()->size());
    EXPECT_NEAR(f.controller->zoom(secondView)->scale(), f.controller->initialZoom(QSizeF(2400, 1600), area), 1e-9);

    // Switching tabs changes which store the window resolves to, so a result of looking up by
    // window should not be held across a tab change.
    host->tabBar()->setCurrentIndex(0);
    EXPECT_EQ(f.controller->store(host), first);

    // Closing one tab leaves a single editor and hides the tab bar.
    EXPECT_TRUE(f.controller->closeEditor(secondView));
    QCoreApplication::processEvents();
    EXPECT_FALSE(host->tabRow()->isVisible());
    EXPECT_EQ(host->editors(), QList<EditorView *> { firstView });
    EXPECT_TRUE(host->isVisible());
    // Closing one of two tabs does not apply presence; closing the last editor does, as the
    // single-window test shows.
    EXPECT_EQ(f.presenceApplied, 0);
}

TEST(EditorWindowController, NewTabButton_OpensABlankCanvasBesideTheCurrentTab)
{
    ControllerFixture f;
    EditorView *a = f.viewOf(f.open(imageOfPoints({ 300, 200 }), QStringLiteral("A")));
    EditorTabHost *host = f.controller->hostOf(a);
    EditorView *b = f.viewOf(f.open(imageOfPoints({ 300, 200 }), QStringLiteral("B"), a));
    // Opening B made it the current tab. A is selected again so that inserting beside the current
    // tab can be told apart from appending at the end.
    host->setCurrentEditor(a);

    host->newTabButton()->click();

    ASSERT_EQ(host->count(), 3);
    EditorView *blank = host->editors().at(1);
    EXPECT_EQ(host->editors().at(2), b);
    EXPECT_EQ(host->currentEditor(), blank);
    EXPECT_EQ(blank->windowTitle(), QStringLiteral("Blank Canvas"));
    EXPECT_EQ(blank->store()->image().size(), QSize(1280, 800));
    EXPECT_EQ(blank->store()->image().pixelColor(640, 400), QColor(Qt::white));
    // The two images opened directly are not reported to the history; the blank canvas is, with
    // its wait flag set.
    EXPECT_EQ(f.tracked, (QList<std::pair<QString, bool>> { { QStringLiteral("Blank Canvas"), true } }));
}

TEST(EditorWindowController, ClosingAWindowOfTabs_ClosesEachEditorUntilOneStays)
{
    ControllerFixture f;
    AnnotationStore *first = f.open(imageOfPoints({ 300, 200 }));
    EditorTabHost *host = f.controller->hostOf(f.viewOf(first));
    AnnotationStore *second = f.open(imageOfPoints({ 300, 200 }), QStringLiteral("B"), host);
    AnnotationStore *third = f.open(imageOfPoints({ 300, 200 }), QStringLiteral("C"), f.viewOf(second));
    QList<AnnotationStore *> asked;
    // Agrees for every store but the second and records each question, so both the order and the
    // point where the round stops can be checked.
    f.mayClose = [&](AnnotationStore *store) {
        asked.append(store);
        return store != second;
    };

    EXPECT_FALSE(host->close());
    // In tab order; the editor that stays ends the round, so the third is not asked.
    EXPECT_EQ(asked, (QList<AnnotationStore *> { first, second }));
    EXPECT_EQ(host->editors(), (QList<EditorView *> { f.viewOf(second), f.viewOf(third) }));
    // The editor that refused is brought forward, so the user sees which one held the window open.
    EXPECT_EQ(host->currentEditor(), f.viewOf(second));
    EXPECT_TRUE(host->isVisible());
    // The first tab has already left the window, but the history is told about its store after the
    // event loop turns.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.closedStores, QList<AnnotationStore *> { first });
}

TEST(EditorWindowController, DirtyWindows_ListsUnsavedWorkTheHistoryDoesNotKeep)
{
    ControllerFixture f;
    AnnotationStore *clean = f.open(imageOfPoints({ 100, 100 }));
    AnnotationStore *dirty = f.open(imageOfPoints({ 100, 100 }));
    AnnotationStore *kept = f.open(imageOfPoints({ 100, 100 }));
    AnnotationStore *alsoDirty = f.open(imageOfPoints({ 100, 100 }));
    Q_UNUSED(clean);
    // Beginning a change is enough to make a store count as unsaved; no edit has to follow. The
    // clean store is left out to show that merely being open does not.
    for (AnnotationStore *store : { dirty, kept, alsoDirty })
        store->beginChange();
    f.keptByHistory = kept;
    EXPECT_EQ(f.controller->dirtyWindows(), (QList<EditorView *> { f.viewOf(dirty), f.viewOf(alsoDirty) }));
}

TEST(EditorWindowController, Lookups_FollowTheOrderOfOpeningAndForgetClosedEditors)
{
    ControllerFixture f;
    EXPECT_EQ(f.controller->lastStore(), nullptr);
    // With no editor open this asks for the start window and does not create a blank canvas.
    f.controller->activateOrOpenBlank();
    EXPECT_EQ(f.startWindowShown, 1);
    EXPECT_TRUE(f.controller->editors().isEmpty());

    AnnotationStore *a = f.open(imageOfPoints({ 100, 100 }));
    AnnotationStore *b = f.open(imageOfPoints({ 100, 100 }));
    EXPECT_EQ(f.controller->lastStore(), b);
    EXPECT_TRUE(f.controller->bringToFront(a));
    EXPECT_EQ(f.controller->store(nullptr), nullptr);
    // A widget that belongs to no editor window resolves to null, the same as a null pointer.
    QWidget stranger;
    EXPECT_EQ(f.controller->store(&stranger), nullptr);

    f.controller->closeEditor(f.viewOf(a));
    QCoreApplication::processEvents();
    // The pointer serves as a lookup key here: a store the controller has forgotten yields false.
    EXPECT_FALSE(f.controller->bringToFront(a));
    EXPECT_EQ(f.controller->lastStore(), b);
}

// A document's file name takes precedence over the title passed on opening, and the subtitle gives
// the image size in pixels. Both must follow later changes to the store, and the window title
// joins them.
TEST(EditorWindowController, TitleAndSubtitle_FollowTheDocumentAndTheImage)
{
    ControllerFixture f;
    EditorOpenOptions options;
    options.title = QStringLiteral("Capture");
    options.documentURL = QUrl::fromLocalFile(QStringLiteral("/tmp/Notes.glimark"));
    AnnotationStore *store = f.controller->open(imageOfPoints({ 640, 480 }), options);
    EditorView *view = f.viewOf(store);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Notes.glimark"));
    EXPECT_EQ(view->subtitle(), QStringLiteral("640 \u00D7 480 px"));

    // 320 × 200 points at ratio 2 make 640 × 400 pixels, so a subtitle built from points would
    // fail.
    store->setImage(imageOfPoints({ 320, 200 }, 2));
    EXPECT_EQ(view->subtitle(), QStringLiteral("640 \u00D7 400 px"));
    EXPECT_EQ(f.controller->hostOf(view)->windowTitle(), QStringLiteral("Notes.glimark \u2014 640 \u00D7 400 px"));

    store->setDocumentURL(QUrl::fromLocalFile(QStringLiteral("/tmp/Other.glimark")));
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Other.glimark"));
    // Clearing the URL keeps the last file name; the title does not return to the one given on
    // opening.
    store->setDocumentURL(QUrl());
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Other.glimark"));
}

TEST(EditorWindowController, FramePlacement_KeepsTheWholeFrameOnTheScreen)
{
    // The area spans x from 0 to 1600 and y from 24 to 1000. A frame of 800 × 600 at (1000, 500)
    // therefore moves to 1600 − 800 = 800 and 1000 − 600 = 400.
    const QRect available(0, 24, 1600, 976);
    struct Case
    {
        QRect frame;
        QPoint expected;
    };
    const Case cases[] = {
        { { 100, 100, 800, 600 }, { 100, 100 } },
        // A title bar above the screen comes down; one past the right edge moves left.
        { { 100, -12, 800, 600 }, { 100, 24 } },
        { { 1000, 500, 800, 600 }, { 800, 400 } },
        // Larger than the screen: the title bar and the left edge stay on it.
        { { -50, -40, 1700, 1100 }, { 0, 24 } },
    };
    for (const Case &c : cases) {
        // Placement moves a frame but never resizes it, so the expected rectangle keeps the
        // original size even when that is larger than the screen.
        EXPECT_EQ(WindowPlacement::frameInside(c.frame, available), QRect(c.expected, c.frame.size()))
            << c.frame.x() << "," << c.frame.y();
    }
}

TEST(EditorWindowController, ChangingOneCollaborator_KeepsTheOthers)
{
    ControllerFixture f;
    int presence = 0;
    // The function receives the current collaborators and edits them in place, so whatever it
    // leaves alone stays installed. The start window and closing counts below confirm that, while
    // presence reaches the new counter instead of the fixture's.
    f.controller->updateCollaborators(
        [&presence](EditorWindowController::Collaborators &c) { c.applyPresence = [&presence] { ++presence; }; });
    f.controller->activateOrOpenBlank();
    EXPECT_EQ(f.startWindowShown, 1);
    AnnotationStore *store = f.open(imageOfPoints({ 100, 100 }));
    f.controller->closeEditor(f.viewOf(store));
    QCoreApplication::processEvents();
    EXPECT_EQ(presence, 1);
    EXPECT_EQ(f.presenceApplied, 0);
    EXPECT_EQ(f.closedStores.size(), 1);
}
