/*
 * Checks how an edited image is saved as a package, a folder with document.json, image.png and an
 * optional QuickLook/Thumbnail.png, and how it is read back. wrapper() builds the package in
 * memory, write() puts it on disk by way of a temporary folder beside the destination, and read()
 * loads it again; contents() decodes a package that is already in memory. A hook passed to write()
 * is asked before its steps and can make one fail, which lets tests break a save at a chosen
 * point. Most tests then check two things: the document at the path, and that no temporary folder
 * remains next to it.
 */
#include "Document/GlimarkDocument.h"

#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QColorSpace>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include "Export/PngEncoder.h"
#include "TestSupport.h"

namespace glimark {
namespace {

// The pixels depend only on their position, so two calls with the same size give equal images and,
// through the same encoder, equal bytes. The ratio changes the size in points only: 40 × 30 pixels
// at 2.0 make a canvas of 20 × 15.
QImage sampleImage(int width, int height, double dpr = 1.0)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba((x * 7) % 256, (y * 11) % 256, (x + y) % 256, 255));
    }
    image.setDevicePixelRatio(dpr);
    return image;
}

// Tests rely on the order and the numbers here: annotation 0 is the arrow, annotation 3 is the
// placed image, there are five in all, and stamp number 8 marks the old document when a newer one
// is saved over it.
AnnotationDocument sampleEdit()
{
    Annotation arrow(AnnotationKind::arrow, { 1, 2 }, { 15, 9 });
    arrow.curved = true;
    arrow.arrowHead = ArrowHeadStyle::concave;
    Annotation text(AnnotationKind::text, { 3, 3 }, { 12, 6 });
    text.text = QStringLiteral("Héllo\nworld");
    text.bold = true;
    Annotation pen(AnnotationKind::pen, { 0, 0 }, { 5, 5 });
    pen.points = { { 0, 0 }, { 1.25, 2.5 }, { 5, 5 } };
    Annotation overlay(AnnotationKind::imageOverlay, { 2, 2 }, { 8, 8 });
    // The length is given explicitly: one byte for the escape and 14 for the text. The bytes are
    // no valid image, so reading the document must carry them along without decoding them.
    overlay.imageData = QByteArray("\x89PNG fake bytes", 15);
    Annotation stamp(AnnotationKind::stamp, { 10, 10 }, { 14, 14 });
    stamp.stamp = StampKind::number;
    stamp.stampLabel = QStringLiteral("7");

    FrameStyle frame;
    frame.background = FrameBackgroundKind::solid;
    frame.solidHex = QStringLiteral("#1C1C1E");
    frame.padding = 0.21;
    frame.aspect = CropAspect::r16x9;
    Watermark watermark;
    watermark.kind = WatermarkKind::image;
    // The outer spaces and the non-ASCII sign must survive the round trip unchanged.
    watermark.text = QStringLiteral("  © me ");
    watermark.imageData = QByteArray("logo-bytes");
    watermark.position = WatermarkPosition::tile;
    watermark.opacity = 0.35;

    AnnotationDocument edit;
    edit.annotations = { arrow, text, pen, overlay, stamp };
    edit.nextStampNumber = 8;
    edit.frame = frame;
    edit.watermark = watermark;
    return edit;
}

// Every file of a package, by relative path, with its bytes.
QMap<QString, QByteArray> filesOf(const QString &path)
{
    // A QMap keeps its keys sorted, so keys() can be compared with a fixed list. Capitals sort
    // first, which puts QuickLook before document.json.
    QMap<QString, QByteArray> files;
    QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        // A file that cannot be opened is left out, so it shows as a missing key in a comparison.
        if (f.open(QIODevice::ReadOnly))
            files.insert(QDir(path).relativeFilePath(file), f.readAll());
    }
    return files;
}

// Hidden entries are included because the temporary folders of a save have names that begin with a
// dot, and System brings in pipes and broken links. Without these a leftover would go unnoticed.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Builds a package from arbitrary bytes, past the checks of wrapper(), so that damaged parts can
// be fed to contents() without a disk.
FileWrapper package(const QByteArray &json, const QByteArray &png)
{
    return FileWrapper::folder(QString(),
        { FileWrapper::file(QStringLiteral("document.json"), json),
            FileWrapper::file(QStringLiteral("image.png"), png) });
}

// A valid image in the wrong format, to show that the image part must be a PNG and not merely
// something Qt can decode.
QByteArray jpegBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    sampleImage(4, 3).save(&buffer, "jpeg");
    return bytes;
}

// 4 × 3 pixels, matching the canvasSize of [4,3] that the hand-written bodies use.
QByteArray smallPng()
{
    return *GlimarkDocument::pngData(sampleImage(4, 3));
}

TEST(GlimarkDocumentTest, WritesAndReadsBack_EveryAnnotationFrameAndWatermark)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Shot.glimark"));
    const QImage image = sampleImage(40, 30, 2.0);
    // The edit sets no canvas size, pixel size or generator; the values checked below are filled
    // in on saving.
    const AnnotationDocument edit = sampleEdit();

    GlimarkDocument::Failure failure;
    // The third image is the flattened picture. It becomes the thumbnail and has its own size, so
    // mixing it up with the real image would show.
    const std::optional<FileWrapper> tree = GlimarkDocument::wrapper(image, edit, sampleImage(50, 40), &failure);
    ASSERT_TRUE(tree) << failure.description().toStdString();
    ASSERT_TRUE(GlimarkDocument::write(*tree, path, &failure)) << failure.description().toStdString();

    EXPECT_EQ(filesOf(path).keys(),
        (QStringList {
            QStringLiteral("QuickLook/Thumbnail.png"), QStringLiteral("document.json"), QStringLiteral("image.png") }));

    const std::optional<GlimarkDocument::Contents> contents = GlimarkDocument::read(path, &failure);
    ASSERT_TRUE(contents) << failure.description().toStdString();
    const AnnotationDocument &read = contents->document;
    EXPECT_EQ(read.annotations, edit.annotations);
    EXPECT_EQ(read.nextStampNumber, 8);
    EXPECT_EQ(read.frame, edit.frame);
    EXPECT_EQ(read.watermark, edit.watermark);
    EXPECT_EQ(read.version, 1);
    EXPECT_EQ(read.canvasSize, QSizeF(20, 15));
    EXPECT_EQ(read.pixelSize, QSizeF(40, 30));
    EXPECT_EQ(read.generator, GlimarkDocument::generator());
    EXPECT_FALSE(contents->opensAsCopy());

    EXPECT_EQ(contents->image.size(), QSize(40, 30));
    // The ratio comes back from the body: 40 pixels over a canvas 20 points wide.
    EXPECT_DOUBLE_EQ(contents->image.devicePixelRatio(), 2.0);
    // The decoder may choose another pixel format than the sample's, and QImage compares equal
    // only within one format.
    EXPECT_EQ(contents->image.convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32));
}

