/*
 * Lets the user pick an image in a modal open panel and reports a refused one in a warning box.
 * Callers hold the chooser through its interface as a shared pointer. It keeps only a guarded
 * pointer to a widget and looks up that widget's top-level window at each call, so a dialog opened
 * after the widget is gone simply has no parent.
 */
#include "Canvas/ImageFileChooser.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "Options/ImageOpenPanel.h"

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
        const QStringList files = ImageOpenPanel::choose(m_window ? m_window->window() : nullptr,
            QCoreApplication::translate("ImageFileChooser", "Choose an image"), false);
        return files.isEmpty() ? QString() : files.constFirst();
    }

    void refuseImage(const QString &message, const QString &informative) override
    {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), message, QMessageBox::NoButton,
            m_window ? m_window->window() : nullptr);
        box.addButton(QCoreApplication::translate("ImageFileChooser", "OK"), QMessageBox::AcceptRole);
        box.setInformativeText(informative);
        box.setWindowModality(Qt::WindowModal);
        box.exec();
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

QString ImageFileChooser::placedImagesTooLargeText()
{
    // Integer division drops any fraction of a megabyte, so the figure shown never exceeds the
    // real limit; %L1 writes it with the locale's digits and separators.
    return QCoreApplication::translate(
        "ImageFileChooser", "The images placed in one document can take at most %L1 MB together.")
        .arg(kMaxPlacedImageBytes / (1024 * 1024));
}

QString ImageFileChooser::refusedTitle()
{
    return QCoreApplication::translate("ImageFileChooser", "Couldn't place the image");
}

std::shared_ptr<ImageFileChooser> ImageFileChooser::openPanel(QWidget *window)
{
    return std::make_shared<OpenPanelChooser>(window);
}

} // namespace glimark
