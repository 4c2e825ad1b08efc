/*
 * Drives the options bar and its text group as real widgets on a real AnnotationStore. The bar
 * tests mostly build a BarFixture, choose a tool or add a selected mark, then click, press keys or
 * trigger menu items, and read the outcome back from the store, its undo history and the shared
 * Settings. Whether two edits share an undo step depends on the time between them, so the fixture
 * hands the bar a clock that tests move by hand. Settings::shared() outlives each test, which is
 * why several tests remove the keys they write. The text group tests need no bar and build the
 * group straight on a store.
 */
#include "Options/ContextualToolbar.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSet>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "Editing/AnnotationStore.h"
#include "Annotation/SavedStyleLibrary.h"
#include "Options/AnnotationExtrasOptions.h"
#include "Options/ColorPanel.h"
#include "Options/FrameOptionsBar.h"
#include "Options/ColorWidthGroups.h"
#include "Options/ModelSlider.h"
#include "Options/OptionWidgets.h"
#include "Options/SavedStyleMenu.h"
#include "Options/StyleGroups.h"
#include "Options/TextGroup.h"
#include "Platform/Settings.h"
#include "Render/DrawingSupport.h"
#include "TestSupport.h"
#include "Widgets/SymbolButton.h"

namespace glimark {
namespace {

using Slot = OptionGroup;
using Density = ContextualToolbar::Density;
using namespace std::chrono_literals;

QImage canvas(QSize size = { 400, 300 })
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Time that only moves when a test says so.
struct ManualClock
{
    // Starts at the clock's epoch and moves when a test adds a duration, so the gap between two
    // edits is exact however slowly the test runs.
    std::chrono::steady_clock::time_point now {};
    MergeWindow::Clock function()
    {
        // Captures this, so the clock must stay at its address and outlive whatever holds the
        // returned function.
        return [this] { return now; };
    }
};

// A shown bar on a store of its own, with the library, colour panel and clock it works with. At
// the default width of 1600 the rows tested here fit at full density; tests pass 420 to start in
// the overflow density.
struct BarFixture
{
    // The editor's bar offers the saved styles.
    SavedStyles library { Settings::shared() };
    // The program's one colour panel, which every control of the bar opens.
    ColorPanel colors;

    explicit BarFixture(int width = 1600)
        : store(canvas(), Settings::shared())
    {
        // The clock has to be replaced before the bar is built, because the values are passed to
        // its constructor.
        ContextualToolbar::Values values = ContextualToolbar::Values::editor();
        values.clock = clock.function();
        bar = std::make_unique<ContextualToolbar>(&store, Settings::shared(), values, &library, &colors);
        bar->resize(width, 44);
        bar->show();
    }

    // Adds a mark with fixed corners and selects it under the Select tool, so the bar edits that
    // mark. Setting the annotations this way records no undo step, so tests count from zero. The
    // returned mark is a separate copy from before any edit, and tests compare against it.
    Annotation select(AnnotationKind kind)
    {
        Annotation mark(kind, QPointF(20, 20), QPointF(120, 80));
        store.setAnnotations(store.annotations() + QList { mark });
        store.setTool(Tool::select);
        store.setSelectedID(mark.id);
        return mark;
    }

    // Leaves the store as it found it. The selection is saved first and put back last, since the
    // callers go on reading selected().
    qsizetype undoSteps()
    {
        qsizetype steps = 0;
        const std::optional<QUuid> selection = store.selectedID();
        // Count by undoing on the real store and redoing back; undo drops the selection.
        while (store.canUndo()) {
            store.undo();
            ++steps;
        }
        // Redoes exactly as many steps as were undone, so a step that the test itself had undone
        // earlier stays undone.
        for (qsizetype i = 0; i < steps; ++i)
            store.redo();
        store.setSelectedID(selection);
        return steps;
    }

    // Members are destroyed in reverse order: the bar goes first, then the store and the clock,
    // then the panel and the library. The bar is given pointers to the others and a function that
    // reads the clock, so keep it declared last.
    ManualClock clock;
    AnnotationStore store;
    std::unique_ptr<ContextualToolbar> bar;
};

// Counts the writes of one setting.
struct SettingWrites
{
    // Clears the key before connecting, so this removal is not counted and the test begins with
    // nothing stored.
    explicit SettingWrites(QString key)
        : key(std::move(key))
    {
        // Written as this->key because the parameter of the same name has already been moved from.
        Settings::shared().remove(this->key);
        QObject::connect(&Settings::shared(), &Settings::valueChanged, &context, [this](const QString &changed) {
            if (changed == this->key)
                ++count;
        });
    }
    // Leaves nothing stored, so the value a test chose does not become the starting default of a
    // later one.
    ~SettingWrites() { Settings::shared().remove(key); }

