/*
 * Covers the annotation record: reading it from JSON, writing it back, equality, and a few derived
 * properties. Reading goes key by key, and each key has its own rule for missing, null and
 * malformed values, which a parametrised table spells out. Most tests start from one record with
 * its fields set away from their defaults, so a value that gets lost or reset is visible. The rest
 * check that what is written can be read back unchanged and that unwritable numbers are refused.
 */
#include "Annotation/Annotation.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

using namespace glimark;

namespace {

// Malformed test input is reported without stopping the test, and the caller then gets an empty
// object.
QJsonObject parse(const char *json)
{
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return doc.object();
}

// Holds just the three keys that have no default.
const char *kMinimalLine = R"({"kind":"line","p1":[10,20],"p2":[110,20]})";

// A record with every field away from its default, optionals present.
Annotation fullyStyled()
{
    Annotation a(AnnotationKind::stamp, { 1.5, -2.25 }, { 300, 400.125 });
    a.colorHex = QStringLiteral("#00FF00");
    // Zero is a real value here and must survive a round trip without being mistaken for unset.
    a.lineWidth = 0;
    a.text = QStringLiteral("Grüße 😀");
    a.fontSize = 31.5;
    a.bold = true;
    a.italic = true;
    a.fontName = QStringLiteral("DejaVu Sans");
    a.filled = true;
    a.doubleHeaded = true;
    a.arrowHead = ArrowHeadStyle::concave;
    a.stamp = StampKind::number;
    a.obscure = ObscureStyle::stripes;
    // This sum isn't the double nearest to 0.3, so a writer that rounds its digits would fail the
    // exact comparison.
    a.obscureStrength = 0.1 + 0.2;
    a.highlightOpacity = 3;
    a.points = { { 0, 0 }, { 1e-9, 123456789.5 }, { -4, 7 } };
    a.spotEllipse = false;
    a.spotDim = 0.75;
    // The length is given because the data contains a zero byte, where a plain C string would end.
    a.imageData = QByteArray("\x89PNG\r\n\x1a\n\0\xff", 10);
    a.disc = false;
    a.stampLabel = QStringLiteral("Step");
    a.tailAngle = -std::numbers::pi / 3;
    a.tailLength = 55;
    a.curved = true;
    a.curveHandle = { 0.25, 0.4 };
    a.magnification = 7.5;
    a.magnifierRound = false;
    return a;
}

} // namespace

TEST(Annotation, ReadsMinimalLine_WithDefaultsAndFreshId)
{
    const auto a = Annotation::fromJson(parse(kMinimalLine));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->kind, AnnotationKind::line);
    EXPECT_EQ(a->p1, QPointF(10, 20));
    EXPECT_EQ(a->p2, QPointF(110, 20));
    Annotation defaults(AnnotationKind::line, { 10, 20 }, { 110, 20 });
    // Each new record draws its own id, so it has to be copied before the two can be equal.
    defaults.id = a->id;
    EXPECT_EQ(*a, defaults);
    EXPECT_EQ(a->colorHex, QStringLiteral("#FF3366"));
    EXPECT_EQ(a->lineWidth, 4);
    EXPECT_FALSE(a->imageData || a->disc || a->tailAngle);

    const auto again = Annotation::fromJson(parse(kMinimalLine));
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->id.isNull());
    // Reading the same text twice gives two ids, since a missing id is made up anew and not
    // derived from the content.
    EXPECT_NE(again->id, a->id);
}

// How one key reads when it is missing, null, or holds `malformed`.
enum class Outcome { Fails, Default, Absent, FreshId };

// One row of the reading table. Missing and null share an outcome, while a malformed value may
// have another: a missing width falls back to its default, a width given as a string refuses the
// record.
struct KeyCase
{
    const char *key;
    const char *malformed; // a JSON value
    Outcome whenMissingOrNull;
    Outcome whenMalformed;
};

