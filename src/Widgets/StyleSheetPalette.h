#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace glimark {

// A style sheet reads the palette's colours (`palette(mid)`) once, when it is set, and a widget
// with a style sheet no longer takes palette changes from its parent. This sets `widget`'s sheet
// again whenever the palette around it changes, such as at a switch of appearance: the sheet it
// has, or the one `sheet` makes for the new palette.
void restyleOnPaletteChange(QWidget *widget, std::function<QString()> sheet = {});

} // namespace glimark
