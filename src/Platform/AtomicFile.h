#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

namespace glimark {

// Writes `bytes` as the file at `path` in one step: a hidden file beside it is written, synced
// and renamed over it, so `path` holds the old contents or the new ones and never a part. The
// hidden file is readable by its owner only until it takes its place; an existing file keeps its
// permission bits, a new one gets those of any new file, and a link at `path` is written through
// to its target. On failure nothing of the attempt stays behind and `error` receives the system's
// error number (errno).
bool writeFileAtomically(const QString &path, const QByteArray &bytes, int *error = nullptr);

// Writes `bytes` as a new file in `folder` under the first free name of `nameFor(1)`,
// `nameFor(2)`, … `nameFor(limit)`. The file is written and synced under a hidden name beside them
// (readable by its owner only, until it gets the mode of any new file just before the move) and
// then moved to its name in a way that fails when the name is taken, so a name only ever holds a
// complete file and no existing file or folder is replaced. `willTake` hears each name just
// before the move. The path taken, or none and the system's error number in `error`.
std::optional<QString> writeNewFileAtomically(const QString &folder, const std::function<QString(int n)> &nameFor,
    int limit, const QByteArray &bytes, int *error = nullptr,
    const std::function<void(const QString &name)> &willTake = {});

// The same, for contents that come in pieces: the file appears at its path only on commit(), and
// an attempt that is never committed leaves nothing behind. Data handed to write() starts on its
// way to the disk at once, so that the final sync has little left to wait for.
class AtomicFileWriter
{
public:
    explicit AtomicFileWriter(const QString &path);
    // A new file in `folder`, as writeNewFileAtomically() makes one: hidden under a name made from
    // `nameFor(1)` while it is written, then moved by commit() to the first free name of
    // `nameFor(1)` … `nameFor(limit)`, never replacing anything; `willTake` hears each name just
    // before the move.
    AtomicFileWriter(const QString &folder, std::function<QString(int n)> nameFor, int limit,
        std::function<void(const QString &name)> willTake = {});
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    // Creates the hidden file. False (see error()) when it cannot be made.
    bool open();
    bool write(const char *data, qint64 size);
    // Writes over bytes already written, from `offset` on (for formats whose header says where
    // the parts that follow it lie, known only once they are written). Nothing past the end.
    bool overwrite(qint64 offset, const char *data, qint64 size);
    // Drops what was written, for contents started over.
    bool rewind();
    // Syncs the file and puts it in place.
    bool commit();
    // Where the file is, once committed.
    const QString &path() const { return m_path; }
    // The system's error number of the first failure.
    int error() const { return m_error; }

private:
    bool fail(int code);
    void discard();
    bool moveIntoFirstFreeName();

    QString m_path;
    std::function<QString(int n)> m_nameFor; // set for a new file
    int m_limit = 0;
    std::function<void(const QString &name)> m_willTake;
    QByteArray m_target;
    QByteArray m_temporary;
    QString m_folder;
    int m_fd = -1;
    int m_error = 0;
    bool m_exists = false;
    unsigned m_mode = 0;
    qint64 m_written = 0;
    qint64 m_flushed = 0;
};

} // namespace glimark
