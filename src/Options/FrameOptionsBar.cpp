/*
 * Builds the row that edits the frame around a capture: the background switch and swatches, the
 * sliders, the aspect ratio, the watermark and the choice to apply the frame to new captures.
 * Handlers copy the frame, change the copy and hand it to the store with a flag saying whether
 * this opens an undo step. The store's `changed` signal then leads to `storeChanged`, which
 * remembers the new style in the settings while the row is visible, and to `sync`, which updates
 * the controls. With no frame in the store, the controls show the remembered one, and picking a
 * background turns the frame on with it.
 */
#include "Options/FrameOptionsBar.h"

#include <cmath>

#include <QActionGroup>
#include <QCheckBox>
#include <QConicalGradient>
#include <QEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "Editing/AnnotationStore.h"
#include "Frame/FrameComposition.h"
#include "Document/FrameSettings.h"
#include "Options/ColorPanel.h"
#include "Options/ModelSlider.h"
#include "Options/OptionWidgets.h"
#include "Options/WatermarkOptions.h"
#include "Platform/Settings.h"
#include "Render/Color.h"
#include "Widgets/ControlStyle.h"
#include "Widgets/SecondaryText.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// The texts of this file, under the "FrameOptionsBar" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(FrameOptionsBar)
};

// Translates at the time of the call. The slider table holds plain literals marked for
// translation, because it is static and may be set up before a translator is installed.
QString translated(const char *text)
{
    return Text::tr(text);
}

using Fill = std::function<void(QPainter &, const QRectF &)>;

// An 18-point fill with a faint border, ringed in the accent while chosen. A fill that would
// vanish into a dark window (black, graphite) has its border in the edge colour of controls.
void paintPresetSwatch(QPainter &p, const QRectF &frame, const Fill &fill, bool selected, const QPalette &palette)
{
    // In a 24-point button the fill runs from 3 to 21 on both axes, which leaves 3 points around
    // it for the ring.
    const QRectF inner(frame.center() - QPointF(9, 9), QSizeF(18, 18));
    QPainterPath shape;
    shape.addRoundedRect(inner, 4, 4);
    p.save();
    // The clip rounds the corners, so a fill can paint a plain rectangle. It is lifted again
    // before the border and the ring are drawn, as the ring lies outside it.
    p.setClipPath(shape);
    fill(p, inner);
    p.restore();
    QColor border(128, 128, 128);
    border.setAlphaF(0.4f);
    if (ControlStyle::isDark(palette)) {
        // The fill's colour where the border goes, read from the fill itself.
        QImage sample(1, 1, QImage::Format_ARGB32_Premultiplied);
        // A new image holds undefined pixels, and a fill that is partly transparent would blend
        // with them.
        sample.fill(Qt::transparent);
        {
            // The inner block ends this painter before the pixel is read.
            QPainter probe(&sample);
            // Moves the point 1 below the middle of the top edge onto the image's single pixel.
            // For a fill from 3 to 21 the centre is (12, 12) and the shift is (-12, -4), so the
            // pixel shows the fill at (12, 4).
            probe.translate(-inner.center() + QPointF(0, inner.height() / 2 - 1));
            fill(probe, inner);
        }
        const QColor window = palette.color(QPalette::Window);
        const QColor edge = SecondaryText::over(QColor::fromRgba(sample.pixel(0, 0)), window);
        // The faint grey border stays unless the fill's contrast with the window is below 3.
        if (SecondaryText::contrast(edge, window) < 3)
            border = ControlStyle::edgeColor(palette);
    }
    p.setPen(QPen(border, 1));
    p.setBrush(Qt::NoBrush);
    // A 1-point pen is centred on its path, so moving the path in by half a point keeps the stroke
    // inside the fill's square. The radius shrinks with it, from 4 to 3.5.
    p.drawRoundedRect(inner.adjusted(0.5, 0.5, -0.5, -0.5), 3.5, 3.5);
    if (selected) {
        p.setPen(QPen(brandColor(), 2));
        // The two adjustments add up to 1 point outwards. The 2-point pen then covers the band
        // from 0 to 2 points outside the fill, 22 points across in all, which still fits the
        // 24-point button.
        p.drawRoundedRect(inner.adjusted(-2, -2, 2, 2).adjusted(1, 1, -1, -1), 5, 5);
    }
}

