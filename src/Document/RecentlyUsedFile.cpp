/*
 * Edits the shared XBEL list by streaming it from an XML reader into a writer, changing only the
 * entries concerned. Both public operations run the same stages: read the bytes, survey them into
 * hrefs and application names, build a Rewrite plan, run it in memory, survey the result again,
 * and only then replace the file. The plan addresses entries by position, so survey and rewrite
 * must count top-level bookmarks in the same way. A stage that fails fills the optional error text
 * and ends the operation with the old file still in place.
 */
#include "Document/RecentlyUsedFile.h"

#include <algorithm>
#include <functional>
#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "Platform/PrivateFolder.h"

namespace glimark {

namespace {

const QString kBookmarkNamespace = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString kMimeNamespace = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString kMetadataOwner = QStringLiteral("http://freedesktop.org");

// The root declares both prefixes, so records written later by namespace use "bookmark" and
// "mime"; the writer would otherwise generate prefixes of its own.
const char kEmptyFile[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<xbel version=\"1.0\"\n"
                          "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
                          "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
                          ">\n"
                          "</xbel>\n";

// The texts of this file, under the "RecentlyUsedFile" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecentlyUsedFile)
};

// Returns false so that a bool function can report and leave in one statement. A null `error`
// means the caller does not want the text.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

QString damagedText()
{
    return Text::tr("The recently used files list holds damaged text and was left as it is.");
}

// One entry at the top level of the file, as far as the rewrite needs to know it.
struct Entry
{
    QString href;
    QStringList applications;
};

// Depth counts the root as 1, so a bookmark nested in a folder, at depth 3, is not an entry here
// and is copied as it stands. The empty namespace keeps elements of the desktop-bookmarks
// namespace from matching.
bool isTopBookmark(const QXmlStreamReader &reader, int depth)
{
    return depth == 2 && reader.namespaceUri().isEmpty() && reader.name() == u"bookmark";
}

bool isApplication(const QXmlStreamReader &reader)
{
    return reader.namespaceUri() == kBookmarkNamespace && reader.name() == u"application";
}

// Lists the top-level bookmarks in file order; the position in the result is the index that
// rewrite uses later. A bookmark without an href still takes a place, with an empty string, or the
// later indexes would shift. An empty list is a valid result, while nullopt means a wrong root
// element or XML that does not parse to its end.
std::optional<QList<Entry>> survey(const QByteArray &xml, QString *error)
{
    QXmlStreamReader reader(xml);
    QList<Entry> entries;
    int depth = 0;
    bool inBookmark = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (depth == 1 && !(reader.namespaceUri().isEmpty() && reader.name() == u"xbel")) {
                fail(error, Text::tr("The recently used files list is not an XBEL file."));
                return std::nullopt;
            }
            if (isTopBookmark(reader, depth)) {
                entries.append({ reader.attributes().value(QLatin1String("href")).toString(), {} });
                // Application elements count only between here and the bookmark's end tag. The
                // flag also guarantees that entries is not empty when last() is called below.
                inBookmark = true;
            } else if (inBookmark && isApplication(reader)) {
                entries.last().applications << reader.attributes().value(QLatin1String("name")).toString();
            }
        } else if (reader.isEndElement()) {
            // Tested before depth goes down, so 2 means that a direct child of the root is
            // closing.
            if (depth == 2)
                inBookmark = false;
            --depth;
        }
    }
    if (reader.hasError()) {
        fail(error, reader.errorString());
        return std::nullopt;
    }
    return entries;
}

bool sameFile(const QString &href, const QString &filePath)
{
    const QUrl url(href);
    return url.isLocalFile() && QDir::cleanPath(url.toLocalFile()) == filePath;
}

// The fate of one top-level entry: copied as it is, left out with all its contents, kept without
// the named application's record, or refreshed for a new use.
enum class Action { copy, drop, removeApplication, touch };

// Copies the file token by token, applying `action` to each top-level entry. `touch` brings the
// entry's times up to date and puts the application record in (`writeApplication`), creating
// the enclosing info, metadata and applications elements that the entry lacks.
struct Rewrite
{
    // The rewrite asks this once for each top-level bookmark, in file order from 0.
    // removeApplication also calls it beforehand to predict the result, so the answer must depend
    // on the index alone.
    std::function<Action(int index)> action;
    // Records under this name are taken out of entries marked `touch` or `removeApplication`.
    QString applicationName;
    // Called only for `touch` and from writeMetadataContent. A removal plan leaves both callbacks
    // empty and so must not answer `touch`.
    std::function<void(QXmlStreamWriter &)> writeApplication;
    std::function<void(QXmlStreamWriter &)> writeMetadataContent; // mime type and applications
    std::function<void(QXmlStreamWriter &)> writeNewEntry; // appended at the end, or none
    QString now;
};

