/*
 * Sends synthetic keys to a text field in a window with a default button and counts the button's
 * clicks, which shows whether the text or the button got each Return or Enter.
 */
#include "Widgets/DefaultButtonKey.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace glimark;

// A text of several lines keeps Return for its new lines; a disabled default button takes the key
// and does nothing, as in a dialog.
TEST(DefaultButtonKey, MultiLineTextKeepsReturn_DisabledButtonIgnoresIt)
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *text = new QPlainTextEdit(&window);
    auto *button = new QPushButton(QStringLiteral("Send"), &window);
    button->setDefault(true);
    column->addWidget(text);
    column->addWidget(button);
    DefaultButtonKey::install(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy pressed(button, &QPushButton::clicked);

    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("one"));
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, QStringLiteral("two"));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("one\ntwo"));
    EXPECT_EQ(pressed.size(), 0);

    // From here the text refuses edits, so the key should reach the button. The spy's count runs
    // on through the steps: it goes from 0 to 1 here, and must stay at 1 once the button is
    // disabled.
    text->setReadOnly(true);
    QTest::keyClick(text, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(pressed.size(), 1) << "a text that cannot be edited lets Enter through";
    button->setEnabled(false);
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(pressed.size(), 1);
}
