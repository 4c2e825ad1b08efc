#include <functional>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFrame>
#include <QRegularExpression>

#include "Annotation/Tool.h"
#include "Editor/KeyboardShortcutsSheet.h"

namespace glimark {
namespace {

// A screen reader meets each row once: its name says the tool and both keys, the keys beside it
// are not read again, and the lines between groups are separators.
TEST(KeyboardShortcutsAccessibility, EachRowIsReadOnce_LinesAreSeparators)
{
    KeyboardShortcutsSheet sheet(nullptr);
    sheet.show();
    QStringList read;
    int separators = 0;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (!node || node->state().invisible)
            return;
        if (node->role() == QAccessible::Separator)
            ++separators;
        if (!node->text(QAccessible::Name).isEmpty())
            read << node->text(QAccessible::Name);
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(&sheet));

    for (Tool tool : allTools()) {
        const QString letter = QString(menuShortcut(tool)).toUpper();
        const QStringList rows
            = read.filter(QRegularExpression(u'^' + QRegularExpression::escape(label(tool)) + u", "));
        EXPECT_EQ(rows.size(), 1) << rawValue(tool).toStdString() << ": " << read.join(u'|').toStdString();
        EXPECT_FALSE(read.contains(letter)) << "the keycap " << letter.toStdString() << " is read on its own";
    }
    EXPECT_EQ(separators, int(sheet.findChildren<QFrame *>(QStringLiteral("toolGroupDivider")).size()));
    EXPECT_GT(separators, 0);
}

} // namespace
} // namespace glimark
