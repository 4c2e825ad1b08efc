/*
 * Turns requests for a display, a window or a region into grabs of root-window pixels, then shapes
 * the result. Every image handed out is grabbed in captureRootRect, which checks the size first;
 * only the access probe calls the grabber directly. Two units meet here: ScreenDisplay rectangles
 * are in pixels, QScreen sizes in points, and scaleOf is the ratio between them. Shadow and crop
 * work on plain pixels, and image() attaches the scale as the last step.
 */
#include "Capture/CaptureEngine.h"

#include <cmath>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "Imaging/ImageFit.h"
#include "Imaging/ImageFilters.h"
#include "Platform/Settings.h"

namespace glimark {

namespace {

// std::round rounds halves away from zero, as every rounding here must.
qreal roundedEdge(qreal edge, qreal scale)
{
    // Rounds in pixels and returns to points: 10.3 at scale 1.5 is 15.45 pixels, rounds to 15 and
    // comes back as 10.
    return std::round(edge * scale) / scale;
}

// Only the size is multiplied by the ratio. The lookups by position compare just the top-left
// corner with that of ScreenDisplay::pixelRect.
QRect pixelRectOf(const QScreen *screen)
{
    const QRect g = screen->geometry();
    const qreal dpr = screen->devicePixelRatio();
    return QRect(g.topLeft(), QSize(qRound(g.width() * dpr), qRound(g.height() * dpr)));
}

} // namespace

QString description(CaptureEngineError error)
{
    switch (error) {
    case CaptureEngineError::noDisplay:
        return QCoreApplication::translate("CaptureEngine", "No display was found.");
    case CaptureEngineError::noFrontWindow:
        return QCoreApplication::translate("CaptureEngine", "No front window was found.");
    case CaptureEngineError::cropFailed:
        return QCoreApplication::translate("CaptureEngine", "Couldn't crop the selected region.");
    }
    // Reached only by a value outside the enum. Without a default case the compiler can warn when
    // a new error has no text.
    return {};
}

void CaptureEngine::registerDefaults(Settings &settings)
{
    settings.registerDefault(Setting::windowCaptureShadow);
    settings.registerDefault(Setting::windowCaptureTransparentBackground);
    settings.registerDefault(Setting::showMagnifierWhileSelecting);
}

bool CaptureEngine::hidesDesktopIcons(const Settings &settings)
{
    return settings.value(Setting::hideDesktopIconsWhileCapturing);
}

std::optional<ScreenDisplay> CaptureEngine::mainDisplay(const QList<ScreenDisplay> &displays)
{
    for (const ScreenDisplay &display : displays) {
        if (display.isPrimary)
            return display;
    }
    // QList::first() must not be called on an empty list.
    if (displays.isEmpty())
        return std::nullopt;
    return displays.first();
}

std::optional<ScreenDisplay> CaptureEngine::displayFor(const QScreen *screen, const QList<ScreenDisplay> &displays)
{
    if (!screen)
        return std::nullopt;
    // An empty name never counts as a match, so unnamed outputs are left to the comparison by
    // position.
    for (const ScreenDisplay &display : displays) {
        if (!display.name.isEmpty() && display.name == screen->name())
            return display;
    }
    // A second pass, so a name match late in the list still wins over a position match early in
    // it.
    const QRect pixels = pixelRectOf(screen);
    for (const ScreenDisplay &display : displays) {
        if (display.pixelRect.topLeft() == pixels.topLeft())
            return display;
    }
    // With one display and one screen the two must belong together, even if name and position
    // disagree.
    if (displays.size() == 1 && QGuiApplication::screens().size() == 1)
        return displays.first();
    return std::nullopt;
}

QScreen *CaptureEngine::screenFor(const ScreenDisplay &display)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (!display.name.isEmpty() && screen->name() == display.name)
            return screen;
    }
    // The same order as in displayFor: all names first, then positions.
    for (QScreen *screen : screens) {
        if (pixelRectOf(screen).topLeft() == display.pixelRect.topLeft())
            return screen;
    }
    return screens.size() == 1 ? screens.first() : nullptr;
}

