/*
 * Keeps a save dialog's name filter, default suffix and proposed file name in step with the chosen
 * image format. The options widget below the file list holds that format: its signal leads to a
 * new filter and a renamed proposal, and accept() reads it again to complete the typed name. One
 * helper supplies the extensions for both the filter and the check on confirming.
 */
#include "Sharing/ExportSavePanel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QMimeDatabase>

#include "Sharing/SaveOptionsAccessory.h"

namespace glimark {

namespace {

// The format's own extension comes first and is there even when the MIME database knows no
// suffixes; the database adds other spellings.
QStringList extensionsOf(ExportFormat format)
{
    QStringList extensions { ext(format) };
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeType(format));
    for (const QString &suffix : type.suffixes()) {
        if (!extensions.contains(suffix, Qt::CaseInsensitive))
            extensions.append(suffix);
    }
    return extensions;
}

QString localizedScreenshot()
{
    return QCoreApplication::translate("ExportService", "Screenshot");
}

} // namespace

ExportSavePanel::ExportSavePanel(ExportFormat format, bool offersDocument, Settings &settings, QWidget *parent)
    : QFileDialog(parent)
{
    // Only Qt's own dialog can hold the options below the file list.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setWindowTitle(tr("Export Image"));

    m_accessory = new SaveOptionsAccessory(format, offersDocument, settings, this);
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(m_accessory, grid->rowCount(), 0, 1, grid->columnCount());
    else if (layout())
        layout()->addWidget(m_accessory);
    connect(m_accessory, &SaveOptionsAccessory::formatChanged, this, &ExportSavePanel::onFormatChanged);

    // Found by the object name Qt gives the line edit in its own dialog. If the lookup fails the
    // pointer stays null, and the name field methods work through the selected file instead.
    m_nameField = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    applyFilter(format);
}

QString ExportSavePanel::nameFieldText() const
{
    if (m_nameField)
        return m_nameField->text();
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : QFileInfo(files.first()).fileName();
}

void ExportSavePanel::setNameFieldText(const QString &name)
{
    if (m_nameField)
        m_nameField->setText(name);
    else
        selectFile(name);
}

QString ExportSavePanel::withExtension(const QString &path, ExportFormat format)
{
    const QString suffix = QFileInfo(path).suffix();
    if (!suffix.isEmpty() && extensionsOf(format).contains(suffix, Qt::CaseInsensitive))
        return path;
    // A foreign suffix is kept, not replaced: "shot.txt" saved as PNG becomes "shot.txt.png".
    return path + u'.' + ext(format);
}

QString ExportSavePanel::baseName(const QString &name)
{
    const QString fileName = QFileInfo(name).fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A leading dot doesn't start an extension: ".hidden" stays whole, while "a.b.png" gives
    // "a.b".
    return dot > 0 ? fileName.left(dot) : fileName;
}

void ExportSavePanel::applyFilter(ExportFormat format)
{
    QStringList patterns;
    for (const QString &extension : extensionsOf(format))
        patterns.append(QStringLiteral("*.") + extension);
    setNameFilter(QStringLiteral("%1 (%2)").arg(label(format), patterns.join(u' ')));
    setDefaultSuffix(ext(format));
}

void ExportSavePanel::onFormatChanged(ExportFormat format)
{
    applyFilter(format);
    QString base = baseName(nameFieldText());
    if (base.isEmpty())
        base = localizedScreenshot();
    setNameFieldText(base + u'.' + ext(format));
}

void ExportSavePanel::accept()
{
    // A typed folder is entered, as the dialog always does; any other name gets the extension of
    // the chosen format before the dialog checks whether it would replace a file.
    const QStringList files = selectedFiles();
    if (files.size() == 1 && !nameFieldText().isEmpty() && !QFileInfo(files.first()).isDir()) {
        const QString forced = withExtension(files.first(), m_accessory->format());
        // Only the added tail goes into the field, so a path typed there keeps the form the user
        // gave it.
        if (forced != files.first())
            setNameFieldText(nameFieldText() + forced.mid(files.first().size()));
    }
    QFileDialog::accept();
}

} // namespace glimark
