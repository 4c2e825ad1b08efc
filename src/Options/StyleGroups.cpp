/*
 * Builds the option rows for the highlighter, spotlight, arrow, shape, redaction, stamp and
 * sticker tools, with the annotation store as the one source of truth. A click or slider move
 * writes the choice to the store's next style and has it applied to the selection, either directly
 * or through OptionActions. The store's change signal then runs the group's sync(), which re-reads
 * the store and sets the controls, so a button lights up because of the stored value and not
 * because it was clicked. Constructors create their controls first and call follow() last, since
 * it runs sync() at once. Store pointers are guarded, and handlers do nothing once the store is
 * gone.
 */
#include "Options/StyleGroups.h"

#include <cmath>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "Editing/AnnotationStore.h"
#include "Options/ModelSlider.h"
#include "Options/OptionActions.h"
#include "Options/OptionWidgets.h"
#include "Platform/Settings.h"
#include "Render/Color.h"
#include "Render/DrawingSupport.h"
#include "Widgets/SymbolButton.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// The texts of this file, under the "ContextualToolbar" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ContextualToolbar)
};

// False when nothing is selected, as well as when the selected mark is of another kind, so callers
// need no separate test for an empty selection.
bool selectedIs(const AnnotationStore &store, AnnotationKind kind)
{
    const std::optional<Annotation> selected = store.selected();
    return selected && selected->kind == kind;
}

using Property = AnnotationStore::Property;

// Calls `sync` whenever one of `properties` of the store changes.
void follow(
    QWidget *owner, AnnotationStore *store, std::initializer_list<Property> properties, std::function<void()> sync)
{
    // The array behind an initializer_list ends with the caller's full expression, while the
    // lambda below lives as long as the connection, so the properties are copied into a list it
    // can own.
    const QList<Property> watched(properties);
    // Passing `owner` as the context object ends the connection when that widget is destroyed. The
    // `sync` callbacks capture the widget's `this`, so they must not outlive it.
    QObject::connect(store, &AnnotationStore::changed, owner, [watched, sync](Property property) {
        if (watched.contains(property))
            sync();
    });
    // The first run fills the controls with the current values without waiting for a change. Any
    // widget that `sync` touches must therefore exist before follow() is called.
    sync();
}

// The highlighter's preview: "Aa" on white under the tool colour at the chosen opacity.
class OpacityTile : public QWidget
{
public:
    // The tile reads the store only while painting and does not listen to it. Its owner has to
    // call update() when the colour or the opacity changes, which PercentGroup::sync() does for
    // its leading widget.
    OpacityTile(AnnotationStore *store, QWidget *parent)
        : QWidget(parent)
        , m_store(store)
    {
        setFixedSize(22, 18);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_store)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF frame(rect());
        QPainterPath shape;
        shape.addRoundedRect(frame, 3, 3);
        p.fillPath(shape, Qt::white);
        QFont font = this->font();
        font.setPixelSize(10);
        font.setWeight(QFont::DemiBold);
        p.setFont(font);
        p.setPen(QColor(0, 0, 0, 204));
        p.drawText(frame, Qt::AlignCenter, QStringLiteral("Aa"));
        // The translucent colour goes over the letters, as a highlighter covers text, so this fill
        // must come after drawText(). At opacity 0.4 the letters show through; at 1.0 they are
        // covered completely.
        QColor color = colorFromHex(m_store->colorHex());
        // setAlphaF() expects a value from 0 to 1, so a stored opacity outside that range is
        // clamped here for display only; the store keeps its own value.
        color.setAlphaF(float(std::clamp(m_store->nextStyle(AnnotationKind::highlight).highlightOpacity, 0.0, 1.0)));
        p.fillPath(shape, color);
        QColor ring(128, 128, 128);
        ring.setAlphaF(0.35f);
        p.setPen(QPen(ring, 1));
        p.setBrush(Qt::NoBrush);
        // Moving the frame in by half a pixel centres the one-pixel pen on pixel rows and columns:
        // on the 22 by 18 tile the ring runs from 0.5 to 21.5 across. The radius shrinks by the
        // same half, from 3 to 2.5, to stay parallel to the filled shape.
        p.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    }

