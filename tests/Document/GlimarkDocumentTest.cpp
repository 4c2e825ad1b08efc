#include "Document/GlimarkDocument.h"

#include <cerrno>

#include <QBuffer>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace glimark {
namespace {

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
    QMap<QString, QByteArray> files;
    const std::optional<FileWrapper> tree = FileWrapper::read(path);
    if (!tree)
        return files;
    const std::function<void(const FileWrapper &, const QString &)> walk
        = [&](const FileWrapper &node, const QString &prefix) {
              for (const FileWrapper &child : node.children()) {
                  if (child.isFolder())
                      walk(child, prefix + child.name() + QLatin1Char('/'));
                  else
                      files.insert(prefix + child.name(), child.contents());
              }
          };
    walk(*tree, QString());
    return files;
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

FileWrapper package(const QByteArray &json, const QByteArray &png)
{
    return FileWrapper::folder(QString(),
        { FileWrapper::file(QStringLiteral("document.json"), json),
            FileWrapper::file(QStringLiteral("image.png"), png) });
}

QByteArray jpegBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    sampleImage(4, 3).save(&buffer, "jpeg");
    return bytes;
}

QByteArray smallPng()
{
    return *GlimarkDocument::pngData(sampleImage(4, 3));
}

TEST(GlimarkDocumentTest, WritesAndReadsBack_EveryAnnotationFrameAndWatermark)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Shot.glimark"));
    const QImage image = sampleImage(40, 30, 2.0);
    const AnnotationDocument edit = sampleEdit();

    GlimarkDocument::Failure failure;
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
    EXPECT_DOUBLE_EQ(contents->image.devicePixelRatio(), 2.0);
    EXPECT_EQ(contents->image.convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32));
}

TEST(GlimarkDocumentTest, WritesNoPreview_WhenThereIsNoFlattenedImage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.glimark"));
    const std::optional<FileWrapper> tree = GlimarkDocument::wrapper(sampleImage(8, 8), sampleEdit(), QImage());
    ASSERT_TRUE(tree);
    ASSERT_TRUE(GlimarkDocument::write(*tree, path));
    EXPECT_EQ(filesOf(path).keys(), (QStringList { QStringLiteral("document.json"), QStringLiteral("image.png") }));
    EXPECT_TRUE(GlimarkDocument::read(path));
}

TEST(GlimarkDocumentTest, RefusesToWrite_ImageWithoutPixelsOrBodyThatDoesNotEncode)
{
    GlimarkDocument::Failure failure;
    EXPECT_FALSE(GlimarkDocument::wrapper(QImage(), sampleEdit(), QImage(), &failure));
    EXPECT_EQ(failure.kind, GlimarkDocument::Failure::Kind::damaged);
    EXPECT_EQ(failure.description(), QStringLiteral("The document is damaged or incomplete."));

    AnnotationDocument edit = sampleEdit();
    edit.annotations[0].lineWidth = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(GlimarkDocument::wrapper(sampleImage(4, 4), edit, QImage(), &failure));
    EXPECT_EQ(failure.kind, GlimarkDocument::Failure::Kind::encoding);
}

TEST(GlimarkDocumentTest, ReplacesExistingPackageWhole_AndLeavesNothingBeside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Shot.glimark"));
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/QuickLook")));
    QFile extra(path + QStringLiteral("/History.json"));
    ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
    extra.write("{}");
    extra.close();

    const std::optional<FileWrapper> tree = GlimarkDocument::wrapper(sampleImage(8, 8), sampleEdit(), QImage());
    ASSERT_TRUE(GlimarkDocument::write(*tree, path));
    EXPECT_EQ(filesOf(path).keys(), (QStringList { QStringLiteral("document.json"), QStringLiteral("image.png") }));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("/QuickLook")));
    EXPECT_EQ(entriesOf(dir.path()), QStringList { QStringLiteral("Shot.glimark") });

    // A plain file in the way is replaced as well.
    const QString filePath = dir.filePath(QStringLiteral("plain.glimark"));
    QFile plain(filePath);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    ASSERT_TRUE(GlimarkDocument::write(*tree, filePath));
    EXPECT_TRUE(GlimarkDocument::read(filePath));
}

struct InjectedFailure
{
    const char *name;
    GlimarkDocument::WriteStep step;
    int occurrence; // which call of that step fails (1 = the first)
    int error;
    bool withoutAtomicSwap; // the file system refuses RENAME_EXCHANGE
};

void PrintTo(const InjectedFailure &failure, std::ostream *out)
{
    *out << failure.name;
}

class GlimarkDocumentFailureTest : public testing::TestWithParam<InjectedFailure>
{
};

