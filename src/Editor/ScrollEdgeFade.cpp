/*
 * Lays a transparent widget over a scroll area's viewport and paints on it only at edges with
 * content beyond them. The scroll bar's value and range decide which edges those are, and a change
 * of either schedules a repaint. An event filter on the viewport keeps the overlay at full size
 * and on top of the content.
 */
#include "Editor/ScrollEdgeFade.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>

namespace glimark {

namespace {

constexpr double kChevronWidth = 10;
constexpr double kChevronHeight = 5;
// From the faded edge to the chevron's tip.
constexpr double kChevronInset = 6;

} // namespace

ScrollEdgeFade::ScrollEdgeFade(QScrollArea *area)
    : QWidget(area->viewport())
    , m_area(area)
{
    setObjectName(QStringLiteral("scrollEdgeFade"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing is filled in before paintEvent(), so the content stays visible wherever the fade
    // does not paint.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    QScrollBar *bar = area->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    // Content that grows or shrinks can change what lies beyond an edge without moving the value.
    connect(bar, &QScrollBar::rangeChanged, this, qOverload<>(&QWidget::update));
    area->viewport()->installEventFilter(this);
    setGeometry(area->viewport()->rect());
    raise();
}

// With a range of 0 to 300, value 0 fades only the bottom, 120 both edges and 300 only the top.
// When everything fits, minimum and maximum are equal and neither edge fades.
bool ScrollEdgeFade::fadesTop() const
{
    const QScrollBar *bar = m_area ? m_area->verticalScrollBar() : nullptr;
    return bar && bar->value() > bar->minimum();
}

bool ScrollEdgeFade::fadesBottom() const
{
    const QScrollBar *bar = m_area ? m_area->verticalScrollBar() : nullptr;
    return bar && bar->value() < bar->maximum();
}

bool ScrollEdgeFade::eventFilter(QObject *watched, QEvent *event)
{
    if (m_area && watched == m_area->viewport()) {
        if (event->type() == QEvent::Resize) {
            setGeometry(m_area->viewport()->rect());
        } else if (event->type() == QEvent::ChildAdded) {
            // The scrolled content is added after the fade: stay above it.
            raise();
        }
    }
    // The events are only watched: the base class returns false, so the viewport still handles
    // them.
    return QWidget::eventFilter(watched, event);
}

void ScrollEdgeFade::paintEvent(QPaintEvent *)
{
    const bool top = fadesTop();
    const bool bottom = fadesBottom();
    if (!top && !bottom)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor window = palette().color(QPalette::Window);
    QColor clear = window;
    clear.setAlpha(0);
    QColor ink = palette().color(QPalette::WindowText);
    ink.setAlphaF(0.55f);
    const QPen chevronPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const double middle = width() / 2.0;

    // `edge` is the y of the faded edge and `inward` the direction into the area: 1 is down, -1 is
    // up. For the bottom of a 200 px viewport the gradient runs from 200 to 174, the chevron's tip
    // is at 194 and its base at 189, so it points down. The band is built separately for each
    // direction to keep its height positive.
    auto fade = [&](double edge, double inward) {
        QLinearGradient gradient(0, edge, 0, edge + inward * fadeHeight);
        gradient.setColorAt(0, window);
        // Solid for the first 45 % of 26 px, about 11.7 px, so the chevron, which ends 11 px in,
        // stands on plain window colour.
        gradient.setColorAt(0.45, window);
        gradient.setColorAt(1, clear);
        const QRectF band
            = inward > 0 ? QRectF(0, edge, width(), fadeHeight) : QRectF(0, edge - fadeHeight, width(), fadeHeight);
        painter.fillRect(band, gradient);
        // A chevron pointing to the hidden tools.
        const double tip = edge + inward * kChevronInset;
        const double base = tip + inward * kChevronHeight;
        QPainterPath chevron;
        chevron.moveTo(middle - kChevronWidth / 2, base);
        chevron.lineTo(middle, tip);
        chevron.lineTo(middle + kChevronWidth / 2, base);
        painter.strokePath(chevron, chevronPen);
    };
    if (top)
        fade(0, 1);
    if (bottom)
        fade(height(), -1);
}

} // namespace glimark
