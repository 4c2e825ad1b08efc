/*
 * Draws the magnifier shown while selecting. Each update() copies a small square of pixels out of
 * the image and derives the colour, position and size texts from it; paintEvent() only draws that
 * stored state. flashCopied() sets a time mark that replaces the hex text until a timer clears it.
 */
#include "Capture/LoupeView.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace glimark {

LoupeView::LoupeView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("captureLoupe"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(kWidth, kHeight);
}

QString LoupeView::toHex(QRgb colour)
{
    // Each channel is padded to two digits, so red 255, green 10, blue 0 gives "#FF0A00".
    return QStringLiteral("#%1%2%3")
        .arg(qRed(colour), 2, 16, QLatin1Char('0'))
        .arg(qGreen(colour), 2, 16, QLatin1Char('0'))
        .arg(qBlue(colour), 2, 16, QLatin1Char('0'))
        .toUpper();
}

void LoupeView::update(const QImage &image, int x, int y, std::optional<QSize> selectionSize)
{
    QImage sample(kSampleSide, kSampleSide, QImage::Format_RGB32);
    if (sample.isNull())
        return;
    sample.fill(Qt::black);
    // The half side is 15 / 2 = 7, so x = 100 samples columns 93 to 107 and the pointer's pixel
    // lands at index 7, the middle.
    const QRect source(x - kSampleSide / 2, y - kSampleSide / 2, kSampleSide, kSampleSide);
    const QRect inside = source.intersected(image.rect());
    if (!inside.isEmpty()) {
        QPainter painter(&sample);
        // The part inside the image keeps its offset in the sample. At x = 2 the source starts at
        // -5, so image column 0 is drawn at sample column 5 and columns 0 to 4 stay black.
        painter.drawImage(inside.topLeft() - source.topLeft(), image, inside);
    }
    m_sample = sample;
    const QRgb centre = sample.pixel(kSampleSide / 2, kSampleSide / 2);
    m_hex = toHex(centre);
    m_swatch = QColor::fromRgb(centre);
    m_position = QStringLiteral("x %1   y %2").arg(x).arg(y);
    if (selectionSize)
        m_size = QStringLiteral("%1 \u00D7 %2 px").arg(selectionSize->width()).arg(selectionSize->height());
    else
        m_size.reset();
    const int wanted = m_size ? kHeightWithSize : kHeight;
    if (height() != wanted)
        resize(kWidth, wanted);
    // Qualified because this class's own update() hides the base class's repaint request.
    QWidget::update();
}

void LoupeView::flashCopied()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    m_copiedAt = now;
    QWidget::update();
    // The captured time tells flashes apart: after a second flash the first timer finds a
    // different mark and leaves it, so the label lasts a full second from the latest one. With
    // this as context, the timer does not fire once the view is destroyed.
    QTimer::singleShot(1000, this, [this, now] {
        if (m_copiedAt == now) {
            m_copiedAt.reset();
            QWidget::update();
        }
    });
}

void LoupeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-point inset puts the one-point border on pixel centres and keeps it inside the
    // widget.
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(255, 255, 255, 64), 1));
    painter.setBrush(QColor(20, 20, 20, 230));
    painter.drawRoundedRect(bounds, 10, 10);

    const QRectF grid(6, 6, kGridSide, kGridSide);
    // Saved so that the rounded clip ends with the grid; the text below would otherwise be cut
    // away.
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(grid, 6, 6);
    painter.setClipPath(clip);
    // Without smoothing, each sampled pixel is scaled to a sharp 8 × 8 block (120 / 15).
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(grid, m_sample);
    painter.setPen(QPen(QColor(128, 128, 128, 89), 0.5));
    for (int i = 1; i < kSampleSide; ++i) {
        const qreal offset = i * 8.0;
        painter.drawLine(QPointF(grid.left() + offset, grid.top()), QPointF(grid.left() + offset, grid.bottom()));
        painter.drawLine(QPointF(grid.left(), grid.top() + offset), QPointF(grid.right(), grid.top() + offset));
    }
    painter.restore();

    // The middle cell has index 7, so it starts 7 × 8 = 56 points into the grid. A black frame
    // around a white one keeps it visible on light and dark pixels.
    const QRectF centre(grid.left() + 56, grid.top() + 56, 8, 8);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(centre.adjusted(-1, -1, 1, 1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(centre);

    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(11);
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QColor strong = Qt::white;
    const QColor soft(255, 255, 255, 178);
    // First text row under the grid; rows are 16 points apart.
    const qreal row = grid.bottom() + 6;
    const qreal line = metrics.height();

    painter.setPen(QPen(QColor(255, 255, 255, 128), 1));
    painter.setBrush(m_swatch);
    painter.drawRoundedRect(QRectF(7, row + (line - 11) / 2, 11, 11), 2, 2);

    painter.setPen(strong);
    // The swatch keeps showing the colour while the label reads as copied. Before the first
    // update() there is no hex code, so the label is empty and the key hint below is left out.
    const QString colourLabel = m_copiedAt ? tr("Copied") : m_hex.value_or(QString());
    painter.drawText(QRectF(24, row, width() - 30, line), Qt::AlignLeft | Qt::AlignVCenter, colourLabel);
    if (m_hex) {
        const qreal w = metrics.horizontalAdvance(QStringLiteral("C"));
        // The key box is w + 8 wide, so its right edge lies 7 points from the widget's edge,
        // matching the left margin.
        const qreal x = width() - 6 - w - 9;
        painter.setPen(QPen(QColor(255, 255, 255, 115), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(x, row + (line - 14) / 2, w + 8, 14), 3, 3);
        painter.setPen(soft);
        painter.drawText(QRectF(x + 4, row, w, line), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("C"));
    }
    painter.setPen(soft);
    painter.drawText(QRectF(7, row + 16, width() - 14, line), Qt::AlignLeft | Qt::AlignVCenter, m_position);
    // This third row needs the taller height that update() sets whenever a size is given.
    if (m_size) {
        painter.setPen(strong);
        painter.drawText(QRectF(7, row + 32, width() - 14, line), Qt::AlignLeft | Qt::AlignVCenter, *m_size);
    }
}

} // namespace glimark
