/*
 * Drives ExportService through saving, copying, dragging and sharing, and also tests the save
 * panel, its options accessory and the export counter. A save asks the panel, remembers the chosen
 * format, then encodes and writes; the companion callback, the automatic copy and the count follow
 * only if the write succeeded. The tests set the panel's answer in a fake and check which of these
 * steps took place. Files and settings live in a temporary folder per test, but the clipboard and
 * the private drag and share folders outlive a test, so the code sets a known clipboard text first
 * and removes its own leftover file.
 */
#include "Sharing/ExportService.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QStandardPaths>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QSlider>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QUrl>

#include "Editing/AnnotationStore.h"
#include "Sharing/ExportSavePanel.h"
#include "Sharing/FakeExportPanels.h"
#include "Export/ImagePasteboardProvider.h"
#include "Export/PngEncoder.h"
#include "Export/ReviewPrompt.h"
#include "Sharing/SaveOptionsAccessory.h"
#include "Platform/PrivateFolder.h"
#include "Platform/Settings.h"
#include "Export/ExportTestSupport.h"
#include "TestSupport.h"

namespace glimark {
namespace {

using test::FakeExportPanels;
using test::FakeShareTargets;

// Gives an empty array for a file that cannot be opened as well as for an empty one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QImageReader opens the buffer itself and, having no file name to go by, finds the format from
// the bytes. Data it cannot decode gives a null image, so callers notice through size or pixels.
QImage decoded(const QByteArray &bytes, QByteArray *format = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    if (format)
        *format = reader.format();
    return reader.read();
}

// Every write that would make a file larger than `bytes` fails (EFBIG), even for root, until the
// object goes away.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // Has to come before the limit is lowered. By default SIGXFSZ ends the process; once it is
        // ignored, the write call returns an error that the code under test can handle.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        // Only the soft limit is lowered. An ordinary process may raise that again up to the hard
        // limit, whereas a lowered hard limit could not be undone by the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the steps in reverse: the limit is lifted before the old signal handler returns, so
    // no write can meet the low limit with the default action in force. The limit covers the whole
    // process, so an object of this class should live no longer than the call it is meant for.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous = {};
    void (*m_previousHandler)(int) = nullptr;
};

class ExportServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The clipboard belongs to the application, not to the fixture, and may still hold an
        // earlier test's image. A known text lets a test prove that nothing was copied.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Builds the panel's answer with a path inside the temporary folder. The name is used as
    // given, and the last argument is the state of the document box.
    ExportPanelChoice choice(
        const QString &name, ExportFormat format, double quality = 1.0, bool document = false) const
    {
        return ExportPanelChoice { path(name), format, quality, document };
    }

    // Has to yield the same pixels on every call, since the share test compares a decoded file
    // with a freshly made image.
    static QImage image() { return test::exportPattern(64, 48, true); }

    QTemporaryDir m_dir;
    Settings m_settings { m_dir.filePath(QStringLiteral("settings.conf")) };
    FakeExportPanels m_panels;
    FakeShareTargets m_share;
    // The callback below only notes the image path, so these tests see whether and for which file
    // a companion was asked for, without a document being written.
    QStringList m_companions;
    ExportService m_service { m_panels, m_share, m_settings,
        [this](AnnotationStore &, const QString &imagePath) { m_companions.append(imagePath); } };
};

