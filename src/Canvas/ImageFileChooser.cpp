#include "Canvas/ImageFileChooser.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPointer>
#include <QWidget>

namespace glimark {

namespace {

class OpenPanelChooser final : public ImageFileChooser
{
public:
    explicit OpenPanelChooser(QWidget *window)
        : m_window(window)
    { }

    QString chooseImageFile() override
    {
        QWidget *parent = m_window ? m_window->window() : nullptr;
        if (parent) {
            parent->raise();
            parent->activateWindow();
        }
        QFileDialog dialog(parent, QCoreApplication::translate("ImageFileChooser", "Choose an image"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        QStringList types;
        for (const QByteArray &type : QImageReader::supportedMimeTypes())
            types << QString::fromLatin1(type);
        dialog.setMimeTypeFilters(types);
        // One filter that accepts every readable image, chosen up front.
        const QMimeDatabase database;
        QStringList patterns;
        for (const QString &type : std::as_const(types))
            patterns << database.mimeTypeForName(type).globPatterns();
        patterns.removeDuplicates();
        const QString allImages
            = QCoreApplication::translate("ImageFileChooser", "Images (%1)").arg(patterns.join(QLatin1Char(' ')));
        dialog.setNameFilters(QStringList { allImages });
        dialog.selectNameFilter(allImages);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

std::shared_ptr<ImageFileChooser> ImageFileChooser::openPanel(QWidget *window)
{
    return std::make_shared<OpenPanelChooser>(window);
}

} // namespace glimark
