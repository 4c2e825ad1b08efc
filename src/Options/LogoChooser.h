#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

class QWidget;

namespace glimark {

// Lets the user pick a watermark logo and makes the program's own copy of it (FrameSettings).
class LogoChooser
{
public:
    // Returns the chosen file, or an empty text when the user cancels.
    using PickFile = std::function<QString(QWidget *parent)>;
    using ShowFailure = std::function<void(QWidget *parent)>;

    LogoChooser() = delete;

    // The PNG bytes of the new logo copy; absent when the user cancels or the image cannot be
    // used, in which case the user has been told once. Tests replace the dialogs.
    static std::optional<QByteArray> chooseLogo(
        QWidget *parent, const PickFile &pickFile = openPanel, const ShowFailure &showFailure = failureAlert);

    static QString openPanel(QWidget *parent);
    static void failureAlert(QWidget *parent);
};

} // namespace glimark
