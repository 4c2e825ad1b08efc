/*
 * Pins down the JSON form of AnnotationDocument through decoded() and encoded(): which members are
 * required, which fall back to a default, which make the whole body fail and which are dropped on
 * their own. The reading tests feed in literal JSON, while the writing tests encode a document and
 * look at the text or read it back. Both directions report failure with an empty optional and, if
 * asked, an error text.
 */
#include "Document/AnnotationDocument.h"

#include <limits>

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "Platform/Version.h"

using namespace glimark;

namespace {

// For tests that do not look at the error text; those that do call decoded() themselves.
std::optional<AnnotationDocument> decode(const char *json)
{
    return AnnotationDocument::decoded(QByteArray(json));
}

// Sets every optional part so that the round trip covers them. The test of non-finite numbers
// relies on this too: it dereferences pixelSize, frame and watermark and spoils annotations 1 and
// 2, so none of these may be taken out.
AnnotationDocument fullDocument()
{
    Annotation arrow(AnnotationKind::arrow, { 10, 20 }, { 300.5, 40 });
    arrow.curved = true;
    Annotation stamp(AnnotationKind::stamp, { 1, 1 }, { 41, 41 });
    stamp.tailAngle = 0.25;
    stamp.disc = true;
    Annotation logo(AnnotationKind::imageOverlay, { 0, 0 }, { 5, 5 });
    // The length has to be given: the data begins with a zero byte, at which a plain C string
    // would end, leaving the array empty.
    logo.imageData = QByteArray("\x00\x01\x02", 3);

    FrameStyle frame;
    frame.background = FrameBackgroundKind::solid;
    frame.padding = 0.12;
    frame.aspect = CropAspect::r16x9;
    Watermark watermark;
    // The sign outside ASCII makes the round trip depend on correct UTF-8.
    watermark.text = QStringLiteral("© me");
    watermark.imageData = QByteArray("PNG");
    watermark.opacity = 0.3;
    return AnnotationDocument(
        { 800, 600 }, { arrow, stamp, logo }, 7, QSizeF(1600, 1200), generatorString(), frame, watermark);
}

} // namespace

TEST(AnnotationDocument, ReadsCanvasSizeAlone_WithDefaultsEverywhereElse)
{
    const auto doc = decode(R"({"canvasSize":[800,600]})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->version, 1);
    EXPECT_EQ(doc->canvasSize, QSizeF(800, 600));
    EXPECT_TRUE(doc->annotations.isEmpty());
    EXPECT_EQ(doc->nextStampNumber, 1);
    EXPECT_EQ(doc->skippedAnnotations, 0);
    // Each optional counts as true when it holds a value, so this one line covers all four.
    EXPECT_FALSE(doc->pixelSize || doc->generator || doc->frame || doc->watermark);
}

TEST(AnnotationDocument, DropsAndCountsAnnotationsThatDoNotRead)
{
    // The unknown kind, the null and the number are dropped one by one: of four entries one is
    // read and three are counted, and the body as a whole still reads.
    const auto doc = decode(R"({"canvasSize":[800,600],"annotations":[
        {"kind":"line","p1":[0,0],"p2":[10,10]},
        {"kind":"hologram","p1":[0,0],"p2":[10,10]},
        null,
        42]})");
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->annotations.size(), 1);
    EXPECT_EQ(doc->annotations[0].kind, AnnotationKind::line);
    EXPECT_EQ(doc->skippedAnnotations, 3);
}

