/*
 * Puts the ExportPanels interface on screen with Qt dialogs: one for exporting an image, one for
 * placing a document package, and a warning box. Each call blocks in exec() until the user is done
 * and then hands back plain values, with nullopt for a cancelled panel. Nothing is written here;
 * the caller acts on the returned path. The dialogs take the active window as parent.
 */
#include "Sharing/ExportPanels.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "Document/GlimarkDocument.h"
#include "Sharing/ExportSavePanel.h"
#include "Sharing/SaveOptionsAccessory.h"
#include "Platform/Settings.h"

namespace glimark {

namespace {

// The texts of this file, under the "ExportPanels" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ExportPanels)
};

QString startFolder(const QString &requested)
{
    if (!requested.isEmpty())
        return requested;
    // Qt's dialog would otherwise start in the working folder, which means nothing to the user.
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

// A package is a folder, which Qt's dialog would open rather than choose, so ".glimark" names are
// taken here, with the question before replacing an existing one.
class DocumentSavePanel : public QFileDialog
{
public:
    explicit DocumentSavePanel(QWidget *parent)
        : QFileDialog(parent)
    {
        // The choice is made in accept() below, which relies on the behaviour of Qt's own dialog
        // rather than the platform's.
        setOption(QFileDialog::DontUseNativeDialog, true);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setWindowTitle(Text::tr("Save as Document"));
        setNameFilter(Text::tr("Glimark Document (*.%1)").arg(GlimarkDocument::fileExtension()));
        setDefaultSuffix(GlimarkDocument::fileExtension());
    }

    // Empty until accept() has settled on a path, which is how chooseDocument() tells a real
    // choice from a dialog closed another way.
    QString chosenPath() const { return m_chosen; }

    // Sorts out what the user typed or selected: an ordinary folder is entered, anything else
    // becomes a package path. The order matters, because testing for a folder after adding the
    // suffix would turn "Pictures" into "Pictures.glimark" instead of opening it.
    void accept() override
    {
        const QStringList files = selectedFiles();
        if (files.size() != 1) {
            QFileDialog::accept();
            return;
        }
        QString path = files.first();
        const QFileInfo typed(path);
        if (typed.isDir() && typed.suffix().compare(GlimarkDocument::fileExtension(), Qt::CaseInsensitive) != 0) {
            QFileDialog::accept(); // an ordinary folder: go into it
            return;
        }
        // The default suffix helps only names without one, so other suffixes are handled here:
        // "Shot.png" becomes "Shot.png.glimark". "Shot.GLIMARK" is kept, as case is ignored.
        if (typed.suffix().compare(GlimarkDocument::fileExtension(), Qt::CaseInsensitive) != 0)
            path += u'.' + GlimarkDocument::fileExtension();
        const QFileInfo target(path);
        // exists() follows links and is false for a dangling one, so links are tested separately
        // to ask about them too.
        if (target.exists() || target.isSymLink()) {
            const QMessageBox::StandardButton answer = QMessageBox::warning(this, windowTitle(),
                Text::tr("%1 already exists.\nDo you want to replace it?").arg(target.fileName()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            // Anything but Yes, including closing the box, returns to the open panel so another
            // name can be chosen. No is the default button, so pressing Enter does not replace a
            // document.
            if (answer != QMessageBox::Yes)
                return;
        }
        m_chosen = path;
        // Closes through QDialog directly, since QFileDialog::accept() would enter an existing
        // package folder instead of choosing it. The path must be stored before this.
        QDialog::done(QDialog::Accepted);
    }

private:
    QString m_chosen;
};

class DialogExportPanels final : public ExportPanels
{
public:
    explicit DialogExportPanels(Settings &settings)
        : m_settings(settings)
    { }

    std::optional<ExportPanelChoice> chooseExport(const ExportPanelRequest &request) override
    {
        ExportSavePanel panel(request.format, request.offersDocument, m_settings, QApplication::activeWindow());
        panel.setDirectory(startFolder(request.folder));
        panel.setNameFieldText(request.name);
        if (panel.exec() != QDialog::Accepted)
            return std::nullopt;
        const QStringList files = panel.selectedFiles();
        if (files.isEmpty() || files.first().isEmpty())
            return std::nullopt;
        // The options are read after exec(), when they hold the user's final settings, and while
        // the panel still exists.
        const SaveOptionsAccessory *options = panel.accessory();
        return ExportPanelChoice { files.first(), options->format(), options->quality(), options->savesDocument() };
    }

    std::optional<QString> chooseDocument(const QString &folder, const QString &name) override
    {
        DocumentSavePanel panel(QApplication::activeWindow());
        // The folder is set first, so the bare name is proposed inside it.
        panel.setDirectory(startFolder(folder));
        panel.selectFile(name);
        if (panel.exec() != QDialog::Accepted || panel.chosenPath().isEmpty())
            return std::nullopt;
        return panel.chosenPath();
    }

    // The title becomes the main text of the box, because the window title shows the application's
    // name. The call returns only once the box is closed.
    void alert(const QString &title, const QString &informative) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QApplication::applicationDisplayName());
        box.setText(title);
        box.setInformativeText(informative);
        box.addButton(Text::tr("OK"), QMessageBox::AcceptRole);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }

private:
    // Handed to every export panel, so it must outlive this object.
    Settings &m_settings;
};

} // namespace

// The caller owns the result, and the settings must stay alive as long as it does.
std::unique_ptr<ExportPanels> ExportPanels::createDialogs(Settings &settings)
{
    return std::make_unique<DialogExportPanels>(settings);
}

} // namespace glimark
