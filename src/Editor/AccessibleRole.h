#pragma once

#include <QAccessible>

class QWidget;

namespace glimark {

// Gives a plain widget the role a screen reader should announce (a window, a group of tools, a
// separator) in place of the generic one Qt gives every QWidget. The widget keeps its name.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

// Keeps a widget that only repeats what a neighbour already says (the keys of a shortcut row) out
// of what a screen reader reads.
void hideFromAccessibility(QWidget *widget);

// Has a screen reader say `message` (a new zoom level, …) without moving the focus: a notification
// in `anchor`'s window that appears with the message as its name.
void announce(QWidget *anchor, const QString &message);

} // namespace glimark