TEST(AnnotationDocument, ReadingTable)
{
    struct Case
    {
        const char *json;
        // Says only whether the body is accepted; what is kept from it is checked in the next
        // test.
        bool reads;
    };
    // The version 1e19 has no fraction but lies beyond the largest signed 64-bit integer, about
    // 9.22e18, so a test for whole numbers alone would let it through.
    const Case cases[] = {
        // canvasSize is required and must be two numbers.
        { R"({})", false },
        { R"({"canvasSize":null})", false },
        { R"({"canvasSize":[800]})", false },
        { R"({"canvasSize":"800x600"})", false },
        // version: missing or null is 1; otherwise an integral number. Higher versions read.
        { R"({"canvasSize":[1,1],"version":null})", true },
        { R"({"canvasSize":[1,1],"version":2})", true },
        { R"({"canvasSize":[1,1],"version":"1"})", false },
        { R"({"canvasSize":[1,1],"version":1.5})", false },
        { R"({"canvasSize":[1,1],"version":1e19})", false },
        // annotations: null is an empty list, anything but an array fails.
        { R"({"canvasSize":[1,1],"annotations":null})", true },
        { R"({"canvasSize":[1,1],"annotations":{}})", false },
        { R"({"canvasSize":[1,1],"annotations":"[]"})", false },
        // nextStampNumber, pixelSize, generator: null reads as missing, malformed fails.
        { R"({"canvasSize":[1,1],"nextStampNumber":null,"pixelSize":null,"generator":null})", true },
        { R"({"canvasSize":[1,1],"nextStampNumber":"3"})", false },
        { R"({"canvasSize":[1,1],"nextStampNumber":2.5})", false },
        { R"({"canvasSize":[1,1],"pixelSize":[1]})", false },
        { R"({"canvasSize":[1,1],"generator":7})", false },
        // frame and watermark never fail the body.
        { R"({"canvasSize":[1,1],"frame":"gradient","watermark":[1,2]})", true },
        // Not a JSON object at all.
        { R"([])", false },
        { "not json", false },
        { "", false },
    };
    for (const Case &c : cases) {
        QString error;
        const auto doc = AnnotationDocument::decoded(QByteArray(c.json), &error);
        EXPECT_EQ(doc.has_value(), c.reads) << c.json;
        // A refusal has to give a reason. For a body that reads, the error text is left open.
        if (!c.reads) {
            EXPECT_FALSE(error.isEmpty()) << c.json;
        }
    }
}

TEST(AnnotationDocument, ReadsValuesItKeeps)
{
    // The half in 640.5 must survive, version 2 must not be reset to 1, and the unknown member
    // must do no harm.
    const auto doc = decode(R"({"canvasSize":[640.5,480],"version":2,"nextStampNumber":12,
        "pixelSize":[1281,960],"generator":"Glimark 9","unknown":{"x":1},
        "frame":"gradient","watermark":{"text":"hi","opacity":0}})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->version, 2);
    EXPECT_EQ(doc->canvasSize, QSizeF(640.5, 480));
    EXPECT_EQ(doc->nextStampNumber, 12);
    // An empty optional never equals a value, so this also proves that the size is present.
    EXPECT_EQ(doc->pixelSize, QSizeF(1281, 960));
    EXPECT_EQ(doc->generator, QStringLiteral("Glimark 9"));
    EXPECT_FALSE(doc->frame) << "a frame that does not read is absent";
    ASSERT_TRUE(doc->watermark);
    EXPECT_EQ(doc->watermark->text, QStringLiteral("hi"));
}

TEST(AnnotationDocument, WritesTheFourRequiredKeys_Sorted)
{
    // Has neither frame, watermark, pixel size nor generator, and the list of keys below shows
    // that these are left out rather than written as null.
    const AnnotationDocument doc({ 800, 600 }, {}, 1);
    const auto bytes = doc.encoded();
    ASSERT_TRUE(bytes);
    const QJsonObject o = QJsonDocument::fromJson(*bytes).object();
    // QJsonObject hands out its keys sorted whatever their order in the text, so this proves which
    // keys exist, and the order has to be looked up in the text itself.
    EXPECT_EQ(o.keys(), (QStringList { u"annotations"_qs, u"canvasSize"_qs, u"nextStampNumber"_qs, u"version"_qs }));
    // In the text itself, in that order, one member per line.
    const QString text = QString::fromUtf8(*bytes);
    const qsizetype a = text.indexOf(u"\"annotations\""), c = text.indexOf(u"\"canvasSize\""),
                    n = text.indexOf(u"\"nextStampNumber\""), v = text.indexOf(u"\"version\"");
    EXPECT_TRUE(a >= 0 && a < c && c < n && n < v) << text.toStdString();
    EXPECT_GT(text.count(u'\n'), 4) << "pretty-printed";
}

