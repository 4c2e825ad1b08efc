#include <QApplication>
#include <QTextStream>

#include "App/BuildInfo.h"
#include "App/Version.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("glimark"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(glimark::kProductName));
    QApplication::setApplicationVersion(glimark::shortVersion());
    QApplication::setDesktopFileName(QStringLiteral("com.quorvanta.glimark"));

    QTextStream(stdout) << glimark::generatorString() << Qt::endl;
    return 0;
}
