#pragma once

class QWidget;

namespace glimark {

// Return and Enter press the default button (QPushButton::setDefault) of a window that is no
// dialog, wherever its keyboard is. Qt gives a default button these keys only inside a QDialog;
// elsewhere a window marked a button as its default action for nothing. Only a key that no
// control used reaches the button: a multi-line text keeps Return for its new line, a link with
// the keyboard for opening, the default button with the focus presses itself.
namespace DefaultButtonKey {

// For `window` and its controls, whose shown default button the keys press; a default button that
// is disabled takes them and does nothing, as in a dialog. Lasts as long as the window.
void install(QWidget *window);

} // namespace DefaultButtonKey

} // namespace glimark