TEST_F(ExportServiceTest, Save_WritesTheFormatChosenInThePanel_AndRemembersIt)
{
    m_settings.setValue(QStringLiteral("defaultSaveFolder"), m_dir.path());
    m_panels.exportAnswer = choice(QStringLiteral("Report.png"), ExportFormat::png);

    // Proposes JPEG while the panel answers PNG, so the checks can tell the two apart: the request
    // carries the proposal, but the file and the remembered format follow the answer.
    ASSERT_TRUE(m_service.save(image(), ExportFormat::jpeg));

    ASSERT_EQ(m_panels.exportRequests.size(), 1);
    const ExportPanelRequest &request = m_panels.exportRequests.first();
    EXPECT_EQ(request.format, ExportFormat::jpeg);
    // The proposed name takes the extension jpg, although the stored name of the format is "jpeg".
    EXPECT_EQ(request.name, QStringLiteral("Screenshot.jpg"));
    EXPECT_EQ(request.folder, m_dir.path());
    // No store was passed, and without one there is nothing to make a document from.
    EXPECT_FALSE(request.offersDocument);

    QByteArray format;
    const QImage written = decoded(readAll(path(QStringLiteral("Report.png"))), &format);
    EXPECT_EQ(format, QByteArray("png"));
    EXPECT_EQ(written.size(), QSize(64, 48));
    EXPECT_EQ(m_settings.storedString(QStringLiteral("exportFormat")), QStringLiteral("png"));
    // PNG has no quality, so none is stored, not even for the JPEG that was only proposed.
    EXPECT_FALSE(m_settings.isStored(QStringLiteral("jpegQuality")));
    EXPECT_EQ(m_settings.storedInt(Setting::reviewExportCount.name()), 1);
    EXPECT_TRUE(m_panels.alerts.isEmpty());
}

TEST_F(ExportServiceTest, Save_StoresTheQualityOfALossyFormat)
{
    m_panels.exportAnswer = choice(QStringLiteral("Shot.webp"), ExportFormat::webp, 1.0);
    ASSERT_TRUE(m_service.save(image(), ExportFormat::png));

    // Each lossy format keeps its quality under its own key; for WebP the value is stored even at
    // 1.0.
    EXPECT_EQ(m_settings.storedDouble(QStringLiteral("webpQuality")), 1.0);
    // At 100 % WebP is written losslessly.
    const QByteArray bytes = readAll(path(QStringLiteral("Shot.webp")));
    // VP8L is the chunk that holds losslessly coded pixels in a WebP file. All chunks are searched
    // because other kinds may stand before it.
    bool lossless = false;
    for (const auto &chunk : test::riffChunks(bytes))
        lossless = lossless || chunk.first == "VP8L";
    EXPECT_TRUE(lossless);
}

TEST_F(ExportServiceTest, Save_CancelledPanel_StoresAndWritesNothing)
{
    m_panels.exportAnswer.reset();
    EXPECT_FALSE(m_service.save(image(), ExportFormat::jpeg));
    EXPECT_FALSE(m_settings.isStored(QStringLiteral("exportFormat")));
    // The key must be absent, not merely zero: a cancelled save does not touch the counter at all.
    EXPECT_FALSE(m_settings.isStored(Setting::reviewExportCount.name()));
    EXPECT_TRUE(m_panels.alerts.isEmpty());
}

