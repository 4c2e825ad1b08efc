#include "Options/FrameOptionsBar.h"

#include "Annotation/AnnotationStore.h"

namespace glimark {

FrameOptionsBar::FrameOptionsBar(AnnotationStore *store, const MergeWindow::Clock &, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
{
}

void FrameOptionsBar::setDensity(OptionDensity density)
{
    m_density = density;
}

} // namespace glimark
