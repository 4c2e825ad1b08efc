/*
 * Checks the life of a text edit on the canvas, from the click that creates or opens it to the
 * commit that keeps, removes or restores what was edited. An edit is begun by a click or by
 * beginTextEditing(), changed through setEditedText(), and ended by finishTextEditing() or by the
 * next press. The outcome depends on whether the annotation is new, whether its string differs
 * from the one it began with, and whether it is a text, a stamp number or a stamp label. The tests
 * judge it by the store's annotations, selection and undo steps.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "CanvasTestSupport.h"

using namespace glimark;
using glimark::test::CanvasFixture;
using EditField = CanvasInteraction::EditField;

namespace {

// The constructor sets the tool on `f`; a test that builds its own fixture has to set it again.
class TextTool : public ::testing::Test
{
protected:
    TextTool() { f.store->setTool(Tool::text); }

    // Both corners are the same point, as in a text created by a click. It goes in without an undo
    // step, so an edit of it starts with an empty history.
    Annotation addText(QPointF at, const QString &text)
    {
        Annotation a(AnnotationKind::text, at, at);
        a.text = text;
        return f.add(a);
    }
    // Makes a stamp 40 wide and high around its centre: (100, 100) gives (80, 80) to (120, 120).
    Annotation addStamp(QPointF centre, StampKind kind, const QString &text, const QString &label = {})
    {
        Annotation a(AnnotationKind::stamp, centre - QPointF(20, 20), centre + QPointF(20, 20));
        a.stamp = kind;
        a.disc = true;
        a.text = text;
        a.stampLabel = label;
        return f.add(a);
    }
    // Returns a copy of the present state, or nothing once the id has left the store. The copy
    // doesn't follow later edits, so call it again after each one.
    std::optional<Annotation> find(const QUuid &id) const
    {
        const auto index = f.store->index(id);
        return index ? std::optional(f.store->annotations().at(*index)) : std::nullopt;
    }

    CanvasFixture f;
};

TEST_F(TextTool, ClickOnEmptyImage_CreatesASelectedTextInTheStoresStyleAndFocusesIt)
{
    f.store->setColorHex(QStringLiteral("#123456"));
    f.store->setNextStyle(AnnotationKind::text, &Annotation::fontSize, 30);
    f.store->setNextStyle(AnnotationKind::text, &Annotation::bold, true);
    f.store->setNextStyle(AnnotationKind::text, &Annotation::italic, true);
    f.store->setNextStyle(AnnotationKind::text, &Annotation::fontName, QStringLiteral("DejaVu Serif"));
    f.store->setLineWidth(12);
    f.click({ 50, 60 });

    ASSERT_EQ(f.store->annotations().size(), 1);
    const Annotation &a = f.only();
    EXPECT_EQ(a.kind, AnnotationKind::text);
    EXPECT_EQ(a.p1, QPointF(50, 60));
    EXPECT_EQ(a.p2, QPointF(50, 60));
    EXPECT_EQ(a.colorHex, QStringLiteral("#123456"));
    // The store's line width was set to 12 above; a new text doesn't take it over, unlike the
    // colour and the font settings.
    EXPECT_EQ(a.lineWidth, 4);
    EXPECT_EQ(a.fontSize, 30);
    EXPECT_TRUE(a.bold);
    EXPECT_TRUE(a.italic);
    EXPECT_EQ(a.fontName, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(f.store->selectedID(), a.id);
    EXPECT_EQ(f.interaction->editingTextID(), a.id);
    EXPECT_TRUE(f.interaction->editingIsNew());
    EXPECT_EQ(f.interaction->hiddenWhileEditingID(), a.id);
    // Focus follows one turn of the event loop later, once the field exists.
    EXPECT_FALSE(f.interaction->isTextFocused());
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.interaction->isTextFocused());
}

struct NewTextCase
{
    QString typed;
    bool kept;
};

// Blank means nothing but white space, tabs and line breaks included. The check doesn't trim what
// is kept: " a " keeps both its spaces.
TEST_F(TextTool, NewText_IsDroppedWithItsStepWhenBlankAndKeptAsTyped)
{
    for (const NewTextCase &c : { NewTextCase { QString(), false }, NewTextCase { QStringLiteral("  "), false },
             NewTextCase { QStringLiteral("\n\t "), false }, NewTextCase { QStringLiteral(" a "), true } }) {
        CanvasFixture g;
        g.store->setTool(Tool::text);
        g.click({ 50, 60 });
        g.interaction->setEditedText(c.typed);
        g.interaction->finishTextEditing();

        EXPECT_FALSE(g.interaction->editingTextID().has_value());
        if (c.kept) {
            ASSERT_EQ(g.store->annotations().size(), 1);
            EXPECT_EQ(g.only().text, c.typed);
            EXPECT_EQ(g.store->selectedID(), g.only().id);
            // Creating the text and typing into it make a single step, so one undo removes it
            // whole.
            EXPECT_EQ(g.undoDepth(), 1);
        } else {
            EXPECT_TRUE(g.store->annotations().isEmpty());
            EXPECT_FALSE(g.store->selectedID().has_value());
            // The step made by the click is withdrawn too; otherwise an abandoned click would
            // leave an undo that changes nothing visible.
            EXPECT_FALSE(g.store->canUndo());
        }
    }
}

// Only the topmost annotation under the click counts. Once the rectangle covers (110, 110), the
// text below is not opened and a new one is added: text, rectangle and new text make three.
TEST_F(TextTool, ClickOnAText_OpensItAndClickOnAnotherKindAboveItCreatesANewOne)
{
    const Annotation text = addText({ 100, 100 }, QStringLiteral("Done"));
    f.click({ 110, 110 });
    EXPECT_EQ(f.interaction->editingTextID(), text.id);
    EXPECT_FALSE(f.interaction->editingIsNew());
    EXPECT_EQ(f.interaction->editingOriginalText(), QStringLiteral("Done"));
    EXPECT_EQ(f.store->annotations().size(), 1);
    f.interaction->finishTextEditing();

    f.add(Annotation(AnnotationKind::rectangle, { 90, 90 }, { 200, 200 }));
    f.click({ 110, 110 });
    EXPECT_EQ(f.store->annotations().size(), 3);
    EXPECT_EQ(f.store->annotations().constLast().kind, AnnotationKind::text);
    EXPECT_TRUE(f.interaction->editingIsNew());
}

// The new text starts at the press (100, 100) and not at the release six points further on.
TEST_F(TextTool, DragOfSevenPointsDoesNothingAndSixActsLikeAClick)
{
    f.drag({ 100, 100 }, { 107, 100 });
    EXPECT_TRUE(f.store->annotations().isEmpty());
    f.drag({ 100, 100 }, { 106, 100 });
    EXPECT_EQ(f.store->annotations().size(), 1);
    EXPECT_EQ(f.only().p1, QPointF(100, 100));
}

// Unlike a new text left blank, an existing one was there before the edit, so its removal is a
// step. Emptying and removing are one step together, and a single undo brings back the text with
// its old string.
TEST_F(TextTool, EmptyingAnExistingText_RemovesItAndOneUndoBringsItBack)
{
    const Annotation text = addText({ 100, 100 }, QStringLiteral("Done"));
    f.interaction->beginTextEditing(text.id, false, EditField::text);
    f.interaction->setEditedText(QString());
    f.interaction->finishTextEditing();
    EXPECT_TRUE(f.store->annotations().isEmpty());
    EXPECT_FALSE(f.store->selectedID().has_value());
    f.store->undo();
    ASSERT_EQ(f.store->annotations().size(), 1);
    EXPECT_EQ(f.only().text, QStringLiteral("Done"));
}

// The string at the end is compared with the one at the start, so passing through "Don" on the way
// counts for nothing. An unchanged edit ends with the selection cleared, a changed one with the
// annotation selected.
TEST_F(TextTool, UnchangedEdit_LeavesNoStepAndClearsTheSelection)
{
    const Annotation text = addText({ 100, 100 }, QStringLiteral("Done"));
    f.interaction->beginTextEditing(text.id, false, EditField::text);
    // Typed away and back: exactly the old string again.
    f.interaction->setEditedText(QStringLiteral("Don"));
    f.interaction->setEditedText(QStringLiteral("Done"));
    f.interaction->finishTextEditing();
    EXPECT_FALSE(f.store->canUndo());
    EXPECT_FALSE(f.store->selectedID().has_value());
    EXPECT_EQ(f.only().text, QStringLiteral("Done"));

    // Trailing space: changed, by exact comparison.
    f.interaction->beginTextEditing(text.id, false, EditField::text);
    f.interaction->setEditedText(QStringLiteral("Done "));
    f.interaction->finishTextEditing();
    EXPECT_EQ(f.store->selectedID(), text.id);
    EXPECT_EQ(f.undoDepth(), 1);
}

// A number stamp can't be left without its text: a blank entry puts "3" back, and the stamp stays.
// The entry need not be a number, as "A" is accepted and recorded as a step.
TEST_F(TextTool, EmptiedStampNumber_IsRestoredWithoutAStep)
{
    const Annotation stamp = addStamp({ 100, 100 }, StampKind::number, QStringLiteral("3"));
    f.interaction->beginTextEditing(stamp.id, false, EditField::text);
    f.interaction->setEditedText(QStringLiteral(" "));
    f.interaction->finishTextEditing();
    EXPECT_EQ(find(stamp.id)->text, QStringLiteral("3"));
    EXPECT_FALSE(f.store->canUndo());
    EXPECT_FALSE(f.store->selectedID().has_value());

    f.interaction->beginTextEditing(stamp.id, false, EditField::text);
    f.interaction->setEditedText(QStringLiteral("A"));
    f.interaction->finishTextEditing();
    EXPECT_EQ(find(stamp.id)->text, QStringLiteral("A"));
    EXPECT_EQ(f.store->selectedID(), stamp.id);
    EXPECT_EQ(f.undoDepth(), 1);
}

// The label is optional, so here an empty entry is a real change: the stamp stays, its label goes,
// and one undo restores it. The field given to beginTextEditing() decides which string is edited.
TEST_F(TextTool, EmptiedStampLabel_RemovesTheLabelAsOneStep)
{
    const Annotation stamp = addStamp({ 100, 100 }, StampKind::check, QString(), QStringLiteral("Fix this"));
    f.interaction->beginTextEditing(stamp.id, false, EditField::stampLabel);
    EXPECT_EQ(f.interaction->editedText(), QStringLiteral("Fix this"));
    f.interaction->setEditedText(QString());
    f.interaction->finishTextEditing();
    EXPECT_TRUE(find(stamp.id)->stampLabel.isEmpty());
    EXPECT_EQ(f.undoDepth(), 1);
    f.store->undo();
    EXPECT_EQ(find(stamp.id)->stampLabel, QStringLiteral("Fix this"));
}

// The click at (300, 300) has to commit before it acts, or the new edit would replace the old one
// and "first" would be lost.
TEST_F(TextTool, PressWhileEditing_CommitsFirstThenActs)
{
    f.click({ 50, 60 });
    f.interaction->setEditedText(QStringLiteral("first"));
    f.click({ 300, 300 }); // commits "first", then starts a new text
    ASSERT_EQ(f.store->annotations().size(), 2);
    EXPECT_EQ(f.store->annotations().at(0).text, QStringLiteral("first"));
    EXPECT_TRUE(f.interaction->editingIsNew());
    EXPECT_EQ(f.interaction->editingTextID(), f.store->annotations().at(1).id);

    // With any tool: a rectangle drag commits too.
    f.interaction->setEditedText(QStringLiteral("second"));
    f.store->setTool(Tool::rectangle);
    f.drag({ 400, 400 }, { 450, 450 });
    EXPECT_FALSE(f.interaction->editingTextID().has_value());
    EXPECT_EQ(f.store->annotations().at(1).text, QStringLiteral("second"));
    EXPECT_EQ(f.store->annotations().size(), 3);
    // One step each for the first text, the second text and the rectangle; the commits add none of
    // their own.
    EXPECT_EQ(f.undoDepth(), 3);
}

// The undo takes the annotation away while its edit is still open. From then on the edit reads as
// empty, ignores typing and hides nothing, until finishing clears its id.
TEST_F(TextTool, EditOfAnUndoneAnnotation_EndsSilently)
{
    f.click({ 50, 60 });
    f.interaction->setEditedText(QStringLiteral("abc"));
    f.store->undo();
    EXPECT_EQ(f.interaction->editedText(), QString());
    f.interaction->setEditedText(QStringLiteral("ignored"));
    EXPECT_TRUE(f.store->annotations().isEmpty());
    EXPECT_FALSE(f.interaction->hiddenWhileEditingID().has_value());
    f.interaction->finishTextEditing();
    EXPECT_FALSE(f.interaction->editingTextID().has_value());
    // Finishing must not record a step here, since a new step would discard the undone text that
    // can still be redone.
    EXPECT_TRUE(f.store->canRedo());
}

// For a stamp the kind of stamp decides: a number edits its text, a star its label. A sticker has
// nothing to edit and gives no field.
TEST(CanvasEditField, ByKind)
{
    Annotation stamp(AnnotationKind::stamp, {}, {});
    stamp.stamp = StampKind::number;
    EXPECT_EQ(CanvasInteraction::editField(stamp), EditField::text);
    stamp.stamp = StampKind::star;
    EXPECT_EQ(CanvasInteraction::editField(stamp), EditField::stampLabel);
    EXPECT_EQ(CanvasInteraction::editField(Annotation(AnnotationKind::text, {}, {})), EditField::text);
    EXPECT_EQ(CanvasInteraction::editField(Annotation(AnnotationKind::sticker, {}, {})), std::nullopt);
}

} // namespace