    QString key;
    // Context object of the connection: when it is destroyed Qt disconnects the lambda, which
    // holds this and would otherwise be called after the counter is gone.
    QObject context;
    int count = 0;
};

// One row of the table: the tool and optional selection that go in, and the slots expected at the
// full and overflow densities. The compact row has no field, as the loop derives it from full.
struct SlotCase
{
    const char *name;
    Tool tool;
    std::optional<AnnotationKind> selected; // with the Select tool
    QList<Slot> full;
    QList<Slot> overflow;
};

// Calls slotsFor directly with a store and a density, so no widget and no width is involved.
TEST(ContextualToolbar, SlotsFollowTheOptionsToolAndTheDensity)
{
    // The overflow row drops the arrow heads and gains the overflow slot at its end.
    const QList<Slot> arrowFull { Slot::color, Slot::width, Slot::arrowHeads, Slot::extras, Slot::savedStyles };
    const QList<Slot> arrowOverflow { Slot::color, Slot::width, Slot::extras, Slot::savedStyles, Slot::overflow };
    // Where the overflow row leaves nothing out, as for the pen or the stamp, both lists are equal
    // and there is no overflow slot. A selected mark gives the row of its kind, so a selected
    // arrow shares its lists with the arrow tool.
    const QList<SlotCase> cases = {
        { "nothing selected", Tool::select, std::nullopt, { Slot::hint }, {} },
        { "arrow", Tool::arrow, std::nullopt, arrowFull, arrowOverflow },
        { "selected arrow", Tool::select, AnnotationKind::arrow, arrowFull, arrowOverflow },
        { "text", Tool::text, std::nullopt, { Slot::color, Slot::text, Slot::savedStyles },
            { Slot::color, Slot::text, Slot::savedStyles, Slot::overflow } },
        { "rectangle", Tool::rectangle, std::nullopt, { Slot::color, Slot::width, Slot::fill, Slot::savedStyles },
            { Slot::color, Slot::width, Slot::savedStyles, Slot::overflow } },
        { "selected ellipse", Tool::select, AnnotationKind::ellipse,
            { Slot::color, Slot::width, Slot::fill, Slot::savedStyles },
            { Slot::color, Slot::width, Slot::savedStyles, Slot::overflow } },
        { "pen", Tool::pen, std::nullopt, { Slot::color, Slot::width }, { Slot::color, Slot::width } },
        { "highlight", Tool::highlight, std::nullopt, { Slot::color, Slot::highlightOpacity },
            { Slot::color, Slot::highlightOpacity } },
        { "stamp", Tool::stamp, std::nullopt, { Slot::color, Slot::stamp }, { Slot::color, Slot::stamp } },
        { "selected loupe", Tool::select, AnnotationKind::magnifier, { Slot::color, Slot::extras },
            { Slot::color, Slot::extras } },
        { "crop tool, crop mode off", Tool::crop, std::nullopt, { Slot::color }, { Slot::color } },
        { "pixelate", Tool::pixelate, std::nullopt, { Slot::obscure }, { Slot::obscure } },
        { "spotlight", Tool::spotlight, std::nullopt, { Slot::spotlight }, { Slot::spotlight } },
        { "sticker", Tool::sticker, std::nullopt, { Slot::sticker }, { Slot::sticker } },
        { "image tool", Tool::imageOverlay, std::nullopt, { Slot::hint }, {} },
        { "selected image", Tool::select, AnnotationKind::imageOverlay, {}, {} },
        { "frame", Tool::frame, std::nullopt, { Slot::frame }, { Slot::frame } },
    };
    for (const SlotCase &c : cases) {
        SCOPED_TRACE(c.name);
        AnnotationStore store(canvas(), Settings::shared());
        store.setTool(c.tool);
        if (c.selected) {
            const Annotation mark(*c.selected, QPointF(10, 10), QPointF(50, 50));
            store.setAnnotations({ mark });
            store.setSelectedID(mark.id);
        }
        EXPECT_EQ(ContextualToolbar::slotsFor(store, Density::full), c.full);
        EXPECT_EQ(ContextualToolbar::slotsFor(store, Density::overflow), c.overflow);
        // Compact differs from full in the hint alone: with nothing selected, full gives the hint
        // and compact gives an empty list.
        QList<Slot> compact = c.full;
        compact.removeAll(Slot::hint);
        EXPECT_EQ(ContextualToolbar::slotsFor(store, Density::compact), compact);

        // Crop mode shows the crop bar whatever the tool and the selection.
        store.setCropping(true);
        EXPECT_EQ(ContextualToolbar::slotsFor(store, Density::full), QList { Slot::crop });
    }
}

// The bar takes the widest density whose row fits; the overflow row offers "More Options".
TEST(ContextualToolbar, ChoosesTheWidestDensityThatFits)
{
    for (Tool tool : { Tool::arrow, Tool::text, Tool::rectangle }) {
        SCOPED_TRACE(rawValue(tool).toStdString());
        // A fresh fixture for each tool, because the resize below leaves the bar narrow.
        BarFixture f;
        f.store.activate(tool);
        EXPECT_EQ(f.bar->density(), Density::full);
        EXPECT_EQ(f.bar->visibleSlots(), ContextualToolbar::slotsFor(f.store, Density::full));
        for (Slot slot : f.bar->visibleSlots())
            EXPECT_TRUE(f.bar->slotWidget(slot)->isVisible());
        EXPECT_FALSE(f.bar->overflowButton()->isVisible());

        // 420 is too narrow for these three rows even when compact, so the bar goes on to the
        // overflow density. The resize alone must bring this about; the tool is not chosen again.
        f.bar->resize(420, 44);
        EXPECT_EQ(f.bar->density(), Density::overflow);
        EXPECT_TRUE(f.bar->overflowButton()->isVisible());
        EXPECT_FALSE(f.bar->slotWidget(Slot::arrowHeads)->isVisible());
        EXPECT_EQ(f.bar->overflowButton()->toolTip(), QStringLiteral("More Options"));
    }

    // The text row at full width shows the family name; a little narrower the symbol instead.
    BarFixture f;
    f.store.activate(Tool::text);
    // Taken while the row is still at full density, as a reference for the two widths below: 40
    // less must no longer fit in full, and 200 more must fit again.
    const int fullWidth = f.bar->slotWidget(Slot::color)->parentWidget()->sizeHint().width() + 28;
    f.bar->resize(fullWidth - 40, 44);
    EXPECT_EQ(f.bar->density(), Density::compact);
    EXPECT_TRUE(f.bar->textGroup()->boldButton()->isVisible());
    EXPECT_TRUE(f.bar->textGroup()->fontMenuButton()->text().isEmpty());
    f.bar->resize(fullWidth + 200, 44);
    EXPECT_EQ(f.bar->density(), Density::full);
    EXPECT_EQ(f.bar->textGroup()->fontMenuButton()->text(), QStringLiteral("System"));
}

TEST(ContextualToolbar, SwatchRecolorsTheSelectedMarkInOneStep)
{
    BarFixture f;
    const Annotation arrow = f.select(AnnotationKind::arrow);
    // Cleared here so that the check after the click shows the click itself marked the document as
    // changed.
    f.store.setHasUnsavedChanges(false);
    // The swatch at index 3 is the green one the next checks expect, #34C759, so reordering the
    // swatches breaks this test.
    PaintedButton *green = f.bar->colorGroup()->swatches().at(3);
    QTest::mouseClick(green, Qt::LeftButton);
    EXPECT_EQ(f.store.colorHex(), QStringLiteral("#34C759"));
    EXPECT_EQ(f.store.selected()->colorHex, QStringLiteral("#34C759"));
    EXPECT_TRUE(green->isChecked());
    EXPECT_FALSE(f.bar->colorGroup()->swatches().at(0)->isChecked());
    EXPECT_TRUE(f.store.hasUnsavedChanges());
    EXPECT_EQ(f.undoSteps(), 1);

    // The same colour again changes nothing.
    QTest::mouseClick(green, Qt::LeftButton);
    EXPECT_EQ(f.undoSteps(), 1);
    // Undo drops the selection, so the mark is read from the list of annotations and not through
    // selected().
    f.store.undo();
    EXPECT_EQ(f.store.annotations().at(0).colorHex, arrow.colorHex);
}

TEST(ContextualToolbar, PanelColorsCloseTogetherMergeIntoOneStep)
{
    BarFixture f;
    f.select(AnnotationKind::arrow);
    f.bar->colorGroup()->moreColors()->click();
    QColorDialog *panel = f.colors.dialog();
    ASSERT_EQ(f.colors.owner(), f.bar->colorGroup());

    // Ten seconds put this first colour well clear of earlier edits, so it opens a step of its
    // own.
    f.clock.now += 10s;
    panel->setCurrentColor(QColor(10, 20, 30));
    // Half a second after the last edit still merges: the count stays at one and the step ends on
    // the later colour, where 40, 50, 60 is 28, 32, 3C in hex.
    f.clock.now += 500ms;
    panel->setCurrentColor(QColor(40, 50, 60));
    EXPECT_EQ(f.undoSteps(), 1);
    EXPECT_EQ(f.store.selected()->colorHex, QStringLiteral("#28323C"));
    // A full second after the last edit is outside the merge window, so this colour opens the
    // second step.
    f.clock.now += 1s;
    panel->setCurrentColor(QColor(70, 80, 90));
    EXPECT_EQ(f.undoSteps(), 2);
    // The tool's own colour, in another letter case, is no change and does not restart the clock.
    f.store.setColorHex(QStringLiteral("#46505a"));
    f.clock.now += 1s;
    panel->setCurrentColor(QColor(70, 80, 90));
    EXPECT_EQ(f.undoSteps(), 2);

    // Once the bar is gone the panel edits nothing.
    f.bar.reset();
    // The dialog belongs to the fixture's colour panel and not to the bar, so the pointer is still
    // valid after the bar is destroyed. The mark must keep #46505A, which is 70, 80, 90.
    panel->setCurrentColor(QColor(200, 0, 0));
    EXPECT_EQ(f.store.selected()->colorHex, QStringLiteral("#46505A"));
    panel->hide();
}

TEST(ContextualToolbar, ThePanelServesWhicheverControlOpenedItLast)
{
    BarFixture f;
    const Annotation arrow = f.select(AnnotationKind::arrow);
    f.bar->colorGroup()->moreColors()->click();
    ASSERT_EQ(f.colors.owner(), f.bar->colorGroup());
    QColorDialog *panel = f.colors.dialog();
    ASSERT_TRUE(panel->isVisible());

    // The frame's custom colour takes the same panel over: its colours go to the frame alone.
    f.bar->frameBar()->customSwatch()->click();
    // The dialog is the same object as before; what changes hands is the owner, which decides
    // where a picked colour goes.
    EXPECT_EQ(f.colors.dialog(), panel);
    EXPECT_EQ(f.colors.owner(), f.bar->frameBar());
    f.clock.now += 10s;
    panel->setCurrentColor(QColor(10, 20, 30));
    // An assertion that stops the test, because the next line dereferences the frame. The fixture
    // set none; picking the colour is what has to create it.
    ASSERT_TRUE(f.store.frame());
    // 10, 20, 30 is 0A, 14, 1E in hex. The arrow stays selected throughout, so its unchanged
    // colour below shows that the selection does not decide where the colour goes.
    EXPECT_EQ(f.store.frame()->solidHex, QStringLiteral("#0A141E"));
    EXPECT_EQ(f.store.selected()->colorHex, arrow.colorHex);
    panel->hide();
}

TEST(ContextualToolbar, WidthChoiceIsRememberedForNewEditors)
{
    // Built before the fixture, so the stored width is gone by the time the store is created.
    SettingWrites writes(QStringLiteral("defaultLineWidth"));
    BarFixture f;
    f.store.activate(Tool::line);
    // The button at index 2 stands for a width of 8, the value each check below expects.
    QTest::mouseClick(f.bar->widthGroup()->buttons().at(2), Qt::LeftButton);
    EXPECT_EQ(f.store.lineWidth(), 8);
    EXPECT_EQ(Settings::shared().storedDouble(QStringLiteral("defaultLineWidth")), 8.0);
    EXPECT_FALSE(f.store.canUndo()) << "nothing selected, nothing to undo";
    EXPECT_EQ(f.bar->widthGroup()->menuButton()->text(), QStringLiteral("8 px"));
    // A second store on the same settings starts at 8, which shows that the setting, and not the
    // first store, carries the choice over.
    EXPECT_EQ(AnnotationStore(canvas(), Settings::shared()).lineWidth(), 8);

    // A menu item that is already ticked writes again.
    QMenu *menu = f.bar->widthGroup()->menuButton()->menu();
    QAction *eight = nullptr;
    for (QAction *action : menu->actions())
        if (action->text() == QStringLiteral("8 px"))
            eight = action;
    ASSERT_NE(eight, nullptr);
    EXPECT_TRUE(eight->isChecked());
    eight->trigger();
    // One write came from the button and one from the menu item, although the width was 8 both
    // times. Repeating a choice still stores it as the default.
    EXPECT_EQ(writes.count, 2);
}

// What the overflow row leaves out of the bar, its menu offers: the arrow heads, the fill, the text styles.
TEST(ContextualToolbar, MoreOptionsOffersWhatTheOverflowRowLeavesOut)
{
    const struct
    {
        AnnotationKind kind;
        // The menu's texts joined by spaces, with a bar for a separator, so that order and
        // grouping are compared as well as the entries.
        const char *items;
    } cases[] = {
        { AnnotationKind::arrow, "Tapered Filled Open Concave | Double-headed" },
        { AnnotationKind::rectangle, "Outline Filled" },
        { AnnotationKind::ellipse, "Outline Filled" },
        { AnnotationKind::text, "Bold Italic" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(rawValue(c.kind).toStdString());
        BarFixture f(420);
        f.select(c.kind);
        // If the row still fitted in a wider density, the menu contents below would say nothing
        // about the overflow row.
        ASSERT_EQ(f.bar->density(), Density::overflow);
        QStringList items;
        for (QAction *action : f.bar->overflowMenu()->actions())
            items << (action->isSeparator() ? QStringLiteral("|") : action->text());
        EXPECT_EQ(items.join(QLatin1Char(' ')).toStdString(), c.items);
    }
}

TEST(ContextualToolbar, MoreOptionsTogglesFlipAndRecordOneStepEach)
{
    BarFixture f(420);
    const Annotation arrow = f.select(AnnotationKind::arrow);
    ASSERT_EQ(f.bar->density(), Density::overflow);
    // Looks the action up by its text at each use, so the test keeps no action pointer across a
    // change that may alter the menu. Gives null when the text is not there.
    const auto item = [&](const QString &title) -> QAction * {
        for (QAction *action : f.bar->overflowMenu()->actions())
            if (action->text() == title)
                return action;
        return nullptr;
    };
    ASSERT_NE(item(QStringLiteral("Tapered")), nullptr);
    EXPECT_TRUE(item(QStringLiteral("Tapered"))->isChecked());
    // Choosing the head that is already ticked leaves the mark as it is, so there is no undo step,
    // but the choice is still stored as the default.
    item(QStringLiteral("Tapered"))->trigger();
    EXPECT_FALSE(f.store.canUndo());
    EXPECT_EQ(Settings::shared().storedString(QStringLiteral("defaultArrowHead")), QStringLiteral("tapered"));

    item(QStringLiteral("Double-headed"))->trigger();
    EXPECT_TRUE(f.store.selected()->doubleHeaded);
    EXPECT_TRUE(item(QStringLiteral("Double-headed"))->isChecked());
    // The clock has not moved since the first toggle, yet the two count as separate steps:
    // time-based merging does not apply to toggles. The second brings the arrow back to its first
    // state.
    item(QStringLiteral("Double-headed"))->trigger();
    EXPECT_EQ(f.store.selected()->doubleHeaded, arrow.doubleHeaded);
    EXPECT_EQ(f.undoSteps(), 2);
    // The test stored this default itself, so it removes it for the tests that follow.
    Settings::shared().remove(QStringLiteral("defaultArrowHead"));
}

TEST(ContextualToolbar, SliderDragMakesOneStepAndOneDefaultWrite)
{
    // Built before the fixture so that the stored opacity is removed before the store exists, and
    // counting starts from zero.
    SettingWrites writes(QStringLiteral("defaultHighlightOpacity"));
    BarFixture f;
    f.select(AnnotationKind::highlight);
    f.store.setHasUnsavedChanges(false);
    ModelSlider *slider = f.bar->slotWidget(Slot::highlightOpacity)->findChild<ModelSlider *>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), 45);

