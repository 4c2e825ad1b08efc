// The Select tool and the arrow-key nudge of CanvasInteraction.

#include <cmath>

#include "Editing/AnnotationStore.h"
#include "Canvas/CanvasInteraction.h"

namespace glimark {

void CanvasInteraction::selectChanged(const CanvasDrag &drag)
{
    if (!m_store)
        return;

    if (!m_dragOrigin && !m_resizeHandle) {
        // The first event of the drag (or one that found nothing under the press) chooses the
        // mode from the press. The selection's own handles come before any annotation, so a
        // handle lying over another mark still grabs the selected one.
        if (const auto selected = m_store->selected()) {
            if (const auto handle = SelectionHandles::handleHit(drag.startLocation, *selected)) {
                m_resizeHandle = handle;
                m_resizeOrigin = *selected;
                m_changeSnapshotTaken = false;
            }
        }
        if (!m_resizeHandle) {
            const auto hit = m_store->annotation(drag.startLocation);
            if (!hit) {
                if (m_store->selectedID())
                    m_store->setSelectedID(std::nullopt);
                return;
            }
            m_store->setSelectedID(hit->id);
            m_dragOrigin = DragOrigin { hit->p1, hit->p2 };
            m_changeSnapshotTaken = false;
        }
    }

    const std::optional<QUuid> selectedID = m_store->selectedID();
    const auto index = selectedID ? m_store->index(*selectedID) : std::nullopt;
    if (!index)
        return; // deleted or undone during the drag

    // Always from the state at the press plus the total offset, so the result does not depend on
    // how many events arrive.
    const double dx = drag.location.x() - drag.startLocation.x();
    const double dy = drag.location.y() - drag.startLocation.y();

    if (m_resizeHandle && m_resizeOrigin) {
        if (std::abs(dx) <= kHandleThreshold && std::abs(dy) <= kHandleThreshold)
            return;
        if (!m_changeSnapshotTaken) {
            m_store->beginChange();
            m_changeSnapshotTaken = true;
        }
        Annotation a = m_store->annotations().at(*index);
        SelectionHandles::applyResize(a, *m_resizeOrigin, *m_resizeHandle, dx, dy);
        replaceAnnotation(*index, a);
        return;
    }

    if (m_dragOrigin) {
        if (std::abs(dx) <= kMoveThreshold && std::abs(dy) <= kMoveThreshold)
            return;
        if (!m_changeSnapshotTaken) {
            m_store->beginChange();
            m_changeSnapshotTaken = true;
        }
        Annotation a = m_store->annotations().at(*index);
        a.p1 = m_dragOrigin->p1 + QPointF(dx, dy);
        a.p2 = m_dragOrigin->p2 + QPointF(dx, dy);
        replaceAnnotation(*index, a);
    }
}

void CanvasInteraction::handleSelectTap(QPointF at)
{
    if (!m_store)
        return;
    const auto hit = m_store->annotation(at);
    const auto field = hit ? editField(*hit) : std::nullopt;
    if (!hit || !field) {
        m_lastSelectTapID.reset();
        m_lastSelectTapTime.reset();
        return;
    }
    const qint64 time = now();
    if (m_lastSelectTapID == hit->id && m_lastSelectTapTime && time - *m_lastSelectTapTime < kDoubleTapMilliseconds) {
        m_lastSelectTapID.reset();
        m_lastSelectTapTime.reset();
        beginTextEditing(hit->id, false, *field);
        return;
    }
    m_lastSelectTapID = hit->id;
    m_lastSelectTapTime = time;
}

bool CanvasInteraction::handleKeyPress(int key, Qt::KeyboardModifiers modifiers)
{
    if (!m_store || m_store->tool() != Tool::select)
        return false;
    const std::optional<QUuid> selectedID = m_store->selectedID();
    const auto index = selectedID ? m_store->index(*selectedID) : std::nullopt;
    if (!index)
        return false;
    const double step = modifiers.testFlag(Qt::ShiftModifier) ? 10 : 1;
    QPointF offset;
    switch (key) {
    case Qt::Key_Left:
        offset = QPointF(-step, 0);
        break;
    case Qt::Key_Right:
        offset = QPointF(step, 0);
        break;
    case Qt::Key_Up:
        offset = QPointF(0, -step);
        break;
    case Qt::Key_Down:
        offset = QPointF(0, step);
        break;
    default:
        return false;
    }
    // Each press is an undo step of its own.
    m_store->beginChange();
    Annotation a = m_store->annotations().at(*index);
    a.p1 += offset;
    a.p2 += offset;
    if (a.kind == AnnotationKind::pen) {
        for (QPointF &point : a.points)
            point += offset;
    }
    replaceAnnotation(*index, a);
    return true;
}

} // namespace glimark
