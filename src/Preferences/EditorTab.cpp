/*
 * Builds a settings page of drawing, text and tool defaults and keeps its controls in step with
 * Settings, which holds the real state. The constructor lays out the rows, connects them and ends
 * with a first refresh. From then on a user's choice writes its key, and refresh reads the stored
 * values back into the controls, also when a key is changed elsewhere. Because refresh moves the
 * same controls that write keys, it must not set off their writing handlers: the slider's signals
 * are blocked for that, and the combo boxes are connected to a signal that only the user's choice
 * sends.
 */
#include "Preferences/EditorTab.h"

#include <cmath>
#include <limits>

#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "Annotation/AnnotationEnums.h"
#include "Options/OptionValues.h"
#include "Platform/Settings.h"
#include "Preferences/SettingsStyle.h"
#include "Render/Color.h"
#include "Widgets/ControlStyle.h"
#include "Widgets/StyleSheetPalette.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// The sizes offered in the picker. A stored size outside this list, such as 20, is kept in
// Settings but leaves the picker with nothing selected.
const int kTextSizes[] = { 10, 12, 14, 18, 24, 36, 48 };

QString storedColor(const Settings &settings)
{
    const QString hex = settings.stringValue(Setting::defaultColor);
    return hex.isEmpty() ? QString(Setting::defaultColor.fallback) : hex;
}

// Zero, a negative number and NaN all fail the test "> 0" and give the fallback, so callers get a
// positive width. There is no upper limit here: callers clamp for themselves.
double storedWidth(const Settings &settings)
{
    const double width = settings.doubleValue(Setting::defaultLineWidth, 0);
    return width > 0 ? width : Setting::defaultLineWidth.fallback;
}

// A rounded bar in the default colour, as tall as the line width (1 to 22 points).
class WidthSwatch : public QWidget
{
public:
    using QWidget::QWidget;
    // Plain fields without setters: whoever changes them must call update() afterwards, as refresh
    // does.
    QColor color;
    double width = 1;
    QSize sizeHint() const override { return { 32, 22 }; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        // The bar is centred in the widget's height. In a swatch 22 high, a width of 4 gives a bar
        // 4 high starting at 9; a width of 60 is cut to 22 and fills the height.
        const double h = std::clamp(width, 1.0, 22.0);
        painter.drawRoundedRect(QRectF(0, (height() - h) / 2, 32, h), 2, 2);
    }
};

// Selects the item whose data equals `value`, or none.
void select(QComboBox *picker, const QVariant &value)
{
    // findData returns -1 when nothing matches, and index -1 clears the selection, so an unknown
    // stored value shows as an empty picker instead of a wrong choice.
    picker->setCurrentIndex(picker->findData(value));
}

QComboBox *picker(QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

} // namespace

// This static function hides QWidget::palette() inside the class, so code here that wants the
// widget's own colours has to write QWidget::palette().
const QStringList &EditorTab::palette()
{
    // The options bar's palette, so the default colour is one the bar shows as chosen.
    return OptionValues::palette();
}

QString EditorTab::paletteHex(const QString &hex)
{
    for (const QString &color : palette()) {
        // The palette's entry is returned, not the argument, so that refresh can look up the
        // colour's name with one fixed spelling.
        if (color.compare(hex, Qt::CaseInsensitive) == 0)
            return color;
    }
    return {};
}

