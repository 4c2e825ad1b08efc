/*
 * Runs DocumentActions against real files in a temporary folder: exporting an image with its
 * companion document, saving, saving as, and the ways each can fail. Panels are fakes, so a test
 * sets the answer a panel will give, calls an action, then reads the recorded requests and alerts,
 * the files on disk and the store's URL and unsaved flag. The export service and the actions refer
 * to each other: exportImage goes through the service, whose callback leads back into
 * writeCompanion. That callback reaches a member built after the service, so it may run only once
 * the whole fixture exists.
 */
#include "Sharing/DocumentActions.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QUrl>

#include "Annotation/Annotation.h"
#include "Editing/AnnotationStore.h"
#include "Document/GlimarkDocument.h"
#include "Document/RecentDocuments.h"
#include "Sharing/ExportService.h"
#include "Sharing/FakeExportPanels.h"
#include "Platform/Settings.h"

namespace glimark {
namespace {

using test::FakeExportPanels;
using test::FakeShareTargets;

// Opaque and of a single colour, because qRgb sets alpha to 255. The default 40 x 30 is the size
// the companion test expects to read back; other sizes serve the WebP limit.
QImage sampleImage(int width = 40, int height = 30)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(qRgb(0x20, 0x60, 0xA0));
    return image;
}

// GoogleTest builds a new fixture for each test, so folder, settings, recorded requests and recent
// documents start empty every time.
class DocumentActionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_store.setAnnotations({ Annotation(AnnotationKind::rectangle, { 4, 4 }, { 20, 16 }) });
        // Starts dirty on purpose: a later false can then come only from the action under test,
        // and a later true shows that the action left the flag alone.
        m_store.setHasUnsavedChanges(true);
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Must be called before the action, since the fake replies with whatever exportAnswer holds at
    // that moment. The companion argument is the state of the panel's document box.
    void answerExport(const QString &name, bool companion)
    {
        m_panels.exportAnswer = ExportPanelChoice { path(name), ExportFormat::png, 1.0, companion };
    }