// BMP and TIFF go into the hidden file as they are made: a write failing after the first ones
// must still leave the old file, no part and an alert.
TEST_F(ExportServiceTest, Save_FailedWrite_KeepsTheOldFile_AlertsAndNeitherCopiesNorCounts)
{
    const struct
    {
        ExportFormat format;
        const char *name;
    } cases[] = {
        { ExportFormat::png, "Shot.png" },
        { ExportFormat::bmp, "Shot.bmp" },
        { ExportFormat::tiff, "Shot.tiff" },
    };
    // Switched on so that an unchanged clipboard proves the copy was skipped because of the
    // failure and not because of the setting.
    m_settings.setValue(QStringLiteral("autoCopyAfterSave"), true);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = path(QLatin1String(c.name));
        {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old image");
        }
        // The fake lives through the whole loop, so its alerts are cleared to let the later check
        // expect exactly one per format.
        m_panels.alerts.clear();
        AnnotationStore store(image(), Settings::shared());
        // The box is ticked and a store is passed, so a companion would be written if the save
        // succeeded.
        m_panels.exportAnswer = choice(QLatin1String(c.name), c.format, 1.0, true);

        // Starts as true so that the false checked below has to come from save. It is declared
        // outside the inner block because the limit must be gone before the checks run.
        bool saved = true;
        {
            // The noise pattern encodes to far more than this, in every format.
            const FileSizeLimit limit(1024);
            saved = m_service.save(test::exportPattern(256, 256, false), c.format, &store);
        }

        EXPECT_FALSE(saved);
        EXPECT_EQ(readAll(target), QByteArray("old image"));
        // QDir::Hidden is needed here, because a listing leaves out names with a leading dot by
        // default and the temporary file has such a name.
        QStringList left = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
        // Drops the settings file and every visible name, which leaves just hidden files. Shot.png
        // is removed from the list, while a leftover such as .Shot.png.part would remain and fail
        // the test.
        left.removeIf([](const QString &name) {
            return name.startsWith(QStringLiteral("settings")) || !name.startsWith(QStringLiteral("."));
        });
        EXPECT_EQ(left, QStringList()) << "no temporary file stays behind";
        ASSERT_EQ(m_panels.alerts.size(), 1);
        EXPECT_EQ(m_panels.alerts.first().title, QStringLiteral("Couldn't save the image"));
        EXPECT_TRUE(m_panels.alerts.first().text.contains(QStringLiteral("Shot")))
            << m_panels.alerts.first().text.toStdString();
        // No companion may appear beside an image that was never written.
        EXPECT_TRUE(m_companions.isEmpty());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        EXPECT_FALSE(m_settings.isStored(Setting::reviewExportCount.name()));
        // The choice was remembered before the write.
        EXPECT_EQ(m_settings.storedString(QStringLiteral("exportFormat")), rawValue(c.format));
    }
}

TEST_F(ExportServiceTest, Save_EncoderWithoutResult_ShowsTheReason)
{
    // WebP holds at most 16383 pixels a side.
    QImage wide(16384, 1, QImage::Format_ARGB32);
    wide.fill(Qt::red);
    // The panel accepts, so the refusal has to come from the encoder, and its reason must reach
    // the alert along with the limit the user ran into.
    m_panels.exportAnswer = choice(QStringLiteral("Wide.webp"), ExportFormat::webp, 0.8);

    EXPECT_FALSE(m_service.save(wide, ExportFormat::webp));

    ASSERT_EQ(m_panels.alerts.size(), 1);
    EXPECT_EQ(m_panels.alerts.first().title, QStringLiteral("Couldn't save the image"));
    EXPECT_TRUE(m_panels.alerts.first().text.contains(QStringLiteral("16383")))
        << m_panels.alerts.first().text.toStdString();
    // A failed encoding must not leave an empty or partial file under the chosen name.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Wide.webp"))));
}

// Both conditions are needed. The last case ticks the box without a store, which the real panel
// would not offer, and the service still has to ignore the tick.
TEST_F(ExportServiceTest, Save_WritesACompanionOnlyForAStoreWithTheBoxTicked)
{
    struct Case
    {
        bool withStore;
        bool ticked;
        bool expectCompanion;
    };
    for (const Case &c : { Case { true, true, true }, Case { true, false, false }, Case { false, true, false } }) {
        // The callback appends, so the list is emptied to judge each case by itself.
        m_companions.clear();
        AnnotationStore store(image(), Settings::shared());
        m_panels.exportAnswer = choice(QStringLiteral("Shot.png"), ExportFormat::png, 1.0, c.ticked);
        ASSERT_TRUE(m_service.save(image(), ExportFormat::png, c.withStore ? &store : nullptr));
        // Whether the panel offers the document depends on the store alone; the tick is part of
        // the answer and comes later.
        EXPECT_EQ(m_panels.exportRequests.last().offersDocument, c.withStore);
        EXPECT_EQ(m_companions, c.expectCompanion ? QStringList { path(QStringLiteral("Shot.png")) } : QStringList())
            << "store " << c.withStore << " ticked " << c.ticked;
    }
}

