#include "Editor/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace glimark {

namespace {

const char *const kRoleProperty = "glimarkAccessibleRole";
const char *const kHiddenProperty = "glimarkAccessibleHidden";

// Reads the role at each question, so it holds even when the interface was made before the role was set.
class RoleAccessible final : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;
    QAccessible::Role role() const override
    {
        const QVariant role = widget()->property(kRoleProperty);
        return role.isValid() ? QAccessible::Role(role.toInt()) : QAccessibleWidget::role();
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (widget()->property(kHiddenProperty).toBool())
            s.invisible = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        return widget()->property(kHiddenProperty).toBool() ? QString() : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *roleFactory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (!object->property(kRoleProperty).isValid() && !object->property(kHiddenProperty).isValid())
        return nullptr;
    return new RoleAccessible(static_cast<QWidget *>(object));
}

} // namespace

void setAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kRoleProperty, int(role));
    // An interface made before the role was set (by an early accessibility event) is Qt's
    // generic one; drop it so the next question gets ours.
    QAccessibleInterface *cached = QAccessible::queryAccessibleInterface(widget);
    if (cached && !dynamic_cast<RoleAccessible *>(cached))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}

void hideFromAccessibility(QWidget *widget)
{
    widget->setProperty(kHiddenProperty, true);
    setAccessibleRole(widget, QAccessible::StaticText);
}

void announce(QWidget *anchor, const QString &message)
{
    QWidget *window = anchor ? anchor->window() : nullptr;
    if (!window || message.isEmpty())
        return;
    const QString name = QStringLiteral("accessibleAnnouncement");
    auto *note = window->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    if (!note) {
        note = new QWidget(window);
        note->setObjectName(name);
        setAccessibleRole(note, QAccessible::Notification);
        // Nothing to see or click: it exists for the reader alone.
        note->setGeometry(0, 0, 1, 1);
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        note->setFocusPolicy(Qt::NoFocus);
    }
    note->hide();
    note->setAccessibleName(message);
    note->show();
}

} // namespace glimark
