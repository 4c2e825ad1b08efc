#pragma once

#include <optional>

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPointF>
#include <QString>

namespace glimark {

enum class WatermarkKind { text, image };

// Where a watermark sits on the canvas: nine placed spots or tiled across it.
enum class WatermarkPosition { topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight, tile };

QString rawValue(WatermarkKind kind);
QString rawValue(WatermarkPosition position);
std::optional<WatermarkKind> watermarkKindFromRaw(const QString &raw);
std::optional<WatermarkPosition> watermarkPositionFromRaw(const QString &raw);

// Localized label ("Top left", …, "Tile").
QString label(WatermarkPosition position);
// Unit anchor on the canvas: (0, 0) top-left, (1, 1) bottom-right; tile is the centre.
QPointF anchor(WatermarkPosition position);
// The nine placed positions, row by row (no tile).
const QList<WatermarkPosition> &watermarkPositionGrid();

// A line of text or a logo laid over a capture. Text and logo live side by side: switching the
// kind keeps the other.
struct Watermark
{
    WatermarkKind kind = WatermarkKind::text;
    QString text; // as typed, not trimmed
    std::optional<QByteArray> imageData; // PNG bytes of the logo
    QString colorHex = QStringLiteral("#FFFFFF");
    WatermarkPosition position = WatermarkPosition::bottomRight;
    double opacity = 0.6; // 0.1 … 1 once decoded
    double size = 0.2; // fraction of the canvas, 0.05 … 0.6 once decoded

    static constexpr double kMinOpacity = 0.1;
    static constexpr double kMaxOpacity = 1;
    static constexpr double kMinSize = 0.05;
    static constexpr double kMaxSize = 0.6;
    // Longer side of the logo copy, in pixels.
    static constexpr int kMaxLogoPixels = 1024;

    // Whether it would show anything: non-blank text, or logo bytes present (even empty ones).
    bool isVisible() const;

    friend bool operator==(const Watermark &, const Watermark &) = default;

    // "imageData" is left out when there is no logo.
    QJsonObject toJson() const;
    // Tolerant like FrameStyle::fromJson; only a non-object fails.
    static std::optional<Watermark> fromJson(const QJsonValue &value);
};

} // namespace glimark
