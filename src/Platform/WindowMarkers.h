#pragma once

class QObject;

namespace glimark {

// One marker for our windows that stay above everything else (capture overlay, pins, countdown):
// while one of them is showing, nothing may pop up in front of the user on its own.
void markStaysOnTop(QObject *window);
bool staysOnTop(const QObject *window);

} // namespace glimark
