#pragma once

class QWidget;

namespace glimark {

// A style sheet reads the palette's colours (`palette(mid)`) once, when it is set, and a widget
// with a style sheet no longer takes palette changes from its parent. This sets `widget`'s sheet
// again whenever the palette around it changes, such as at a switch of appearance.
void restyleOnPaletteChange(QWidget *widget);

} // namespace glimark
