/*
 * Checks that Shift+F10 sends a keyboard context menu event to the focused button, which lets it
 * pass up to the parent panel. The panel records the reason of each event, so the test can also
 * show that F10 with other modifiers adds none.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "Editor/ContextMenuKey.h"

namespace glimark {
namespace {

// A panel whose context menu is its own, not its buttons': like the toolbar.
class Panel : public QWidget
{
public:
    QList<QContextMenuEvent::Reason> menus;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override { menus << event->reason(); }
};

TEST(ContextMenuKey, ShiftF10OpensTheFocusedWidgetsMenu_ReachingItsParent)
{
    // A static initializer runs once per process, so repeating the test does not install the key
    // handling twice on the one application object.
    static const bool installed = [] {
        installContextMenuKey(qApp);
        return true;
    }();
    Q_UNUSED(installed);
    Panel panel;
    auto *button = new QPushButton(QStringLiteral("Item"), &panel);
    (new QVBoxLayout(&panel))->addWidget(button);
    panel.show();
    panel.activateWindow();
    button->setFocus();
    // Focus arrives through window activation, which may take some turns of the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == button; }));

    QTest::keyClick(button, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(panel.menus, QList<QContextMenuEvent::Reason> { QContextMenuEvent::Keyboard });
    QTest::keyClick(button, Qt::Key_F10);
    QTest::keyClick(button, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(panel.menus.size(), 1) << "only Shift+F10 itself";
}

} // namespace
} // namespace glimark
