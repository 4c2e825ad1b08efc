/*
 * Checks how DocumentOpener turns a path into an editor: a document package comes to the front if
 * it is open already, opens as a copy if it cannot be read in full, or gives a warning, while a
 * plain image opens in a new editor and is reported for the history. A fixture joins a real window
 * controller and recent list to fake alerts and a recording history callback, so a test can look
 * at the editors, the messages and both lists after each call. The last two tests cover reading
 * ahead of time and reading on a worker thread.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include "Editing/AnnotationStore.h"
#include "Document/AnnotationDocument.h"
#include "Document/RecentDocuments.h"
#include "Editor/DocumentOpener.h"
#include "Editor/EditorTabHost.h"
#include "Editor/EditorView.h"
#include "Editor/EditorWindowController.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

// Its 48 × 32 size matches the canvas size that currentBody writes, so the image and the body of a
// package agree.
QImage sampleImage()
{
    QImage image(QSize(48, 32), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(30, 140, 200));
    return image;
}

Annotation rectangleMark()
{
    Annotation mark;
    mark.kind = AnnotationKind::rectangle;
    mark.p1 = QPointF(4, 4);
    mark.p2 = QPointF(20, 16);
    return mark;
}

// Joins heading and detail with a bar, so a test can match a whole heading by ending its expected
// text with the bar.
class FakeAlerts : public DocumentOpener::Alerts
{
public:
    QStringList warnings;
    QStringList notices;
    void warn(const QString &message, const QString &informative) override
    {
        warnings.append(message + u'|' + informative);
    }
    void inform(const QString &message, const QString &informative) override
    {
        notices.append(message + u'|' + informative);
    }
};

// A package written by hand, so a test can give it any body.
void writePackage(const QString &path, const QJsonObject &body, bool withImage = true)
{
    // An ASSERT in a helper returns from the helper alone; the calling test goes on and then fails
    // at its own checks.
    ASSERT_TRUE(QDir().mkpath(path));
    QFile json(path + QStringLiteral("/document.json"));
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(QJsonDocument(body).toJson());
    json.close();
    if (withImage) {
        ASSERT_TRUE(sampleImage().save(path + QStringLiteral("/image.png"), "PNG"));
    }
}

// The body this version writes, with one annotation.
QJsonObject currentBody()
{
    // The document is encoded by the real code and parsed again, so tests can change single fields
    // of a valid body. The 3 is the next stamp number, which the first test reads back from the
    // store.
    AnnotationDocument document(QSizeF(48, 32), { rectangleMark() }, 3);
    return QJsonDocument::fromJson(*document.encoded()).object();
}

// Members are destroyed in reverse order, so the opener goes before the controller, recent list
// and alerts it was given, and the temporary directory goes last. Tests build a fresh one, so
// editors and lists start empty.
struct OpenerFixture
{
    QTemporaryDir dir;
    FakeAlerts alerts;
    QList<QPair<AnnotationStore *, QString>> tracked;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<RecentDocuments> recents;
    std::unique_ptr<EditorWindowController> controller;
    std::unique_ptr<DocumentOpener> opener;

    OpenerFixture()
    {
        // The recent list gets a settings file of its own in the temporary directory, apart from
        // the shared settings the controller uses.
        settings = std::make_unique<Settings>(dir.filePath(QStringLiteral("settings.conf")));
        recents = std::make_unique<RecentDocuments>(*settings, QString());
        EditorWindowController::Collaborators collaborators;
        // A fixed screen area keeps window placement independent of the machine that runs the
        // tests.
        collaborators.targetScreen = [] {
            return std::optional<EditorWindowController::ScreenArea>({ QRect(0, 0, 1920, 1080), QMargins() });
        };
        controller = std::make_unique<EditorWindowController>(Settings::shared(), collaborators);
        opener = std::make_unique<DocumentOpener>(*controller, alerts, recents.get(),
            [this](AnnotationStore *store, const QString &title, bool waitForChanges) {
                // A plain image enters the history only after its first change.
                EXPECT_TRUE(waitForChanges);
                tracked.append({ store, title });
            });
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    // Gives null for several editors as well as for none, so one ASSERT_NE on the result also
    // proves that exactly one is open.
    EditorView *onlyEditor() const
    {
        const QList<EditorView *> editors = controller->editors();
        return editors.size() == 1 ? editors.first() : nullptr;
    }
};

} // namespace

TEST(DocumentOpener, AnOpenDocumentComesToTheFront_ByAnyPathToIt)
{
    OpenerFixture f;
    const QString package = f.path(QStringLiteral("doc.glimark"));
    writePackage(package, currentBody());
    // The directory x must exist, because the dotted path below goes through it and back out.
    ASSERT_TRUE(QDir().mkpath(f.path(QStringLiteral("x"))));
    ASSERT_TRUE(QFile::link(package, f.path(QStringLiteral("link.glimark"))));

    ASSERT_TRUE(f.opener->openFile(package));
    EditorView *view = f.onlyEditor();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->store()->documentURL(), QUrl::fromLocalFile(package));
    EXPECT_EQ(view->store()->annotations().size(), 1);
    EXPECT_EQ(view->store()->nextStampNumber(), 3);
    EXPECT_TRUE(f.tracked.isEmpty()); // documents are not tracked in the history

    // A blank editor in between takes the front; each path below must bring the document back.
    const QString viaDots = f.dir.path() + QStringLiteral("/./x/../doc.glimark");
    const QString viaLink = f.path(QStringLiteral("link.glimark"));
    for (const QString &other : { viaDots, viaLink }) {
        SCOPED_TRACE(other.toStdString());
        // The editor count tells the two outcomes apart: it stays at 2 if the open document is
        // found again and would become 3 if the path were taken for a new one.
        f.controller->openBlank();
        ASSERT_EQ(f.controller->editors().size(), 2);
        EXPECT_TRUE(f.opener->openFile(other));
        EXPECT_EQ(f.controller->editors().size(), 2);
        EXPECT_EQ(f.controller->hostOf(view)->currentEditor(), view);
        // Closing the blank editor brings the count back to 1 for the next path. Events are
        // processed so that closing work left to the event loop can finish first.
        f.controller->closeEditor(f.controller->editors().last());
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(f.alerts.warnings.isEmpty());
    // One entry, in the spelling used first: neither the dotted path nor the link adds another.
    EXPECT_EQ(f.recents->urls(), QStringList({ package }));
}

TEST(DocumentOpener, ANewerVersionOpensAsACopy_WithItsAlert)
{
    OpenerFixture f;
    const QString package = f.path(QStringLiteral("Future.glimark"));
    QJsonObject body = currentBody();
    // Replaces the version in an otherwise valid body, so the content still reads and only the
    // number marks it as newer.
    body.insert(QStringLiteral("version"), 2);
    writePackage(package, body);

    ASSERT_TRUE(f.opener->openFile(package));
    EditorView *view = f.onlyEditor();
    ASSERT_NE(view, nullptr);
    // Without a document URL the editor is not tied to the package, though its title still shows
    // the file name. The recent list keeps the package all the same.
    EXPECT_TRUE(view->store()->documentURL().isEmpty());
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Future.glimark"));
    EXPECT_EQ(view->store()->annotations().size(), 1);
    ASSERT_EQ(f.alerts.notices.size(), 1);
    EXPECT_TRUE(f.alerts.notices[0].startsWith(QStringLiteral("This document comes from a newer version of Glimark|")));
    EXPECT_EQ(f.recents->urls(), QStringList({ package }));

    // A copy is no document: opening the package again opens a second copy.
    ASSERT_TRUE(f.opener->openFile(package));
    EXPECT_EQ(f.controller->editors().size(), 2);
}

TEST(DocumentOpener, ACurrentDocumentWithUnreadableAnnotations_OpensAsACopy_SayingHowManyWereLost)
{
    OpenerFixture f;
    const QString package = f.path(QStringLiteral("Worn.glimark"));
    QJsonObject body = currentBody();
    QJsonArray annotations = body.value(QStringLiteral("annotations")).toArray();
    // Two ways to be unreadable: a kind with an unknown name, and a kind that is not a string. The
    // valid rectangle before them must survive, so 1 annotation is kept and 2 are reported.
    annotations.append(QJsonObject { { QStringLiteral("kind"), QStringLiteral("hologram") } });
    annotations.append(QJsonObject { { QStringLiteral("kind"), 7 } });
    body.insert(QStringLiteral("annotations"), annotations);
    writePackage(package, body);

    ASSERT_TRUE(f.opener->openFile(package));
    EditorView *view = f.onlyEditor();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->store()->documentURL().isEmpty());
    EXPECT_EQ(view->store()->annotations().size(), 1);
    ASSERT_EQ(f.alerts.notices.size(), 1);
    const QString notice = f.alerts.notices[0];
    // The version is current here, so the notice must give the loss as the reason and not a newer
    // program.
    EXPECT_FALSE(notice.contains(QStringLiteral("newer version"))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("2 annotations in this document couldn't be read")))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("opened as a copy"))) << notice.toStdString();
}

TEST(DocumentOpener, ADamagedDocumentWarns_AndLeavesNothingBehind)
{
    OpenerFixture f;
    struct Case
    {
        const char *name;
        QJsonObject body;
        bool withImage;
        const char *description;
    };
    // Has a version but none of the other fields. The version 2 body in the earlier test could
    // still be read and opened as a copy; this one cannot, and its warning must name the newer
    // version.
    QJsonObject newerUnreadable { { QStringLiteral("version"), 3 } };
    const Case cases[] = {
        { "Missing.glimark", currentBody(), false, "" },
        { "Newer.glimark", newerUnreadable, true, "newer version" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString package = f.path(QString::fromLatin1(c.name));
        writePackage(package, c.body, c.withImage);
        // Cleared for each case, so the count of 1 below belongs to this package alone.
        f.alerts.warnings.clear();
        EXPECT_FALSE(f.opener->openFile(package));
        ASSERT_EQ(f.alerts.warnings.size(), 1);
        EXPECT_TRUE(f.alerts.warnings[0].startsWith(QStringLiteral("Couldn't open the document|")));
        EXPECT_TRUE(f.alerts.warnings[0].contains(QString::fromLatin1(c.description)))
            << f.alerts.warnings[0].toStdString();
    }
    // A failed open must leave neither an editor nor an entry in the recent list.
    EXPECT_TRUE(f.controller->editors().isEmpty());
    EXPECT_TRUE(f.recents->urls().isEmpty());
}

TEST(DocumentOpener, APlainImageOpensLikeACapture_AndAnUnreadableOneFailsSilently)
{
    OpenerFixture f;
    const QString photo = f.path(QStringLiteral("Photo.png"));
    ASSERT_TRUE(sampleImage().save(photo, "PNG"));
    QFile junk(f.path(QStringLiteral("junk.png")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not an image");
    junk.close();

    // Both calls only return false. The alert lists are checked at the end of the test, which
    // shows that no message was given for either file.
    EXPECT_FALSE(f.opener->openFile(junk.fileName()));
    EXPECT_FALSE(f.opener->openFile(f.path(QStringLiteral("absent.png"))));
    EXPECT_TRUE(f.controller->editors().isEmpty());

    ASSERT_TRUE(f.opener->openFile(photo));
    ASSERT_TRUE(f.opener->openFile(photo)); // plain images have no document to match
    ASSERT_EQ(f.controller->editors().size(), 2);
    EditorView *view = f.controller->editors().first();
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Photo.png"));
    EXPECT_TRUE(view->store()->documentURL().isEmpty());
    // Each opening is reported to the history, with the title lacking the extension that the
    // window title keeps. The recent list below holds the photo once although it was opened twice.
    ASSERT_EQ(f.tracked.size(), 2);
    EXPECT_EQ(f.tracked[0].second, QStringLiteral("Photo"));
    EXPECT_TRUE(f.alerts.warnings.isEmpty());
    EXPECT_TRUE(f.alerts.notices.isEmpty());
    EXPECT_EQ(f.recents->urls(), QStringList({ photo }));
}

// Files named on the command line are read while the program starts; opening them then gives what
// reading them at that moment gives, for our PNG decoder and Qt's readers alike, and a file that
// does not read still fails silently.
TEST(DocumentOpener, ImagesReadAhead_OpenAsTheyReadNow)
{
    OpenerFixture f;
    const QString png = f.path(QStringLiteral("Photo.png"));
    const QString jpeg = f.path(QStringLiteral("Photo.jpg"));
    ASSERT_TRUE(sampleImage().save(png, "PNG"));
    ASSERT_TRUE(sampleImage().save(jpeg, "JPEG"));
    QFile junk(f.path(QStringLiteral("junk.png")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not an image");
    junk.close();

    // The same file by another path to it.
    const QString dotted = f.path(QStringLiteral("./Photo.png"));
    // Photo.png is read ahead under its dotted path but opened under the plain one, and the broken
    // and absent files are included to show that they do no harm.
    DocumentOpener::prefetch({ dotted, jpeg, junk.fileName(), f.path(QStringLiteral("absent.png")) });

    EXPECT_FALSE(f.opener->openFile(junk.fileName()));
    ASSERT_TRUE(f.opener->openFile(png));
    ASSERT_TRUE(f.opener->openFile(jpeg));
    ASSERT_EQ(f.controller->editors().size(), 2);
    // Both sides are converted to one pixel format, as decoders may choose different ones for the
    // same picture. The expected image is decoded from the file and not taken from sampleImage,
    // because JPEG changes the pixels.
    EXPECT_EQ(f.controller->editors()[0]->store()->image().convertToFormat(QImage::Format_RGB32),
        QImage(png).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(f.controller->editors()[1]->store()->image().convertToFormat(QImage::Format_RGB32),
        QImage(jpeg).convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(f.alerts.warnings.isEmpty());
}

// A large image or document named to the running program is read on a worker: the program goes
// on with its events meanwhile, and the editor opens once it has been read. A document that does
// not read gives its warning then.
TEST(DocumentOpener, AFileOpenedWhenRead_LeavesTheEventLoopRunningMeanwhile)
{
    struct Case
    {
        const char *name;
        bool opens;
    };
    const Case cases[] = { { "Handed.png", true }, { "Handed.glimark", true }, { "Damaged.glimark", false } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OpenerFixture f;
        const QString name = QString::fromLatin1(c.name);
        const QString path = f.path(name);
        if (name.endsWith(QLatin1String(".png")))
            ASSERT_TRUE(sampleImage().save(path, "PNG"));
        else
            writePackage(path, currentBody(), c.opens);
        // Every worker is held, so the read cannot end before the test lets it.
        QThreadPool *pool = QThreadPool::globalInstance();
        QSemaphore gate;
        // One blocking task for each thread the pool may run, so a read queued on it afterwards
        // has to wait its turn.
        const int workers = pool->maxThreadCount();
        for (int i = 0; i < workers; ++i)
            pool->start([&gate] { gate.acquire(); });

        // Stays empty until the callback runs, which tells "not finished yet" apart from "finished
        // and failed".
        std::optional<bool> opened;
        f.opener->openFileWhenRead(path, [&opened](bool result) { opened = result; });
        // Up to the release below the checks are EXPECT, not ASSERT: returning early would destroy
        // the semaphore while workers still wait on it.
        EXPECT_FALSE(opened.has_value()) << "the file was read on the caller's thread";
        bool eventRan = false;
        // A timer of zero fires only from the event loop, so its flag shows that the loop kept
        // running while the read was held back.
        QTimer::singleShot(0, [&eventRan] { eventRan = true; });
        EXPECT_TRUE(QTest::qWaitFor([&eventRan] { return eventRan; }, 5000));
        EXPECT_FALSE(opened.has_value());
        EXPECT_TRUE(f.controller->editors().isEmpty());
        EXPECT_TRUE(f.alerts.warnings.isEmpty());

        gate.release(workers);
        ASSERT_TRUE(QTest::qWaitFor([&opened] { return opened.has_value(); }, 20000));
        // The blocking tasks use the semaphore by reference, so they must end before it leaves
        // scope at the end of this round. It also leaves the pool idle for the next case.
        pool->waitForDone();
        EXPECT_EQ(*opened, c.opens);
        // The damaged package was written without its image. Its warning comes once the read has
        // finished, not when the call was made.
        if (!c.opens) {
            ASSERT_EQ(f.alerts.warnings.size(), 1);
            EXPECT_TRUE(f.alerts.warnings[0].startsWith(QStringLiteral("Couldn't open the document|")));
            EXPECT_TRUE(f.controller->editors().isEmpty());
            continue;
        }
        ASSERT_EQ(f.controller->editors().size(), 1);
        EXPECT_EQ(f.controller->editors().first()->windowTitle(), name);
    }
}
