/*
 * Translates slider signals into the begin, set and end hooks. During a drag, press and release
 * supply begin and end around the values; outside a drag, valueMoved() makes the whole sequence
 * itself.
 */
#include "Options/ModelSlider.h"

#include <QSignalBlocker>

namespace glimark {

ModelSlider::ModelSlider(int minimum, int maximum, Hooks hooks, const MergeWindow::Clock &clock, QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
    , m_hooks(std::move(hooks))
    , m_merge(mergeWindow, clock)
{
    setRange(minimum, maximum);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QSlider::sliderPressed, this, [this] {
        if (m_hooks.begin)
            m_hooks.begin();
    });
    connect(this, &QSlider::valueChanged, this, &ModelSlider::valueMoved);
    connect(this, &QSlider::sliderReleased, this, [this] {
        if (m_hooks.end)
            m_hooks.end();
    });
}

void ModelSlider::showValue(int value)
{
    // Without the blocker, valueChanged would reach valueMoved() and write the shown value back
    // through the hooks.
    const QSignalBlocker blocker(this);
    setValue(value);
}

void ModelSlider::valueMoved(int value)
{
    if (isSliderDown()) {
        if (m_hooks.set)
            m_hooks.set(value);
        return;
    }
    // opensStep() stands first because it also records the time of this change, which has to
    // happen even when there is no begin hook. A merged change skips begin but still runs set and
    // end.
    if (m_merge.opensStep() && m_hooks.begin)
        m_hooks.begin();
    if (m_hooks.set)
        m_hooks.set(value);
    if (m_hooks.end)
        m_hooks.end();
}

} // namespace glimark
