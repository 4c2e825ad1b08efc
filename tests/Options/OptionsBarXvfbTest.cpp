/*
 * Shows the options bar in real windows, first alone at chosen widths and then inside a whole
 * editor. The first test runs checkBar() over several tools, where each width must bring out the
 * expected density. The second clicks a frame and a watermark together with the mouse, copies, and
 * compares the clipboard with what FlattenService makes of the same store. Both wait for windows
 * to be exposed, so they need a display, and both save pictures along the way.
 */
#include "Options/ContextualToolbar.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Editing/AnnotationStore.h"
#include "Annotation/SavedStyleLibrary.h"
#include "Editor/EditorChrome.h"
#include "Editor/EditorTabHost.h"
#include "Editor/EditorToolbar.h"
#include "Editor/EditorView.h"
#include "Editor/EditorWindowController.h"
#include "Sharing/ExportPanels.h"
#include "Sharing/ExportService.h"
#include "Export/FlattenService.h"
#include "Document/FrameSettings.h"
#include "Options/FrameOptionsBar.h"
#include "Options/OptionWidgets.h"
#include "Options/TextGroup.h"
#include "Options/WatermarkOptions.h"
#include "Platform/Settings.h"
#include "Platform/ShareTargets.h"
#include "TestSupport.h"

namespace glimark {
namespace {

using Density = ContextualToolbar::Density;

// Gives the density's part of the picture's file name. The switch has no default label, so a
// compiler that checks enum switches can point out a density added later.
QString densityName(Density density)
{
    switch (density) {
    case Density::full:
        return QStringLiteral("full");
    case Density::compact:
        return QStringLiteral("compact");
    case Density::overflow:
        return QStringLiteral("overflow");
    }
    return {};
}

// Lays the bar out at `width` in a real window and keeps a picture of it for a person to look at.
// Every control of a full or compact row lies inside the bar's insets.
void checkBar(ContextualToolbar &bar, QWidget &window, int width, Density expected, const QString &name)
{
    // A failed ASSERT leaves only this helper, not the test that called it, which goes on with its
    // next width.
    ASSERT_TRUE(test::resizeOnScreen(window, QSize(width, 44))) << width;
    ASSERT_EQ(bar.width(), width);
    ASSERT_EQ(bar.density(), expected) << name.toStdString() << " at " << width;
    if (name == QStringLiteral("crop")) {
        EXPECT_EQ(bar.visibleSlots(), QList { OptionGroup::crop }) << "crop mode ended by itself";
    }
    const QImage shot = window.grab().toImage();
    shot.save(test::artifactPath(QStringLiteral("options-%1-%2.png").arg(name, densityName(expected))));
    // An overflowing row is checked for width and density only, not for where its controls lie.
    if (expected == Density::overflow)
        return;
    for (OptionGroup slot : bar.visibleSlots()) {
        const QWidget *widget = bar.slotWidget(slot);
        // A slot's own position is relative to the row that holds it, so it is mapped to the bar
        // before it is compared with the insets. In a bar 1400 wide, controls must lie between 14
        // and 1386.
        const QRect inBar(widget->mapTo(&bar, QPoint(0, 0)), widget->size());
        EXPECT_GE(inBar.left(), 14) << name.toStdString();
        EXPECT_LE(inBar.right(), bar.width() - 14) << name.toStdString();
        EXPECT_GE(inBar.top(), 0);
        EXPECT_LE(inBar.bottom(), bar.height());
    }
}

TEST(OptionsBarOnScreen, EachDensityFitsForArrowTextAndRectangle)
{
    for (Tool tool : { Tool::arrow, Tool::text, Tool::rectangle, Tool::stamp, Tool::crop, Tool::frame }) {
        // Each tool gets its own store and window, so that a mode such as cropping doesn't carry
        // over to the next.
        QImage image(1200, 800, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        AnnotationStore store(image, Settings::shared());
        SavedStyles library(Settings::shared());
        // Declared after the store and the library, so it is destroyed before them and takes the
        // bar, its child, along while both still exist.
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto *bar = new ContextualToolbar(&store, Settings::shared(), ContextualToolbar::Values::editor(), &library);
        column->addWidget(bar);
        store.activate(tool);
        window.resize(1400, 44);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The name goes into the picture's file name, and "crop" also turns on the extra check in
        // checkBar().
        const QString name = store.isCropping() ? QStringLiteral("crop") : rawValue(tool);
        checkBar(*bar, window, 1400, Density::full, name);
        if (tool == Tool::text || tool == Tool::crop || tool == Tool::frame) {
            // Just under the full row's width (measured while it is shown) the compact form fits.
            const int full = bar->slotWidget(OptionGroup::color)->parentWidget()->sizeHint().width() + 28;
            // The 28 in `full` is the inset of 14 on both sides. A row that asks for 900 needs
            // 928, so at 918 it no longer fits and has to turn compact. The full row must have
            // been laid out first, or the hint would be that of another form.
            checkBar(*bar, window, full - 10, Density::compact, name);
        }
        if (tool != Tool::stamp && tool != Tool::crop && tool != Tool::pixelate)
            checkBar(*bar, window, 380, Density::overflow, name);
    }
}

// A user frames a capture in a real editor and copies it: what lands on the clipboard is the
// composition the export path makes (frame, shadow and watermark included).
TEST(OptionsBarOnScreen, FramedCopyEqualsTheFlattenedComposition)
{
    // Leftovers from another test could have the capture start out framed, and the click on the
    // switch would then take the frame off.
    for (const QString &key : { Setting::frameApplyAlways.name(), Setting::frameLastOn.name(),
             Setting::frameStyle.name(), Setting::watermarkLastOn.name(), Setting::watermarkStyle.name() })
        Settings::shared().remove(key);
    EditorWindowController controller { Settings::shared() };
    // Copy as the program copies.
    const std::unique_ptr<ExportPanels> panels = ExportPanels::createDialogs(Settings::shared());
    const std::unique_ptr<ShareTargets> shareTargets = ShareTargets::createDesktop();
    ExportService exports(*panels, *shareTargets, Settings::shared(), {});
    EditorToolbar::Services services;
    // Copying is the only service the test uses, so the others stay unset.
    services.copier = &exports;
    EditorChrome::install(controller, nullptr, services);
    EditorOpenOptions options;
    options.title = QStringLiteral("frame-check");
    QImage capture(480, 300, QImage::Format_ARGB32_Premultiplied);
    capture.fill(QColor(40, 120, 200));
    AnnotationStore *store = controller.open(capture, options);
    ASSERT_NE(store, nullptr);
    EditorView *view = controller.editors().value(0);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    store->activate(Tool::frame);
    auto *bar = qobject_cast<ContextualToolbar *>(view->optionsBar());
    ASSERT_NE(bar, nullptr);
    FrameOptionsBar *frame = bar->frameBar();
    // Waits with the event loop running, as the frame row may not be visible as soon as the tool
    // is activated.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->isVisible(); }, 3000));

    // Clicks near the left end, where the box is drawn: a check box only reacts on its box and
    // label, and the middle of a stretched one may lie beside them.
    QTest::mouseClick(frame->frameSwitch(), Qt::LeftButton, {}, QPoint(8, frame->frameSwitch()->height() / 2));
    ASSERT_TRUE(store->frame());
    QTest::mouseClick(frame->swatches().at(2), Qt::LeftButton);
    // Swatches and gradients share their order, so swatch 2 must set the colours of gradient 2.
    EXPECT_EQ(store->frame()->gradientColors, FrameStyle::gradients().at(2).colors);

    QTest::mouseClick(frame->watermarkButton(), Qt::LeftButton);
    WatermarkOptions *popover = frame->watermarkOptions();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popover));
    QTest::mouseClick(popover->onSwitch(), Qt::LeftButton, {}, QPoint(8, popover->onSwitch()->height() / 2));
    ASSERT_TRUE(store->watermark());
    QTest::mouseClick(popover->textField(), Qt::LeftButton);
    QTest::keyClicks(popover->textField(), QStringLiteral("Glimark"));
    EXPECT_EQ(store->watermark()->text, QStringLiteral("Glimark"));
    // Taken while the popover is still open: first the whole screen, then the popover alone.
    test::screenshot().save(test::artifactPath(QStringLiteral("options-watermark-popover-screen.png")));
    popover->grab().save(test::artifactPath(QStringLiteral("options-watermark-popover.png")));
    popover->hide();
    view->window()->grab().save(test::artifactPath(QStringLiteral("options-frame-in-editor.png")));