    // Holding the slider down makes the four values below one drag. The step and the write of the
    // default are each expected once for the whole drag, not once per value.
    slider->setSliderDown(true);
    for (int v : { 50, 60, 70, 80 })
        slider->setValue(v);
    slider->setSliderDown(false);
    // The slider counts whole percents and the model holds a fraction, so 80 becomes 0.8.
    EXPECT_DOUBLE_EQ(f.store.selected()->highlightOpacity, 0.8);
    EXPECT_EQ(f.undoSteps(), 1);
    EXPECT_EQ(writes.count, 1);
    EXPECT_EQ(Settings::shared().storedDouble(QStringLiteral("defaultHighlightOpacity")), 0.8);

    // Keys outside a drag: each burst is a step of its own, and the document is changed.
    f.store.markSaved();
    // Five seconds separate the first key from the drag, so it cannot merge into the drag's step.
    f.clock.now += 5s;
    QTest::keyClick(slider, Qt::Key_Right);
    // 300 ms later the second key merges with the first: 81 and 82 share a step, which with the
    // drag makes two.
    f.clock.now += 300ms;
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(f.undoSteps(), 2);
    EXPECT_TRUE(f.store.hasUnsavedChanges());
    // Two seconds are past the merge window, so the move to 83 is the third step.
    f.clock.now += 2s;
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(f.undoSteps(), 3);
    EXPECT_DOUBLE_EQ(f.store.selected()->highlightOpacity, 0.83);
    // One write for the drag and one for each of the three keys. Keys merge as undo steps but not
    // as writes.
    EXPECT_EQ(writes.count, 4) << "every key move ends its step by writing the default";
    EXPECT_EQ(Settings::shared().storedDouble(QStringLiteral("defaultHighlightOpacity")), 0.83);
    f.store.undo();
    // Undoing the last key goes back to 82, the end of the earlier burst, and not to 81.
    EXPECT_DOUBLE_EQ(f.store.annotations().at(0).highlightOpacity, 0.82);