TEST_P(GlimarkDocumentFailureTest, FailedReplace_LeavesOldPackageAndNoTemporaryFolder)
{
    const InjectedFailure injected = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Shot.glimark"));
    const std::optional<FileWrapper> oldTree
        = GlimarkDocument::wrapper(sampleImage(6, 6), sampleEdit(), sampleImage(6, 6));
    ASSERT_TRUE(GlimarkDocument::write(*oldTree, path));
    const QMap<QString, QByteArray> before = filesOf(path);

    AnnotationDocument newEdit = sampleEdit();
    newEdit.annotations.removeLast();
    const std::optional<FileWrapper> newTree = GlimarkDocument::wrapper(sampleImage(9, 5), newEdit, QImage());

    int calls = 0;
    const GlimarkDocument::WriteHook hook = [&](GlimarkDocument::WriteStep step) {
        if (step == GlimarkDocument::WriteStep::exchange && injected.withoutAtomicSwap)
            return EINVAL;
        if (step == injected.step && ++calls == injected.occurrence)
            return injected.error;
        return 0;
    };
    GlimarkDocument::Failure failure;
    EXPECT_FALSE(GlimarkDocument::write(*newTree, path, hook, &failure));
    EXPECT_EQ(failure.kind, GlimarkDocument::Failure::Kind::fileSystem);
    EXPECT_FALSE(failure.description().isEmpty());
    EXPECT_EQ(filesOf(path), before);
    EXPECT_EQ(entriesOf(dir.path()), QStringList { QStringLiteral("Shot.glimark") });
}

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
    const auto refuseSwap
        = [](GlimarkDocument::WriteStep step) { return step == GlimarkDocument::WriteStep::exchange ? EINVAL : 0; };
    ASSERT_TRUE(
        GlimarkDocument::write(*GlimarkDocument::wrapper(sampleImage(6, 6), newEdit, QImage()), path, refuseSwap));
    EXPECT_EQ(GlimarkDocument::read(path)->document.nextStampNumber, 42);
    EXPECT_EQ(entriesOf(dir.path()), QStringList { QStringLiteral("Shot.glimark") });
}

TEST(GlimarkDocumentTest, ConcurrentWritersOfOnePackage_LeaveOneCompletePackage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Shot.glimark"));
    ASSERT_TRUE(GlimarkDocument::write(*GlimarkDocument::wrapper(sampleImage(6, 6), sampleEdit(), QImage()), path));

    QList<QFuture<bool>> writes;
    for (int i = 0; i < 8; ++i) {
        writes << QtConcurrent::run([path, i] {
            AnnotationDocument edit = sampleEdit();
            edit.nextStampNumber = 100 + i;
            const std::optional<FileWrapper> tree
                = GlimarkDocument::wrapper(sampleImage(16, 9), edit, sampleImage(16, 9));
            return tree && GlimarkDocument::write(*tree, path);
        });
    }
    for (QFuture<bool> &write : writes)
        EXPECT_TRUE(write.result());

    const std::optional<GlimarkDocument::Contents> contents = GlimarkDocument::read(path);
    ASSERT_TRUE(contents);
    EXPECT_GE(contents->document.nextStampNumber, 100);
    EXPECT_EQ(contents->document.annotations.size(), 5);
    EXPECT_EQ(entriesOf(dir.path()), QStringList { QStringLiteral("Shot.glimark") });
}

TEST(GlimarkDocumentTest, FailedFirstWrite_LeavesNothingAtDestination)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("New.glimark"));
    for (const GlimarkDocument::WriteStep failing : { GlimarkDocument::WriteStep::createFolder,
             GlimarkDocument::WriteStep::writeFile, GlimarkDocument::WriteStep::moveIntoPlace }) {
        const auto hook = [failing](GlimarkDocument::WriteStep step) { return step == failing ? EIO : 0; };
        EXPECT_FALSE(
            GlimarkDocument::write(*GlimarkDocument::wrapper(sampleImage(6, 6), sampleEdit(), QImage()), path, hook));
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
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        GlimarkDocument::Failure failure;
        const std::optional<GlimarkDocument::Contents> contents
            = GlimarkDocument::contents(package(QByteArray(c.json), smallPng()), &failure);
        if (c.failure) {
            ASSERT_FALSE(contents);
            EXPECT_EQ(failure.kind, *c.failure);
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
    const QByteArray body = R"({"canvasSize":[4,3]})";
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
    EXPECT_FALSE(GlimarkDocument::read(dir.filePath(QStringLiteral("missing.glimark")), &failure));
    EXPECT_EQ(failure.kind, GlimarkDocument::Failure::Kind::fileSystem);
    EXPECT_FALSE(failure.description().isEmpty());
}

TEST(GlimarkDocumentTest, ReadsPackage_IgnoringExtraEntriesAndLinkLoops)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Loop.glimark"));
    ASSERT_TRUE(GlimarkDocument::write(*GlimarkDocument::wrapper(sampleImage(6, 6), sampleEdit(), QImage()), path));
    QFile history(path + QStringLiteral("/History.json"));
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    history.write("{\"id\":1}");
    history.close();
    ASSERT_TRUE(QFile::link(path, path + QStringLiteral("/self")));

    EXPECT_TRUE(GlimarkDocument::read(path));
}

TEST(GlimarkDocumentTest, SizesImageInPoints_FromCanvasSize)
{
    const QByteArray png = *GlimarkDocument::pngData(sampleImage(40, 30));
    const struct
    {
        const char *json;
        double dpr;
    } cases[] = {
        { R"({"canvasSize":[20,15]})", 2.0 },
        { R"({"canvasSize":[0,0]})", 1.0 },
        { R"({"canvasSize":[20,-1]})", 1.0 },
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
    deep.setPixelColor(0, 0, QColor::fromRgba64(0x1234, 0xABCD, 0x0101, 0xFFFF));
    deep.setPixelColor(2, 1, QColor::fromRgba64(0x8001, 0x0002, 0xFFFE, 0x7FFF));
    const std::optional<QByteArray> png = GlimarkDocument::pngData(deep);
    ASSERT_TRUE(png);
    const QImage read = QImage::fromData(*png).convertToFormat(QImage::Format_RGBA64);
    EXPECT_EQ(read.pixelColor(0, 0).rgba64(), deep.pixelColor(0, 0).rgba64());
    EXPECT_EQ(read.pixelColor(2, 1).rgba64(), deep.pixelColor(2, 1).rgba64());

    EXPECT_FALSE(GlimarkDocument::pngData(QImage()));
}

TEST(GlimarkDocumentTest, RecognisesDocuments_ByExtensionOrType)
{
    QTemporaryDir dir;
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

} // namespace
} // namespace glimark
