#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include "TextFixtures.h"

// Screens made from a seed, for measuring recognition on screens no test was tuned on: windows in
// a light or a dark appearance holding interface rows, grey secondary lines, buttons of every
// common look anywhere in the window, and terminals in several monospace fonts of either polarity;
// some are cropped tight around a row of buttons. Each comes with the text of its regions
// ("interface", "secondary", "buttons", "terminal"), line by line, where it is drawn.
namespace glimark::test {

enum class ButtonLook { filled, outlined, borderedGrey, gradient };

struct ButtonDrawing
{
    QString label;
    ButtonLook look = ButtonLook::filled;
    QColor fill; // the filled and gradient looks' colour
    QSize size; // 0 wide: as wide as the label and its padding
    int labelPixelSize = 13;
    int radius = 6;
};

// Draws a button with its top-left at `at` on a window of `windowColour` and returns its rectangle.
QRect drawButton(QPainter &painter, QPoint at, const ButtonDrawing &drawing, const QColor &windowColour,
    const QString &family = QStringLiteral("DejaVu Sans"));

// The colour of a label on `fill`: white on a dark or saturated ground, near black on a light one.
QColor labelColourOn(const QColor &fill);

// A monospace terminal line as a terminal of `family` draws it; `bitmap` draws it without
// antialiasing, hinted to whole pixels, as a bitmap font looks.
struct TerminalLook
{
    QString family = QStringLiteral("DejaVu Sans Mono");
    int pixelSize = 11;
    bool bitmap = false;
    QColor background = QColor(0x1e, 0x1e, 0x1e);
    QColor text = QColor(0xcc, 0xcc, 0xcc);
};
QFont terminalFont(const TerminalLook &look);

// The screen of `seed`: the same seed always draws the same screen. Tests name the seeds of screens
// that showed a fault; a change to how screens are drawn changes those screens too, so check that
// they still show it (against the recognizer before the fix) when changing the drawing.
ScreenWithRegions corpusScreen(quint32 seed);

// How each kind of screen the corpus draws is told apart in figures.
QString corpusScreenKind(quint32 seed);

} // namespace glimark::test
