#include "Canvas/CanvasInputAdapter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include "Editing/AnnotationStore.h"
#include "Canvas/CanvasInteraction.h"
#include "Platform/KeyRepeat.h"

namespace glimark {

namespace {

bool isTextEntry(const QWidget *widget)
{
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
            || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w))
            return true;
    }
    return false;
}

} // namespace

CanvasInputAdapter::CanvasInputAdapter(QWidget *canvas, CanvasInteraction *interaction, CanvasMapping mapping)
    : QObject(canvas)
    , m_canvas(canvas)
    , m_interaction(interaction)
    , m_mapping(std::move(mapping))
{
    canvas->installEventFilter(this);
    KeyRepeat::watch();
    interaction->setFieldFocusReleaser([this] { releaseFieldFocus(); });
    if (AnnotationStore *store = interaction->store()) {
        connect(store, &AnnotationStore::changed, this, [this](AnnotationStore::Property property) {
            if (property == AnnotationStore::Property::tool)
                followTool();
        });
    }
    followTool();
}

void CanvasInputAdapter::followTool()
{
    const AnnotationStore *store = m_interaction ? m_interaction->store() : nullptr;
    if (!m_canvas || !store)
        return;
    // Arrow keys reach the canvas only under the Select tool; with any other tool they stay with
    // the rest of the window.
    const bool focusable = store->tool() == Tool::select;
    m_canvas->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
    if (!focusable) {
        if (m_canvas->hasFocus())
            m_canvas->clearFocus();
        return;
    }
    // Choosing Select gives the canvas the keyboard, so the arrow keys nudge what was just drawn
    // (a pen stroke, which no click selects, too) and a screen reader finds the focus on it.
    if (store->isCropping() || !m_canvas->isVisible())
        return;
    // A field being typed in keeps the keyboard: a number of the options bar, the in-place text.
    const QWidget *focus = m_canvas->window()->focusWidget();
    if (focus && focus != m_canvas && isTextEntry(focus))
        return;
    m_canvas->setFocus(Qt::OtherFocusReason);
}

void CanvasInputAdapter::releaseFieldFocus()
{
    if (!m_canvas)
        return;
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus != m_canvas && focus->window() == m_canvas->window() && isTextEntry(focus))
        focus->clearFocus();
}

bool CanvasInputAdapter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_canvas || !m_interaction || !m_interaction->store())
        return false;
    // While cropping the crop overlay owns the pointer.
    if (m_interaction->store()->isCropping())
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A quick second click arrives as a double-click event; the canvas times double taps itself.
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (m_canvas->focusPolicy() != Qt::NoFocus)
            m_canvas->setFocus(Qt::MouseFocusReason);
        m_interaction->press(m_mapping.toImage(mouse->position()));
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!mouse->buttons().testFlag(Qt::LeftButton) || !m_interaction->isDragging())
            return false;
        m_interaction->move(m_mapping.toImage(mouse->position()));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !m_interaction->isDragging())
            return false;
        m_interaction->release(m_mapping.toImage(mouse->position()));
        return true;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Keys a focused child (the in-place field) did not use travel up here; they are not ours.
        // A held arrow key moves the selection once.
        if (!m_canvas->hasFocus() || KeyRepeat::isRepeat(*key))
            return false;
        if (m_interaction->handleKeyPress(key->key(), key->modifiers())) {
            key->accept();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace glimark
