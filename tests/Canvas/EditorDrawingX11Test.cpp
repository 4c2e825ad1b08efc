// The real program on a real X server: a pointer drag on its editor canvas draws an arrow, a click
// with the sticker tool places a colour emoji, a held arrow key nudges the selection once, and the
// arrow keys nudge a drawing as soon as the Select tool is chosen.

#include <optional>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include "RunningGlimark.h"
#include "TestSupport.h"

namespace {

using glimark::test::boundsOf;
using glimark::test::runXdotool;
using glimark::test::screenshot;

// A colour nothing else on the desktop has, so the image can be found on screen.
const QColor kImageColor(40, 180, 90);
const QColor kArrowColor(0xFF, 0x33, 0x66);

// Pixels within `tolerance` of `color` per channel inside `area`.
int countNear(const QImage &image, const QColor &color, const QRect &area, int tolerance = 24)
{
    int count = 0;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) <= tolerance && std::abs(c.green() - color.green()) <= tolerance
                && std::abs(c.blue() - color.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

// The program showing an 800 × 500 picture of one colour at actual size; stopped with it.
class RunningEditor
{
public:
    explicit RunningEditor(const QColor &color)
    {
        QImage picture(800, 500, QImage::Format_RGB32);
        picture.fill(color);
        const QString path = m_dir.filePath(QStringLiteral("drag-target.png"));
        if (!picture.save(path))
            return;
        m_glimark = std::make_unique<glimark::test::RunningGlimark>(QStringList { path });
        // A start on a busy machine can take a good while; only one that never ends fails here.
        constexpr int startMs = 90000;
        if (!m_glimark->waitUntilReady(startMs))
            return;

        // The image shows at actual size once the window is up. It is where it stays once the
        // program has done all it had queued, the window manager all it was asked and the
        // compositor painted it all, and a second look so taken finds it in the same place.
        if (!glimark::test::waitFor(
                [&] {
                    image = boundsOf(screenshot(), color);
                    return isShowing();
                },
                startMs))
            return;
        for (int look = 0; look < 20; ++look) {
            if (!m_glimark->answersFromItsEventLoop() || !glimark::test::syncWithWindowManager()
                || !glimark::test::settleScreen())
                break;
            const QRect settled = boundsOf(screenshot(), color);
            if (settled == image)
                break;
            image = settled;
        }
    }
    bool isShowing() const { return image.width() >= 790 && image.height() >= 490; }
    bool isRunning() const { return m_glimark && m_glimark->isRunning(); }
    // Waits until the window with the keyboard focus is one of the program's.
    bool waitUntilActive() const
    {
        return m_glimark && glimark::test::waitFor([this] {
            return glimark::test::xdotool({ QStringLiteral("getactivewindow"), QStringLiteral("getwindowpid") })
                == QString::number(m_glimark->process().processId());
        });
    }

    QRect image; // on screen

private:
    QTemporaryDir m_dir;
    std::unique_ptr<glimark::test::RunningGlimark> m_glimark;
};

TEST(EditorDrawingX11, PointerDragOnTheCanvas_DrawsAnArrow)
{
    RunningEditor editor(kImageColor);
    ASSERT_TRUE(editor.isShowing()) << "the editor never showed the image";
    const QRect image = editor.image;

    const QPoint from = image.topLeft() + QPoint(150, 150);
    const QPoint to = image.topLeft() + QPoint(550, 350);
    // The X server hands the program each move, press and release in the order they are made.
    QStringList drag { QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(from.x()),
        QString::number(from.y()), QStringLiteral("mousedown"), QStringLiteral("1") };
    for (int step = 1; step <= 10; ++step) {
        const QPoint p = from + (to - from) * step / 10;
        drag << QStringLiteral("mousemove") << QStringLiteral("--sync") << QString::number(p.x())
             << QString::number(p.y());
    }
    drag << QStringLiteral("mouseup") << QStringLiteral("1");
    ASSERT_TRUE(runXdotool(drag));

    // The arrow runs from the press to the release: its colour along the middle of the line and
    // at the head, none far off it.
    const QPoint middle = (from + to) / 2;
    // The program may still be catching up with the drag: the arrow is there once it reaches the head.
    QImage shot;
    glimark::test::waitFor([&] {
        shot = screenshot();
        return countNear(shot, kArrowColor, QRect(middle - QPoint(12, 12), QSize(24, 24))) > 40
            && countNear(shot, kArrowColor, QRect(to - QPoint(30, 30), QSize(40, 40))) > 100;
    });
    shot.save(glimark::test::artifactPath(QStringLiteral("editor-drawn-arrow.png")));
    EXPECT_GT(countNear(shot, kArrowColor, QRect(middle - QPoint(12, 12), QSize(24, 24))), 40);
    EXPECT_GT(countNear(shot, kArrowColor, QRect(to - QPoint(30, 30), QSize(40, 40))), 100);
    EXPECT_EQ(countNear(shot, kArrowColor, QRect(image.topLeft() + QPoint(600, 40), QSize(150, 80))), 0);
    EXPECT_TRUE(editor.isRunning());
}

// Turns the X server's key repeat on while it lives, and counts the presses of keys the server
// delivers to one window, through a connection of the test's own: another client may watch a
// window's keys beside the one that owns it.
class KeyPressWatch
{
public:
    explicit KeyPressWatch(quint32 window)
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        xcb_get_keyboard_control_reply_t *control
            = xcb_get_keyboard_control_reply(m_connection, xcb_get_keyboard_control(m_connection), nullptr);
        if (!control)
            return;
        m_repeatWas = control->global_auto_repeat;
        free(control);
        setRepeat(XCB_AUTO_REPEAT_MODE_ON);
        const uint32_t mask = XCB_EVENT_MASK_KEY_PRESS;
        m_isWatching = !xcb_request_check(
            m_connection, xcb_change_window_attributes_checked(m_connection, window, XCB_CW_EVENT_MASK, &mask));
    }
    ~KeyPressWatch()
    {
        if (m_repeatWas)
            setRepeat(*m_repeatWas);
        xcb_disconnect(m_connection);
    }
    bool isWatching() const { return m_isWatching; }
    int presses()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_KEY_PRESS)
                ++m_presses;
            free(event);
        }
        return m_presses;
    }

