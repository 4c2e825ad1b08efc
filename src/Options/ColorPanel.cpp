/*
 * Lends one QColorDialog, created on first use, to one control at a time. open() replaces the
 * previous owner and its callback, and the dialog's currentColorChanged then runs through
 * colorChanged(), which passes a colour on only while the owner lives and a callback is set.
 */
#include "Options/ColorPanel.h"

#include <QColorDialog>
#include <QCoreApplication>

namespace glimark {

ColorPanel::ColorPanel(QObject *parent)
    : QObject(parent)
{ }

ColorPanel::~ColorPanel()
{
    // The dialog has no parent, so nothing else deletes it; deleting null, when it was never
    // created, does nothing.
    delete m_dialog.data();
}

QColorDialog *ColorPanel::dialog()
{
    if (!m_dialog) {
        m_dialog = new QColorDialog;
        m_dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        m_dialog->setWindowTitle(QCoreApplication::translate("ColorPanel", "Colors"));
        m_dialog->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
        m_dialog->setModal(false);
        connect(m_dialog, &QColorDialog::currentColorChanged, this, &ColorPanel::colorChanged);
    }
    return m_dialog;
}

void ColorPanel::open(QObject *owner, const QColor &initial, Picked picked)
{
    QColorDialog *panel = dialog();
    m_owner = nullptr;
    m_picked = {};
    // Showing the control's colour is not a pick.
    m_isSetting = true;
    panel->setCurrentColor(initial);
    m_isSetting = false;
    m_owner = owner;
    m_picked = std::move(picked);
    panel->show();
    panel->raise();
    panel->activateWindow();
}

void ColorPanel::detach(const QObject *owner)
{
    // An owner that died leaves its callback behind, so a null m_owner clears that too.
    if (m_owner == owner || !m_owner) {
        m_owner = nullptr;
        m_picked = {};
    }
}

void ColorPanel::colorChanged(const QColor &color)
{
    if (m_isSetting || !m_owner || !m_picked)
        return;
    // The callback may open the panel for another control; keep this one alive meanwhile.
    const Picked picked = m_picked;
    picked(color);
}

} // namespace glimark
