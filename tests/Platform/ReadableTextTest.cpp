/*
 * Checks the shortening of outside text for display. The first test cuts text in the middle around
 * an ellipsis and requires that the bound holds, that both ends survive and that no surrogate pair
 * is split. The second covers the one-line form, in which runs of line breaks, tabs and control
 * characters turn into single spaces, and then gives it a very long name to show that the length
 * is bounded too.
 */
#include "Platform/ReadableText.h"

#include <gtest/gtest.h>

namespace glimark {
namespace {

// Outside text keeps both of its ends and never grows past its bound, however long it came.
TEST(ReadableText, KeepsBothEnds_WithinTheBound_AndWholeCharacters)
{
    const QString ellipsis(QChar(0x2026));
    const QString emoji = QStringLiteral("\U0001F600"); // two UTF-16 units
    const QString huge = QStringLiteral("/home/") + QString(1 << 20, u'x') + QStringLiteral("/shot.png");
    // The bound counts UTF-16 units and includes the ellipsis. With 6, the ellipsis leaves five
    // units, three for the start and two for the end: "abcdefg" becomes "abc", the ellipsis and
    // "fg". In the emoji case the third unit would be the first half of the pair, so the start
    // stops at "ab" and the result has only five units.
    const struct
    {
        const char *name;
        QString text;
        qsizetype bound;
        QString expected; // empty: checked by its shape below
    } cases[] = {
        { "short", QStringLiteral("shot.png"), 160, QStringLiteral("shot.png") },
        { "exactly the bound", QStringLiteral("abcdef"), 6, QStringLiteral("abcdef") },
        { "one past", QStringLiteral("abcdefg"), 6, QStringLiteral("abc") + ellipsis + QStringLiteral("fg") },
        { "a pair at the cut", QStringLiteral("ab") + emoji + QStringLiteral("cdefgh"), 6,
            QStringLiteral("ab") + ellipsis + QStringLiteral("gh") },
        { "a megabyte path", huge, 160, {} },
    };
    for (const auto &c : cases) {
        const QString shown = readableText(c.text, c.bound);
        EXPECT_LE(shown.size(), c.bound) << c.name;
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(shown, c.expected) << c.name;
        } else {
            EXPECT_TRUE(shown.startsWith(QStringLiteral("/home/xx"))) << c.name;
            EXPECT_TRUE(shown.endsWith(QStringLiteral("xx/shot.png"))) << c.name;
            EXPECT_TRUE(shown.contains(ellipsis)) << c.name;
        }
        // Each half of a surrogate pair must have its other half beside it, wherever the cut fell.
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (shown.at(i).isHighSurrogate()) {
                EXPECT_TRUE(i + 1 < shown.size() && shown.at(i + 1).isLowSurrogate()) << c.name;
            }
            if (shown.at(i).isLowSurrogate()) {
                EXPECT_TRUE(i > 0 && shown.at(i - 1).isHighSurrogate()) << c.name;
            }
        }
    }
}

// A name as a title shows it: one line, every run of breaks one space, within the same bound.
TEST(ReadableText, OnOneLine_BreaksBecomeOneSpace)
{
    const struct
    {
        const char *name;
        QString text;
        QString expected;
    } cases[] = {
        { "plain", QStringLiteral("Text Editor"), QStringLiteral("Text Editor") },
        { "spaces kept as they are", QStringLiteral("  two  spaces "), QStringLiteral("  two  spaces ") },
        { "line feeds, returns and tabs", QStringLiteral("one\ntwo\r\n\tthree\n"), QStringLiteral("one two three ") },
        { "Unicode's separators and controls", QStringLiteral("a\u2028b\u2029c\u0085d\u0007e"),
            QStringLiteral("a b c d e") },
    };
    for (const auto &c : cases)
        EXPECT_EQ(readableLine(c.text), c.expected) << c.name;

    // 20,000 numbered lines, over 200,000 characters. The numbers show that the result holds the
    // true start and the true end, with the last line feed turned into the closing space.
    QString huge;
    for (int i = 0; i < 20000; ++i)
        huge += QStringLiteral("line %1\n").arg(i);
    const QString shown = readableLine(huge);
    EXPECT_LE(shown.size(), kReadableNameLength);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("line 0 line 1 "))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("line 19999 "))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QLatin1Char('\n')));
}

} // namespace
} // namespace glimark