    // A missing file and an empty one both give an empty array, so a check through this helper
    // needs expected bytes that are not empty.
    QByteArray readAll(const QString &file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Declaration order matters. The folder is built first because m_settings takes its path from
    // it, and it is destroyed last, after everything that may still use files in it.
    QTemporaryDir m_dir;
    Settings m_settings { m_dir.filePath(QStringLiteral("settings.conf")) };
    FakeExportPanels m_panels;
    FakeShareTargets m_share;
    RecentDocuments m_recent { m_settings, QString() };
    // The lambda names m_actions, which is declared below and not yet constructed here. Capturing
    // this works because the callback runs during a test, not during construction.
    ExportService m_export { m_panels, m_share, m_settings,
        [this](AnnotationStore &store, const QString &image) { m_actions.writeCompanion(store, image); } };
    DocumentActions m_actions { m_export, m_panels, m_recent, m_settings };
    AnnotationStore m_store { sampleImage(), Settings::shared() };
};

TEST_F(DocumentActionsTest, ExportImage_WithTheBoxTicked_WritesShotGlimarkBesideShotPng)
{
    answerExport(QStringLiteral("Shot.png"), true);
    ASSERT_TRUE(m_actions.exportImage(m_store));

    EXPECT_EQ(QImageReader(path(QStringLiteral("Shot.png"))).format(), QByteArray("png"));
    GlimarkDocument::Failure failure;
    const auto contents = GlimarkDocument::read(path(QStringLiteral("Shot.glimark")), &failure);
    ASSERT_TRUE(contents) << failure.description().toStdString();
    EXPECT_EQ(contents->document.annotations, m_store.annotations());
    EXPECT_EQ(contents->image.size(), QSize(40, 30));
    // The recent list gets the document, not the PNG beside it.
    EXPECT_EQ(m_recent.urls(), QStringList { path(QStringLiteral("Shot.glimark")) });
    // The store stays a capture: exported, not attached to the companion.
    EXPECT_TRUE(m_store.documentURL().isEmpty());
    EXPECT_FALSE(m_store.hasUnsavedChanges());
    EXPECT_TRUE(m_panels.alerts.isEmpty());
}

// For an image called Shot.glimark the companion path is the image's own path, so writing the
// companion would destroy the export just made. The export still has to succeed, without an alert
// and without a recent entry.
TEST_F(DocumentActionsTest, ExportImage_NamedLikeADocument_IsNotReplacedByItsCompanion)
{
    // As if the panel had kept a typed "Shot.glimark" as the image's name.
    answerExport(QStringLiteral("Shot.glimark"), true);
    ASSERT_TRUE(m_actions.exportImage(m_store));

    const QFileInfo image(path(QStringLiteral("Shot.glimark")));
    // A document is a folder with files inside, so a plain file at this path shows that the image
    // survived.
    EXPECT_TRUE(image.isFile());
    EXPECT_EQ(QImageReader(image.filePath()).format(), QByteArray("png"));
    EXPECT_TRUE(m_recent.urls().isEmpty());
    EXPECT_TRUE(m_panels.alerts.isEmpty());
}

// Only the last extension is swapped: my.shot.jpg becomes my.shot.glimark. A dot in a folder name
// is no extension, and a leading dot belongs to the name, so .png gains a suffix instead of
// turning into .glimark.
TEST_F(DocumentActionsTest, CompanionPath_ReplacesTheLastExtension)
{
    const std::pair<const char *, const char *> cases[] = {
        { "/d/Shot.png", "/d/Shot.glimark" },
        { "/d/Shot", "/d/Shot.glimark" },
        { "/d/my.shot.jpg", "/d/my.shot.glimark" },
        { "/d.x/Shot", "/d.x/Shot.glimark" },
        { "/d/.png", "/d/.png.glimark" },
        { "/d/Shot.glimark", "/d/Shot.glimark" },
    };
    for (const auto &[image, companion] : cases)
        EXPECT_EQ(DocumentActions::companionPath(QString::fromUtf8(image)), QString::fromUtf8(companion)) << image;
}

TEST_F(DocumentActionsTest, Companion_ClearsTheDirtyFlagOnlyWhenItIsTheStoresOwnDocument)
{
    const QString image = path(QStringLiteral("Shot.png"));
    ASSERT_TRUE(ExportService::writeFile(image, "png", nullptr));

    // The companion of Shot.png is Shot.glimark, a different file from the attached Other.glimark.
    // The edits are still missing from the store's own document, so it has to stay dirty and
    // attached where it was.
    m_store.setDocumentURL(QUrl::fromLocalFile(path(QStringLiteral("Other.glimark"))));
    m_actions.writeCompanion(m_store, image);
    EXPECT_TRUE(m_store.hasUnsavedChanges());
    EXPECT_EQ(m_store.documentURL().toLocalFile(), path(QStringLiteral("Other.glimark")));

    // Now the companion path and the attached document are the same, so writing the companion
    // amounts to saving the store.
    m_store.setDocumentURL(QUrl::fromLocalFile(path(QStringLiteral("Shot.glimark"))));
    m_actions.writeCompanion(m_store, image);
    EXPECT_FALSE(m_store.hasUnsavedChanges());
    EXPECT_EQ(m_store.documentURL().toLocalFile(), path(QStringLiteral("Shot.glimark")));
}

TEST_F(DocumentActionsTest, Companion_ThatFails_AlertsOnce_AndLeavesTheImage)
{
    const QString image = path(QStringLiteral("Shot.png"));
    ASSERT_TRUE(ExportService::writeFile(image, "image bytes", nullptr));
    // A store with a null image has nothing a document could hold, which makes the companion fail
    // while the image file is already in place.
    AnnotationStore empty { QImage(), Settings::shared() };
    empty.setHasUnsavedChanges(true);

    m_actions.writeCompanion(empty, image);

    ASSERT_EQ(m_panels.alerts.size(), 1);
    EXPECT_EQ(m_panels.alerts.first().title, QStringLiteral("Couldn't save the Glimark document next to the image"));
    EXPECT_EQ(m_panels.alerts.first().text, QStringLiteral("The document is damaged or incomplete."));
    // The image was complete before the companion was tried, so a failed companion must not alter
    // or remove it.
    EXPECT_EQ(readAll(image), QByteArray("image bytes"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Shot.glimark"))));
    EXPECT_TRUE(empty.hasUnsavedChanges());
    EXPECT_TRUE(m_recent.urls().isEmpty());
}

// With no document URL, save turns into an image export. The stored format name is matched
// exactly: "jpeg" is honoured, while "JPEG", an unknown word and a missing key all lead to PNG.
TEST_F(DocumentActionsTest, Save_WithoutADocument_ExportsInTheRememberedFormat)
{
    struct Case
    {
        std::optional<QString> stored;
        ExportFormat proposed;
    };
    const Case cases[] = {
        { std::nullopt, ExportFormat::png },
        { QStringLiteral("jpeg"), ExportFormat::jpeg },
        { QStringLiteral("JPEG"), ExportFormat::png },
        { QStringLiteral("bogus"), ExportFormat::png },
    };
    for (const Case &c : cases) {
        if (c.stored)
            m_settings.setValue(QStringLiteral("exportFormat"), *c.stored);
        else
            m_settings.remove(QStringLiteral("exportFormat"));
        // An empty answer means the user cancelled, so save returns false; the request is recorded
        // all the same and shows the proposed format.
        m_panels.exportAnswer.reset();
        EXPECT_FALSE(m_actions.save(m_store));
        ASSERT_FALSE(m_panels.exportRequests.isEmpty());
        EXPECT_EQ(m_panels.exportRequests.last().format, c.proposed)
            << c.stored.value_or(QStringLiteral("-")).toStdString();
        EXPECT_TRUE(m_panels.exportRequests.last().offersDocument);
    }
    // Cancelled: nothing changed.
    EXPECT_TRUE(m_store.hasUnsavedChanges());
    EXPECT_TRUE(m_panels.documentRequests.isEmpty());
}

TEST_F(DocumentActionsTest, Save_OfAnAttachedStore_ReplacesItsPackageWhole)
{
    const QString document = path(QStringLiteral("Doc.glimark"));
    ASSERT_TRUE(m_actions.write(m_store, document));
    // A stray file inside the package. It can vanish only if save replaces the whole folder;
    // writing over the known files one by one would leave it there.
    ASSERT_TRUE(ExportService::writeFile(document + QStringLiteral("/History.json"), "{}", nullptr));
    // Made dirty again so that the check at the end tests save and not the earlier write.
    m_store.setHasUnsavedChanges(true);

    ASSERT_TRUE(m_actions.save(m_store));

    EXPECT_TRUE(m_panels.exportRequests.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(document + QStringLiteral("/History.json")));
    EXPECT_TRUE(GlimarkDocument::read(document));
    EXPECT_EQ(m_store.documentURL(), QUrl::fromLocalFile(document));
    EXPECT_FALSE(m_store.hasUnsavedChanges());
    // Written twice, listed once.
    EXPECT_EQ(m_recent.urls(), QStringList { document });
}

TEST_F(DocumentActionsTest, SaveAsDocument_ProposesAName_AndAttachesTheStore)
{
    m_settings.setValue(QStringLiteral("defaultSaveFolder"), m_dir.path());
    m_panels.documentAnswer = path(QStringLiteral("Mine.glimark"));
    ASSERT_TRUE(m_actions.saveAsDocument(m_store));

    ASSERT_EQ(m_panels.documentRequests.size(), 1);
    EXPECT_EQ(m_panels.documentRequests[0], std::make_pair(m_dir.path(), QStringLiteral("Screenshot.glimark")));
    EXPECT_EQ(m_store.documentURL(), QUrl::fromLocalFile(path(QStringLiteral("Mine.glimark"))));
    EXPECT_FALSE(m_store.hasUnsavedChanges());
    EXPECT_TRUE(GlimarkDocument::read(path(QStringLiteral("Mine.glimark"))));

    // Attached now: the panel proposes the document's own name and folder.
    m_panels.documentAnswer.reset();
    // The cancelled second call returns false, yet its request is recorded as the second entry.
    EXPECT_FALSE(m_actions.saveAsDocument(m_store));
    EXPECT_EQ(m_panels.documentRequests[1], std::make_pair(m_dir.path(), QStringLiteral("Mine.glimark")));
}

TEST_F(DocumentActionsTest, Write_ThatFails_Alerts_AndLeavesTheStoreAsItWas)
{
    const QUrl attached = QUrl::fromLocalFile(path(QStringLiteral("Doc.glimark")));
    // Attached beforehand, so the test would notice a failed write that moved the store to the new
    // path or detached it.
    m_store.setDocumentURL(attached);
    EXPECT_FALSE(m_actions.write(m_store, path(QStringLiteral("missing/folder/Doc.glimark"))));

    ASSERT_EQ(m_panels.alerts.size(), 1);
    EXPECT_EQ(m_panels.alerts.first().title, QStringLiteral("Couldn't save the document"));
    EXPECT_FALSE(m_panels.alerts.first().text.isEmpty());
    EXPECT_EQ(m_store.documentURL(), attached);
    EXPECT_TRUE(m_store.hasUnsavedChanges());
    EXPECT_TRUE(m_recent.urls().isEmpty());
}

// Flattening comes before the panel: a null image raises the alert at once, and the user is never
// asked for a name that could not be used.
TEST_F(DocumentActionsTest, ExportImage_ThatCannotBeFlattened_AlertsWithoutAPanel)
{
    AnnotationStore empty { QImage(), Settings::shared() };
    EXPECT_FALSE(m_actions.exportImage(empty));
    ASSERT_EQ(m_panels.alerts.size(), 1);
    EXPECT_EQ(m_panels.alerts.first().title, QStringLiteral("Couldn't prepare the image"));
    EXPECT_TRUE(m_panels.exportRequests.isEmpty());
}

TEST_F(DocumentActionsTest, ExportImage_TooWideForWebP_SaysWhy_AndKeepsTheStoreDirty)
{
    // 16384 is one pixel more than WebP allows on a side. The panel's answer is accepted, so the
    // failure comes from encoding, after the user has chosen.
    AnnotationStore wide { sampleImage(16384, 2), Settings::shared() };
    wide.setHasUnsavedChanges(true);
    m_panels.exportAnswer = ExportPanelChoice { path(QStringLiteral("Wide.webp")), ExportFormat::webp, 0.9, false };

    EXPECT_FALSE(m_actions.exportImage(wide, ExportFormat::webp));

    ASSERT_EQ(m_panels.alerts.size(), 1);
    EXPECT_EQ(m_panels.alerts.first().title, QStringLiteral("Couldn't save the image"));
    EXPECT_TRUE(m_panels.alerts.first().text.contains(QStringLiteral("WebP")));
    EXPECT_TRUE(wide.hasUnsavedChanges());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Wide.webp"))));
}

} // namespace
} // namespace glimark
