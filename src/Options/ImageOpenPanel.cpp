/*
 * Runs a modal file dialog for one or several existing images and returns the chosen paths. The
 * filters come from the MIME types Qt's image readers report at the time of the call, so the
 * formats offered follow the image plugins that are installed.
 */
#include "Options/ImageOpenPanel.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QMimeDatabase>
#include <QWidget>

namespace glimark {

QStringList ImageOpenPanel::choose(QWidget *parent, const QString &title, bool multiple)
{
    if (parent) {
        parent->raise();
        parent->activateWindow();
    }
    QFileDialog dialog(parent, title);
    dialog.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QStringList types;
    for (const QByteArray &type : QImageReader::supportedMimeTypes())
        types << QString::fromLatin1(type);
    dialog.setMimeTypeFilters(types);

    const QMimeDatabase database;
    QStringList patterns;
    for (const QString &type : std::as_const(types))
        patterns << database.mimeTypeForName(type).globPatterns();
    // Types can share a glob pattern, and each should appear once in the combined filter.
    patterns.removeDuplicates();
    const QString allImages
        = QCoreApplication::translate("ImageOpenPanel", "Images (%1)").arg(patterns.join(QLatin1Char(' ')));
    // setNameFilters() replaces the whole list, so the per-type filters made by
    // setMimeTypeFilters() are read back first and kept behind the combined one.
    dialog.setNameFilters(QStringList { allImages } + dialog.nameFilters());
    dialog.selectNameFilter(allImages);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace glimark
