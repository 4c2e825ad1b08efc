#pragma once

#include <optional>

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include "Capture/CaptureTypes.h"
#include "Platform/ScreenGrabber.h"

class QScreen;

namespace glimark {

class Settings;

// The capture failures the capture service raises itself.
enum class CaptureEngineError { noDisplay, noFrontWindow, cropFailed };
QString description(CaptureEngineError error);

// An image, or the text that says why there is none.
struct CaptureImage
{
    QImage image;
    QString error;
    bool ok() const { return !image.isNull(); }
};

// The one place that takes pixels from the screen. Stateless; the grabs may run on any thread.
// Images come in pixels; those "in points" carry the display's scale as their device pixel ratio.
namespace CaptureEngine {

inline constexpr qreal kShadowBlur = 40;
inline constexpr qreal kShadowOffsetY = -18; // measured upward, so the shadow falls below the window
inline constexpr qreal kShadowOpacity = 0.33;
inline constexpr qreal kShadowMargin = 64;

// The window shadow, its transparent background and the magnifier.
void registerDefaults(Settings &settings);
// X11 desktops draw their icons in an ordinary window, so the
// setting is kept but changes nothing.
bool hidesDesktopIcons(const Settings &settings);

// The primary display, else the first; none when there is no display.
std::optional<ScreenDisplay> mainDisplay(const QList<ScreenDisplay> &displays);
// The display a Qt screen shows (by output name, else by position); none when none matches.
std::optional<ScreenDisplay> displayFor(const QScreen *screen, const QList<ScreenDisplay> &displays);
// The Qt screen that shows `display`, or null.
QScreen *screenFor(const ScreenDisplay &display);
// Pixels per point of `display`: its pixel width over its screen's width in points; 1 without a screen.
qreal scaleOf(const ScreenDisplay &display);

// A 2 × 2 grab of the main display that must succeed.
bool probeScreenCaptureAccess(ScreenGrabber &grabber);

CaptureImage captureDisplay(ScreenGrabber &grabber, const ScreenDisplay &display);
CaptureImage captureRootRect(ScreenGrabber &grabber, const QRect &rootRect);
// How a window is taken; read on the GUI thread, used by the grab on any thread.
struct WindowCaptureOptions
{
    bool shadow = true;
    bool transparentBackground = true;
    qreal scale = 1; // pixels per point where the window is
};
// The window settings, and the scale of the first display the window touches (2 when none does).
WindowCaptureOptions windowCaptureOptions(
    const Settings &settings, const ScreenWindow &window, const QList<ScreenDisplay> &displays);
// The window's pixels as the screen shows them, decorations included. With the shadow on, on a
// transparent canvas with our drawn shadow; with only the transparent background on, with an
// alpha channel; with both off, opaque.
CaptureImage captureWindow(ScreenGrabber &grabber, const ScreenWindow &window, const WindowCaptureOptions &options);
// The same, sized in points.
CaptureImage captureWindowImage(
    ScreenGrabber &grabber, const ScreenWindow &window, const WindowCaptureOptions &options);
// Every display, one after another; the first failure fails the whole.
std::optional<DisplaySnapshots> snapshotDisplays(ScreenGrabber &grabber, QString *error = nullptr);

// `image` on a transparent canvas grown by margin × scale pixels (rounded) on every side, over a
// blurred black shadow. blur, offsetY and margin are points; offsetY counts upward.
QImage withShadow(const QImage &image, qreal scale, qreal blur = kShadowBlur, qreal offsetY = kShadowOffsetY,
    qreal opacity = kShadowOpacity, qreal margin = kShadowMargin);
// Each edge moved to the nearest whole pixel (halves away from zero); scale ≤ 0 counts as 1.
QRectF pixelAligned(const QRectF &rect, qreal scale);
// The pixels sized in points: pixel size / scale (scale ≤ 0 counts as 1).
QImage image(const QImage &pixels, qreal scale);
// Cuts `rect` (points from the top-left of a screen `screenWidth` points wide) out of that screen's
// image, on whole pixels, into an image of its own; none when the cut misses the image.
std::optional<QImage> crop(const QImage &displayImage, const QRectF &rect, qreal screenWidth);

} // namespace CaptureEngine

} // namespace glimark