// Carries no state; it exists to bind the table's rows to the test below.
class ReadingTable : public ::testing::TestWithParam<KeyCase>
{
};

// Damages one key of a complete record in three ways and checks the outcome of each. The record
// read is written out again and compared as JSON, so the test also shows that the other keys were
// left alone.
TEST_P(ReadingTable, FollowsTheRuleOfItsKeyClass)
{
    const KeyCase c = GetParam();
    const QString key = QString::fromLatin1(c.key);
    const Annotation written = fullyStyled();
    const QJsonObject full = *written.toJson();

    // The reference value of the key when it falls back: a default record of the same kind.
    const Annotation fresh(written.kind, written.p1, written.p2);

    // The assertions in here leave the lambda, not the test, so a failing variant doesn't hide the
    // ones after it.
    auto check = [&](const QJsonObject &object, Outcome outcome, const char *variant) {
        SCOPED_TRACE(std::string(c.key) + " " + variant);
        QString error;
        const auto read = Annotation::fromJson(object, &error);
        if (outcome == Outcome::Fails) {
            EXPECT_FALSE(read);
            // A refusal must name the offending key.
            EXPECT_TRUE(error.contains(key)) << error.toStdString();
            return;
        }
        ASSERT_TRUE(read) << error.toStdString();
        // Everything except the key itself reads as written.
        Annotation expected = written;
        const QJsonObject back = *read->toJson();
        QJsonObject expectedJson = full;
        if (outcome == Outcome::FreshId) {
            EXPECT_NE(read->id, written.id);
            EXPECT_FALSE(read->id.isNull());
            // A generated id can't be predicted, so once it is known to be new and not null it is
            // taken over into the expectation.
            expectedJson.insert(key, back.value(key));
        } else if (outcome == Outcome::Absent) {
            // An absent optional is left out when written, so the key must be gone rather than
            // null.
            expectedJson.remove(key);
        } else {
            expectedJson.insert(key, fresh.toJson()->value(key));
        }
        EXPECT_EQ(back, expectedJson);
    };

    QJsonObject missing = full;
    missing.remove(key);
    check(missing, c.whenMissingOrNull, "missing");

    QJsonObject null = full;
    null.insert(key, QJsonValue::Null);
    check(null, c.whenMissingOrNull, "null");

    QJsonObject malformed = full;
    // The fragment is wrapped in an object because a JSON document in Qt has an object or array at
    // its root; a bare number or string can't be parsed alone.
    const QByteArray wrapped = QByteArray(R"({"v":)") + c.malformed + "}";
    malformed.insert(key, QJsonDocument::fromJson(wrapped).object().value(QStringLiteral("v")));
    check(malformed, c.whenMalformed, "malformed");
}

