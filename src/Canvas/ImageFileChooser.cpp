#include "Canvas/ImageFileChooser.h"

#include <QCoreApplication>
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

private:
    QPointer<QWidget> m_window;
};

} // namespace

std::shared_ptr<ImageFileChooser> ImageFileChooser::openPanel(QWidget *window)
{
    return std::make_shared<OpenPanelChooser>(window);
}

} // namespace glimark