TEST_F(ExportServiceTest, Save_WithAutoCopy_CopiesTheImage_AndCountsOneExport)
{
    m_settings.setValue(QStringLiteral("autoCopyAfterSave"), true);
    m_panels.exportAnswer = choice(QStringLiteral("Shot.jpg"), ExportFormat::jpeg, 0.5);
    const QImage original = image();
    ASSERT_TRUE(m_service.save(original, ExportFormat::jpeg));

    // The cast works because the application still owns the clipboard and gets back its own
    // object, which gives access to the image behind the offered formats.
    const auto *provider = qobject_cast<const ImagePasteboardProvider *>(QGuiApplication::clipboard()->mimeData());
    ASSERT_NE(provider, nullptr);
    // The image as flattened, with its transparency, not the white-backed JPEG copy.
    EXPECT_EQ(provider->image().cacheKey(), original.cacheKey());
    // Saving and the copy that follows are one export to the user, so the automatic copy must not
    // add a second count.
    EXPECT_EQ(m_settings.storedInt(Setting::reviewExportCount.name()), 1);
    EXPECT_EQ(m_settings.storedDouble(QStringLiteral("jpegQuality")), 0.5);
}

TEST_F(ExportServiceTest, Copy_OffersPngAndTiff_AndEncodesOnlyWhenAsked)
{
    const QImage original = image();
    // The second argument decides whether the copy counts as an export: true raises the counter to
    // 1 here, while the copies made with false in a later test leave it unset.
    m_service.copy(original, true);

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const auto *provider = qobject_cast<const ImagePasteboardProvider *>(data);
    ASSERT_NE(provider, nullptr);
    // Asking which formats exist must not cost an encoding. The counter is read after these three
    // questions and has to be still at zero.
    EXPECT_TRUE(data->hasFormat(QStringLiteral("image/png")));
    EXPECT_TRUE(data->hasFormat(QStringLiteral("image/tiff")));
    EXPECT_TRUE(data->hasImage());
    EXPECT_EQ(provider->encodeCount(), 0);
    EXPECT_EQ(m_settings.storedInt(Setting::reviewExportCount.name()), 1);

    QByteArray format;
    const QImage png = decoded(data->data(QStringLiteral("image/png")), &format);
    EXPECT_EQ(format, QByteArray("png"));
    EXPECT_EQ(provider->encodeCount(), 1);
    const QImage tiff = decoded(data->data(QStringLiteral("image/tiff")), &format);
    EXPECT_EQ(format, QByteArray("tiff"));
    EXPECT_EQ(provider->encodeCount(), 2);
    EXPECT_EQ(test::maxVisibleDifference(png.convertToFormat(QImage::Format_ARGB32), original), 0);
    // TIFF readers hand over premultiplied pixels, so faint pixels lose colour precision on the way back.
    EXPECT_LE(test::maxChannelDifference(tiff.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  original.convertToFormat(QImage::Format_ARGB32_Premultiplied)),
        2);

    // Each request encodes anew.
    data->data(QStringLiteral("image/png"));
    EXPECT_EQ(provider->encodeCount(), 3);
}

// A copy made to be pasted hands its PNG, made ahead, to whoever stores the same capture: the very
// bytes a paste gets, for that image only and only while the clipboard holds it.
TEST_F(ExportServiceTest, CopyForPaste_SharesItsEncodingWhileTheClipboardHoldsIt)
{
    const QImage capture = test::exportPattern(800, 600, false).convertToFormat(QImage::Format_RGB32);
    // From here the PNG is being made ahead for this image, unlike with a plain copy, which waits
    // for a request.
    ASSERT_TRUE(m_service.copyForPaste(capture, false));
    // Kept until the end of the test, past the point where the clipboard is replaced, to show that
    // a holder owns a share of the bytes.
    const PendingPng shared = m_service.pastePng(capture);
    ASSERT_TRUE(shared.isValid());
    // Asked at once, a paste waits for the rest of the encoding and gets all of it.
    const QByteArray pasted = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/png"));
    EXPECT_TRUE(shared.bytes() == pasted);
    EXPECT_TRUE(pasted == PngEncoder::encode(capture)) << "the paste is not the usual file";

    // The same pixels in another image are not the copied capture.
    QImage equal = capture.copy();
    EXPECT_FALSE(m_service.pastePng(equal).isValid());
    // A plain copy encodes on request only, and replaces the clipboard's contents.
    m_service.copy(capture, false);
    EXPECT_FALSE(m_service.pastePng(capture).isValid());
    EXPECT_TRUE(shared.bytes() == pasted) << "a holder lost its bytes with the clipboard";
}