// Streams `xml` into a new buffer under `plan`. Depth goes up at each start tag and down at each
// end tag; where skipCurrentElement consumes the end tag, the branch lowers depth itself, or all
// later depth tests would be off by one.
std::optional<QByteArray> rewrite(const QByteArray &xml, const Rewrite &plan, QString *error)
{
    QXmlStreamReader reader(xml);
    QByteArray out;
    QXmlStreamWriter writer(&out);

    int depth = 0;
    int index = -1;
    // Applies to the bookmark being passed through and falls back to copy at its end tag, so that
    // other children of the root, such as folders, are not edited by the previous entry's action.
    Action current = Action::copy;
    bool hasApplications = false; // within a touched entry
    // Pushed and popped once per element below the bookmark. After the pop at an end tag, an empty
    // list means that the closing element is a direct child of the bookmark. Skipped elements are
    // never pushed.
    QList<bool> open; // elements open inside a touched entry: is it freedesktop metadata

    // Used where the freedesktop metadata exists but holds no applications element.
    const auto writeApplications = [&] {
        writer.writeStartElement(kBookmarkNamespace, QStringLiteral("applications"));
        plan.writeApplication(writer);
        writer.writeEndElement();
        hasApplications = true;
    };

    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (isTopBookmark(reader, depth)) {
                current = plan.action(++index);
                if (current == Action::drop) {
                    // Consumes everything up to the bookmark's own end tag, so no part of the
                    // entry reaches the writer.
                    reader.skipCurrentElement();
                    --depth;
                    continue;
                }
                if (current == Action::touch) {
                    hasApplications = false;
                    open.clear();
                    // Written by hand instead of as the current token because the attributes
                    // change. The entry's own namespace declarations have to be carried over as
                    // well, as its contents may use those prefixes.
                    writer.writeStartElement(QString(), QStringLiteral("bookmark"));
                    for (const QXmlStreamNamespaceDeclaration &declaration : reader.namespaceDeclarations())
                        writer.writeNamespace(declaration.namespaceUri().toString(), declaration.prefix().toString());
                    QXmlStreamAttributes attributes = reader.attributes();
                    // Each time is replaced where it stands or appended when missing. Other
                    // attributes, such as href and added, keep their values.
                    for (const char *name : { "modified", "visited" }) {
                        bool replaced = false;
                        for (QXmlStreamAttribute &attribute : attributes) {
                            if (attribute.namespaceUri().isEmpty() && attribute.name() == QLatin1String(name)) {
                                attribute = QXmlStreamAttribute(QLatin1String(name), plan.now);
                                replaced = true;
                            }
                        }
                        if (!replaced)
                            attributes.append(QLatin1String(name), plan.now);
                    }
                    writer.writeAttributes(attributes);
                    continue;
                }
            } else if (depth > 2 && (current == Action::touch || current == Action::removeApplication)
                && isApplication(reader) && reader.attributes().value(QLatin1String("name")) == plan.applicationName) {
                // Dropped here; a touched entry gets a fresh record below.
                reader.skipCurrentElement();
                --depth;
                continue;
            }
            // The bookmark itself never gets here when touched, so the list holds only what lies
            // inside it.
            if (current == Action::touch && depth > 2) {
                const bool metadata = reader.namespaceUri().isEmpty() && reader.name() == u"metadata"
                    && reader.attributes().value(QLatin1String("owner")) == kMetadataOwner;
                open.append(metadata);
            }
            writer.writeCurrentToken(reader);
            continue;
        }

        if (reader.isEndElement()) {
            // Inner elements close first, so the record lands in the deepest container already
            // present: before the end of applications, else of the freedesktop metadata, else of
            // info. hasApplications then stops the outer levels from adding it again.
            if (current == Action::touch && depth > 2 && !open.isEmpty()) {
                const bool closingMetadata = open.takeLast();
                if (!hasApplications) {
                    if (reader.namespaceUri() == kBookmarkNamespace && reader.name() == u"applications") {
                        plan.writeApplication(writer);
                        hasApplications = true;
                    } else if (closingMetadata) {
                        // The metadata is about to close without an applications element, so one
                        // is added inside it.
                        writeApplications();
                    } else if (reader.namespaceUri().isEmpty() && reader.name() == u"info" && open.isEmpty()) {
                        // The entry has info but no freedesktop metadata; metadata of other owners
                        // is left alone and a separate block is added beside it.
                        writer.writeStartElement(QStringLiteral("metadata"));
                        writer.writeAttribute(QStringLiteral("owner"), kMetadataOwner);
                        plan.writeMetadataContent(writer);
                        writer.writeEndElement();
                        hasApplications = true;
                    }
                }
            } else if (current == Action::touch && depth == 2) {
                // Still unset at the bookmark's end when the entry has no info element, so the
                // whole chain of info, metadata and applications is built here.
                if (!hasApplications) {
                    writer.writeStartElement(QStringLiteral("info"));
                    writer.writeStartElement(QStringLiteral("metadata"));
                    writer.writeAttribute(QStringLiteral("owner"), kMetadataOwner);
                    plan.writeMetadataContent(writer);
                    writer.writeEndElement();
                    writer.writeEndElement();
                }
                current = Action::copy;
            } else if (depth == 2) {
                current = Action::copy;
            } else if (depth == 1 && plan.writeNewEntry) {
                // Runs before the root's end tag is copied, which makes the new entry the last
                // child of the root. note expects its href in that last place.
                plan.writeNewEntry(writer);
                writer.writeCharacters(QStringLiteral("\n"));
            }
            --depth;
        }
        // End tags pass here after any additions made above, along with text, comments and the XML
        // declaration. Start tags have already been handled.
        writer.writeCurrentToken(reader);
    }
    if (reader.hasError()) {
        fail(error, reader.errorString());
        return std::nullopt;
    }
    // Text the reader decoded into something UTF-8 cannot hold (a lone surrogate, as a file
    // declaring UTF-7 can yield) stops the writer, which then leaves out every later name.
    if (writer.hasError()) {
        fail(error, damagedText());
        return std::nullopt;
    }
    return out;
}

