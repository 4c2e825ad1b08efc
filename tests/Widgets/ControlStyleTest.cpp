#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QToolBar>

#include "Widgets/ControlStyle.h"
#include "Widgets/SymbolIcon.h"

using namespace glimark;

namespace {

bool imagePluginsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

// A window's menu bar and toolbar ask the style for icons as they are made and shown. Qt's own
// are image files, and the first image read loads every image plug-in: a cost the editor's first
// window would wait for.
TEST(ControlStyle, MenuBarAndToolbar_LoadNoImagePlugin)
{
    if (imagePluginsLoaded())
        GTEST_SKIP() << "an earlier test in this process loaded the image plug-ins";
    const QString previous = QApplication::style()->name();
    QApplication::setStyle(new ControlStyle);
    const auto restore = qScopeGuard([&previous] { QApplication::setStyle(QStyleFactory::create(previous)); });

    QMainWindow window;
    window.setMenuBar(new QMenuBar(&window));
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Open"));
    window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("Crop"));
    window.resize(400, 300);
    (void)window.grab();

    EXPECT_FALSE(imagePluginsLoaded());
}

// The icons it draws itself are the program's symbols, in the palette's colours.
TEST(ControlStyle, ChromeIcons_AreTheProgramsSymbols)
{
    const ControlStyle style;
    const struct
    {
        QStyle::StandardPixmap icon;
        const char *symbol;
    } cases[] = {
        { QStyle::SP_ToolBarHorizontalExtensionButton, "chevron.right.2" },
        { QStyle::SP_ToolBarVerticalExtensionButton, "chevron.down" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.symbol);
        const QImage drawn = style.standardIcon(c.icon).pixmap(QSize(16, 16)).toImage();
        const QImage expected = symbolIcon(QString::fromLatin1(c.symbol)).pixmap(QSize(16, 16)).toImage();
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(drawn.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
    }
    // Icons it leaves to Fusion stay Fusion's.
    EXPECT_FALSE(style.standardIcon(QStyle::SP_MessageBoxWarning).isNull());
}
