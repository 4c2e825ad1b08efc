#include "Editor/SharpenView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "Editor/SheetButtons.h"
#include "Platform/Settings.h"
#include "Render/DrawingSupport.h"
#include "Widgets/SecondaryText.h"

namespace glimark {

namespace {

// Larger images are searched off the GUI thread: the scan reads every pixel, some 25 ms for a 5K
// capture and twice that for 8K (bench/sheets), enough to make the sheet stutter as it opens.
constexpr qint64 kSynchronousPixels = qint64(10) * 1000 * 1000;

// A grid taller than this (a strip of an image hundreds of times taller than wide) is not built;
// the centre of the image is previewed instead.
constexpr int kMaximumGridHeight = 16384;

qint64 roundHalfAway(double value)
{
    return std::llround(value);
}

// The image shrunk to the grid, as grey values composited over black (transparent parts count as
// dark, as they would drawn into a zero-filled grey buffer). Each cell is the mean of the pixels
// that fall in it: one pass over the image, where a general smooth scaling of tens of megapixels
// takes a large fraction of a second. Empty when it cannot be made.
std::vector<int> greyGrid(const QImage &image, QSize grid)
{
    const int gw = grid.width();
    const int gh = grid.height();
    if (gh > kMaximumGridHeight || gw <= 0 || gh <= 0)
        return {};
    std::vector<int> grey(size_t(gw) * size_t(gh));

    if (image.width() < gw || image.height() < gh) {
        // Fewer pixels than cells: stretch the image over the grid instead.
        QImage source = image;
        source.setDevicePixelRatio(1);
        const QImage stretched = source.scaled(grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (stretched.size() != grid)
            return {};
        for (int y = 0; y < gh; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(stretched.constScanLine(y));
            for (int x = 0; x < gw; ++x)
                grey[size_t(y) * gw + x] = qGray(row[x]);
        }
        return grey;
    }

    const QImage source
        = (image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32)
        ? image
        : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (source.isNull())
        return {};
    const int width = source.width();
    const int height = source.height();
    std::vector<int> cellOfColumn(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        cellOfColumn[size_t(x)] = int(qint64(x) * gw / width);
    std::vector<qint64> sums(size_t(gw) * size_t(gh), 0);
    std::vector<qint64> counts(size_t(gw) * size_t(gh), 0);
    for (int y = 0; y < height; ++y) {
        const size_t cellRow = size_t(qint64(y) * gh / height) * size_t(gw);
        const auto *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const size_t cell = cellRow + size_t(cellOfColumn[size_t(x)]);
            sums[cell] += qGray(row[x]);
            ++counts[cell];
        }
    }
    for (size_t i = 0; i < grey.size(); ++i)
        grey[i] = counts[i] > 0 ? int((sums[i] + counts[i] / 2) / counts[i]) : 0;
    return grey;
}

} // namespace

// One preview: the image at its own size in the middle of a rounded 150 × 120 area (grey while
// there is none), with its label underneath.
class SharpenPreviewTile : public QWidget
{
public:
    SharpenPreviewTile(const QString &label, QWidget *parent)
        : QWidget(parent)
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        m_area = new Area(this);
        column->addWidget(m_area);
        auto *caption = new QLabel(label, this);
        caption->setFont(scaledFont(font(), 10.0 / 13.0, false));
        SecondaryText::apply(caption);
        column->addWidget(caption);
    }

    void setImage(const std::optional<QImage> &image)
    {
        m_area->image = image;
        m_area->update();
    }

private:
    class Area : public QWidget
    {
    public:
        explicit Area(QWidget *parent)
            : QWidget(parent)
        {
            setFixedSize(SharpenView::previewSize.toSize());
        }

        std::optional<QImage> image;

    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter painter(this);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            const QRectF bounds = rect();
            const QPainterPath plate = Drawing::continuousRoundedRect(bounds, 4);
            painter.save();
            painter.setClipPath(plate);
            if (image && !image->isNull()) {
                const QSizeF size = image->deviceIndependentSize();
                painter.drawImage(
                    QPointF((bounds.width() - size.width()) / 2, (bounds.height() - size.height()) / 2), *image);
            } else {
                painter.fillRect(bounds, QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.15f));
            }
            painter.restore();
            // The border lies inside the area's edge.
            painter.strokePath(Drawing::continuousRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), 3.5),
                Drawing::pen(QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.35f), 1, Qt::FlatCap, Qt::MiterJoin));
        }
    };

    Area *m_area = nullptr;
};

