#pragma once

#include <optional>

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QString>
#include <QUuid>

#include "Annotation/AnnotationEnums.h"
#include "Platform/SettingsCatalogue.h"

namespace glimark {

// One mark on an image. One flat record serves every kind: each kind reads only the fields that
// concern it. Positions and lengths are in image points, y downwards; angles in radians from +x
// towards +y. A new mark starts with the drawing settings' defaults.
struct Annotation
{
    QUuid id = QUuid::createUuid();
    AnnotationKind kind = AnnotationKind::arrow;
    QPointF p1;
    QPointF p2;
    QString colorHex = brandHex();
    double lineWidth = 4;
    QString text;
    double fontSize = Setting::defaultTextSize.fallback;
    bool bold = false;
    bool italic = false;
    QString fontName;
    bool filled = false;
    bool doubleHeaded = false;
    ArrowHeadStyle arrowHead = defaultArrowHeadStyle();
    StampKind stamp = defaultStampKind();
    ObscureStyle obscure = defaultObscureStyle();
    double obscureStrength = Setting::defaultObscureStrength.fallback;
    double highlightOpacity = Setting::defaultHighlightOpacity.fallback;
    QList<QPointF> points;
    bool spotEllipse = Setting::defaultSpotlightEllipse.fallback;
    double spotDim = Setting::defaultSpotlightDim.fallback;
    std::optional<QByteArray> imageData;
    std::optional<bool> disc;
    QString stampLabel;
    std::optional<double> tailAngle;
    double tailLength = 34;
    bool curved = false;
    QPointF curveHandle { 0.5, -0.22 };
    double magnification = 2;
    bool magnifierRound = true;

    Annotation() = default;
    Annotation(AnnotationKind kind, QPointF p1, QPointF p2);

    bool showsDisc() const;
    bool isCurvedArrow() const;

    // Field-by-field equality: floats numerically (NaN never equal), texts by canonical equivalence.
    friend bool operator==(const Annotation &a, const Annotation &b);

    // JSON form used inside the document body. Writing fails (nullopt, with `error` set) when a
    // number is not finite; reading fails for a malformed or missing kind/p1/p2 and the other
    // malformed values the tolerant reading rules name.
    std::optional<QJsonObject> toJson(QString *error = nullptr) const;
    static std::optional<Annotation> fromJson(const QJsonObject &object, QString *error = nullptr);
};

// UUIDs travel as 36 upper-case characters; reading also accepts lower case.
QString uuidString(const QUuid &id);
std::optional<QUuid> uuidFromString(const QString &text);

} // namespace glimark
