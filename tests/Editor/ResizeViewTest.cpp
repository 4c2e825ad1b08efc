/*
 * Drives the resize sheet through its setters, its named child widgets and real key events, and
 * reads the outcome from the sheet and from the AnnotationStore behind it. The early tests cover
 * the arithmetic: locked sides, presets, typed numbers and size limits. The last one follows a
 * whole session, in which the store's resizing flag is set, the sheet opens, and Return, Escape or
 * clearing the flag closes it. Sheets get a plain pointer to their store, so the store is declared
 * first and outlives them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "Editing/AnnotationStore.h"
#include "Editor/ResizeView.h"
#include "Platform/Settings.h"
#include "TestSupport.h"

using namespace glimark;

namespace {

// Sizes are in pixels: 2880 by 1800 with two pixels per point is 1440 by 900 points. The colour
// plays no part in these tests.
std::unique_ptr<AnnotationStore> storeOfSize(int width, int height, double pixelsPerPoint = 1)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(90, 140, 200));
    image.setDevicePixelRatio(pixelsPerPoint);
    return std::make_unique<AnnotationStore>(image, Settings::shared());
}

// Finds the field by its object name at any depth. The result is null for an unknown name, and
// callers use it unchecked, so the names must match those the sheet sets.
QLineEdit *field(ResizeView &view, const char *name)
{
    return view.findChild<QLineEdit *>(QString::fromLatin1(name));
}

QPushButton *button(ResizeView &view, const char *name)
{
    return view.findChild<QPushButton *>(QString::fromLatin1(name));
}

// Numbers shown the way an English (US) user writes them, whatever the test machine's locale.
class UsLocale
{
public:
    // Must be created before the sheet whose numbers are checked, since the default locale applies
    // to text formatted after it is set.
    UsLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~UsLocale() { QLocale::setDefault(m_previous); }

private:
    // Initialised before the constructor's body runs, so it holds the default locale from before
    // the change, ready for the destructor to put back.
    QLocale m_previous;
};

} // namespace

TEST(ResizeView, OpensOnTheImagesPixelSizeWithTheLockOnAndResizeDisabled)
{
    UsLocale locale;
    auto store = storeOfSize(2880, 1800, 2);
    ResizeView view(store.get());
    // The size is counted in pixels, so two pixels per point doesn't halve it.
    EXPECT_EQ(view.original(), QSize(2880, 1800));
    EXPECT_EQ(field(view, "widthField")->text(), QStringLiteral("2,880"));
    EXPECT_EQ(field(view, "heightField")->text(), QStringLiteral("1,800"));
    // This label shows plain digits, while the two fields group theirs with a comma.
    EXPECT_EQ(view.findChild<QLabel *>(QStringLiteral("originalSize"))->text(), QStringLiteral("2880 \u00D7 1800 px"));
    EXPECT_TRUE(view.findChild<QCheckBox *>(QStringLiteral("lockProportions"))->isChecked());
    EXPECT_FALSE(button(view, "resizeButton")->isEnabled());
    EXPECT_EQ(view.width(), ResizeView::sheetWidth);
}

TEST(ResizeView, LockedSidesFollowEachOtherOnce)
{
    auto store = storeOfSize(2880, 1800);
    ResizeView view(store.get());
    // The image is 1.6 times as wide as it is high: 1440 / 1.6 = 900, and below 1000 * 1.6 = 1600.
    view.setPixelWidth(1440);
    EXPECT_EQ(view.pixelHeight(), 900);
    view.setPixelHeight(1000);
    EXPECT_EQ(view.pixelWidth(), 1600);
    EXPECT_TRUE(button(view, "resizeButton")->isEnabled());

    auto odd = storeOfSize(1001, 333);
    ResizeView oddView(odd.get());
    oddView.setPixelWidth(1000);
    EXPECT_EQ(oddView.pixelHeight(), 333) << "332.67 rounds to 333";
    EXPECT_EQ(oddView.pixelWidth(), 1000) << "the recomputed side does not feed back";

    // Zero or less still recomputes the other side, which becomes 1, and disables Resize.
    oddView.setPixelWidth(0);
    EXPECT_EQ(oddView.pixelWidth(), 0);
    EXPECT_EQ(oddView.pixelHeight(), 1);
    EXPECT_FALSE(oddView.canApply());
    oddView.setPixelWidth(-40);
    EXPECT_EQ(oddView.pixelHeight(), 1);
    EXPECT_FALSE(oddView.canApply());
}

TEST(ResizeView, PresetsWorkFromTheOriginalCuttingFractions)
{
    auto store = storeOfSize(1001, 333);
    ResizeView view(store.get());
    // Moves the sheet off its starting size first, so a preset that worked from the current width
    // would give wrong numbers.
    view.setPixelWidth(640);
    // Both sides are odd to tell cutting from rounding: 75 % of 1001 is 750.75 and of 333 is
    // 249.75, which must become 750 and 249.
    const struct
    {
        int percent;
        qint64 width, height;
    } cases[] = { { 25, 250, 83 }, { 50, 500, 166 }, { 75, 750, 249 }, { 100, 1001, 333 } };
    for (const auto &c : cases) {
        view.apply(c.percent);
        EXPECT_EQ(view.pixelWidth(), c.width) << c.percent;
        EXPECT_EQ(view.pixelHeight(), c.height) << c.percent;
        // The expected text uses the machine's own locale, because this test doesn't set one.
        EXPECT_EQ(field(view, "widthField")->text(), QLocale().toString(c.width));
    }
    EXPECT_FALSE(view.canApply()) << "100 % is the starting size";

    auto tiny = storeOfSize(3, 2);
    ResizeView tinyView(tiny.get());
    // A quarter of 3 by 2 is 0.75 by 0.5, which would cut to zero; each side is held at 1 instead.
    tinyView.apply(25);
    EXPECT_EQ(tinyView.pixelWidth(), 1);
    EXPECT_EQ(tinyView.pixelHeight(), 1);
}

TEST(ResizeView, UnlockedFieldsAreIndependentUntilTheLockTurnsOn)
{
    auto store = storeOfSize(2880, 1800);
    ResizeView view(store.get());
    view.findChild<QCheckBox *>(QStringLiteral("lockProportions"))->setChecked(false);
    EXPECT_FALSE(view.lockRatio());
    view.setPixelWidth(1000);
    EXPECT_EQ(view.pixelHeight(), 1800);
    view.findChild<QCheckBox *>(QStringLiteral("lockProportions"))->setChecked(true);
    // Turning the lock on keeps the width and recomputes the height from it at once: 1000 / 1.6 =
    // 625.
    EXPECT_EQ(view.pixelHeight(), 625);
}

TEST(ResizeView, TypedTextChangesTheValueOnlyWhenItParses)
{
    UsLocale locale;
    auto store = storeOfSize(2880, 1800);
    ResizeView view(store.get());
    QLineEdit *width = field(view, "widthField");
    // Selecting the old text makes the first key replace it instead of adding to it.
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("1,440"));
    EXPECT_EQ(view.pixelWidth(), 1440);
    EXPECT_EQ(view.pixelHeight(), 900);
    // The field now reads "1,440x", which is no number. The text stays as typed until editing
    // ends.
    QTest::keyClicks(width, QStringLiteral("x"));
    EXPECT_EQ(view.pixelWidth(), 1440) << "unparsable text leaves the value";
    // Emitted by hand in place of Return or a lost focus. It must rewrite the field from the last
    // good value.
    Q_EMIT width->editingFinished();
    EXPECT_EQ(width->text(), QStringLiteral("1,440"));

    // With no original height the lock keeps a ratio of 1.
    AnnotationStore empty { QImage(), Settings::shared() };
    ResizeView emptyView(&empty);
    EXPECT_DOUBLE_EQ(emptyView.ratio(), 1);
    emptyView.setPixelWidth(37);
    EXPECT_EQ(emptyView.pixelHeight(), 37);
}

TEST(ResizeView, RefusesSizesBeyondTheLimitsWithAHint)
{
    auto store = storeOfSize(400, 300);
    ResizeView view(store.get());
    auto *hint = view.findChild<QLabel *>(QStringLiteral("limitHint"));
    const struct
    {
        qint64 width, height;
        bool allowed;
    } cases[] = {
        { 32767, 100, true },
        { 32768, 100, false },
        { 100, 32768, false },
        { 11585, 11585, true },
        { 11585, 11586, false },
        { 32767, 4096, true },
        { 32767, 4097, false },
        { 32767, 32767, false },
    };
    // With the lock on, setting the height would change the width just set, and the pairs in the
    // table would never be reached.
    view.setLockRatio(false);
    // The table probes two limits. A side may be 32767 but not 32768, and the area is bounded too:
    // 11585 * 11585 = 134,212,225 passes while 11585 * 11586 = 134,223,810 does not.
    for (const auto &c : cases) {
        view.setPixelWidth(c.width);
        view.setPixelHeight(c.height);
        EXPECT_EQ(view.canApply(), c.allowed) << c.width << " x " << c.height;
        // isHidden() tells whether the label itself was hidden. isVisible() would be false
        // throughout, since the sheet is never shown here.
        EXPECT_EQ(hint->isHidden(), c.allowed) << c.width << " x " << c.height;
    }

    // A side far beyond any integer the other side could hold: the sheet stays sane.
    view.setLockRatio(true);
    view.setPixelWidth(std::numeric_limits<qint64>::max());
    EXPECT_GT(view.pixelHeight(), 0);
    EXPECT_FALSE(view.canApply());
    // The locked width would be 4/3 of the largest qint64, more than the type can hold. It must
    // come out positive, not wrapped round to a negative number.
    view.setPixelHeight(std::numeric_limits<qint64>::max());
    EXPECT_GT(view.pixelWidth(), 0);
    EXPECT_FALSE(view.canApply());
}

TEST(ResizeView, ReturnResizesOnlyWhenAllowedAndEscapeCancels)
{
    auto store = storeOfSize(2000, 1000, 2);
    QWidget window;
    window.resize(800, 600);
    window.show();
    store->setResizing(true);
    // The window is the parent and deletes the sheets. It is declared after the store, so they go
    // before the store does.
    auto *view = new ResizeView(store.get(), &window);
    // open() returns at once and leaves the sheet modal, so the test can go on to send it keys.
    view->open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    EXPECT_TRUE(view->isModal());

    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(store->isResizing()) << "Resize is disabled at the starting size";
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(store->canUndo(), false);

    // Half of 2000 by 1000 differs from the starting size, so Return is now allowed to act.
    view->apply(50);
    view->grab().save(glimark::test::artifactPath(QStringLiteral("resize-sheet.png")));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(store->isResizing());
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(store->image().size(), QSize(1000, 500));
    // The two pixels per point survive the resize: 1000 by 500 pixels are 500 by 250 points.
    EXPECT_EQ(store->imagePointSize(), QSizeF(500, 250));

    // A fresh sheet starts from the current size; Escape closes it, clears the flag, changes nothing.
    store->setResizing(true);
    auto *second = new ResizeView(store.get(), &window);
    second->open();
    EXPECT_EQ(second->original(), QSize(1000, 500));
    // Leaves an unsaved change in the sheet, so that Escape has something to discard.
    second->setPixelWidth(10);
    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_FALSE(store->isResizing());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(store->image().size(), QSize(1000, 500));

    // Clearing the flag elsewhere closes the sheet.
    store->setResizing(true);
    auto *third = new ResizeView(store.get(), &window);
    third->open();
    store->setResizing(false);
    EXPECT_FALSE(third->isVisible());
}
