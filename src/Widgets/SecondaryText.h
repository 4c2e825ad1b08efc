#pragma once

#include <functional>

#include <QColor>
#include <QPalette>

class QWidget;

namespace glimark {

// Quieter text (notes, captions, hints, the version line) that still reads at 4.5 : 1 on the
// window and on the base colour, in every appearance. A colour copied from the palette when a
// widget is built goes stale when the appearance changes; these follow the palette instead.
namespace SecondaryText {

// `tint` made opaque over the window and moved toward the main text colour as far as it takes to
// stand out 4.5 : 1 from both the window and the base colour of `palette`.
QColor readable(const QColor &tint, const QPalette &palette);

// The placeholder colour made readable().
QColor color(const QPalette &palette);

// Shows `widget`'s text (its window-text colour) in color(), now and after every change of the
// palette it inherits, such as a switch between the light and the dark appearance.
void apply(QWidget *widget);

// The same for text in a colour of its own, such as a warning's red: readable() of `tint`.
void applyTint(QWidget *widget, const QColor &tint);

// Keeps `role` of `widget`'s palette at what `derive` makes of the palette the widget inherits,
// through every later change of that palette. Disabled colours stay inherited. A later call for
// the same role replaces the earlier one.
void follow(QWidget *widget, QPalette::ColorRole role, std::function<QColor(const QPalette &)> derive);

// The contrast ratio of two opaque colours by relative luminance: 1 for equal colours, 21 for
// black on white.
double contrast(const QColor &a, const QColor &b);

// `color` painted over the opaque `background`.
QColor over(const QColor &color, const QColor &background);

} // namespace SecondaryText

} // namespace glimark
