/*
 * Lays out the closing row that a sheet appends to its own column, and derives heading or caption
 * fonts from a base font.
 */
#include "Editor/SheetButtons.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

namespace glimark {

QPushButton *addSheetButtons(
    QDialog *sheet, QBoxLayout *column, const QString &actionTitle, const QString &actionObjectName)
{
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = new QPushButton(QCoreApplication::translate("SheetButtons", "Cancel"), sheet);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // Buttons in a dialog are auto-default otherwise, and a focused Cancel would then take Return
    // away from the action.
    cancel->setAutoDefault(false);
    QObject::connect(cancel, &QPushButton::clicked, sheet, &QDialog::reject);
    buttons->addWidget(cancel);
    auto *action = new QPushButton(actionTitle, sheet);
    action->setObjectName(actionObjectName);
    action->setDefault(true);
    buttons->addWidget(action);
    column->addLayout(buttons);
    return action;
}

QFont scaledFont(const QFont &base, double factor, bool bold)
{
    QFont font = base;
    // A font sized in pixels reports -1 here; it keeps its size and only the weight changes.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

} // namespace glimark