    // A click on the groove away from the handle pages the value: a step of its own, and a write.
    f.store.setSelectedID(f.store.annotations().at(0).id);
    // The undo dropped the selection, so the mark had to be selected again for the slider to edit
    // it. The two seconds keep the click out of the previous step.
    f.clock.now += 2s;
    // One pixel from the left end is the low end of the groove, far from a handle at 82, so the
    // click pages the value down and does not grab the handle.
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(1, slider->height() / 2));
    EXPECT_FALSE(slider->isSliderDown());
    EXPECT_LT(f.store.selected()->highlightOpacity, 0.82);
    // There were three steps, the undo left two, and the click adds one, so the count is three
    // again.
    EXPECT_EQ(f.undoSteps(), 3);
    EXPECT_EQ(writes.count, 5);
    EXPECT_EQ(Settings::shared().storedDouble(QStringLiteral("defaultHighlightOpacity")),
        f.store.selected()->highlightOpacity);

    // The menu shows the model's value, as a whole percent.
    f.store.setNextStyle(AnnotationKind::highlight, &Annotation::highlightOpacity, 0.456);
    auto *menu = f.bar->slotWidget(Slot::highlightOpacity)->findChild<PercentMenu *>();
    // 0.456 is 45.6 percent and is rounded to 46, both in the menu's text and on the slider.
    EXPECT_EQ(menu->text(), QStringLiteral("46 %"));
    EXPECT_EQ(slider->value(), 46);
}