// What a rewrite produced must read back with exactly the entries it should hold, or it is not
// written: the file is shared, and a list we cannot read is one nobody else can either.
bool readsBack(const QByteArray &xml, const QStringList &hrefs, QString *error)
{
    // The parser's own message is suppressed, since it would describe our output and not the
    // user's file.
    const std::optional<QList<Entry>> entries = survey(xml, nullptr);
    if (!entries || entries->size() != hrefs.size())
        return fail(error, damagedText());
    for (qsizetype i = 0; i < hrefs.size(); ++i) {
        if (entries->at(i).href != hrefs.at(i))
            return fail(error, damagedText());
    }
    return true;
}

// Converted to UTC first so that the text ends in Z; a local time would be written without any
// offset.
QString timestamp(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

} // namespace

RecentlyUsedFile::RecentlyUsedFile(QString path)
    : m_path(std::move(path))
{ }

namespace {

// A missing or blank file yields the empty skeleton, so callers can parse and extend the result
// without a special case. nullopt is kept for a file that exists but cannot be used.
std::optional<QByteArray> readFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.exists())
        return QByteArray(kEmptyFile);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, file.errorString());
        return std::nullopt;
    }
    // Other programs write this file too; one that has grown absurdly is left alone, unread.
    constexpr qint64 maxBytes = qint64(64) * 1024 * 1024;
    if (file.size() > maxBytes) {
        fail(error, Text::tr("The recently used files list is too large to update."));
        return std::nullopt;
    }
    // The size just checked also bounds the read, plus one byte, so a file that grows meanwhile
    // cannot fill memory.
    QByteArray bytes = file.read(std::min(file.size(), maxBytes) + 1);
    if (bytes.trimmed().isEmpty())
        return QByteArray(kEmptyFile);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    if (!PrivateFolder::makePath(QFileInfo(path).absolutePath()))
        return fail(error, Text::tr("The folder of the recently used files list could not be created."));
    // Writes go to a temporary file that replaces the old one on commit. Returning before that
    // discards the temporary and leaves the old list intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, file.errorString());
    // It tells which files the user opened: for the user's eyes only.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write counts as failure, and the || then keeps commit from running.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return fail(error, file.errorString());
    return true;
}

} // namespace

