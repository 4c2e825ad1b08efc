#pragma once

#include <functional>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QString>

class QWidget;

namespace glimark::test {

// Folder of checked-in fixtures (tests/data).
QString dataPath(const QString &name);

// Folder where failing image comparisons leave their pictures for a person to look at.
QString artifactPath(const QString &name);

// Largest per-channel difference between two images of the same size, or 256 when sizes differ.
int maxChannelDifference(const QImage &a, const QImage &b);

// Compares `actual` with the golden image `goldenName` in tests/data/golden. When they differ by
// more than `tolerance` (or GLIMARK_UPDATE_GOLDEN is set and the golden is missing) the actual
// image is written next to the artifacts and false is returned.
bool matchesGolden(const QImage &actual, const QString &goldenName, int tolerance = 8);

// The whole primary screen as RGB32, for tests on a real X server.
QImage screenshot();

// The smallest rectangle holding every pixel of exactly `color` (alpha ignored), or an empty one.
QRect boundsOf(const QImage &image, const QColor &color);

// A valid PNG header claiming `width` × `height` pixels, and no pixel data: an image bomb that
// costs nothing to make.
QByteArray pngHeader(quint32 width, quint32 height);
// A PNG chunk: its length, `type`, `data` and checksum.
QByteArray pngChunk(const QByteArray &type, const QByteArray &data);

// A file of `bytes` bytes that starts with `head` and holds nothing else: sparse, so it takes no
// disk, but reads like any other file.
bool writeSparseFile(const QString &path, const QByteArray &head, qint64 bytes);

// The bytes this process has read from files and pipes so far (the kernel's count).
qint64 bytesReadByThisProcess();

// Shared-memory segments of `bytes` bytes made by the process `creator` that are still attached
// somewhere (the X server's attachment counts too): the screen grabs it holds, or -1 when the
// system does not say.
int attachedSharedMemorySegments(qint64 creator, qsizetype bytes);

// Runs `leave`, which takes the X windows `windowIDs` off the screen (hides them, ends their
// program), and waits until the X server reports them gone: unmapped, and the screen where they
// were drawn again by the compositor. False when that did not happen within `timeoutMs`.
bool leaveScreen(const QSet<quint32> &windowIDs, const std::function<void()> &leave, int timeoutMs = 20000);

// Waits until the compositor has painted everything asked of it so far: a tiny window of ours is
// shown and taken away, and its departure seen. False when that did not happen within `timeoutMs`.
bool settleScreen(int timeoutMs = 20000);

// Resizes the top-level `window` and waits until the window manager has applied that size and
// this process has taken it in. The window manager answers each resize asked of it later, and in
// turn: until the answer to this one has come, one to an earlier resize can still undo it.
bool resizeOnScreen(QWidget &window, QSize size, int timeoutMs = 20000);

// Where the X server has the client area of the top-level `window` now, in root coordinates.
QRect geometryOnServer(const QWidget &window);

// Runs xdotool with `arguments`: whether it ended well within the time.
bool runXdotool(const QStringList &arguments, int timeoutMs = 20000);

// Returns once this process has handled every X event the server sent it before the call (such as
// the keys of an xdotool that has finished): a property change of its own comes back after them.
bool syncWithServer(int timeoutMs = 20000);

// Returns once the window manager has handled every request sent to it before the call from this
// process (activations among them), and this process the events that came of them: it is asked
// for the frame extents of a window of ours, which it answers in turn.
bool syncWithWindowManager(int timeoutMs = 20000);

// Whether a client holds the keyboard (the capture overlay takes it): a grab of the test's own is
// refused. One it gets is let go of at once.
bool keyboardIsHeld();

// Leaves the X display as a test found it: this process's windows off the screen, no pointer
// button or modifier key held, the pointer where it was. Installed for X tests by the test main.
void installDisplayKeeper();

} // namespace glimark::test
