#include <gtest/gtest.h>

#include <cmath>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include "Editing/AnnotationStore.h"
#include "Editor/CropView.h"
#include "Editor/EditorStatusBar.h"
#include "Editor/EditorView.h"
#include "Editor/EditorWindowController.h"
#include "Editing/EditorZoom.h"
#include "Editor/ResizeView.h"
#include "Editor/SharpenView.h"
#include "Editor/ToolSidebar.h"
#include "Platform/Settings.h"
#include "TestSupport.h"
#include "Widgets/SymbolButton.h"

using namespace glimark;

namespace {

using glimark::test::boundsOf;
using glimark::test::screenshot;

const QColor blue(30, 120, 220);
const QColor yellow(240, 200, 40);
const QColor green(40, 180, 90);
const QColor red(200, 50, 60);

QImage quarters()
{
    QImage image(640, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 320, 200, blue);
    painter.fillRect(320, 0, 320, 200, yellow);
    painter.fillRect(0, 200, 320, 200, green);
    painter.fillRect(320, 200, 320, 200, red);
    return image;
}

// How long a window is waited for on a busy machine, where eight X tests share the cores.
constexpr int kWindowTimeoutMs = 20000;

// Real pointer and key input through the X server, handled here by the time this returns.
void xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(tool.waitForFinished(20000)) << arguments.join(u' ').toStdString();
    ASSERT_TRUE(glimark::test::syncWithServer());
}

void moveTo(QPoint global)
{
    xdotool({ QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()) });
}

// A key pressed in a sheet, given to the widget that holds its focus. Not through the X server:
// the X tests share one display, and another test's window taking the focus between the sheet's
// activation and the key sends the key to that window instead (seen once under load).
void pressSheetKey(QWidget *sheet, Qt::Key key)
{
    QWidget *focus = sheet->focusWidget();
    QTest::keyClick(focus ? focus : sheet, key);
}

// Presses at `from`, moves to `to` in a few steps as a hand would, and releases there.
void drag(QPoint from, QPoint to)
{
    moveTo(from);
    xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") });
    for (int step = 1; step <= 4; ++step)
        moveTo(from + (to - from) * step / 4);
    xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
}

// A key typed into `window` once the window manager has given it the focus. Typed where the focus
// is: a key aimed at a named window has its release sent past the server once that window has
// lost the focus, which leaves the key down.
void pressKey(QWidget *window, const QString &key)
{
    const QString id = QString::number(window->winId());
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), id });
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, kWindowTimeoutMs));
    xdotool({ QStringLiteral("key"), key });
}

} // namespace