// Finds the file's entry by path and touches it, or appends a new one when there is none. The list
// of hrefs the result should hold is built alongside the plan, so that readsBack can check one
// against the other before anything is written.
bool RecentlyUsedFile::note(const QString &filePath, const QString &mimeType, const Application &application,
    const QDateTime &now, QString *error) const
{
    const std::optional<QByteArray> xml = readFile(m_path, error);
    if (!xml)
        return false;
    const std::optional<QList<Entry>> entries = survey(*xml, error);
    if (!entries)
        return false;

    const QString cleanPath = QDir::cleanPath(filePath);
    int match = -1;
    for (int i = 0; i < entries->size(); ++i) {
        // Does not stop at the first hit: if the file is listed more than once, the last entry is
        // touched and the others are copied unchanged.
        if (sameFile(entries->at(i).href, cleanPath))
            match = i;
    }

    // The count goes up from the record this application left, if any.
    int previousCount = 0;
    // survey does not keep counts, so the bytes are parsed a second time. The index must advance
    // exactly as it does there, on top-level bookmarks only.
    if (match >= 0) {
        QXmlStreamReader reader(*xml);
        int depth = 0;
        int index = -1;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement()) {
                ++depth;
                if (isTopBookmark(reader, depth))
                    ++index;
                else if (index == match && isApplication(reader)
                    && reader.attributes().value(QLatin1String("name")) == application.name)
                    previousCount = reader.attributes().value(QLatin1String("count")).toInt();
            } else if (reader.isEndElement()) {
                --depth;
            }
        }
    }

    // The callbacks capture `plan` and other locals by reference, so the plan may only be run
    // within this function.
    Rewrite plan;
    plan.now = timestamp(now);
    plan.applicationName = application.name;
    // Without a match, `match` is -1, which equals no index, and every entry is copied.
    plan.action = [match](int index) { return index == match ? Action::touch : Action::copy; };
    plan.writeApplication = [&](QXmlStreamWriter &writer) {
        writer.writeEmptyElement(kBookmarkNamespace, QStringLiteral("application"));
        writer.writeAttribute(QStringLiteral("name"), application.name);
        writer.writeAttribute(QStringLiteral("exec"), application.exec);
        writer.writeAttribute(QStringLiteral("modified"), plan.now);
        // A stored count of 4 becomes 5. A missing, unreadable or negative count becomes 1, since
        // toInt gives 0 on failure and max removes the sign.
        writer.writeAttribute(QStringLiteral("count"), QString::number(std::max(previousCount, 0) + 1));
    };
    // Used only where a metadata block is created; an existing block keeps whatever mime type it
    // has.
    plan.writeMetadataContent = [&](QXmlStreamWriter &writer) {
        writer.writeEmptyElement(kMimeNamespace, QStringLiteral("mime-type"));
        writer.writeAttribute(QStringLiteral("type"), mimeType);
        writer.writeStartElement(kBookmarkNamespace, QStringLiteral("applications"));
        plan.writeApplication(writer);
        writer.writeEndElement();
    };
    QStringList hrefs;
    for (const Entry &entry : *entries)
        hrefs << entry.href;
    const QString newHref = QString::fromUtf8(QUrl::fromLocalFile(cleanPath).toEncoded());
    if (match < 0) {
        hrefs << newHref;
        plan.writeNewEntry = [&](QXmlStreamWriter &writer) {
            writer.writeCharacters(QStringLiteral("  "));
            writer.writeStartElement(QStringLiteral("bookmark"));
            writer.writeAttribute(QStringLiteral("href"), newHref);
            writer.writeAttribute(QStringLiteral("added"), plan.now);
            writer.writeAttribute(QStringLiteral("modified"), plan.now);
            writer.writeAttribute(QStringLiteral("visited"), plan.now);
            writer.writeStartElement(QStringLiteral("info"));
            writer.writeStartElement(QStringLiteral("metadata"));
            writer.writeAttribute(QStringLiteral("owner"), kMetadataOwner);
            plan.writeMetadataContent(writer);
            writer.writeEndElement();
            writer.writeEndElement();
            writer.writeEndElement();
        };
    }

    const std::optional<QByteArray> updated = rewrite(*xml, plan, error);
    // The order matters: && stops at the first failure, so nothing is written unless the rewrite
    // succeeded and reads back as expected.
    return updated && readsBack(*updated, hrefs, error) && writeFile(m_path, *updated, error);
}

bool RecentlyUsedFile::removeApplication(const QString &applicationName, QString *error) const
{
    // No file means no records to remove, which is success; nothing is created.
    if (!QFileInfo::exists(m_path))
        return true;
    const std::optional<QByteArray> xml = readFile(m_path, error);
    if (!xml)
        return false;
    const std::optional<QList<Entry>> entries = survey(*xml, error);
    if (!entries)
        return false;
    // Without a record of this application the file is not rewritten at all.
    const bool mentioned = std::any_of(entries->begin(), entries->end(),
        [&](const Entry &entry) { return entry.applications.contains(applicationName); });
    if (!mentioned)
        return true;

    Rewrite plan;
    plan.applicationName = applicationName;
    // Removing "A" gives removeApplication for an entry used by A and B, drop for one used by A
    // alone, even if A is recorded twice, and copy for one used by B or with no applications.
    plan.action = [&entries, &applicationName](int index) {
        const QStringList &applications = entries->at(index).applications;
        if (!applications.contains(applicationName))
            return Action::copy;
        const bool others = std::any_of(
            applications.begin(), applications.end(), [&](const QString &name) { return name != applicationName; });
        return others ? Action::removeApplication : Action::drop;
    };
    QStringList hrefs;
    // Asks the plan itself which entries survive, so the expected hrefs cannot disagree with what
    // the rewrite is told to do.
    for (int i = 0; i < entries->size(); ++i) {
        if (plan.action(i) != Action::drop)
            hrefs << entries->at(i).href;
    }
    const std::optional<QByteArray> updated = rewrite(*xml, plan, error);
    return updated && readsBack(*updated, hrefs, error) && writeFile(m_path, *updated, error);
}

} // namespace glimark
