// Another Qt program pasting an image, as a user's would: it asks the clipboard for an image the
// way every Qt program does and writes what it got to the file named, as PNG. Exits 1 when the
// clipboard held no image.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    const QImage pasted = QGuiApplication::clipboard()->image();
    if (pasted.isNull())
        return 1;
    return pasted.save(arguments.at(1), "PNG") ? 0 : 3;
}
