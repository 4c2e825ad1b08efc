/*
 * Takes a watermark logo from a file pick to imported bytes. The picker and the failure alert come
 * in as functions, with the two dialogs defined here as their defaults, so the sequence of pick,
 * import and report runs with or without real windows.
 */
#include "Options/LogoChooser.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "Options/ImageOpenPanel.h"
#include "Document/FrameSettings.h"

namespace glimark {

namespace {

// The texts of this file, under the "LogoChooser" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(LogoChooser)
};

} // namespace

std::optional<QByteArray> LogoChooser::chooseLogo(
    QWidget *parent, const PickFile &pickFile, const ShowFailure &showFailure)
{
    const QString path = pickFile(parent);
    if (path.isEmpty())
        return std::nullopt;
    std::optional<QByteArray> logo = FrameSettings::importLogo(path);
    // A cancelled pick has already returned above, so the alert is shown just for a chosen file
    // that failed to import.
    if (!logo)
        showFailure(parent);
    return logo;
}

QString LogoChooser::openPanel(QWidget *parent)
{
    const QStringList files = ImageOpenPanel::choose(
        parent, Text::tr("Choose an image for your watermark. Glimark keeps its own copy."), false);
    return files.isEmpty() ? QString() : files.constFirst();
}

void LogoChooser::failureAlert(QWidget *parent)
{
    QMessageBox box(QMessageBox::Warning, QString(), Text::tr("Couldn't use this image as a watermark"),
        QMessageBox::NoButton, parent);
    box.addButton(Text::tr("OK"), QMessageBox::AcceptRole);
    box.exec();
}

} // namespace glimark
