#pragma once

#include <functional>
#include <optional>

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "Editing/AnnotationStore.h"

namespace glimark {

class EditorWindowController;

// Combines several image files into one new image, side by side or stacked, on white with a fixed
// gap, and opens it in the editor like a fresh capture. Keeps no state between calls. The flow
// runs on the GUI thread; the images are read and combined on a worker thread.
class CollageService
{
public:
    enum class Layout {
        horizontal, // side by side: one row, every image scaled to one common height
        vertical, // stacked: one column, every image scaled to one common width
    };

    static constexpr double defaultGap = 12; // points between neighbouring images
    static constexpr double maximumCommonSide = 1200; // points
    // Pixels on either side of the result; a longer collage is scaled down as a whole.
    static constexpr int maximumPixelSide = int(maximumImageSide);

    // Asks the user for the image files to combine, in the order they are to appear.
    class FilePicker
    {
    public:
        virtual ~FilePicker() = default;
        // An empty list when the user cancelled.
        virtual QStringList chooseImageFiles() = 0;
    };

    // Opens a finished collage like a new capture: in a new editor window that the history tracks.
    using Opener = std::function<void(const QImage &collage, const QString &title)>;

    CollageService() = delete;

    // The whole interactive flow: the system's open dialog, then a new editor window of `editors`,
    // with the remembered frame of new captures. Cancelling or choosing nothing readable ends it
    // silently.
    static void createFromPanel(Layout layout, EditorWindowController &editors);
    // Opens `collage` the way createFromPanel() does.
    static void openInEditor(EditorWindowController &editors, const QImage &collage, const QString &title);
    // The same flow with the given picker and opener; true when a collage was opened.
    static bool createFromPanel(Layout layout, FilePicker &picker, const Opener &open);

    // Pixels that the inputs of one collage may hold together, as their files' headers state.
    static constexpr qint64 maximumInputPixels = AnnotationStore::maximumImagePixelCount;

    // The readable images among `paths`, in their order; unreadable files are skipped, as are
    // files whose image would take the inputs past maximumInputPixels. Any thread.
    static QList<QImage> loadImages(const QStringList &paths);

    // The collage of `images`, sizes in points (an image's pixels divided by its devicePixelRatio).
    // Images without width or height are left out; none when nothing is left. The result has the
    // pixels per point of the sharpest image, reduced (and, past that, the whole collage scaled down)
    // so that no side exceeds maximumPixelSide and the whole stays within maximumImagePixelCount.
    static std::optional<QImage> combine(
        const QList<QImage> &images, Layout layout, double gap = defaultGap, const QColor &background = Qt::white);

    // Where the images of a collage go: their frames in points, and the pixels and pixels per
    // point of the result. `sizes` are the images' sizes in points, none of them empty;
    // `pixelsPerPoint` is the sharpest image's.
    struct Plan
    {
        QList<QRectF> frames;
        QSize pixels;
        double density = 1;
    };
    static Plan plan(const QList<QSizeF> &sizes, double pixelsPerPoint, Layout layout, double gap = defaultGap);

    // The title a collage opens with.
    static QString title();
};

} // namespace glimark
