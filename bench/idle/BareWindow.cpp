// The smallest Qt Widgets program that shows a window, the yardstick for the program's memory at
// idle (see idle-rss.py). It shows one label and waits until it is ended.

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("bare"));
    label.resize(200, 100);
    label.show();
    return QApplication::exec();
}
