#include "Widgets/ControlStyle.h"

#include <algorithm>

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

#include "Widgets/SecondaryText.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// A little above 3 : 1, so that the anti-aliased edge of a round control still reaches it.
constexpr double kLeastContrast = 3.3;

// `start` moved toward the window's text colour in small steps, to the first that stands out from
// the window, the base colour and each of `behind`: the quietest colour the rule allows.
QColor standingOut(const QColor &start, const QPalette &palette, const QList<QColor> &behind = {})
{
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    QList<QColor> grounds { window, SecondaryText::over(palette.color(QPalette::Active, QPalette::Base), window) };
    for (const QColor &colour : behind)
        grounds.append(SecondaryText::over(colour, window));
    const QColor text = SecondaryText::over(palette.color(QPalette::Active, QPalette::WindowText), window);
    const QColor from = SecondaryText::over(start, window);
    for (int step = 0; step <= 40; ++step) {
        const float amount = float(step) / 40.0f;
        const QColor candidate = QColor::fromRgbF(from.redF() + (text.redF() - from.redF()) * amount,
            from.greenF() + (text.greenF() - from.greenF()) * amount,
            from.blueF() + (text.blueF() - from.blueF()) * amount);
        if (std::all_of(grounds.cbegin(), grounds.cend(), [&candidate](const QColor &ground) {
                return SecondaryText::contrast(candidate, ground) >= kLeastContrast;
            }))
            return candidate;
    }
    return text;
}

bool isCheckable(const QWidget *widget)
{
    auto *button = qobject_cast<const QAbstractButton *>(widget);
    return button && button->isCheckable();
}

// The outline Fusion gives a push button, which the edge is drawn over.
QRectF buttonOutline(const QRect &rect)
{
    return QRectF(rect.adjusted(0, 1, -1, 0)).translated(0.5, -0.5);
}

