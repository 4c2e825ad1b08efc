/*
 * Turns picked image files into one image and hands it to an opener. The GUI thread asks the
 * picker for paths, then waits in a local event loop while a worker thread runs loadImages() and
 * combine(); the opener is called back on the GUI thread. combine() drops empty images and
 * measures the rest in points, plan() works out frames, density and pixel size by arithmetic
 * alone, and combine() then paints each image into its frame.
 */
#include "Editor/CollageService.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QImageReader>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QtConcurrent/QtConcurrentRun>

#include "Editing/AnnotationStore.h"
#include "Document/GlimarkDocument.h"
#include "Editor/EditorWindowController.h"
#include "Options/ImageOpenPanel.h"

namespace glimark {

namespace {

class DialogFilePicker : public CollageService::FilePicker
{
public:
    QStringList chooseImageFiles() override
    {
        return ImageOpenPanel::choose(nullptr, QCoreApplication::translate("CollageService", "Choose images"), true);
    }
};

} // namespace

void CollageService::createFromPanel(Layout layout, EditorWindowController &editors)
{
    // The picker and the reference to `editors` need to last only for this call: the other
    // overload waits for the worker and calls the opener before it returns.
    DialogFilePicker picker;
    createFromPanel(layout, picker,
        [&editors](const QImage &collage, const QString &title) { openInEditor(editors, collage, title); });
}

void CollageService::openInEditor(EditorWindowController &editors, const QImage &collage, const QString &title)
{
    EditorOpenOptions options;
    options.title = title;
    options.appliesRememberedFrame = true;
    // A collage is a new image: it is in the history before its first edit.
    editors.trackInHistory(editors.open(collage, options), title, false);
}

bool CollageService::createFromPanel(Layout layout, FilePicker &picker, const Opener &open)
{
    const QStringList paths = picker.chooseImageFiles();
    if (paths.isEmpty())
        return false;
    // Decoding and drawing take a while for large files: they run on a worker thread while the
    // interface keeps responding.
    QFutureWatcher<std::optional<QImage>> watcher;
    QEventLoop loop;
    // Connected before setFuture(), so that even a very quick job cannot finish unheard.
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([paths, layout] { return combine(loadImages(paths), layout); }));
    // A job that is already done needs no waiting. Otherwise mouse and key events are held back
    // while the loop runs, so the user cannot start something else in the middle of this call.
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const std::optional<QImage> collage = watcher.result();
    if (!collage || !open)
        return false;
    open(*collage, title());
    return true;
}

QList<QImage> CollageService::loadImages(const QStringList &paths)
{
    GlimarkDocument::applyImageAllocationLimit();
    QList<QImage> images;
    qint64 budget = maximumInputPixels;
    for (const QString &path : paths) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        // The header's size decides before anything is decoded: a small file may claim a huge image.
        const QSize size = reader.size();
        // Multiplied in 64 bits, since width times height can overflow an int. An unknown size
        // becomes -1, and the file is skipped undecoded.
        const qint64 pixels = size.isValid() ? qint64(size.width()) * size.height() : -1;
        if (pixels < 0 || pixels > budget)
            continue;
        // Taken off before decoding, so a file that then fails to decode still uses up its share.
        // A file too large for what is left is skipped, but a smaller one after it may still fit.
        budget -= pixels;
        QImage image = reader.read();
        if (!image.isNull())
            images.append(std::move(image));
    }
    return images;
}