// One row of the slider table. The pointer to a member names the value a slider edits, so a single
// loop can build the sliders and another can refresh them.
struct SliderLayout
{
    const char *label;
    const char *symbol;
    // The style keeps fractions while a slider counts whole steps, so `scale` converts between
    // them: with a scale of 1000, a value of 0.05 is step 50, and step 50 divided by 1000 gives
    // 0.05 again.
    double FrameStyle::*field;
    double maximum;
    double scale; // slider steps per unit
    // Widths in the order of the `OptionDensity` values, since `setDensity` uses the density as
    // the index.
    int width[3];
};

// The order matters: `m_sliders` is filled in this order, and `sync` looks up a slider's row by
// its index.
const SliderLayout sliderLayouts[] = {
    { QT_TRANSLATE_NOOP("FrameOptionsBar", "Padding"), "arrow.up.left.and.arrow.down.right", &FrameStyle::padding,
        FrameStyle::kMaxPadding, 1000, { 70, 70, 52 } },
    { QT_TRANSLATE_NOOP("FrameOptionsBar", "Corner radius"), "rectangle.roundedtop", &FrameStyle::cornerRadius,
        FrameStyle::kMaxCornerRadius, 10, { 60, 60, 46 } },
    { QT_TRANSLATE_NOOP("FrameOptionsBar", "Shadow"), "shadow", &FrameStyle::shadow, FrameStyle::kMaxShadow, 100,
        { 60, 60, 46 } },
};

QLabel *symbolLabel(const QString &symbol, QWidget *parent)
{
    auto *label = new QLabel(parent);
    showSymbol(label, symbol, 14, [](const QPalette &palette) { return palette.color(QPalette::PlaceholderText); });
    label->setFixedSize(14, 14);
    return label;
}

} // namespace