TEST_F(ExportServiceTest, Copy_AtFullSize_TellsReceiversOnePointPerPixel)
{
    QImage hiDpi = image();
    // At ratio 2 the 64 x 48 pixels measure 32 x 24 points. Copying at full size resets the ratio
    // to 1, so receivers lay out 64 x 48 points; the pixels are the same either way.
    hiDpi.setDevicePixelRatio(2);
    struct Case
    {
        bool fullSize;
        int dotsPerMeter; // 72 or 144 dpi
    };
    // The resolution is dpi divided by 0.0254 metres per inch: 72 / 0.0254 is about 2835 and 144 /
    // 0.0254 about 5669. Full size therefore goes with the lower number.
    for (const Case &c : { Case { true, 2835 }, Case { false, 5669 } }) {
        m_settings.setValue(QStringLiteral("copyAtFullSize"), c.fullSize);
        m_service.copy(hiDpi, false);
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        for (const QString &type : { QStringLiteral("image/png"), QStringLiteral("image/tiff") }) {
            const QImage offered = decoded(data->data(type));
            EXPECT_EQ(offered.size(), hiDpi.size()) << type.toStdString();
            // The tolerance of 2 absorbs rounding between dots per inch and whole dots per metre
            // in the file formats.
            EXPECT_NEAR(offered.dotsPerMeterX(), c.dotsPerMeter, 2) << type.toStdString() << " full " << c.fullSize;
        }
        // Receivers that take the image itself instead of encoded bytes see the same choice
        // through its pixel ratio.
        EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).devicePixelRatio(), c.fullSize ? 1.0 : 2.0);
    }
    EXPECT_FALSE(m_settings.isStored(Setting::reviewExportCount.name()));
}

// Numbers are padded to two digits, and dots stand in the time where colons would be usual:
// 9:05:03 becomes 09.05.03. The name has no extension yet.
TEST_F(ExportServiceTest, DragName_IsTheLocalTime_InAFixedPattern)
{
    const QDateTime time(QDate(2026, 3, 5), QTime(9, 5, 3));
    EXPECT_EQ(ExportService::dragName(time), QStringLiteral("Glimark 2026-03-05 at 09.05.03"));
}

