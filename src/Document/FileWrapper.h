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

    // Loads the item at `path` wholly into memory: a regular file, or a folder with every regular
    // file and folder inside it. Symbolic links below the top item, sockets, pipes and devices are
    // left out, so a package can neither loop nor block the reader. The top item takes the last
    // component of `path` as its name.
    static std::optional<FileWrapper> read(const QString &path, QString *error = nullptr);

    const QString &name() const { return m_name; }
    bool isFolder() const { return m_isFolder; }
    bool isFile() const { return !m_isFolder; }
    const QByteArray &contents() const { return m_contents; }
    const std::vector<FileWrapper> &children() const { return m_children; }

    // The direct child called `name` (names are case-sensitive), or null.
    const FileWrapper *child(const QString &name) const;
    // Adds or replaces the child of the same name. Only meaningful on a folder.
    void setChild(FileWrapper child);

    // A name that is safe to create inside a folder: not empty, not "." or "..", no '/' or NUL.
    static bool isValidName(const QString &name);

private:
    QString m_name;
    bool m_isFolder = false;
    QByteArray m_contents;
    std::vector<FileWrapper> m_children;
};

} // namespace glimark
