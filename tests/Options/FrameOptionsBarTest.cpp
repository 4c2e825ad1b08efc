/*
 * Drives a FrameOptionsBar through its widgets and checks what arrives in an AnnotationStore, on
 * its undo stack and in the shared settings. Each test builds a FrameFixture, which ties the
 * store, the bar, a colour panel and a hand-moved clock together, so that merging by time is
 * tested without waiting. Settings and the logo copy are shared by the whole process, so the
 * fixture forgets them before it builds the bar and again once the bar is gone.
 */
#include "Options/FrameOptionsBar.h"

#include <QBuffer>
#include <QCheckBox>
#include <QColorDialog>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "Editing/AnnotationStore.h"
#include "Document/FrameSettings.h"
#include "Options/ColorPanel.h"
#include "Options/ModelSlider.h"
#include "Options/OptionWidgets.h"
#include "Options/WatermarkOptions.h"
#include "Platform/Settings.h"

namespace glimark {
namespace {

using namespace std::chrono_literals;

// Removes the remembered frame and watermark, so that a bar built afterwards starts with nothing
// to restore. Safe to repeat: removing a file that isn't there just fails quietly.
void forgetFrameSettings()
{
    Settings &settings = Settings::shared();
    for (const QString &key : { Setting::frameApplyAlways.name(), Setting::frameLastOn.name(),
             Setting::frameStyle.name(), Setting::watermarkLastOn.name(), Setting::watermarkStyle.name() })
        settings.remove(key);
    if (const std::optional<QString> logo = FrameSettings::logoPath())
        QFile::remove(*logo);
}

struct FrameFixture
{
    FrameFixture()
        : store(image(), Settings::shared())
    {
        forgetFrameSettings();
        // The lambda reads `now` at each call, so a test moves the bar's time by adding to the
        // field. It holds `this`, so the fixture must stay where it was built.
        bar = std::make_unique<FrameOptionsBar>(
            &store, Settings::shared(), [this] { return now; }, &colors);
        bar->resize(1200, 44);
        bar->show();
    }
    ~FrameFixture()
    {
        // The bar goes first, so nothing it does while it is destroyed can put a setting back
        // after the cleanup.
        bar.reset();
        forgetFrameSettings();
    }

    static QImage image()
    {
        QImage result(300, 200, QImage::Format_ARGB32_Premultiplied);
        result.fill(Qt::gray);
        return result;
    }

    // Counts by undoing to the bottom and redoing just as often, so the store ends where it began:
    // three steps mean three undos, three redos and a result of 3.
    qsizetype undoSteps()
    {
        qsizetype steps = 0;
        while (store.canUndo()) {
            store.undo();
            ++steps;
        }
        for (qsizetype i = 0; i < steps; ++i)
            store.redo();
        return steps;
    }