    auto *toolbar = view->findChild<EditorToolbar *>();
    ASSERT_NE(toolbar, nullptr);
    auto *copy = qobject_cast<QToolButton *>(toolbar->item(QStringLiteral("copy")));
    ASSERT_NE(copy, nullptr);
    copy->click();
    // Nothing touches the store between the copy and this call, so both pictures come from the
    // same state.
    const std::optional<QImage> expected = FlattenService::flatten(*store);
    ASSERT_TRUE(expected);
    ASSERT_TRUE(QTest::qWaitFor([] { return !QGuiApplication::clipboard()->image().isNull(); }, 3000));
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32);
    QImage wanted = expected->convertToFormat(QImage::Format_ARGB32);
    // The ratio is only a mark on the image; resetting it changes no pixel and keeps it out of the
    // comparison.
    wanted.setDevicePixelRatio(1);
    ASSERT_EQ(copied.size(), wanted.size());
    // One level per channel is allowed for rounding in the format conversions.
    EXPECT_LE(test::maxChannelDifference(copied, wanted), 1);
    // Two pictures that both lack the frame would also be equal; being wider than the capture's
    // 480 shows that the frame is really there.
    EXPECT_GT(wanted.width(), 480) << "the frame adds its padding";
    store->setHasUnsavedChanges(false);
    // The apply-always key is missing here because the test never sets it.
    for (const QString &key : { Setting::frameLastOn.name(), Setting::frameStyle.name(),
             Setting::watermarkLastOn.name(), Setting::watermarkStyle.name() })
        Settings::shared().remove(key);
}

} // namespace
} // namespace glimark
