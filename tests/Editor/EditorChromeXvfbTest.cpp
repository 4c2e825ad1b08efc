/*
 * Opens real editor windows on an X server and checks the chrome around the canvas: tool letters,
 * the shortcuts sheet, the toolbar and status bar, and how a new window is sized. The first two
 * tests share a fixture that installs the chrome on a controller, opens a drawn picture and hands
 * out the resulting view, host and store. The last test builds its own controller for each case,
 * because it has to substitute the usable screen area. Size, frame and focus changes arrive from
 * the window manager with a delay, so the tests wait for a condition before they judge it. Some
 * steps also save grabs of the widgets as artifacts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "Editing/AnnotationStore.h"
#include "Canvas/CanvasView.h"
#include "Editor/CanvasArea.h"
#include "Editor/EditorChrome.h"
#include "Editor/EditorStatusBar.h"
#include "Editor/EditorTabHost.h"
#include "Editor/EditorToolbar.h"
#include "Editing/EditorToolbarConfiguration.h"
#include "Editor/EditorView.h"
#include "Editor/EditorWindowController.h"
#include "Editing/EditorZoom.h"
#include "Editor/KeyboardShortcutsSheet.h"
#include "Editor/ToolbarCustomizeDialog.h"
#include "Platform/Settings.h"
#include "TestSupport.h"

using namespace glimark;

namespace {

// A HiDPI capture-like picture: a window on a light desktop.
QImage screenshot()
{
    QImage image(QSize(1800, 1100), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is created, so the drawing below uses logical coordinates: 1800 x
    // 1100 pixels at ratio 2 make 900 x 550 units, which the first fill covers exactly.
    image.setDevicePixelRatio(2);
    QPainter painter(&image);
    painter.fillRect(QRectF(0, 0, 900, 550), QColor(226, 232, 240));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.setPen(QColor(200, 205, 215));
    painter.drawRoundedRect(QRectF(120, 80, 660, 390), 10, 10);
    painter.fillRect(QRectF(120, 80, 660, 34), QColor(245, 246, 248));
    painter.fillRect(QRectF(150, 150, 400, 16), QColor(60, 70, 90));
    painter.fillRect(QRectF(150, 190, 560, 10), QColor(170, 175, 185));
    painter.fillRect(QRectF(150, 214, 520, 10), QColor(170, 175, 185));
    painter.end();
    return image;
}

// Owns the controller; the view, host and store are plain pointers obtained from it and must not
// be used once the fixture is gone. Tests check ready() first, since the constructor cannot report
// a failure itself.
struct ChromeFixture
{
    std::unique_ptr<EditorWindowController> controller;
    EditorView *view = nullptr;
    EditorTabHost *host = nullptr;
    AnnotationStore *store = nullptr;

    ChromeFixture()
    {
        // A toolbar layout left in the shared settings would change which items show; the toolbar
        // test compares them with the defaults.
        Settings::shared().remove(Setting::editorToolbar.name());
        EditorWindowController::Collaborators collaborators;
        collaborators.viewParts.shortcutsSheet = EditorChrome::shortcutsSheet();
        controller = std::make_unique<EditorWindowController>(Settings::shared(), collaborators);
        // The chrome goes on before the first open, so the window under test is created with it in
        // place.
        EditorChrome::install(*controller);
        EditorOpenOptions options;
        options.title = QStringLiteral("Screenshot");
        store = controller->open(screenshot(), options);
        // value(0) gives null on an empty list instead of asserting; host then stays null too and
        // ready() returns false.
        view = controller->editors().value(0);
        host = view ? controller->hostOf(view) : nullptr;
    }

    // Exposure alone is not enough: type() sends keys to the focus window, so the host must be
    // active as well.
    bool ready() const { return host && QTest::qWaitForWindowExposed(host) && QTest::qWaitForWindowActive(host); }

    // Sends the key to whichever window has the focus, not to the host. The same call therefore
    // reaches the editor or the open sheet, and a test must wait for the right window to be active
    // before typing.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWindow *window = QGuiApplication::focusWindow();
        ASSERT_NE(window, nullptr);
        QTest::keyClick(window, key, modifiers);
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST(EditorChromeOnX11, LettersSwitchTools_AndQuestionMarkOpensTheShortcutsSheet)
{
    ChromeFixture f;
    ASSERT_TRUE(f.ready());
    ASSERT_EQ(f.store->tool(), Tool::arrow);

    f.type(Qt::Key_R);
    EXPECT_EQ(f.store->tool(), Tool::rectangle);
    f.type(Qt::Key_C); // no tool has c
    EXPECT_EQ(f.store->tool(), Tool::rectangle);
    // A tool letter with Shift held must not switch the tool, so the rectangle stays chosen.
    f.type(Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(f.store->tool(), Tool::rectangle);

    f.type(Qt::Key_Question, Qt::ShiftModifier);
    QDialog *sheet = f.view->presentedSheet(EditorView::Sheet::shortcuts);
    ASSERT_NE(sheet, nullptr);
    // The window manager hands the focus over in more than one step: all of them are taken.
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    ASSERT_TRUE(test::syncWithWindowManager());
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    EXPECT_TRUE(qobject_cast<KeyboardShortcutsSheet *>(sheet));
    // With the sheet open, letters reach the sheet.
    f.type(Qt::Key_V);
    EXPECT_EQ(f.store->tool(), Tool::rectangle);
    sheet->grab().save(test::artifactPath(QStringLiteral("editor-shortcuts-sheet.png")));
    f.type(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.view->presentedSheet(EditorView::Sheet::shortcuts); }));
    // The focus has to be back on the editor before the next key, or K would not go to it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.host));
    ASSERT_TRUE(test::syncWithWindowManager());
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.host));

    // No letters while cropping.
    f.type(Qt::Key_K);
    EXPECT_TRUE(f.store->isCropping());
    f.type(Qt::Key_A);
    EXPECT_EQ(f.store->tool(), Tool::crop);
}

TEST(EditorChromeOnX11, ShowsToolbarAndStatusBar_AndKeepsTheCanvasRoom)
{
    ChromeFixture f;
    ASSERT_TRUE(f.ready());
    auto *toolbar = f.view->findChild<EditorToolbar *>();
    auto *statusBar = f.view->findChild<EditorStatusBar *>();
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(statusBar, nullptr);
    EXPECT_EQ(toolbar->shownItems(), EditorToolbarConfiguration::defaultItems());
    // The readout gives the picture's real pixels, 1800 x 1100, not its logical 900 x 550.
    EXPECT_EQ(statusBar->readoutButton()->text(), QStringLiteral("1800 \u00D7 1100 px \u00B7 144 dpi"));
    // The toolbar sits above the canvas row without taking its room: the window grew for it, so
    // the canvas fitted at the first zoom still shows whole, margins included.
    const qreal scale = f.controller->zoom(f.view)->scale();
    EXPECT_DOUBLE_EQ(scale, 1.0);
    // The window manager applies the grown size a moment after the window is shown.
    const auto roomy = [&] {
        // At scale 1 this asks for at least 550 + 48 = 598 units of height and 900 + 48 = 948 of
        // width.
        return f.view->canvasArea()->height() >= qRound(550 * scale) + 48
            && f.view->canvasArea()->width() >= qRound(900 * scale) + 48;
    };
    EXPECT_TRUE(QTest::qWaitFor(roomy, 3000));
    // Checked again one by one, so that a failure reports the actual height or width rather than
    // just a timeout.
    EXPECT_GE(f.view->canvasArea()->height(), qRound(550 * scale) + 48);
    EXPECT_GE(f.view->canvasArea()->width(), qRound(900 * scale) + 48);

    toolbar->grab().save(test::artifactPath(QStringLiteral("editor-toolbar.png")));
    f.view->statusBar()->grab().save(test::artifactPath(QStringLiteral("editor-status-bar.png")));
    f.host->grab().save(test::artifactPath(QStringLiteral("editor-window.png")));

    // Declared after the fixture and so destroyed before it: the dialog leaves its parent while
    // the host still exists.
    ToolbarCustomizeDialog customize(EditorToolbarConfiguration::defaultItems(), f.host);
    customize.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&customize));
    customize.grab().save(test::artifactPath(QStringLiteral("editor-toolbar-customize.png")));
}

// A new window counts every row of its chrome and the window manager's frame: it opens with the
// image fitted, and its whole frame, title bar included, on the usable part of the screen.
TEST(EditorChromeOnX11, NewWindows_OpenFittedWithTheWholeFrameOnTheScreen)
{
    struct Case
    {
        const char *name;
        QRect available;
        QSize image;
    };
    const Case cases[] = {
        { "1280x800 on 1600x1000", QRect(0, 0, 1600, 1000), QSize(1280, 800) },
        { "screen-sized", QRect(0, 0, 1920, 1080), QSize(1920, 1080) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorWindowController::Collaborators collaborators;
        // Keeps the real screen under the pointer but replaces its usable area with the one from
        // the case, so the result does not depend on the display's own size.
        collaborators.targetScreen = [&c]() -> std::optional<EditorWindowController::ScreenArea> {
            auto screen = EditorWindowController::screenUnderPointer();
            if (!screen)
                return std::nullopt;
            screen->available = c.available;
            return screen;
        };
        EditorWindowController controller(Settings::shared(), collaborators);
        EditorChrome::install(controller);
        QImage image(c.image, QImage::Format_RGB32);
        image.fill(Qt::white);
        controller.open(image, EditorOpenOptions {});
        EditorView *view = controller.editors().value(0);
        ASSERT_NE(view, nullptr);
        EditorTabHost *host = controller.hostOf(view);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host));

        // Until the window manager has added its frame, both geometries are equal. Without the
        // first condition the check could pass too early, with no title bar counted.
        const auto placed
            = [&] { return host->frameGeometry() != host->geometry() && c.available.contains(host->frameGeometry()); };
        EXPECT_TRUE(QTest::qWaitFor(placed, 3000))
            << host->frameGeometry().x() << "," << host->frameGeometry().y() << " " << host->frameGeometry().width()
            << "x" << host->frameGeometry().height();
        // Fitted: the whole canvas and its margins show without scrolling.
        const qreal scale = controller.zoom(view)->scale();
        // In the screen-sized case the image alone fills the 1920 x 1080 area, so margins and
        // chrome fit only if it is scaled down.
        EXPECT_LT(scale, 1.0);
        const auto fits = [&] {
            const QSize canvas = view->canvas()->size();
            // The canvas widget's current size is compared as it is, plus a margin on both sides;
            // one unit of slack absorbs rounding.
            return view->canvasArea()->height() >= canvas.height() + 2 * CanvasArea::margin - 1
                && view->canvasArea()->width() >= canvas.width() + 2 * CanvasArea::margin - 1;
        };
        EXPECT_TRUE(QTest::qWaitFor(fits, 3000))
            << "area " << view->canvasArea()->height() << " canvas " << view->canvas()->height();
    }
}
