#pragma once

#include <functional>

#include <QString>

class QLabel;
class QWidget;

namespace glimark {

// A style sheet reads the palette's colours (`palette(mid)`) once, when it is set, and a widget
// with a style sheet no longer takes palette changes from its parent. This sets `widget`'s sheet
// again whenever the palette around it changes, such as at a switch of appearance: the sheet it
// has, or the one `sheet` makes for the new palette.
void restyleOnPaletteChange(QWidget *widget, std::function<QString()> sheet = {});

// Rich text colours its links when it is set, from the application's palette, and keeps that
// colour. This sets `label`'s text again whenever its palette changes.
void relinkOnPaletteChange(QLabel *label);

} // namespace glimark