TEST_F(ExportServiceTest, Drag_WritesAPngInAPrivateFolder_AndRemovesOnlyEarlierDragFiles)
{
    const QString folder = *PrivateFolder::ensure(ExportService::dragFolderName());
    // This name fits the drag pattern, so the next drag should remove it. notes.txt does not fit,
    // and the clean-up must pass over files it did not make.
    const QString earlier = folder + QStringLiteral("/Glimark 2020-01-01 at 00.00.00.png");
    const QString foreign = folder + QStringLiteral("/notes.txt");
    for (const QString &file : { earlier, foreign }) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A folder someone widened is narrowed again.
    ASSERT_TRUE(QFile::setPermissions(
        folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));

    const QImage original = image();
    // One call does all the work checked below: it narrows the folder's permissions, clears out
    // the earlier drag file and writes the new PNG.
    const std::unique_ptr<QMimeData> contents = m_service.dragProvider(original);

    ASSERT_EQ(contents->urls().size(), 1);
    const QString dragged = contents->urls().first().toLocalFile();
    EXPECT_EQ(QFileInfo(dragged).absolutePath(), folder);
    // The folder lies under XDG_RUNTIME_DIR, which is the user's own, and not in the temporary
    // folder of this test.
    EXPECT_TRUE(folder.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/'));
    static const QRegularExpression pattern(
        QStringLiteral("^Glimark \\d{4}-\\d{2}-\\d{2} at \\d{2}\\.\\d{2}\\.\\d{2}\\.png$"));
    EXPECT_TRUE(pattern.match(QFileInfo(dragged).fileName()).hasMatch()) << dragged.toStdString();
    // A receiver may take the file or the PNG data; both have to be the same bytes.
    EXPECT_EQ(readAll(dragged), contents->data(QStringLiteral("image/png")));
    EXPECT_EQ(
        test::maxVisibleDifference(decoded(readAll(dragged)).convertToFormat(QImage::Format_ARGB32), original), 0);

    EXPECT_FALSE(QFile::exists(earlier));
    EXPECT_TRUE(QFile::exists(foreign));
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    // The mask 07777 drops the file type and keeps the permission bits, including setuid, setgid
    // and sticky. The folder was widened to 0705 above, so 0700 shows that the drag closed it to
    // others again.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    ASSERT_EQ(::stat(QFile::encodeName(PrivateFolder::base()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    // The folder is not part of m_dir and is not deleted with it, and the service leaves this file
    // alone, so the test has to remove it.
    QFile::remove(foreign);
}

// The caller still receives an object and not a null pointer; it simply offers no formats, so
// nothing can be dropped.
TEST_F(ExportServiceTest, Drag_OfAnEmptyImage_CarriesNothing)
{
    const std::unique_ptr<QMimeData> contents = m_service.dragProvider(QImage());
    EXPECT_TRUE(contents->formats().isEmpty());
}

TEST_F(ExportServiceTest, SavePanel_OpensInTheDefaultFolder_ElseWhereItLastSaved_ElseInPictures)
{
    const QString last = m_dir.filePath(QStringLiteral("last"));
    const QString chosen = m_dir.filePath(QStringLiteral("chosen"));
    for (const QString &folder : { last, chosen })
        ASSERT_TRUE(QDir().mkpath(folder));
    // Without a default folder or an earlier save: the Pictures folder, never the working folder.
    const QString firstFolder = m_service.panelFolder();
    EXPECT_NE(firstFolder, QDir::currentPath());
    // The home folder is accepted too, for systems without a Pictures folder.
    EXPECT_TRUE(firstFolder == QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
        || firstFolder == QDir::homePath())
        << firstFolder.toStdString();

    m_panels.exportAnswer = choice(QStringLiteral("last/One.png"), ExportFormat::png);
    ASSERT_TRUE(m_service.save(image(), ExportFormat::png));
    // The request of the first save was made before a last folder was known. Only the second
    // request can show that the folder of One.png was remembered.
    m_panels.exportAnswer = choice(QStringLiteral("last/Two.png"), ExportFormat::png);
    ASSERT_TRUE(m_service.save(image(), ExportFormat::png));
    EXPECT_EQ(m_panels.exportRequests.last().folder, last);

    // A default folder wins over the last one. Three.png still goes to the last folder, yet the
    // panel had been opened in the chosen one.
    m_settings.setValue(QStringLiteral("defaultSaveFolder"), chosen);
    m_panels.exportAnswer = choice(QStringLiteral("last/Three.png"), ExportFormat::png);
    ASSERT_TRUE(m_service.save(image(), ExportFormat::png));
    EXPECT_EQ(m_panels.exportRequests.last().folder, chosen);
}

TEST_F(ExportServiceTest, ShareMenu_HandsAPrivateCopyToEachTarget)
{
    QWidget window;
    QMenu *menu = m_service.shareMenu(image(), &window);
    const QList<QAction *> actions = menu->actions();
    QStringList titles;
    for (QAction *action : actions)
        titles.append(action->text());
    // The empty title at index 3 is the separator, so Copy sits at index 4. The triggers below go
    // by these positions and must be adapted when an entry is added or moved.
    EXPECT_EQ(titles,
        QStringList({ QStringLiteral("Open in Default Application"), QStringLiteral("Send by E-mail…"),
            QStringLiteral("Show in Folder"), QString(), QStringLiteral("Copy") }));

    actions[0]->trigger();
    actions[1]->trigger();
    actions[2]->trigger();
    ASSERT_EQ(m_share.opened.size(), 1);
    ASSERT_EQ(m_share.emailed.size(), 1);
    ASSERT_EQ(m_share.shown.size(), 1);
    const QString shared = m_share.emailed.first();
    // Targets get the path of a PNG in the private share folder, because another program cannot
    // take the image from memory.
    EXPECT_EQ(QFileInfo(shared).absolutePath(), *PrivateFolder::ensure(ExportService::shareFolderName()));
    EXPECT_EQ(test::maxVisibleDifference(decoded(readAll(shared)).convertToFormat(QImage::Format_ARGB32), image()), 0);
    EXPECT_TRUE(m_panels.alerts.isEmpty());

    actions[4]->trigger();
    EXPECT_NE(qobject_cast<const ImagePasteboardProvider *>(QGuiApplication::clipboard()->mimeData()), nullptr);

    // From now on the fake refuses. Each failed target has to raise its own alert, with the reason
    // it reported as the text.
    m_share.succeeds = false;
    actions[1]->trigger();
    ASSERT_EQ(m_panels.alerts.size(), 1);
    EXPECT_EQ(m_panels.alerts.first().title, QStringLiteral("Couldn't share the image"));
    EXPECT_EQ(m_panels.alerts.first().text, QStringLiteral("no mail program"));
    actions[2]->trigger();
    ASSERT_EQ(m_panels.alerts.size(), 2);
    EXPECT_EQ(m_panels.alerts.last().title, QStringLiteral("Couldn't share the image"));
    EXPECT_EQ(m_panels.alerts.last().text, QStringLiteral("no file manager"));
    // The test deletes the menu itself, while the window it was made for still exists.
    delete menu;
}

// An extension that fits the format is kept as typed, in any case and in its other spellings such
// as jpeg or tif. Anything else is kept and added to, never replaced: Shot.png saved as JPEG
// becomes Shot.png.jpg. Shot.glimark saved as PNG likewise becomes Shot.glimark.png, so the image
// cannot take a document's name.
TEST(ExportSavePanel, ForcesTheExtensionOfTheChosenFormat)
{
    struct Case
    {
        const char *typed;
        ExportFormat format;
        const char *saved;
    };
    const Case cases[] = {
        { "/d/Shot", ExportFormat::png, "/d/Shot.png" },
        { "/d/Shot.PNG", ExportFormat::png, "/d/Shot.PNG" },
        { "/d/Shot.glimark", ExportFormat::png, "/d/Shot.glimark.png" },
        { "/d/Shot.png", ExportFormat::jpeg, "/d/Shot.png.jpg" },
        { "/d/Shot.jpeg", ExportFormat::jpeg, "/d/Shot.jpeg" },
        { "/d/Shot.tif", ExportFormat::tiff, "/d/Shot.tif" },
        { "/d/my.shot", ExportFormat::webp, "/d/my.shot.webp" },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ExportSavePanel::withExtension(QString::fromUtf8(c.typed), c.format), QString::fromUtf8(c.saved))
            << c.typed;
    }
}

