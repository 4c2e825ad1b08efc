/*
 * Checks the editor's column of tool buttons: its groups, names, active mark, colour swatch, light
 * and dark looks, and scrolling in a short window. The AnnotationStore holds the current tool and
 * colour, and the sidebar is a view of it: a click sets the store's tool, and the buttons and
 * swatch follow the store. Tests can therefore drive either end and read the other. Parts without
 * an accessor are found by object name, so renaming one of those breaks the tests that look for
 * it.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "Editing/AnnotationStore.h"
#include "Editor/ScrollEdgeFade.h"
#include "Editor/ToolSidebar.h"
#include "Platform/Settings.h"
#include "Render/Color.h"
#include "TestSupport.h"
#include "Widgets/SymbolButton.h"

using namespace glimark;

namespace {

QImage blankImage()
{
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The sidebar's column of buttons as text: tools by raw value, "|" for each group divider.
QString buttonColumn(const ToolSidebar &sidebar)
{
    const auto *content = sidebar.findChild<QWidget *>(QStringLiteral("toolButtons"));
    // An empty string makes the caller's comparison fail with a readable message instead of
    // crashing on a null layout.
    if (!content || !content->layout())
        return {};
    QStringList parts;
    QLayout *layout = content->layout();
    // Walks the layout and not the list of children, because only the layout gives the order on
    // screen.
    for (int i = 0; i < layout->count(); ++i) {
        QWidget *widget = layout->itemAt(i)->widget();
        // Spacers and nested layouts have no widget.
        if (!widget)
            continue;
        parts << (widget->objectName() == QLatin1String("toolGroupDivider") ? QStringLiteral("|")
                                                                            : widget->objectName());
    }
    return parts.join(u' ');
}

// Sets three roles only; the others keep the defaults of the application's palette.
QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x2a, 0x2a, 0x2c));
    palette.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xea));
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    return palette;
}

} // namespace

TEST(ToolSidebar, ShowsSixteenButtonsInFiveGroups)
{
    AnnotationStore store(blankImage(), Settings::shared());
    ToolSidebar sidebar(&store);
    // The groups hold 1, 6, 3, 3 and 3 tools, sixteen in all, with four dividers between them.
    EXPECT_EQ(buttonColumn(sidebar),
        QStringLiteral("select | arrow rectangle ellipse line highlight pen | text stamp sticker | "
                       "pixelate spotlight magnifier | imageOverlay crop frame"));
    // The search covers all descendants, so a SymbolButton added to the sidebar for another
    // purpose would break this count.
    EXPECT_EQ(sidebar.findChildren<SymbolButton *>().size(), 16);
    EXPECT_EQ(ToolSidebar::displayGroups().size(), 5);
    EXPECT_EQ(sidebar.width(), 60);
    for (Tool tool : allTools()) {
        SymbolButton *button = sidebar.button(tool);
        ASSERT_NE(button, nullptr) << rawValue(tool).toStdString();
        EXPECT_EQ(button->size(), QSize(38, 34));
        EXPECT_EQ(button->cornerRadius(), 8);
        EXPECT_EQ(button->accessibleName(), label(tool));
    }
}

TEST(ToolSidebar, GroupsGainOneMoreForToolsLeftOut)
{
    // Places three of the sixteen tools, which leaves thirteen for the extra group, from rectangle
    // to frame.
    const QList<QList<Tool>> fixed { { Tool::select }, { Tool::arrow, Tool::text } };
    const QList<QList<Tool>> groups = ToolSidebar::completedGroups(fixed);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0], fixed[0]);
    EXPECT_EQ(groups[1], fixed[1]);
    ASSERT_EQ(groups[2].size(), 13);
    EXPECT_EQ(groups[2].first(), Tool::rectangle);
    EXPECT_EQ(groups[2].last(), Tool::frame);
    // When every tool has a place already, nothing is added, not even an empty group.
    EXPECT_EQ(ToolSidebar::completedGroups(ToolSidebar::displayGroups()), ToolSidebar::displayGroups());
}

TEST(ToolSidebar, TooltipsNameTheToolAndItsLetter)
{
    AnnotationStore store(blankImage(), Settings::shared());
    ToolSidebar sidebar(&store);
    // Written out in full because the loop below builds its expected text from label() and
    // menuShortcut(), and so could not notice a wrong name or letter coming from those two.
    // Several letters are not the tool's initial, such as J for Highlight.
    const struct
    {
        Tool tool;
        const char *tip;
    } cases[] = {
        { Tool::rectangle, "Rectangle (R)" },
        { Tool::imageOverlay, "Image (I)" },
        { Tool::magnifier, "Magnifier (G)" },
        { Tool::select, "Select (V)" },
        { Tool::highlight, "Highlight (J)" },
        { Tool::frame, "Frame (Y)" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(sidebar.button(c.tool)->toolTip(), QString::fromUtf8(c.tip));
    for (Tool tool : allTools()) {
        const QString expected = label(tool) + QStringLiteral(" (") + menuShortcut(tool).toUpper() + u')';
        EXPECT_EQ(sidebar.button(tool)->toolTip(), expected);
    }
}

TEST(ToolSidebar, MarksTheStoresToolWhateverChangedIt)
{
    AnnotationStore store(blankImage(), Settings::shared());
    ToolSidebar sidebar(&store);
    // Returns every marked button, not just the first, so a mark left behind on the previous tool
    // shows up as a second entry.
    auto activeTools = [&] {
        QList<Tool> active;
        for (Tool tool : allTools()) {
            if (sidebar.button(tool)->isActive())
                active << tool;
        }
        return active;
    };
    // A new store starts on the arrow, and the sidebar has to show that before any change is
    // signalled.
    EXPECT_EQ(activeTools(), QList<Tool> { Tool::arrow });

    store.activate(Tool::pen); // a letter key or the Tools menu
    EXPECT_EQ(activeTools(), QList<Tool> { Tool::pen });

    // Crop is both a tool and a mode, so the click has to change tool() and isCropping() together.
    sidebar.button(Tool::crop)->click();
    EXPECT_EQ(store.tool(), Tool::crop);
    EXPECT_TRUE(store.isCropping());
    EXPECT_EQ(activeTools(), QList<Tool> { Tool::crop });

    sidebar.button(Tool::text)->click(); // another tool ends the crop
    EXPECT_EQ(store.tool(), Tool::text);
    EXPECT_FALSE(store.isCropping());

    sidebar.button(Tool::text)->click(); // no toggling off
    EXPECT_EQ(store.tool(), Tool::text);
    EXPECT_EQ(activeTools(), QList<Tool> { Tool::text });
}

TEST(ToolSidebar, SwatchShowsAndNamesTheCurrentColour)
{
    AnnotationStore store(blankImage(), Settings::shared());
    ToolSidebar sidebar(&store);
    auto *swatch = sidebar.findChild<QWidget *>(QStringLiteral("currentColorSwatch"));
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(swatch->accessibleName(), QStringLiteral("Current color"));

    // The expected name and colour come from the same helpers for both strings. What is checked is
    // that the swatch agrees with them, also for a string that is no colour, and not which
    // fallback they pick.
    for (const QString &hex : { QStringLiteral("#0A84FF"), QStringLiteral("not a colour") }) {
        store.setColorHex(hex);
        // Asked for after the colour was set, so the value read is the one a screen reader would
        // get now.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(swatch);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Value), ColorName::of(hex));
        EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Current color"));

        // The disc's middle shows the colour (an unreadable string draws what the colour helper reads).
        sidebar.resize(60, 600);
        // grab() renders the widget without showing it. The middle is taken from the picture's own
        // size, which differs from the widget's when the device pixel ratio is not 1.
        const QImage shot = swatch->grab().toImage();
        const QColor middle = shot.pixelColor(shot.width() / 2, shot.height() / 2);
        // rgb() reports full opacity on both sides, so alpha plays no part in the comparison.
        EXPECT_EQ(middle.rgb(), colorFromHex(hex).rgb()) << hex.toStdString();
    }
}

TEST(ToolSidebar, StickerFaceFollowsTheAppearance)
{
    AnnotationStore store(blankImage(), Settings::shared());
    ToolSidebar sidebar(&store);
    // This constructor derives the other roles from the one light colour given. The dark palette
    // is then set on the same sidebar, so the symbol has to change on a live widget and not just
    // when it is built.
    sidebar.setPalette(QPalette(QColor(0xf0, 0xf0, 0xf0)));
    EXPECT_FALSE(sidebar.isDarkAppearance());
    EXPECT_EQ(sidebar.button(Tool::sticker)->symbol(), QStringLiteral("face.smiling"));
    sidebar.setPalette(darkPalette());
    EXPECT_TRUE(sidebar.isDarkAppearance());
    EXPECT_EQ(sidebar.button(Tool::sticker)->symbol(), QStringLiteral("face.smiling.inverse"));
    // Crop keeps its one symbol in the dark appearance; only some tools have an inverse.
    EXPECT_EQ(sidebar.button(Tool::crop)->symbol(), QStringLiteral("crop"));
}

TEST(ToolSidebar, ShortWindowScrollsTheButtons_SwatchStaysAtTheFoot)
{
    AnnotationStore store(blankImage(), Settings::shared());
    ToolSidebar sidebar(&store);
    // Far too short for the tools: sixteen buttons of height 34 take 544 before any spacing.
    sidebar.resize(60, 240);
    sidebar.show();
    // Lets the pending show and layout events run, since the geometry and scroll range read below
    // are settled by them.
    QApplication::processEvents();
    auto *swatch = sidebar.findChild<QWidget *>(QStringLiteral("currentColorSwatch"));
    auto *scroll = sidebar.findChild<QScrollArea *>(QStringLiteral("toolScroll"));
    ASSERT_TRUE(swatch && scroll);
    // QRect::bottom() is the last row inside the rectangle, so at height 240 the swatch has to end
    // on row 239.
    EXPECT_EQ(swatch->geometry().bottom(), sidebar.height() - 1);
    // A range above zero proves that some tools are hidden, without which the fade checks would
    // mean nothing.
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);

    // Without a scroll bar, the cut edge fades and points at the hidden tools, first below, at
    // the end above; a window tall enough for every tool shows neither.
    auto *fade = sidebar.findChild<ScrollEdgeFade *>();
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->geometry(), scroll->viewport()->rect());
    EXPECT_FALSE(fade->fadesTop());
    EXPECT_TRUE(fade->fadesBottom());
    const QImage cut = sidebar.grab().toImage();
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    EXPECT_TRUE(fade->fadesTop());
    EXPECT_FALSE(fade->fadesBottom());
    // Tall enough for every button, so there is nothing left to scroll and both fades have to go.
    sidebar.resize(60, 900);
    QApplication::processEvents();
    EXPECT_FALSE(fade->fadesTop() || fade->fadesBottom());
    EXPECT_EQ(fade->geometry(), scroll->viewport()->rect());

    // The chevron: ink in the middle of the fade where no button reaches.
    const int viewportBottom = scroll->geometry().bottom();
    int ink = 0;
    for (int y = viewportBottom - ScrollEdgeFade::fadeHeight / 2; y <= viewportBottom; ++y) {
        const QColor c = cut.pixelColor(30, y);
        if (c.lightness() < sidebar.palette().color(QPalette::Window).lightness() - 60)
            ++ink;
    }
    EXPECT_GT(ink, 0) << "no chevron at the foot of the tools";
}

TEST(ToolSidebar, LooksRightInBothAppearances)
{
    // A picture for a person to judge, written to the test artifacts.
    AnnotationStore store(blankImage(), Settings::shared());
    store.activate(Tool::rectangle);
    // Each sidebar gets a column 80 wide: 60 for itself and 10 on either side. The first is drawn
    // at x 10 and the second at x 90, and the height of 740 plus two margins of 10 gives 760.
    QImage sheet(2 * 80, 760, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::gray);
    for (int i = 0; i < 2; ++i) {
        ToolSidebar sidebar(&store);
        if (i == 1)
            sidebar.setPalette(darkPalette());
        else
            sidebar.setPalette(QPalette(QColor(0xf2, 0xf2, 0xf2)));
        sidebar.resize(60, 740);
        sidebar.button(Tool::ellipse)->show();
        // Puts the ellipse button under a pretend pointer, so the picture shows a hovered button
        // beside the active rectangle and the plain ones.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(sidebar.button(Tool::ellipse), &enter);
        const QImage shot = sidebar.grab().toImage();
        // Ends with each pass of the loop, which matters because an image takes one active painter
        // at a time and should have none when it is saved.
        QPainter painter(&sheet);
        painter.drawImage(10 + i * 80, 10, shot);
    }
    // Only the writing of the file is checked; no pixel is compared.
    EXPECT_TRUE(sheet.save(test::artifactPath(QStringLiteral("tool-sidebar.png"))));
}
