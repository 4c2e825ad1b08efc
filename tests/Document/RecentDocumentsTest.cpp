/*
 * Checks the recent documents list in its two stores: the program's own settings, and an XBEL file
 * shared with other applications. Every test gets a fresh temporary folder from the fixture; those
 * on the shared file write one there with writeXbel(), except where none may exist, and then act
 * through RecentDocuments or directly on RecentlyUsedFile. Results are read back from disk, either
 * by readXbel(), which turns the XML into records keyed by local path, or byte for byte where a
 * failed operation has to leave the file as it was. The documents noted are never created, so the
 * tests work on paths alone.
 */
#include "Document/RecentDocuments.h"
#include "Document/RecentlyUsedFile.h"

#include <QFile>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "Platform/Settings.h"

namespace glimark {
namespace {

// Compared with the resolved namespace rather than the "bookmark:" prefix, so a rewritten file may
// use another prefix and still match.
const char kBookmarkNs[] = "http://www.freedesktop.org/standards/desktop-bookmarks";

// What another program left in the shared file: one entry of its own, one for a file that
// Glimark notes too. @DIR@ stands for the test's folder.
const char kOtherApplications[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0"
      xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info"
>
  <!-- kept by the desktop -->
  <bookmark href="file:///home/u/notes%20%26%20more.txt" added="2024-01-02T10:00:00.000001Z" modified="2024-01-02T10:00:00.000001Z" visited="2024-01-02T10:00:00.000001Z">
    <title>Notes &amp; more</title>
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="text/plain"/>
        <bookmark:groups>
          <bookmark:group>gedit</bookmark:group>
        </bookmark:groups>
        <bookmark:applications>
          <bookmark:application name="gedit" exec="&apos;gedit %u&apos;" modified="2024-01-02T10:00:00.000001Z" count="3"/>
        </bookmark:applications>
        <bookmark:private/>
      </metadata>
    </info>
  </bookmark>
  <bookmark href="file://@DIR@/shared%20shot.png" added="2024-01-03T09:00:00Z" modified="2024-01-03T09:00:00Z" visited="2024-01-03T09:00:00Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="image/png"/>
        <bookmark:applications>
          <bookmark:application name="Image Viewer" exec="&apos;eog %u&apos;" modified="2024-01-03T09:00:00Z" count="1"/>
        </bookmark:applications>
      </metadata>
    </info>
  </bookmark>
</xbel>
)";

struct Application
{
    QString exec;
    // Grows with each note of the same file by the same application: two notes of Shot.glimark
    // give 2.
    int count = 0;
};

struct Bookmark
{
    // Holds what lies inside the bookmark element. The element's own attributes, such as its time
    // stamps, are not part of it, nor are comments.
    QStringList trace; // every element, attribute and text, in order: what must survive untouched
    QString mimeType;
    QMap<QString, Application> applications;
};

// The file's entries by local path; fails the test when it does not parse.
QMap<QString, Bookmark> readXbel(const QString &path)
{
    // EXPECT is used throughout because ASSERT returns without a value, which a function returning
    // a map cannot do.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    QMap<QString, Bookmark> bookmarks;
    Bookmark *current = nullptr;
    // Counts open elements: the root is 1, its bookmarks are 2, and what they contain is 3 or
    // more.
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (depth == 2 && reader.name() == u"bookmark") {
                current = &bookmarks[QUrl(reader.attributes().value(QLatin1String("href")).toString()).toLocalFile()];
                continue;
            }
            if (!current)
                continue;
            // The namespace URI stands in for the prefix, so renaming a prefix does not count as a
            // change to the entry.
            QString element = reader.namespaceUri().toString() + u'|' + reader.name().toString();
            for (const QXmlStreamAttribute &a : reader.attributes())
                element += u' ' + a.name().toString() + u'=' + a.value().toString();
            current->trace << element;
            if (reader.name() == u"mime-type")
                current->mimeType = reader.attributes().value(QLatin1String("type")).toString();
            if (reader.namespaceUri() == QLatin1String(kBookmarkNs) && reader.name() == u"application") {
                current->applications[reader.attributes().value(QLatin1String("name")).toString()]
                    = { reader.attributes().value(QLatin1String("exec")).toString(),
                          reader.attributes().value(QLatin1String("count")).toInt() };
            }
        } else if (reader.isEndElement()) {
            // Tested before the decrement, so depth is still that of the element being closed; 2
            // means the bookmark itself has ended and what follows belongs to no entry.
            if (depth == 2)
                current = nullptr;
            --depth;
        } else if (reader.isCharacters() && current && !reader.isWhitespace()) {
            // Whitespace between elements is left out, so a file that was only indented anew gives
            // the same trace.
            current->trace << reader.text().toString();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return bookmarks;
}

class RecentDocumentsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Only the paths are set here. The "data" folder is not made until writeXbel() is called,
        // which lets a test start with neither the folder nor the file.
        m_settings = std::make_unique<Settings>(m_dir.filePath(QStringLiteral("settings.conf")));
        m_xbel = m_dir.filePath(QStringLiteral("data/recently-used.xbel"));
    }