EditorTab::EditorTab(Settings &settings, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
{
    auto *column = new QVBoxLayout(this);
    column->setSpacing(12);

    auto *drawing = new QGroupBox(tr("Drawing defaults"), this);
    auto *drawingForm = new QFormLayout(drawing);
    drawingForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_colorWell = new QPushButton(drawing);
    restyleOnPaletteChange(m_colorWell);
    m_colorWell->setFixedSize(44, 24);
    SettingsStyle::addRow(drawingForm, QStringLiteral("paintpalette"), tr("Default color"), m_colorWell);

    auto *widthRow = new QWidget(drawing);
    auto *widthLayout = new QHBoxLayout(widthRow);
    widthLayout->setContentsMargins(0, 0, 0, 0);
    widthLayout->setSpacing(10);
    auto *swatch = new WidthSwatch(widthRow);
    swatch->setFixedSize(32, 22);
    // Kept as a plain QWidget pointer because WidthSwatch is local to this file. refresh casts it
    // back, so nothing but a WidthSwatch may be stored here.
    m_swatch = swatch;
    widthLayout->addWidget(swatch);
    m_width = new QSlider(Qt::Horizontal, widthRow);
    // Setting the range lifts the slider from its initial 0 to 1 and emits valueChanged. The
    // handler is connected further down, so this does not overwrite the stored width. The limits
    // must match the clamp in refresh.
    m_width->setRange(1, 60);
    m_width->setSingleStep(1);
    m_width->setMaximumWidth(160);
    m_width->setAccessibleName(tr("Default line width"));
    widthLayout->addWidget(m_width);
    m_widthText = new QLabel(widthRow);
    m_widthText->setMinimumWidth(42);
    m_widthText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    widthLayout->addWidget(m_widthText);
    widthLayout->addStretch();
    SettingsStyle::addRow(drawingForm, QStringLiteral("lineweight"), tr("Default line width"), widthRow);

    m_arrow = picker(drawing);
    for (ArrowHeadStyle style : allArrowHeadStyles())
        m_arrow->addItem(label(style), rawValue(style));
    SettingsStyle::addRow(drawingForm, QStringLiteral("arrow.up.right"), tr("Default arrow style"), m_arrow);
    column->addWidget(drawing);

    auto *text = new QGroupBox(tr("Text defaults"), this);
    auto *textForm = new QFormLayout(text);
    textForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_textSize = picker(text);
    // The item data is a double, the same type refresh looks up, and also what is written to
    // Settings when the item is chosen.
    for (int size : kTextSizes)
        m_textSize->addItem(QStringLiteral("%1 px").arg(size), double(size));
    SettingsStyle::addRow(textForm, QStringLiteral("textformat.size"), tr("Default text size"), m_textSize);
    column->addWidget(text);

    auto *tools = new QGroupBox(tr("Tool defaults"), this);
    auto *toolsForm = new QFormLayout(tools);
    toolsForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_obscure = picker(tools);
    for (ObscureStyle style : allObscureStyles())
        m_obscure->addItem(label(style), rawValue(style));
    SettingsStyle::addRow(toolsForm, QStringLiteral("eye.slash"), tr("Obscure style"), m_obscure);
    m_spotlight = picker(tools);
    m_spotlight->addItem(tr("Ellipse"), true);
    m_spotlight->addItem(tr("Rectangle"), false);
    SettingsStyle::addRow(toolsForm, QStringLiteral("viewfinder"), tr("Spotlight shape"), m_spotlight);
    m_stamp = picker(tools);
    for (StampKind kind : allStampKinds())
        m_stamp->addItem(symbolIcon(symbolName(kind)), label(kind), rawValue(kind));
    SettingsStyle::addRow(toolsForm, QStringLiteral("checkmark.seal"), tr("Stamp"), m_stamp);
    column->addWidget(tools);
    column->addStretch();

    connect(m_colorWell, &QPushButton::clicked, this, [this] {
        // The dialog opens on the stored colour and returns an invalid colour when cancelled, in
        // which case nothing is written.
        const QColor color = QColorDialog::getColor(colorFromHex(storedColor(m_settings)), this, tr("Default color"));
        if (color.isValid())
            chooseColor(color);
    });
    // valueChanged also fires when code moves the slider, which is why refresh blocks it. The
    // refresh here updates the label and swatch during a drag.
    connect(m_width, &QSlider::valueChanged, this, [this](int value) {
        m_settings.setValue(Setting::defaultLineWidth, double(value));
        refresh();
    });
    // activated is sent for a choice by the user, not for setCurrentIndex, so the selections made
    // in refresh are not written back. The other pickers depend on this too.
    connect(m_arrow, &QComboBox::activated, this,
        [this](int index) { m_settings.setValue(Setting::defaultArrowHead, m_arrow->itemData(index)); });
    connect(m_textSize, &QComboBox::activated, this,
        [this](int index) { m_settings.setValue(Setting::defaultTextSize, m_textSize->itemData(index)); });
    connect(m_obscure, &QComboBox::activated, this,
        [this](int index) { m_settings.setValue(Setting::defaultObscureStyle, m_obscure->itemData(index)); });
    connect(m_spotlight, &QComboBox::activated, this,
        [this](int index) { m_settings.setValue(Setting::defaultSpotlightEllipse, m_spotlight->itemData(index)); });
    connect(m_stamp, &QComboBox::activated, this,
        [this](int index) { m_settings.setValue(Setting::defaultStampKind, m_stamp->itemData(index)); });
    // The options bar writes some of these keys too; the tab always shows what is stored.
    connect(&m_settings, &Settings::valueChanged, this, [this](const QString &key) {
        // A key shown on this tab must begin with "default", or a change made elsewhere will not
        // reach its control.
        if (key.startsWith(QLatin1String("default")))
            refresh();
    });
    refresh();
}

void EditorTab::chooseColor(const QColor &color)
{
    m_settings.setValue(Setting::defaultColor, toHex(color));
    refresh();
}

void EditorTab::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The well's edge is a colour of the palette, written into its style sheet.
    if (event->type() == QEvent::PaletteChange && m_colorWell)
        styleColorWell();
}

