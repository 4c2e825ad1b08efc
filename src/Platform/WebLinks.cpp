/*
 * Opens an address through the desktop and, on failure, words a message that names the address.
 */
#include "Platform/WebLinks.h"

#include <QCoreApplication>
#include <QDesktopServices>

#include "Platform/ReadableText.h"

namespace glimark::WebLinks {

bool open(const QUrl &url, QString *error)
{
    // An invalid address is not passed on; it ends in the same message.
    if (url.isValid() && QDesktopServices::openUrl(url))
        return true;
    if (error) {
        *error = QCoreApplication::translate("WebLinks",
            "No web browser could be started to open “%1”. Install or set up a default browser, or copy the "
            "address into one.")
                     .arg(readableText(url.toDisplayString()));
    }
    return false;
}

} // namespace glimark::WebLinks
