#pragma once

#include <QPointer>
#include <QWidget>

#include "Options/MergeWindow.h"
#include "Options/OptionDensity.h"

namespace glimark {

class AnnotationStore;

// The frame tool's row.
class FrameOptionsBar : public QWidget
{
    Q_OBJECT

public:
    FrameOptionsBar(AnnotationStore *store, const MergeWindow::Clock &clock, QWidget *parent = nullptr);
    void setDensity(OptionDensity density);

private:
    QPointer<AnnotationStore> m_store;
    OptionDensity m_density = OptionDensity::full;
};

} // namespace glimark
