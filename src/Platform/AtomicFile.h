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

} // namespace glimark
