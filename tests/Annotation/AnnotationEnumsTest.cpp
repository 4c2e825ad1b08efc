/*
 * Pins the raw strings, English labels, crop ratios, stamp glyphs and icon names of the annotation
 * enums. Raw values are checked in both directions, enum to string and back, with the lists
 * compared position by position, so reordering an enum fails as surely as renaming a case. The
 * tests share no state and can run in any order.
 */
#include "Annotation/AnnotationEnums.h"

#include <gtest/gtest.h>

using namespace glimark;

namespace {

// Walks both lists in step. A size mismatch ends this helper at once, so the loop can't index past
// the shorter list, but the calling test goes on to its next enum.
template <typename E, typename FromRaw>
void expectRawRoundTrip(const QList<E> &cases, FromRaw fromRaw, const QStringList &raws)
{
    ASSERT_EQ(cases.size(), raws.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(rawValue(cases[i]), raws[i]);
        EXPECT_EQ(fromRaw(raws[i]), cases[i]);
        EXPECT_FALSE(fromRaw(raws[i].toUpper())) << "raw values are case-sensitive";
    }
    // A null string must come back empty instead of falling to the first case.
    EXPECT_FALSE(fromRaw(QString()));
}

} // namespace

TEST(AnnotationEnums, RawValues_AreTheCaseNamesInDeclarationOrder)
{
    expectRawRoundTrip(
        allArrowHeadStyles(), arrowHeadStyleFromRaw, { u"tapered"_qs, u"filled"_qs, u"open"_qs, u"concave"_qs });
    expectRawRoundTrip(allStampKinds(), stampKindFromRaw,
        { u"check"_qs, u"cross"_qs, u"exclamation"_qs, u"question"_qs, u"star"_qs, u"dot"_qs, u"number"_qs });
    expectRawRoundTrip(
        allObscureStyles(), obscureStyleFromRaw, { u"pixelate"_qs, u"blur"_qs, u"solid"_qs, u"stripes"_qs });
    expectRawRoundTrip(allCropAspects(), cropAspectFromRaw,
        { u"free"_qs, u"square"_qs, u"r4x3"_qs, u"r3x4"_qs, u"r16x9"_qs, u"r9x16"_qs });

    // Kinds are looked up from the string first, so a spelling the parser doesn't know stops the
    // test before the result is dereferenced.
    const QStringList kinds { u"arrow"_qs, u"text"_qs, u"rectangle"_qs, u"ellipse"_qs, u"line"_qs, u"highlight"_qs,
        u"pixelate"_qs, u"stamp"_qs, u"pen"_qs, u"spotlight"_qs, u"sticker"_qs, u"imageOverlay"_qs, u"magnifier"_qs };
    for (const QString &raw : kinds) {
        const auto kind = annotationKindFromRaw(raw);
        ASSERT_TRUE(kind) << raw.toStdString();
        EXPECT_EQ(rawValue(*kind), raw);
    }
    // The accepted spelling is "imageOverlay"; a shortened form must not match.
    EXPECT_FALSE(annotationKindFromRaw(u"image"_qs));
}

TEST(AnnotationEnums, Labels_ShowEnglishWithoutATranslationLoaded)
{
    // Explicit translation keys must never leak into the interface.
    EXPECT_EQ(label(ArrowHeadStyle::tapered), u"Tapered"_qs);
    EXPECT_EQ(label(ArrowHeadStyle::filled), u"Filled"_qs);
    EXPECT_EQ(label(ArrowHeadStyle::open), u"Open"_qs);
    EXPECT_EQ(label(ArrowHeadStyle::concave), u"Concave"_qs);
    EXPECT_EQ(label(StampKind::exclamation), u"Exclamation mark"_qs);
    EXPECT_EQ(label(StampKind::question), u"Question mark"_qs);
    EXPECT_EQ(label(StampKind::check), u"Check"_qs);
    EXPECT_EQ(label(StampKind::number), u"Number"_qs);
    EXPECT_EQ(label(ObscureStyle::stripes), u"Stripes"_qs);
    EXPECT_EQ(label(CropAspect::free), u"Free"_qs);
    EXPECT_EQ(label(CropAspect::r16x9), u"16:9"_qs);
}

TEST(AnnotationEnums, CropAspectRatios_AreWidthOverHeight)
{
    // Free has no ratio at all, so callers must test the result before using it.
    EXPECT_FALSE(ratio(CropAspect::free));
    EXPECT_EQ(ratio(CropAspect::square), 1.0);
    EXPECT_EQ(ratio(CropAspect::r4x3), 4.0 / 3.0);
    EXPECT_EQ(ratio(CropAspect::r3x4), 0.75);
    EXPECT_EQ(ratio(CropAspect::r16x9), 16.0 / 9.0);
    EXPECT_EQ(ratio(CropAspect::r9x16), 0.5625);
}

TEST(AnnotationEnums, StampGlyphsAndSymbols)
{
    EXPECT_EQ(glyph(StampKind::exclamation), u"!"_qs);
    EXPECT_EQ(glyph(StampKind::question), u"?"_qs);
    EXPECT_FALSE(glyph(StampKind::number));
    EXPECT_EQ(symbolName(StampKind::number), u"1.circle.fill"_qs);
    EXPECT_EQ(symbolName(ObscureStyle::blur), u"drop.fill"_qs);
}
