#include "Widgets/SymbolButton.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "Render/Color.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// What Qt's own button interface would say, except that every action clicks: toggling the
// checked state directly would bypass the owner, who alone decides what is active.
class SymbolButtonAccessible final : public QAccessibleWidget
{
public:
    explicit SymbolButtonAccessible(SymbolButton *button)
        : QAccessibleWidget(button, QAccessible::CheckBox)
    { }

    // Read at each question: the interface may be made before the owner says what the button is.
    QAccessible::Role role() const override { return roleOf(button()->accessibleKind()); }

    static QAccessible::Role roleOf(SymbolButton::AccessibleKind kind)
    {
        switch (kind) {
        case SymbolButton::AccessibleKind::choice:
            return QAccessible::RadioButton;
        case SymbolButton::AccessibleKind::command:
            return QAccessible::Button;
        case SymbolButton::AccessibleKind::toggle:
            break;
        }
        return QAccessible::CheckBox;
    }

    SymbolButton *button() const { return static_cast<SymbolButton *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->toolTip();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (button()->accessibleKind() != SymbolButton::AccessibleKind::command) {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        const QString main
            = button()->accessibleKind() == SymbolButton::AccessibleKind::toggle ? toggleAction() : pressAction();
        return QStringList { main } + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction() || name == toggleAction()) {
            if (button()->isEnabled())
                button()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface *symbolButtonFactory(const QString &, QObject *object)
{
    if (auto *button = qobject_cast<SymbolButton *>(object))
        return new SymbolButtonAccessible(button);
    return nullptr;
}

} // namespace

SymbolButton::SymbolButton(const QString &symbol, QSize frame, qreal cornerRadius, int symbolSize, QWidget *parent)
    : QAbstractButton(parent)
    , m_symbol(symbol)
    , m_frame(frame)
    , m_symbolSize(symbolSize)
    , m_plate(false, cornerRadius)
{
    static const bool accessible = [] {
        QAccessible::installFactory(symbolButtonFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    setCheckable(true);
    setFixedSize(frame);
    // Clicking a tool must leave the keyboard with the canvas; Tab still reaches the button.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::toggled, this, [this](bool) { update(); });
}

void SymbolButton::setSymbol(const QString &symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    update();
}

QColor SymbolButton::symbolColor() const
{
    if (!isEnabled())
        return palette().color(QPalette::Disabled, QPalette::WindowText);
    return isActive() ? brandColor() : palette().color(QPalette::Active, QPalette::WindowText);
}

QSize SymbolButton::sizeHint() const
{
    return m_frame;
}

void SymbolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    HoverBackground plate = m_plate;
    plate.setActive(isActive());
    plate.paint(painter, QRectF(rect()), [this](QPainter &p) {
        const QPixmap pixmap = symbolPixmap(m_symbol, m_symbolSize, symbolColor(), devicePixelRatioF());
        const QPointF origin((width() - m_symbolSize) / 2.0, (height() - m_symbolSize) / 2.0);
        p.drawPixmap(origin, pixmap);
    });
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void SymbolButton::enterEvent(QEnterEvent *event)
{
    setHovered(true);
    QAbstractButton::enterEvent(event);
}

void SymbolButton::leaveEvent(QEvent *event)
{
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void SymbolButton::hideEvent(QHideEvent *event)
{
    // A hidden button gets no leave event; it must not come back with a stale hover plate.
    setHovered(false);
    QAbstractButton::hideEvent(event);
}

void SymbolButton::nextCheckState()
{
    // The owner decides what is active (a click asks for a choice; the model answers).
}

void SymbolButton::setHovered(bool hovered)
{
    if (hovered == m_plate.isHovered())
        return;
    m_plate.setHovered(hovered);
    update();
}

} // namespace glimark