// The rows fall into classes. Unknown style names fall back to the default, so a record with a
// newer style still opens, but an unknown kind refuses it. Types are strict: 1 is no boolean and
// "4" is no number. An id in braces and base64 without its padding are refused as well. A new key
// needs a row here.
INSTANTIATE_TEST_SUITE_P(Annotation, ReadingTable,
    ::testing::Values(
        // No default: the record is refused.
        KeyCase { "kind", R"("balloon")", Outcome::Fails, Outcome::Fails },
        KeyCase { "p1", "[1]", Outcome::Fails, Outcome::Fails },
        KeyCase { "p2", R"(["1","2"])", Outcome::Fails, Outcome::Fails },
        // Identity.
        KeyCase { "id", R"("not-a-uuid")", Outcome::FreshId, Outcome::Fails },
        KeyCase { "id", R"("{6F9619FF-8B86-D011-B42D-00C04FC964FF}")", Outcome::FreshId, Outcome::Fails },
        // Style enums a newer version may extend.
        KeyCase { "arrowHead", R"("sparkly")", Outcome::Default, Outcome::Default },
        KeyCase { "stamp", "3", Outcome::Default, Outcome::Default },
        KeyCase { "obscure", R"("Blur")", Outcome::Default, Outcome::Default },
        // Optionals.
        KeyCase { "imageData", R"("not base64!")", Outcome::Absent, Outcome::Fails },
        KeyCase { "imageData", R"("QQ")", Outcome::Absent, Outcome::Fails },
        KeyCase { "disc", "1", Outcome::Absent, Outcome::Fails },
        KeyCase { "tailAngle", R"("0.5")", Outcome::Absent, Outcome::Fails },
        // Everything else.
        KeyCase { "colorHex", "16711680", Outcome::Default, Outcome::Fails },
        KeyCase { "lineWidth", R"("4")", Outcome::Default, Outcome::Fails },
        KeyCase { "text", "[]", Outcome::Default, Outcome::Fails },
        KeyCase { "fontSize", "true", Outcome::Default, Outcome::Fails },
        KeyCase { "bold", "1", Outcome::Default, Outcome::Fails },
        KeyCase { "italic", R"("true")", Outcome::Default, Outcome::Fails },
        KeyCase { "fontName", "{}", Outcome::Default, Outcome::Fails },
        KeyCase { "filled", "0", Outcome::Default, Outcome::Fails },
        KeyCase { "doubleHeaded", R"("no")", Outcome::Default, Outcome::Fails },
        KeyCase { "obscureStrength", "[1]", Outcome::Default, Outcome::Fails },
        KeyCase { "highlightOpacity", R"("x")", Outcome::Default, Outcome::Fails },
        KeyCase { "points", "[[1,2],[3]]", Outcome::Default, Outcome::Fails },
        KeyCase { "points", "[1,2]", Outcome::Default, Outcome::Fails },
        KeyCase { "spotEllipse", R"("yes")", Outcome::Default, Outcome::Fails },
        KeyCase { "spotDim", "false", Outcome::Default, Outcome::Fails },
        KeyCase { "stampLabel", "7", Outcome::Default, Outcome::Fails },
        KeyCase { "tailLength", "{}", Outcome::Default, Outcome::Fails },
        KeyCase { "curved", "1", Outcome::Default, Outcome::Fails },
        KeyCase { "curveHandle", "[0.5]", Outcome::Default, Outcome::Fails },
        KeyCase { "magnification", R"("2")", Outcome::Default, Outcome::Fails },
        KeyCase { "magnifierRound", "0", Outcome::Default, Outcome::Fails }),
    [](const ::testing::TestParamInfo<KeyCase> &info) {
        // Test names must be unique, and keys such as "id" occur twice, so the row index is
        // appended: "id_3" and "id_4".
        return std::string(info.param.key) + "_" + std::to_string(info.index);
    });