// The store must exist when the bar is made, as its signal is connected here. `colors` may be
// null, and then the custom colour button does nothing.
FrameOptionsBar::FrameOptionsBar(
    AnnotationStore *store, Settings &settings, const MergeWindow::Clock &clock, ColorPanel *colors, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_colors(colors)
    , m_settings(settings)
    , m_lastColorChange(customColorMerge, clock)
{
    setObjectName(QStringLiteral("frameOptionsBar"));
    auto *row = OptionWidgets::row(this, 12);

    m_switch = new QCheckBox(Text::tr("Background"), this);
    m_switch->setAccessibleName(Text::tr("Background"));
    m_switch->setToolTip(Text::tr(
        "Shown on the canvas and applied when you copy, save, drag or share. The capture itself isn't changed."));
    // Clicking a control leaves the keyboard with the canvas; Tab still reaches it.
    m_switch->setFocusPolicy(Qt::TabFocus);
    // `clicked` comes from the user and not from `setChecked`, so `sync` can set the box without
    // turning the frame on or off.
    connect(m_switch, &QCheckBox::clicked, this, &FrameOptionsBar::setFrameOn);
    row->addWidget(m_switch);
    row->addWidget(OptionWidgets::divider(this));

    // Background swatches.
    auto *swatchRow = new QWidget(this);
    auto *swatches = OptionWidgets::row(swatchRow, 5);
    // Adds a swatch and the rule that tells whether it matches a frame. Both lists grow together,
    // because `sync` pairs button and rule by index.
    const auto addSwatch = [&](const QString &label, Fill fill, std::function<bool(const FrameStyle &)> selected,
                               std::function<void()> action) {
        auto *button = new PaintedButton(
            QSize(24, 24), 6,
            [fill](QPainter &p, const QRectF &frame, const PaintedButton &b) {
                paintPresetSwatch(p, frame, fill, b.isChecked(), b.palette());
            },
            swatchRow);
        button->setToolTip(label);
        button->setAccessibleName(label);
        connect(button, &QAbstractButton::clicked, this, action);
        button->setObjectName(label);
        swatches->addWidget(button);
        m_swatches.append(button);
        m_selectionRules.append(std::move(selected));
    };
    for (const FrameStyle::Gradient &gradient : FrameStyle::gradients()) {
        // The painter, the rule and the action run long after this loop has ended, so they hold
        // their own copy of the colours.
        const QStringList colors = gradient.colors;
        addSwatch(
            gradient.name(),
            [colors](QPainter &p, const QRectF &r) {
                QLinearGradient fill(r.topLeft(), r.bottomRight());
                fill.setColorAt(0, colorFromHex(colors.value(0)));
                fill.setColorAt(1, colorFromHex(colors.value(1)));
                p.fillRect(r, fill);
            },
            [colors](const FrameStyle &f) {
                // The kind is tested as well as the colours, because a frame keeps its gradient
                // colours after a solid or transparent background is chosen.
                return f.background == FrameBackgroundKind::gradient && f.gradientColors == colors;
            },
            [this, colors] { applyBackground(FrameBackgroundKind::gradient, colors); });
    }
    for (const QString &hex : FrameStyle::solids()) {
        addSwatch(
            ColorName::of(hex), [hex](QPainter &p, const QRectF &r) { p.fillRect(r, colorFromHex(hex)); },
            [hex](const FrameStyle &f) {
                // Case is ignored, so "#ffffff" still marks the swatch made from "#FFFFFF". A
                // custom colour equal to a preset marks that preset.
                return f.background == FrameBackgroundKind::solid && f.solidHex.compare(hex, Qt::CaseInsensitive) == 0;
            },
            [this, hex] { applyBackground(FrameBackgroundKind::solid, {}, hex); });
    }
    addSwatch(
        Text::tr("Transparent"), [](QPainter &p, const QRectF &r) { FrameComposition::paintCheckerboard(p, r, 5); },
        [](const FrameStyle &f) { return f.background == FrameBackgroundKind::transparent; },
        [this] { applyBackground(FrameBackgroundKind::transparent); });
    // This button is kept out of `m_swatches` and has no selection rule. When a custom colour
    // matches no preset, no swatch is marked.
    m_custom = new PaintedButton(
        QSize(24, 24), 6,
        [](QPainter &p, const QRectF &frame, const PaintedButton &) {
            const QRectF disc(frame.center() - QPointF(9, 9), QSizeF(18, 18));
            QConicalGradient wheel(disc.center(), 0);
            // Red stands at both ends so that the wheel closes without a seam. The seven stops are
            // a sixth of a turn apart: yellow at 1/6, green at 2/6 and the second red at 1.
            const QList<QColor> stops
                = { Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, QColor(160, 32, 240), Qt::red };
            for (int i = 0; i < stops.size(); ++i)
                wheel.setColorAt(double(i) / (stops.size() - 1), stops.at(i));
            p.setPen(Qt::NoPen);
            p.setBrush(wheel);
            p.drawEllipse(disc);
        },
        swatchRow);
    m_custom->setToolTip(Text::tr("Custom color"));
    m_custom->setAccessibleName(Text::tr("Custom color"));
    connect(m_custom, &QAbstractButton::clicked, this, [this] {
        if (!m_store || !m_colors)
            return;
        // The panel starts from the frame's solid colour, even while a gradient is showing, or
        // from white without a frame.
        const std::optional<FrameStyle> frame = m_store->frame();
        const QString initial = frame ? frame->solidHex : QStringLiteral("#FFFFFF");
        m_colors->open(this, colorFromHex(initial), [this](const QColor &color) { customColorChanged(color); });
    });
    swatches->addWidget(m_custom);
    row->addWidget(swatchRow);
    row->addWidget(OptionWidgets::divider(this));

    // Padding, corner radius, shadow: one undo step per drag.
    for (const SliderLayout &layout : sliderLayouts) {
        auto *group = new QWidget(this);
        auto *groupRow = OptionWidgets::row(group, 4);
        groupRow->addWidget(symbolLabel(QString::fromLatin1(layout.symbol), group));
        double FrameStyle::*const field = layout.field;
        const double scale = layout.scale;
        // The first callback opens the undo step when a drag starts, the second stores values
        // without opening another, and the third runs at the end. The maximum is rounded because a
        // product can land just under a whole step: 0.29 * 100 is slightly less than 29, and plain
        // truncation would give 28.
        auto *slider = new ModelSlider(0, int(std::lround(layout.maximum * scale)),
            { [this] {
                 if (m_store)
                     m_store->beginChange();
             },
                [this, field, scale](int value) {
                    if (!m_store || !m_store->frame())
                        return;
                    FrameStyle frame = *m_store->frame();
                    // `scale` is a double, so the division keeps the fraction: step 125 at a scale
                    // of 10 gives 12.5.
                    frame.*field = value / scale;
                    m_store->setFrame(frame, false);
                },
                [this] {
                    // The flag is set by `storeChanged` when the frame changes during a drag, so
                    // pressing and releasing a slider without moving it writes nothing to the
                    // settings.
                    if (m_rememberAfterDrag && m_store) {
                        m_rememberAfterDrag = false;
                        FrameSettings::remember(m_store->frame(), m_settings);
                    }
                } },
            clock, group);
        slider->setAccessibleName(translated(layout.label));
        // The widths travel with the slider as a dynamic property, where `setDensity` picks one.
        slider->setProperty(
            "widths", QVariant::fromValue(QList<int> { layout.width[0], layout.width[1], layout.width[2] }));
        groupRow->addWidget(slider);
        group->setToolTip(translated(layout.label));
        row->addWidget(group);
        m_sliderGroups.append(group);
        m_sliders.append(slider);
    }

    m_aspects = new QMenu(Text::tr("Aspect ratio"), this);
    for (CropAspect aspect : allCropAspects()) {
        QAction *item = m_aspects->addAction(label(aspect));
        item->setCheckable(true);
        // `sync` compares this number with the frame's ratio to decide which item has the check
        // mark.
        item->setData(int(aspect));
        connect(item, &QAction::triggered, this, [this, aspect] { chooseAspect(aspect); });
    }
    m_aspectButton = OptionWidgets::menuButton(m_aspects, this);
    m_aspectButton->setIcon(symbolIcon(QStringLiteral("aspectratio")));
    m_aspectButton->setIconSize(QSize(16, 16));
    m_aspectButton->setToolTip(Text::tr("Aspect ratio"));
    m_aspectButton->setAccessibleName(Text::tr("Aspect ratio"));
    row->addWidget(m_aspectButton);
    row->addWidget(OptionWidgets::divider(this));

    m_watermarkButton = new QToolButton(this);
    m_watermarkButton->setAutoRaise(true);
    m_watermarkButton->setIconSize(QSize(16, 16));
    m_watermarkButton->setToolTip(Text::tr("Watermark"));
    m_watermarkButton->setAccessibleName(Text::tr("Watermark"));
    m_watermarkButton->setFocusPolicy(Qt::TabFocus);
    connect(m_watermarkButton, &QToolButton::clicked, this, &FrameOptionsBar::showWatermarkOptions);
    row->addWidget(m_watermarkButton);
    row->addWidget(OptionWidgets::divider(this));

    m_applyAlways = new QCheckBox(Text::tr("Apply to new captures"), this);
    m_applyAlways->setToolTip(Text::tr(
        "New captures open with this frame and watermark. Off by default, so captures stay exactly as taken."));
    m_applyAlways->setFocusPolicy(Qt::TabFocus);
    // `toggled` is also sent when code changes the box, so `sync` has to block signals around its
    // own change.
    connect(m_applyAlways, &QCheckBox::toggled, this,
        [this](bool on) { m_settings.setValue(Setting::frameApplyAlways, on); });
    row->addWidget(m_applyAlways);

    m_overflowMenu = new QMenu(this);
    // The same menu object hangs on the ratio button and in here, so its check marks and enabled
    // state are kept in one place.
    m_overflowMenu->addMenu(m_aspects);
    m_overflowMenu->addSeparator();
    QAction *applyItem = m_overflowMenu->addAction(Text::tr("Apply to new captures"));
    applyItem->setCheckable(true);
    connect(
        applyItem, &QAction::triggered, this, [this](bool on) { m_settings.setValue(Setting::frameApplyAlways, on); });
    // The item is brought up to date just before the menu opens. `setChecked` does not send
    // `triggered`, so this does not write the setting back.
    connect(m_overflowMenu, &QMenu::aboutToShow, this,
        [this, applyItem] { applyItem->setChecked(m_settings.value(Setting::frameApplyAlways)); });
    m_overflowButton = new QToolButton(this);
    m_overflowButton->setMenu(m_overflowMenu);
    m_overflowButton->setPopupMode(QToolButton::InstantPopup);
    m_overflowButton->setAutoRaise(true);
    m_overflowButton->setIcon(symbolIcon(QStringLiteral("chevron.right.2")));
    m_overflowButton->setIconSize(QSize(14, 14));
    m_overflowButton->setFixedSize(30, 30);
    m_overflowButton->setToolTip(Text::tr("More Options"));
    m_overflowButton->setAccessibleName(Text::tr("More Options"));
    // Hides the small arrow Qt draws on a button with a menu; the chevron already stands for it.
    m_overflowButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    row->addWidget(m_overflowButton);

    m_watermark = new WatermarkOptions(store, m_settings, this);

    // Keeps the check box right when the setting is changed elsewhere, for instance from the
    // overflow menu.
    m_settings.observe(Setting::frameApplyAlways, this, [this] { sync(); });
    connect(store, &AnnotationStore::changed, this,
        [this](AnnotationStore::Property property) { storeChanged(int(property)); });
    // Comes last because it ends in `sync`, which touches nearly all the controls made above.
    setDensity(OptionDensity::full);
}

FrameOptionsBar::~FrameOptionsBar()
{
    // The panel was given a callback that captures this bar, so the bar has to detach itself
    // before it is destroyed.
    if (m_colors)
        m_colors->detach(this);
}

void FrameOptionsBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Without a frame in the store the controls show the remembered one. That can change in the
    // settings without a signal this bar listens to, so it is read afresh when the row appears.
    sync();
}

void FrameOptionsBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The watermark button's colours are made from the palette.
    if (event->type() == QEvent::PaletteChange && m_watermarkButton)
        sync();
}

bool FrameOptionsBar::isDragging() const
{
    return std::any_of(m_sliders.begin(), m_sliders.end(), [](const ModelSlider *s) { return s->isSliderDown(); });
}

void FrameOptionsBar::storeChanged(int property)
{
    using P = AnnotationStore::Property;
    const auto p = P(property);
    if (p != P::frame && p != P::watermark)
        return;
    // The row remembers only while it is on screen; a drag is remembered once, when it ends.
    if (isVisible() && m_store) {
        // During a drag the frame changes with the slider's steps. Setting a flag here leaves a
        // single write for the slider's end callback.
        if (p == P::frame) {
            if (isDragging())
                m_rememberAfterDrag = true;
            else
                FrameSettings::remember(m_store->frame(), m_settings);
        } else if (!m_watermark->isDragging()) {
            FrameSettings::remember(m_store->watermark(), m_settings);
        }
    }
    // Runs for a hidden row too, so the controls follow the store whether or not the style was
    // remembered.
    sync();
}

// The frame the controls show and build on: the store's own, or the remembered one while the frame
// is off.
FrameStyle FrameOptionsBar::workingFrame() const
{
    if (m_store && m_store->frame())
        return *m_store->frame();
    return FrameSettings::rememberedFrame(m_settings);
}

