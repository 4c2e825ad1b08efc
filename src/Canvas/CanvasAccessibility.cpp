/*
 * Presents a canvas and its annotations to screen readers through Qt's accessibility classes.
 * attach ties a widget to its store with a Binding, and the installed factory uses that Binding to
 * build a CanvasElement when Qt asks for the widget's interface. The canvas's first children are
 * AnnotationElement buttons, made on demand and kept in the Binding by annotation id, which read
 * the store at each question. In the other direction, the store's change signal runs tellChanges,
 * which compares the store with what was last told and sends events for the difference. The store
 * may go before the canvas, so both sides check their pointers first.
 */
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
#include "Annotation/AnnotationKinds.h"
#include "Editing/AnnotationStore.h"

namespace glimark::CanvasAccessibility {

namespace {

// The texts of this file, under the "CanvasView" translation context.
struct Text
{
    // Gives the free functions below a tr() of their own, as they belong to no QObject class.
    Q_DECLARE_TR_FUNCTIONS(CanvasView)
};

// Ties one canvas widget to its store; a child of the canvas, so it goes with it. It also owns the
// interfaces of the annotation elements, which the accessibility registry keeps by id.
class Binding : public QObject
{
public:
    // One Binding per canvas: insert replaces an entry that has the same key, so a second Binding
    // would hide the first from of().
    Binding(QWidget *canvas, AnnotationStore *store, CanvasMapping mapping)
        : QObject(canvas)
        , canvas(canvas)
        , store(store)
        , mapping(std::move(mapping))
        , m_key(canvas)
    {
        registry().insert(m_key, this);
    }
    // The entry goes first, so a lookup from here on finds no Binding. Then every element is
    // deleted, because each holds a plain pointer to this object.
    ~Binding() override
    {
        registry().remove(m_key);
        dropElements([](const QUuid &) { return true; });
    }

    static Binding *of(const QObject *canvas) { return registry().value(canvas); }

    // Makes the element on first request, so ids passed in should come from the store or already
    // be in `elements`.
    QAccessibleInterface *element(const QUuid &id);
    // Forgets the elements whose annotation `gone` says is gone.
    template <typename Gone> void dropElements(Gone gone)
    {
        for (auto it = elements.begin(); it != elements.end();) {
            // erase already returns the next position, so the iterator is advanced by hand only
            // when the entry stays.
            if (gone(it.key())) {
                QAccessible::deleteAccessibleInterface(it.value());
                it = elements.erase(it);
            } else {
                ++it;
            }
        }
    }

    QPointer<QWidget> canvas;
    // Not owned. It turns null when the store is destroyed, so check it before use.
    QPointer<AnnotationStore> store;
    CanvasMapping mapping;
    // Holds only annotations that were asked about or announced, so it can be smaller than the
    // store's list.
    QHash<QUuid, QAccessible::Id> elements;
    // What a screen reader was last told: the annotations, the selection, the canvas's name.
    QList<QUuid> told;
    // Can lag behind the store while the selection names an annotation that is not there yet.
    std::optional<QUuid> toldSelection;
    QString toldName;

private:
    static QHash<const QObject *, Binding *> &registry()
    {
        // Shared by all canvases and without a lock, so it belongs to the thread the widgets live
        // on.
        static QHash<const QObject *, Binding *> bindings;
        return bindings;
    }

    // Used only as a hash key and never dereferenced, so the entry can still be removed once the
    // QPointer to the canvas has been cleared.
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

    // Returns a copy, or nothing when the canvas or store is gone or the id is no longer in the
    // store.
    std::optional<Annotation> annotation() const
    {
        if (!m_canvas || !m_binding->store)
            return std::nullopt;
        const auto index = m_binding->store->index(m_id);
        if (!index)
            return std::nullopt;
        return m_binding->store->annotations().at(*index);
    }