void EditorTab::styleColorWell()
{
    // The stored text goes through QColor and name(), so the style sheet gets a regular "#rrggbb"
    // however the colour was spelled in Settings.
    m_colorWell->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: 1px solid %2;"
                       " border-radius: 4px; }")
            .arg(colorFromHex(storedColor(m_settings)).name(), ControlStyle::edgeColor(QWidget::palette()).name()));
}

// Reads every value from Settings again and depends on nothing the controls held before, so it can
// be called at any time once the constructor has made them all.
void EditorTab::refresh()
{
    const Settings &settings = m_settings;
    const QString hex = storedColor(settings);
    styleColorWell();
    const QString known = paletteHex(hex);
    m_colorWell->setAccessibleDescription(known.isEmpty() ? hex : ColorName::of(known));

    const double width = storedWidth(settings);
    {
        // Without the blocker, a stored width of 4.5 would move the slider to 4, and its handler
        // would store 4 and call refresh again.
        const QSignalBlocker blocker(m_width);
        m_width->setValue(int(std::clamp(width, 1.0, 60.0)));
    }
    // The label shows the stored width cut to a whole number, not the slider's position: 80 reads
    // "80 px" while the slider stops at 60. Infinite values and those from 1e9 up show a dash,
    // which also keeps the conversion to qint64 within range.
    const double shown = std::trunc(width);
    m_widthText->setText(std::isfinite(shown) && std::abs(shown) < 1e9 ? QStringLiteral("%1 px").arg(qint64(shown))
                                                                       : QStringLiteral("— px"));
    auto *swatch = static_cast<WidthSwatch *>(m_swatch);
    swatch->color = colorFromHex(hex);
    swatch->width = width;
    swatch->update();

    select(m_arrow, settings.value(Setting::defaultArrowHead));
    const double size = settings.doubleValue(Setting::defaultTextSize, 0);
    select(m_textSize, size > 0 ? size : Setting::defaultTextSize.fallback);
    select(m_obscure, settings.value(Setting::defaultObscureStyle));
    // The optional keeps a stored false (rectangle) apart from no stored value, and only the
    // latter takes the fallback.
    select(m_spotlight,
        settings.storedBool(Setting::defaultSpotlightEllipse).value_or(Setting::defaultSpotlightEllipse.fallback));
    select(m_stamp, settings.value(Setting::defaultStampKind));
}

} // namespace glimark
