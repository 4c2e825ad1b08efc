#include "Editor/LiveTextStatusBadge.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPainter>
#include <QTimer>

namespace glimark {

LiveTextStatusBadge::LiveTextStatusBadge(LiveTextModel *model, QWidget *parent)
    : QLabel(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("liveTextBadge"));
    setContentsMargins(10, 1, 10, 1);
    setAlignment(Qt::AlignCenter);
    m_noTextTimer = new QTimer(this);
    m_noTextTimer->setSingleShot(true);
    connect(m_noTextTimer, &QTimer::timeout, this, [this] {
        m_showNoText = false;
        refresh();
    });
    connect(model, &LiveTextModel::statusChanged, this, &LiveTextStatusBadge::statusChanged);
    refresh();
}

void LiveTextStatusBadge::statusChanged(LiveTextModel::Status status)
{
    if (status == LiveTextModel::Status::readyWithoutText) {
        m_showNoText = true;
        m_noTextTimer->start(noTextDuration);
        refresh();
        QAccessibleEvent announcement(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&announcement);
        return;
    }
    m_showNoText = false;
    m_noTextTimer->stop();
    refresh();
}

void LiveTextStatusBadge::refresh()
{
    QString message;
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
}

void LiveTextStatusBadge::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QColor fill = palette().color(QPalette::WindowText);
        fill.setAlphaF(0.08f);
        painter.setBrush(fill);
        const QRectF pill = QRectF(rect()).adjusted(0.5, 2.5, -0.5, -2.5);
        painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    }
    QLabel::paintEvent(event);
}

} // namespace glimark