    // Replaces the whole file, so it can be called repeatedly within one test. A failed ASSERT in
    // here leaves only this helper; the calling test carries on.
    void writeXbel(const QByteArray &text)
    {
        QDir().mkpath(m_dir.filePath(QStringLiteral("data")));
        QFile file(m_xbel);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // replace() edits in place, hence the copy of the const argument.
        file.write(QByteArray(text).replace("@DIR@", QFile::encodeName(m_dir.path())));
    }

    QString path(const char *relative) const { return m_dir.filePath(QString::fromUtf8(relative)); }

    // Declared first so that it is destroyed last: the settings object goes away before its folder
    // is deleted.
    QTemporaryDir m_dir;
    std::unique_ptr<Settings> m_settings;
    QString m_xbel;
};

TEST_F(RecentDocumentsTest, NotesNewestFirst_OnceEach_AtMostTen)
{
    RecentDocuments recent(*m_settings, QString());
    QSignalSpy changed(&recent, &RecentDocuments::urlsChanged);
    for (int i = 0; i < 12; ++i)
        recent.note(path("f") + QString::number(i) + QStringLiteral(".png"));
    // Same file as f5.png once the path is cleaned. "sub" does not exist, so the cleaning cannot
    // depend on looking the folder up on disk.
    recent.note(path("sub/../f5.png"));

    ASSERT_EQ(recent.urls().size(), RecentDocuments::kMaxEntries);
    // Twelve notes leave f11 to f2. Noting f5 again moves it to the front without dropping
    // another, so f11 comes second and the size stays at the limit.
    EXPECT_EQ(recent.urls().first(), path("f5.png"));
    EXPECT_EQ(recent.urls().at(1), path("f11.png"));
    EXPECT_EQ(recent.urls().count(path("f5.png")), 1);
    EXPECT_FALSE(recent.urls().contains(path("f0.png")));
    // Twelve new files plus the one moved to the front.
    EXPECT_EQ(changed.count(), 13);

    // Kept across runs.
    RecentDocuments again(*m_settings, QString());
    EXPECT_EQ(again.urls(), recent.urls());
}

TEST_F(RecentDocumentsTest, RefreshPublishesOnlyChanges_AndClearEmpties)
{
    RecentDocuments recent(*m_settings, QString());
    recent.note(path("a.png"));
    // Attached after the first note, so the counts below start from zero.
    QSignalSpy changed(&recent, &RecentDocuments::urlsChanged);
    recent.refresh();
    EXPECT_EQ(changed.count(), 0);

    // Another window of the program added one.
    m_settings->setValue(Setting::recentDocuments.name(), QStringList { path("b.png"), path("a.png") });
    recent.refresh();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(recent.urls().first(), path("b.png"));

    recent.clear();
    EXPECT_TRUE(recent.urls().isEmpty());
    EXPECT_EQ(changed.count(), 2);
    // Clearing removes the key itself rather than storing an empty list.
    EXPECT_FALSE(m_settings->isStored(Setting::recentDocuments.name()));
}

