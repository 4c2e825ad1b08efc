#pragma once

#include <QByteArray>
#include <QString>

namespace glimark {

// Writes `bytes` as the file at `path` in one step: a hidden file beside it is written, synced
// and renamed over it, so `path` holds the old contents or the new ones and never a part. An
// existing file keeps its permission bits, and a link at `path` is written through to its
// target. On failure nothing of the attempt stays behind and `error` receives the system's
// error number (errno).
bool writeFileAtomically(const QString &path, const QByteArray &bytes, int *error = nullptr);

// The same, for contents that come in pieces: the file appears at its path only on commit(), and
// an attempt that is never committed leaves nothing behind. Data handed to write() starts on its
// way to the disk at once, so that the final sync has little left to wait for.
class AtomicFileWriter
{
public:
    explicit AtomicFileWriter(const QString &path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    // Creates the hidden file. False (see error()) when it cannot be made.
    bool open();
    bool write(const char *data, qint64 size);
    // Syncs the file and puts it in place.
    bool commit();
    // The system's error number of the first failure.
    int error() const { return m_error; }

private:
    bool fail(int code);
    void discard();

    QString m_path;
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
