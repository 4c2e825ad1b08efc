/*
 * Sends oversized images through ten ways into the program and expects them to be refused or made
 * to fit, then checks how many bytes of placed images one document may hold. The first test keeps
 * a table of cases and runs it for two images, one with too many pixels and one with too long a
 * side. A case is a function that takes fresh services and returns an outcome: whether the image
 * got in, and the words shown. The fake alerts and the fake chooser store those words as
 * `message|informative`, so a whole refusal is compared as one string.
 */
#include <functional>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include "../Canvas/CanvasTestSupport.h"
#include "Canvas/ImageFileChooser.h"
#include "Capture/CaptureEngine.h"
#include "Document/GlimarkDocument.h"
#include "Editor/CollageService.h"
#include "Editor/DocumentOpener.h"
#include "Editor/EditorView.h"
#include "Editor/EditorWindowController.h"
#include "Imaging/ImageFit.h"
#include "Platform/FakeScreenGrabber.h"
#include "Platform/Settings.h"
#include "Start/StartWindowController.h"
#include "Widgets/CaptureToast.h"

using namespace glimark;

namespace {

// Keeps warnings and drops what is merely informative, so a refusal has to come through warn() for
// a case to see it.
class FakeAlerts : public DocumentOpener::Alerts
{
public:
    QStringList warnings;
    void warn(const QString &message, const QString &informative) override
    {
        warnings.append(message + u'|' + informative);
    }
    void inform(const QString &, const QString &) override { }
};

class FakeChooser : public ImageFileChooser
{
public:
    // In the initializer the name outside the brackets is the member and the one inside is the
    // parameter, so it is the argument that is moved from.
    explicit FakeChooser(QString path)
        : path(std::move(path))
    { }
    // Answers at once with the path it was given, so a click that asks for a file goes on without
    // a dialog.
    QString chooseImageFile() override { return path; }
    void refuseImage(const QString &message, const QString &informative) override
    {
        refusals.append(message + u'|' + informative);
    }
    QString path;
    QStringList refusals;
};

// One bit a pixel: an image past the pixel bound for a few megabytes.
QImage monoImage(QSize size)
{
    // A row of 12000 pixels takes 1500 bytes here, so 12000 × 12000 comes to 18 MB; at 32 bits a
    // pixel it would be 576 MB.
    QImage image(size, QImage::Format_Mono);
    image.fill(1);
    return image;
}

// What happened to an image that came in one way: whether it got in, and what the user was told.
struct Outcome
{
    bool tookIt = false;
    QStringList told;
};

// The services one case runs against. Member order matters: `settings` takes its path from `dir`,
// and `opener` refers to `*editors`, so it is declared last and destroyed first. The refusal
// callback captures `this`, so the object must stay where it was built.
struct Entrances
{
    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("settings.conf")) };
    FakeAlerts alerts;
    QStringList refused;
    std::unique_ptr<EditorWindowController> editors;
    std::unique_ptr<DocumentOpener> opener;

    Entrances()
    {
        EditorWindowController::Collaborators collaborators;
        // A fixed area of 1920 × 1080 without margins, so the target does not depend on the screen
        // of the machine that runs the test.
        collaborators.targetScreen = [] {
            return std::optional<EditorWindowController::ScreenArea>({ QRect(0, 0, 1920, 1080), QMargins() });
        };
        // Joined in the same way as the warnings in FakeAlerts, so a case can compare its text
        // without knowing which of the two paths reported it.
        collaborators.refuseImage = [this](const QString &message, const QString &informative) {
            refused.append(message + u'|' + informative);
        };
        editors = std::make_unique<EditorWindowController>(settings, collaborators);
        opener = std::make_unique<DocumentOpener>(*editors, alerts, nullptr);
    }

    QString file(const QImage &image, const char *name, const char *format)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        // A failed save is reported but does not stop the case: the path is returned all the same,
        // and the lines after it still run.
        EXPECT_TRUE(image.save(path, format)) << name;
        return path;
    }

    // One open editor is enough to count as taken. Warnings come before the controller's refusals
    // in the joined list, so a way that reported the same refusal through both would give two
    // entries and fail against the single one expected.
    Outcome editorOutcome() { return { !editors->editors().isEmpty(), alerts.warnings + refused }; }
};

using Entrance = std::function<Outcome(Entrances &, const QImage &)>;

} // namespace

