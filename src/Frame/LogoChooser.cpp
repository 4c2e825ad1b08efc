/*
 * Lets the user pick an image file and turns it into the logo bytes that FrameSettings::importLogo
 * returns. chooseLogo takes the picking and the failure message as callables, so the flow itself
 * opens no window; openPanel and failureAlert are the dialog versions of those two steps.
 */
#include "Frame/LogoChooser.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeDatabase>

#include "Frame/FrameSettings.h"

namespace glimark {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LogoChooser", text);
}

} // namespace

std::optional<QByteArray> LogoChooser::chooseLogo(
    QWidget *parent, const PickFile &pickFile, const ShowFailure &showFailure)
{
    // An empty path means nothing was picked and ends quietly. The caller gets nullopt both here
    // and after a failed import, but only the failed import shows a message.
    const QString path = pickFile(parent);
    if (path.isEmpty())
        return std::nullopt;
    std::optional<QByteArray> logo = FrameSettings::importLogo(path);
    if (!logo)
        showFailure(parent);
    return logo;
}

QString LogoChooser::openPanel(QWidget *parent)
{
    QFileDialog dialog(parent, tr("Choose an image for your watermark. Glimark keeps its own copy."));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QStringList types;
    for (const QByteArray &type : QImageReader::supportedMimeTypes())
        types << QString::fromLatin1(type);
    dialog.setMimeTypeFilters(types);
    // Pre-select every image type at once rather than the first format in the list.
    const QMimeDatabase database;
    QStringList patterns;
    for (const QString &type : std::as_const(types))
        patterns << database.mimeTypeForName(type).globPatterns();
    // Image types can share file patterns; each is listed once in the combined filter.
    patterns.removeDuplicates();
    const QString allImages = tr("Images (%1)").arg(patterns.join(QLatin1Char(' ')));
    // The combined entry must be in the dialog's list before selectNameFilter can select it by its
    // exact text.
    dialog.setNameFilters(QStringList { allImages } + dialog.nameFilters());
    dialog.selectNameFilter(allImages);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void LogoChooser::failureAlert(QWidget *parent)
{
    QMessageBox box(
        QMessageBox::Warning, QString(), tr("Couldn't use this image as a watermark"), QMessageBox::NoButton, parent);
    box.addButton(tr("OK"), QMessageBox::AcceptRole);
    box.exec();
}

} // namespace glimark