qreal CaptureEngine::scaleOf(const ScreenDisplay &display)
{
    const QScreen *screen = screenFor(display);
    if (!screen || screen->geometry().width() <= 0)
        return 1;
    // Measured from the two widths: 3840 pixels over 2560 points give 1.5. The check above keeps a
    // zero width out of the division.
    return qreal(display.pixelRect.width()) / screen->geometry().width();
}

bool CaptureEngine::probeScreenCaptureAccess(ScreenGrabber &grabber)
{
    const std::optional<ScreenDisplay> main = mainDisplay(grabber.displays());
    if (!main)
        return false;
    // The pixels are dropped; only whether the grab worked counts.
    return grabber.grab(QRect(main->pixelRect.topLeft(), QSize(2, 2))).ok();
}

CaptureImage CaptureEngine::captureDisplay(ScreenGrabber &grabber, const ScreenDisplay &display)
{
    return captureRootRect(grabber, display.pixelRect);
}

CaptureImage CaptureEngine::captureRootRect(ScreenGrabber &grabber, const QRect &rootRect)
{
    // An area beyond what the editor can save and reopen is not taken at all.
    if (!fitsImageBounds(rootRect.size()))
        return { {}, imageTooLargeText() };
    // Not const, so that the image and the error can be moved out below.
    GrabResult grabbed = grabber.grab(rootRect);
    return { std::move(grabbed.image), std::move(grabbed.error) };
}

CaptureEngine::WindowCaptureOptions CaptureEngine::windowCaptureOptions(
    const Settings &settings, const ScreenWindow &window, const QList<ScreenDisplay> &displays)
{
    WindowCaptureOptions options;
    options.shadow = settings.value(Setting::windowCaptureShadow);
    options.transparentBackground = settings.value(Setting::windowCaptureTransparentBackground);
    // Stays in force when the window touches no display. A window across two displays takes the
    // scale of the one listed first, however little of it lies there.
    options.scale = 2;
    for (const ScreenDisplay &display : displays) {
        if (display.pixelRect.intersects(window.frame)) {
            options.scale = scaleOf(display);
            break;
        }
    }
    return options;
}

