#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

namespace glimark {

// An in-memory file tree: a file node holds bytes, a folder node holds named children. Document
// packages are assembled and read as such trees, so nothing is read from disk lazily.
class FileWrapper
{
public:
    static FileWrapper file(const QString &name, const QByteArray &contents);
    static FileWrapper folder(const QString &name, std::vector<FileWrapper> children = {});

    // An entry to read from a folder: its path inside the folder ('/' between names) and the
    // most bytes it may hold.
    struct Entry
    {
        QString path;
        qint64 maxBytes = 0;
    };
    // Why read() failed: the system's error number and the item it concerns. An entry larger
    // than its limit fails with EFBIG.
    struct ReadFailure
    {
        int error = 0;
        QString path;
    };

    // Reads the named entries of the folder at `path` and nothing else, so stray content costs
    // nothing. The top item may be a link the user named; links below it, and entries that are
    // not regular files (pipes, sockets, devices), count as absent, as do missing entries. A
    // top item that is not a folder reads as an empty file. The result takes the last component
    // of `path` as its name.
    static std::optional<FileWrapper> read(
        const QString &path, const std::vector<Entry> &entries, ReadFailure *failure = nullptr);

    const QString &name() const { return m_name; }
    bool isFolder() const { return m_isFolder; }
    bool isFile() const { return !m_isFolder; }
    const QByteArray &contents() const { return m_contents; }
    const std::vector<FileWrapper> &children() const { return m_children; }

    // The direct child called `name` (names are case-sensitive), or null.
    const FileWrapper *child(const QString &name) const;
    // Adds or replaces the child of the same name. Only meaningful on a folder.
    void setChild(FileWrapper child);
    // Puts `contents` at `path` ('/' between names), making the folders on the way.
    void setFile(const QString &path, const QByteArray &contents);

    // A name that is safe to create inside a folder: not empty, not "." or "..", no '/' or NUL.
    static bool isValidName(const QString &name);

private:
    QString m_name;
    bool m_isFolder = false;
    QByteArray m_contents;
    std::vector<FileWrapper> m_children;
};

} // namespace glimark
