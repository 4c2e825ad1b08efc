#pragma once

#include <optional>

#include <QDialog>
#include <QFutureWatcher>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QSizeF>

#include "Editing/AnnotationStore.h"

class QLabel;
class QSlider;

namespace glimark {

class Settings;
class SharpenPreviewTile;

// The Sharpen Image sheet: Before and After tiles cut from the most detailed part of the image, an
// amount from 1 to 100 and Cancel/Sharpen. The store sharpens; the sheet previews on a small crop
// and remembers the last amount under `Setting::sharpenAmount`. The editor opens it window-modal
// (QDialog::open) while the store's isSharpening is set; it closes when the flag is cleared and
// clears it however it closes.
class SharpenView : public QDialog
{
    Q_OBJECT

public:
    static constexpr QSizeF previewSize { 150, 120 };
    static constexpr int sheetWidth = 360;
    static constexpr int defaultAmount = 50;

    // Reads the remembered amount from `settings`, which "Sharpen" also writes.
    SharpenView(AnnotationStore *store, Settings &settings, QWidget *parent = nullptr);
    ~SharpenView() override;

    // The remembered amount as the slider takes it: 50 when nothing usable is stored (missing, not a
    // number, 0 or less), otherwise rounded and kept within 1…100.
    static int storedAmount(const Settings &settings);

    int amount() const;
    void setAmount(int amount);
    // The slider's value text, "50 %".
    static QString amountText(int amount);

    std::optional<QImage> before() const { return m_before; }
    std::optional<QImage> after() const { return m_after; }
    // True until the Before crop has been cut (it is cut off the GUI thread for large images).
    bool isPreparing() const { return m_preparing; }

    // Stores the amount, sharpens the store's image and closes the sheet.
    void commit();

    // ---- The most detailed region ----------------------------------------------------------------

    // How the image is searched: a grey copy `gridSize` cells (128 wide), windows of `windowSize`
    // cells moved by `step`, and the crop's size in pixels.
    struct DetailScan
    {
        QSize gridSize;
        QSize windowSize;
        int step = 1;
        QSizeF cropPixels;
        double cellsPerPixel = 0;
    };
    static constexpr int gridWidth = 128;

    // The scan for an image of `pixels` at `pixelsPerPoint`, looking for a crop of `size` points.
    static DetailScan detailScan(QSize pixels, double pixelsPerPoint, QSizeF size);
    // The pixel rectangle of the image's most detailed region of `size` points: the window with the
    // greatest sum of neighbour differences (the top-most, then left-most among equals), rounded
    // outwards to whole pixels and moved inside the image. Empty for an image without pixels.
    static QRect detailRegion(const QImage &image, QSizeF size);
    // That region cut out, at the image's own pixels per point; none when there is nothing to cut.
    static std::optional<QImage> detailCrop(const QImage &image, QSizeF size);

private:
    void beforeReady(std::optional<QImage> crop);
    void refreshAfter();

    QPointer<AnnotationStore> m_store;
    Settings &m_settings;
    std::optional<QImage> m_before;
    std::optional<QImage> m_after;
    int m_previewedAmount = 0;
    bool m_preparing = false;
    QFutureWatcher<std::optional<QImage>> m_beforeWatcher;

    QSlider *m_slider = nullptr;
    QLabel *m_valueLabel = nullptr;
    SharpenPreviewTile *m_beforeTile = nullptr;
    SharpenPreviewTile *m_afterTile = nullptr;
};

} // namespace glimark