TEST(ContextualToolbar, StrengthIsAnnouncedWithOneDecimal)
{
    // Whole numbers keep their decimal, so 1 reads 1.0, and the multiplication sign U+00D7 follows
    // the number.
    const QList<std::pair<double, const char *>> cases = { { 1, "1.0" }, { 0.4, "0.4" }, { 3, "3.0" } };
    for (const auto &[strength, text] : cases)
        EXPECT_EQ(ObscureStyleGroup::strengthText(strength), QString::fromLatin1(text) + QChar(0x00D7));

    BarFixture f;
    f.store.activate(Tool::pixelate);
    auto *group = f.bar->slotWidget(Slot::obscure)->findChild<ObscureStyleGroup *>();
    // findChild looks at descendants and not at the widget itself, so this covers a slot widget
    // that is the group.
    if (!group)
        group = qobject_cast<ObscureStyleGroup *>(f.bar->slotWidget(Slot::obscure));
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->showsStrength());
    // The button at index 2 chooses the solid style, for which the group no longer shows a
    // strength.
    group->styleButtons().at(2)->click();
    EXPECT_EQ(f.store.nextStyle(AnnotationKind::pixelate).obscure, ObscureStyle::solid);
    EXPECT_FALSE(group->showsStrength());
}

TEST(ContextualToolbar, RoundLoupeBecomesSquareAboutItsCentre)
{
    BarFixture f;
    Annotation loupe(AnnotationKind::magnifier, QPointF(0, 0), QPointF(200, 100));
    loupe.magnifierRound = false;
    f.store.setAnnotations({ loupe });
    f.store.setTool(Tool::select);
    f.store.setSelectedID(loupe.id);
    // Confirms that the bar starts from the square shape, so the click on the circle button is a
    // real change.
    ASSERT_FALSE(f.store.nextStyle(AnnotationKind::magnifier).magnifierRound);

    f.bar->extras()->circleButton()->click();
    // The shorter side, 100, becomes the size, and the centre stays at (100, 50): x runs from 50
    // to 150 and y from 0 to 100.
    EXPECT_EQ(f.store.selected()->p1, QPointF(50, 0));
    EXPECT_EQ(f.store.selected()->p2, QPointF(150, 100));
    EXPECT_TRUE(f.store.selected()->magnifierRound);
    // Going back to square changes the shape flag but not the corners: the loupe stays 100 wide
    // and does not regain its former 200.
    f.bar->extras()->squareButton()->click();
    EXPECT_EQ(f.store.selected()->p1, QPointF(50, 0));
    EXPECT_FALSE(f.store.selected()->magnifierRound);
    EXPECT_EQ(f.undoSteps(), 2);
}

