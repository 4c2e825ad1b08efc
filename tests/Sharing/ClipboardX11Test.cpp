#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include <xcb/xcb.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "Sharing/ExportService.h"
#include "Sharing/FakeExportPanels.h"
#include "Export/ImagePasteboardProvider.h"
#include "Platform/ClipboardClaim.h"
#include "Platform/Settings.h"
#include "Export/ExportTestSupport.h"

namespace glimark {
namespace {

// Runs another program while this process keeps serving the clipboard: the event loop has to
// spin, or the program would wait for an answer that never comes. Gives its exit code.
int runServing(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    loop.exec();
    EXPECT_EQ(process.state(), QProcess::NotRunning) << program.toStdString() << " did not finish";
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output)
        *output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QByteArray xclip(const QStringList &arguments)
{
    QByteArray output;
    runServing(QStringLiteral("xclip"),
        QStringList { QStringLiteral("-selection"), QStringLiteral("clipboard") } + arguments, &output);
    return output;
}

// Another X client: its own connection and a window that can take selections, and the server time
// read from a property change on that window.
class OtherClient
{
public:
    OtherClient()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
        m_clipboard = atom("CLIPBOARD");
    }
    ~OtherClient() { xcb_disconnect(m_connection); }

    bool connected() const { return !xcb_connection_has_error(m_connection); }
    xcb_window_t window() const { return m_window; }

    xcb_timestamp_t serverTime()
    {
        xcb_change_property(
            m_connection, XCB_PROP_MODE_APPEND, m_window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(m_connection);
        while (xcb_generic_event_t *event = xcb_wait_for_event(m_connection)) {
            const bool notify = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            const xcb_timestamp_t time = notify ? reinterpret_cast<xcb_property_notify_event_t *>(event)->time : 0;
            std::free(event);
            if (notify)
                return time;
        }
        return XCB_CURRENT_TIME;
    }

    // Takes the clipboard at `time`; true when the server gave it.
    bool takeClipboard(xcb_timestamp_t time)
    {
        xcb_set_selection_owner(m_connection, m_window, m_clipboard, time);
        return owner() == m_window;
    }

    xcb_window_t owner()
    {
        xcb_get_selection_owner_reply_t *reply
            = xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, m_clipboard), nullptr);
        const xcb_window_t owner = reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
        std::free(reply);
        return owner;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(qstrlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    xcb_atom_t m_clipboard = XCB_ATOM_NONE;
};

// The export service over settings of its own, on an X server with xclip to paste with.
class ClipboardX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != u"xcb")
            GTEST_SKIP() << "needs an X server";
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) << "xclip is not installed";
    }

    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("settings.conf")) };
    test::FakeExportPanels panels;
    test::FakeShareTargets share;
    ExportService service { panels, share, settings, {} };
};

