/*
 * Checks what a history tile writes when it is too narrow, by reading the texts rather than
 * comparing pixels. The tile paints through an ordinary QPainter onto a recording device, whose
 * engine appends each text item to a list and drops all other drawing. The test joins the list and
 * examines the title and the shortened subtitle.
 */
#include "Start/HistoryTile.h"

#include <gtest/gtest.h>

#include <QPaintEngine>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTextItem>

#include "Start/HistoryListModel.h"

namespace glimark {
namespace {

// A paint device that keeps the texts drawn on it, so a test reads what a tile shows.
class TextRecorder : public QPaintDevice
{
public:
    // In drawing order, which the test relies on to tell the title from the subtitle.
    QStringList texts;

    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    // Fixed answers keep the font sizes independent of the screen the test runs on: 96 dots per
    // inch and a pixel ratio of 1.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 600;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt wants this ratio as an integer multiplied by its own scale, so a ratio of 1 is
            // the scale itself.
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(TextRecorder &device)
            : m_device(device)
        { }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override { }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        void drawPath(const QPainterPath &) override { }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override { }
        void drawTextItem(const QPointF &, const QTextItem &item) override { m_device.texts.append(item.text()); }
        Type type() const override { return User; }

    private:
        TextRecorder &m_device;
    };
    // Mutable because paintEngine() is const but has to return a pointer through which the engine
    // can be changed.
    mutable Engine m_engine { *this };
};

// A tile too narrow for its whole subtitle cuts the date, never the pixel size.
TEST(HistoryTilePaint, ANarrowTileCutsTheDate_AndKeepsThePixelSizeWhole)
{
    const QString size = QStringLiteral(" \u00B7 1920 \u00D7 1080 px");
    const QString date = QStringLiteral("Wednesday, December 5, 2026 at 10:00:00 AM");
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("Screenshot"), Qt::DisplayRole);
    model.setData(model.index(0, 0), QString(date + size), HistoryListModel::SubtitleRole);

    HistoryTile tile;
    QStyleOptionViewItem option;
    option.font = QFont();
    option.rect = QRect(0, 0, 172, HistoryTile::heightFor(172, option.font));
    QFont small = option.font;
    // Repeats the tile's smaller subtitle size for measuring. If the tile's factor changes, this
    // one has to follow.
    small.setPointSizeF(option.font.pointSizeF() * 0.85);
    // The test proves nothing unless the full subtitle is wider than the 172 pixel tile.
    ASSERT_GT(QFontMetrics(small).horizontalAdvance(QString(date + size)), option.rect.width())
        << "the whole text fits";

    TextRecorder recorder;
    {
        QPainter painter(&recorder);
        tile.paint(&painter, option, model.index(0, 0));
    }
    // A run of text may be drawn in pieces (one per font), the title first.
    const QString drawn = recorder.texts.join(QString());
    ASSERT_TRUE(drawn.startsWith(QStringLiteral("Screenshot"))) << drawn.toStdString();
    // "Screenshot" has 10 letters, so the rest is the subtitle.
    const QString shown = drawn.mid(10);
    EXPECT_TRUE(shown.endsWith(size)) << shown.toStdString();
    // The ellipsis shows that the date was cut, not merely left out.
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    // The shortened text must fit in 168 pixels, the tile's width less 4.
    EXPECT_LE(QFontMetrics(small).horizontalAdvance(shown), option.rect.width() - 4);
}

} // namespace
} // namespace glimark