// Two rules meet here. Changing the format swaps the extension of the proposed name, while
// accepting the panel only appends a missing one.
TEST(ExportSavePanel, RenamesTheProposalWhenTheFormatChanges_AndSavesWithItsExtension)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    ExportSavePanel panel(ExportFormat::png, false, settings);
    panel.setDirectory(dir.path());
    panel.setNameFieldText(QStringLiteral("Report.png"));

    QComboBox *menu = panel.accessory()->formatMenu();
    // The entry is found by the stored format name, not by its visible title. Changing the index
    // is what makes the panel rename the proposal.
    menu->setCurrentIndex(menu->findData(QStringLiteral("jpeg")));
    EXPECT_EQ(panel.nameFieldText(), QStringLiteral("Report.jpg"));

    // With an empty field there is no name to adapt, so the panel falls back to its default name.
    panel.setNameFieldText(QString());
    menu->setCurrentIndex(menu->findData(QStringLiteral("webp")));
    EXPECT_EQ(panel.nameFieldText(), QStringLiteral("Screenshot.webp"));

    // Typed after the last format change, so no renaming happens; accept adds .webp because WebP
    // is still selected.
    panel.setNameFieldText(QStringLiteral("Shot.glimark"));
    panel.accept();
    EXPECT_EQ(panel.result(), QDialog::Accepted);
    EXPECT_EQ(panel.selectedFiles().value(0), dir.filePath(QStringLiteral("Shot.glimark.webp")));
}