// A groove and a round handle drawn on a dark window: the part of the groove up to the handle in
// the accent, the rest and the handle in colours that stand out 3 : 1 from the window, the handle
// also from the accent; a disabled slider in the palette's disabled shades, its handle hollow.
void paintDarkSlider(QPainter *painter, const QStyleOptionSlider *slider, const QRect &groove, const QRect &handle)
{
    const QPalette &palette = slider->palette;
    const bool enabled = slider->state & QStyle::State_Enabled;
    const bool horizontal = slider->orientation == Qt::Horizontal;
    constexpr int kThickness = 4;
    const QRect track = horizontal
        ? QRect(groove.left() + 1, groove.center().y() - kThickness / 2 + 1, groove.width() - 2, kThickness)
        : QRect(groove.center().x() - kThickness / 2 + 1, groove.top() + 1, kThickness, groove.height() - 2);
    // The filled part runs from the minimum's end to the handle.
    const bool fromStart
        = horizontal ? (slider->upsideDown == (slider->direction == Qt::RightToLeft)) : slider->upsideDown;
    QRect filled = track;
    QRect rest = track;
    if (horizontal) {
        const int split = std::clamp(handle.center().x(), track.left(), track.right() + 1);
        (fromStart ? filled : rest).setRight(split - 1);
        (fromStart ? rest : filled).setLeft(split);
    } else {
        const int split = std::clamp(handle.center().y(), track.top(), track.bottom() + 1);
        (fromStart ? filled : rest).setBottom(split - 1);
        (fromStart ? rest : filled).setTop(split);
    }
    const QColor accent
        = enabled ? ControlStyle::focusColor(palette) : palette.color(QPalette::Disabled, QPalette::Highlight);
    const QColor groove_
        = enabled ? ControlStyle::edgeColor(palette) : palette.color(QPalette::Disabled, QPalette::Button);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->fillRect(rest, groove_);
    painter->fillRect(filled, accent);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const qreal diameter = std::min(handle.width(), handle.height()) - 2;
    const QRectF knob(
        QPointF(handle.center()) + QPointF(0.5, 0.5) - QPointF(diameter / 2, diameter / 2), QSizeF(diameter, diameter));
    if (enabled) {
        const QColor fill
            = standingOut(palette.color(QPalette::Active, QPalette::Button), palette, { accent, groove_ });
        // A ring of the window's colour parts the handle from the groove under it.
        painter->setPen(QPen(palette.color(QPalette::Window), 1));
        painter->setBrush((slider->state & QStyle::State_Sunken) ? fill.darker(115) : fill);
        painter->drawEllipse(knob);
        if ((slider->state & QStyle::State_HasFocus) && (slider->state & QStyle::State_KeyboardFocusChange)) {
            painter->setPen(QPen(ControlStyle::focusColor(palette), 1.5));
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(knob.adjusted(-1, -1, 1, 1));
        }
    } else {
        painter->setPen(QPen(palette.color(QPalette::Disabled, QPalette::ButtonText), 1));
        painter->setBrush(palette.color(QPalette::Active, QPalette::Window));
        painter->drawEllipse(knob.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter->restore();
}

} // namespace

ControlStyle::ControlStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{ }

QColor ControlStyle::edgeColor(const QPalette &palette)
{
    return standingOut(palette.color(QPalette::Active, QPalette::Window), palette);
}

QColor ControlStyle::focusColor(const QPalette &palette)
{
    return standingOut(palette.color(QPalette::Active, QPalette::Highlight), palette);
}

bool ControlStyle::isDark(const QPalette &palette)
{
    return palette.color(QPalette::Active, QPalette::Window).lightnessF()
        < palette.color(QPalette::Active, QPalette::WindowText).lightnessF();
}

QIcon ControlStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // Every menu bar and toolbar asks for its overflow button's icon when it is made, and seldom
    // shows it.
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
        return symbolIcon(QStringLiteral("chevron.right.2"));
    case SP_ToolBarVerticalExtensionButton:
        return symbolIcon(QStringLiteral("chevron.down"));
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

void ControlStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (element == PE_PanelButtonCommand && isDark(option->palette) && (option->state & State_Enabled)) {
        // One of a row of choices: the chosen one in the accent, the others on the window, so the
        // two stand apart 3 : 1.
        if (isCheckable(widget)) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, true);
            const bool on = option->state & State_On;
            // The keyboard's focus: the text colour around the chosen one, the accent around another.
            const bool focused = (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
            const QColor edge = on ? option->palette.color(QPalette::WindowText)
                                   : (focused ? focusColor(option->palette) : edgeColor(option->palette));
            painter->setPen(on && !focused ? QPen(Qt::NoPen) : QPen(edge, 1));
            const QPalette::ColorRole plate = on ? QPalette::Highlight
                : (option->state & State_Sunken) ? QPalette::Button
                                                 : QPalette::Window;
            painter->setBrush(option->palette.color(plate));
            painter->drawRoundedRect(buttonOutline(option->rect), 2, 2);
            painter->restore();
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Fusion outlines the default button, and the one the keyboard gave the focus, in the
        // accent already.
        auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (((option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange))
            || (button && (button->features & QStyleOptionButton::DefaultButton)))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(edgeColor(option->palette), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(buttonOutline(option->rect), 2, 2);
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton && element != PE_FrameLineEdit)
        return;
    // A disabled control may stay faint.
    if (!(option->state & State_Enabled))
        return;
    // The same outlines Fusion draws, again in our colours; a field with the focus, or a box that
    // got it from the keyboard, in the accent.
    const bool focused = (option->state & State_HasFocus)
        && (element == PE_FrameLineEdit || (option->state & State_KeyboardFocusChange));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(focused ? focusColor(option->palette) : edgeColor(option->palette), 1));
    const QRect rect = option->rect;
    if (element == PE_IndicatorRadioButton) {
        QPainterPath circle;
        const qreal radius = (rect.width() + (rect.width() + 1) % 2) / 2.0 - 1;
        circle.addEllipse(QPointF(rect.center() + QPoint(1, 1)), radius, radius);
        painter->drawPath(circle);
    } else {
        painter->translate(0.5, 0.5);
        if (element == PE_IndicatorCheckBox)
            painter->drawRect(rect.adjusted(0, 0, -1, -1));
        else
            painter->drawRoundedRect(rect.adjusted(0, 0, -1, -1), 2, 2);
    }
    painter->restore();
}

void ControlStyle::drawControl(
    ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    // The text of a chosen button, on the accent.
    if (element == CE_PushButtonLabel && (option->state & State_On) && (option->state & State_Enabled)
        && isDark(option->palette) && isCheckable(widget)) {
        if (auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            QStyleOptionButton chosen(*button);
            chosen.palette.setColor(QPalette::ButtonText, chosen.palette.color(QPalette::HighlightedText));
            QProxyStyle::drawControl(element, &chosen, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ControlStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    if (control == CC_Slider && isDark(option->palette)) {
        if (auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            if (slider->subControls & SC_SliderTickmarks) {
                QStyleOptionSlider ticks(*slider);
                ticks.subControls = SC_SliderTickmarks;
                QProxyStyle::drawComplexControl(control, &ticks, painter, widget);
            }
            paintDarkSlider(painter, slider, subControlRect(control, option, SC_SliderGroove, widget),
                subControlRect(control, option, SC_SliderHandle, widget));
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // A pop-up button's edge, as a push button's; an editable one is a field, which has its own.
    if (control == CC_ComboBox && isDark(option->palette) && (option->state & State_Enabled)) {
        auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
        if (combo && !combo->editable && combo->frame) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setPen(
                QPen((option->state & State_HasFocus) ? focusColor(option->palette) : edgeColor(option->palette), 1));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(buttonOutline(option->rect), 2, 2);
            painter->restore();
        }
    }
}

} // namespace glimark