private:
    void setRepeat(uint32_t mode)
    {
        xcb_change_keyboard_control(m_connection, XCB_KB_AUTO_REPEAT_MODE, &mode);
        xcb_flush(m_connection);
    }

    xcb_connection_t *m_connection;
    std::optional<uint32_t> m_repeatWas;
    bool m_isWatching = false;
    int m_presses = 0;
};

// What xclip reads from the clipboard as `type`; empty when it read nothing.
QByteArray clipboardAs(const QString &type)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
        { QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"), type,
            QStringLiteral("-o") });
    return xclip.waitForFinished(5000) && xclip.exitCode() == 0 ? xclip.readAllStandardOutput() : QByteArray();
}

// The program's copy of its image, with its annotations; null when nothing came. Until the copy
// replaces it, the clipboard holds a text put there by xclip, so an older image is never read.
// Not by the test's own clipboard: the server leaves an owner in place whose claim is newer than
// the time a new claim carries, and the test's clock moves only with the events it has handled, so
// its claim could come too late while Qt takes it as made. xclip claims at the server's own time,
// and stays until the copy takes the clipboard from it.
QImage copiedImage()
{
    const QByteArray placeholder("before the copy");
    QProcess put;
    put.start(
        QStringLiteral("xclip"), { QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i") });
    put.write(placeholder);
    put.closeWriteChannel();
    const bool held = put.waitForFinished(5000) && put.exitCode() == 0
        && glimark::test::waitFor([&] { return clipboardAs(QStringLiteral("UTF8_STRING")) == placeholder; });
    if (!held || !runXdotool({ QStringLiteral("key"), QStringLiteral("ctrl+c") }))
        return {};
    QImage copied;
    glimark::test::waitFor([&] {
        const QByteArray png = clipboardAs(QStringLiteral("image/png"));
        copied = png.isEmpty() ? QImage() : QImage::fromData(png, "png");
        return !copied.isNull();
    });
    return copied;
}

TEST(EditorDrawingX11, HeldArrowKey_NudgesTheSelectionOnce)
{
    RunningEditor editor(kImageColor);
    ASSERT_TRUE(editor.isShowing()) << "the editor never showed the image";
    const QPoint from = editor.image.topLeft() + QPoint(150, 150);
    const QPoint to = editor.image.topLeft() + QPoint(450, 150);
    ASSERT_TRUE(runXdotool(
        { QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(from.x()), QString::number(from.y()),
            QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"), QStringLiteral("--sync"),
            QString::number(to.x()), QString::number(to.y()), QStringLiteral("mouseup"), QStringLiteral("1") }));
    ASSERT_TRUE(editor.waitUntilActive()) << "the editor never took the focus";
    // The Select tool, and a click on the arrow that selects it and gives the canvas the keys.
    const QPoint middle = (from + to) / 2;
    ASSERT_TRUE(
        runXdotool({ QStringLiteral("key"), QStringLiteral("v"), QStringLiteral("mousemove"), QStringLiteral("--sync"),
            QString::number(middle.x()), QString::number(middle.y()), QStringLiteral("click"), QStringLiteral("1") }));
    const QImage before = copiedImage();
    ASSERT_FALSE(before.isNull()) << "nothing copied";
    const QRect drawn = boundsOf(before, kArrowColor);
    ASSERT_FALSE(drawn.isEmpty());

    // Held until the server has repeated it a good many times, as a user holds it for over a second:
    // Qt marks a repeat itself now and then, when the program was busy as it came.
    KeyPressWatch watch(glimark::test::xdotool({ QStringLiteral("getactivewindow") }).toUInt());
    ASSERT_TRUE(watch.isWatching());
    ASSERT_TRUE(runXdotool({ QStringLiteral("keydown"), QStringLiteral("Right") }));
    const bool repeated = glimark::test::waitFor([&] { return watch.presses() >= 25; }, 10000);
    ASSERT_TRUE(runXdotool({ QStringLiteral("keyup"), QStringLiteral("Right") }));
    ASSERT_TRUE(repeated) << "the server did not repeat the held key";

    const QImage held = copiedImage();
    held.save(glimark::test::artifactPath(QStringLiteral("editor-held-key.png")));
    EXPECT_EQ(boundsOf(held, kArrowColor), drawn.translated(1, 0));
    // One step undoes it.
    ASSERT_TRUE(runXdotool({ QStringLiteral("key"), QStringLiteral("ctrl+z") }));
    EXPECT_EQ(boundsOf(copiedImage(), kArrowColor), drawn);
    QGuiApplication::clipboard()->clear();
}

// What was just drawn stays selected: once the Select tool is chosen, by its letter or by the
// Tools menu's key, the arrow keys nudge it with no click on it first. A pen stroke, which no click
// selects, moves whole: the stroke in the copy, and on the screen the handles of the box its anchor
// points span.
TEST(EditorDrawingX11, AfterADrawing_TheArrowKeysNudgeItOnceTheSelectToolIsChosen)
{
    RunningEditor editor(kImageColor);
    ASSERT_TRUE(editor.isShowing()) << "the editor never showed the image";
    // From the bottom-left corner: the toolbar's small copy of the image widens the bounds above.
    const QRect image(editor.image.left(), editor.image.bottom() - 499, 800, 500);
    // A click of the first tool (the arrow), too short to draw, gives the window the keyboard.
    const QPoint corner = image.bottomRight() - QPoint(20, 20);
    ASSERT_TRUE(runXdotool({ QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(corner.x()),
        QString::number(corner.y()), QStringLiteral("click"), QStringLiteral("1") }));
    ASSERT_TRUE(editor.waitUntilActive()) << "the editor never took the focus";

    const struct
    {
        const char *tool;
        const char *select;
    } cases[] = { { "r", "v" }, { "r", "ctrl+alt+v" }, { "p", "v" } };
    const QColor handleFill(Qt::white);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "drawn with " << c.tool << ", Select by " << c.select);
        // A pen stroke is anchored where it began; it goes on well past that point.
        const QList<QPoint> path { QPoint(150, 150), QPoint(250, 210), QPoint(350, 260), QPoint(450, 180) };
        QStringList drag { QStringLiteral("key"), QString::fromLatin1(c.tool), QStringLiteral("mousemove"),
            QStringLiteral("--sync"), QString::number(image.left() + path.first().x()),
            QString::number(image.top() + path.first().y()), QStringLiteral("mousedown"), QStringLiteral("1") };
        for (const QPoint &p : path.mid(1))
            drag << QStringLiteral("mousemove") << QStringLiteral("--sync") << QString::number(image.left() + p.x())
                 << QString::number(image.top() + p.y());
        drag << QStringLiteral("mouseup") << QStringLiteral("1");
        ASSERT_TRUE(runXdotool(drag));
        const QRect drawn = boundsOf(copiedImage(), kArrowColor);
        ASSERT_FALSE(drawn.isEmpty()) << "nothing drawn";

        ASSERT_TRUE(runXdotool({ QStringLiteral("key"), QString::fromLatin1(c.select) }));
        QRect handles;
        if (QLatin1String(c.tool) == QLatin1String("p")) {
            ASSERT_TRUE(glimark::test::waitFor([&] {
                handles = boundsOf(screenshot().copy(image), handleFill);
                return !handles.isEmpty();
            })) << "no handles on the stroke";
        }
        ASSERT_TRUE(runXdotool({ QStringLiteral("key"), QStringLiteral("Right"), QStringLiteral("shift+Right") }));
        const QImage nudged = copiedImage();
        nudged.save(glimark::test::artifactPath(QStringLiteral("editor-nudged-%1.png").arg(QLatin1String(c.tool))));
        EXPECT_EQ(boundsOf(nudged, kArrowColor), drawn.translated(11, 0));
        if (!handles.isEmpty()) {
            QRect moved;
            glimark::test::waitFor([&] {
                moved = boundsOf(screenshot().copy(image), handleFill);
                return moved == handles.translated(11, 0);
            });
            EXPECT_EQ(moved, handles.translated(11, 0)) << "the anchor points stayed";
        }
        // The drawing and the two nudges undone, for the next case.
        ASSERT_TRUE(runXdotool(
            { QStringLiteral("key"), QStringLiteral("ctrl+z"), QStringLiteral("ctrl+z"), QStringLiteral("ctrl+z") }));
        ASSERT_TRUE(boundsOf(copiedImage(), kArrowColor).isEmpty()) << "the undo left a drawing";
    }
    QGuiApplication::clipboard()->clear();
}

