#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include "Editing/AnnotationStore.h"
#include "App/ProgramParts.h"
#include "Canvas/CanvasView.h"
#include "Editor/CanvasArea.h"
#include "Editor/EditorChrome.h"
#include "Editor/EditorTabHost.h"
#include "Editor/EditorView.h"
#include "Editor/EditorWindowController.h"
#include "Editor/ResizeView.h"
#include "Menu/MainMenu.h"
#include "Menu/MenuActions.h"
#include "Platform/Settings.h"
#include "TestSupport.h"

using namespace glimark;
using glimark::test::runXdotool;

namespace {

QStringList warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings.append(message);
}

void key(const QString &keys)
{
    runXdotool({ QStringLiteral("key"), keys });
    // Handled by the time this returns.
    ASSERT_TRUE(glimark::test::syncWithServer());
}

// A real editor window with the program's menu bar and chrome, on this X server.
struct MenuWindow
{
    std::unique_ptr<EditorWindowController> controller;
    EditorView *view = nullptr;
    EditorTabHost *host = nullptr;
    AnnotationStore *store = nullptr;
    QtMessageHandler previous = qInstallMessageHandler(collectWarnings);

    MenuWindow()
    {
        warnings.clear();
        EditorWindowController::Collaborators collaborators;
        collaborators.viewParts.resizeSheet
            = [](AnnotationStore *store, QWidget *parent) -> QDialog * { return new ResizeView(store, parent); };
        controller = std::make_unique<EditorWindowController>(Settings::shared(), collaborators);
        // The program's commands, without Quit.
        parts = std::make_unique<ProgramParts>(*controller, Settings::shared());
        MenuActions::Services services = menuServices(*parts);
        services.quit = {};
        actions = std::make_unique<MenuActions>(*controller, services);
        MainMenu::install(*controller, *actions, parts->settings, mainMenuSources(*parts));
        EditorChrome::install(*controller);
        QImage image(600, 400, QImage::Format_RGB32);
        image.fill(QColor(230, 236, 244));
        EditorOpenOptions options;
        options.title = QStringLiteral("Menu keys");
        store = controller->open(image, options);
        view = controller->editors().value(0);
        host = view ? controller->hostOf(view) : nullptr;
    }
    ~MenuWindow() { qInstallMessageHandler(previous); }

    bool ready() const { return host && QTest::qWaitForWindowExposed(host) && QTest::qWaitForWindowActive(host); }

    std::unique_ptr<ProgramParts> parts;
    std::unique_ptr<MenuActions> actions;
};

} // namespace

// The menu bar shows with its window, not on a later turn of the event loop, which the rest of an
// open can hold back: until it showed, none of its keys worked, and a Ctrl+Q typed into a new
// editor at once was lost.
TEST(MainMenuOnX11, TheMenuBarShowsWithItsWindow)
{
    MenuWindow w; // nothing handled since the editor opened
    ASSERT_NE(w.host, nullptr);
    auto *bar = qobject_cast<QMenuBar *>(w.host->layout()->menuBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(w.host->isVisible());
    EXPECT_TRUE(bar->isVisible()) << "the menu bar and its keys wait for a later turn";
}

TEST(MainMenuOnX11, MenuKeysWorkWithTheCanvasFocused_AndNoneIsRegisteredTwice)
{
    MenuWindow w;
    ASSERT_TRUE(w.ready());
    auto *bar = qobject_cast<QMenuBar *>(w.host->layout()->menuBar());
    ASSERT_NE(bar, nullptr);

    // Every key of every item belongs to one action in this window.
    QMap<QString, int> owners;
    for (QAction *action : w.host->findChildren<QAction *>()) {
        for (const QKeySequence &sequence : action->shortcuts())
            ++owners[sequence.toString()];
    }
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    EXPECT_TRUE(owners.contains(QStringLiteral("Ctrl+Q")) == false) << "Quit without a quit service";

    // Draw a rectangle with the pointer, then undo and redo it by key.
    w.view->canvas()->setFocus();
    w.store->activate(Tool::rectangle);
    const QPoint from = w.view->canvas()->mapToGlobal(w.view->canvas()->rect().center() - QPoint(80, 50));
    const QPoint to = from + QPoint(160, 100);
    QStringList drag { QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
        QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("mousedown"), QStringLiteral("1") };
    for (int step = 1; step <= 8; ++step) {
        const QPoint p = from + (to - from) * step / 8;
        drag << QStringLiteral("sleep") << QStringLiteral("0.03") << QStringLiteral("mousemove")
             << QString::number(p.x()) << QString::number(p.y());
    }
    drag << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup") << QStringLiteral("1");
    ASSERT_TRUE(runXdotool(drag));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.store->annotations().size() == 1; }, 3000)) << "nothing was drawn";
    w.view->canvas()->setFocus();
    key(QStringLiteral("ctrl+z"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.store->annotations().isEmpty(); }, 3000)) << "Ctrl+Z did not undo";
    key(QStringLiteral("ctrl+shift+z"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.store->annotations().size() == 1; }, 3000))
        << "Ctrl+Shift+Z did not redo";

    // Rotate: the image's size swaps.
    key(QStringLiteral("ctrl+bracketright"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.store->image().size() == QSize(400, 600); }, 3000));

    // Resize Image opens its sheet.
    key(QStringLiteral("ctrl+shift+r"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.view->presentedSheet(EditorView::Sheet::resize) != nullptr; }, 3000));
    w.store->setResizing(false);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.host));

    // Save on a new capture opens the save panel (closed again here).
    QString panel;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, &watcher, [&panel] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (panel.isEmpty()) {
                panel = QString::fromLatin1(modal->metaObject()->className());
                modal->grab().save(test::artifactPath(QStringLiteral("menu-save-panel.png")));
            }
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        }
    });
    watcher.start(100);
    key(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel.isEmpty(); }, 5000)) << "Ctrl+S opened no panel";
    watcher.stop();

    w.host->grab().save(test::artifactPath(QStringLiteral("menu-editor-window.png")));
    for (const QString &warning : std::as_const(warnings))
        EXPECT_FALSE(warning.contains(QLatin1String("Ambiguous"))) << warning.toStdString();
}
