#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "TestSupport.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

bool onlyListing(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (onlyListing(argc, argv))
        return RUN_ALL_TESTS();

    // Every test process gets its own settings, data, cache and runtime folders, so no test
    // sees another's files or the developer's own.
    QTemporaryDir home;
    for (const char *var : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME" }) {
        const QByteArray dir = (home.path() + QLatin1Char('/') + QLatin1String(var)).toLocal8Bit();
        qputenv(var, dir);
    }
    const QByteArray runtime = (home.path() + QStringLiteral("/runtime")).toLocal8Bit();
    QDir().mkpath(QString::fromLocal8Bit(runtime));
    QFile::setPermissions(
        QString::fromLocal8Bit(runtime), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("glimark"));
    QApplication::setOrganizationName(QStringLiteral("glimark"));
    // Tests on a real X server share it one after another: each leaves it as it found it.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        glimark::test::installDisplayKeeper();
    return RUN_ALL_TESTS();
}