TEST(GlimarkDocumentTest, WritesNoPreview_WhenThereIsNoFlattenedImage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.glimark"));
    // With a null flattened image the thumbnail and its QuickLook folder are left out, and the
    // package still reads.
    const std::optional<FileWrapper> tree = GlimarkDocument::wrapper(sampleImage(8, 8), sampleEdit(), QImage());
    ASSERT_TRUE(tree);
    ASSERT_TRUE(GlimarkDocument::write(*tree, path));
    EXPECT_EQ(filesOf(path).keys(), (QStringList { QStringLiteral("document.json"), QStringLiteral("image.png") }));
    EXPECT_TRUE(GlimarkDocument::read(path));
}

TEST(GlimarkDocumentTest, RefusesToWrite_ImageWithoutPixelsOrBodyThatDoesNotEncode)
{
    GlimarkDocument::Failure failure;
    // An image without pixels is refused before anything reaches the disk, and counts as damaged
    // rather than as an encoding error.
    EXPECT_FALSE(GlimarkDocument::wrapper(QImage(), sampleEdit(), QImage(), &failure));
    EXPECT_EQ(failure.kind, GlimarkDocument::Failure::Kind::damaged);
    EXPECT_EQ(failure.description(), QStringLiteral("The document is damaged or incomplete."));

    AnnotationDocument edit = sampleEdit();
    // Infinity has no JSON form. The image is valid this time, so the failure can come only from
    // the body, and it replaces the kind left in the failure object by the call above.
    edit.annotations[0].lineWidth = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(GlimarkDocument::wrapper(sampleImage(4, 4), edit, QImage(), &failure));
    EXPECT_EQ(failure.kind, GlimarkDocument::Failure::Kind::encoding);
}

TEST(GlimarkDocumentTest, ReplacesExistingPackageWhole_AndLeavesNothingBeside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Shot.glimark"));
    // The old package holds a file and a folder that the new one lacks. They must vanish, since a
    // save replaces the package and does not merge into it.
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/QuickLook")));
    QFile extra(path + QStringLiteral("/History.json"));
    ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
    extra.write("{}");
    extra.close();

    const std::optional<FileWrapper> tree = GlimarkDocument::wrapper(sampleImage(8, 8), sampleEdit(), QImage());
    ASSERT_TRUE(GlimarkDocument::write(*tree, path));
    EXPECT_EQ(filesOf(path).keys(), (QStringList { QStringLiteral("document.json"), QStringLiteral("image.png") }));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("/QuickLook")));
    // Neither the temporary folder nor the old package moved aside may remain.
    EXPECT_EQ(entriesOf(dir.path()), QStringList { QStringLiteral("Shot.glimark") });

    // A plain file in the way is replaced as well.
    const QString filePath = dir.filePath(QStringLiteral("plain.glimark"));
    QFile plain(filePath);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    ASSERT_TRUE(GlimarkDocument::write(*tree, filePath));
    EXPECT_TRUE(GlimarkDocument::read(filePath));
}

// One way for a save to fail. The hook counts only the calls for the given step, so occurrence 2
// of writeFile lets the first file through and fails on the second.
struct InjectedFailure
{
    const char *name;
    GlimarkDocument::WriteStep step;
    int occurrence; // which call of that step fails (1 = the first)
    // An errno value that the hook returns in place of the real outcome of the step.
    int error;
    bool withoutAtomicSwap; // the file system refuses RENAME_EXCHANGE
};

// gtest finds this by argument-dependent lookup and prints the name in its messages; without it,
// the raw bytes of the struct would appear.
void PrintTo(const InjectedFailure &failure, std::ostream *out)
{
    *out << failure.name;
}

class GlimarkDocumentFailureTest : public testing::TestWithParam<InjectedFailure>
{
};

// Saves over an existing package with one step failing, and expects the old package back byte for
// byte whichever step it was.
TEST_P(GlimarkDocumentFailureTest, FailedReplace_LeavesOldPackageAndNoTemporaryFolder)
{
    const InjectedFailure injected = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Shot.glimark"));
    // The old package has a thumbnail and the new one has none, and their images differ in size,
    // so even a half-done replacement changes the file map.
    const std::optional<FileWrapper> oldTree
        = GlimarkDocument::wrapper(sampleImage(6, 6), sampleEdit(), sampleImage(6, 6));
    ASSERT_TRUE(GlimarkDocument::write(*oldTree, path));
    const QMap<QString, QByteArray> before = filesOf(path);

    AnnotationDocument newEdit = sampleEdit();
    newEdit.annotations.removeLast();
    const std::optional<FileWrapper> newTree = GlimarkDocument::wrapper(sampleImage(9, 5), newEdit, QImage());

    int calls = 0;
    // Returning 0 lets the step go ahead; any other value is taken as its error.
    const GlimarkDocument::WriteHook hook = [&](GlimarkDocument::WriteStep step) {
        // Checked before the counter, so in these rows each exchange is refused and write() has to
        // go on to the two renames, where the injected failure waits.
        if (step == GlimarkDocument::WriteStep::exchange && injected.withoutAtomicSwap)
            return EINVAL;
        // The counter moves only when the step matches, because && skips the increment otherwise.
        // For "secondFile" the first file makes it 1 and passes; the second makes it 2 and gets
        // ENOSPC.
        if (step == injected.step && ++calls == injected.occurrence)
            return injected.error;
        return 0;
    };
    GlimarkDocument::Failure failure;
    EXPECT_FALSE(GlimarkDocument::write(*newTree, path, hook, &failure));
    EXPECT_EQ(failure.kind, GlimarkDocument::Failure::Kind::fileSystem);
    EXPECT_FALSE(failure.description().isEmpty());
    // In the "moveIntoPlace" row the old package has already been moved aside when the failure
    // comes, so write() must bring it back.
    EXPECT_EQ(filesOf(path), before);
    EXPECT_EQ(entriesOf(dir.path()), QStringList { QStringLiteral("Shot.glimark") });
}

// EINVAL from the exchange means the file system cannot swap and leads to the two renames, while
// EIO is a real error and ends the save. The last two rows refuse the swap because moving aside
// belongs to that second way.
INSTANTIATE_TEST_SUITE_P(EveryStep, GlimarkDocumentFailureTest,
    testing::Values(InjectedFailure { "createFolder", GlimarkDocument::WriteStep::createFolder, 1, EACCES, false },
        InjectedFailure { "firstFile", GlimarkDocument::WriteStep::writeFile, 1, ENOSPC, false },
        InjectedFailure { "secondFile", GlimarkDocument::WriteStep::writeFile, 2, ENOSPC, false },
        InjectedFailure { "exchange", GlimarkDocument::WriteStep::exchange, 1, EIO, false },
        InjectedFailure { "moveAside", GlimarkDocument::WriteStep::moveAside, 1, EIO, true },
        InjectedFailure { "moveIntoPlace", GlimarkDocument::WriteStep::moveIntoPlace, 1, EIO, true }),
    [](const testing::TestParamInfo<InjectedFailure> &info) { return std::string(info.param.name); });

