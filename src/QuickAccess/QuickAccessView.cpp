/*
 * Draws a capture card as a frameless window and turns pointer input on it into calls to the
 * controller. The buttons and a double-click on the thumbnail share one small wrapper, which
 * passes on an item pointer that the panel itself does not read. The thumbnail starts a drag once
 * the pointer has moved far enough from the press. The panel also tracks whether the pointer is
 * over it, from enter and leave events and a timer, and reports only changes through onHover.
 */
#include "QuickAccess/QuickAccessView.h"

#include <memory>

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "Platform/Compositor.h"
#include "QuickAccess/QuickAccessController.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

constexpr int kPadding = 10;
constexpr int kSpacing = 8;
constexpr int kButtonSpacing = 2;
constexpr QSize kButtonSize { 28, 24 };
constexpr int kMinimumWidth = 200;
constexpr qreal kCardRadius = 16;
constexpr qreal kThumbRadius = 8;

// Derived from the text colour, so the line stays visible on light and dark palettes alike.
QColor separatorColor(const QPalette &palette)
{
    QColor color = palette.color(QPalette::WindowText);
    color.setAlphaF(0.18);
    return color;
}

// The image fitted into its frame; a double-click annotates, a drag carries the image out.
class QuickAccessThumbnail : public QWidget
{
    // Gives the class its own tr() context, which it would otherwise lack without Q_OBJECT.
    Q_DECLARE_TR_FUNCTIONS(glimark::QuickAccessThumbnail)

public:
    QuickAccessThumbnail(const QImage &image, std::function<void()> onDoubleClick,
        std::function<std::unique_ptr<QMimeData>()> dragData, QWidget *parent)
        : QWidget(parent)
        , m_image(image)
        , m_onDoubleClick(std::move(onDoubleClick))
        , m_dragData(std::move(dragData))
    {
        // Measured in device-independent points: 3840 × 2160 pixels at a ratio of 2 count as 1920
        // × 1080 and give a 220 × 124 frame.
        setFixedSize(QuickAccessController::thumbSize(image.deviceIndependentSize()));
        const QString hint = tr("Drag to share");
        setToolTip(hint);
        setAccessibleName(hint);
        setCursor(Qt::OpenHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The half-pixel inset puts the centre of the 1-wide outline in the middle of a pixel row,
        // which keeps it sharp and inside the widget.
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(frame, kThumbRadius, kThumbRadius);
        painter.save();
        painter.setClipPath(shape);
        if (!m_image.isNull()) {
            // The frame can have another shape than the image because of its minimum size. A 1000
            // × 20 image in a 220 × 30 frame is drawn about 219 × 4 and centred, with empty strips
            // above and below.
            QSizeF fitted = m_image.deviceIndependentSize().scaled(frame.size(), Qt::KeepAspectRatio);
            QRectF target(QPointF(), fitted);
            target.moveCenter(frame.center());
            painter.drawImage(target, m_image);
        }
        // Lifts the clip, which would otherwise cut off the outer half of the outline.
        painter.restore();
        painter.setPen(QPen(separatorColor(palette()), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_pressAt = event->position().toPoint();
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!(event->buttons() & Qt::LeftButton) || !m_pressAt)
            return;
        // The distance is the sum of both axes: with a drag distance of 10, a move of 6 across and
        // 4 down is enough.
        if ((event->position().toPoint() - *m_pressAt).manhattanLength() < QApplication::startDragDistance())
            return;
        // Cleared before the data is asked for, so one press tries at most one drag, even when no
        // data comes back.
        m_pressAt.reset();
        std::unique_ptr<QMimeData> data = m_dragData ? m_dragData() : nullptr;
        if (!data)
            return;
        auto *drag = new QDrag(this);
        // The drag takes ownership of the data, hence release(). Qt deletes the drag object
        // itself.
        drag->setMimeData(data.release());
        drag->setPixmap(grab().scaled(size() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        drag->exec(Qt::CopyAction);
    }

    void mouseReleaseEvent(QMouseEvent *) override { m_pressAt.reset(); }

    // The base class would forward a double-click to mousePressEvent(). This override does not, so
    // the second press arms no drag.
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && m_onDoubleClick)
            m_onDoubleClick();
    }

private:
    QImage m_image;
    std::function<void()> m_onDoubleClick;
    std::function<std::unique_ptr<QMimeData>()> m_dragData;
    std::optional<QPoint> m_pressAt;
};

} // namespace

// The window has no parent, so the controller is responsible for deleting it. Whether Copy Text is
// offered is settled here and does not change for this card later.
QuickAccessPanel::QuickAccessPanel(
    const QImage &image, bool showsTextButton, QuickAccessController *controller, QuickAccessItem *item)
    : QWidget(nullptr,
        Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
            | Qt::NoDropShadowWindowHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Lets whatever is behind the window show through outside the rounded card; resizeEvent()
    // covers the case without a compositor.
    setAttribute(Qt::WA_TranslucentBackground);
    m_pointerWatch.setInterval(kPointerWatch);
    connect(&m_pointerWatch, &QTimer::timeout, this, [this] { setPointerInside(pointerWithin()); });
    // Closing the window only hides it; deletion is left to the controller.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(tr("Screenshot taken"));
    setAccessibleName(tr("Screenshot taken"));

    // The controller outlives every panel; the item is looked up again at each call, so a click
    // on a card that is already leaving does nothing.
    QPointer<QuickAccessController> owner(controller);
    // Turns a controller method into a handler without arguments. The item is passed on as a bare
    // address, and the controller looks it up before using it.
    auto act = [owner, item](void (QuickAccessController::*action)(QuickAccessItem *)) {
        return [owner, item, action] {
            if (owner)
                (owner.data()->*action)(item);
        };
    };

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kSpacing);
    // Holds its own QImage, which shares the pixels, so a drag does not depend on the item still
    // being listed.
    const auto dragData
        = [owner, image]() -> std::unique_ptr<QMimeData> { return owner ? owner->dragData(image) : nullptr; };
    m_thumbnail = new QuickAccessThumbnail(image, act(&QuickAccessController::annotate), dragData, this);
    column->addWidget(m_thumbnail, 0, Qt::AlignHCenter);