// A user crops a capture in a real editor window: chooses Crop in the sidebar, drags two corners of
// the crop rectangle with the mouse, and applies the crop.
TEST(CropInEditor, DraggingTheCornersAndApplyingKeepsTheChosenPart)
{
    EditorWindowController controller { Settings::shared() };
    EditorOpenOptions options;
    options.title = QStringLiteral("crop-check");
    AnnotationStore *store = controller.open(quarters(), options);
    ASSERT_NE(store, nullptr);
    EditorView *editor = controller.editors().value(0);
    ASSERT_NE(editor, nullptr);
    QWidget *window = editor->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    SymbolButton *cropButton = editor->sidebar()->button(Tool::crop);
    ASSERT_NE(cropButton, nullptr);
    // A window of the minimum size does not show the whole sidebar: scroll to the button first.
    for (QWidget *w = cropButton->parentWidget(); w; w = w->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(w)) {
            scroll->ensureWidgetVisible(cropButton, 0, 0);
            break;
        }
    }
    moveTo(cropButton->mapToGlobal(cropButton->rect().center()));
    xdotool({ QStringLiteral("click"), QStringLiteral("1") });
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->isCropping(); }, 5000)) << "the crop tool did not start cropping";

    CropView *crop = editor->findChild<CropView *>();
    ASSERT_NE(crop, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return crop->isVisible(); }, 5000));
    const qreal z = crop->zoomScale();
    const auto onScreen = [&](QPointF imagePoint) { return crop->mapToGlobal((imagePoint * z).toPoint()); };

    // The bottom-right corner in by a quarter of each side, then the top-left corner the same. The
    // overlay covers the image only, so each press lands just inside its corner.
    drag(onScreen(QPointF(636, 396)), onScreen(QPointF(476, 296)));
    drag(onScreen(QPointF(4, 4)), onScreen(QPointF(164, 104)));
    const QRectF chosen = store->cropRect();
    const double tolerance = 1.5 / z; // one screen pixel each way
    EXPECT_NEAR(chosen.left(), 160, tolerance);
    EXPECT_NEAR(chosen.top(), 100, tolerance);
    EXPECT_NEAR(chosen.right(), 480, tolerance);
    EXPECT_NEAR(chosen.bottom(), 300, tolerance);
    screenshot().save(glimark::test::artifactPath(QStringLiteral("crop-in-editor-cropping.png")));

    // Return applies the crop while the canvas has the focus; the status bar shows the new size.
    // A key sent while the window manager is still moving the focus can be lost on a busy machine.
    for (int attempt = 0; attempt < 3 && store->isCropping(); ++attempt) {
        pressKey(window, QStringLiteral("Return"));
        if (QTest::qWaitFor([&] { return !store->isCropping(); }, 3000))
            break;
    }
    ASSERT_FALSE(store->isCropping()) << "Return did not apply the crop";
    EXPECT_FALSE(store->isCropping());
    EXPECT_EQ(store->image().size(), QSize(320, 200));

    // The kept part is refitted to the window: four equal quarters, side by side. (At a fractional
    // zoom the seams are blends, so the quarters are checked by where they meet, not pixel by pixel.)
    QImage shot;
    QRect whole;
    const bool refitted = QTest::qWaitFor(
        [&] {
            shot = screenshot();
            whole = boundsOf(shot, blue) | boundsOf(shot, yellow) | boundsOf(shot, green) | boundsOf(shot, red);
            return !boundsOf(shot, blue).isEmpty() && std::abs(double(whole.width()) / whole.height() - 1.6) <= 0.02;
        },
        10000);
    shot.save(glimark::test::artifactPath(QStringLiteral("crop-in-editor-cropped.png")));
    EXPECT_TRUE(refitted) << "the cropped image never showed refitted";
    ASSERT_FALSE(boundsOf(shot, blue).isEmpty());
    EXPECT_NEAR(double(whole.width()) / whole.height(), 1.6, 0.02);
    EXPECT_NEAR(boundsOf(shot, blue).right(), whole.center().x(), 3);
    EXPECT_NEAR(boundsOf(shot, blue).bottom(), whole.center().y(), 3);
    const int dx = whole.width() / 4;
    const int dy = whole.height() / 4;
    EXPECT_EQ(QColor(shot.pixel(whole.center() + QPoint(-dx, -dy))), blue);
    EXPECT_EQ(QColor(shot.pixel(whole.center() + QPoint(dx, -dy))), yellow);
    EXPECT_EQ(QColor(shot.pixel(whole.center() + QPoint(-dx, dy))), green);
    EXPECT_EQ(QColor(shot.pixel(whole.center() + QPoint(dx, dy))), red);
    // The size line under the title (the status bar's readout where the window has one).
    EXPECT_TRUE(editor->subtitle().startsWith(QStringLiteral("320 \u00D7 200"))) << editor->subtitle().toStdString();
    if (const auto *status = window->findChild<EditorStatusBar *>()) {
        EXPECT_TRUE(status->readoutButton()->text().startsWith(QStringLiteral("320 \u00D7 200")));
    }

    // Escape in a second crop leaves the image as it was.
    store->activate(Tool::crop);
    ASSERT_TRUE(store->isCropping());
    store->setCropRect(QRectF(0, 0, 100, 100));
    for (int attempt = 0; attempt < 3 && store->isCropping(); ++attempt) {
        pressKey(window, QStringLiteral("Escape"));
        if (QTest::qWaitFor([&] { return !store->isCropping(); }, 3000))
            break;
    }
    ASSERT_FALSE(store->isCropping()) << "Escape did not cancel the crop";
    EXPECT_EQ(store->image().size(), QSize(320, 200));
    EXPECT_EQ(store->tool(), Tool::select);
}

// The Image menu's Resize and Sharpen commands only raise the store's flags; the editor shows the
// matching sheet over its window, and the sheet's keys answer it.
TEST(CropInEditor, ImageSheetsOpenFromTheStoresFlags)
{
    EditorOpenOptions options;
    options.title = QStringLiteral("sheets-check");
    // The program's controller, with the editor's own sheets.
    EditorWindowController controller(Settings::shared(), EditorWindowController::programDefaults(Settings::shared()));
    AnnotationStore *store = controller.open(quarters(), options);
    ASSERT_NE(store, nullptr);
    EditorView *editor = controller.editors().value(0);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor->window(), kWindowTimeoutMs));

    store->setResizing(true);
    auto *resize = qobject_cast<ResizeView *>(editor->presentedSheet(EditorView::Sheet::resize));
    ASSERT_NE(resize, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(resize, kWindowTimeoutMs));
    resize->apply(50);
    pressSheetKey(resize, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store->isResizing(); }, kWindowTimeoutMs)) << "Return did not resize";
    EXPECT_EQ(store->image().size(), QSize(320, 200));

    store->setSharpening(true);
    auto *sharpen = qobject_cast<SharpenView *>(editor->presentedSheet(EditorView::Sheet::sharpen));
    ASSERT_NE(sharpen, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sharpen, kWindowTimeoutMs));
    screenshot().save(glimark::test::artifactPath(QStringLiteral("sharpen-sheet-in-editor.png")));
    pressSheetKey(sharpen, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store->isSharpening(); }, kWindowTimeoutMs))
        << "Escape did not close the sheet";
    EXPECT_EQ(store->canUndo(), true) << "only the resize was recorded";
    store->undo();
    EXPECT_FALSE(store->canUndo());

    // Closing an edited window asks about saving; this one is given up.
    store->setHasUnsavedChanges(false);
    controller.closeEditor(editor);
}
