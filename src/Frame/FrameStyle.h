#pragma once

#include <optional>

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include "Annotation/AnnotationEnums.h"

namespace glimark {

// What fills the area around a framed image. Stored as its raw string (the case name).
enum class FrameBackgroundKind { gradient, solid, transparent };

QString rawValue(FrameBackgroundKind kind);
std::optional<FrameBackgroundKind> frameBackgroundKindFromRaw(const QString &raw);

// The presentation frame around an image. Colours stay set whatever the background kind, so
// switching back restores them.
struct FrameStyle
{
    // One gradient preset of the frame options.
    struct Gradient
    {
        QString id;
        QStringList colors;

        // Localized display name by id; unknown ids read as "Mist".
        QString name() const;
        friend bool operator==(const Gradient &, const Gradient &) = default;
    };

    FrameBackgroundKind background = FrameBackgroundKind::gradient;
    QStringList gradientColors { QStringLiteral("#FF4D6D"), QStringLiteral("#D6174F") };
    QString solidHex = QStringLiteral("#FFFFFF");
    double padding = 0.08; // fraction of sqrt(image area)
    double cornerRadius = 10; // points
    double shadow = 0.5; // 0 = none … 1
    CropAspect aspect = CropAspect::free;

    static constexpr double kMaxPadding = 0.3;
    static constexpr double kMaxCornerRadius = 40;
    static constexpr double kMaxShadow = 1;

    static const QList<Gradient> &gradients();
    static const QStringList &solids();

    friend bool operator==(const FrameStyle &, const FrameStyle &) = default;

    // All seven keys, enumerations as raw strings.
    QJsonObject toJson() const;
    // Tolerant: any JSON object decodes (bad fields keep their defaults, numbers are clamped);
    // anything that is not an object fails.
    static std::optional<FrameStyle> fromJson(const QJsonValue &value);
};

} // namespace glimark
