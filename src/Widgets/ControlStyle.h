#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>

namespace glimark {

// Fusion, as the light and dark appearances use it, with the edges of checkboxes, radio buttons
// and input fields drawn in edgeColor() (focusColor() while they have the focus). Fusion draws
// them a shade off the window colour, which leaves an unticked box or an empty field all but
// invisible, in the dark above all, and its focus ring too light on a light window. On a dark
// window push buttons and pop-up buttons get the same edge, a checked button the accent, and
// sliders a groove and handle of our own: Fusion's shades of the button colour vanish there. The
// icon every menu bar asks the style for is our own symbol: Qt's are image files, and reading the
// first of them loads every image plug-in there is.
class ControlStyle : public QProxyStyle
{
public:
    ControlStyle();

    void drawPrimitive(
        PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override;
    void drawControl(
        ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
        const QWidget *widget) const override;
    QIcon standardIcon(
        StandardPixmap icon, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;

    // The colour of a control's edge: the window's text colour faded as far as it can be while it
    // still stands out 3 : 1 from both the window and the base colour of `palette`.
    static QColor edgeColor(const QPalette &palette);
    // The accent of a control with the focus, standing out as far.
    static QColor focusColor(const QPalette &palette);
    // Whether `palette` is one of light text on a dark window.
    static bool isDark(const QPalette &palette);
};

} // namespace glimark
