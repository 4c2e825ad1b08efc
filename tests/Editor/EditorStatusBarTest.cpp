/*
 * Clicks and reads a real EditorStatusBar and checks it against the AnnotationStore and EditorZoom
 * it is given. State runs both ways: a new image or scale must show in the bar's texts and menu
 * checks, while clicks must change the scale or the store's editing mode. The store and the zoom
 * are declared before the bar, which is given pointers to them and so has to be destroyed first.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

#include "Editing/AnnotationStore.h"
#include "Editor/EditorStatusBar.h"
#include "Editing/EditorZoom.h"
#include "Platform/Settings.h"
#include "Widgets/SymbolButton.h"

using namespace glimark;

namespace {

// The ratio only tags the image: 2880 × 1800 at 2 keeps its 2880 × 1800 pixels but measures 1440 ×
// 900 points.
QImage imageOf(QSize pixels, qreal pixelsPerPoint)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    image.setDevicePixelRatio(pixelsPerPoint);
    return image;
}

// The checked items of the zoom menu, by title.
QStringList checkedPresets(const EditorStatusBar &bar)
{
    QStringList checked;
    for (QAction *action : bar.zoomMenu()->actions()) {
        if (action->isChecked())
            checked.append(action->text());
    }
    return checked;
}

} // namespace

// The resolution is 72 dpi times the device pixel ratio, so ratio 2 reads 144, and the size is in
// pixels, not points. The 12000 × 10500 case has enough digits for a locale's grouping to show.
TEST(EditorStatusBar, ReadsPixelSizeAndResolution_WithoutDigitGrouping)
{
    struct Case
    {
        QSize pixels;
        qreal pixelsPerPoint;
        const char *readout;
        const char *spoken;
    };
    const Case cases[] = {
        { { 2880, 1800 }, 2, "2880 \u00D7 1800 px \u00B7 144 dpi", "2880 by 1800 pixels, 144 dpi" },
        { { 1280, 800 }, 1, "1280 \u00D7 800 px \u00B7 72 dpi", "1280 by 800 pixels, 72 dpi" },
        { { 12000, 10500 }, 1, "12000 \u00D7 10500 px \u00B7 72 dpi", "12000 by 10500 pixels, 72 dpi" },
    };
    EditorZoom zoom(1);
    for (const Case &c : cases) {
        AnnotationStore store(imageOf(c.pixels, c.pixelsPerPoint), Settings::shared());
        EditorStatusBar bar(&store, &zoom);
        EXPECT_EQ(bar.readoutButton()->text(), QString::fromUtf8(c.readout));
        EXPECT_EQ(bar.readoutButton()->accessibleName(), QString::fromUtf8(c.spoken));
    }

    // The readout follows the image.
    AnnotationStore store(imageOf({ 2880, 1800 }, 2), Settings::shared());
    EditorStatusBar bar(&store, &zoom);
    store.setImage(imageOf({ 640, 400 }, 2));
    EXPECT_EQ(bar.readoutButton()->text(), QStringLiteral("640 \u00D7 400 px \u00B7 144 dpi"));
}

TEST(EditorStatusBar, ZoomLabelAndPresetChecks_FollowTheScale)
{
    AnnotationStore store(imageOf({ 100, 100 }, 1), Settings::shared());
    EditorZoom zoom(1);
    EditorStatusBar bar(&store, &zoom);
    struct Case
    {
        qreal scale;
        const char *label;
        QStringList checked;
    };
    const Case cases[] = {
        { 1.0, "100%", { QStringLiteral("100%") } }, { 1.5625, "156%", {} }, { 0.1, "10%", {} }, { 4.0, "400%", {} },
        { 0.8, "80%", {} }, { 0.9995, "100%", { QStringLiteral("100%") } }, // within the tolerance of a preset
        { 0.25, "25%", { QStringLiteral("25%") } }, { 0.125, "13%", {} }, // halves round away from zero
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scale);
        // One bar runs through the cases, so going from 1.0 to 1.5625 also shows that the old
        // check is taken away.
        zoom.setScale(c.scale);
        EXPECT_EQ(bar.zoomMenuButton()->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(checkedPresets(bar), c.checked);
    }
}

TEST(EditorStatusBar, ZoomControls_StepWithinTheLimits_AndPresetsAlwaysSet)
{
    AnnotationStore store(imageOf({ 100, 100 }, 1), Settings::shared());
    EditorZoom zoom(4.0);
    EditorStatusBar bar(&store, &zoom);
    bar.zoomInButton()->click();
    EXPECT_DOUBLE_EQ(zoom.scale(), 4.0);

    zoom.setScale(0.1);
    // The step is clamped to the lower limit of 0.25, so zooming out from 0.1 raises the scale.
    bar.zoomOutButton()->click();
    EXPECT_DOUBLE_EQ(zoom.scale(), 0.25);
    EXPECT_EQ(checkedPresets(bar), QStringList({ QStringLiteral("25%") }));

    zoom.setScale(1.0);
    bar.zoomOutButton()->click();
    EXPECT_EQ(bar.zoomMenuButton()->text(), QStringLiteral("80%"));
    bar.zoomInButton()->click();
    EXPECT_EQ(checkedPresets(bar), QStringList({ QStringLiteral("100%") }));

    // Choosing the checked preset is a command, not a toggle.
    QList<QAction *> items = bar.zoomMenu()->actions();
    // The positions used below count the separator at 7: 3 is 100%, 5 is 200%, 8 is Actual size
    // and 9 is Fit to window.
    QStringList titles;
    for (QAction *action : items)
        titles.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(titles,
        QStringList({ QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
            QStringLiteral("150%"), QStringLiteral("200%"), QStringLiteral("300%"), QStringLiteral("-"),
            QStringLiteral("Actual size"), QStringLiteral("Fit to window") }));
    // A checkable QAction can flip its own mark when triggered, and the scale stays at 1.0 here,
    // so the bar can't rely on a scale change to keep the check.
    items[3]->trigger();
    EXPECT_DOUBLE_EQ(zoom.scale(), 1.0);
    EXPECT_EQ(checkedPresets(bar), QStringList({ QStringLiteral("100%") }));
    items[5]->trigger();
    EXPECT_DOUBLE_EQ(zoom.scale(), 2.0);
    items[8]->trigger();
    EXPECT_DOUBLE_EQ(zoom.scale(), 1.0);
    int fits = 0;
    bar.onFit = [&fits] { ++fits; };
    items[9]->trigger();
    EXPECT_EQ(fits, 1);
}

TEST(EditorStatusBar, ReadoutAndResizeButton_BothAskForTheResizeSheet_EndingACrop)
{
    // Pass 0 clicks the readout and pass 1 the resize button, each on a fresh store, so the first
    // click can't leave the resize flag set for the second.
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        AnnotationStore store(imageOf({ 100, 100 }, 1), Settings::shared());
        EditorZoom zoom(1);
        EditorStatusBar bar(&store, &zoom);
        store.activate(Tool::crop);
        // Without a running crop, the later check that cropping ended would prove nothing.
        ASSERT_TRUE(store.isCropping());
        (which == 0 ? bar.readoutButton() : static_cast<QAbstractButton *>(bar.resizeButton()))->click();
        EXPECT_TRUE(store.isResizing());
        EXPECT_FALSE(store.isCropping());
        EXPECT_EQ(store.tool(), Tool::select);
    }
}