    // An element stays valid while its removal is being told, so the reader hears which one went.
    bool isValid() const override { return m_leaving || annotation().has_value(); }
    // There is no way back: tellChanges sets this just before the destroyed event and deletes the
    // element soon after.
    void markLeaving() { m_leaving = true; }
    // An annotation is not a QObject, so the element is known by its registered id alone.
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
        // The label is remembered because a reader may ask for the name during the destroyed
        // event, when the annotation has already left the store. It is empty if the name was never
        // asked for before.
        if (const auto a = annotation())
            m_lastLabel = annotationLabel(*a);
        return m_lastLabel;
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
        // Opposite corners are mapped separately and then normalized, so the result has no
        // negative size. toAlignedRect rounds outwards: corners (10.4, 20.6) and (30.2, 20.9) give
        // x 10, y 20, width 21, height 1.
        const QPointF topLeft = m_binding->mapping.toWidget(element.topLeft());
        const QPointF bottomRight = m_binding->mapping.toWidget(element.bottomRight());
        const QRect local = QRectF(topLeft, bottomRight).normalized().toAlignedRect();
        // Accessibility rectangles are in screen coordinates; only the position needs moving.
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
        // The result travels as void*, so the conversion to the action base must happen here; a
        // bare `this` could point at the wrong base.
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
    bool m_leaving = false;
    mutable QString m_lastLabel;
};

// Registers a new interface once and returns the same one afterwards, so a reader sees one lasting
// identity per annotation.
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
        // Annotations take the low indexes. With 3 annotations and 1 child widget, 0 to 2 are
        // annotations and 3 becomes the widget's own index 0.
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
            // An element of another canvas is no child of this one, even if its id were found
            // here.
            if (!m_binding || element->binding() != m_binding || !m_binding->store)
                return -1;
            const auto index = m_binding->store->index(element->id());
            return index ? int(*index) : -1;
        }
        // A miss must stay -1: adding 3 annotations to it would give 2, a valid annotation index.
        const int index = QAccessibleWidget::indexOfChild(child);
        return index < 0 ? -1 : index + int(annotationCount());
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Child widgets lie over the image, so they are tried before the annotations.
        if (QAccessibleInterface *widgetChild = QAccessibleWidget::childAt(x, y))
            return widgetChild;
        // The list is bottom-most first, so walking it backwards finds the topmost hit. The test
        // uses the bounding rectangle, so the empty corners around a diagonal line count too.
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

// Qt offers this factory objects of other kinds as well. Null passes them on, which also means a
// canvas must be attached before its interface is first asked for.
QAccessibleInterface *canvasFactory(const QString &, QObject *object)
{
    Binding *binding = Binding::of(object);
    if (!binding || !object->isWidgetType())
        return nullptr;
    return new CanvasElement(static_cast<QWidget *>(object), binding);
}

QList<QUuid> idsOf(const AnnotationStore &store)
{
    QList<QUuid> ids;
    for (const Annotation &a : store.annotations())
        ids.append(a.id);
    return ids;
}

// The state in the event marks which flag changed, not its new value; the reader takes that from
// state(). The same call therefore serves selecting and deselecting.
void sendSelectedChanged(QAccessibleInterface *element)
{
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(element, changed);
    QAccessible::updateAccessibility(&event);
}

// Tells a screen reader what changed since it was last told: one element created or destroyed
// per annotation, the selected state of the two elements a selection moves between, and the
// canvas's name only when its words change (a drag changes annotations many times over).
void tellChanges(Binding *binding)
{
    // The caller must have checked that canvas and store are alive.
    AnnotationStore *store = binding->store;
    const QList<QUuid> now = idsOf(*store);
    const std::optional<QUuid> selection = store->selectedID();
    // With nobody listening, the record is brought up to date without events, so old changes are
    // not announced later. toldName is left as it was, so the first telling after activation may
    // include a rename.
    if (!QAccessible::isActive()) {
        binding->told = now;
        binding->toldSelection = selection;
        binding->dropElements([store](const QUuid &id) { return !store->index(id).has_value(); });
        return;
    }
    // With A, B, C told and A, C, D now, B is reported destroyed here and D created below. A mere
    // change of order sends neither event.
    for (const QUuid &id : std::as_const(binding->told)) {
        if (now.contains(id))
            continue;
        // An annotation without an element was never exposed, and element() would create one for
        // something already gone.
        if (binding->elements.contains(id)) {
            QAccessibleInterface *element = binding->element(id);
            static_cast<AnnotationElement *>(element)->markLeaving();
            QAccessibleEvent gone(element, QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&gone);
        }
    }
    // Only now may the interfaces be deleted, as the events above still refer to them.
    binding->dropElements([store](const QUuid &id) { return !store->index(id).has_value(); });
    for (const QUuid &id : now) {
        if (binding->told.contains(id))
            continue;
        QAccessibleEvent added(binding->element(id), QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&added);
    }
    binding->told = now;

    // A selection may name an annotation a moment before the annotation is added.
    if (selection != binding->toldSelection && (!selection || store->index(*selection))) {
        // Moving from A to B reports both. If A has been deleted, only B is reported.
        for (const std::optional<QUuid> &id : { binding->toldSelection, selection }) {
            if (id && store->index(*id))
                sendSelectedChanged(binding->element(*id));
        }
        // Recorded only once the selection could be told; until then the old value stays, and the
        // next change tries again.
        binding->toldSelection = selection;
        if (selection) {
            QAccessibleEvent added(binding->element(*selection), QAccessible::Selection);
            QAccessible::updateAccessibility(&added);
        }
        // Sent when the selection is cleared too, where there is no new element to name.
        QAccessibleEvent within(binding->canvas, QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&within);
    }

    const QString name = baseImageDescription(store->pixelDimensions(), now.size());
    if (name != binding->toldName) {
        binding->toldName = name;
        QAccessibleEvent renamed(binding->canvas, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

} // namespace

QString annotationLabel(const Annotation &a)
{
    const ToolRow &kind = row(a.kind);
    const QString name = kind.spokenName();
    switch (kind.spokenDetail) {
    case SpokenDetail::none:
        return name;
    case SpokenDetail::text:
        return a.text.isEmpty() ? name : name + u": " + a.text;
    case SpokenDetail::stamp: {
        QString result = name + u": " + label(a.stamp);
        // Text and stamp label share one comma and are joined by a space: "3" and "Fix this"
        // become ", 3 Fix this". If both are empty, no comma is added.
        QStringList extras;
        if (!a.text.isEmpty())
            extras << a.text;
        if (!a.stampLabel.isEmpty())
            extras << a.stampLabel;
        if (!extras.isEmpty())
            result += u", " + extras.join(QLatin1Char(' '));
        return result;
    }
    }
    // Reached only for a detail value that matches no case.
    return name;
}

QString baseImageDescription(QSize pixels, qsizetype annotationCount)
{
    QString count;
    // One has its own string because, with no translation loaded, %n is merely replaced by the
    // number and would read "1 annotations".
    if (annotationCount == 0)
        count = Text::tr("no annotations");
    else if (annotationCount == 1)
        count = Text::tr("1 annotation");
    else
        count = Text::tr("%n annotations", nullptr, int(annotationCount));
    return Text::tr("Screenshot, %1 by %2 pixels").arg(pixels.width()).arg(pixels.height()) + u", " + count;
}

void attach(QWidget *canvas, AnnotationStore *store, CanvasMapping mapping)
{
    // Factories apply to the whole process, so the first attach installs it for every canvas.
    static const bool installed = [] {
        QAccessible::installFactory(canvasFactory);
        return true;
    }();
    Q_UNUSED(installed);

    // Owned by the canvas as its child, so nothing here deletes it.
    auto *binding = new Binding(canvas, store, std::move(mapping));
    // Starting from the present state keeps annotations that already exist from being announced as
    // new on the first change.
    binding->told = idsOf(*store);
    binding->toldSelection = store->selectedID();
    binding->toldName = baseImageDescription(store->pixelDimensions(), binding->told.size());
    // With the binding as context, the connection ends when it is destroyed, so the captured
    // pointer cannot outlive it.
    QObject::connect(store, &AnnotationStore::changed, binding, [binding](AnnotationStore::Property property) {
        if (!binding->canvas || !binding->store)
            return;
        if (property == AnnotationStore::Property::annotations || property == AnnotationStore::Property::selectedID)
            tellChanges(binding);
    });
}

} // namespace glimark::CanvasAccessibility
