#include "Widgets/ControlStyle.h"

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
// both the window and the base colour: the quietest colour the rule allows.
QColor standingOut(const QColor &start, const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor base = SecondaryText::over(palette.color(QPalette::Active, QPalette::Base), window);
    const QColor text = SecondaryText::over(palette.color(QPalette::Active, QPalette::WindowText), window);
    const QColor from = SecondaryText::over(start, window);
    for (int step = 0; step <= 40; ++step) {
        const float amount = float(step) / 40.0f;
        const QColor candidate = QColor::fromRgbF(from.redF() + (text.redF() - from.redF()) * amount,
            from.greenF() + (text.greenF() - from.greenF()) * amount,
            from.blueF() + (text.blueF() - from.blueF()) * amount);
        if (SecondaryText::contrast(candidate, window) >= kLeastContrast
            && SecondaryText::contrast(candidate, base) >= kLeastContrast)
            return candidate;
    }
    return text;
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

} // namespace glimark