TEST(GlimarkDocumentTest, ReplacesWithoutAtomicSwap_WhenFileSystemRefusesIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Shot.glimark"));
    ASSERT_TRUE(GlimarkDocument::write(*GlimarkDocument::wrapper(sampleImage(6, 6), sampleEdit(), QImage()), path));

    AnnotationDocument newEdit = sampleEdit();
    newEdit.nextStampNumber = 42;
    // Only the swap is refused. The save must still succeed, by moving the old package aside and
    // the new one into its place.
    const auto refuseSwap
        = [](GlimarkDocument::WriteStep step) { return step == GlimarkDocument::WriteStep::exchange ? EINVAL : 0; };
    ASSERT_TRUE(
        GlimarkDocument::write(*GlimarkDocument::wrapper(sampleImage(6, 6), newEdit, QImage()), path, refuseSwap));
    // 42 is in the new edit only; the old package holds 8.
    EXPECT_EQ(GlimarkDocument::read(path)->document.nextStampNumber, 42);
    EXPECT_EQ(entriesOf(dir.path()), QStringList { QStringLiteral("Shot.glimark") });
}

// Eight saves race for one path. Each must succeed, and the result must be one whole package,
// whichever came last.
TEST(GlimarkDocumentTest, ConcurrentWritersOfOnePackage_LeaveOneCompletePackage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Shot.glimark"));
    ASSERT_TRUE(GlimarkDocument::write(*GlimarkDocument::wrapper(sampleImage(6, 6), sampleEdit(), QImage()), path));

    QList<QFuture<bool>> writes;
    for (int i = 0; i < 8; ++i) {
        // The path and number are captured by value, and each task builds its own image and edit,
        // so the tasks share nothing but the destination.
        writes << QtConcurrent::run([path, i] {
            AnnotationDocument edit = sampleEdit();
            edit.nextStampNumber = 100 + i;
            const std::optional<FileWrapper> tree
                = GlimarkDocument::wrapper(sampleImage(16, 9), edit, sampleImage(16, 9));
            return tree && GlimarkDocument::write(*tree, path);
        });
    }
    // result() waits for its task, so all the saves are over before the package is read and before
    // the temporary folder goes away.
    for (QFuture<bool> &write : writes)
        EXPECT_TRUE(write.result());

    const std::optional<GlimarkDocument::Contents> contents = GlimarkDocument::read(path);
    ASSERT_TRUE(contents);
    // The first save held 8 and the racing ones hold 100 to 107, so this shows that one of them
    // won without saying which.
    EXPECT_GE(contents->document.nextStampNumber, 100);
    EXPECT_EQ(contents->document.annotations.size(), 5);
    EXPECT_EQ(entriesOf(dir.path()), QStringList { QStringLiteral("Shot.glimark") });
}

// There is no older package to restore here, so a failed save must leave the folder as empty as it
// was. Moving into place is a step of a first save even though no swap was refused.
TEST(GlimarkDocumentTest, FailedFirstWrite_LeavesNothingAtDestination)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("New.glimark"));
    for (const GlimarkDocument::WriteStep failing : { GlimarkDocument::WriteStep::createFolder,
             GlimarkDocument::WriteStep::writeFile, GlimarkDocument::WriteStep::moveIntoPlace }) {
        const auto hook = [failing](GlimarkDocument::WriteStep step) { return step == failing ? EIO : 0; };
        EXPECT_FALSE(
            GlimarkDocument::write(*GlimarkDocument::wrapper(sampleImage(6, 6), sampleEdit(), QImage()), path, hook));
        // Prints the leftover names on failure, which tell which step did not clean up.
        EXPECT_TRUE(entriesOf(dir.path()).isEmpty()) << entriesOf(dir.path()).join(u' ').toStdString();
    }
}

TEST(GlimarkDocumentTest, ReadsBodiesByVersion_NewerOrDamaged)
{
    using Kind = GlimarkDocument::Failure::Kind;
    struct Case
    {
        const char *json;
        std::optional<Kind> failure; // nullopt: reads
        // Compared only for bodies that read and for newerVersion; the 0 in the damaged rows is
        // not looked at.
        qint64 version;
        bool opensAsCopy;
    };
    // Bodies without "canvasSize" do not decode; the version alone tells newer from damaged.
    const Case cases[] = {
        { R"({"annotations":[]})", Kind::damaged, 0, false },
        { R"({"version":2,"annotations":[]})", Kind::newerVersion, 2, false },
        { R"({"version":7,"canvasSize":"wide"})", Kind::newerVersion, 7, false },
        { R"({"version":1,"annotations":[]})", Kind::damaged, 0, false },
        { R"({"version":0})", Kind::damaged, 0, false },
        { R"({"version":-4})", Kind::damaged, 0, false },
        { R"({"version":"2"})", Kind::damaged, 0, false },
        { R"({"version":2.5})", Kind::damaged, 0, false },
        { R"({"version":2,)", Kind::damaged, 0, false },
        { "not json at all", Kind::damaged, 0, false },
        { R"({"version":3,"canvasSize":[4,3]})", std::nullopt, 3, true },
        { R"({"canvasSize":[4,3],"annotations":[{"kind":"nope"}]})", std::nullopt, 1, true },
        { R"({"canvasSize":[4,3]})", std::nullopt, 1, false },
    };
    // The version matters only when the body is sound JSON and gives it as a whole number: "2",
    // 2.5 and the cut-off body are damaged, not newer. A body without a version counts as 1.
    // Version 3 with a canvas size still decodes, and so does a body with an unknown annotation
    // kind, but both open as a copy.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        GlimarkDocument::Failure failure;
        const std::optional<GlimarkDocument::Contents> contents
            = GlimarkDocument::contents(package(QByteArray(c.json), smallPng()), &failure);
        if (c.failure) {
            ASSERT_FALSE(contents);
            EXPECT_EQ(failure.kind, *c.failure);
            // The version is part of the failure only for this kind.
            if (*c.failure == Kind::newerVersion) {
                EXPECT_EQ(failure.version, c.version);
            }
        } else {
            ASSERT_TRUE(contents);
            EXPECT_EQ(contents->document.version, c.version);
            EXPECT_EQ(contents->opensAsCopy(), c.opensAsCopy);
        }
    }

    GlimarkDocument::Failure newer;
    newer.kind = Kind::newerVersion;
    newer.version = 2;
    EXPECT_EQ(newer.description(),
        QStringLiteral("This document was created with a newer version of Glimark. Update Glimark to open it."));
}