CaptureImage CaptureEngine::captureWindow(
    ScreenGrabber &grabber, const ScreenWindow &window, const WindowCaptureOptions &options)
{
    // Only what lies on the screen can be taken: a window partly off screen is cut at the edges.
    QRect area;
    // Uniting gives the bounding rectangle of the visible parts; a display the window misses adds
    // a null rectangle, which changes nothing. A window 800 wide at x = -100, on a single display
    // starting at 0, is taken 700 wide.
    for (const ScreenDisplay &display : grabber.displays())
        area |= display.pixelRect.intersected(window.frame);
    if (area.isEmpty())
        return { {}, QCoreApplication::translate("CaptureEngine", "The window is not on the screen.") };
    CaptureImage taken = captureRootRect(grabber, area);
    if (!taken.ok())
        return taken;
    // The shadow takes precedence: its canvas is already premultiplied ARGB, so the conversion
    // below is not needed as well.
    if (options.shadow) {
        taken.image = withShadow(taken.image, options.scale);
    } else if (options.transparentBackground) {
        taken.image = taken.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return taken;
}

CaptureImage CaptureEngine::captureWindowImage(
    ScreenGrabber &grabber, const ScreenWindow &window, const WindowCaptureOptions &options)
{
    CaptureImage taken = captureWindow(grabber, window, options);
    // The ratio is set only after the shadow is drawn, because withShadow counts in pixels and
    // QPainter would shrink an image that already carries a ratio.
    if (taken.ok())
        taken.image = image(taken.image, options.scale);
    return taken;
}

std::optional<DisplaySnapshots> CaptureEngine::snapshotDisplays(ScreenGrabber &grabber, QString *error)
{
    DisplaySnapshots snapshots;
    // A failure drops the snapshots already taken. `error` is written only then, and having no
    // displays gives an empty set, not a failure.
    for (const ScreenDisplay &display : grabber.displays()) {
        CaptureImage taken = captureDisplay(grabber, display);
        if (!taken.ok()) {
            if (error)
                *error = taken.error;
            return std::nullopt;
        }
        snapshots.insert(display.id, taken.image);
    }
    return snapshots;
}

QImage CaptureEngine::withShadow(
    const QImage &image, qreal scale, qreal blur, qreal offsetY, qreal opacity, qreal margin)
{
    // Margin in pixels: 64 points at scale 1.5 give 96 on each side.
    const int pad = int(std::round(margin * scale));
    const QSize canvasSize(image.width() + 2 * pad, image.height() + 2 * pad);
    if (image.isNull() || canvasSize.width() < 1 || canvasSize.height() < 1)
        return image;
    QImage silhouette(canvasSize, QImage::Format_ARGB32_Premultiplied);
    QImage canvas(canvasSize, QImage::Format_ARGB32_Premultiplied);
    // QImage is null when its memory can't be allocated; the window is then returned without a
    // shadow.
    if (silhouette.isNull() || canvas.isNull())
        return image;

    // The window's outline in black, moved down by the offset (offsetY counts upward).
    silhouette.fill(Qt::transparent);
    {
        // The inner block ends this painter before the blur reads the silhouette.
        QPainter painter(&silhouette);
        // With the default offset of -18 at scale 2, the outline lands 36 pixels below the
        // window's own place.
        painter.drawImage(QPointF(pad, pad - offsetY * scale), image);
        // SourceIn keeps the alpha already drawn and replaces the colour, so the fill takes the
        // window's shape. An opacity of 0.33 becomes alpha 84.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(silhouette.rect(), QColor(0, 0, 0, int(std::round(opacity * 255))));
    }
    // A blur radius reads as about two standard deviations.
    const std::optional<QImage> shadow = ImageFilters::gaussianBlur(silhouette, blur * scale / 2);

    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    // If the blur fails, the sharp silhouette serves as the shadow. It is as large as the canvas,
    // so it needs no offset.
    painter.drawImage(0, 0, shadow ? *shadow : silhouette);
    painter.drawImage(pad, pad, image);
    painter.end();
    return canvas;
}

QRectF CaptureEngine::pixelAligned(const QRectF &rect, qreal scale)
{
    // Edges are rounded, not the size, so rectangles that share an edge still share it. At scale
    // 1, a left of 0.4 and a width of 1.2 give edges 0 and 2.
    const qreal s = scale > 0 ? scale : 1;
    const qreal left = roundedEdge(rect.left(), s);
    const qreal top = roundedEdge(rect.top(), s);
    const qreal right = roundedEdge(rect.right(), s);
    const qreal bottom = roundedEdge(rect.bottom(), s);
    return QRectF(left, top, right - left, bottom - top);
}

QImage CaptureEngine::image(const QImage &pixels, qreal scale)
{
    // QImage shares its pixels until written to, so the caller's image keeps its own ratio.
    QImage sized = pixels;
    sized.setDevicePixelRatio(scale > 0 ? scale : 1);
    return sized;
}

std::optional<QImage> CaptureEngine::crop(const QImage &displayImage, const QRectF &rect, qreal screenWidth)
{
    if (displayImage.isNull() || screenWidth <= 0)
        return std::nullopt;
    // Taken from the image itself: 3840 pixels for 2560 points make 1.5. A rectangle from 10.3 to
    // 30.3 then spans pixel edges 15 to 45.
    const qreal scale = displayImage.width() / screenWidth;
    const QRectF aligned = pixelAligned(rect, scale);
    const QRectF inPixels(aligned.x() * scale, aligned.y() * scale, aligned.width() * scale, aligned.height() * scale);
    // The smallest whole-pixel rectangle holding it.
    const int left = int(std::floor(inPixels.left() + 1e-9));
    // The small tolerance absorbs floating-point error from dividing and multiplying by the scale;
    // without it, an edge a hair past a whole pixel would add a row or column.
    const int top = int(std::floor(inPixels.top() + 1e-9));
    const int right = int(std::ceil(inPixels.right() - 1e-9));
    const int bottom = int(std::ceil(inPixels.bottom() - 1e-9));
    // QRect's corners are inclusive, hence the minus one: edges 15 and 45 cover columns 15 to 44,
    // which is 30. Parts beyond the image are trimmed.
    const QRect cut = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(displayImage.rect());
    if (cut.isEmpty())
        return std::nullopt;
    // copy() gives the cut pixels their own storage, so the display image can go at once.
    return image(displayImage.copy(cut), scale);
}

} // namespace glimark
