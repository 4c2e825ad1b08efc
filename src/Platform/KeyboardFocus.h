#pragma once

class QWindow;

namespace glimark {

// Gives `window` the keyboard at once, for a click on it at server time `timestamp` (0: now).
// On X11 the focus is set directly: asking the window manager to activate a window that was
// shown without activation may be refused, or granted only after the next keys.
void takeKeyboardFocus(QWindow *window, unsigned long timestamp);

} // namespace glimark
