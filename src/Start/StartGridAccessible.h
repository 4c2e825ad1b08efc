#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace glimark {

// The start window's grid as a screen reader sees it: each tile one list item, named by its
// title with its date and size as the value, that opens on its default action and offers the
// context menu's other operations by name.
QAccessibleInterface *startGridAccessible(const QString &className, QObject *object);

} // namespace glimark