// Pixels of strong colour (the yellow of a face, say) inside `area`.
int colourfulPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.hsvSaturation() > 120 && c.value() > 120)
                ++count;
        }
    }
    return count;
}

TEST(EditorDrawingX11, DefaultSticker_ShowsAColourEmojiOnScreenAndInTheCopy)
{
    // A grey no part of the window has, and nothing colourful for the emoji to be confused with.
    const QColor grey(97, 113, 109);
    RunningEditor editor(grey);
    ASSERT_TRUE(editor.isShowing()) << "the editor never showed the image";
    // From the bottom-left corner: the toolbar's small copy of the image widens the bounds above.
    const QPoint at(editor.image.left() + 300, editor.image.bottom() - 299);
    const QRect around(at - QPoint(40, 40), QSize(80, 80));
    ASSERT_TRUE(runXdotool({ QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
        QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1") }));
    // The click gives the window the focus through the window manager, which the key needs; after
    // that the key, then the click, reach the program in turn.
    ASSERT_TRUE(editor.waitUntilActive()) << "the editor never took the focus";
    ASSERT_TRUE(
        runXdotool({ QStringLiteral("key"), QStringLiteral("e"), QStringLiteral("click"), QStringLiteral("1") }));

    QImage shot;
    glimark::test::waitFor([&] {
        shot = screenshot();
        return colourfulPixels(shot, around) > 300;
    });
    shot.save(glimark::test::artifactPath(QStringLiteral("editor-sticker.png")));
    EXPECT_GT(colourfulPixels(shot, around), 300) << "no colour emoji on screen";

    // The copy is the flattened image, the sticker where it was placed.
    ASSERT_TRUE(runXdotool({ QStringLiteral("key"), QStringLiteral("ctrl+c") }));
    QImage copied;
    glimark::test::waitFor([&] {
        const QByteArray png = clipboardAs(QStringLiteral("image/png"));
        copied = png.isEmpty() ? QImage() : QImage::fromData(png, "png");
        return !copied.isNull();
    });
    ASSERT_EQ(copied.size(), QSize(800, 500)) << "nothing copied";
    copied.save(glimark::test::artifactPath(QStringLiteral("editor-sticker-copy.png")));
    EXPECT_GT(colourfulPixels(copied, QRect(QPoint(260, 160), QSize(80, 80))), 300) << "no colour emoji in the copy";
}

} // namespace