// Every way an image comes into the editor keeps to the one bound that the document reader
// keeps to, so whatever the editor holds can be saved and reopened: an image past it is refused
// where it comes in, with words that say why, and nothing of it is kept.
TEST(ImageEntryBounds, EveryWayInRefusesWhatADocumentCouldNotReopen)
{
    // Past the pixel count with sides a document allows, and past a side with few pixels.
    const QImage tooManyPixels = monoImage({ 12000, 12000 });
    // One pixel past the longest side but only two pixels high, so the pixel count stays low and
    // the side alone must cause the refusal.
    const QImage tooWide = monoImage({ int(maximumImageSide) + 1, 2 });
    ASSERT_FALSE(fitsImageBounds(tooManyPixels.size()));
    ASSERT_FALSE(fitsImageBounds(tooWide.size()));
    const QString opened = EditorWindowController::refusedImageTitle() + u'|' + imageTooLargeText();

    struct Case
    {
        const char *way;
        Entrance enter;
        QString told; // empty: the image is made to fit instead of refused
    } cases[] = {
        { "an image file (PNG)",
            [](Entrances &e, const QImage &image) {
                e.opener->openFile(e.file(image, "big.png", "PNG"));
                return e.editorOutcome();
            },
            opened },
        { "an image file (BMP)",
            [](Entrances &e, const QImage &image) {
                e.opener->openFile(e.file(image, "big.bmp", "BMP"));
                return e.editorOutcome();
            },
            opened },
        { "an image file read ahead (open panel, start-up, a file handed over)",
            [](Entrances &e, const QImage &image) {
                // Answered at once when the read ahead has already ended.
                bool answered = false;
                // The callback writes to the local `answered` by reference, so the lambda has to
                // wait for it before returning. The wait also keeps the event loop running, and
                // the outcome is read once the answer is in.
                e.opener->openFileWhenRead(e.file(image, "ahead.png", "PNG"), [&answered](bool) { answered = true; });
                EXPECT_TRUE(QTest::qWaitFor([&answered] { return answered; }, 60000));
                return e.editorOutcome();
            },
            opened },
        { "the clipboard",
            [](Entrances &e, const QImage &image) {
                CaptureToast toast;
                // The clipboard is shared by the whole process, so it is cleared again after the
                // attempt and the next case does not find this image there.
                QGuiApplication::clipboard()->setImage(image);
                StartWindowController::openFromClipboard(*e.editors, toast);
                QGuiApplication::clipboard()->clear();
                return e.editorOutcome();
            },
            opened },
        { "a capture, a pinned screenshot or a quick-access thumbnail in an editor",
            [](Entrances &e, const QImage &image) {
                EditorOpenOptions options;
                options.title = QStringLiteral("Untitled");
                e.editors->open(image, options);
                return e.editorOutcome();
            },
            opened },
        { "a capture of a screen area",
            [](Entrances &, const QImage &image) {
                // The grabber's own picture is a mere 8 × 8; what goes past the bound is the size
                // of the requested rectangle.
                FakeScreenGrabber grabber(QImage(8, 8, QImage::Format_RGB32));
                const CaptureImage taken = CaptureEngine::captureRootRect(grabber, QRect(QPoint(0, 0), image.size()));
                // Refused before a pixel is taken.
                EXPECT_EQ(grabber.grabCount(), 0);
                return Outcome { taken.ok(), taken.ok() ? QStringList() : QStringList { taken.error } };
            },
            imageTooLargeText() },
        { "a collage (made smaller to fit)",
            [](Entrances &, const QImage &image) {
                // Images this sharp at the collage's common side would make it too large.
                const double pixelsPerPoint = double(image.height()) / CollageService::maximumCommonSide;
                const QSizeF points(image.width() / pixelsPerPoint, CollageService::maximumCommonSide);
                const CollageService::Plan plan
                    = CollageService::plan({ points, points }, pixelsPerPoint, CollageService::Layout::horizontal);
                EXPECT_TRUE(fitsImageBounds(plan.pixels)) << plan.pixels.width() << " × " << plan.pixels.height();
                // A fixed answer that passes the common check in the loop; the real check of this
                // case is the one on the planned pixels above.
                return Outcome { false, {} };
            },
            QString() },
        { "a placed image",
            [](Entrances &e, const QImage &image) {
                glimark::test::CanvasFixture f;
                // The test keeps its own share of the chooser so that it can read the refusals
                // after the click. From `e` this case needs just the temporary directory.
                auto chooser = std::make_shared<FakeChooser>(e.file(image, "placed.png", "PNG"));
                f.interaction->setImageFileChooser(chooser);
                f.store->setTool(Tool::imageOverlay);
                f.click({ 100, 100 });
                return Outcome { !f.store->annotations().isEmpty(), chooser->refusals };
            },
            ImageFileChooser::refusedTitle() + u'|' + imageTooLargeText() },
        { "a resize",
            [](Entrances &, const QImage &image) {
                glimark::test::CanvasFixture f;
                f.store->resize(image.width(), image.height());
                // Any size other than the 800 × 600 canvas counts as taken, so a resize that was
                // cut down to the bound would fail as well as one carried out in full.
                return Outcome { f.store->image().size() != QSize(800, 600), {} };
            },
            QString() },
        { "a document (the history's entries too)",
            [](Entrances &e, const QImage &image) {
                const QString package = e.dir.filePath(QStringLiteral("big.glimark"));
                EXPECT_TRUE(QDir().mkpath(package));
                // The body states the same size as the image written beside it, so the two parts
                // of the package agree and the size itself is what the reader has to refuse.
                AnnotationDocument document(QSizeF(image.size()), {}, 1);
                QFile body(package + QStringLiteral("/document.json"));
                EXPECT_TRUE(body.open(QIODevice::WriteOnly));
                body.write(*document.encoded());
                body.close();
                EXPECT_TRUE(image.save(package + QStringLiteral("/image.png"), "PNG"));
                e.opener->openFile(package);
                const Outcome outcome = e.editorOutcome();
                QDir(package).removeRecursively();
                return outcome;
            },
            QString() },
    };
    for (const QImage &image : { tooManyPixels, tooWide }) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.way);
            SCOPED_TRACE(image.width());
            // Built anew for each pair of image and way, so an editor or a warning left by one
            // case cannot count in the next.
            Entrances entrances;
            const Outcome outcome = c.enter(entrances, image);
            EXPECT_FALSE(outcome.tookIt);
            // Cases with an empty text are judged by `tookIt` alone; their words, if there are
            // some, are not compared.
            if (!c.told.isEmpty()) {
                EXPECT_EQ(outcome.told, QStringList { c.told });
            }
        }
    }

    // Right at the bound, every way takes the image.
    const QImage widest = monoImage({ int(maximumImageSide), 2 });
    // The longest side is tried through the opener with a real file. The pixel count is checked by
    // calculation: 11586 × 11586 is 134,235,396, so the limit lies between that and the product
    // noted below.
    Entrances entrances;
    EXPECT_TRUE(entrances.opener->openFile(entrances.file(widest, "widest.png", "PNG")));
    EXPECT_TRUE(entrances.alerts.warnings.isEmpty());
    EXPECT_TRUE(fitsImageBounds(11585, 11585)); // 134,212,225 pixels
    EXPECT_FALSE(fitsImageBounds(11586, 11586));
}