TEST_F(RecentDocumentsTest, TitlesSharedNames_WithTheirFolder)
{
    RecentDocuments recent(*m_settings, QString());
    recent.note(path("one/Shot.glimark"));
    recent.note(path("two/Shot.glimark"));
    recent.note(path("two/Other.png"));

    // Two listed files are called Shot.glimark, so the name alone would not tell them apart;
    // Other.png is listed once and stays bare.
    EXPECT_EQ(recent.title(path("one/Shot.glimark")), QStringLiteral("Shot.glimark — one"));
    EXPECT_EQ(recent.title(path("two/Shot.glimark")), QStringLiteral("Shot.glimark — two"));
    EXPECT_EQ(recent.title(path("two/Other.png")), QStringLiteral("Other.png"));
    // Not in the list: titled like the entries that share its name.
    EXPECT_EQ(recent.title(path("three/Shot.glimark")), QStringLiteral("Shot.glimark — three"));
    EXPECT_EQ(recent.title(path("three/New.png")), QStringLiteral("New.png"));
}

TEST_F(RecentDocumentsTest, RecordsInSharedFile_KeepingOtherApplicationsEntries)
{
    writeXbel(kOtherApplications);
    const QMap<QString, Bookmark> before = readXbel(m_xbel);
    const QString notes = QStringLiteral("/home/u/notes & more.txt");
    const QString shared = path("shared shot.png");
    ASSERT_TRUE(before.contains(notes) && before.contains(shared));

    RecentDocuments recent(*m_settings, m_xbel);
    recent.note(path("Shot.glimark"));
    recent.note(shared);
    // The second note of this file must raise its count, not add an entry: two entries from the
    // start plus this one make three.
    recent.note(path("Shot.glimark"));

    QMap<QString, Bookmark> after = readXbel(m_xbel);
    EXPECT_EQ(after.size(), 3);
    EXPECT_EQ(after[notes].trace, before[notes].trace);

    // This reference and "both" below point into "after", so they must not be used once it is read
    // anew further down.
    const Bookmark &ours = after[path("Shot.glimark")];
    EXPECT_EQ(ours.mimeType, QStringLiteral("application/x-glimark"));
    ASSERT_TRUE(ours.applications.contains(QStringLiteral("Glimark")));
    EXPECT_EQ(ours.applications[QStringLiteral("Glimark")].count, 2);
    EXPECT_EQ(ours.applications[QStringLiteral("Glimark")].exec, QStringLiteral("'glimark %u'"));

    const Bookmark &both = after[shared];
    // keys() comes sorted, so the order says nothing about which application was recorded first.
    EXPECT_EQ(both.applications.keys(), (QStringList { QStringLiteral("Glimark"), QStringLiteral("Image Viewer") }));
    EXPECT_EQ(both.applications[QStringLiteral("Image Viewer")].count, 1);
    EXPECT_EQ(both.mimeType, QStringLiteral("image/png"));

    EXPECT_EQ(QFile(m_xbel).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    // Clearing takes out what Glimark recorded, and only that.
    recent.clear();
    after = readXbel(m_xbel);
    // Shot.glimark had no application but Glimark, so its whole entry goes; the shared one stays
    // for Image Viewer. The keys are sorted, so this order holds while the temporary folder sorts
    // after "/home/u", as one under /tmp does.
    EXPECT_EQ(after.keys(), (QStringList { notes, shared }));
    EXPECT_EQ(after[notes].trace, before[notes].trace);
    EXPECT_EQ(after[shared].applications.keys(), QStringList { QStringLiteral("Image Viewer") });
}

// Each case lacks a deeper part of the structure than the one before, so note() has to build the
// rest from a different level.
TEST_F(RecentDocumentsTest, CompletesEntriesThatLackApplicationRecords)
{
    const struct
    {
        const char *name;
        const char *inside; // content of the entry for @DIR@/a.png
    } cases[] = {
        { "bare bookmark", "" },
        { "info without metadata", "<info><metadata owner=\"other\"><x/></metadata></info>" },
        { "metadata without applications",
            "<info><metadata owner=\"http://freedesktop.org\"><mime:mime-type type=\"image/png\"/></metadata></info>" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Starting with a QByteArray makes each + join text; two plain literals could not be
        // added.
        writeXbel(QByteArray("<?xml version=\"1.0\"?>\n<xbel version=\"1.0\" xmlns:bookmark=\"") + kBookmarkNs
            + "\" xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "<bookmark href=\"file://@DIR@/a.png\" added=\"x\">"
            + c.inside + "</bookmark>\n</xbel>\n");
        ASSERT_TRUE(RecentlyUsedFile(m_xbel).note(
            path("a.png"), QStringLiteral("image/png"), { QStringLiteral("Glimark"), QStringLiteral("'glimark %u'") }));
        const QMap<QString, Bookmark> after = readXbel(m_xbel);
        ASSERT_EQ(after.size(), 1);
        EXPECT_EQ(after.first().applications.value(QStringLiteral("Glimark")).count, 1);
        // The first two cases hold no type, so it has to come from the argument to note().
        EXPECT_FALSE(after.first().mimeType.isEmpty());
    }
}

TEST_F(RecentDocumentsTest, LeavesUnreadableSharedFileAlone)
{
    // The bookmark is never closed, so parsing stops with an error at the end tag of xbel.
    const QByteArray broken = "<?xml version=\"1.0\"?><xbel><bookmark href=\"file:///x\"></xbel>";
    writeXbel(broken);
    RecentDocuments recent(*m_settings, m_xbel);
    QStringList reasons;
    QObject::connect(&recent, &RecentDocuments::sharedFileFailed, [&](const QString &reason) { reasons << reason; });
    recent.note(path("a.png"));
    recent.clear();
    // The program's own list is kept apart from the shared file and can be cleared even when that
    // file fails.
    EXPECT_TRUE(recent.urls().isEmpty());
    // Both failures reach whoever tells the user, with a reason.
    ASSERT_EQ(reasons.size(), 2);
    EXPECT_FALSE(reasons.first().isEmpty());

    QFile file(m_xbel);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), broken);
}