// Example for a row with gap 12: images of 400x200 and 300x600 points share the height 600, so
// they become 1200 and 300 wide, at x = 0 and x = 1212. The loop ends at x = 1524, and taking off
// the last gap leaves a canvas of 1512x600.
CollageService::Plan CollageService::plan(const QList<QSizeF> &sizes, double pixelsPerPoint, Layout layout, double gap)
{
    if (!(gap >= 0) || !std::isfinite(gap))
        gap = 0;

    // Where each image goes, in points.
    Plan plan;
    QSizeF canvas;
    if (layout == Layout::horizontal) {
        double tallest = 0;
        for (const QSizeF &s : sizes)
            tallest = std::max(tallest, s.height());
        const double height = std::min(tallest, maximumCommonSide);
        double x = 0;
        for (const QSizeF &s : sizes) {
            const double width = s.width() * height / s.height();
            plan.frames.append(QRectF(x, 0, width, height));
            x += width + gap;
        }
        canvas = QSizeF(x - gap, height);
    } else {
        double widest = 0;
        for (const QSizeF &s : sizes)
            widest = std::max(widest, s.width());
        const double width = std::min(widest, maximumCommonSide);
        double y = 0;
        for (const QSizeF &s : sizes) {
            const double height = s.height() * width / s.width();
            plan.frames.append(QRectF(0, y, width, height));
            y += height + gap;
        }
        canvas = QSizeF(width, y - gap);
    }

    // The sharpest image's density, as long as the result stays within bounds: no side beyond
    // maximumPixelSide, and no more pixels than the editor saves and reopens (the room taken off
    // covers the rounding up of both sides below). Beyond one pixel per point the whole collage,
    // gaps included, is scaled down instead.
    const double longest = std::max(canvas.width(), canvas.height());
    // Rounding w and h up adds fewer than w + h + 1 pixels, which is what the reserve is made of.
    const double pixelBudget = double(maximumImagePixelCount - 2 * maximumPixelSide - 1);
    double density = std::min(
        { pixelsPerPoint, maximumPixelSide / longest, std::sqrt(pixelBudget / (canvas.width() * canvas.height())) });
    // At a density of 0.5, a canvas of 3000x600 points becomes 1500x300 at density 1, with every
    // frame halved to match.
    if (density < 1) {
        const double layoutScale = density;
        density = 1;
        canvas *= layoutScale;
        for (QRectF &frame : plan.frames)
            frame = QRectF(frame.topLeft() * layoutScale, frame.size() * layoutScale);
    }
    plan.density = density;
    // Without the 1e-9, a product such as 1512.0000000001 would round up to 1513 and leave an
    // uncovered column at the edge.
    plan.pixels = QSize(std::clamp(int(std::ceil(canvas.width() * density - 1e-9)), 1, maximumPixelSide),
        std::clamp(int(std::ceil(canvas.height() * density - 1e-9)), 1, maximumPixelSide));
    return plan;
}

std::optional<QImage> CollageService::combine(
    const QList<QImage> &images, Layout layout, double gap, const QColor &background)
{
    QList<QImage> kept;
    QList<QSizeF> sizes;
    // Starts at 1, so the result is never planned below one pixel per point. An image 800 pixels
    // and 400 points wide raises it to 2.
    double pixelsPerPoint = 1;
    for (const QImage &image : images) {
        const QSizeF size = AnnotationStore::pointSize(image);
        if (image.isNull() || !(size.width() > 0 && size.height() > 0))
            continue;
        kept.append(image);
        sizes.append(size);
        pixelsPerPoint = std::max(pixelsPerPoint, double(image.width()) / size.width());
    }
    if (kept.isEmpty())
        return std::nullopt;

    const Plan layoutPlan = plan(sizes, pixelsPerPoint, layout, gap);
    QImage result(layoutPlan.pixels, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return std::nullopt;
    // Set before the painter is made, so that it draws in points and the planned frames fit as
    // they are.
    result.setDevicePixelRatio(layoutPlan.density);
    result.fill(background);
    QPainter painter(&result);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (qsizetype i = 0; i < kept.size(); ++i)
        painter.drawImage(layoutPlan.frames.at(i), kept.at(i));
    painter.end();
    return result;
}

QString CollageService::title()
{
    return QCoreApplication::translate("CollageService", "Collage");
}

} // namespace glimark
