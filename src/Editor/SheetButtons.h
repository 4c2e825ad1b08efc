#pragma once

#include <QFont>
#include <QString>

class QBoxLayout;
class QDialog;
class QPushButton;

namespace glimark {

// The bottom row of an editor sheet: Cancel, which rejects the sheet, then the sheet's own action
// as the default button. Returns the action button for the sheet to connect.
QPushButton *addSheetButtons(
    QDialog *sheet, QBoxLayout *column, const QString &actionTitle, const QString &actionObjectName);

// The sheets' type scale: `base` times `factor` (when it has a point size), bold or regular.
QFont scaledFont(const QFont &base, double factor, bool bold);

} // namespace glimark
