#pragma once

#include <QWidget>

namespace glimark {

// The editor's 1-point line across (horizontal) or down (vertical) its layout: under the toolbar
// and the options bar, beside the sidebar, above the status bar.
class EditorDivider : public QWidget
{
public:
    EditorDivider(Qt::Orientation orientation, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace glimark
