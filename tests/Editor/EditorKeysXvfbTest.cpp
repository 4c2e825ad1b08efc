// An editor window on a real X server: keys held down as the server repeats them, the keyboard
// after a change of tool, and fitting the canvas into the window whatever the zoom before.

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include "Annotation/Annotation.h"
#include "Canvas/CanvasInteraction.h"
#include "Canvas/CanvasView.h"
#include "Canvas/InteractiveCanvasView.h"
#include "Editing/AnnotationStore.h"
#include "Editing/EditorZoom.h"
#include "Editor/CanvasArea.h"
#include "Editor/EditorChrome.h"
#include "Editor/EditorTabHost.h"
#include "Editor/EditorView.h"
#include "Editor/EditorWindowController.h"
#include "Editor/ToolKeyFilter.h"
#include "Editor/ToolSidebar.h"
#include "Platform/Settings.h"
#include "TestSupport.h"

using namespace glimark;
using glimark::test::runXdotool;

namespace {

struct EditorWindow
{
    std::unique_ptr<EditorWindowController> controller;
    EditorView *view = nullptr;
    EditorTabHost *host = nullptr;
    AnnotationStore *store = nullptr;
    EditorZoom *zoom = nullptr;

    explicit EditorWindow(QSize pixels)
    {
        EditorWindowController::Collaborators collaborators;
        collaborators.viewParts.shortcutsSheet = EditorChrome::shortcutsSheet();
        controller = std::make_unique<EditorWindowController>(Settings::shared(), collaborators);
        EditorChrome::install(*controller);
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(QColor(90, 140, 200));
        EditorOpenOptions options;
        options.title = QStringLiteral("Keys");
        store = controller->open(image, options);
        view = controller->editors().value(0);
        host = view ? controller->hostOf(view) : nullptr;
        zoom = view ? controller->zoom(view) : nullptr;
    }

    bool ready() const
    {
        return host && QTest::qWaitForWindowExposed(host) && QTest::qWaitForWindowActive(host)
            && test::syncWithWindowManager() && QTest::qWaitForWindowActive(host);
    }
};

xcb_connection_t *x11Connection()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Turns the server's key repeat on for the life of the object, then back to what it was.
class KeyRepeatOn
{
public:
    KeyRepeatOn()
        : m_connection(x11Connection())
    {
        if (!m_connection)
            return;
        xcb_get_keyboard_control_reply_t *control
            = xcb_get_keyboard_control_reply(m_connection, xcb_get_keyboard_control(m_connection), nullptr);
        if (!control)
            return;
        m_was = control->global_auto_repeat;
        free(control);
        set(XCB_AUTO_REPEAT_MODE_ON);
        m_isOn = true;
    }
    ~KeyRepeatOn()
    {
        if (m_isOn)
            set(m_was);
    }
    bool isOn() const { return m_isOn; }

private:
    void set(uint32_t mode)
    {
        xcb_change_keyboard_control(m_connection, XCB_KB_AUTO_REPEAT_MODE, &mode);
        xcb_flush(m_connection);
    }

    xcb_connection_t *m_connection = nullptr;
    uint32_t m_was = XCB_AUTO_REPEAT_MODE_ON;
    bool m_isOn = false;
};

// Counts what the windows of the program get of one key: presses and releases.
class KeyCounter : public QObject
{
public:
    explicit KeyCounter(Qt::Key key)
        : m_key(key)
    {
        qApp->installEventFilter(this);
    }
    int presses = 0;
    int releases = 0;

    // Runs the event loop until `condition` holds. The loop sleeps until the next event and
    // handles each one as it comes, as the program's own loop does; a wait that polls would take
    // the server's events in batches, and Qt pairs a repeat's release and press only when both
    // are already queued.
    bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 10000)
    {
        if (condition())
            return true;
        QEventLoop loop;
        m_loop = &loop;
        m_condition = condition;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
        m_loop = nullptr;
        return condition();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched->isWindowType() && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            && static_cast<QKeyEvent *>(event)->key() == m_key) {
            ++(event->type() == QEvent::KeyPress ? presses : releases);
            if (m_loop && m_condition())
                m_loop->quit();
        }
        return false;
    }

private:
    Qt::Key m_key;
    QEventLoop *m_loop = nullptr;
    std::function<bool()> m_condition;
};

// What has the keyboard, for a message.
std::string focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? QStringLiteral("%1 %2")
                       .arg(QString::fromLatin1(focus->metaObject()->className()), focus->objectName())
                       .toStdString()
                 : std::string("nothing");
}

