/*
 * Checks the fixed tables that describe the editor's tools: raw names, the annotation kind a tool
 * creates, labels, shortcut letters and symbols. The tests mostly loop over allTools(), whose
 * order matters because the shortcut letters are matched to it by position.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "Annotation/Tool.h"

using namespace glimark;

TEST(Tool, ListsSixteenToolsFromSelectToFrame)
{
    const QList<Tool> &tools = allTools();
    ASSERT_EQ(tools.size(), 16);
    EXPECT_EQ(tools.first(), Tool::select);
    EXPECT_EQ(tools.last(), Tool::frame);
    // A set drops duplicates, so 16 entries here mean that no tool is listed twice.
    EXPECT_EQ(QSet<Tool>(tools.begin(), tools.end()).size(), 16);
}

TEST(Tool, RawValueRoundTrips_AndOnlyExactNamesAreTools)
{
    for (Tool tool : allTools())
        EXPECT_EQ(toolFromRaw(rawValue(tool)), tool) << rawValue(tool).toStdString();
    EXPECT_EQ(rawValue(Tool::imageOverlay), QStringLiteral("imageOverlay"));
    EXPECT_EQ(toolFromRaw(QStringLiteral("imageOverlay")), Tool::imageOverlay);
    // Matching is exact: another case, a part of a name, an empty string or a leading space gives
    // no tool.
    for (const QString &raw : { QStringLiteral("Select"), QStringLiteral("image"), QString(),
             QStringLiteral("imageoverlay"), QStringLiteral(" select") })
        EXPECT_FALSE(toolFromRaw(raw).has_value()) << raw.toStdString();
}

TEST(Tool, OnlySelectCropAndFrameCreateNoMark_OthersTheirNamesake)
{
    for (Tool tool : allTools()) {
        const auto kind = annotationKind(tool);
        if (tool == Tool::select || tool == Tool::crop || tool == Tool::frame) {
            EXPECT_FALSE(kind.has_value()) << rawValue(tool).toStdString();
        } else {
            ASSERT_TRUE(kind.has_value()) << rawValue(tool).toStdString();
            // The kind and its tool share one raw name, and toolFor() leads back to the same tool,
            // so both mappings must change together.
            EXPECT_EQ(rawValue(*kind), rawValue(tool));
            EXPECT_EQ(toolFor(*kind), tool);
        }
    }
}

TEST(Tool, LabelsShowEnglishText_KeyedOnesIncluded)
{
    // No translation is loaded in the tests, so the keyed labels must fall back to their
    // English text and never show the key.
    const struct
    {
        Tool tool;
        const char *label;
    } cases[] = {
        { Tool::select, "Select" },
        { Tool::imageOverlay, "Image" },
        { Tool::pen, "Pen" },
        { Tool::spotlight, "Spotlight" },
        { Tool::magnifier, "Magnifier" },
        { Tool::frame, "Frame" },
        { Tool::highlight, "Highlight" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(label(c.tool), QString::fromUtf8(c.label));
    // "tool." begins the translation keys, so a label starting with it would be a key shown to the
    // user.
    for (Tool tool : allTools())
        EXPECT_FALSE(label(tool).startsWith(QStringLiteral("tool."))) << rawValue(tool).toStdString();
}

TEST(Tool, LettersAreDistinct_AndMenuKeysUseCtrlAlt)
{
    // Letter i belongs to tool i of allTools(): "v" to select at 0, "r" to rectangle at 3, "y" to
    // frame at 15. Adding or moving a tool means changing this string in the same place.
    const QString letters = QStringLiteral("vatroljbspfeikgy");
    QSet<QChar> seen;
    for (qsizetype i = 0; i < allTools().size(); ++i) {
        const Tool tool = allTools()[i];
        EXPECT_EQ(menuShortcut(tool), letters[i]) << rawValue(tool).toStdString();
        seen.insert(menuShortcut(tool));
    }
    EXPECT_EQ(seen.size(), 16);
    EXPECT_EQ(menuKeySequence(Tool::rectangle), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R));
    EXPECT_EQ(menuKeySequence(Tool::select), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
    EXPECT_EQ(menuKeySequence(Tool::frame), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Y));
}

TEST(Tool, OnlyTheStickerChangesItsSymbolInTheDark)
{
    for (Tool tool : allTools()) {
        EXPECT_EQ(outlineSymbol(tool, false), symbolName(tool));
        // The sticker is left out here because its dark symbol has a name of its own, checked
        // after the loop.
        if (tool != Tool::sticker) {
            EXPECT_EQ(outlineSymbol(tool, true), symbolName(tool));
        }
    }
    EXPECT_EQ(outlineSymbol(Tool::sticker, true), QStringLiteral("face.smiling.inverse"));
    EXPECT_EQ(outlineSymbol(Tool::sticker, false), QStringLiteral("face.smiling"));
}