TEST_F(RecentDocumentsTest, LeavesAListThatCannotBeWrittenBackAlone)
{
    // Declared UTF-7, where "+2024-" decodes to half a surrogate pair: the list parses, but its
    // text cannot be written out again as UTF-8.
    const QByteArray damaged = R"(<?xml version="1.0" encoding="UTF-7"?>
<xbel version="1.0" xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks">
  <bookmark href="file:///home/u/a.png" visited="+2024-01-02T10:00:00Z"/>
  <bookmark href="file:///home/u/b.png">
    <info><metadata owner="http://freedesktop.org"><bookmark:applications>
      <bookmark:application name="Glimark" exec="'glimark %u'" count="1"/>
    </bookmark:applications></metadata></info>
  </bookmark>
</xbel>
)";
    // The second entry names Glimark, so removeApplication() has something to take out and must
    // try to write as well.
    writeXbel(damaged);
    const RecentlyUsedFile list(m_xbel);
    QString noteError;
    EXPECT_FALSE(list.note(path("c.png"), QStringLiteral("image/png"),
        { QStringLiteral("Glimark"), QStringLiteral("'glimark %u'") }, QDateTime::currentDateTimeUtc(), &noteError));
    EXPECT_FALSE(noteError.isEmpty());
    QString removeError;
    EXPECT_FALSE(list.removeApplication(QStringLiteral("Glimark"), &removeError));
    EXPECT_FALSE(removeError.isEmpty());

    QFile file(m_xbel);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A write that fails must not have cut short or partly replaced the old content.
    EXPECT_EQ(file.readAll(), damaged);
}

TEST_F(RecentDocumentsTest, CreatesSharedFile_WhenThereIsNone)
{
    RecentDocuments recent(*m_settings, m_xbel);
    // The space checks that the name survives being written as a URL and decoded again.
    recent.note(path("a b.png"));
    const QMap<QString, Bookmark> after = readXbel(m_xbel);
    ASSERT_EQ(after.keys(), QStringList { path("a b.png") });
    // No such image exists on disk, so the type can only come from the file name.
    EXPECT_EQ(after.first().mimeType, QStringLiteral("image/png"));
}

} // namespace
} // namespace glimark
