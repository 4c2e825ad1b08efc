#pragma once

#include <QString>

namespace glimark {

// What the program was doing when the system refused: the same errno reads differently when
// opening and when saving.
enum class FileOperation { read, write };

// A translated sentence for a user that names the item and says what went wrong, for a system
// error number (errno). A full disk, missing permission and a read-only disk get their own
// wording; anything else names the system's reason.
QString describeFileError(int error, FileOperation operation, const QString &path);

} // namespace glimark