void FrameOptionsBar::setFrameOn(bool on)
{
    if (!m_store)
        return;
    m_store->setFrame(on ? std::optional(workingFrame()) : std::nullopt, true);
    // The click has already flipped the check box, so this sets it back to what the store really
    // holds.
    sync();
}

void FrameOptionsBar::applyBackground(FrameBackgroundKind kind, const QStringList &gradient, const QString &solid)
{
    if (!m_store)
        return;
    // Starting from the working frame means that picking a background while the frame is off also
    // turns it on, with the remembered padding, corners and shadow.
    FrameStyle frame = workingFrame();
    frame.background = kind;
    // The colours of the kinds not chosen stay in the style. Picking a solid keeps the gradient's
    // colours, and going transparent keeps both.
    if (kind == FrameBackgroundKind::gradient)
        frame.gradientColors = gradient;
    if (kind == FrameBackgroundKind::solid)
        frame.solidHex = solid;
    m_store->setFrame(frame, true);
}

void FrameOptionsBar::customColorChanged(const QColor &color)
{
    if (!m_store)
        return;
    // The colour panel can report many colours in quick succession. The merge window decides
    // whether this one opens an undo step or joins the one before, so a run of close changes is
    // undone together.
    const bool opensStep = m_lastColorChange.opensStep();
    FrameStyle frame = workingFrame();
    frame.background = FrameBackgroundKind::solid;
    frame.solidHex = toHex(color);
    m_store->setFrame(frame, opensStep);
}