TEST(GlimarkDocumentTest, ReportsDamaged_ForMissingOrUnreadableParts)
{
    // The smallest body that decodes, so that each row below fails for the one thing it names.
    const QByteArray body = R"({"canvasSize":[4,3]})";
    // Each row breaks one part: the package itself, a missing or misnamed entry, a folder where a
    // file belongs, or image bytes that are no PNG. All of them count as damaged.
    const struct
    {
        const char *name;
        FileWrapper package;
    } cases[] = {
        { "plain file", FileWrapper::file(QStringLiteral("x.glimark"), body) },
        { "no body", FileWrapper::folder({}, { FileWrapper::file(QStringLiteral("image.png"), smallPng()) }) },
        { "no image", FileWrapper::folder({}, { FileWrapper::file(QStringLiteral("document.json"), body) }) },
        { "body is a folder",
            FileWrapper::folder({},
                { FileWrapper::folder(QStringLiteral("document.json")),
                    FileWrapper::file(QStringLiteral("image.png"), smallPng()) }) },
        { "names are case-sensitive",
            FileWrapper::folder({},
                { FileWrapper::file(QStringLiteral("Document.json"), body),
                    FileWrapper::file(QStringLiteral("image.png"), smallPng()) }) },
        { "image is not an image", package(body, QByteArray("not a png")) },
        { "image is empty", package(body, QByteArray()) },
        { "image is not a PNG", package(body, jpegBytes()) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        GlimarkDocument::Failure failure;
        EXPECT_FALSE(GlimarkDocument::contents(c.package, &failure));
        EXPECT_EQ(failure.kind, GlimarkDocument::Failure::Kind::damaged);
    }

    QTemporaryDir dir;
    GlimarkDocument::Failure failure;
    // A package that is not there is a file system error, not a damaged document.
    EXPECT_FALSE(GlimarkDocument::read(dir.filePath(QStringLiteral("missing.glimark")), &failure));
    EXPECT_EQ(failure.kind, GlimarkDocument::Failure::Kind::fileSystem);
    EXPECT_FALSE(failure.description().isEmpty());
}

TEST(GlimarkDocumentTest, ReadsPackage_IgnoringExtraEntriesAndLinkLoops)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Loop.glimark"));
    ASSERT_TRUE(GlimarkDocument::write(*GlimarkDocument::wrapper(sampleImage(6, 6), sampleEdit(), QImage()), path));
    // An entry the reader does not know must be skipped and not make the package unreadable.
    QFile history(path + QStringLiteral("/History.json"));
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    history.write("{\"id\":1}");
    history.close();
    // The link points back at its own package, so a reader that walked the whole tree could
    // descend through self/self without end. Looking up only the named parts avoids that.
    ASSERT_TRUE(QFile::link(path, path + QStringLiteral("/self")));

    EXPECT_TRUE(GlimarkDocument::read(path));
}

