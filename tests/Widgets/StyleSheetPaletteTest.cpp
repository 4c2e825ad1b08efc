#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>

#include "Widgets/StyleSheetPalette.h"

using namespace glimark;

// A sheet's palette colours are read again when the application's palette changes, also after a
// layout has given the button another parent; without, the button keeps the first ones.
TEST(StyleSheetPalette, SheetColoursFollowTheApplicationsPalette)
{
    const QPalette original = QApplication::palette();
    QPalette light = original;
    light.setColor(QPalette::Link, QColor(0x1f, 0x6f, 0xeb));
    QPalette dark = original;
    dark.setColor(QPalette::Link, QColor(0x58, 0x9d, 0xff));
    QApplication::setPalette(light);

    QWidget window;
    auto *row = new QHBoxLayout(&window);
    QPushButton *buttons[2];
    for (QPushButton *&button : buttons) {
        button = new QPushButton(QStringLiteral("Settings"));
        button->setStyleSheet(QStringLiteral("QPushButton { color: palette(link); border: none; }"));
        row->addWidget(button);
    }
    restyleOnPaletteChange(buttons[0]);
    window.show();
    for (QPushButton *button : buttons)
        EXPECT_EQ(button->palette().color(QPalette::ButtonText), light.color(QPalette::Link));

    // The application hands a new palette to its windows by posted events.
    const auto shows = [&buttons](const QColor &color) {
        return QTest::qWaitFor([&] { return buttons[0]->palette().color(QPalette::ButtonText) == color; }, 5000);
    };
    QApplication::setPalette(dark);
    EXPECT_TRUE(shows(dark.color(QPalette::Link)));
    EXPECT_EQ(buttons[1]->palette().color(QPalette::ButtonText), light.color(QPalette::Link))
        << "a sheet alone is stale";
    QApplication::setPalette(light);
    EXPECT_TRUE(shows(light.color(QPalette::Link)));
    QApplication::setPalette(original);
}
