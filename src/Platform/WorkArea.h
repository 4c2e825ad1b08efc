#pragma once

#include <QList>
#include <QRect>

class QScreen;

namespace glimark {

// The part of `screen` that windows of ours may use without covering the desktop's panels and
// docks: its available geometry (what the panels reserve through struts), less every dock window
// along one of its edges, reserved or not (a system tray started without a strut).
QRect workArea(QScreen *screen);

// `available` less `docks`: a dock wider than tall takes the top or bottom strip it sits in, one
// taller than wide the left or right strip; docks outside `available` take nothing.
QRect workAreaWithout(const QRect &available, const QList<QRect> &docks);

} // namespace glimark