void FrameOptionsBar::chooseAspect(CropAspect aspect)
{
    // Unlike a swatch, a ratio never turns the frame on; `sync` disables the menu to match.
    if (!m_store || !m_store->frame())
        return;
    FrameStyle frame = *m_store->frame();
    frame.aspect = aspect;
    m_store->setFrame(frame, true);
}

void FrameOptionsBar::showWatermarkOptions()
{
    m_watermark->popUp(m_watermarkButton);
}

void FrameOptionsBar::setDensity(OptionDensity density)
{
    // Must be stored before `sync` runs below, which reads it to decide whether the watermark
    // button has a title.
    m_density = density;
    const int index = int(density);
    const bool full = density == OptionDensity::full;
    m_switch->setText(full ? Text::tr("Background") : QString());
    // The padding slider, for example, is 70 points wide at the first two densities and 52 at the
    // third.
    for (ModelSlider *slider : std::as_const(m_sliders))
        slider->setFixedWidth(slider->property("widths").value<QList<int>>().value(index));
    m_aspectButton->setVisible(density != OptionDensity::overflow);
    m_aspectButton->setToolButtonStyle(full ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    m_watermarkButton->setToolButtonStyle(full ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    m_applyAlways->setVisible(density != OptionDensity::overflow);
    // The overflow button stands in for the ratio button and the check box hidden above; its menu
    // offers both.
    m_overflowButton->setVisible(density == OptionDensity::overflow);
    sync();
}

void FrameOptionsBar::sync()
{
    if (!m_store)
        return;
    const std::optional<FrameStyle> frame = m_store->frame();
    // Two views of the frame are needed: `frame` tells whether one is on, while `working` supplies
    // values to show even when it is off.
    const FrameStyle working = workingFrame();
    m_switch->setChecked(frame.has_value());
    // Without a frame no swatch is marked, though the sliders still show the remembered values.
    for (int i = 0; i < m_swatches.size(); ++i)
        m_swatches.at(i)->setChecked(frame && m_selectionRules.at(i)(*frame));
    for (int i = 0; i < m_sliders.size(); ++i) {
        const SliderLayout &layout = sliderLayouts[i];
        // Turns the style's value back into a slider step, the reverse of the division in the
        // slider's callback: a shadow of 0.5 at a scale of 100 shows as step 50.
        m_sliders.at(i)->showValue(int(std::lround(working.*(layout.field) * layout.scale)));
        m_sliderGroups.at(i)->setEnabled(frame.has_value());
    }
    m_aspectButton->setEnabled(frame.has_value());
    // Disabling the menu also disables its entry in the overflow menu, where the ratio button is
    // hidden.
    m_aspects->setEnabled(frame.has_value());
    m_aspectButton->setText(label(working.aspect));
    m_aspectButton->setAccessibleDescription(label(working.aspect));
    // The items are in no exclusive group, so this loop clears the old check mark as well as
    // setting the new one.
    for (QAction *item : m_aspects->actions())
        item->setChecked(item->data().toInt() == int(working.aspect));

    const bool hasWatermark = m_store->watermark().has_value();
    const QColor color = hasWatermark ? brandColor() : palette().color(QPalette::WindowText);
    m_watermarkButton->setIcon(symbolIcon(QStringLiteral("signature"), color));
    m_watermarkButton->setText(m_density == OptionDensity::full ? Text::tr("Watermark") : QString());
    // The title in the brand's hue, as dark (or light) as it takes to read on the bar, through
    // every change of appearance.
    SecondaryText::follow(m_watermarkButton, QPalette::ButtonText, [hasWatermark](const QPalette &palette) {
        // The rule holds the watermark state of this moment, so `sync` has to hand over a new one
        // after the watermark goes on or off.
        return hasWatermark ? SecondaryText::readable(brandColor(), palette) : palette.color(QPalette::WindowText);
    });
    // The colour alone would not tell a screen reader that a watermark is on.
    m_watermarkButton->setAccessibleDescription(hasWatermark ? Text::tr("On") : QString());

    const bool always = m_settings.value(Setting::frameApplyAlways);
    if (m_applyAlways->isChecked() != always) {
        // Without the blocker, `toggled` would write the value just read back into the settings.
        const QSignalBlocker blocker(m_applyAlways);
        m_applyAlways->setChecked(always);
    }
}

} // namespace glimark
