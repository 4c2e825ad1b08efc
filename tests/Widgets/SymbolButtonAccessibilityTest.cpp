/*
 * Acts on buttons through the accessibility interface instead of the mouse and checks that the
 * program's state follows. For the sidebar, each action must reach the annotation store and come
 * back as a checked button. A separate command button shows the other kind, which is clicked but
 * holds no state.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>

#include "Editing/AnnotationStore.h"
#include "Editor/ToolSidebar.h"
#include "Platform/Settings.h"
#include "Widgets/SymbolButton.h"

namespace glimark {
namespace {

// Depends on the sidebar naming each button's object after the tool's raw value; findChild gives
// null when no name matches.
QAbstractButton *toolButton(ToolSidebar &sidebar, Tool tool)
{
    return sidebar.findChild<QAbstractButton *>(rawValue(tool));
}

// A screen reader's action on a tool does what a click does: the store changes tool, and the
// sidebar shows exactly one tool checked.
TEST(SymbolButtonAccessibility, ToolActionsActivateTheToolAlone_CommandsStayUnchecked)
{
    AnnotationStore store(QImage(20, 20, QImage::Format_ARGB32), Settings::shared());
    ToolSidebar sidebar(&store);
    for (Tool tool : allTools()) {
        QAbstractButton *button = toolButton(sidebar, tool);
        ASSERT_NE(button, nullptr) << rawValue(tool).toStdString();
        QAccessibleInterface *element = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->role(), QAccessible::RadioButton);
        QAccessibleActionInterface *actions = element->actionInterface();
        ASSERT_NE(actions, nullptr);
        // The press comes when the toggle has already chosen the tool, so acting on a checked tool
        // must leave it checked instead of switching it off.
        for (const QString &name :
            { QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction() }) {
            actions->doAction(name);
            EXPECT_EQ(store.tool(), tool) << name.toStdString();
            int checked = 0;
            // Counts over all the tools, since the chosen button alone would not show that the
            // previous one was released.
            for (Tool other : allTools())
                checked += toolButton(sidebar, other)->isChecked() ? 1 : 0;
            EXPECT_EQ(checked, 1) << rawValue(tool).toStdString();
            EXPECT_TRUE(element->state().checked);
        }
    }

    SymbolButton command(QStringLiteral("plus.magnifyingglass"), QSize(24, 24), 6, 14);
    command.setAccessibleKind(SymbolButton::AccessibleKind::command);
    command.setAccessibleName(QStringLiteral("Zoom in"));
    int clicks = 0;
    QObject::connect(&command, &QAbstractButton::clicked, &command, [&clicks] { ++clicks; });
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(&command);
    EXPECT_EQ(element->role(), QAccessible::Button);
    // One action must give exactly one click and leave nothing checked.
    element->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(command.isChecked());
    EXPECT_FALSE(element->state().checkable);
}

} // namespace
} // namespace glimark