// Placed images live in the document's body, which a reopening reads only up to a bound: once
// those of one document would take it past that, another is refused.
TEST(ImageEntryBounds, PlacedImagesStayWithinWhatTheBodyHolds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("small.png"));
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::darkCyan);
    ASSERT_TRUE(small.save(path, "PNG"));

    glimark::test::CanvasFixture f;
    Annotation placed(AnnotationKind::imageOverlay, { 10, 10 }, { 50, 40 });
    // Leaves room for ten bytes. A PNG's signature and header chunk alone take more than that, so
    // the small image cannot fit however well it is compressed.
    placed.imageData = QByteArray(ImageFileChooser::kMaxPlacedImageBytes - 10, 'x');
    f.add(placed);
    auto chooser = std::make_shared<FakeChooser>(path);
    f.interaction->setImageFileChooser(chooser);
    f.store->setTool(Tool::imageOverlay);
    // Away from the mark between (10, 10) and (50, 40), so the click asks for a new image and does
    // not land on the one already there.
    f.click({ 200, 200 });
    EXPECT_EQ(f.store->annotations().size(), 1);
    EXPECT_EQ(chooser->refusals,
        QStringList { ImageFileChooser::refusedTitle() + u'|' + ImageFileChooser::placedImagesTooLargeText() });

    // With room left, it is placed.
    f.store->setAnnotations({});
    // Without this the refusal of the first click would still be in the list and fail the check
    // below. The tool is not set again, so the second click relies on the image tool having stayed
    // active after the refusal.
    chooser->refusals.clear();
    f.click({ 200, 200 });
    EXPECT_EQ(f.store->annotations().size(), 1);
    EXPECT_TRUE(chooser->refusals.isEmpty());

    // A document holding as many placed bytes as that still reopens, with room to spare for its marks.
    AnnotationDocument edit(QSizeF(800, 600), {}, 1);
    placed.imageData = QByteArray(ImageFileChooser::kMaxPlacedImageBytes, 'x');
    // 2000 rectangles and the one placed image make the 2001 annotations expected after reopening.
    for (int i = 0; i < 2000; ++i)
        edit.annotations.append(Annotation(AnnotationKind::rectangle, { 1, 1 }, { 20, 20 }));
    edit.annotations.append(placed);
    const QString package = dir.filePath(QStringLiteral("placed.glimark"));
    QImage base(800, 600, QImage::Format_RGB32);
    base.fill(Qt::white);
    const std::optional<FileWrapper> wrapper = GlimarkDocument::wrapper(base, edit, QImage());
    // The wrapper is dereferenced in the next line, so the test must stop here if there is none.
    ASSERT_TRUE(wrapper);
    ASSERT_TRUE(GlimarkDocument::write(*wrapper, package));
    GlimarkDocument::Failure failure;
    const std::optional<GlimarkDocument::Contents> reopened = GlimarkDocument::read(package, &failure);
    ASSERT_TRUE(reopened) << failure.description().toStdString();
    EXPECT_EQ(reopened->document.annotations.size(), 2001);
}
