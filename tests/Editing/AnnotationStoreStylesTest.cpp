/*
 * Checks how a saved style moves between its stored form and AnnotationStore. Applying one writes
 * the tool settings of the style's family and, if the selected mark belongs to that family,
 * restyles the mark as a single undo step. Capturing goes the other way and builds a style from
 * the current tool settings. Tests of applying first place and select one mark, then compare the
 * mark, the settings for the next mark and the undo state.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Editing/AnnotationStore.h"
#include "Annotation/SavedStyle.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

class ApplyStyleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_settings = std::make_unique<Settings>(m_dir.filePath(QStringLiteral("defaults.conf")));
        QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        m_store = std::make_unique<AnnotationStore>(image, *m_settings);
    }

    // Puts one mark in the store and selects it without adopting its style.
    Annotation select(AnnotationKind kind)
    {
        Annotation a(kind, QPointF(10, 10), QPointF(50, 40));
        // Black differs from the blue in style(), so a restyled mark cannot pass for an untouched
        // one.
        a.colorHex = QStringLiteral("#000000");
        m_store->setAnnotations({ a });
        // A store starts with the arrow tool, and selecting takes over a mark's style only under
        // the select tool, so the settings keep their values here.
        m_store->setSelectedID(a.id);
        return a;
    }

    // Fills in arrow, text and shape fields together whatever the category, so a field written
    // outside its family shows up in the assertions. Line width 7 and text size 31 differ from the
    // starting 20 and 18.
    static SavedStyle style(StyleCategory category)
    {
        SavedStyle s;
        s.category = category;
        s.colorHex = QStringLiteral("#2E7DF6");
        s.lineWidth = 7;
        s.arrowHead = ArrowHeadStyle::concave;
        s.doubleHeaded = true;
        s.curved = true;
        s.textSize = 31;
        s.bold = true;
        s.italic = true;
        s.fontName = QStringLiteral("Serif");
        s.filled = true;
        return s;
    }

    // Members are destroyed in reverse order: the store first, then the settings it was built
    // from, then the directory holding their file.
    QTemporaryDir m_dir;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<AnnotationStore> m_store;
};

} // namespace

TEST_F(ApplyStyleTest, StyleOfAnotherFamily_ChangesSettingsOnly)
{
    // A text style while an arrow is selected.
    const Annotation arrow = select(AnnotationKind::arrow);
    m_store->apply(style(StyleCategory::text), Tool::text);
    // Colour is shared by the tools, so it changes even though the selected arrow is left alone.
    EXPECT_EQ(m_store->colorHex(), QStringLiteral("#2E7DF6"));
    EXPECT_EQ(m_store->nextStyle(AnnotationKind::text).fontSize, 31);
    EXPECT_TRUE(m_store->nextStyle(AnnotationKind::text).bold);
    EXPECT_TRUE(m_store->nextStyle(AnnotationKind::text).italic);
    EXPECT_EQ(m_store->nextStyle(AnnotationKind::text).fontName, QStringLiteral("Serif"));
    EXPECT_EQ(m_store->lineWidth(), 20); // arrow settings untouched
    EXPECT_FALSE(m_store->nextStyle(AnnotationKind::arrow).curved);
    EXPECT_EQ(m_store->annotations()[0], arrow);
    EXPECT_FALSE(m_store->canUndo());

    // An arrow style while a line is selected: lines have no family.
    const Annotation line = select(AnnotationKind::line);
    m_store->apply(style(StyleCategory::arrow), Tool::arrow);
    // The line width setting follows the arrow style, yet the selected line keeps its own width.
    EXPECT_EQ(m_store->lineWidth(), 7);
    EXPECT_EQ(m_store->nextStyle(AnnotationKind::arrow).arrowHead, ArrowHeadStyle::concave);
    EXPECT_TRUE(m_store->nextStyle(AnnotationKind::arrow).doubleHeaded);
    EXPECT_TRUE(m_store->nextStyle(AnnotationKind::arrow).curved);
    EXPECT_EQ(m_store->annotations()[0], line);
    EXPECT_FALSE(m_store->canUndo());
    // Changing tool settings does not alter the document, so nothing is marked unsaved.
    EXPECT_FALSE(m_store->hasUnsavedChanges());
}

TEST_F(ApplyStyleTest, StyleOfTheSameFamily_RestylesTheSelection_InOneStep)
{
    const Annotation arrow = select(AnnotationKind::arrow);
    const SavedStyle s = style(StyleCategory::arrow);
    m_store->apply(s, Tool::arrow);
    // Asserted first, because the checks below describe the effect of a recorded restyle.
    ASSERT_TRUE(m_store->canUndo());
    const Annotation &styled = m_store->annotations()[0];
    EXPECT_EQ(styled.colorHex, QStringLiteral("#2E7DF6"));
    EXPECT_EQ(styled.lineWidth, 7);
    EXPECT_EQ(styled.arrowHead, ArrowHeadStyle::concave);
    EXPECT_TRUE(styled.doubleHeaded);
    EXPECT_TRUE(styled.curved);
    EXPECT_EQ(styled.fontSize, arrow.fontSize); // text fields stay
    EXPECT_FALSE(styled.bold);

    // Applying it again changes nothing and records nothing.
    m_store->apply(s, Tool::arrow);
    // One undo has to reach the untouched arrow and empty the stack; a step recorded by the
    // repeated apply would leave canUndo true.
    m_store->undo();
    EXPECT_EQ(m_store->annotations()[0], arrow);
    EXPECT_FALSE(m_store->canUndo());

    const Annotation text = select(AnnotationKind::text);
    m_store->apply(style(StyleCategory::text), Tool::text);
    const Annotation &styledText = m_store->annotations()[0];
    EXPECT_EQ(styledText.fontSize, 31);
    EXPECT_TRUE(styledText.bold && styledText.italic);
    EXPECT_EQ(styledText.fontName, QStringLiteral("Serif"));
    // The style carries width 7, but the text family does not pass it on to the mark.
    EXPECT_EQ(styledText.lineWidth, text.lineWidth);
}

TEST_F(ApplyStyleTest, ShapeStyle_FeedsTheMenuToolsFill_AndFillsTheSelectedShape)
{
    // From the rectangle menu while an ellipse is selected.
    select(AnnotationKind::ellipse);
    // The two arguments do different jobs: the tool picks whose fill setting is written, here the
    // rectangle's, while the style's category decides whether the selected mark is restyled. That
    // is why the ellipse mark is filled while the ellipse setting stays unfilled.
    m_store->apply(style(StyleCategory::shape), Tool::rectangle);
    EXPECT_TRUE(m_store->nextStyle(AnnotationKind::rectangle).filled);
    EXPECT_FALSE(m_store->nextStyle(AnnotationKind::ellipse).filled);
    EXPECT_TRUE(m_store->annotations()[0].filled);
    EXPECT_EQ(m_store->annotations()[0].lineWidth, 7);

    m_store->apply(style(StyleCategory::shape), Tool::ellipse);
    EXPECT_TRUE(m_store->nextStyle(AnnotationKind::ellipse).filled);
}

TEST_F(ApplyStyleTest, Capturing_TakesTheToolSettings_AndTheToolsFamily)
{
    m_store->setColorHex(QStringLiteral("#ABCDEF"));
    m_store->setLineWidth(3);
    m_store->setNextStyle(AnnotationKind::arrow, &Annotation::arrowHead, ArrowHeadStyle::open);
    m_store->setNextStyle(AnnotationKind::text, &Annotation::fontSize, 12);
    m_store->setNextStyle(AnnotationKind::text, &Annotation::fontName, QStringLiteral("Mono"));
    // The two fills differ on purpose, so the captures below reveal whose fill was read.
    m_store->setNextStyle(AnnotationKind::rectangle, &Annotation::filled, false);
    m_store->setNextStyle(AnnotationKind::ellipse, &Annotation::filled, true);

    const SavedStyle line = SavedStyle::capturing(*m_store, Tool::line, QStringLiteral("Line"));
    // A line tool is captured into the arrow family, although a selected line is not restyled by
    // an arrow style.
    EXPECT_EQ(line.category, StyleCategory::arrow);
    EXPECT_EQ(line.name, QStringLiteral("Line"));
    EXPECT_FALSE(line.preset.has_value());
    EXPECT_EQ(line.colorHex, QStringLiteral("#ABCDEF"));
    EXPECT_EQ(line.lineWidth, 3);
    EXPECT_EQ(line.arrowHead, ArrowHeadStyle::open);
    // Text settings are captured too, even though the style belongs to the arrow family.
    EXPECT_EQ(line.textSize, 12);
    EXPECT_EQ(line.fontName, QStringLiteral("Mono"));
    EXPECT_FALSE(line.filled);

    const SavedStyle ellipse = SavedStyle::capturing(*m_store, Tool::ellipse, QStringLiteral("E"));
    EXPECT_EQ(ellipse.category, StyleCategory::shape);
    EXPECT_TRUE(ellipse.filled);
    // Each capture gets its own id, so two styles taken from the same store can be told apart.
    EXPECT_NE(ellipse.id, line.id);
    EXPECT_EQ(SavedStyle::capturing(*m_store, Tool::text, QString()).category, StyleCategory::text);
}
