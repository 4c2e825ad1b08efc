#pragma once

#include <optional>

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QWidget>

namespace glimark {

// The magnifier of the selection overlay: the 15 × 15 pixels around the pointer at 8 points
// each, the centre pixel's colour as a hex code, the pointer's pixel position and the
// selection's size in pixels. Never takes the mouse.
class LoupeView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 132;
    static constexpr int kHeight = 170;
    static constexpr int kHeightWithSize = 186;
    static constexpr int kGridSide = 120;
    static constexpr int kSampleSide = 15;

    explicit LoupeView(QWidget *parent = nullptr);

    // Resamples around pixel (x, y) of `image` (pixels outside it are black).
    void update(const QImage &image, int x, int y, std::optional<QSize> selectionSize);
    // "#RRGGBB" of the colour in the middle.
    static QString toHex(QRgb colour);

    QImage sample() const { return m_sample; }
    std::optional<QString> hex() const { return m_hex; }
    QString position() const { return m_position; }
    std::optional<QString> sizeText() const { return m_size; }
    bool showsCopied() const { return m_copiedAt.has_value(); }

    // "Copied" in place of the hex code for a second.
    void flashCopied();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_sample;
    std::optional<QString> m_hex;
    QColor m_swatch = Qt::transparent;
    QString m_position;
    std::optional<QString> m_size;
    std::optional<qint64> m_copiedAt;
};

} // namespace glimark
