#pragma once

#include <chrono>
#include <functional>

#include <QClipboard>

class QMimeData;
class QObject;

namespace glimark {

// Puts `contents` on the clipboard (taking ownership of it) and says whether the program really
// holds the clipboard afterwards. On X11 the claim is made with a fresh server time: a claim
// carrying the time of the last event the program saw loses to any program that took the
// clipboard since, and the X server drops it without an error. Main thread only. Other platforms
// (Qt's offscreen one among them) have no such race: there the answer is always true. Another
// program asking which types the contents come in is told at once, with the types Qt would list,
// rather than after one wait for the server per type.
bool claimClipboard(QMimeData *contents, QClipboard::Mode mode = QClipboard::Clipboard);

// Runs `then` once, on the main thread, right after the next request another program makes of
// the clipboard has been answered; after `atMost` when no request comes, and at once when the
// application is about to quit first. What the program does after putting something on the
// clipboard thereby never keeps a program that asks for it at once (a clipboard manager, a quick
// paste) waiting. Without X11 there are no such requests: `then` runs on the next turn. When
// `context` is destroyed first, `then` never runs.
void afterClipboardRequest(QObject *context, std::chrono::milliseconds atMost, std::function<void()> then);

} // namespace glimark