TEST(GlimarkDocumentTest, SizesImageInPoints_FromCanvasSize)
{
    // 40 × 30 pixels. A canvas of 20 × 15 gives 40 / 20 = 2 pixels per point.
    const QByteArray png = *GlimarkDocument::pngData(sampleImage(40, 30));
    // Zero and negative canvas sizes give no usable ratio. The extreme ones would: 40 / 1e-300 is
    // about 4e301. In each of these cases the ratio falls back to 1.
    const struct
    {
        const char *json;
        double dpr;
    } cases[] = {
        { R"({"canvasSize":[20,15]})", 2.0 },
        { R"({"canvasSize":[0,0]})", 1.0 },
        { R"({"canvasSize":[20,-1]})", 1.0 },
        // Sizes no screen or edit makes: one pixel per point rather than an unusable canvas.
        { R"({"canvasSize":[1e9,1e9]})", 1.0 },
        { R"({"canvasSize":[1e-300,1e-300]})", 1.0 },
        { R"({"canvasSize":[1.7e308,3]})", 1.0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        const auto contents = GlimarkDocument::contents(package(QByteArray(c.json), png));
        ASSERT_TRUE(contents);
        EXPECT_DOUBLE_EQ(contents->image.devicePixelRatio(), c.dpr);
    }
}

TEST(GlimarkDocumentTest, ScalesThumbnailDown_ToAtMost1024Pixels)
{
    // The longer side goes down to 1024 and the other is rounded: 1025 / 2 = 512.5 gives 513. 2 ×
    // 1024 / 5000 is about 0.4 and would round to 0, so a side is kept at 1 at least. Images
    // within the limit keep their size.
    const struct
    {
        QSize in;
        QSize out;
    } cases[] = {
        { { 4000, 3000 }, { 1024, 768 } },
        { { 800, 600 }, { 800, 600 } },
        { { 2048, 1025 }, { 1024, 513 } },
        { { 5000, 2 }, { 1024, 1 } },
        { { 3, 4096 }, { 1, 1024 } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(GlimarkDocument::thumbnailSize(c.in), c.out) << c.in.width() << "x" << c.in.height();

    // The limit counts pixels, so the device pixel ratio of 2 does not change the result.
    const std::optional<QByteArray> png = GlimarkDocument::thumbnailPNG(sampleImage(2048, 1025, 2.0));
    ASSERT_TRUE(png);
    const QImage thumbnail = QImage::fromData(*png);
    EXPECT_EQ(thumbnail.size(), QSize(1024, 513));
    EXPECT_FALSE(GlimarkDocument::thumbnailPNG(QImage()));
}

TEST(GlimarkDocumentTest, EncodesPng_KeepingDeepImagesDeep)
{
    QImage deep(3, 2, QImage::Format_RGBA64);
    deep.fill(Qt::transparent);
    // The high and low bytes differ, so a detour through 8 bits would show: 0x1234 would come back
    // as 0x1212.
    deep.setPixelColor(0, 0, QColor::fromRgba64(0x1234, 0xABCD, 0x0101, 0xFFFF));
    // A half-transparent pixel. RGBA64 does not premultiply, so its colours must come back
    // exactly, not rounded by the alpha.
    deep.setPixelColor(2, 1, QColor::fromRgba64(0x8001, 0x0002, 0xFFFE, 0x7FFF));
    const std::optional<QByteArray> png = GlimarkDocument::pngData(deep);
    ASSERT_TRUE(png);
    const QImage read = QImage::fromData(*png).convertToFormat(QImage::Format_RGBA64);
    EXPECT_EQ(read.pixelColor(0, 0).rgba64(), deep.pixelColor(0, 0).rgba64());
    EXPECT_EQ(read.pixelColor(2, 1).rgba64(), deep.pixelColor(2, 1).rgba64());

    EXPECT_FALSE(GlimarkDocument::pngData(QImage()));
}

TEST(GlimarkDocumentTest, EncodesPng_KeepingTheColourSpace_WithANamedProfile)
{
    // The space a PNG's gAMA and cHRM chunks give: primaries and a gamma, no name.
    QImage image = sampleImage(4, 3);
    const QColorSpace space(QColorSpace::Primaries::AdobeRgb, 1.8f);
    // A precondition of the test: if the space already had a description, finding a name in the
    // profile would prove nothing.
    ASSERT_TRUE(space.description().isEmpty());
    image.setColorSpace(space);
    const QByteArray png = GlimarkDocument::pngData(image).value_or(QByteArray());
    EXPECT_EQ(QImage::fromData(png).colorSpace(), space);

    // The iCCP chunk: name, NUL, method, then the deflated profile with its description.
    const qsizetype chunk = png.indexOf("iCCP");
    // A chunk is its length, its type and its data, so four length bytes must come before the type
    // that was found.
    ASSERT_GE(chunk, 4);
    // The length is a big-endian number in the four bytes before the type, and the data starts
    // right after the four letters.
    const QByteArray data = png.mid(chunk + 4, qFromBigEndian<quint32>(png.constData() + chunk - 4));
    // qUncompress() wants four big-endian bytes with the expected size in front of the deflated
    // data, which a PNG does not have. 65536 serves as the first guess for the buffer.
    QByteArray sizeHint(4, '\0');
    qToBigEndian<quint32>(1 << 16, sizeHint.data());
    // Skips the NUL and the method byte: with a two-letter name the NUL is at 2, the method at 3
    // and the stream starts at 4.
    const QByteArray profile = qUncompress(sizeHint + data.mid(data.indexOf('\0') + 2));
    ASSERT_FALSE(profile.isEmpty());
    EXPECT_TRUE(profile.contains("desc")) << "no description tag";
    EXPECT_TRUE(profile.contains("Source image colour space")) << "the profile has no name";
}

// An encoding already under way for the clipboard is the package's image only when it is the very
// file the package would hold; otherwise the image is encoded anew. The encoding under way is made
// of other pixels here, so its bytes show when they are the ones taken.
TEST(GlimarkDocumentTest, TakesAnEncodingUnderWay_OnlyWhenItIsTheSameFile)
{
    // The size matches the images below and only the pixels differ, so neither the size nor the
    // header tells the two encodings apart.
    const QImage elsewhere = sampleImage(5, 4).mirrored(true, false);
    PngEncoder::Options doubleDensity;
    doubleDensity.dotsPerMeter = 5669;
    PngEncoder::Options smaller;
    smaller.compressionLevel = 9;
    QImage deep = sampleImage(5, 4).convertToFormat(QImage::Format_RGBA64);
    QImage tagged = sampleImage(5, 4);
    tagged.setColorSpace(QColorSpace::DisplayP3);
    QImage srgb = sampleImage(5, 4);
    srgb.setColorSpace(QColorSpace::SRgb);
    // An sRGB tag does not stand in the way of taking the pending file. Another resolution or
    // compression in its options does, and so does an image with 16 bits per sample or another
    // colour space, since its own file would differ.
    const struct
    {
        const char *name;
        QImage image;
        PendingPng pending;
        bool takesPending;
    } cases[] = {
        { "plain image, usual settings", sampleImage(5, 4), PendingPng::start(elsewhere, {}), true },
        { "sRGB-tagged image, usual settings", srgb, PendingPng::start(elsewhere, {}), true },
        { "another resolution", sampleImage(5, 4), PendingPng::start(elsewhere, doubleDensity), false },
        { "another compression", sampleImage(5, 4), PendingPng::start(elsewhere, smaller), false },
        { "16 bits per sample", deep, PendingPng::start(elsewhere, {}), false },
        { "another colour space", tagged, PendingPng::start(elsewhere, {}), false },
        { "no encoding under way", sampleImage(5, 4), PendingPng(), false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The reference: what the package holds when no encoding is offered.
        const std::optional<QByteArray> own = GlimarkDocument::pngData(c.image);
        ASSERT_TRUE(own);
        const std::optional<QByteArray> taken = GlimarkDocument::pngData(c.image, c.pending);
        ASSERT_TRUE(taken);
        // The pending bytes are of other pixels, so equality with them can only mean that they
        // were taken, and equality with the reference that the image was encoded anew.
        if (c.takesPending)
            EXPECT_EQ(*taken, *c.pending.bytes());
        else
            EXPECT_EQ(*taken, *own);
    }
    // What the clipboard makes of a screen capture is byte for byte what the package holds.
    const QImage capture = sampleImage(300, 200).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(GlimarkDocument::pngData(capture, PendingPng::start(capture, {})), GlimarkDocument::pngData(capture));
}

TEST(GlimarkDocumentTest, RecognisesDocuments_ByExtensionOrType)
{
    QTemporaryDir dir;
    // None of these files exists, so the name alone decides. The last extension counts, in any
    // letter case, and a bare "glimark" has none.
    const struct
    {
        const char *name;
        bool isDocument;
    } cases[] = {
        { "Shot.glimark", true },
        { "Shot.GLIMARK", true },
        { "Shot.GliMark", true },
        { "Shot.glimark.png", false },
        { "Shot.png", false },
        { "glimark", false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(GlimarkDocument::isDocument(dir.filePath(QString::fromLatin1(c.name))), c.isDocument) << c.name;
}

// The file is closed on return, so a reader that follows sees all the bytes. A failed ASSERT
// leaves this helper only, and the calling test goes on with the failure recorded.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Permission bits of the entry itself, without following a link. If lstat() fails, the zeroed
// struct gives mode 0, which matches none of the expected modes.
mode_t modeOf(const QString &path)
{
    struct stat status
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

TEST(GlimarkDocumentTest, PlacedImageOfSeveralMegabytes_SurvivesSaveAndReopen)
{
    // Noise does not compress: a PNG of about 3 MB, over 4 MB as Base64 text.
    QImage noise(1000, 1000, QImage::Format_RGB32);
    // A fixed seed gives the same noise in each run.
    quint32 state = 12345;
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            // A linear congruential generator; the unsigned arithmetic wraps at 2^32 by
            // definition.
            state = state * 1664525u + 1013904223u;
            // Drops the low eight bits, which repeat with a short period in such a generator, and
            // leaves 24 bits for the colour.
            noise.setPixel(x, y, state >> 8);
        }
    }
    const QByteArray placed = *GlimarkDocument::pngData(noise);
    // Makes sure the image did not compress: its raw colour data is 1000 × 1000 × 3 = 3,000,000
    // bytes.
    ASSERT_GT(placed.size(), 2'900'000);
    AnnotationDocument edit = sampleEdit();
    // Index 3 is the placed image in sampleEdit().
    edit.annotations[3].imageData = placed;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Placed.glimark"));
    ASSERT_TRUE(GlimarkDocument::write(*GlimarkDocument::wrapper(sampleImage(8, 8), edit, QImage()), path));
    const std::optional<GlimarkDocument::Contents> contents = GlimarkDocument::read(path);
    ASSERT_TRUE(contents);
    EXPECT_FALSE(contents->opensAsCopy());
    ASSERT_EQ(contents->document.annotations.size(), 5);
    EXPECT_EQ(contents->document.annotations[3].imageData, placed);
}

TEST(GlimarkDocumentTest, ReadsOnlyTheNamedParts_WithinTheirLimits)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Big.glimark"));
    ASSERT_TRUE(GlimarkDocument::write(*GlimarkDocument::wrapper(sampleImage(6, 6), sampleEdit(), QImage()), path));

    // A 300 MB stray entry costs nothing: it is never read.
    QFile stray(path + QStringLiteral("/stray.bin"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    // Growing the file leaves a hole, so this takes hardly any disk space where the file system
    // supports sparse files.
    ASSERT_TRUE(stray.resize(300LL * 1024 * 1024));
    stray.close();
    EXPECT_TRUE(GlimarkDocument::read(path));

    // A pipe in place of the image neither blocks the reader nor reads as an image.
    const QString pipePackage = dir.filePath(QStringLiteral("Pipe.glimark"));
    ASSERT_TRUE(QDir().mkpath(pipePackage));
    writeBytes(pipePackage + QStringLiteral("/document.json"), R"({"canvasSize":[4,3]})");
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
    // careless open would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipePackage + QStringLiteral("/image.png")).constData(), 0600), 0);
    GlimarkDocument::Failure failure;
    EXPECT_FALSE(GlimarkDocument::read(pipePackage, &failure));
    EXPECT_EQ(failure.kind, GlimarkDocument::Failure::Kind::damaged);

    // A body beyond its limit (sparse: no disk is used) is refused, naming the part.
    QFile body(path + QStringLiteral("/document.json"));
    // One byte over the limit. The valid JSON is still at the start, so it is the size that gets
    // the body refused.
    ASSERT_TRUE(body.resize(GlimarkDocument::kMaxBodyBytes + 1));
    EXPECT_FALSE(GlimarkDocument::read(path, &failure));
    EXPECT_EQ(failure.kind, GlimarkDocument::Failure::Kind::fileSystem);
    EXPECT_TRUE(failure.description().contains(QStringLiteral("document.json"))) << failure.description().toStdString();

    // An unreadable part is named in the message, not called damaged.
    ASSERT_TRUE(GlimarkDocument::write(*GlimarkDocument::wrapper(sampleImage(6, 6), sampleEdit(), QImage()), path));
    // Root may read a file whatever its mode, so the check would fail when the tests run as root.
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(QFile::encodeName(path + QStringLiteral("/image.png")).constData(), 0), 0);
        EXPECT_FALSE(GlimarkDocument::read(path, &failure));
        EXPECT_EQ(failure.kind, GlimarkDocument::Failure::Kind::fileSystem);
        // The message names the part inside the package that could not be opened, not the package.
        EXPECT_EQ(failure.description(), QStringLiteral("You don't have permission to open “image.png”."));
    }
}

TEST(GlimarkDocumentTest, RefusesDocumentsBeyondTheEditorsLimits_WithAClearMessage)
{
    using Kind = GlimarkDocument::Failure::Kind;
    GlimarkDocument::Failure failure;
    // Refused from the header alone: nothing is allocated for 40000 × 40000 pixels.
    EXPECT_FALSE(
        GlimarkDocument::contents(package(R"({"canvasSize":[4,3]})", test::pngHeader(40000, 40000)), &failure));
    EXPECT_EQ(failure.kind, Kind::tooLarge);
    EXPECT_TRUE(failure.description().contains(QStringLiteral("too large"))) << failure.description().toStdString();

    Annotation stroke(AnnotationKind::pen, { 0, 0 }, { 1, 1 });
    // A single stroke with one point too many: the limit on points holds even when there is just
    // one annotation.
    stroke.points.fill(QPointF(0.5, 0.5), GlimarkDocument::kMaxPoints + 1);
    AnnotationDocument manyPoints(QSizeF(4, 3), { stroke }, 1);
    AnnotationDocument manyAnnotations(QSizeF(4, 3), {}, 1);
    manyAnnotations.annotations.fill(
        Annotation(AnnotationKind::rectangle, { 0, 0 }, { 1, 1 }), GlimarkDocument::kMaxAnnotations + 1);
    // Both bodies are well formed and come with a good image, so only the counts can cause the
    // refusal. The message is the same for points and for annotations.
    for (const AnnotationDocument *body : { &manyPoints, &manyAnnotations }) {
        EXPECT_FALSE(GlimarkDocument::contents(package(*body->encoded(), smallPng()), &failure));
        EXPECT_EQ(failure.kind, Kind::tooLarge);
        EXPECT_TRUE(failure.description().contains(QStringLiteral("annotations")))
            << failure.description().toStdString();
    }
}

// A package's image says in its header how large it is: an image that cannot be what its header
// claims, or claims pixels the editor never makes, is refused before the rest of it is read.
TEST(GlimarkDocumentTest, ReadsTheImagesHeaderFirst_AndNotTheBodyOfAnImageItRefuses)
{
    using Kind = GlimarkDocument::Failure::Kind;
    QTemporaryDir dir;
    // 1100 MiB, far above the 8 MiB the reader may use below.
    constexpr qint64 huge = qint64(1100) << 20;
    // Each file is the given head, then a hole up to its full size. 100 × 100 pixels cannot need
    // 1.1 GB, so that file is refused for its size. The side of 2^31 is one more than a PNG may
    // state, so that header is itself damaged, whereas 40000 × 40000 is valid but too large.
    const struct
    {
        const char *name;
        QByteArray head;
        qint64 size;
        std::optional<Kind> failure; // none: the document reads
    } cases[] = {
        { "a small image's header, then 1.1 GB", test::pngHeader(100, 100), huge, Kind::fileSystem },
        { "more pixels than the editor makes", test::pngHeader(40000, 40000), huge, Kind::tooLarge },
        { "a signature, then zeros", QByteArray("\x89PNG\r\n\x1a\n", 8), huge, Kind::damaged },
        { "a width of 2^31", test::pngHeader(0x80000000u, 10), 1024, Kind::damaged },
        { "a height of 2^31", test::pngHeader(10, 0x80000000u), 1024, Kind::damaged },
        { "nothing at all", QByteArray(), 0, Kind::damaged },
        { "a real image", smallPng(), smallPng().size(), std::nullopt },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".glimark"));
        ASSERT_TRUE(QDir().mkpath(path));
        writeBytes(path + QStringLiteral("/document.json"), R"({"canvasSize":[4,3]})");
        ASSERT_TRUE(test::writeSparseFile(path + QStringLiteral("/image.png"), c.head, c.size));
        // Taken after the files are written and right before the read, so that the difference
        // covers little besides read() itself.
        const qint64 before = test::bytesReadByThisProcess();
        GlimarkDocument::Failure failure;
        const std::optional<GlimarkDocument::Contents> contents = GlimarkDocument::read(path, &failure);
        // 8 MiB leaves room for other small reads in the process and is still far below the size
        // of the large files.
        EXPECT_LT(test::bytesReadByThisProcess() - before, 8 << 20);
        ASSERT_EQ(contents.has_value(), !c.failure.has_value());
        if (c.failure) {
            EXPECT_EQ(failure.kind, *c.failure) << failure.description().toStdString();
        }
    }
}

// Pages of text in one mark, or letters larger than any canvas, would keep the editor laying out
// text for minutes: such a document reads as damaged. Everything up to the bounds reads.
TEST(GlimarkDocumentTest, RefusesTextsBeyondTheirBounds_AsDamaged)
{
    // Builds an annotation with texts of exactly the given lengths; the label is empty unless a
    // length is passed.
    const auto mark = [](AnnotationKind kind, qsizetype length, double size, qsizetype labelLength = 0) {
        Annotation a(kind, { 1, 1 }, { 3, 3 });
        a.text = QString(length, QLatin1Char('w'));
        a.stampLabel = QString(labelLength, QLatin1Char('l'));
        a.fontSize = size;
        return a;
    };
    constexpr qsizetype longest = GlimarkDocument::kMaxTextLength;
    constexpr double largest = GlimarkDocument::kMaxFontSize;
    // Both bounds are inclusive: the longest text at the largest size reads, one more character or
    // one percent more size does not. Stickers are bound by their text and stamps by their label.
    // A rectangle has no text to lay out, so its font size of a million is accepted.
    const struct
    {
        const char *name;
        Annotation annotation;
        bool reads;
    } cases[] = {
        { "a text of the longest length at the largest size", mark(AnnotationKind::text, longest, largest), true },
        { "a text one character longer", mark(AnnotationKind::text, longest + 1, 18), false },
        { "a text of 3 million characters", mark(AnnotationKind::text, 3'000'000, 18), false },
        { "a text at a larger size", mark(AnnotationKind::text, 5, largest * 1.01), false },
        { "a sticker with a long text", mark(AnnotationKind::sticker, longest + 1, 35.2), false },
        { "a stamp with a long label", mark(AnnotationKind::stamp, 1, 18, longest + 1), false },
        { "a rectangle grown with its image keeps any font size", mark(AnnotationKind::rectangle, 0, 1e6), true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const AnnotationDocument body(QSizeF(4, 3), { c.annotation }, 1);
        GlimarkDocument::Failure failure;
        const std::optional<GlimarkDocument::Contents> contents
            = GlimarkDocument::contents(package(*body.encoded(), smallPng()), &failure);
        // Fatal, because both branches below depend on which way the read went.
        ASSERT_EQ(contents.has_value(), c.reads);
        if (c.reads) {
            // value(0) gives an empty annotation when the list is empty, so a lost one fails this
            // check instead of crashing.
            EXPECT_EQ(contents->document.annotations.value(0).text, c.annotation.text);
            // A text within the bounds must not be dropped quietly; a skipped annotation would
            // show up in this count.
            EXPECT_EQ(contents->document.skippedAnnotations, 0);
        } else {
            EXPECT_EQ(failure.kind, GlimarkDocument::Failure::Kind::damaged);
            EXPECT_EQ(failure.description(), QStringLiteral("The document is damaged or incomplete."));
        }
    }
}

TEST(GlimarkDocumentTest, KeepsThePackagesModes_AndWritesThroughALink)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Private.glimark"));
    const std::optional<FileWrapper> tree
        = GlimarkDocument::wrapper(sampleImage(6, 6), sampleEdit(), sampleImage(6, 6));
    ASSERT_TRUE(GlimarkDocument::write(*tree, path));
    // Modes a newly made folder or file would hardly get by itself, so finding them after a save
    // means they were carried over from the old package.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path + QStringLiteral("/document.json")).constData(), 0600), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path + QStringLiteral("/QuickLook")).constData(), 0711), 0);

    // Both ways of replacing are covered, the swap and the two renames. The second round also
    // relies on the modes having survived the first.
    for (const bool withoutAtomicSwap : { false, true }) {
        const auto hook = [withoutAtomicSwap](GlimarkDocument::WriteStep step) {
            return withoutAtomicSwap && step == GlimarkDocument::WriteStep::exchange ? EINVAL : 0;
        };
        ASSERT_TRUE(GlimarkDocument::write(*tree, path, hook));
        EXPECT_EQ(modeOf(path), 0700u);
        EXPECT_EQ(modeOf(path + QStringLiteral("/document.json")), 0600u);
        EXPECT_EQ(modeOf(path + QStringLiteral("/QuickLook")), 0711u);
    }

    // A package opened through a link is saved where the link points; the link stays a link.
    const QString link = dir.filePath(QStringLiteral("Link.glimark"));
    ASSERT_TRUE(QFile::link(path, link));
    AnnotationDocument edit = sampleEdit();
    edit.nextStampNumber = 77;
    // The destination is given as the link. Renaming over it would replace the link with a folder
    // and leave the real package unchanged.
    ASSERT_TRUE(GlimarkDocument::write(*GlimarkDocument::wrapper(sampleImage(6, 6), edit, QImage()), link));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // Read through the real path, which shows that the save went to the link's target.
    EXPECT_EQ(GlimarkDocument::read(path)->document.nextStampNumber, 77);
    EXPECT_EQ(modeOf(path), 0700u);
    EXPECT_EQ(
        entriesOf(dir.path()), (QStringList { QStringLiteral("Link.glimark"), QStringLiteral("Private.glimark") }));
}

// Kills a real child process during a save and checks that the next read() restores the old
// package and clears away the remains. The cases run on one package in turn, so each must end with
// the state the next one starts from.
TEST(GlimarkDocumentTest, SaveKilledBetweenItsRenames_LeavesOldDocumentAndNoLeftoversAfterNextOpen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Shot.glimark"));
    ASSERT_TRUE(GlimarkDocument::write(*GlimarkDocument::wrapper(sampleImage(6, 6), sampleEdit(), QImage()), path));
    const QMap<QString, QByteArray> before = filesOf(path);

    struct Case
    {
        const char *name;
        // The hook ends the process when write() reaches this step, before the step is carried
        // out.
        GlimarkDocument::WriteStep killedAt;
        // Needed to die between the two renames: with the swap refused, the old package has
        // already been moved aside, and nothing is at its path until read() puts it back.
        bool withoutAtomicSwap;
    } cases[] = {
        { "while writing", GlimarkDocument::WriteStep::writeFile, false },
        { "before the swap", GlimarkDocument::WriteStep::exchange, false },
        { "between the renames", GlimarkDocument::WriteStep::moveIntoPlace, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AnnotationDocument newEdit = sampleEdit();
        newEdit.nextStampNumber = 99;
        // Built before the fork, so the child has only the save itself to do.
        const std::optional<FileWrapper> tree = GlimarkDocument::wrapper(sampleImage(9, 5), newEdit, QImage());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The process dies at that step, as under kill -9: nothing of it cleans up.
            GlimarkDocument::write(*tree, path, [&c](GlimarkDocument::WriteStep step) {
                // _exit() runs no destructors, so neither the save nor the child's copy of the
                // QTemporaryDir removes anything. Status 0 means that the step was reached; the 1
                // below means that write() returned without getting there.
                if (step == c.killedAt)
                    ::_exit(0);
                return c.withoutAtomicSwap && step == GlimarkDocument::WriteStep::exchange ? EINVAL : 0;
            });
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        // Proves that the dead save did leave something, so the cleanup checked below has work to
        // do.
        EXPECT_GT(entriesOf(dir.path()).size(), 1);

        // Leftovers of a dead save are old by the time anyone looks.
        for (const QString &entry : entriesOf(dir.path())) {
            const QByteArray leftover = QFile::encodeName(dir.filePath(entry));
            // One hour back. read() leaves young folders alone because a running save may own
            // them, so without this the remains would stay.
            const timespec old[2] = { { ::time(nullptr) - 3600, 0 }, { ::time(nullptr) - 3600, 0 } };
            ::utimensat(AT_FDCWD, leftover.constData(), old, AT_SYMLINK_NOFOLLOW);
        }
        const std::optional<GlimarkDocument::Contents> reopened = GlimarkDocument::read(path);
        ASSERT_TRUE(reopened);
        // 8 is the old document's number; 99 would mean that the unfinished save got through.
        EXPECT_EQ(reopened->document.nextStampNumber, 8);
        EXPECT_EQ(filesOf(path), before);
        EXPECT_EQ(entriesOf(dir.path()), QStringList { QStringLiteral("Shot.glimark") });
    }
}

TEST(GlimarkDocumentTest, RemovesOnlyItsOwnLeftovers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Shot.glimark"));
    ASSERT_TRUE(GlimarkDocument::write(*GlimarkDocument::wrapper(sampleImage(6, 6), sampleEdit(), QImage()), path));
    // Names that read() must leave alone, each for its own reason. The first two and the last are
    // made an hour old below, so age cannot be what protects them.
    const QStringList kept = {
        QStringLiteral(".Shot.glimark.notours!"), // not a name a save gives
        QStringLiteral(".Other.glimark.1x2y3z"), // beside another document
        QStringLiteral(".Shot.glimark.fresh1"), // made moments ago: a save may be starting
        QStringLiteral("Shot.glimark.abc"),
    };
    // The form of name a save gives its folder: a dot, the document's name, a dot, then letters
    // and digits. With its age set back, this is the one entry to be removed.
    const QString leftover = QStringLiteral(".Shot.glimark.k3j9x0q2");
    for (const QString &name : kept + QStringList { leftover })
        ASSERT_TRUE(QDir().mkpath(dir.filePath(name)));
    const QString file = QStringLiteral(".Shot.glimark.abc123"); // a file, not a folder we made
    writeBytes(dir.filePath(file), "x");
    // mid(0, 2) takes the first two names. ".Shot.glimark.fresh1" is left out on purpose and keeps
    // its present time, as its age is all that protects it.
    for (const QString &name : kept.mid(0, 2) + QStringList { leftover, QStringLiteral("Shot.glimark.abc"), file }) {
        const timespec old[2] = { { ::time(nullptr) - 3600, 0 }, { ::time(nullptr) - 3600, 0 } };
        ::utimensat(AT_FDCWD, QFile::encodeName(dir.filePath(name)).constData(), old, AT_SYMLINK_NOFOLLOW);
    }

    ASSERT_TRUE(GlimarkDocument::read(path));
    // Both lists are sorted below, since the order of a folder listing need not match the order in
    // which the names are added here.
    QStringList expected = kept + QStringList { file, QStringLiteral("Shot.glimark") };
    expected.sort();
    QStringList entries = entriesOf(dir.path());
    entries.sort();
    EXPECT_EQ(entries, expected);
}

// A file system may stamp a folder from a finer clock than the one time() reads, so a folder made
// a moment ago can seem to come from the next second. A caller that knows no save runs (the
// history at start) takes it all the same.
TEST(GlimarkDocumentTest, WithNoSaveRunning_RemovesEvenAFolderStampedAheadOfTheClock)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Shot.glimark"));
    const QString leftover = dir.filePath(QStringLiteral(".Shot.glimark.k3j9x0q2"));
    ASSERT_TRUE(QDir().mkpath(leftover));
    // One second ahead, so the folder's age, as now minus its stamp, comes out as -1. A cleanup
    // that demanded an age of at least 0 would leave it in place.
    const timespec ahead[2] = { { ::time(nullptr) + 1, 0 }, { ::time(nullptr) + 1, 0 } };
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(leftover).constData(), ahead, AT_SYMLINK_NOFOLLOW), 0);
    GlimarkDocument::removeLeftovers(path, 0);
    EXPECT_FALSE(QFileInfo::exists(leftover));
}

TEST(GlimarkDocumentTest, SaysTheDiskIsFull_InWordsAUserUnderstands)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Shot.glimark"));
    GlimarkDocument::Failure failure;
    // Each file write reports a full disk, so the save fails at the first part.
    const auto full
        = [](GlimarkDocument::WriteStep step) { return step == GlimarkDocument::WriteStep::writeFile ? ENOSPC : 0; };
    EXPECT_FALSE(GlimarkDocument::write(
        *GlimarkDocument::wrapper(sampleImage(6, 6), sampleEdit(), QImage()), path, full, &failure));
    // The message names the package the user saved, not the part or the temporary folder being
    // written when the space ran out.
    EXPECT_EQ(failure.description(),
        QStringLiteral("There isn't enough space on the disk to save “Shot.glimark”. Free some space and try again."));
}

} // namespace
} // namespace glimark
