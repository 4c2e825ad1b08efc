#pragma once

#include <functional>

#include <QAbstractButton>
#include <QList>
#include <QRectF>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include "Widgets/HoverBackground.h"

class QHBoxLayout;
class QMenu;
class QPainter;

namespace glimark {

class SymbolButton;

// Small pieces every options bar is made of.
namespace OptionWidgets {

// The square symbol button of the bars: a 14-point symbol in 30 × 30, the accent plate while
// active; `help` is its tooltip and accessible name.
SymbolButton *optionButton(const QString &symbol, const QString &help, QWidget *parent);

// A vertical line `height` points high.
QWidget *divider(QWidget *parent, int height = 20);

// A horizontal row without margins, items centred vertically.
QHBoxLayout *row(QWidget *owner, int spacing);

// A borderless button that opens `menu` on press.
QToolButton *menuButton(QMenu *menu, QWidget *parent);

// A colour swatch's disc: 16 points across, centred in `frame`, with a ring just inside its edge:
// a faint grey one, or, for a colour too close to the window colour of `palette` to show its
// own edge (black in the dark, white in the light), one in the edge colour of controls. Returns
// the disc, for the selection mark each swatch adds its own way.
QRectF paintColorDisc(QPainter &p, const QRectF &frame, const QString &hex, const QPalette &palette);

} // namespace OptionWidgets

// A flat, checkable button painted by a function, on the hover plate; a click never toggles it
// (the owner sets what is chosen). Used for colour swatches, width bars, emojis and "2×" labels.
class PaintedButton : public QAbstractButton
{
    Q_OBJECT

public:
    using Painter = std::function<void(QPainter &painter, const QRectF &frame, const PaintedButton &button)>;

    PaintedButton(QSize frame, qreal cornerRadius, Painter painter, QWidget *parent = nullptr);

    // Draw the accent plate behind the content while checked (the emoji and zoom buttons);
    // swatches and width bars mark the choice themselves.
    void setShowsActivePlate(bool shows) { m_showsActivePlate = shows; }
    bool isHovered() const { return m_plate.isHovered(); }

    QSize sizeHint() const override { return m_frame; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void nextCheckState() override { }

private:
    QSize m_frame;
    Painter m_painter;
    HoverBackground m_plate;
    bool m_showsActivePlate = false;
};

// A pull-down of percent choices ("45 %"), the ticked row the current value.
class PercentMenu : public QToolButton
{
    Q_OBJECT

public:
    PercentMenu(const QList<int> &choices, const QString &accessibleLabel, QWidget *parent = nullptr);
    void setValue(int percent);

Q_SIGNALS:
    void picked(int percent);

private:
    QMenu *m_menu = nullptr;
};

// "45 %": the text the percent controls show and announce.
QString percentText(int percent);
// A fraction as a whole percent, halves away from zero.
int wholePercent(double fraction);

} // namespace glimark
