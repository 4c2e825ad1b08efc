#pragma once

#include <functional>

#include <QColor>
#include <QObject>
#include <QPointer>

class QColorDialog;

namespace glimark {

// The one colour panel of the program, handed to every options bar: a non-modal colour dialog
// that reports every colour the user clicks or drags through to whichever control opened it last.
// The control is held weakly: when it goes away (its editor closed) the panel stays open but edits
// nothing.
class ColorPanel : public QObject
{
    Q_OBJECT

public:
    using Picked = std::function<void(const QColor &color)>;

    explicit ColorPanel(QObject *parent = nullptr);
    // Closes the dialog with it.
    ~ColorPanel() override;

    // Shows the panel with `initial` and sends its colours to `picked` while `owner` lives and
    // no other control has taken the panel over.
    void open(QObject *owner, const QColor &initial, Picked picked);
    // Stops sending colours to `owner`; nothing when another control owns the panel.
    void detach(const QObject *owner);

    QObject *owner() const { return m_owner; }
    // Created on first use.
    QColorDialog *dialog();

private:
    void colorChanged(const QColor &color);

    QPointer<QColorDialog> m_dialog;
    QPointer<QObject> m_owner;
    Picked m_picked;
    bool m_isSetting = false;
};

} // namespace glimark
