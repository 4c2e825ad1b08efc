#pragma once

#include <QAccessible>

class QWidget;

namespace glimark {

// Gives a plain widget the role a screen reader should announce (a window, a group of tools, a
// separator) in place of the generic one Qt gives every QWidget. The widget keeps its name.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

} // namespace glimark