TEST_F(ClipboardX11, OffersPngAndTiffToOtherPrograms_EncodingOnlyOnRequest)
{
    const QImage image = test::exportPattern(96, 64, true);

    service.copy(image, false);
    const auto *provider = qobject_cast<const ImagePasteboardProvider *>(QGuiApplication::clipboard()->mimeData());
    ASSERT_NE(provider, nullptr);

    const QList<QByteArray> targets
        = xclip({ QStringLiteral("-t"), QStringLiteral("TARGETS"), QStringLiteral("-o") }).split('\n');
    EXPECT_TRUE(targets.contains("image/png")) << targets.join(' ').toStdString();
    EXPECT_TRUE(targets.contains("image/tiff")) << targets.join(' ').toStdString();
    EXPECT_EQ(provider->encodeCount(), 0) << "listing the types encodes nothing";

    const QByteArray png = xclip({ QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-o") });
    EXPECT_GE(provider->encodeCount(), 1);
    QBuffer buffer;
    buffer.setData(png);
    QImageReader reader(&buffer, "png");
    const QImage pasted = reader.read();
    ASSERT_FALSE(pasted.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(test::maxVisibleDifference(pasted.convertToFormat(QImage::Format_ARGB32), image), 0);

    const QByteArray tiff = xclip({ QStringLiteral("-t"), QStringLiteral("image/tiff"), QStringLiteral("-o") });
    EXPECT_TRUE(tiff.startsWith("II*") || tiff.startsWith(QByteArray("MM\0*", 4))) << "a TIFF file";
}

// Another program asking what the clipboard holds is told the same types, in the same order,
// whether this program answers it or leaves the answer to Qt.
TEST_F(ClipboardX11, TypesListed_AreThoseQtListsForTheSameContents)
{
    const QImage image = test::exportPattern(32, 24, true);
    struct Case
    {
        const char *name;
        std::function<QMimeData *()> make;
    };
    const Case cases[] = {
        { "a copied image", [&] { return new ImagePasteboardProvider(image, false); } },
        { "an image only Qt can write",
            [&] {
                auto *data = new QMimeData;
                data->setImageData(image);
                return data;
            } },
        { "PNG bytes alone",
            [] {
                auto *data = new QMimeData;
                data->setData(QStringLiteral("image/png"), QByteArrayLiteral("\x89PNG"));
                return data;
            } },
        { "text",
            [] {
                auto *data = new QMimeData;
                data->setText(QStringLiteral("text"));
                return data;
            } },
    };
    const QStringList targets { QStringLiteral("-t"), QStringLiteral("TARGETS"), QStringLiteral("-o") };
    for (const Case &c : cases) {
        ASSERT_TRUE(claimClipboard(c.make())) << c.name;
        const QByteArray ours = xclip(targets);
        // The same contents put there past the claim: Qt's own answer.
        QGuiApplication::clipboard()->setMimeData(c.make());
        const QByteArray qts = xclip(targets);
        EXPECT_FALSE(ours.isEmpty()) << c.name;
        EXPECT_EQ(ours.toStdString(), qts.toStdString()) << c.name;
    }
}

// The bytes another program pastes, per offered type and copy size, for one fixed image: a change
// in how the clipboard hands them out must not change a single byte.
TEST_F(ClipboardX11, PastedBytesPerType_StayAsTheyWere)
{
    struct Case
    {
        const char *type;
        bool fullSize;
        const char *sha256;
    };
    const Case cases[] = {
        { "image/png", false, "720a104de8e23e711b1496e735b71f56ece216309b1fdf5439c63ec94538112f" },
        { "image/png", true, "9cc7c0ecfde12852d8e9b0715f1c3ea952ed43393a98da181690cbcf706c594e" },
        { "image/tiff", false, "459f66d64d1879d2c0de902ace2d1dfe994ded466819289b3b2cf8c5585e8f95" },
        { "image/tiff", true, "a56ca58137ac1ae630835727abb2cb762e60b65961180f3309f5203afa0c78bc" },
    };
    QImage image = test::exportPattern(96, 64, true);
    image.setDevicePixelRatio(2);
    for (const Case &c : cases) {
        settings.setValue(Setting::copyAtFullSize, c.fullSize);
        service.copy(image, false);
        const QByteArray pasted = xclip({ QStringLiteral("-t"), QString::fromLatin1(c.type), QStringLiteral("-o") });
        EXPECT_EQ(QCryptographicHash::hash(pasted, QCryptographicHash::Sha256).toHex().toStdString(), c.sha256)
            << c.type << (c.fullSize ? " at full size" : " at point size");
    }
}

// Whatever type another program takes a copy as, it gets every pixel: no type is offered that
// would shrink the image (as icons do) or lose its colours or its transparency.
TEST_F(ClipboardX11, EveryTypeOffered_HoldsTheWholeImage)
{
    struct Case
    {
        const char *name;
        QImage image;
    };
    const Case cases[] = {
        // Wider and taller than any icon; opaque as a screen is.
        { "an opaque capture", test::exportPattern(640, 400, false).convertToFormat(QImage::Format_RGB32) },
        { "a capture with transparency", test::exportPattern(640, 400, true) },
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(service.copy(c.image, false)) << c.name;
        const QList<QByteArray> targets
            = xclip({ QStringLiteral("-t"), QStringLiteral("TARGETS"), QStringLiteral("-o") }).split('\n');
        ASSERT_TRUE(targets.contains("image/png")) << c.name;
        for (const QByteArray &target : targets) {
            if (!target.startsWith("image/"))
                continue;
            const QByteArray bytes = xclip({ QStringLiteral("-t"), QString::fromLatin1(target), QStringLiteral("-o") });
            const QImage pasted = QImage::fromData(bytes, target.mid(6).toUpper().constData());
            EXPECT_EQ(pasted.size(), c.image.size()) << c.name << " as " << target.toStdString();
            EXPECT_LE(test::maxSeenDifference(pasted, c.image), 1) << c.name << " as " << target.toStdString();
        }
    }
}

// Another Qt program pasting a capture made to be pasted gets the PNG made ahead, the one
// encoding, and the whole image: it is never left to wait for an encoding made only on its asking.
TEST_F(ClipboardX11, AQtProgramPastingACapture_GetsThePngMadeAhead)
{
    const QImage image = test::exportPattern(1920, 1080, false);
    ASSERT_TRUE(service.copyForPaste(image, false));
    const auto *provider = qobject_cast<const ImagePasteboardProvider *>(QGuiApplication::clipboard()->mimeData());
    ASSERT_NE(provider, nullptr);
    ASSERT_TRUE(provider->pngAhead().isValid());

    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("pasted.png"));
    ASSERT_EQ(runServing(QStringLiteral(QT_PASTE_PATH), { file }), 0) << "the Qt program pasted no image";
    EXPECT_EQ(provider->encodeCount(), 1) << "the Qt program was not given the PNG made ahead";
    const QImage pasted(file);
    EXPECT_EQ(pasted.size(), image.size());
    EXPECT_EQ(test::maxVisibleDifference(pasted, image), 0);
}

// A program that took the clipboard after the last event this program handled must not make the
// next copy fail: the copy takes the clipboard all the same, and the paste is the copied image.
TEST_F(ClipboardX11, CopyTakesTheClipboardFromAProgramThatTookItSinceOurLastEvent)
{
    ASSERT_TRUE(service.copy(test::exportPattern(32, 32, false), false));

    // No event is handled from here to the copy: the other program's claim is newer than any
    // time this program knows.
    OtherClient other;
    ASSERT_TRUE(other.connected());
    const xcb_timestamp_t known = other.serverTime();
    xcb_timestamp_t later = other.serverTime();
    while (later == known && later != XCB_CURRENT_TIME)
        later = other.serverTime();
    ASSERT_TRUE(other.takeClipboard(later));

    const QImage image = test::exportPattern(96, 64, true);
    EXPECT_TRUE(service.copy(image, false));
    EXPECT_TRUE(panels.alerts.isEmpty());

    QBuffer buffer;
    buffer.setData(xclip({ QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-o") }));
    QImageReader reader(&buffer, "png");
    const QImage pasted = reader.read();
    ASSERT_FALSE(pasted.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(test::maxVisibleDifference(pasted.convertToFormat(QImage::Format_ARGB32), image), 0);
}

// A copy the X server took but another program took over at once, before the copy could tell that
// it had the clipboard, says so: no success, an alert, and the other program keeps the clipboard.
TEST_F(ClipboardX11, CopyThatLosesTheClipboardAtOnce_FailsWithAnAlert)
{
    OtherClient other;
    ASSERT_TRUE(other.connected());
    bool took = false;
    // Qt tells of the new contents as soon as it has claimed the clipboard.
    const QMetaObject::Connection takeover
        = QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, [&](QClipboard::Mode mode) {
              if (mode == QClipboard::Clipboard && !took)
                  took = other.takeClipboard(other.serverTime());
          });
    const bool copied = service.copy(test::exportPattern(32, 32, false), false);
    QObject::disconnect(takeover);
    ASSERT_TRUE(took) << "the other program took the clipboard";
    EXPECT_FALSE(copied);
    EXPECT_EQ(panels.alerts.size(), 1);
    EXPECT_EQ(other.owner(), other.window()) << "the other program keeps the clipboard";

    // The next copy, with no one in the way, takes the clipboard back.
    EXPECT_TRUE(service.copy(test::exportPattern(32, 32, false), false));
    EXPECT_EQ(panels.alerts.size(), 1);
}

} // namespace
} // namespace glimark
