/*
 * Checks frame geometry and the JSON form of frame styles and watermarks against fixed expected
 * values. JSON literals pass through a small parser into fromJson, and the tests compare the
 * decoded fields with clamped values, defaults or a freshly constructed object. Layout cases go
 * through a shared helper that compares canvas size and image rectangle. The tests share no state
 * and can run in any order, but the literal defaults and key counts have to change together with
 * the types they describe.
 */
#include "Frame/FrameLayout.h"
#include "Frame/FrameStyle.h"
#include "Frame/Watermark.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace glimark {
namespace {

// The expectation is not fatal: a malformed literal is reported, but the document is then null and
// the function goes on to return an empty object, which the caller decodes as if every field were
// missing.
QJsonValue parse(const char *json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// A failure is reported at the helper's own lines, so callers that loop over cases need a
// SCOPED_TRACE to tell which one broke. The tolerance absorbs rounding in the division and
// snapping, far below one pixel.
void expectLayout(const FrameLayout &layout, QSizeF canvas, QRectF image)
{
    EXPECT_NEAR(layout.canvasSize.width(), canvas.width(), 1e-9);
    EXPECT_NEAR(layout.canvasSize.height(), canvas.height(), 1e-9);
    EXPECT_NEAR(layout.imageRect.x(), image.x(), 1e-9);
    EXPECT_NEAR(layout.imageRect.y(), image.y(), 1e-9);
    EXPECT_NEAR(layout.imageRect.width(), image.width(), 1e-9);
    EXPECT_NEAR(layout.imageRect.height(), image.height(), 1e-9);
}

FrameStyle frameWith(double padding, CropAspect aspect)
{
    FrameStyle style;
    style.padding = padding;
    style.aspect = aspect;
    return style;
}

TEST(FrameLayoutTest, SnapsCanvasUpAndImageOriginDownToWholePixels)
{
    struct Case
    {
        QSizeF image;
        double padding;
        CropAspect aspect;
        double scale;
        QSizeF canvas;
        QPointF origin;
    };
    // The margins fit padding times the square root of the image's area: 0.08 * sqrt(800 * 600) is
    // about 55.43, so the canvas is 910.85 x 710.85, snapped up to 911 x 711. The image is centred
    // in the snapped canvas, (911 - 800) / 2 = 55.5, which scale 2 can hold as a half point and
    // scale 1 lowers to 55. For 16:9 the height stays and the width grows to 711 * 16 / 9 = 1264,
    // giving x = (1264 - 800) / 2 = 232.
    const Case cases[] = {
        { { 800, 600 }, 0.08, CropAspect::free, 2, { 911, 711 }, { 55.5, 55.5 } },
        { { 800, 600 }, 0.08, CropAspect::r16x9, 2, { 1264, 711 }, { 232, 55.5 } },
        { { 800, 600 }, 0.08, CropAspect::r16x9, 1, { 1264, 711 }, { 232, 55 } },
        // Scales below 1 (or none at all) snap to whole points.
        { { 800, 600 }, 0.08, CropAspect::free, 0.5, { 911, 711 }, { 55, 55 } },
        { { 800, 600 }, 0.08, CropAspect::free, 0, { 911, 711 }, { 55, 55 } },
        // No padding: the canvas is the image.
        { { 800, 600 }, 0, CropAspect::free, 2, { 800, 600 }, { 0, 0 } },
        // A ratio the content already has keeps its height; the square grows the short side.
        { { 400, 300 }, 0, CropAspect::r4x3, 1, { 400, 300 }, { 0, 0 } },
        { { 400, 300 }, 0, CropAspect::square, 1, { 400, 400 }, { 0, 50 } },
        { { 300, 400 }, 0, CropAspect::square, 1, { 400, 400 }, { 50, 0 } },
        { { 400, 300 }, 0, CropAspect::r9x16, 1, { 400, 712 }, { 0, 206 } }, // 711.1 tall, snapped up
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.image.width() << "x" << c.image.height() << " scale " << c.scale);
        const FrameLayout layout(c.image, frameWith(c.padding, c.aspect), c.scale);
        expectLayout(layout, c.canvas, QRectF(c.origin, c.image));
    }
}

TEST(FrameLayoutTest, WithoutFrameOrArea_IsTheImageItself)
{
    // A large padding and a different ratio would visibly alter the result if they were applied,
    // so an unchanged size shows that the style was ignored. A zero or negative side is handed
    // back as it came, not raised to zero.
    const FrameStyle heavy = frameWith(0.3, CropAspect::r16x9);
    expectLayout(FrameLayout({ 800, 600 }, std::nullopt, 2), { 800, 600 }, { 0, 0, 800, 600 });
    expectLayout(FrameLayout({ 0, 600 }, heavy, 2), { 0, 600 }, { 0, 0, 0, 600 });
    expectLayout(FrameLayout({ 800, 0 }, heavy, 2), { 800, 0 }, { 0, 0, 800, 0 });
    expectLayout(FrameLayout({ -5, 10 }, heavy, 2), { -5, 10 }, { 0, 0, -5, 10 });
}

TEST(FrameStyleJsonTest, DecodingClampsAndKeepsDefaultsForBadFields)
{
    struct Case
    {
        const char *json;
        double padding;
        double cornerRadius;
        double shadow;
    };
    // The accepted ranges are 0 to 0.3 for padding, 0 to 40 for the radius and 0 to 1 for the
    // shadow; the third case sits on the upper ends, which must pass unchanged. In the fifth, the
    // string "0.2" is not parsed as a number and true does not become 1, so the defaults stay.
    const Case cases[] = {
        { R"({"padding":5,"cornerRadius":-3,"shadow":2})", 0.3, 0, 1 },
        { R"({"padding":-1,"cornerRadius":41,"shadow":-0.5})", 0, 40, 0 },
        { R"({"padding":0.3,"cornerRadius":40,"shadow":1})", 0.3, 40, 1 },
        { R"({"padding":0.12,"cornerRadius":7.5,"shadow":0.25})", 0.12, 7.5, 0.25 },
        { R"({"padding":"0.2","cornerRadius":null,"shadow":true})", 0.08, 10, 0.5 },
        { R"({})", 0.08, 10, 0.5 },
    };
    for (const Case &c : cases) {
        const auto style = FrameStyle::fromJson(parse(c.json));
        // Fatal, because the lines below dereference the optional; it also ends the test, so later
        // cases do not run.
        ASSERT_TRUE(style.has_value()) << c.json;
        EXPECT_DOUBLE_EQ(style->padding, c.padding) << c.json;
        EXPECT_DOUBLE_EQ(style->cornerRadius, c.cornerRadius) << c.json;
        EXPECT_DOUBLE_EQ(style->shadow, c.shadow) << c.json;
    }

    // Compares against a default style changed in just these three fields, so whatever the JSON
    // leaves out is expected at its default.
    const auto clamped = FrameStyle::fromJson(parse(R"({"padding":5,"cornerRadius":-3,"shadow":2})"));
    FrameStyle expected;
    expected.padding = 0.3;
    expected.cornerRadius = 0;
    expected.shadow = 1;
    EXPECT_EQ(*clamped, expected);
}

TEST(FrameStyleJsonTest, UnknownEnumsAndEmptyColours_FallBackFieldByField)
{
    // An empty colour list counts as a bad field, like an unknown enum name, since a gradient
    // needs colours to draw. The valid solidHex and padding show that decoding carries on past the
    // bad ones.
    const auto style = FrameStyle::fromJson(
        parse(R"({"background":"plaid","aspect":"r2x1","gradientColors":[],"solidHex":"#123456","padding":0.2})"));
    ASSERT_TRUE(style.has_value());
    EXPECT_EQ(style->background, FrameBackgroundKind::gradient);
    EXPECT_EQ(style->aspect, CropAspect::free);
    EXPECT_EQ(style->gradientColors, FrameStyle().gradientColors);
    EXPECT_EQ(style->solidHex, QStringLiteral("#123456"));
    EXPECT_DOUBLE_EQ(style->padding, 0.2);

    EXPECT_FALSE(FrameStyle::fromJson(parse("[1,2]")).has_value());
    // Built directly because QJsonDocument takes just an array or an object at the top level, so
    // parse() could not produce a bare string.
    EXPECT_FALSE(FrameStyle::fromJson(QJsonValue(QStringLiteral("frame"))).has_value());
}

TEST(FrameStyleJsonTest, RoundTripsEveryField)
{
    // The numbers lie inside the decoder's ranges, otherwise clamping would break the round trip,
    // and they differ from the defaults, so a field dropped on the way would show.
    FrameStyle style;
    style.background = FrameBackgroundKind::transparent;
    style.gradientColors = { QStringLiteral("#000000"), QStringLiteral("#111111"), QStringLiteral("#222222") };
    style.solidHex = QStringLiteral("#E5E5EA");
    style.padding = 0.15;
    style.cornerRadius = 22;
    style.shadow = 0.8;
    style.aspect = CropAspect::r3x4;
    const QJsonObject json = style.toJson();
    // One key for each field set above. A new field in the JSON needs a value there as well as a
    // higher count here.
    EXPECT_EQ(json.size(), 7);
    EXPECT_EQ(json.value(u"aspect").toString(), QStringLiteral("r3x4"));
    EXPECT_EQ(json.value(u"background").toString(), QStringLiteral("transparent"));
    // An empty optional never equals a value, so this also fails if decoding is refused.
    EXPECT_EQ(FrameStyle::fromJson(json), style);
}

TEST(FrameStyleTest, PresetNames_FallBackToMist)
{
    ASSERT_EQ(FrameStyle::gradients().size(), 6);
    // Ties the default style to the first preset: reordering the presets means changing the
    // default colours too.
    EXPECT_EQ(FrameStyle::gradients().first().colors, FrameStyle().gradientColors);
    EXPECT_EQ(FrameStyle::gradients()[3].name(), QStringLiteral("Ocean"));
    // The outer parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((FrameStyle::Gradient { QStringLiteral("unknown"), {} }).name(), QStringLiteral("Mist"));
}

TEST(WatermarkJsonTest, DecodingClampsOpacityAndSize)
{
    struct Case
    {
        const char *json;
        double opacity;
        double size;
    };
    // Opacity is held to 0.1 to 1 and size to 0.05 to 0.6, so a stored opacity of 0 comes back
    // faint, not invisible. Wrong types give the defaults, 0.6 and 0.2.
    const Case cases[] = {
        { R"({"opacity":0,"size":1})", 0.1, 0.6 },
        { R"({"opacity":0.1,"size":0.05})", 0.1, 0.05 },
        { R"({"opacity":1.5,"size":0.01})", 1, 0.05 },
        { R"({"opacity":0.35,"size":0.4})", 0.35, 0.4 },
        { R"({"opacity":"high","size":null})", 0.6, 0.2 },
    };
    for (const Case &c : cases) {
        const auto watermark = Watermark::fromJson(parse(c.json));
        ASSERT_TRUE(watermark.has_value()) << c.json;
        EXPECT_DOUBLE_EQ(watermark->opacity, c.opacity) << c.json;
        EXPECT_DOUBLE_EQ(watermark->size, c.size) << c.json;
    }
    Watermark expected;
    expected.opacity = 0.1;
    expected.size = 0.6;
    EXPECT_EQ(Watermark::fromJson(parse(R"({"opacity":0,"size":1})")), expected);
}

TEST(WatermarkJsonTest, BadFieldsKeepTheirDefaults)
{
    // Qt's base64 decoding skips invalid characters by default and would make bytes out of the
    // remaining letters, so getting no image here depends on a strict decode.
    const auto watermark = Watermark::fromJson(
        parse(R"({"position":"middle","kind":"video","imageData":"%%%not base64","text":"  Glimark "})"));
    ASSERT_TRUE(watermark.has_value());
    EXPECT_EQ(watermark->position, WatermarkPosition::bottomRight);
    EXPECT_EQ(watermark->kind, WatermarkKind::text);
    EXPECT_FALSE(watermark->imageData.has_value());
    EXPECT_EQ(watermark->text, QStringLiteral("  Glimark ")); // kept as typed
    EXPECT_FALSE(Watermark::fromJson(parse("[]")).has_value());
}

// A value of the wrong type in one field neither refuses the whole style nor leaks into the field.
TEST(FrameJsonTest, WrongTypedFieldsKeepTheirDefaults_AndTheRestIsRead)
{
    // The two styles swap which of solidHex and background is wrong, so both are seen failing and
    // being read. QJsonValue::toString gives an empty string for a number, which must not replace
    // the default colour.
    const auto first = FrameStyle::fromJson(parse(R"({"solidHex":5,"background":"solid","padding":0.2})"));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->solidHex, FrameStyle().solidHex);
    EXPECT_EQ(first->background, FrameBackgroundKind::solid);
    EXPECT_DOUBLE_EQ(first->padding, 0.2);
    const auto second
        = FrameStyle::fromJson(parse(R"({"solidHex":"#123456","background":true,"aspect":[1],"padding":0.2})"));
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->solidHex, QStringLiteral("#123456"));
    EXPECT_EQ(second->background, FrameStyle().background);
    EXPECT_EQ(second->aspect, FrameStyle().aspect);
    EXPECT_DOUBLE_EQ(second->padding, 0.2);

    const auto watermark = Watermark::fromJson(
        parse(R"({"text":false,"colorHex":["#FFFFFF"],"kind":1,"position":"topLeft","opacity":0.35})"));
    ASSERT_TRUE(watermark.has_value());
    EXPECT_EQ(watermark->text, Watermark().text);
    EXPECT_EQ(watermark->colorHex, Watermark().colorHex);
    EXPECT_EQ(watermark->kind, Watermark().kind);
    EXPECT_EQ(watermark->position, WatermarkPosition::topLeft);
    EXPECT_DOUBLE_EQ(watermark->opacity, 0.35);
}

TEST(WatermarkJsonTest, LogoTravelsAsBase64AndIsLeftOutWhenAbsent)
{
    Watermark watermark;
    EXPECT_FALSE(watermark.toJson().contains(u"imageData"));
    // The key is left out altogether, not written as null or an empty string; with a logo the
    // count below rises to 7.
    EXPECT_EQ(watermark.toJson().size(), 6);
    EXPECT_FALSE(Watermark::fromJson(watermark.toJson())->imageData.has_value());

    watermark.kind = WatermarkKind::image;
    // The explicit length is needed because the data contains a zero byte, where a plain C string
    // would end and lose the last two bytes.
    watermark.imageData = QByteArray("\x89PNG\r\n\x1a\n\0\1", 10);
    watermark.position = WatermarkPosition::tile;
    const QJsonObject json = watermark.toJson();
    EXPECT_EQ(json.size(), 7);
    EXPECT_EQ(json.value(u"position").toString(), QStringLiteral("tile"));
    EXPECT_EQ(Watermark::fromJson(json), watermark);
}

TEST(WatermarkTest, Visibility)
{
    Watermark watermark;
    // Whitespace alone does not count as text, although decoding keeps it.
    watermark.text = QStringLiteral(" \n\t ");
    EXPECT_FALSE(watermark.isVisible());
    watermark.text = QStringLiteral(" x ");
    EXPECT_TRUE(watermark.isVisible());
    watermark.kind = WatermarkKind::image; // the text no longer counts
    EXPECT_FALSE(watermark.isVisible());
    // Presence decides, not content: an optional holding an empty byte array is still set, so the
    // watermark counts as visible.
    watermark.imageData = QByteArray();
    EXPECT_TRUE(watermark.isVisible());
}

TEST(WatermarkTest, PositionsRoundTripAndGridLeavesOutTile)
{
    ASSERT_EQ(watermarkPositionGrid().size(), 9);
    EXPECT_FALSE(watermarkPositionGrid().contains(WatermarkPosition::tile));
    // Relies on the enumerators running from 0 without gaps and on tile being the last; a position
    // added after it would go unchecked.
    for (int i = 0; i <= static_cast<int>(WatermarkPosition::tile); ++i) {
        const auto position = static_cast<WatermarkPosition>(i);
        EXPECT_EQ(watermarkPositionFromRaw(rawValue(position)), position);
    }
    // The round trip would pass with any distinct names, so one stored name is fixed here. Anchors
    // are fractions of width and height with y pointing down, hence (0, 1) for the bottom left.
    EXPECT_EQ(rawValue(WatermarkPosition::bottomLeft), QStringLiteral("bottomLeft"));
    EXPECT_EQ(anchor(WatermarkPosition::bottomLeft), QPointF(0, 1));
    EXPECT_EQ(anchor(WatermarkPosition::right), QPointF(1, 0.5));
    EXPECT_EQ(label(WatermarkPosition::topRight), QStringLiteral("Top right"));
}

} // namespace
} // namespace glimark