// Out-of-range numbers pass through as they are, so code that draws with them has to cope with an
// opacity of 3. The unknown key "p3" is skipped without an error.
TEST(Annotation, ReadsValuesAsStored_WithoutClamping)
{
    const auto a = Annotation::fromJson(
        parse(R"({"kind":"highlight","p1":[0,0],"p2":[1,1],"lineWidth":0,"highlightOpacity":3,"p3":"ignored"})"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->lineWidth, 0);
    EXPECT_EQ(a->highlightOpacity, 3);
}

// Surplus elements are tolerated, whereas the table above shows that too few refuse the record.
TEST(Annotation, ReadsPointArraysWithExtraElements_ByTheirFirstTwo)
{
    const auto a = Annotation::fromJson(parse(R"({"kind":"line","p1":[1,2,3],"p2":[4,5]})"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->p1, QPointF(1, 2));
}

TEST(Annotation, ReadsUuidInEitherCase_WritesUpperCase)
{
    const auto a = Annotation::fromJson(
        parse(R"({"id":"6f9619ff-8b86-d011-b42d-00c04fc964ff","kind":"line","p1":[0,0],"p2":[1,1]})"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->id, QUuid(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF")));
    EXPECT_EQ(
        a->toJson()->value(QStringLiteral("id")).toString(), QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    // Thirty-two digits and four hyphens, without the braces QUuid adds by default.
    EXPECT_EQ(uuidString(a->id).size(), 36);
}

TEST(Annotation, WritesAndReadsBack_AnEqualRecord)
{
    const Annotation written = fullyStyled();
    const auto json = written.toJson();
    ASSERT_TRUE(json);
    // Through the text form, as in a file.
    const QByteArray bytes = QJsonDocument(*json).toJson();
    const auto read = Annotation::fromJson(QJsonDocument::fromJson(bytes).object());
    ASSERT_TRUE(read);
    // Equality covers the whole record; the two checks after it show which of the bulky fields
    // went wrong.
    EXPECT_EQ(*read, written);
    EXPECT_EQ(read->imageData, written.imageData);
    EXPECT_EQ(read->points, written.points);
}

TEST(Annotation, WritesEveryKey_LeavingOutOnlyAbsentOptionals)
{
    Annotation a(AnnotationKind::arrow, { 0, 0 }, { 1, 1 });
    const QJsonObject without = *a.toJson();
    // The record has 30 keys, three of them optional. Adding a field changes both counts in this
    // test.
    EXPECT_EQ(without.size(), 27);
    for (const char *key : { "imageData", "disc", "tailAngle" })
        EXPECT_FALSE(without.contains(QLatin1String(key))) << key;
    // Defaults are written like any other value.
    EXPECT_EQ(without.value(QStringLiteral("lineWidth")).toDouble(), 4);
    EXPECT_EQ(without.value(QStringLiteral("curveHandle")).toArray(), (QJsonArray { 0.5, -0.22 }));

    // An empty byte array is present, not absent, and so are the tail angle of 0 and the disc flag
    // set below.
    a.imageData = QByteArray();
    a.disc = true;
    a.tailAngle = 0;
    const QJsonObject with = *a.toJson();
    EXPECT_EQ(with.size(), 30);
    // A missing key would read as an empty string too, so it is the count of 30 that proves the
    // key was written.
    EXPECT_EQ(with.value(QStringLiteral("imageData")).toString(), QString());
}

// JSON can't express NaN or infinity, and Qt would write null in their place, which reads back as
// a default or as a refusal. Writing therefore fails as a whole and names the key. The cases cover
// plain numbers, an optional, and single coordinates of points, including one inside the list.
TEST(Annotation, RefusesToWrite_NonFiniteNumbers)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char *key;
        void (*spoil)(Annotation &, double);
    };
    const Case cases[] = {
        { "lineWidth", [](Annotation &a, double v) { a.lineWidth = v; } },
        { "magnification", [](Annotation &a, double v) { a.magnification = v; } },
        { "p1", [](Annotation &a, double v) { a.p1.setY(v); } },
        { "p2", [](Annotation &a, double v) { a.p2.setX(v); } },
        { "points",
            [](Annotation &a, double v) {
                a.points.append({ 1, v });
            } },
        { "tailAngle", [](Annotation &a, double v) { a.tailAngle = v; } },
        { "curveHandle", [](Annotation &a, double v) { a.curveHandle.setX(v); } },
    };
    for (const Case &c : cases) {
        for (double bad : { nan, inf, -inf }) {
            // Starts from an unspoiled record each time, so the reported key can only be the one
            // just changed.
            Annotation a = fullyStyled();
            c.spoil(a, bad);
            QString error;
            EXPECT_FALSE(a.toJson(&error)) << c.key << " " << bad;
            EXPECT_TRUE(error.contains(QLatin1String(c.key))) << error.toStdString();
        }
    }
}

// Each block resets its copies from the same record and changes one field, so a difference can be
// traced to that field.
TEST(Annotation, Equality_ComparesEveryFieldWithTheRightSemantics)
{
    const Annotation a = fullyStyled();
    Annotation b = a;
    EXPECT_EQ(a, b);

    b.id = QUuid::createUuid();
    EXPECT_NE(a, b) << "records differing only in id";

    // Canonically equivalent texts: precomposed é against e + combining acute.
    b = a;
    // Text is compared after normalisation, so two spellings of the same accented letter are equal
    // although their code units differ.
    b.text = QStringLiteral("caf\u00e9");
    Annotation c = a;
    c.text = QStringLiteral("cafe\u0301");
    EXPECT_EQ(b, c);
    c.text = QStringLiteral("cafe");
    EXPECT_NE(b, c);

    // Numbers compare numerically and exactly.
    b = a;
    c = a;
    b.lineWidth = 0.0;
    c.lineWidth = -0.0;
    EXPECT_EQ(b, c);
    c.p1.rx() += 1e-12; // QPointF's own == would call this equal
    EXPECT_NE(b, c);
    c = b;
    // Exact comparison must reach into the list as well; comparing the lists with QPointF's own
    // operator would be too lenient.
    c.points[1].ry() += 1e-6;
    EXPECT_NE(b, c);

    b = a;
    b.spotDim = std::numeric_limits<double>::quiet_NaN();
    // Compares the object with itself, so equality can't take a shortcut for identical addresses.
    EXPECT_NE(b, b) << "a NaN field is never equal";

    // Optionals: absent vs present, and their values.
    b = a;
    c = a;
    c.tailAngle.reset();
    EXPECT_NE(b, c);
    c.tailAngle = *a.tailAngle + 1;
    EXPECT_NE(b, c);
    c = a;
    c.disc.reset();
    EXPECT_NE(b, c);
    c = a;
    c.imageData->append('x');
    EXPECT_NE(b, c);
}

// An explicit flag wins over the stamp kind in both directions. Without one, a number stamp shows
// the disc and a check mark doesn't.
TEST(Annotation, ShowsDisc_FollowsDiscOrElseTheStampKind)
{
    Annotation a(AnnotationKind::stamp, { 0, 0 }, { 10, 10 });
    a.stamp = StampKind::number;
    EXPECT_TRUE(a.showsDisc());
    a.disc = false;
    EXPECT_FALSE(a.showsDisc());
    a.stamp = StampKind::check;
    a.disc.reset();
    EXPECT_FALSE(a.showsDisc());
    a.disc = true;
    EXPECT_TRUE(a.showsDisc());

    // A number stamp read without "disc" shows it; with a null "disc" too.
    const auto read
        = Annotation::fromJson(parse(R"({"kind":"stamp","p1":[0,0],"p2":[9,9],"stamp":"number","disc":null})"));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->disc);
    EXPECT_TRUE(read->showsDisc());
}

// The flag may stay set when a mark changes kind, so callers should ask this method and not read
// the flag.
TEST(Annotation, IsCurvedArrow_OnlyForArrows)
{
    Annotation a(AnnotationKind::arrow, { 0, 0 }, { 10, 10 });
    EXPECT_FALSE(a.isCurvedArrow());
    a.curved = true;
    EXPECT_TRUE(a.isCurvedArrow());
    a.kind = AnnotationKind::line;
    EXPECT_FALSE(a.isCurvedArrow());
}

TEST(Annotation, UuidFromString_AcceptsOnlyTheHyphenatedForm)
{
    EXPECT_TRUE(uuidFromString(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF")));
    EXPECT_TRUE(uuidFromString(QStringLiteral("00000000-0000-0000-0000-000000000000")));
    // In turn: braces, no hyphens, one digit short, a letter outside the hex range, and nothing at
    // all.
    for (const char *bad : { "{6F9619FF-8B86-D011-B42D-00C04FC964FF}", "6F9619FF8B86D011B42D00C04FC964FF",
             "6F9619FF-8B86-D011-B42D-00C04FC964F", "6F9619FF-8B86-D011-B42D-00C04FC964FG", "" })
        EXPECT_FALSE(uuidFromString(QString::fromLatin1(bad))) << bad;
}