TEST(ContextualToolbar, SaveCurrentStyleProposesTheNextName)
{
    // Stored styles would change the counts that the proposed names depend on, so the library has
    // to be created after they are removed.
    Settings::shared().remove(Setting::savedAnnotationStyles.name());
    SavedStyles library(Settings::shared());
    AnnotationStore store(canvas(), Settings::shared());
    SavedStyleMenu menu(&store, &library);
    QStringList proposed;
    QString answer = QStringLiteral("  Mine  ");
    // Takes the place of the name prompt: it records the proposed name and returns whatever answer
    // holds at that moment. The capture by reference lets the test change the answer between two
    // saves.
    menu.setAskName([&](QWidget *, const QString &, const QString &, const QString &initial) -> std::optional<QString> {
        proposed.append(initial);
        return answer;
    });
    const struct
    {
        Tool tool;
        const char *name;
    } cases[] = { { Tool::arrow, "Arrow 4" }, { Tool::text, "Text 4" }, { Tool::rectangle, "Rectangle 3" },
        { Tool::ellipse, "Ellipse 3" } };
    for (const auto &c : cases) {
        menu.setTool(c.tool);
        EXPECT_EQ(menu.proposedName(library.styles(c.tool).size()), QString::fromLatin1(c.name));
    }

    menu.setTool(Tool::arrow);
    const qsizetype before = library.styles().size();
    // The answer has blanks around it and is stored trimmed, as Mine.
    menu.saveCurrent(library.styles(Tool::arrow).size());
    ASSERT_EQ(library.styles().size(), before + 1);
    EXPECT_EQ(library.styles().last().displayName(), QStringLiteral("Mine"));
    // An answer of blanks alone is empty once trimmed, so nothing is saved, although the prompt
    // was shown.
    answer = QStringLiteral("   ");
    menu.saveCurrent(library.styles(Tool::arrow).size());
    EXPECT_EQ(library.styles().size(), before + 1);
    // Two prompts were made. The second proposes 5 because the first save added an arrow style;
    // the number follows the count passed in, not the names in use.
    EXPECT_EQ(proposed, (QStringList { QStringLiteral("Arrow 4"), QStringLiteral("Arrow 5") }));

    // The menu lists the family's styles and the commands, with no submenus once none are left.
    const qsizetype arrows = library.styles(Tool::arrow).size();
    EXPECT_EQ(menu.styleMenu()->actions().size(), arrows + 6);
    for (const SavedStyle &style : library.styles(Tool::arrow))
        library.deleteStyle(style.id);
    // Fetched again after the deletions. Of the five entries left, the first is a disabled line
    // saying that there are no styles.
    const QList<QAction *> left = menu.styleMenu()->actions();
    ASSERT_EQ(left.size(), 5);
    EXPECT_EQ(left.at(0)->text(), QStringLiteral("No saved styles"));
    EXPECT_FALSE(left.at(0)->isEnabled());
    Settings::shared().remove(Setting::savedAnnotationStyles.name());
}

} // namespace
} // namespace glimark

