/*
 * Shows the state of a Live Text model as a small pill of text over its parent. A status change
 * updates a flag and a timer, then refresh() picks the message, hides the badge when there is
 * none, and place() sizes and centres it. Event filters on the parent, and on the viewport of a
 * scroll area, place it again when they are resized.
 */
#include "Editor/LiveTextStatusBadge.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QTimer>

namespace glimark {

LiveTextStatusBadge::LiveTextStatusBadge(LiveTextModel *model, QWidget *parent)
    : QLabel(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("liveTextBadge"));
    setContentsMargins(12, 5, 12, 5);
    setAlignment(Qt::AlignCenter);
    // It only reports; clicks under it belong to the canvas.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent)
        parent->installEventFilter(this);
    // A scroll area's visible part changes after the area itself, when its scroll bars come or go.
    if (auto *scroll = qobject_cast<QAbstractScrollArea *>(parent))
        scroll->viewport()->installEventFilter(this);
    m_noTextTimer = new QTimer(this);
    m_noTextTimer->setSingleShot(true);
    connect(m_noTextTimer, &QTimer::timeout, this, [this] {
        m_showNoText = false;
        refresh();
    });
    connect(model, &LiveTextModel::statusChanged, this, &LiveTextStatusBadge::statusChanged);
    // The model may already have a status, for which no signal will come.
    refresh();
}

void LiveTextStatusBadge::statusChanged(LiveTextModel::Status status)
{
    if (status == LiveTextModel::Status::readyWithoutText) {
        // The model stays at readyWithoutText after the message has run out, so this flag, not the
        // status, says whether it still shows.
        m_showNoText = true;
        m_noTextTimer->start(noTextDuration);
        refresh();
        // Sent after refresh(), so that the accessible name already holds the message when the
        // alert is read.
        QAccessibleEvent announcement(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&announcement);
        return;
    }
    m_showNoText = false;
    // A timer left running from an earlier result could cut the next "no text" message short.
    m_noTextTimer->stop();
    refresh();
}

void LiveTextStatusBadge::refresh()
{
    QString message;
    // A model that has been destroyed counts as off, which hides the badge.
    switch (m_model ? m_model->status() : LiveTextModel::Status::off) {
    case LiveTextModel::Status::analyzing:
        message = QCoreApplication::translate("LiveTextStatusBadge", "Analyzing text…");
        break;
    case LiveTextModel::Status::readyWithoutText:
        if (m_showNoText)
            message = QCoreApplication::translate("LiveTextStatusBadge", "No text in this image");
        break;
    case LiveTextModel::Status::unsupported:
        message = QCoreApplication::translate("LiveTextStatusBadge", "Live Text isn't available on this computer");
        break;
    case LiveTextModel::Status::off:
    case LiveTextModel::Status::readyWithText:
        break;
    }
    setText(message);
    setAccessibleName(message);
    setVisible(!message.isEmpty());
    place();
}

void LiveTextStatusBadge::place()
{
    QWidget *area = parentWidget();
    if (!area)
        return;
    QRect visible = area->rect();
    // The viewport's geometry is in the scroll area's coordinates, the same ones move() uses here,
    // and leaves out the scroll bars.
    if (auto *scroll = qobject_cast<QAbstractScrollArea *>(area))
        visible = scroll->viewport()->geometry();
    adjustSize();
    // A long message is cut down to the visible part rather than reaching beyond it.
    const QSize size = sizeHint().boundedTo(visible.size());
    resize(size);
    // QRect::bottom() is one less than top plus height, hence the 1. In an area 400 high starting
    // at 0, a badge 28 high lands at 399 + 1 - 12 - 28 = 360.
    move(visible.left() + (visible.width() - size.width()) / 2, visible.bottom() + 1 - bottomInset - size.height());
    raise();
}

bool LiveTextStatusBadge::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && isVisible())
        place();
    return QLabel::eventFilter(watched, event);
}

void LiveTextStatusBadge::paintEvent(QPaintEvent *event)
{
    {
        // The inner scope ends this painter before QLabel opens its own on the same widget; two
        // can't be active at once.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Opaque, so the text stays readable over any picture under it.
        painter.setBrush(palette().color(QPalette::Window));
        QColor edge = palette().color(QPalette::WindowText);
        edge.setAlphaF(0.2f);
        painter.setPen(QPen(edge, 1));
        // Half a pixel inwards, so the one-pixel edge falls wholly inside the widget.
        const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    }
    QLabel::paintEvent(event);
}

} // namespace glimark
