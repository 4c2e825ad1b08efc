#pragma once

class QObject;

namespace glimark {

// Shift+F10 opens the focused widget's context menu, as the Menu key already does: the desktop's
// keyboard way to reach a context menu. Installed once on the application.
void installContextMenuKey(QObject *application);

} // namespace glimark