int undoSteps(AnnotationStore &store)
{
    int steps = 0;
    while (store.canUndo() && steps < AnnotationStore::kUndoLimit + 1) {
        store.undo();
        ++steps;
    }
    return steps;
}

} // namespace

TEST(EditorKeysOnX11, HeldArrowKey_NudgesTheSelectionOnce)
{
    KeyRepeatOn repeat;
    ASSERT_TRUE(repeat.isOn());
    EditorWindow window(QSize(600, 400));
    ASSERT_TRUE(window.ready());
    AnnotationStore &store = *window.store;
    store.setTool(Tool::select);
    const Annotation box(AnnotationKind::rectangle, QPointF(100, 100), QPointF(200, 160));
    store.setAnnotations({ box });
    store.setSelectedID(box.id);
    CanvasView *canvas = window.view->canvas();
    canvas->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas->hasFocus(); }));

    // Held until the server has repeated it a few times, as a user holds it for a second.
    KeyCounter right(Qt::Key_Right);
    ASSERT_TRUE(runXdotool({ QStringLiteral("keydown"), QStringLiteral("Right") }));
    const bool repeated = right.waitUntil([&] { return right.presses >= 5; });
    ASSERT_TRUE(runXdotool({ QStringLiteral("keyup"), QStringLiteral("Right") }));
    ASSERT_TRUE(repeated) << "the server did not repeat the held key";
    // Every press is followed by its release once the key is up.
    ASSERT_TRUE(right.waitUntil([&] { return right.releases == right.presses; }));

    ASSERT_EQ(store.annotations().size(), 1);
    EXPECT_EQ(store.annotations().first().p1, QPointF(101, 100));
    EXPECT_EQ(store.annotations().first().p2, QPointF(201, 160));
    EXPECT_EQ(undoSteps(store), 1);

    // A second press of its own is a nudge of its own.
    store.setAnnotations({ box });
    store.setSelectedID(box.id);
    ASSERT_TRUE(runXdotool({ QStringLiteral("key"), QStringLiteral("Right"), QStringLiteral("Right") }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.annotations().first().p1 == QPointF(102, 100); }, 10000));
}

// A tool letter held down acts once, however often the server repeats it: Qt marks a repeat as
// one only now and then.
TEST(EditorKeysOnX11, HeldToolLetter_ActsOnce)
{
    KeyRepeatOn repeat;
    ASSERT_TRUE(repeat.isOn());
    EditorWindow window(QSize(600, 400));
    ASSERT_TRUE(window.ready());
    auto *letters = window.view->findChild<ToolKeyFilter *>();
    ASSERT_NE(letters, nullptr);
    int acts = 0;
    letters->onTool = [&acts, act = letters->onTool](Tool tool) {
        ++acts;
        act(tool);
    };

    // Held until the server has repeated it a good many times, as a user holds it for a second or
    // two: Qt marks the first few repeats as such more often than the later ones.
    KeyCounter r(Qt::Key_R);
    ASSERT_TRUE(runXdotool({ QStringLiteral("keydown"), QStringLiteral("r") }));
    const bool repeated = r.waitUntil([&] { return r.presses >= 25; });
    ASSERT_TRUE(runXdotool({ QStringLiteral("keyup"), QStringLiteral("r") }));
    ASSERT_TRUE(repeated) << "the server did not repeat the held key";
    ASSERT_TRUE(r.waitUntil([&] { return r.releases == r.presses; }));
    EXPECT_EQ(acts, 1) << "of " << r.presses << " presses";
    EXPECT_EQ(window.store->tool(), Tool::rectangle);
}