TEST(SaveOptionsAccessory, ShowsQualityForLossyFormats_AndStoresTheCheckboxAtOnce)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    settings.setValue(QStringLiteral("jpegQuality"), 0.72);
    SaveOptionsAccessory accessory(ExportFormat::png, true, settings);
    EXPECT_FALSE(accessory.isQualityRowShown());
    // A lossless format reports full quality, whatever is stored for JPEG.
    EXPECT_DOUBLE_EQ(accessory.quality(), 1.0);

    QComboBox *menu = accessory.formatMenu();
    menu->setCurrentIndex(menu->findData(QStringLiteral("jpeg")));
    EXPECT_EQ(accessory.format(), ExportFormat::jpeg);
    EXPECT_TRUE(accessory.isQualityRowShown());
    // Switching to JPEG brings in the quality stored for that format.
    EXPECT_DOUBLE_EQ(accessory.quality(), 0.72);

    // The positions are taken relative to minimum() and maximum(), so the test depends on the
    // resulting quality, 0.35 one step up and 1.0 at the end, and not on the slider's own numbers.
    accessory.qualitySlider()->setValue(accessory.qualitySlider()->minimum() + 1);
    EXPECT_DOUBLE_EQ(accessory.quality(), 0.35);
    EXPECT_EQ(accessory.percentLabel()->text(), QStringLiteral("35%"));
    accessory.qualitySlider()->setValue(accessory.qualitySlider()->maximum());
    EXPECT_DOUBLE_EQ(accessory.quality(), 1.0);
    EXPECT_EQ(accessory.percentLabel()->text(), QStringLiteral("100%"));
    // The slider changes only this accessory; the export service stores the quality once the panel
    // is accepted. A cancelled panel thus leaves the old 0.72 in place.
    EXPECT_EQ(settings.storedDouble(QStringLiteral("jpegQuality")), 0.72) << "the slider stores nothing";

    // isHidden is used because the accessory is never shown: isVisible would be false for each
    // child, whether or not it was hidden on purpose.
    EXPECT_FALSE(accessory.documentCheckbox()->isHidden());
    // Unlike the quality, the tick is stored the moment it changes and so outlasts a cancelled
    // panel.
    accessory.documentCheckbox()->setChecked(true);
    EXPECT_EQ(settings.storedBool(QStringLiteral("alsoSaveGlimarkDocument")), true);
    EXPECT_TRUE(accessory.savesDocument());

    // The setting is true by now, yet without a store the box is hidden and savesDocument stays
    // false. The stored tick must not ask for a document that cannot be made.
    SaveOptionsAccessory withoutStore(ExportFormat::png, false, settings);
    EXPECT_TRUE(withoutStore.documentCheckbox()->isHidden());
    EXPECT_FALSE(withoutStore.savesDocument());
}

// A missing counter is taken as zero, so two exports give 2.
TEST(ReviewPrompt, CountsExports_AndKeepsTheFirstLaunch)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    ReviewPrompt::countExport(settings);
    ReviewPrompt::countExport(settings);
    EXPECT_EQ(settings.storedInt(Setting::reviewExportCount.name()), 2);

    const QDateTime first = QDateTime::fromSecsSinceEpoch(1'700'000'000, QTimeZone::utc());
    ReviewPrompt::registerLaunch(settings, first);
    // A launch three days later would be 1'700'259'200 (3 x 86400 seconds more). The stored value
    // must stay at the first time, since only the earliest launch counts.
    ReviewPrompt::registerLaunch(settings, first.addDays(3));
    EXPECT_EQ(settings.storedDouble(Setting::reviewFirstLaunch.name()), 1'700'000'000.0);
}

} // namespace
} // namespace glimark
