// In-place editing of texts and of stamp numbers and labels, part of CanvasInteraction.

#include <QLineF>
#include <QTimer>

#include "Annotation/AnnotationKinds.h"
#include "Editing/AnnotationStore.h"
#include "Canvas/CanvasInteraction.h"

namespace glimark {

std::optional<CanvasInteraction::EditField> CanvasInteraction::editField(const Annotation &a)
{
    switch (row(a.kind).editing) {
    case InPlaceEditing::none:
        return std::nullopt;
    case InPlaceEditing::text:
        return EditField::text;
    case InPlaceEditing::numberOrLabel:
        // A numbered stamp keeps its number in `text`; the others can only be labelled.
        return a.stamp == StampKind::number ? EditField::text : EditField::stampLabel;
    }
    return std::nullopt;
}

void CanvasInteraction::textTap(const CanvasDrag &drag)
{
    if (!m_store || QLineF(drag.startLocation, drag.location).length() > kClickSlop)
        return;
    const auto hit = m_store->annotation(drag.startLocation);
    if (hit && hit->kind == AnnotationKind::text) {
        beginTextEditing(hit->id, false, EditField::text);
        return;
    }
    // Nothing or another kind on top: a new text, even over that annotation.
    m_store->beginChange();
    Annotation a = m_store->nextMark(AnnotationKind::text, drag.startLocation, drag.startLocation);
    a.lineWidth = 4;
    appendAndSelect(a);
    m_editingTextID = a.id;
    m_editingIsNew = true;
    m_editingOriginalText.clear();
    Q_EMIT editingChanged();
    Q_EMIT hiddenAnnotationChanged();
    requestTextFocus();
}

void CanvasInteraction::beginTextEditing(const QUuid &id, bool isNew, EditField field)
{
    if (!m_store)
        return;
    const auto index = m_store->index(id);
    if (!index)
        return;
    // The whole edit of an existing string is one undo step, opened before the first keystroke.
    m_store->beginChange();
    const Annotation &a = m_store->annotations().at(*index);
    m_editingField = field;
    m_editingOriginalText = field == EditField::stampLabel ? a.stampLabel : a.text;
    m_editingIsNew = isNew;
    m_store->setSelectedID(id);
    m_editingTextID = id;
    Q_EMIT editingChanged();
    Q_EMIT hiddenAnnotationChanged();
    requestTextFocus();
}

void CanvasInteraction::requestTextFocus()
{
    // The field is created by the views reacting to editingChanged(); focus it once they have.
    QTimer::singleShot(0, this, [this] {
        if (m_editingTextID)
            setTextFocused(true);
    });
}

void CanvasInteraction::setTextFocused(bool focused)
{
    if (m_textFocused == focused)
        return;
    m_textFocused = focused;
    Q_EMIT textFocusChanged(focused);
}

QString CanvasInteraction::editedText() const
{
    if (!m_editingTextID || !m_store)
        return {};
    const auto index = m_store->index(*m_editingTextID);
    if (!index)
        return {};
    const Annotation &a = m_store->annotations().at(*index);
    return m_editingField == EditField::stampLabel ? a.stampLabel : a.text;
}

void CanvasInteraction::setEditedText(const QString &text)
{
    if (!m_editingTextID || !m_store)
        return;
    const auto index = m_store->index(*m_editingTextID);
    if (!index)
        return;
    Annotation a = m_store->annotations().at(*index);
    QString &target = m_editingField == EditField::stampLabel ? a.stampLabel : a.text;
    if (target == text)
        return;
    target = text;
    replaceAnnotation(*index, a);
}

void CanvasInteraction::finishTextEditing()
{
    if (!m_editingTextID)
        return;
    const QUuid id = *m_editingTextID;
    const EditField field = m_editingField;
    m_editingTextID.reset();
    setTextFocused(false);

    const auto reset = [this] {
        m_editingIsNew = false;
        m_editingField = EditField::text;
        Q_EMIT editingChanged();
        Q_EMIT hiddenAnnotationChanged();
    };

    const auto index = m_store ? m_store->index(id) : std::nullopt;
    if (!index) {
        reset();
        return;
    }
    Annotation a = m_store->annotations().at(*index);
    const QString edited = field == EditField::stampLabel ? a.stampLabel : a.text;
    // Emptiness ignores surrounding blanks; the stored string keeps them.
    if (edited.trimmed().isEmpty()) {
        if (a.kind != AnnotationKind::stamp) {
            if (m_editingIsNew) {
                m_store->cancelLastChange(id);
            } else {
                // Emptying an existing text deletes it; the step opened for the edit stays, so one
                // undo brings the text back with its old string.
                QList<Annotation> annotations = m_store->annotations();
                annotations.removeAt(*index);
                m_store->setAnnotations(annotations);
                m_store->setSelectedID(std::nullopt);
            }
            reset();
            return;
        }
        if (field == EditField::text) {
            // A stamp cannot lose its number: put the old one back and forget the edit.
            a.text = m_editingOriginalText;
            replaceAnnotation(*index, a);
            m_store->cancelLastChange(std::nullopt);
            reset();
            return;
        }
        // An empty stamp label is simply no label.
    }
    if (!m_editingIsNew && edited == m_editingOriginalText)
        m_store->cancelLastChange(std::nullopt); // nothing changed: no undo step
    reset();
}

} // namespace glimark
