#pragma once

class QWindow;

namespace glimark {

// Gives `window` the keyboard at once, for a click on it at server time `timestamp` (0: now).
// On X11 the focus is set directly: asking the window manager to activate a window that was
// shown without activation may be refused, or granted only after the next keys.
void takeKeyboardFocus(QWindow *window, unsigned long timestamp);

// Asks the window manager to activate `window` (give it the keyboard and raise it), in turn with
// the requests already made for it, such as showing it. Qt's own activation waits until it has
// seen the window mapped, and so comes after requests made later, a raise of another window among
// them.
void requestActivation(QWindow *window);

} // namespace glimark
