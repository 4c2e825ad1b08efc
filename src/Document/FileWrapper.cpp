#include "Document/FileWrapper.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace glimark {

namespace {

std::optional<FileWrapper> readItem(const QFileInfo &info, const QString &name, QString *error)
{
    if (info.isDir()) {
        std::vector<FileWrapper> children;
        const QFileInfoList entries
            = QDir(info.absoluteFilePath())
                  .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &entry : entries) {
            if (entry.isSymLink() || (!entry.isDir() && !entry.isFile()))
                continue;
            std::optional<FileWrapper> child = readItem(entry, entry.fileName(), error);
            if (!child)
                return std::nullopt;
            children.push_back(std::move(*child));
        }
        return FileWrapper::folder(name, std::move(children));
    }
    if (info.isFile()) {
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = file.errorString();
            return std::nullopt;
        }
        QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            if (error)
                *error = file.errorString();
            return std::nullopt;
        }
        return FileWrapper::file(name, bytes);
    }
    if (error) {
        *error = info.exists() ? QCoreApplication::translate("FileWrapper", "The item is neither a file nor a folder.")
                               : QCoreApplication::translate("FileWrapper", "The file doesn't exist.");
    }
    return std::nullopt;
}

} // namespace

FileWrapper FileWrapper::file(const QString &name, const QByteArray &contents)
{
    FileWrapper node;
    node.m_name = name;
    node.m_contents = contents;
    return node;
}

FileWrapper FileWrapper::folder(const QString &name, std::vector<FileWrapper> children)
{
    FileWrapper node;
    node.m_name = name;
    node.m_isFolder = true;
    node.m_children = std::move(children);
    return node;
}

std::optional<FileWrapper> FileWrapper::read(const QString &path, QString *error)
{
    // The top item may be a link (a package linked from elsewhere); only links inside are skipped.
    const QFileInfo info(path);
    return readItem(info, info.fileName(), error);
}

const FileWrapper *FileWrapper::child(const QString &name) const
{
    const auto it = std::find_if(
        m_children.begin(), m_children.end(), [&name](const FileWrapper &c) { return c.m_name == name; });
    return it == m_children.end() ? nullptr : &*it;
}

void FileWrapper::setChild(FileWrapper child)
{
    for (FileWrapper &existing : m_children) {
        if (existing.m_name == child.m_name) {
            existing = std::move(child);
            return;
        }
    }
    m_children.push_back(std::move(child));
}

bool FileWrapper::isValidName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(QLatin1Char('/'))
        && !name.contains(QChar(u'\0'));
}

} // namespace glimark
