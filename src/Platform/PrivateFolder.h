#pragma once

#include <optional>

#include <QString>

namespace glimark {

// Folders for temporary files that only this user may read: under the desktop's private runtime
// folder when it has one, else in the cache folder. Never a fixed name in the shared /tmp, where
// another user could have made the folder first.
class PrivateFolder
{
public:
    PrivateFolder() = delete;

    // "$XDG_RUNTIME_DIR/glimark" when that variable names an existing folder that belongs to this
    // user and that nobody else may enter; otherwise "glimark" in the user's cache folder.
    static QString base();

    // "<base>/<name>", made with mode 0700 (together with the base) when missing. An existing
    // folder must be a real folder of this user; it is narrowed to mode 0700 when it was wider.
    // Nothing, with `error` set, when the folder cannot be made safe. `name` is one path component.
    static std::optional<QString> ensure(const QString &name, QString *error = nullptr);

    // Makes the folder `path` and each missing folder above it with mode 0700, whatever the umask:
    // the desktop's folders for settings, data and caches are private to their user when we are the
    // first to make them, and so is what we keep in them. Folders that exist are left as they are.
    // False when a folder could not be made or the path leads through something that is not one.
    static bool makePath(const QString &path);
};

} // namespace glimark