    auto *row = new QHBoxLayout;
    row->setSpacing(kButtonSpacing);
    row->addStretch();
    row->addWidget(addButton(tr("Copy"), QStringLiteral("doc.on.doc"), act(&QuickAccessController::copy)));
    row->addWidget(addButton(tr("Save"), QStringLiteral("square.and.arrow.down"), act(&QuickAccessController::save)));
    row->addWidget(addButton(tr("Annotate"), QStringLiteral("pencil.tip"), act(&QuickAccessController::annotate)));
    if (showsTextButton) {
        row->addWidget(
            addButton(tr("Copy Text"), QStringLiteral("text.viewfinder"), act(&QuickAccessController::copyText)));
    }
    row->addWidget(addButton(tr("Pin to Screen"), QStringLiteral("pin"), act(&QuickAccessController::pin)));
    row->addWidget(addButton(tr("Close"), QStringLiteral("xmark"), act(&QuickAccessController::close)));
    row->addStretch();
    column->addLayout(row);

    setMinimumWidth(kMinimumWidth);
    // The size has to be settled now, because the controller's layout() reads it to place the card
    // before the window is first shown.
    resize(sizeHint().expandedTo(QSize(kMinimumWidth, 0)));
}

// The button belongs to the panel and is added to m_buttons in the order of the calls. It refuses
// the focus, as the card does.
QToolButton *QuickAccessPanel::addButton(const QString &title, const QString &symbol, std::function<void()> action)
{
    auto *button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(symbolIcon(symbol));
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(kButtonSize);
    button->setToolTip(title);
    button->setAccessibleName(title);
    connect(button, &QToolButton::clicked, this, [action = std::move(action)] { action(); });
    m_buttons.append(button);
    return button;
}

QList<QToolButton *> QuickAccessPanel::buttons() const
{
    return m_buttons;
}

void QuickAccessPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCardRadius, kCardRadius);
    painter.fillPath(card, palette().color(QPalette::Window));
    painter.setPen(QPen(separatorColor(palette()), 1));
    painter.drawPath(card);
}

// The mask is cut from the present size, so it has to be made again at each resize.
void QuickAccessPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Without a compositor the transparent corners would show black; cut them off instead.
    if (!compositorRunning()) {
        QPainterPath card;
        card.addRoundedRect(QRectF(rect()), kCardRadius, kCardRadius);
        setMask(QRegion(card.toFillPolygon().toPolygon()));
    } else {
        // Removes a mask left from an earlier resize, in case a compositor has started since.
        clearMask();
    }
}

void QuickAccessPanel::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setPointerInside(true);
}

// If the pointer is still over the card, the state stays true and the watch timer keeps running
// until it finds the pointer outside.
void QuickAccessPanel::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // Qt reports a leave too when the card is taken off the screen for a capture, or an alert of
    // ours opens, with the pointer resting where it was: the card would go while it rests there.
    setPointerInside(pointerWithin());
}

// Tests the whole rectangle, so the transparent corners count as inside.
bool QuickAccessPanel::pointerWithin() const
{
    return rect().contains(mapFromGlobal(QCursor::pos()));
}

// Repeats are dropped here. Otherwise a second leave in a row would reach the controller and start
// its 3-second countdown afresh.
void QuickAccessPanel::setPointerInside(bool inside)
{
    if (inside == m_pointerInside)
        return;
    m_pointerInside = inside;
    // A card back on the screen, or one behind an alert of ours, hears of no leave when the
    // pointer goes: its place is looked at while the pointer is on it.
    if (inside)
        m_pointerWatch.start();
    else
        m_pointerWatch.stop();
    // Called last, so the state and the watch timer are already settled when the handler runs.
    if (onHover)
        onHover(inside);
}

} // namespace glimark
