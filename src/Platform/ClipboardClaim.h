#pragma once

#include <QClipboard>

class QMimeData;

namespace glimark {

// Puts `contents` on the clipboard (taking ownership of it) and says whether the program really
// holds the clipboard afterwards. On X11 the claim is made with a fresh server time: a claim
// carrying the time of the last event the program saw loses to any program that took the
// clipboard since, and the X server drops it without an error. Main thread only. Other platforms
// (Qt's offscreen one among them) have no such race: there the answer is always true.
bool claimClipboard(QMimeData *contents, QClipboard::Mode mode = QClipboard::Clipboard);

} // namespace glimark
