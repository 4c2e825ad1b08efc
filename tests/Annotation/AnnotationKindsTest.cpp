/*
 * Checks that the table describing tools and annotation kinds agrees with the enumerations, and
 * that a mark's style moves consistently through the annotation store. The first test covers order
 * and completeness of the rows. The second adopts a style from one mark, draws a new mark with it,
 * restyles a selected mark, and expects the same record both times.
 */
#include "Annotation/AnnotationKinds.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>

#include "Editing/AnnotationStore.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

// A mark whose every field differs from a new mark's.
Annotation unusual(AnnotationKind kind)
{
    // These values must differ from the defaults, or a field that isn't carried over would go
    // unnoticed. A new style field needs a line here too.
    Annotation a(kind, { 5, 6 }, { 70, 80 });
    a.colorHex = u"#123456"_qs;
    a.lineWidth = 9;
    a.text = u"\U0001F680"_qs;
    a.fontSize = 33;
    a.bold = true;
    a.italic = true;
    a.fontName = u"Serif"_qs;
    a.filled = true;
    a.doubleHeaded = true;
    a.arrowHead = ArrowHeadStyle::concave;
    a.stamp = StampKind::star;
    a.obscure = ObscureStyle::stripes;
    a.obscureStrength = 0.3;
    a.highlightOpacity = 0.8;
    a.spotEllipse = false;
    a.spotDim = 0.7;
    a.curved = true;
    a.magnification = 4;
    a.magnifierRound = false;
    return a;
}

} // namespace

TEST(AnnotationKinds, RowsFollowTheEnumerations_EveryKindOnceWithItsTool)
{
    const QList<ToolRow> &rows = toolRows();
    ASSERT_EQ(rows.size(), allTools().size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].tool, Tool(i)) << i;
        // Compares addresses, so the lookup must return the table's own row and not a copy.
        EXPECT_EQ(&row(rows[i].tool), &rows[i]) << i;
    }
    const QList<AnnotationKind> &kinds = allAnnotationKinds();
    // A set drops duplicates, so equal sizes mean no kind is listed twice.
    EXPECT_EQ(QSet<AnnotationKind>(kinds.cbegin(), kinds.cend()).size(), kinds.size());
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(kinds[i], AnnotationKind(i));
        EXPECT_EQ(row(kinds[i]).kind, kinds[i]) << rawValue(kinds[i]).toStdString();
        EXPECT_EQ(annotationKindFromRaw(rawValue(kinds[i])), kinds[i]);
        // Called for every mark without a check.
        EXPECT_TRUE(row(kinds[i]).initialStyle && row(kinds[i]).spokenName) << rawValue(kinds[i]).toStdString();
    }
}

// Choosing a mark's style, drawing the next mark and restyling a selected mark must agree for
// every kind: a field one of them forgets shows up as a difference here.
TEST(AnnotationKinds, AStyleTravelsAlikeIntoNewAndSelectedMarks)
{
    QTemporaryDir dir;
    const Settings defaults(dir.filePath(QStringLiteral("defaults.conf")));
    for (AnnotationKind kind : allAnnotationKinds()) {
        SCOPED_TRACE(rawValue(kind).toStdString());
        // A new store for each kind keeps one kind's adopted style from leaking into the next.
        AnnotationStore store(QImage(100, 100, QImage::Format_ARGB32), defaults);
        const Annotation fresh = store.nextMark(kind, { 1, 2 }, { 3, 4 });
        const Annotation source = unusual(kind);
        store.adoptStyle(source);
        Annotation made = store.nextMark(kind, { 1, 2 }, { 3, 4 });
        EXPECT_EQ(made.colorHex, source.colorHex);
        // Tests both directions: kinds with a styled width take over the 9, the others must end up
        // with a different width.
        EXPECT_EQ(made.lineWidth == source.lineWidth, row(kind).hasStyledWidth);

        Annotation selected(kind, { 1, 2 }, { 3, 4 });
        // Id, colour and width are copied by hand, so the comparison below tests the remaining
        // style fields.
        selected.id = made.id;
        selected.colorHex = made.colorHex;
        selected.lineWidth = made.lineWidth;
        store.setAnnotations({ selected });
        store.setSelectedID(selected.id);
        store.applyStyleToSelection(true);
        EXPECT_EQ(store.annotations().constFirst(), made);

        // Adopting the new mark changes nothing further, and the style carries no geometry.
        AnnotationStore again(QImage(100, 100, QImage::Format_ARGB32), defaults);
        again.adoptStyle(made);
        Annotation remade = again.nextMark(kind, { 1, 2 }, { 3, 4 });
        remade.id = made.id;
        EXPECT_EQ(remade, made);
        // The anchors asked for win over the source's (5, 6) and (70, 80).
        EXPECT_EQ(made.p1, fresh.p1);
        EXPECT_EQ(made.p2, fresh.p2);
        EXPECT_EQ(made.kind, kind);
    }
}