namespace glimark {
namespace {

// The font database names a family that several foundries make once per foundry, with the
// foundry in brackets; the menu shows each family once, plainly.
TEST(TextGroup, FontMenuShowsEachFamilyOnceWithoutItsFoundry)
{
    // A bracketed part is cut off at the end of a name only, so Zed [1] Serif keeps its own. The
    // result is sorted with upper case before lower case, and names that differ in case count as
    // different families: Arial, Zed [1] Serif, arial.
    const struct
    {
        QStringList raw;
        QStringList shown;
    } cases[] = {
        { { QStringLiteral("C059 [UKWN]"), QStringLiteral("C059 [urw]") }, { QStringLiteral("C059") } },
        { { QStringLiteral("D050000L [URW ]"), QStringLiteral("D050000L [urw]") }, { QStringLiteral("D050000L") } },
        { { QStringLiteral("Nimbus Sans [URW ]"), QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans [UKWN]"),
              QStringLiteral("Nimbus Sans [urw]"), QStringLiteral("DejaVu Sans Mono") },
            { QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Nimbus Sans") } },
        { { QStringLiteral("NanumGothic"), QStringLiteral("IPAGothic") },
            { QStringLiteral("IPAGothic"), QStringLiteral("NanumGothic") } },
        { { QStringLiteral("Zed [1] Serif"), QStringLiteral("arial"), QStringLiteral("Arial") },
            { QStringLiteral("Arial"), QStringLiteral("Zed [1] Serif"), QStringLiteral("arial") } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextGroup::plainFamilies(c.raw), c.shown) << qPrintable(c.raw.join(u','));

    // The fonts of this machine: a family that came with foundries is listed once, and choosing
    // it draws in that family.
    QStringList tagged;
    for (const QString &family : QFontDatabase::families()) {
        // Cuts at the last opening bracket, so an earlier one inside the name survives. With no
        // tagged family on the machine the list stays empty and the loop over it checks nothing.
        if (family.endsWith(u']'))
            tagged.append(family.left(family.lastIndexOf(u'[')).trimmed());
    }
    const QStringList &shown = TextGroup::allFonts();
    // A set drops duplicates, so equal sizes mean that no family is listed twice.
    EXPECT_EQ(shown.size(), QSet<QString>(shown.begin(), shown.end()).size());
    for (const QString &family : std::as_const(tagged)) {
        EXPECT_EQ(shown.count(family), 1) << qPrintable(family);
        // The font found is one foundry's, which the database names with its tag.
        const QFontInfo found(Drawing::font(family, 24, QFont::Normal, false, nullptr));
        // QFontInfo reports the font actually matched and not the one asked for, so a fallback to
        // another family shows up here. value(0) gives an empty string for an empty list, which
        // fails the comparison without reading past its end.
        EXPECT_EQ(TextGroup::plainFamilies({ found.family() }).value(0).toStdString(), family.toStdString());
    }
    for (const QString &family : shown)
        EXPECT_FALSE(family.endsWith(u']')) << qPrintable(family);
}

// At full density the family name starts at the leading edge of its 108-point frame.
TEST(TextGroup, FamilyNameStartsAtTheLeadingEdge)
{
    AnnotationStore store(canvas(), Settings::shared());
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        // A new group for each direction, so the second pass takes over no layout from the first.
        TextGroup group(&store);
        group.setLayoutDirection(direction);
        group.setDensity(OptionDensity::full);
        QToolButton *button = group.fontMenuButton();
        button->resize(button->width(), 28);
        // A format without alpha, so the scan compares the plain colours as drawn.
        const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.save(test::artifactPath(QStringLiteral("font-menu-label.png")));
        // The columns the name's letters cover, along the middle of the button.
        const QColor text = button->palette().color(QPalette::ButtonText);
        // The range starts out inverted, first past the right edge and last at -1. If no pixel
        // matches it stays so, and the assertion after the scan catches it.
        int first = image.width();
        int last = -1;
        // Only the middle half of the height is scanned, for example rows 7 to 20 of 28, which
        // keeps the top and bottom edges of the button out of the result.
        for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Lightness runs from 0 to 255. A tolerance of 60 lets in the softened edges of
                // the letters as well as their full colour.
                if (std::abs(c.lightness() - text.lightness()) < 60) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        ASSERT_GE(last, first) << "no name drawn";
        // If the matched columns spread wider than the word itself, something other than the name
        // was picked up and the edge checks below would mean nothing.
        const int width = button->fontMetrics().horizontalAdvance(QStringLiteral("System"));
        EXPECT_LE(last - first, width);
        // The two limits mirror each other: up to 8 columns may stay free on the leading side. The
        // last column is width - 1, so from the right that gives width - 9.
        if (direction == Qt::LeftToRight)
            EXPECT_LE(first, 8);
        else
            EXPECT_GE(last, image.width() - 9);
    }
}

TEST(TextGroup, LabelsTruncateSizesAndKeepOnlyInstalledCommonFamilies)
{
    // The result follows the group's own order and not the order passed in, and arial in lower
    // case does not count as Arial.
    EXPECT_EQ(TextGroup::commonFonts({ QStringLiteral("Verdana"), QStringLiteral("arial"), QStringLiteral("Georgia") }),
        (QStringList { QStringLiteral("Georgia"), QStringLiteral("Verdana") }));
    // Where one of the eight is missing, a family of its kind that the desktop has takes its place,
    // each once.
    const struct
    {
        QStringList installed;
        QStringList common;
    } cases[] = {
        { { QStringLiteral("DejaVu Sans") }, { QStringLiteral("DejaVu Sans") } },
        { { QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans") }, { QStringLiteral("Verdana") } },
        { { QStringLiteral("Cantarell"), QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono"),
              QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Mono"), QStringLiteral("Liberation Sans"),
              QStringLiteral("Liberation Serif"), QStringLiteral("Noto Sans"), QStringLiteral("Ubuntu") },
            { QStringLiteral("Noto Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Cantarell"),
                QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif"), QStringLiteral("Liberation Mono"),
                QStringLiteral("DejaVu Sans Mono"), QStringLiteral("DejaVu Sans") } },
        { { QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("dejavu serif") },
            { QStringLiteral("Arial") } },
    };
    // A substitute is used only while the family it replaces is missing: with Verdana installed
    // DejaVu Sans is left out, and with Arial installed so is Liberation Sans. In the third case
    // nine families compete for eight places and Ubuntu gets none.
    for (const auto &c : cases)
        EXPECT_EQ(TextGroup::commonFonts(c.installed), c.common) << qPrintable(c.installed.join(u','));
    // This desktop has some of them (the tests install DejaVu).
    EXPECT_FALSE(TextGroup::commonFonts().isEmpty());

    AnnotationStore store(canvas(), Settings::shared());
    TextGroup group(&store);
    // The size is cut off and not rounded, so 26.9 reads 26.
    store.setNextStyle(AnnotationKind::text, &Annotation::fontSize, 26.9);
    EXPECT_EQ(group.sizeMenuButton()->text(), QStringLiteral("26 px"));
    EXPECT_EQ(group.fontMenuButton()->toolTip(), QStringLiteral("System"));

    // Built when first opened: System, the common families, then every family.
    QMenu *menu = group.fontMenu();
    EXPECT_TRUE(menu->isEmpty());
    // Emitted by hand, which fills the menu without opening a popup that would hold up the test.
    Q_EMIT menu->aboutToShow();
    const QList<QAction *> items = menu->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items.at(0)->text(), QStringLiteral("System"));
    // System and two further entries make up the 3. A common family counts twice, once in its own
    // section and once in the full list.
    EXPECT_EQ(items.size(), 3 + TextGroup::commonFonts().size() + TextGroup::allFonts().size());

    // Bold twice with a selected text: two steps, and the text as it was.
    Annotation text(AnnotationKind::text, QPointF(10, 10), QPointF(90, 40));
    store.setAnnotations({ text });
    store.setTool(Tool::select);
    store.setSelectedID(text.id);
    // With a text selected under the Select tool, the button edits that text, so each click
    // records a step.
    group.boldButton()->click();
    EXPECT_TRUE(store.selected()->bold);
    group.boldButton()->click();
    EXPECT_FALSE(store.selected()->bold);
    // Setting the annotations recorded nothing, so two undos must empty the history.
    store.undo();
    store.undo();
    EXPECT_FALSE(store.canUndo());
}

} // namespace
} // namespace glimark
