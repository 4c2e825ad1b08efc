/*
 * Checks how a key press becomes a tool switch, a request for help or nothing, and what the
 * shortcuts sheet lists. The work is split in two: facts() turns a QKeyEvent into a plain
 * KeyFacts, and decide() looks at that struct alone, so the rule tests build their facts by hand
 * and need no window or focus. typed() supplies a key that no flag stands in the way of, and a
 * case then changes what it wants to probe. The last test builds the sheet and counts its widgets
 * by object name.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "Editor/KeyboardShortcutsSheet.h"
#include "Editor/ToolKeyFilter.h"

using namespace glimark;

namespace {

using Facts = ToolKeyFilter::KeyFacts;
using Action = ToolKeyFilter::Decision::Action;

// A plain letter typed on the key editor window, without modifiers.
Facts typed(const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QString unmodified = {})
{
    // The fields not set here keep the defaults of KeyFacts. The table relies on those defaults
    // letting a letter select its tool, since only then does changing one flag show the effect of
    // that flag.
    Facts facts;
    facts.text = text;
    facts.modifiers = modifiers;
    // Null means the argument was left out: typed("r") gets "R". The arrow key row passes a null
    // string too, but its text is empty, so the result stays empty.
    facts.unmodifiedText = unmodified.isNull() ? text.toUpper() : unmodified;
    return facts;
}

} // namespace

TEST(ToolKeyFilter, DecidesByTheRulesInOrder)
{
    struct Case
    {
        const char *name;
        Facts facts;
        Action action;
        std::optional<Tool> tool;
    };
    // Takes the facts by value, so changing them for one row leaves `r` as it was for the next.
    auto with = [](Facts facts, const std::function<void(Facts &)> &change) {
        change(facts);
        return facts;
    };
    const Facts r = typed(QStringLiteral("r"));
    // Some rows matter as pairs. "caps lock" and "shift+a" carry the same "A" and differ only in
    // the Shift modifier, so the modifier decides and not the case of the letter. The two "typing"
    // rows show that text focus wins over both the tool letters and "?". Of the modifiers tried
    // with a tool letter, only the keypad one still selects.
    const Case cases[] = {
        { "letter", r, Action::selectTool, Tool::rectangle },
        { "every tool letter", typed(QStringLiteral("y")), Action::selectTool, Tool::frame },
        { "caps lock", typed(QStringLiteral("A"), Qt::NoModifier, QStringLiteral("A")), Action::selectTool,
            Tool::arrow },
        { "disabled while cropping", with(r, [](Facts &f) { f.isEnabled = false; }), Action::letThrough, {} },
        { "auto-repeat", with(r, [](Facts &f) { f.isAutoRepeat = true; }), Action::letThrough, {} },
        { "another window", with(r, [](Facts &f) { f.isInEditorWindow = false; }), Action::letThrough, {} },
        { "not key", with(r, [](Facts &f) { f.isKeyWindow = false; }), Action::letThrough, {} },
        { "sheet open", with(r, [](Facts &f) { f.hasSheet = true; }), Action::letThrough, {} },
        { "typing text", with(r, [](Facts &f) { f.focusIsText = true; }), Action::letThrough, {} },
        { "typing ? in text",
            with(typed(QStringLiteral("?"), Qt::ShiftModifier, QStringLiteral("?")),
                [](Facts &f) { f.focusIsText = true; }),
            Action::letThrough, {} },
        { "ctrl+alt", typed(QStringLiteral("a"), Qt::ControlModifier | Qt::AltModifier), Action::letThrough, {} },
        { "meta", typed(QStringLiteral("a"), Qt::MetaModifier), Action::letThrough, {} },
        { "alt", typed(QStringLiteral("a"), Qt::AltModifier), Action::letThrough, {} },
        { "shift+a", typed(QStringLiteral("A"), Qt::ShiftModifier), Action::letThrough, {} },
        // "?" comes before the Shift rule: it is typed with Shift.
        { "shifted ?", typed(QStringLiteral("?"), Qt::ShiftModifier, QStringLiteral("?")), Action::showHelp, {} },
        { "ctrl+?", typed(QStringLiteral("?"), Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("?")),
            Action::letThrough, {} },
        { "no tool", typed(QStringLiteral("c")), Action::letThrough, {} },
        { "digit", typed(QStringLiteral("1")), Action::letThrough, {} },
        { "arrow key", typed(QString(), Qt::KeypadModifier, QString()), Action::letThrough, {} },
        { "two characters", typed(QStringLiteral("ra"), Qt::NoModifier, QStringLiteral("ra")), Action::letThrough, {} },
        { "keypad modifier", typed(QStringLiteral("v"), Qt::KeypadModifier), Action::selectTool, Tool::select },
    };
    for (const Case &c : cases) {
        // All rows share the same two checks, so the row's name is what tells a failure apart.
        SCOPED_TRACE(c.name);
        const ToolKeyFilter::Decision decision = ToolKeyFilter::decide(c.facts);
        EXPECT_EQ(decision.action, c.action);
        EXPECT_EQ(decision.tool, c.tool);
    }
}

TEST(ToolKeyFilter, EveryToolLetterSelectsItsTool)
{
    // This also proves that the letters are unique: if two tools shared one, decide() could return
    // only one of them and the other's turn would fail.
    for (Tool tool : allTools()) {
        const ToolKeyFilter::Decision decision = ToolKeyFilter::decide(typed(QString(menuShortcut(tool))));
        EXPECT_EQ(decision.action, Action::selectTool);
        EXPECT_EQ(decision.tool, tool);
    }
}

TEST(ToolKeyFilter, ReadsKeyEvents_IgnoringModifiersForTheLetter)
{
    const QKeyEvent shifted(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    Facts facts = ToolKeyFilter::facts(shifted, nullptr, nullptr, true);
    EXPECT_EQ(facts.unmodifiedText, QStringLiteral("A"));
    EXPECT_EQ(facts.text, QStringLiteral("A"));
    EXPECT_FALSE(facts.isInEditorWindow); // no editor window

    const QKeyEvent repeat(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, QStringLiteral("r"), true);
    EXPECT_TRUE(ToolKeyFilter::facts(repeat, nullptr, nullptr, true).isAutoRepeat);

    // An arrow key stands for no character, so the result has to be empty and not something made
    // from the key code.
    const QKeyEvent arrow(QEvent::KeyPress, Qt::Key_Left, Qt::KeypadModifier);
    EXPECT_TRUE(ToolKeyFilter::facts(arrow, nullptr, nullptr, true).unmodifiedText.isEmpty());

    QLineEdit field;
    QTextEdit editor;
    QTextEdit reader;
    reader.setReadOnly(true);
    // Has to follow setReadOnly(), which sets interaction flags of its own and would overwrite
    // these.
    reader.setTextInteractionFlags(Qt::NoTextInteraction);
    // Read-only text a user can select with the keyboard keeps its letter keys (type-ahead,
    // selection), so they never switch tools there.
    QTextEdit selectable;
    selectable.setReadOnly(true);
    selectable.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPlainTextEdit plainSelectable;
    plainSelectable.setReadOnly(true);
    plainSelectable.setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    // Differs from `selectable` only in lacking the keyboard flag, so that flag, and not read-only
    // text as such, decides whether the letters belong to the widget.
    QTextEdit mouseOnly;
    mouseOnly.setReadOnly(true);
    mouseOnly.setTextInteractionFlags(Qt::TextSelectableByMouse);
    EXPECT_TRUE(ToolKeyFilter::isTextInput(&selectable));
    EXPECT_TRUE(ToolKeyFilter::isTextInput(&plainSelectable));
    EXPECT_FALSE(ToolKeyFilter::isTextInput(&mouseOnly));
    QLabel label;
    EXPECT_TRUE(ToolKeyFilter::isTextInput(&field));
    EXPECT_TRUE(ToolKeyFilter::isTextInput(&editor));
    EXPECT_FALSE(ToolKeyFilter::isTextInput(&reader));
    EXPECT_FALSE(ToolKeyFilter::isTextInput(&label));
    // Null is what QApplication::focusWidget() returns when nothing has the focus.
    EXPECT_FALSE(ToolKeyFilter::isTextInput(nullptr));
}

TEST(KeyboardShortcutsSheet, ListsToolsInFiveGroups_AndThirteenGeneralRows_WithNativeKeyNames)
{
    KeyboardShortcutsSheet sheet;
    EXPECT_EQ(sheet.findChildren<QLabel *>(QStringLiteral("toolRow")).size(), 16);
    // Dividers stand between groups, so five groups give four.
    EXPECT_EQ(sheet.findChildren<QFrame *>(QStringLiteral("toolGroupDivider")).size(), 4);
    EXPECT_EQ(sheet.findChildren<QLabel *>(QStringLiteral("generalRow")).size(), 13);
    EXPECT_EQ(sheet.width(), 660);

    const QList<KeyboardShortcutsSheet::Row> rows = KeyboardShortcutsSheet::generalRows();
    // Stops the test here if the count is wrong, because the checks below index up to row 12.
    ASSERT_EQ(rows.size(), 13);
    EXPECT_EQ(rows[0].label, QStringLiteral("Undo"));
    EXPECT_EQ(rows[0].keys, QStringLiteral("Ctrl+Z"));
    EXPECT_EQ(rows[1].keys, QStringLiteral("Ctrl+Shift+Z"));
    EXPECT_EQ(rows[11].label, QStringLiteral("Resize Image\u2026"));
    EXPECT_EQ(rows[12].keys, QStringLiteral("?"));
    EXPECT_EQ(KeyboardShortcutsSheet::toolsMenuModifiers(), QStringLiteral("Ctrl+Alt"));
    const QLabel *hint = sheet.findChild<QLabel *>(QStringLiteral("shortcutsHint"));
    ASSERT_NE(hint, nullptr);
    // The hint spells out the same modifiers as toolsMenuModifiers(), so the two have to change
    // together.
    EXPECT_TRUE(hint->text().contains(QStringLiteral("The Ctrl+Alt shortcuts"))) << hint->text().toStdString();
}
