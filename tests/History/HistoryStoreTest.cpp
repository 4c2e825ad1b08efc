/*
 * Exercises the history's storage on real temporary folders: an entry's JSON form, the index file,
 * the packages beside it and the rules for expiring old entries. Most tests write packages or
 * stray files, damage or omit the index, then load and compare the entries and the repaired flag.
 * That flag tells the caller that the loaded list differs from the index on disk, and saving the
 * list settles it. The packages are what counts: an entry survives a lost index but not a lost
 * package.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Document/GlimarkDocument.h"
#include "History/HistoryStore.h"

using namespace glimark;

namespace {

// The literal must be a date that parseDate accepts, since the result is dereferenced without a
// check.
QDateTime utc(const char *iso)
{
    return *HistoryEntry::parseDate(QString::fromLatin1(iso));
}

// Each call draws a fresh random identifier, so tests that depend on its value or order overwrite
// it. The modified date starts equal to the created one.
HistoryEntry makeEntry(const QString &title, const QDateTime &created, std::optional<QString> text = std::nullopt)
{
    HistoryEntry entry;
    entry.id = QUuid::createUuid();
    entry.title = title;
    entry.created = created;
    entry.modified = created;
    entry.pixelWidth = 640;
    entry.pixelHeight = 480;
    entry.recognizedText = std::move(text);
    return entry;
}

QImage smallImage()
{
    QImage image(QSize(8, 6), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return image;
}

// The image is 8 by 6 while makeEntry claims 640 by 480. Entries that load back equal therefore
// got their size from the record written with the package, not from its image.
FileWrapper package()
{
    return *GlimarkDocument::wrapper(smallImage(), AnnotationDocument(QSizeF(8, 6), {}, 1), QImage());
}

// Creates the parent folder first, so it also works before the store has written anything. A
// failed ASSERT here returns from this helper only, and the calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QList<QUuid> ids(const QList<HistoryEntry> &entries)
{
    QList<QUuid> result;
    for (const HistoryEntry &entry : entries)
        result.append(entry.id);
    return result;
}

} // namespace

TEST(HistoryEntry, WritesCompactSortedJson_AndKeepsAbsentTextApartFromEmpty)
{
    HistoryEntry entry = makeEntry(QStringLiteral("Invoice"), utc("2025-03-01T09:05:07Z"));
    // Given in lower case on purpose: the expected JSON has it in upper case.
    entry.id = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
    entry.modified = utc("2025-03-02T10:00:00Z");
    EXPECT_EQ(entry.encoded(),
        QByteArray(
            "{\"created\":\"2025-03-01T09:05:07Z\",\"id\":\"0F8FAD5B-D9CB-469F-A165-70867728950E\","
            "\"modified\":\"2025-03-02T10:00:00Z\",\"pixelHeight\":480,\"pixelWidth\":640,\"title\":\"Invoice\"}"));

    // Three states must survive the round trip: no recognition yet (key left out), recognition
    // that found nothing (key present with an empty string) and found text.
    for (const std::optional<QString> &text : { std::optional<QString>(), std::optional<QString>(QString()),
             std::optional<QString>(QStringLiteral("Total 42")) }) {
        entry.recognizedText = text;
        const QByteArray bytes = entry.encoded();
        EXPECT_EQ(bytes.contains("recognizedText"), text.has_value());
        const std::optional<HistoryEntry> back = HistoryEntry::decoded(bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, entry);
    }
}

TEST(HistoryEntry, ReadsMissingKeysAsDefaults_AndRejectsWrongTypes)
{
    // Only the identifier and created date are given. 09:05:07 at +01:00 is 08:05:07 UTC, and the
    // missing modified date falls back to the created one.
    const std::optional<HistoryEntry> minimal = HistoryEntry::decoded(
        R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","created":"2025-03-01T09:05:07+01:00"})");
    ASSERT_TRUE(minimal);
    EXPECT_EQ(minimal->title, QString());
    EXPECT_EQ(minimal->created, utc("2025-03-01T08:05:07Z"));
    EXPECT_EQ(minimal->modified, minimal->created);
    EXPECT_EQ(minimal->pixelWidth, 0);
    EXPECT_FALSE(minimal->recognizedText);

    // Unlike a missing key, a present key with an unusable value rejects the whole entry. Dates
    // need a time and whole seconds, and pixel sizes must be whole numbers rather than fractions
    // or strings.
    const char *bad[] = {
        R"({"title":"no id"})",
        R"({"id":"not-a-uuid"})",
        R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","title":5})",
        R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","created":"2025-03-01"})",
        R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","created":"2025-03-01T09:05:07.5Z"})",
        R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","pixelWidth":1.5})",
        R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","pixelWidth":"640"})",
        R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","recognizedText":["a"]})",
        "[]",
    };
    for (const char *json : bad)
        EXPECT_FALSE(HistoryEntry::decoded(json)) << json;
}

// A missing folder is not an error: it loads as an empty list marked as repaired, and the save
// that follows creates both the folder and the index.
TEST(HistoryStore, LoadsNothingWithoutAFolder_AndTheRepairSaveCreatesAnEmptyIndex)
{
    QTemporaryDir dir;
    const HistoryStore store(dir.filePath(QStringLiteral("History")));
    const HistoryStore::LoadResult loaded = store.load();
    EXPECT_TRUE(loaded.entries.isEmpty());
    EXPECT_TRUE(loaded.repaired);
    ASSERT_TRUE(store.save(loaded.entries));
    QFile index(store.indexPath());
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    EXPECT_EQ(index.readAll(), QByteArray("{\"entries\":[],\"version\":1}"));
}

// A write cut short leaves "." + the name + "." + a 64-bit random number in base 36 (one to
// thirteen digits) + ".part". Those go; files that only resemble them stay.
TEST(HistoryStore, RemovesTheLeftoversOfCutShortWrites_ByTheirExactName)
{
    QTemporaryDir dir;
    const HistoryStore store(dir.filePath(QStringLiteral("History")));
    struct Case
    {
        const char *name;
        bool removed;
    };
    // The misses each break one part of the pattern: too many digits, upper-case digits, no
    // digits, no leading dot, or a longer suffix.
    const Case cases[] = {
        { ".index.json.1.part", true },
        { ".index.json.2jkeu6gow4zo.part", true }, // twelve digits
        { ".index.json.3w5e11264sgsf.part", true }, // thirteen: the largest 64-bit number
        { ".index.json.3w5e11264sgsf0.part", false }, // fourteen
        { ".index.json.2JKEU6.part", false },
        { ".index.json..part", false },
        { "index.json.2jkeu6.part", false },
        { ".index.json.2jkeu6.parts", false },
    };
    for (const Case &c : cases)
        writeFile(store.directory() + u'/' + QString::fromLatin1(c.name), "{");
    store.removeLeftovers();
    for (const Case &c : cases)
        EXPECT_EQ(QFile::exists(store.directory() + u'/' + QString::fromLatin1(c.name)), !c.removed) << c.name;
}

TEST(HistoryStore, RebuildsFromThePackagesWhenTheIndexIsUnusable)
{
    // Beyond a missing or unparsable file, an index also counts as unusable when it lacks its
    // version or its entries, or when one of its entries cannot be decoded.
    const QByteArray indexes[] = {
        QByteArray(), // deleted
        "{not json",
        R"({"entries":[]})",
        R"({"version":1})",
        R"({"version":1,"entries":[{"title":"no id"}]})",
    };
    for (const QByteArray &index : indexes) {
        QTemporaryDir dir;
        const HistoryStore store(dir.path());
        QList<HistoryEntry> written;
        for (int i = 0; i < 3; ++i) {
            // The captures are a minute apart, 09:00, 09:01 and 09:02, so newest first gives the
            // order 2, 1, 0 expected below.
            HistoryEntry entry
                = makeEntry(QStringLiteral("Capture %1").arg(i), utc("2025-03-01T09:00:00Z").addSecs(i * 60));
            ASSERT_TRUE(store.write(package(), entry));
            written.append(entry);
        }
        // Tests for null rather than empty, so the first case leaves no index file at all.
        if (!index.isNull())
            writeFile(store.indexPath(), index);
        // Not entries: other letter cases, names that are no identifier, stray files.
        QDir(dir.path()).mkpath(HistoryEntry::idString(QUuid::createUuid()).toLower() + QStringLiteral(".glimark"));
        QDir(dir.path()).mkpath(HistoryEntry::idString(QUuid::createUuid()) + QStringLiteral(".GLIMARK"));
        QDir(dir.path()).mkpath(QStringLiteral("holiday.glimark"));
        writeFile(dir.filePath(QStringLiteral(".DS_Store")), "x");

        const HistoryStore::LoadResult loaded = store.load();
        EXPECT_TRUE(loaded.repaired) << index.constData();
        EXPECT_EQ(loaded.entries, (QList<HistoryEntry> { written[2], written[1], written[0] })) << index.constData();
    }
}

TEST(HistoryStore, DropsEntriesWithoutPackageAndDuplicates_AddsUnindexedPackages)
{
    QTemporaryDir dir;
    const HistoryStore store(dir.path());
    const HistoryEntry kept = makeEntry(QStringLiteral("kept"), utc("2025-03-01T09:00:00Z"));
    const HistoryEntry gone = makeEntry(QStringLiteral("gone"), utc("2025-03-01T10:00:00Z"));
    HistoryEntry unindexed = makeEntry(QStringLiteral("unindexed"), utc("2025-03-01T11:00:00Z"));
    ASSERT_TRUE(store.write(package(), kept));
    ASSERT_TRUE(store.write(package(), unindexed));
    // Shares the identifier of kept and differs only in title, so the comparison below shows which
    // of the two survives.
    HistoryEntry duplicate = kept;
    duplicate.title = QStringLiteral("second copy");
    // This index is wrong in three ways at once: gone has no package, kept is listed twice, and
    // the package of unindexed is not listed.
    ASSERT_TRUE(store.save({ kept, gone, duplicate }));

    HistoryStore::LoadResult loaded = store.load();
    EXPECT_TRUE(loaded.repaired);
    EXPECT_EQ(loaded.entries, (QList<HistoryEntry> { unindexed, kept }));

    ASSERT_TRUE(store.save(loaded.entries));
    loaded = store.load();
    // Once the corrected list is saved, a load finds nothing left to repair. Otherwise each start
    // would rewrite the index.
    EXPECT_FALSE(loaded.repaired);
}

TEST(HistoryStore, TakesTheIdentifierFromTheFolder_AndSynthesizesAnEntryFromTheDocument)
{
    QTemporaryDir dir;
    const HistoryStore store(dir.path());
    HistoryEntry entry = makeEntry(QStringLiteral("renamed"), utc("2025-03-01T09:00:00Z"));
    ASSERT_TRUE(store.write(package(), entry));
    const QUuid otherID = QUuid::createUuid();
    // The record inside the package still holds the old identifier, so finding otherID after
    // loading proves that the folder's name wins while the title still comes from the record.
    ASSERT_TRUE(QDir().rename(store.packagePath(entry.id), store.packagePath(otherID)));

    // A package whose record is gone: the document's pixel size, no title, text not recognised.
    const QUuid bare = QUuid::createUuid();
    // The image is 300 by 200 pixels but the document's size is 150 by 100, so the expected values
    // tell the two apart.
    FileWrapper plain = *GlimarkDocument::wrapper(
        QImage(QSize(300, 200), QImage::Format_RGB32), AnnotationDocument(QSizeF(150, 100), {}, 1), QImage());
    // Written through GlimarkDocument rather than the store, so that no entry record goes into the
    // package.
    ASSERT_TRUE(GlimarkDocument::write(plain, store.packagePath(bare)));

    const QList<HistoryEntry> loaded = store.load().entries;
    ASSERT_EQ(loaded.size(), 2);
    // Looks entries up by identifier instead of position, because the creation date synthesized
    // for the bare package is not a fixed value.
    for (const HistoryEntry &e : loaded) {
        if (e.id == otherID) {
            EXPECT_EQ(e.title, QStringLiteral("renamed"));
        } else {
            EXPECT_EQ(e.id, bare);
            EXPECT_EQ(e.title, QString());
            EXPECT_EQ(e.pixelWidth, 300);
            EXPECT_EQ(e.pixelHeight, 200);
            EXPECT_FALSE(e.recognizedText);
            EXPECT_TRUE(e.created.isValid());
        }
    }
}

// Equal dates need a second key, or the order could change between loads. Here b precedes a
// because its identifier starts with A and the other with B.
TEST(HistoryStore, OrdersNewestFirst_EqualTimesByIdentifierString)
{
    const QDateTime same = utc("2025-03-01T09:00:00Z");
    HistoryEntry a = makeEntry(QStringLiteral("a"), same);
    a.id = QUuid::fromString(QStringLiteral("BBBBBBBB-0000-4000-8000-000000000000"));
    HistoryEntry b = makeEntry(QStringLiteral("b"), same);
    b.id = QUuid::fromString(QStringLiteral("AAAAAAAA-0000-4000-8000-000000000000"));
    const HistoryEntry newer = makeEntry(QStringLiteral("newer"), same.addSecs(1));
    EXPECT_EQ(ids(HistoryStore::sorted({ a, newer, b })), (QList<QUuid> { newer.id, b.id, a.id }));
}

TEST(HistoryStore, WritesRecordsOnlyIntoExistingPackages_RemovesQuietly)
{
    QTemporaryDir dir;
    const HistoryStore store(dir.path());
    HistoryEntry entry = makeEntry(QStringLiteral("x"), utc("2025-03-01T09:00:00Z"));
    // With no package there is nothing to update, which counts as success. Creating the folder
    // here would bring back an entry that had been removed.
    EXPECT_TRUE(store.writeEntry(entry));
    EXPECT_FALSE(QFileInfo::exists(store.packagePath(entry.id)));

    ASSERT_TRUE(store.write(package(), entry));
    entry.recognizedText = QStringLiteral("found");
    ASSERT_TRUE(store.writeEntry(entry));
    EXPECT_EQ(store.load().entries.value(0).recognizedText, QStringLiteral("found"));

    // The unknown identifier comes first to show that it does not keep the real one after it from
    // being removed.
    store.remove({ QUuid::createUuid(), entry.id });
    EXPECT_FALSE(QFileInfo::exists(store.packagePath(entry.id)));
}

TEST(HistoryStore, ListsInterruptedRecognitionsByMarker)
{
    QTemporaryDir dir;
    const HistoryStore store(dir.filePath(QStringLiteral("History")));
    const QUuid first = QUuid::createUuid();
    store.markRecognizing(first);
    const QUuid lower = QUuid::createUuid();
    // A marker's name is accepted in lower case, unlike a package folder's, which must be in upper
    // case to count as an entry.
    writeFile(
        QDir(store.directory()).filePath(HistoryEntry::idString(lower).toLower() + QStringLiteral(".recognizing")), {});
    writeFile(QDir(store.directory()).filePath(QStringLiteral("nonsense.recognizing")), {});

    QList<QUuid> found = store.interruptedRecognitions();
    // Both lists are sorted because the order in which markers are found is not part of what is
    // tested.
    std::sort(found.begin(), found.end());
    QList<QUuid> expected { first, lower };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);

    store.clearRecognizing(first);
    store.clearRecognizing(first); // already gone: harmless
    EXPECT_EQ(store.interruptedRecognitions(), QList<QUuid> { lower });
}

TEST(HistoryRetention, SelectsByAgeAndCount_SparingOpenEntries)
{
    const QDateTime now = utc("2025-06-01T12:00:00Z");
    // Entry i is i seconds old, so the highest index is the oldest.
    auto listOf = [&now](int count) {
        QList<HistoryEntry> entries;
        for (int i = 0; i < count; ++i)
            entries.append(makeEntry(QString(), now.addSecs(-i)));
        return entries; // already newest first
    };
    const QList<HistoryEntry> e1001 = listOf(1001);
    const QList<HistoryEntry> e1002 = listOf(1002);
    struct Case
    {
        const char *name;
        QList<HistoryEntry> entries;
        QSet<QUuid> open;
        QList<QUuid> expected;
    };
    // An open entry still takes up its place in the count, and no newer entry goes instead. With
    // 1002 entries, indexes 1000 and 1001 are over the limit of 1000; if 1001 is open, only 1000
    // goes and 999 stays.
    const Case cases[] = {
        { "1001, none open", e1001, {}, { e1001[1000].id } },
        { "1001, oldest open", e1001, { e1001[1000].id }, {} },
        { "1002, oldest open", e1002, { e1002[1001].id }, { e1002[1000].id } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(HistoryStore::expired(c.entries, std::nullopt, 1000, now, c.open), c.expected) << c.name;

    const double thirtyDays = 30.0 * 86400;
    // The age limit is inclusive: exactly 2,592,000 seconds old is kept, and one second more
    // expires. An entry dated in the future is kept too.
    const HistoryEntry exact = makeEntry(QStringLiteral("exact"), now.addSecs(-30 * 86400));
    const HistoryEntry older = makeEntry(QStringLiteral("older"), now.addSecs(-30 * 86400 - 1));
    const HistoryEntry future = makeEntry(QStringLiteral("future"), now.addSecs(3600));
    EXPECT_EQ(HistoryStore::expired({ exact, older, future }, thirtyDays, 1000, now, {}), QList<QUuid> { older.id });
    // Without an age limit only the count applies, and three entries are far below 1000. The last
    // check shows that being open also spares an entry from the age limit.
    EXPECT_TRUE(HistoryStore::expired({ exact, older, future }, std::nullopt, 1000, now, {}).isEmpty());
    EXPECT_TRUE(HistoryStore::expired({ older }, thirtyDays, 1000, now, { older.id }).isEmpty());
}
