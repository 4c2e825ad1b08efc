#include "Canvas/CanvasAccessibility.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include "Annotation/AnnotationGeometry.h"
#include "Annotation/AnnotationStore.h"
#include "Annotation/Tool.h"

namespace glimark::CanvasAccessibility {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CanvasView", text);
}

// Ties one canvas widget to its store; a child of the canvas, so it goes with it. It also owns the
// interfaces of the annotation elements, which the accessibility registry keeps by id.
class Binding : public QObject
{
public:
    Binding(QWidget *canvas, AnnotationStore *store, CanvasMapping mapping)
        : QObject(canvas)
        , canvas(canvas)
        , store(store)
        , mapping(std::move(mapping))
        , m_key(canvas)
    {
        registry().insert(m_key, this);
    }
    ~Binding() override
    {
        registry().remove(m_key);
        dropElements([](const QUuid &) { return true; });
    }

    static Binding *of(const QObject *canvas) { return registry().value(canvas); }

    QAccessibleInterface *element(const QUuid &id);
    // Forgets the elements whose annotation `gone` says is gone.
    template <typename Gone> void dropElements(Gone gone)
    {
        for (auto it = elements.begin(); it != elements.end();) {
            if (gone(it.key())) {
                QAccessible::deleteAccessibleInterface(it.value());
                it = elements.erase(it);
            } else {
                ++it;
            }
        }
    }

    QPointer<QWidget> canvas;
    QPointer<AnnotationStore> store;
    CanvasMapping mapping;
    QHash<QUuid, QAccessible::Id> elements;

private:
    static QHash<const QObject *, Binding *> &registry()
    {
        static QHash<const QObject *, Binding *> bindings;
        return bindings;
    }

    const QObject *m_key;
};