    // Declared before the bar, as are the clock and the store: members are destroyed in reverse
    // order, so what the bar points to outlives it.
    ColorPanel colors;
    std::chrono::steady_clock::time_point now {};
    AnnotationStore store;
    std::unique_ptr<FrameOptionsBar> bar;
};

TEST(FrameOptionsBar, OffAndOnAgainBringsTheSameStyleBackInTwoSteps)
{
    FrameFixture f;
    QCheckBox *frameSwitch = f.bar->frameSwitch();
    EXPECT_FALSE(frameSwitch->isChecked());
    EXPECT_FALSE(f.bar->sliders().at(0)->isEnabled());

    frameSwitch->click();
    ASSERT_TRUE(f.store.frame());
    EXPECT_EQ(*f.store.frame(), FrameStyle()) << "nothing remembered: the default style";
    FrameStyle styled = *f.store.frame();
    styled.cornerRadius = 24;
    styled.background = FrameBackgroundKind::solid;
    // The style changes in the store, not through the bar, so the switch has to bring back what
    // the store held when the frame went off.
    f.store.setFrame(styled, true);
    const qsizetype before = f.undoSteps();

    frameSwitch->click();
    EXPECT_FALSE(f.store.frame());
    EXPECT_EQ(Settings::shared().storedBool(Setting::frameLastOn.name()), false);
    frameSwitch->click();
    EXPECT_EQ(f.store.frame(), styled);
    // Off is one step and on is another, so a single undo lands on the state without a frame.
    EXPECT_EQ(f.undoSteps(), before + 2);
    f.store.undo();
    EXPECT_FALSE(f.store.frame());
}

TEST(FrameOptionsBar, SwatchWithoutFrameStartsFromTheRememberedOne)
{
    FrameFixture f;
    FrameStyle remembered;
    remembered.padding = 0.2;
    // Written after the bar was built, so the click has to find the remembered style in the
    // settings as they are then.
    FrameSettings::remember(std::optional(remembered), Settings::shared());
    PaintedButton *ocean = f.bar->swatches().at(3);
    ocean->click();
    ASSERT_TRUE(f.store.frame());
    EXPECT_DOUBLE_EQ(f.store.frame()->padding, 0.2);
    EXPECT_EQ(f.store.frame()->gradientColors, FrameStyle::gradients().at(3).colors);
    EXPECT_EQ(f.store.frame()->solidHex, remembered.solidHex);
    EXPECT_TRUE(ocean->isChecked());
    // Turning the frame on and colouring it come from one click and must undo as one.
    EXPECT_EQ(f.undoSteps(), 1);
    ocean->click();
    EXPECT_EQ(f.undoSteps(), 1) << "the chosen swatch again changes nothing";

    // White from the panel marks the white swatch: hex strings compare ignoring case.
    f.bar->customColorChanged(QColor(255, 255, 255));
    EXPECT_TRUE(f.bar->swatches().at(6)->isChecked());
}

TEST(FrameOptionsBar, PanelColorsMergeWithinOneSecond)
{
    FrameFixture f;
    f.bar->customSwatch()->click();
    QColorDialog *panel = f.colors.dialog();
    EXPECT_FALSE(f.store.frame()) << "opening the panel changes nothing";
    // The colours arrive at 10.0 s, 10.9 s and 12.0 s. The second is 0.9 s after the first and
    // joins its step; the third is 1.1 s after the second and starts a new one.
    f.now += 10s;
    panel->setCurrentColor(QColor(10, 20, 30));
    f.now += 900ms;
    panel->setCurrentColor(QColor(40, 50, 60));
    EXPECT_EQ(f.undoSteps(), 1);
    // The merged step keeps the later colour: 40, 50, 60 is 28, 32, 3C in hex.
    EXPECT_EQ(f.store.frame()->solidHex, QStringLiteral("#28323C"));
    EXPECT_EQ(f.store.frame()->background, FrameBackgroundKind::solid);
    f.now += 1100ms;
    panel->setCurrentColor(QColor(70, 80, 90));
    EXPECT_EQ(f.undoSteps(), 2);
    panel->hide();
}

TEST(FrameOptionsBar, SliderDragIsOneStepRememberedWhenItEnds)
{
    FrameFixture f;
    f.bar->frameSwitch()->click();
    ModelSlider *padding = f.bar->sliders().at(0);
    ASSERT_TRUE(padding->isEnabled());
    int writes = 0;
    // Destroyed before `writes` and the fixture, which ends the connection: the fixture's own
    // cleanup of the settings then no longer reaches the lambda.
    QObject context;
    QObject::connect(&Settings::shared(), &Settings::valueChanged, &context, [&](const QString &key) {
        if (key == Setting::frameStyle.name())
            ++writes;
    });
    // Marks the slider as held, as a mouse drag would. Until it is let go, the values must not be
    // written to the settings.
    padding->setSliderDown(true);
    for (int v : { 100, 150, 200, 250 })
        padding->setValue(v);
    EXPECT_EQ(writes, 0);
    padding->setSliderDown(false);
    EXPECT_EQ(writes, 1);
    // The slider counts in thousandths, so its last value of 250 is a padding of 0.25.
    EXPECT_DOUBLE_EQ(FrameSettings::rememberedFrame(Settings::shared()).padding, 0.25);
    // One step for the switch, one for the whole drag of four values.
    EXPECT_EQ(f.undoSteps(), 2);
}

TEST(FrameOptionsBar, ApplyToNewCapturesDecidesWhatNewCapturesGet)
{
    const struct
    {
        bool applyAlways;
        bool frameOn;
        bool expectsFrame;
    } cases[] = { { false, true, false }, { true, true, true }, { true, false, false } };
    for (const auto &c : cases) {
        // A fresh fixture for each case, so that one case's settings don't decide the next.
        FrameFixture f;
        if (c.applyAlways)
            f.bar->applyAlwaysBox()->click();
        f.bar->frameSwitch()->click();
        if (!c.frameOn)
            f.bar->frameSwitch()->click();
        EXPECT_EQ(FrameSettings::forNewCapture(Settings::shared()).frame.has_value(), c.expectsFrame);
    }
}

TEST(FrameOptionsBar, WatermarkTextFocusIsOneStepAndTheLogoCopyFollows)
{
    FrameFixture f;
    WatermarkOptions *options = f.bar->watermarkOptions();
    options->popUp(f.bar->watermarkButton());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(options));
    EXPECT_FALSE(options->textField()->isEnabled());
    options->onSwitch()->click();
    ASSERT_TRUE(f.store.watermark());
    EXPECT_EQ(*f.store.watermark(), Watermark());
    const qsizetype before = f.undoSteps();

    options->activateWindow();
    // A widget only gets the focus in an active window, and the focus is what bounds the undo step
    // here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(options));
    options->textField()->setFocus();
    ASSERT_TRUE(options->textField()->hasFocus());
    QTest::keyClicks(options->textField(), QStringLiteral("Draft"));
    options->textField()->clearFocus();
    EXPECT_EQ(f.store.watermark()->text, QStringLiteral("Draft"));
    // Five key presses within one stay in the field make one step, so the undo below takes back
    // the whole word.
    EXPECT_EQ(f.undoSteps(), before + 1);
    f.store.undo();
    EXPECT_EQ(f.store.watermark()->text, QString());

    // A logo chosen in the popover (the chooser replaced) becomes the remembered logo copy.
    QImage logo(8, 8, QImage::Format_ARGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    // Takes the place of the file dialog and hands over the PNG bytes directly.
    options->setChooseLogo([png](QWidget *) { return std::optional(png); });
    options->chooseLogo();
    EXPECT_EQ(f.store.watermark()->kind, WatermarkKind::image);
    EXPECT_EQ(FrameSettings::rememberedWatermark(Settings::shared()).imageData, png);
    options->hide();
}

} // namespace
} // namespace glimark
