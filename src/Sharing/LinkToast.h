#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>

class QTimer;
class QWidget;

namespace glimark {

// The one link panel: a small panel near the bottom of the main screen that says a link was
// copied, shows its host and offers to open it. It never takes the keyboard focus and closes
// itself after six seconds; a new panel replaces the one shown.
class LinkToast
{
public:
    static constexpr int autoCloseMilliseconds = 6000;
    static constexpr int maximumWidth = 520;

    LinkToast() = delete;

    // Shows `message` (as given) and `url`'s host. Without a screen nothing changes.
    static void show(const QString &message, const QUrl &url);
    // The panel on screen, or null.
    static QWidget *panel();
    // The text shown under the message: the host, or the whole link when it has none.
    static QString hostText(const QUrl &url);

private:
    static void close();
};

} // namespace glimark
