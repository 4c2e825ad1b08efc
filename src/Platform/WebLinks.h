#pragma once

#include <QString>
#include <QUrl>

namespace glimark::WebLinks {

// Opens a web address (or any address the desktop has an application for) in that application.
// False when none could be started, with a sentence for the user in `error`.
bool open(const QUrl &url, QString *error = nullptr);

} // namespace glimark::WebLinks