// One annotation, seen as a button over it. It reads the annotation afresh on every question, so
// it never goes stale while the annotation lives.
class AnnotationElement final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    AnnotationElement(Binding *binding, const QUuid &id)
        : m_binding(binding)
        , m_canvas(binding->canvas)
        , m_id(id)
    { }

    std::optional<Annotation> annotation() const
    {
        if (!m_canvas || !m_binding->store)
            return std::nullopt;
        const auto index = m_binding->store->index(m_id);
        if (!index)
            return std::nullopt;
        return m_binding->store->annotations().at(*index);
    }

    bool isValid() const override { return annotation().has_value(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_canvas && m_canvas->window() ? m_canvas->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_canvas ? QAccessible::queryAccessibleInterface(m_canvas) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        const auto a = annotation();
        return a ? annotationLabel(*a) : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        const auto a = annotation();
        if (!a || !m_canvas)
            return {};
        const QRectF bounds = AnnotationGeometry::boundingRect(*a);
        // A horizontal line has no height; its element still gets one point.
        const QRectF element(bounds.topLeft(), QSizeF(std::max(bounds.width(), 1.0), std::max(bounds.height(), 1.0)));
        const QPointF topLeft = m_binding->mapping.toWidget(element.topLeft());
        const QPointF bottomRight = m_binding->mapping.toWidget(element.bottomRight());
        const QRect local = QRectF(topLeft, bottomRight).normalized().toAlignedRect();
        return QRect(m_canvas->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override { return QAccessible::Button; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.selected = m_binding->store->selectedID() == m_id;
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString &name) override
    {
        // Selecting is all it does: the tool stays as it is.
        if (name == pressAction() && isValid())
            m_binding->store->setSelectedID(m_id);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    QUuid id() const { return m_id; }
    const Binding *binding() const { return m_binding; }

private:
    Binding *m_binding; // outlives this: it deletes its elements when it goes
    QPointer<QWidget> m_canvas;
    QUuid m_id;
};

QAccessibleInterface *Binding::element(const QUuid &id)
{
    auto it = elements.constFind(id);
    if (it == elements.constEnd())
        it = elements.insert(id, QAccessible::registerAccessibleInterface(new AnnotationElement(this, id)));
    return QAccessible::accessibleInterface(it.value());
}

// The canvas: named by the image description, its annotation buttons first (bottom-most first),
// then its child widgets such as the in-place field.
class CanvasElement final : public QAccessibleWidget
{
public:
    CanvasElement(QWidget *canvas, Binding *binding)
        : QAccessibleWidget(canvas, QAccessible::Graphic)
        , m_binding(binding)
    { }

    // The binding goes with the canvas's children, a moment before this interface.
    qsizetype annotationCount() const
    {
        return m_binding && m_binding->store ? m_binding->store->annotations().size() : 0;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && m_binding && m_binding->store)
            return baseImageDescription(m_binding->store->pixelDimensions(), annotationCount());
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return int(annotationCount()) + QAccessibleWidget::childCount(); }

    QAccessibleInterface *child(int index) const override
    {
        const qsizetype count = annotationCount();
        if (index < 0)
            return nullptr;
        if (index < count)
            return m_binding->element(m_binding->store->annotations().at(index).id);
        return QAccessibleWidget::child(index - int(count));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (const auto *element = dynamic_cast<const AnnotationElement *>(child)) {
            if (!m_binding || element->binding() != m_binding || !m_binding->store)
                return -1;
            const auto index = m_binding->store->index(element->id());
            return index ? int(*index) : -1;
        }
        const int index = QAccessibleWidget::indexOfChild(child);
        return index < 0 ? -1 : index + int(annotationCount());
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (QAccessibleInterface *widgetChild = QAccessibleWidget::childAt(x, y))
            return widgetChild;
        for (int i = int(annotationCount()) - 1; i >= 0; --i) {
            QAccessibleInterface *element = child(i);
            if (element && element->rect().contains(x, y))
                return element;
        }
        return nullptr;
    }

private:
    QPointer<Binding> m_binding;
};

QAccessibleInterface *canvasFactory(const QString &, QObject *object)
{
    Binding *binding = Binding::of(object);
    if (!binding || !object->isWidgetType())
        return nullptr;
    return new CanvasElement(static_cast<QWidget *>(object), binding);
}

void announce(QWidget *canvas, QAccessible::Event type)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(canvas, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

QString annotationLabel(const Annotation &a)
{
    switch (a.kind) {
    case AnnotationKind::arrow:
        return tr("Arrow");
    case AnnotationKind::text:
        return a.text.isEmpty() ? tr("Text") : tr("Text") + u": " + a.text;
    case AnnotationKind::rectangle:
        return tr("Rectangle");
    case AnnotationKind::ellipse:
        return tr("Ellipse");
    case AnnotationKind::line:
        return tr("Line");
    case AnnotationKind::highlight:
        return tr("Highlight");
    case AnnotationKind::pixelate:
        return tr("Obscured area");
    case AnnotationKind::stamp: {
        QString result = tr("Stamp") + u": " + label(a.stamp);
        QStringList extras;
        if (!a.text.isEmpty())
            extras << a.text;
        if (!a.stampLabel.isEmpty())
            extras << a.stampLabel;
        if (!extras.isEmpty())
            result += u", " + extras.join(QLatin1Char(' '));
        return result;
    }
    case AnnotationKind::pen:
        return tr("Freehand drawing");
    case AnnotationKind::spotlight:
        return glimark::label(Tool::spotlight);
    case AnnotationKind::sticker:
        return a.text.isEmpty() ? tr("Sticker") : tr("Sticker") + u": " + a.text;
    case AnnotationKind::imageOverlay:
        return tr("Image");
    case AnnotationKind::magnifier:
        return glimark::label(Tool::magnifier);
    }
    return {};
}

QString baseImageDescription(QSize pixels, qsizetype annotationCount)
{
    QString count;
    if (annotationCount == 0)
        count = tr("no annotations");
    else if (annotationCount == 1)
        count = tr("1 annotation");
    else
        count = tr("%1 annotations").arg(annotationCount);
    return tr("Screenshot, %1 by %2 pixels").arg(pixels.width()).arg(pixels.height()) + u", " + count;
}

void attach(QWidget *canvas, AnnotationStore *store, CanvasMapping mapping)
{
    static const bool installed = [] {
        QAccessible::installFactory(canvasFactory);
        return true;
    }();
    Q_UNUSED(installed);

    auto *binding = new Binding(canvas, store, std::move(mapping));
    QObject::connect(store, &AnnotationStore::changed, binding, [binding](AnnotationStore::Property property) {
        if (!binding->canvas || !binding->store)
            return;
        if (property == AnnotationStore::Property::annotations) {
            AnnotationStore *s = binding->store;
            binding->dropElements([s](const QUuid &id) { return !s->index(id).has_value(); });
            announce(binding->canvas, QAccessible::ObjectReorder);
            announce(binding->canvas, QAccessible::NameChanged);
        } else if (property == AnnotationStore::Property::selectedID) {
            announce(binding->canvas, QAccessible::SelectionWithin);
        }
    });
}

} // namespace glimark::CanvasAccessibility