// A click on the sidebar's Select button after a drawing gives the canvas the keyboard: the arrow
// keys then nudge what was just drawn, still selected, with no click on it first.
TEST(EditorKeysOnX11, SelectChosenOnTheSidebarAfterADrawing_ArrowKeysNudgeIt)
{
    EditorWindow window(QSize(600, 400));
    ASSERT_TRUE(window.ready());
    AnnotationStore &store = *window.store;
    CanvasView *canvas = window.view->canvas();

    store.activate(Tool::rectangle);
    const QPoint from = canvas->mapToGlobal(canvas->rect().center() - QPoint(80, 50));
    QStringList drag { QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(from.x()),
        QString::number(from.y()), QStringLiteral("mousedown"), QStringLiteral("1") };
    for (int step = 1; step <= 4; ++step) {
        const QPoint p = from + QPoint(160, 100) * step / 4;
        drag << QStringLiteral("mousemove") << QStringLiteral("--sync") << QString::number(p.x())
             << QString::number(p.y());
    }
    drag << QStringLiteral("mouseup") << QStringLiteral("1");
    ASSERT_TRUE(runXdotool(drag));
    // Drawn once the release has been handled.
    const CanvasInteraction *interaction = static_cast<InteractiveCanvasView *>(canvas)->interaction();
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.annotations().size() == 1 && !interaction->isDragging(); }, 10000))
        << "nothing was drawn";
    const Annotation drawn = store.annotations().constFirst();

    auto *select = window.view->sidebar()->findChild<QWidget *>(rawValue(Tool::select));
    ASSERT_NE(select, nullptr);
    const QPoint button = select->mapToGlobal(select->rect().center());
    ASSERT_TRUE(runXdotool({ QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(button.x()),
        QString::number(button.y()), QStringLiteral("click"), QStringLiteral("1") }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.tool() == Tool::select; }, 10000)) << "the click chose no tool";
    EXPECT_TRUE(canvas->hasFocus()) << "the keyboard went to " << focusName();
    ASSERT_TRUE(runXdotool({ QStringLiteral("key"), QStringLiteral("Right"), QStringLiteral("shift+Right") }));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return store.annotations().constFirst().p1 == drawn.p1 + QPointF(11, 0); }, 10000))
        << "at " << store.annotations().constFirst().p1.x() << " from " << drawn.p1.x();
}

namespace {

// The fit of a canvas of `size` into the whole area, as if no scroll bar took any room.
qreal wholeAreaFit(const CanvasArea &area, QSizeF size)
{
    const qreal fitting = std::min((area.width() - 2.0 * CanvasArea::margin) / size.width(),
        (area.height() - 2.0 * CanvasArea::margin) / size.height());
    return std::clamp(fitting, 0.1, 4.0);
}

// Lets the scroll area take in a new zoom: it shows a scroll bar under a canvas wider than itself.
void settle(const CanvasArea &area, qreal scale, QSizeF size)
{
    QCoreApplication::processEvents();
    const bool overflows = size.width() * scale + 2 * CanvasArea::margin > area.width();
    ASSERT_TRUE(QTest::qWaitFor([&] { return area.horizontalScrollBar()->isVisible() == overflows; }, 5000));
    QCoreApplication::processEvents();
}

} // namespace

TEST(EditorKeysOnX11, FitToWindow_GivesTheSameScaleWhateverTheZoomBefore)
{
    struct Case
    {
        QSize image;
        int zoomIns; // negative: zoom out
    };
    const Case cases[] = {
        { QSize(1200, 780), 6 },
        { QSize(1200, 780), -4 },
        { QSize(300, 200), 6 },
        { QSize(300, 200), 0 },
        { QSize(2400, 300), 3 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.image.width() << "x" << c.image.height() << " zoomed " << c.zoomIns);
        EditorWindow window(c.image);
        ASSERT_TRUE(window.ready());
        const CanvasArea &area = *window.view->canvasArea();
        const QSizeF size(c.image);
        const qreal expected = wholeAreaFit(area, size);
        const auto zoomBy = [&](int steps) {
            for (int i = 0; i < std::abs(steps); ++i)
                steps > 0 ? window.zoom->zoomIn() : window.zoom->zoomOut();
            settle(area, window.zoom->scale(), size);
        };

        // The View menu's fit, twice in a row.
        zoomBy(c.zoomIns);
        window.view->zoomToFit();
        settle(area, window.zoom->scale(), size);
        EXPECT_NEAR(window.zoom->scale(), expected, 1e-9) << "fit";
        window.view->zoomToFit();
        settle(area, window.zoom->scale(), size);
        EXPECT_NEAR(window.zoom->scale(), expected, 1e-9) << "second fit";

        // Cropping fits the image as it starts and as it ends.
        zoomBy(c.zoomIns);
        window.store->beginCrop();
        settle(area, window.zoom->scale(), size);
        EXPECT_NEAR(window.zoom->scale(), expected, 1e-9) << "crop start";
        zoomBy(c.zoomIns);
        window.store->setCropping(false);
        settle(area, window.zoom->scale(), size);
        EXPECT_NEAR(window.zoom->scale(), expected, 1e-9) << "crop end";

        // A new image size fits the new canvas.
        zoomBy(c.zoomIns);
        QImage smaller(c.image / 2, QImage::Format_RGB32);
        smaller.fill(Qt::gray);
        window.store->setImage(smaller);
        settle(area, window.zoom->scale(), QSizeF(smaller.size()));
        EXPECT_NEAR(window.zoom->scale(), wholeAreaFit(area, QSizeF(smaller.size())), 1e-9) << "size change";
    }
}
