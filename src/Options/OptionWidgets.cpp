/*
 * Builds and paints the small controls that the options bars share. The factory functions return
 * widgets owned by the parent they are given. PaintedButton draws its content through a callback
 * on top of a hover plate, and PercentMenu reports a pick by signal and shows whatever value its
 * owner sets, so in both the owner decides what counts as chosen.
 */
#include "Options/OptionWidgets.h"

#include <cmath>

#include <QActionGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>

#include "Render/Color.h"
#include "Widgets/ControlStyle.h"
#include "Widgets/SecondaryText.h"
#include "Widgets/SymbolButton.h"

namespace glimark {

namespace {

// A one-pixel-wide line in the window's text colour at 20 % opacity. The colour is read from the
// palette on each paint, so it follows a palette change.
class Divider : public QWidget
{
public:
    Divider(int height, QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(1, height);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QColor line = palette().color(QPalette::WindowText);
        line.setAlphaF(0.2f);
        painter.fillRect(rect(), line);
    }
};

} // namespace

namespace OptionWidgets {

SymbolButton *optionButton(const QString &symbol, const QString &help, QWidget *parent)
{
    auto *button = new SymbolButton(symbol, QSize(30, 30), 6, 14, parent);
    button->setToolTip(help);
    button->setAccessibleName(help);
    return button;
}

QWidget *divider(QWidget *parent, int height)
{
    return new Divider(height, parent);
}

QHBoxLayout *row(QWidget *owner, int spacing)
{
    // Constructing the layout with its owner also installs it there, so the owner should not have
    // a layout yet.
    auto *layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->setAlignment(Qt::AlignVCenter);
    return layout;
}

QToolButton *menuButton(QMenu *menu, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    // QToolButton does not take ownership of the menu, so whoever created it must keep it alive as
    // long as the button.
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QRectF paintColorDisc(QPainter &p, const QRectF &frame, const QString &hex, const QPalette &palette)
{
    // In a 30 × 30 frame at the origin the centre is (15, 15), so the disc spans 7 to 23 both
    // ways.
    const QRectF disc(frame.center() - QPointF(8, 8), QSizeF(16, 16));
    const QColor color = colorFromHex(hex);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(disc);
    // A colour too close to the window's own has its edge drawn in the edge colour of controls,
    // wide enough that the rim keeps that colour through the smoothing.
    const QColor window = palette.color(QPalette::Window);
    // The colour is first laid over the window colour, so that a translucent one is judged by how
    // it will look. A contrast below 3 counts as blending in.
    const bool blends = SecondaryText::contrast(SecondaryText::over(color, window), window) < 3;
    QColor ring(128, 128, 128);
    ring.setAlphaF(0.35f);
    const qreal width = blends ? 1.5 : 1;
    p.setPen(QPen(blends ? ControlStyle::edgeColor(palette) : ring, width));
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the ellipse is inset by half the pen width: a 1.5 ring
    // moves in by 0.75 and its outer edge falls on the disc's edge.
    p.drawEllipse(disc.adjusted(width / 2, width / 2, -width / 2, -width / 2));
    return disc;
}

} // namespace OptionWidgets

// The button is checkable so that the owner can mark it with setChecked(); the empty
// nextCheckState() keeps a click from changing that mark. The painter callback must be set, since
// each paint calls it.
PaintedButton::PaintedButton(QSize frame, qreal cornerRadius, Painter painter, QWidget *parent)
    : QAbstractButton(parent)
    , m_frame(frame)
    , m_painter(std::move(painter))
    , m_plate(false, cornerRadius)
{
    setCheckable(true);
    setFixedSize(frame);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::toggled, this, [this](bool) { update(); });
}

void PaintedButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A disabled swatch or cell keeps its colour only faintly, so that it reads as out of use.
    if (!isEnabled())
        painter.setOpacity(0.35);
    // The active state is set on a copy, so m_plate itself carries just the hover state and
    // painting changes no member.
    HoverBackground plate = m_plate;
    plate.setActive(m_showsActivePlate && isChecked());
    const QRectF frame(rect());
    plate.paint(painter, frame, [&](QPainter &p) { m_painter(p, frame, *this); });
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::Highlight), 1.5);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // With the 1-pixel inset, half of the 1.5 stroke (0.75) still fits inside the widget and
        // is not clipped.
        painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), 5, 5);
    }
}

void PaintedButton::enterEvent(QEnterEvent *event)
{
    m_plate.setHovered(true);
    update();
    QAbstractButton::enterEvent(event);
}

void PaintedButton::leaveEvent(QEvent *event)
{
    m_plate.setHovered(false);
    update();
    QAbstractButton::leaveEvent(event);
}

// Qt flips the tick of a checkable action when it is triggered, and no action group unticks the
// others. The ticks match the value again once the owner answers picked() with setValue().
PercentMenu::PercentMenu(const QList<int> &choices, const QString &accessibleLabel, QWidget *parent)
    : QToolButton(parent)
{
    m_menu = new QMenu(this);
    for (int choice : choices) {
        QAction *action = m_menu->addAction(percentText(choice));
        action->setCheckable(true);
        action->setData(choice);
        connect(action, &QAction::triggered, this, [this, choice] { Q_EMIT picked(choice); });
    }
    setMenu(m_menu);
    setPopupMode(QToolButton::InstantPopup);
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(accessibleLabel);
}

// A percent that is not among the choices still shows as the button's text, with no row ticked.
// Setting a value here does not emit picked(), because setChecked() does not trigger an action.
void PercentMenu::setValue(int percent)
{
    const QString text = percentText(percent);
    if (this->text() != text)
        setText(text);
    setAccessibleDescription(text);
    for (QAction *action : m_menu->actions())
        action->setChecked(action->data().toInt() == percent);
}

QString percentText(int percent)
{
    return QString::number(percent) + QStringLiteral(" %");
}

int wholePercent(double fraction)
{
    // 0.125 gives 12.5 and so 13; -0.125 gives -13. Rounding also absorbs small floating-point
    // errors that a plain cast would turn into one percent less.
    return int(std::lround(fraction * 100));
}

} // namespace glimark