SharpenView::SharpenView(AnnotationStore *store, Settings &settings, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("sharpenSheet"));
    setWindowTitle(tr("Sharpen Image"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);

    auto *title = new QLabel(tr("Sharpen Image"), this);
    title->setFont(scaledFont(font(), 1.0, true));
    column->addWidget(title);

    auto *previews = new QHBoxLayout;
    previews->setSpacing(12);
    m_beforeTile = new SharpenPreviewTile(tr("Before"), this);
    m_beforeTile->setObjectName(QStringLiteral("beforeTile"));
    m_afterTile = new SharpenPreviewTile(tr("After"), this);
    m_afterTile->setObjectName(QStringLiteral("afterTile"));
    previews->addWidget(m_beforeTile);
    previews->addWidget(m_afterTile);
    previews->addStretch(1);
    column->addLayout(previews);

    auto *amountRow = new QHBoxLayout;
    amountRow->setSpacing(10);
    auto *amountLabel = new QLabel(tr("Amount"), this);
    amountLabel->setFont(scaledFont(font(), 12.0 / 13.0, false));
    amountRow->addWidget(amountLabel);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("amountSlider"));
    m_slider->setRange(1, 100);
    m_slider->setAccessibleName(tr("Amount"));
    amountLabel->setBuddy(m_slider);
    amountRow->addWidget(m_slider, 1);
    m_valueLabel = new QLabel(this);
    m_valueLabel->setObjectName(QStringLiteral("amountValue"));
    m_valueLabel->setFont(scaledFont(font(), 12.0 / 13.0, false));
    m_valueLabel->setFixedWidth(44);
    m_valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    amountRow->addWidget(m_valueLabel);
    column->addLayout(amountRow);

    auto *sharpen = addSheetButtons(this, column, tr("Sharpen"), QStringLiteral("sharpenButton"));
    connect(sharpen, &QPushButton::clicked, this, &SharpenView::commit);

    setFixedWidth(sheetWidth);
    setFixedHeight(sizeHint().height());

    m_slider->setValue(storedAmount(m_settings));
    m_valueLabel->setText(amountText(m_slider->value()));
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        m_valueLabel->setText(amountText(value));
        m_slider->setAccessibleDescription(amountText(value));
        refreshAfter();
    });
    m_slider->setAccessibleDescription(amountText(m_slider->value()));

    if (m_store) {
        connect(m_store, &AnnotationStore::changed, this, [this](AnnotationStore::Property property) {
            if (property == AnnotationStore::Property::isSharpening && !m_store->isSharpening() && isVisible())
                reject();
        });
        connect(this, &QDialog::finished, this, [this] {
            if (m_store && m_store->isSharpening())
                m_store->setSharpening(false);
        });

        const QImage image = m_store->image();
        if (qint64(image.width()) * image.height() <= kSynchronousPixels) {
            beforeReady(detailCrop(image, previewSize));
        } else {
            m_preparing = true;
            connect(&m_beforeWatcher, &QFutureWatcher<std::optional<QImage>>::finished, this,
                [this] { beforeReady(m_beforeWatcher.result()); });
            m_beforeWatcher.setFuture(QtConcurrent::run([image] { return detailCrop(image, previewSize); }));
        }
    }
}

SharpenView::~SharpenView()
{
    // The search holds only its own copy of the image; let it finish rather than leave it running
    // into a destroyed watcher.
    m_beforeWatcher.waitForFinished();
}

int SharpenView::storedAmount(const Settings &settings)
{
    const std::optional<double> stored = settings.storedDouble(Setting::sharpenAmount);
    if (!stored || std::isnan(*stored) || !(*stored > 0))
        return defaultAmount;
    // A value from an edited or foreign settings file may lie anywhere; the slider shows 1…100.
    return int(std::clamp<double>(std::round(std::min(*stored, 1000.0)), 1, 100));
}

int SharpenView::amount() const
{
    return m_slider->value();
}

void SharpenView::setAmount(int amount)
{
    m_slider->setValue(amount);
}

QString SharpenView::amountText(int amount)
{
    return QString::number(amount) + QStringLiteral(" %");
}

void SharpenView::beforeReady(std::optional<QImage> crop)
{
    m_preparing = false;
    m_before = std::move(crop);
    m_beforeTile->setImage(m_before);
    m_previewedAmount = 0;
    refreshAfter();
}

void SharpenView::refreshAfter()
{
    if (!m_before || m_preparing)
        return;
    const int value = amount();
    if (value == m_previewedAmount)
        return;
    m_previewedAmount = value;
    m_after = AnnotationStore::sharpened(*m_before, value / 100.0);
    m_afterTile->setImage(m_after);
}

void SharpenView::commit()
{
    const int value = amount();
    m_settings.setValue(Setting::sharpenAmount, double(value));
    if (m_store)
        m_store->sharpen(value / 100.0);
    accept(); // clears isSharpening
}

// ---- The most detailed region --------------------------------------------------------------------