private:
    QPointer<AnnotationStore> m_store;
};

QLabel *symbolLabel(const QString &symbol, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    showSymbol(label, symbol, size, [](const QPalette &palette) { return palette.color(QPalette::PlaceholderText); });
    label->setFixedSize(size, size);
    return label;
}

// Both ends are included when they lie a multiple of 10 apart: tens(20, 90) gives 20, 30 and so on
// up to 90, eight values. If `from` is greater than `to`, the list is empty.
QList<int> tens(int from, int to)
{
    QList<int> values;
    for (int v = from; v <= to; v += 10)
        values.append(v);
    return values;
}

} // namespace

// ---- Percent of the store ----------------------------------------------------------------

PercentGroup::PercentGroup(AnnotationStore *store, Settings &settings, Fraction fraction, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_settings(settings)
    , m_fraction(std::move(fraction))
{ }

// Subclasses call this once from their constructors, because the lead widget can only be made with
// `this` as parent after the base is constructed. Until then the lead, slider and menu are null,
// and sync() would dereference them.
void PercentGroup::build(QWidget *lead, int lower, int upper, const QList<int> &choices, const QString &name,
    const MergeWindow::Clock &clock, std::initializer_list<Property> properties)
{
    setToolTip(name);
    auto *row = OptionWidgets::row(this, 6);
    m_lead = lead;
    row->addWidget(m_lead);
    // The slider gets the same three steps that pick() runs by hand: begin() ahead of the changes,
    // set() for a value, end() to keep the result. The limits are whole percents, and set() turns
    // them into fractions.
    m_slider = new ModelSlider(
        lower, upper, { [this] { begin(); }, [this](int v) { set(v); }, [this] { end(); } }, clock, this);
    m_slider->setFixedWidth(110);
    m_slider->setAccessibleName(name);
    row->addWidget(m_slider);
    m_menu = new PercentMenu(choices, name, this);
    connect(m_menu, &PercentMenu::picked, this, &PercentGroup::pick);
    row->addWidget(m_menu);
    follow(this, m_store, properties, [this] { sync(); });
}

// Opens the undo step for the set() calls that follow. With no selected mark of this kind only the
// next style will change, so no step is opened.
void PercentGroup::begin()
{
    if (m_store && selectedIs(*m_store, m_fraction.kind))
        m_store->beginChange();
}

void PercentGroup::set(int percent)
{
    if (!m_store)
        return;
    // Dividing by 100.0 keeps the fraction: 35 becomes 0.35, where an integer division would give
    // 0. The next style must be written before the selection is updated, because
    // applyStyleToSelection() is given no value of its own.
    m_store->setNextStyle(m_fraction.kind, m_fraction.field, percent / 100.0);
    // Makes the same test as begin(), so a mark of another kind is left alone. The argument is
    // false here, where begin() has already opened the change; the one-click groups below pass
    // true and call no beginChange() themselves.
    if (selectedIs(*m_store, m_fraction.kind))
        m_store->applyStyleToSelection(false);
}

void PercentGroup::end()
{
    // Writes to the settings once per gesture instead of at each slider step. The value is read
    // back from the store, so it is saved as a fraction such as 0.35, not as a percent, and it is
    // saved even when no mark is selected.
    if (m_store)
        m_settings.setValue(m_fraction.defaultsKey, m_store->nextStyle(m_fraction.kind).*m_fraction.field);
}

void PercentGroup::pick(int percent)
{
    // A menu choice goes through the same sequence as a drag, so undo, selection and saved default
    // follow the same rules for both.
    begin();
    set(percent);
    end();
}

void PercentGroup::sync()
{
    if (!m_store)
        return;
    // The pointer to member picks the field, so this one method serves highlightOpacity and
    // spotDim alike. The slider and the menu get the same rounded number and cannot disagree.
    const int percent = wholePercent(m_store->nextStyle(m_fraction.kind).*m_fraction.field);
    m_slider->showValue(percent);
    m_slider->setAccessibleDescription(percentText(percent));
    m_menu->setValue(percent);
    // The lead may paint from the store, as OpacityTile does, and has no value to be set, so it is
    // told to repaint.
    m_lead->update();
}

// ---- Highlight opacity --------------------------------------------------------------------

HighlightOpacityGroup::HighlightOpacityGroup(AnnotationStore *store, Settings &settings,
    OptionValues::PercentRange range, const MergeWindow::Clock &clock, QWidget *parent)
    : PercentGroup(store, settings,
        { AnnotationKind::highlight, &Annotation::highlightOpacity, Setting::defaultHighlightOpacity }, parent)
{
    setObjectName(QStringLiteral("highlightOpacityGroup"));
    // The limits are rounded because a plain cast would cut 29.99 down to 29. The group also
    // follows colorHex, which leaves the percent as it is but changes the colour of the preview
    // tile.
    build(new OpacityTile(store, this), int(std::lround(range.lower)), int(std::lround(range.upper)), tens(10, 100),
        Text::tr("Opacity"), clock, { Property::nextStyle, Property::colorHex });
}

// ---- Spotlight ----------------------------------------------------------------------------

SpotlightShapeGroup::SpotlightShapeGroup(AnnotationStore *store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
{
    setObjectName(QStringLiteral("spotlightShapeGroup"));
    auto *row = OptionWidgets::row(this, 3);
    m_rectangle = OptionWidgets::optionButton(QStringLiteral("rectangle"), Text::tr("Rectangle"), this);
    m_ellipse = OptionWidgets::optionButton(QStringLiteral("circle"), Text::tr("Ellipse"), this);
    // Pairs each button with the value of spotEllipse it stands for, so one handler serves both.
    for (auto [button, isEllipse] : { std::pair { m_rectangle, false }, std::pair { m_ellipse, true } }) {
        // A copy: clang 14 cannot capture a structured binding.
        connect(button, &QAbstractButton::clicked, this, [this, ellipse = isEllipse] {
            if (!m_store)
                return;
            m_store->setNextStyle(AnnotationKind::spotlight, &Annotation::spotEllipse, ellipse);
            // A click is a complete change by itself, with no begin and end around it as a slider
            // drag has.
            m_store->applyStyleToSelection(true);
        });
        row->addWidget(button);
    }
    follow(this, store, { Property::nextStyle }, [this] { sync(); });
}

void SpotlightShapeGroup::sync()
{
    if (!m_store)
        return;
    // Both buttons are set from the same flag, one negated, so exactly one of them is active.
    m_rectangle->setActive(!m_store->nextStyle(AnnotationKind::spotlight).spotEllipse);
    m_ellipse->setActive(m_store->nextStyle(AnnotationKind::spotlight).spotEllipse);
}

SpotlightDimGroup::SpotlightDimGroup(
    AnnotationStore *store, Settings &settings, const MergeWindow::Clock &clock, QWidget *parent)
    : PercentGroup(
        store, settings, { AnnotationKind::spotlight, &Annotation::spotDim, Setting::defaultSpotlightDim }, parent)
{
    setObjectName(QStringLiteral("spotlightDimGroup"));
    // The menu offers the same span as the slider, 20 to 90 percent. The leading symbol does not
    // depend on the tool colour, so following nextStyle is enough here.
    build(symbolLabel(QStringLiteral("circle.lefthalf.filled"), 14, this), 20, 90, tens(20, 90), Text::tr("Dimming"),
        clock, { Property::nextStyle });
}

// ---- Arrow heads and fill -----------------------------------------------------------------

namespace {

// The switch has no default branch, which lets compilers warn when a new head style is added
// without a symbol. A value outside the listed styles falls through to an empty name.
QString headSymbol(ArrowHeadStyle style)
{
    switch (style) {
    case ArrowHeadStyle::tapered:
        return QStringLiteral("line.diagonal.arrow");
    case ArrowHeadStyle::filled:
        return QStringLiteral("arrowshape.right.fill");
    case ArrowHeadStyle::open:
        return QStringLiteral("arrow.up.right");
    case ArrowHeadStyle::concave:
        return QStringLiteral("arrowshape.right");
    }
    return {};
}

} // namespace

ArrowHeadGroup::ArrowHeadGroup(AnnotationStore *store, Settings &settings, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("arrowHeadGroup"));
    auto *row = OptionWidgets::row(this, 12);
    // The head buttons sit in a row of their own with a spacing of 3, so they read as one set
    // inside the outer row, whose spacing of 12 separates them from the divider and the toggle.
    auto *heads = new QWidget(this);
    auto *headRow = OptionWidgets::row(heads, 3);
    for (ArrowHeadStyle style : allArrowHeadStyles()) {
        SymbolButton *button = OptionWidgets::optionButton(headSymbol(style), label(style), heads);
        connect(button, &QAbstractButton::clicked, this, [this, style] {
            if (m_store)
                OptionActions::setArrowHead(*m_store, style, m_settings);
        });
        headRow->addWidget(button);
        // Buttons are appended in the order of allArrowHeadStyles(), and sync() matches them to
        // styles by index alone. Skipping or reordering a button here would light up the wrong
        // one.
        m_heads.append(button);
    }
    row->addWidget(heads);
    row->addWidget(OptionWidgets::divider(this));
    m_double = OptionWidgets::optionButton(QStringLiteral("arrow.left.and.right"), Text::tr("Double-headed"), this);
    connect(m_double, &QAbstractButton::clicked, this, [this] {
        if (m_store)
            OptionActions::toggleDoubleHeaded(*m_store);
    });
    row->addWidget(m_double);
    follow(this, store, { Property::nextStyle }, [this] { sync(); });
}

void ArrowHeadGroup::sync()
{
    if (!m_store)
        return;
    for (int i = 0; i < m_heads.size(); ++i)
        m_heads.at(i)->setActive(allArrowHeadStyles().at(i) == m_store->nextStyle(AnnotationKind::arrow).arrowHead);
    // Double-headed is a flag apart from the head style, so this button can be active together
    // with any one of the head buttons.
    m_double->setActive(m_store->nextStyle(AnnotationKind::arrow).doubleHeaded);
}

FillGroup::FillGroup(AnnotationStore *store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
{
    setObjectName(QStringLiteral("fillGroup"));
    auto *row = OptionWidgets::row(this, 3);
    //: Shape style: only the outline is drawn. Pairs with shape.filled.
    m_outline = OptionWidgets::optionButton(
        QStringLiteral("square"), QCoreApplication::translate("ContextualToolbar", "Outline", "shape.outline"), this);
    //: Shape style: the rectangle/ellipse is filled with color. Pairs with shape.outline — NOT the arrow head style.
    m_filled = OptionWidgets::optionButton(QStringLiteral("square.fill"),
        QCoreApplication::translate("ContextualToolbar", "Filled", "shape.filled"), this);
    // The handler reads m_isRectangle at the time of the click, not when the connection is made,
    // so the same two buttons act on rectangles or ellipses according to the last setRectangle()
    // call.
    for (auto [button, isFilled] : { std::pair { m_outline, false }, std::pair { m_filled, true } }) {
        // A copy: clang 14 cannot capture a structured binding.
        connect(button, &QAbstractButton::clicked, this, [this, filled = isFilled] {
            if (m_store)
                OptionActions::setFill(*m_store, m_isRectangle, filled);
        });
        row->addWidget(button);
    }
    follow(this, store, { Property::nextStyle }, [this] { sync(); });
}

void FillGroup::setRectangle(bool rectangle)
{
    m_isRectangle = rectangle;
    m_outline->setSymbol(rectangle ? QStringLiteral("square") : QStringLiteral("circle"));
    m_filled->setSymbol(rectangle ? QStringLiteral("square.fill") : QStringLiteral("circle.fill"));
    // The fill is looked up by shape, so switching between rectangle and ellipse can change which
    // button is active although the store has not changed and sent no signal.
    sync();
}

void FillGroup::sync()
{
    if (!m_store)
        return;
    const bool filled = OptionActions::currentFill(*m_store, m_isRectangle);
    m_outline->setActive(!filled);
    m_filled->setActive(filled);
}

// ---- Redaction, stamps, stickers ----------------------------------------------------------

ObscureStyleGroup::ObscureStyleGroup(
    AnnotationStore *store, Settings &settings, const MergeWindow::Clock &clock, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("obscureStyleGroup"));
    auto *row = OptionWidgets::row(this, 3);
    for (ObscureStyle style : allObscureStyles()) {
        SymbolButton *button = OptionWidgets::optionButton(symbolName(style), label(style), this);
        connect(button, &QAbstractButton::clicked, this, [this, style] {
            if (!m_store)
                return;
            m_store->setNextStyle(AnnotationKind::pixelate, &Annotation::obscure, style);
            m_store->applyStyleToSelection(true);
        });
        // As with the arrow heads, the position in m_styles must match allObscureStyles(), which
        // sync() relies on.
        row->addWidget(button);
        m_styles.append(button);
    }
    // The divider, the dial symbol and the slider share this container, so sync() can show or hide
    // the whole strength part with a single call.
    m_strength = new QWidget(this);
    auto *strengthRow = OptionWidgets::row(m_strength, 3);
    strengthRow->setContentsMargins(5, 0, 0, 0);
    strengthRow->addWidget(OptionWidgets::divider(m_strength, 18));
    strengthRow->addSpacing(5);
    strengthRow->addWidget(symbolLabel(QStringLiteral("dial.low"), 14, m_strength));
    // These three callbacks follow the same pattern as PercentGroup's begin(), set() and end(),
    // with the selection test on pixelate marks and the strength as the field.
    const auto begin = [this] {
        if (m_store && selectedIs(*m_store, AnnotationKind::pixelate))
            m_store->beginChange();
    };
    const auto set = [this](int value) {
        if (!m_store)
            return;
        m_store->setNextStyle(AnnotationKind::pixelate, &Annotation::obscureStrength, value / 100.0);
        if (selectedIs(*m_store, AnnotationKind::pixelate))
            m_store->applyStyleToSelection(false);
    };
    const auto end = [this] {
        if (m_store)
            m_settings.setValue(
                Setting::defaultObscureStrength, m_store->nextStyle(AnnotationKind::pixelate).obscureStrength);
    };
    // The slider works in hundredths: 40 to 300 stands for strengths from 0.4 to 3.0, and 100 is a
    // strength of 1.0.
    m_slider = new ModelSlider(40, 300, { begin, set, end }, clock, m_strength);
    m_slider->setFixedWidth(90);
    m_slider->setToolTip(Text::tr("Strength. For passwords, use Solid: it hides everything."));
    m_slider->setAccessibleName(Text::tr("Strength"));
    strengthRow->addWidget(m_slider);
    row->addWidget(m_strength);
    follow(this, store, { Property::nextStyle }, [this] { sync(); });
}

bool ObscureStyleGroup::showsStrength() const
{
    // Uses isHidden() and not isVisible(), because the latter is also false while a parent is not
    // on screen yet. The answer thus depends on what sync() chose, even before the window is
    // shown.
    return !m_strength->isHidden();
}

QString ObscureStyleGroup::strengthText(double strength)
{
    // Shows one decimal, which is coarser than the slider's steps of 0.01: a strength of 1.04
    // reads as 1.0 followed by the multiplication sign.
    return QString::asprintf("%.1f", strength) + QChar(0x00D7);
}

void ObscureStyleGroup::sync()
{
    if (!m_store)
        return;
    const ObscureStyle current = m_store->nextStyle(AnnotationKind::pixelate).obscure;
    for (int i = 0; i < m_styles.size(); ++i)
        m_styles.at(i)->setActive(allObscureStyles().at(i) == current);
    m_strength->setVisible(current == ObscureStyle::pixelate || current == ObscureStyle::blur);
    // Rounding matters because the product can land just under the whole number: 1.15 * 100 is
    // slightly less than 115 in floating point, and a plain cast would move the slider to 114.
    m_slider->showValue(int(std::lround(m_store->nextStyle(AnnotationKind::pixelate).obscureStrength * 100)));
    m_slider->setAccessibleDescription(strengthText(m_store->nextStyle(AnnotationKind::pixelate).obscureStrength));
}

StampGroup::StampGroup(AnnotationStore *store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
{
    setObjectName(QStringLiteral("stampGroup"));
    auto *row = OptionWidgets::row(this, 3);
    for (StampKind kind : allStampKinds()) {
        SymbolButton *button = OptionWidgets::optionButton(symbolName(kind), label(kind), this);
        connect(button, &QAbstractButton::clicked, this, [this, kind] {
            if (!m_store)
                return;
            m_store->setNextStyle(AnnotationKind::stamp, &Annotation::stamp, kind);
            m_store->applyStyleToSelection(true);
        });
        row->addWidget(button);
        // Keeps the order of allStampKinds(), so that sync() can find the kind of a button from
        // its index.
        m_buttons.append(button);
    }
    follow(this, store, { Property::nextStyle }, [this] { sync(); });
}

void StampGroup::sync()
{
    if (!m_store)
        return;
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setActive(allStampKinds().at(i) == m_store->nextStyle(AnnotationKind::stamp).stamp);
}

StickerGroup::StickerGroup(AnnotationStore *store, const QStringList &emojis, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
{
    setObjectName(QStringLiteral("stickerGroup"));
    auto *row = OptionWidgets::row(this, 3);
    for (const QString &emoji : emojis) {
        // The painter callback captures the emoji by value, since it runs long after the loop
        // variable and possibly the caller's list are gone.
        auto *button = new PaintedButton(
            QSize(30, 30), 6,
            [emoji](QPainter &p, const QRectF &frame, const PaintedButton &b) {
                if (b.isChecked()) {
                    QColor plate = brandColor();
                    plate.setAlphaF(0.16f);
                    p.fillRect(frame, plate);
                }
                QFont font = b.font();
                font.setPixelSize(18);
                // The font has to be complete before setFont(), because the painter keeps its own
                // copy and would not see later changes.
                Drawing::preferColourEmoji(font);
                p.setFont(font);
                p.setPen(b.palette().color(QPalette::WindowText));
                p.drawText(frame, Qt::AlignCenter, emoji);
            },
            this);
        // The object name doubles as the key by which sync() recognises the button, so it must
        // stay equal to the emoji that a click stores in the text field.
        button->setObjectName(emoji);
        button->setAccessibleName(emoji);
        connect(button, &QAbstractButton::clicked, this, [this, emoji] {
            if (!m_store)
                return;
            m_store->setNextStyle(AnnotationKind::sticker, &Annotation::text, emoji);
            m_store->applyStyleToSelection(true);
        });
        row->addWidget(button);
        m_buttons.append(button);
    }
    follow(this, store, { Property::nextStyle }, [this] { sync(); });
}

void StickerGroup::sync()
{
    if (!m_store)
        return;
    // If the stored text is not among the offered emojis, no button is checked. setChecked() does
    // not emit clicked(), so this cannot loop back into the click handler.
    for (PaintedButton *button : std::as_const(m_buttons))
        button->setChecked(button->objectName() == m_store->nextStyle(AnnotationKind::sticker).text);
}

} // namespace glimark
