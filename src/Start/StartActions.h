#pragma once

#include <functional>

#include <QList>
#include <QWidget>

#include "Platform/CaptureCommand.h"

class QHBoxLayout;
class QToolButton;

namespace glimark {

// The five start buttons: "Capture Region", "Capture Window", "Full Screen", "Open…" and
// "Paste". They stand in one row, or in a row of three over a row of two when the row does not
// fit. "Paste" is enabled only while the clipboard holds an image.
class StartActions : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kButtonWidth = 112;
    static constexpr int kSpacing = 10;

    struct Handlers
    {
        // Region, window or full screen.
        std::function<void(CaptureAction action)> capture;
        std::function<void()> openImage;
        std::function<void()> paste;
    };

    explicit StartActions(Handlers handlers, QWidget *parent = nullptr);

    void setClipboardHasImage(bool hasImage);
    QToolButton *button(int index) const { return m_buttons.value(index); }
    bool isWrapped() const { return m_isWrapped; }

    // Narrow enough for the two-row arrangement.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void arrange(bool wrapped);
    QString plainButtonSheet() const;
    int rowWidth(int count) const;

    QList<QToolButton *> m_buttons;
    QHBoxLayout *m_top = nullptr;
    QHBoxLayout *m_bottom = nullptr;
    QWidget *m_bottomRow = nullptr;
    bool m_isWrapped = false;
};

} // namespace glimark