SharpenView::DetailScan SharpenView::detailScan(QSize pixels, double pixelsPerPoint, QSizeF size)
{
    DetailScan scan;
    if (pixels.width() <= 0 || pixels.height() <= 0)
        return scan;
    scan.cropPixels = QSizeF(std::min(size.width() * pixelsPerPoint, double(pixels.width())),
        std::min(size.height() * pixelsPerPoint, double(pixels.height())));
    const qint64 gridHeight = std::max<qint64>(roundHalfAway(double(pixels.height()) / pixels.width() * gridWidth), 1);
    scan.gridSize = QSize(gridWidth, int(std::min<qint64>(gridHeight, std::numeric_limits<int>::max())));
    scan.cellsPerPixel = double(gridWidth) / pixels.width();
    // Whole cells only: the fraction of a cell is cut off.
    const double cellsWide = std::floor(scan.cropPixels.width() * scan.cellsPerPixel);
    const double cellsHigh = std::floor(scan.cropPixels.height() * scan.cellsPerPixel);
    const int windowWidth = std::max(int(std::min<double>(gridWidth, cellsWide)), 1);
    const int windowHeight = std::max(int(std::min<double>(scan.gridSize.height(), cellsHigh)), 1);
    scan.windowSize = QSize(windowWidth, windowHeight);
    scan.step = std::max(std::min(windowWidth, windowHeight) / 4, 1);
    return scan;
}

QRect SharpenView::detailRegion(const QImage &image, QSizeF size)
{
    if (image.isNull())
        return {};
    const double pointWidth = AnnotationStore::pointSize(image).width();
    if (!(pointWidth > 0))
        return {};
    const QSize pixels = image.size();
    const double ppp = pixels.width() / pointWidth;
    const DetailScan scan = detailScan(pixels, ppp, size);

    QRectF region;
    const std::vector<int> grey = greyGrid(image, scan.gridSize);
    if (!grey.empty()) {
        const int gw = scan.gridSize.width();
        const int gh = scan.gridSize.height();
        // Summed-area table of the detail (absolute differences to the right and lower neighbour;
        // the last column and row have none), so every window's score is four look-ups.
        std::vector<qint64> sums(size_t(gw + 1) * size_t(gh + 1), 0);
        const auto at = [gw](int x, int y) { return size_t(y) * size_t(gw + 1) + size_t(x); };
        for (int y = 0; y < gh; ++y) {
            qint64 rowSum = 0;
            for (int x = 0; x < gw; ++x) {
                int detail = 0;
                if (x < gw - 1 && y < gh - 1) {
                    const int g = grey[size_t(y) * gw + x];
                    detail = std::abs(g - grey[size_t(y) * gw + x + 1]) + std::abs(g - grey[size_t(y + 1) * gw + x]);
                }
                rowSum += detail;
                sums[at(x + 1, y + 1)] = sums[at(x + 1, y)] + rowSum;
            }
        }
        const int winW = scan.windowSize.width();
        const int winH = scan.windowSize.height();
        qint64 best = -1;
        QPoint bestCell(0, 0);
        for (int y = 0; y <= gh - winH; y += scan.step) {
            for (int x = 0; x <= gw - winW; x += scan.step) {
                const qint64 score
                    = sums[at(x + winW, y + winH)] - sums[at(x, y + winH)] - sums[at(x + winW, y)] + sums[at(x, y)];
                if (score > best) {
                    best = score;
                    bestCell = QPoint(x, y);
                }
            }
        }
        // Cells back to pixels as cell × width / 128: exact, where dividing by the cells per pixel
        // could land a hair past a whole pixel and widen the crop by one.
        region = QRectF(double(bestCell.x()) * pixels.width() / gw, double(bestCell.y()) * pixels.width() / gw,
            scan.cropPixels.width(), scan.cropPixels.height());
    } else {
        region = QRectF((pixels.width() - scan.cropPixels.width()) * 0.5,
            (pixels.height() - scan.cropPixels.height()) * 0.5, scan.cropPixels.width(), scan.cropPixels.height());
    }

    // Outwards to whole pixels, then back inside the image.
    const int left = int(std::floor(region.left()));
    const int top = int(std::floor(region.top()));
    const int width = int(std::ceil(region.right())) - left;
    const int height = int(std::ceil(region.bottom())) - top;
    const int x = std::min(std::max(left, 0), pixels.width() - width);
    const int y = std::min(std::max(top, 0), pixels.height() - height);
    return QRect(x, y, width, height).intersected(image.rect());
}

std::optional<QImage> SharpenView::detailCrop(const QImage &image, QSizeF size)
{
    const QRect region = detailRegion(image, size);
    if (region.isEmpty())
        return std::nullopt;
    QImage cut = image.copy(region);
    if (cut.isNull())
        return std::nullopt;
    cut.setDevicePixelRatio(image.devicePixelRatio());
    return cut;
}

} // namespace glimark