TEST(AnnotationDocument, WritesNestedKeysSorted)
{
    const auto bytes = fullDocument().encoded();
    ASSERT_TRUE(bytes);
    const QString text = QString::fromUtf8(*bytes);
    // Top level.
    QStringList order;
    // Four spaces and then a quote mark a member of the top level. Nested members are indented
    // further, so the pattern passes over them.
    static const QRegularExpression topKey(
        QStringLiteral("^    \"([A-Za-z]+)\":"), QRegularExpression::MultilineOption);
    for (auto it = topKey.globalMatch(text); it.hasNext();)
        order << it.next().captured(1);
    EXPECT_EQ(order,
        (QStringList { u"annotations"_qs, u"canvasSize"_qs, u"frame"_qs, u"generator"_qs, u"nextStampNumber"_qs,
            u"pixelSize"_qs, u"version"_qs, u"watermark"_qs }));
    // Inside the first annotation: "colorHex" before "curveHandle" before "curved" before "id".
    const qsizetype colorHex = text.indexOf(u"\"colorHex\""), curveHandle = text.indexOf(u"\"curveHandle\""),
                    curved = text.indexOf(u"\"curved\""), id = text.indexOf(u"\"id\"");
    // indexOf() finds the first occurrence, which lies in the first annotation because
    // `annotations` is the first top-level key. Capitals sort before small letters, so the H puts
    // `curveHandle` ahead of `curved`.
    EXPECT_TRUE(colorHex < curveHandle && curveHandle < curved && curved < id);
}

TEST(AnnotationDocument, WritesAndReadsBack_AnEqualBody)
{
    const AnnotationDocument written = fullDocument();
    const auto bytes = written.encoded();
    ASSERT_TRUE(bytes);
    const auto read = AnnotationDocument::decoded(*bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->skippedAnnotations, 0);
    EXPECT_EQ(*read, written);

    AnnotationDocument other = written;
    other.skippedAnnotations = 1;
    EXPECT_FALSE(other == written) << "the skipped count takes part in equality";
}

// JSON has no way to write NaN or infinity, so encoding must fail as a whole, and the error must
// name the place of the bad number.
TEST(AnnotationDocument, RefusesToEncode_NonFiniteNumbersAnywhere)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        // Serves as the label of the case and as the text that the error must contain, index
        // included.
        const char *where;
        void (*spoil)(AnnotationDocument &, double);
    };
    const Case cases[] = {
        { "canvasSize", [](AnnotationDocument &d, double v) { d.canvasSize.setWidth(v); } },
        { "pixelSize", [](AnnotationDocument &d, double v) { d.pixelSize->setHeight(v); } },
        { "annotations[1]", [](AnnotationDocument &d, double v) { d.annotations[1].lineWidth = v; } },
        { "annotations[2]",
            [](AnnotationDocument &d, double v) {
                // Adds a point instead of changing a plain field, so the numbers in nested lists
                // are covered too.
                d.annotations[2].points.append({ v, 0 });
            } },
        { "frame", [](AnnotationDocument &d, double v) { d.frame->padding = v; } },
        { "watermark", [](AnnotationDocument &d, double v) { d.watermark->size = v; } },
    };
    for (const Case &c : cases) {
        // Both are needed: comparing a number with itself, for example, would catch NaN but let
        // infinity pass.
        for (double bad : { nan, inf }) {
            // A fresh document each time, so that exactly one place is bad and the error can only
            // be about that one.
            AnnotationDocument doc = fullDocument();
            c.spoil(doc, bad);
            QString error;
            EXPECT_FALSE(doc.encoded(&error)) << c.where;
            EXPECT_TRUE(error.contains(QLatin1String(c.where))) << error.toStdString();
        }
    }
}
