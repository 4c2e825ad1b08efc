#pragma once

#include <functional>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPalette>
#include <QString>

class QLabel;

namespace glimark {

// Our own line icons, keyed by symbol name ("arrow.up.right", "checkmark.seal", ...). Each is drawn
// in one colour on a transparent ground and recoloured for the palette at hand.

bool hasSymbol(const QString &name);

// The symbol in `color`, filling a square of `pixels` device pixels. A null image for an unknown
// name or a size under one pixel. Safe off the GUI thread.
QImage renderSymbol(const QString &name, int pixels, const QColor &color);

// The symbol as a pixmap `size` logical pixels square for a screen of `devicePixelRatio`,
// cached. GUI thread only.
QPixmap symbolPixmap(const QString &name, int size, const QColor &color, qreal devicePixelRatio);

// An icon that draws the symbol in the application palette's text colour (its disabled form when
// disabled, the highlighted-text colour when selected), read each time it is drawn so it follows
// a change of appearance.
QIcon symbolIcon(const QString &name);

// An icon that always draws the symbol in `color`.
QIcon symbolIcon(const QString &name, const QColor &color);

// Shows the symbol in `label`, `size` logical pixels square, in what `color` makes of the label's
// palette, now and after every change of that palette, such as a switch of appearance. A later
// call for the same label replaces the earlier one.
void showSymbol(QLabel *label, const QString &name, int size, std::function<QColor(const QPalette &)> color);
// The same for a symbol that itself depends on the palette.
void showSymbol(QLabel *label, std::function<QString(const QPalette &)> name, int size,
    std::function<QColor(const QPalette &)> color);

} // namespace glimark
