/*
 * Checks where private folders are placed and that they are open to their owner alone. The tests
 * change real modes, links, the umask and XDG_RUNTIME_DIR, then read the modes back from the file
 * system. They cover the choice between the runtime folder and the cache, the narrowing of folders
 * that were widened, and the refusal of links, of unsuitable names and of paths that run through a
 * file.
 */
#include "Platform/PrivateFolder.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace glimark {
namespace {

// Uses lstat, so a link is reported as itself and not as its target. A failure gives 0, which
// matches none of the modes expected here. The mask keeps the set-id and sticky bits too, so a
// stray one would fail a comparison with 0700.
mode_t modeOf(const QString &path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

// Points XDG_RUNTIME_DIR elsewhere for one test and puts it back afterwards.
class RuntimeDir
{
public:
    explicit RuntimeDir(const QByteArray &value)
        : m_previous(qgetenv("XDG_RUNTIME_DIR"))
    {
        // A null value unsets the variable, whereas an empty but non-null one would set it to an
        // empty string.
        if (value.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", value);
    }
    ~RuntimeDir() { qputenv("XDG_RUNTIME_DIR", m_previous); }

private:
    QByteArray m_previous;
};

QString cacheBase()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/glimark");
}

TEST(PrivateFolder, UsesTheRuntimeFolderOnlyWhenItIsPrivate)
{
    QTemporaryDir dir;
    const QString runtime = dir.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    struct Case
    {
        mode_t mode;
        bool usesRuntime;
    };
    // Read access for the group, 0750, is already enough to turn the runtime folder down in favour
    // of the cache.
    for (const Case &c : { Case { 0700, true }, Case { 0750, false }, Case { 0777, false } }) {
        ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), c.mode), 0);
        const RuntimeDir env(QFile::encodeName(runtime));
        EXPECT_EQ(PrivateFolder::base(), c.usesRuntime ? runtime + QStringLiteral("/glimark") : cacheBase())
            << std::oct << c.mode;
    }
    const RuntimeDir unset { QByteArray() };
    EXPECT_EQ(PrivateFolder::base(), cacheBase());
    // A relative path is not accepted as a runtime folder. The two guards are undone in reverse
    // order, so `unset`, destroyed last, puts back the value from before both.
    const RuntimeDir relative("run");
    EXPECT_EQ(PrivateFolder::base(), cacheBase());
}

TEST(PrivateFolder, MakesFoldersPrivate_AndNarrowsOnesThatWereWidened)
{
    const std::optional<QString> folder = PrivateFolder::ensure(QStringLiteral("Widened"));
    ASSERT_TRUE(folder);
    EXPECT_EQ(modeOf(*folder), 0700u);
    EXPECT_EQ(modeOf(PrivateFolder::base()), 0700u);

    // Opened to everyone behind the class's back: the second call must return the same path and
    // bring the mode back to 0700.
    ASSERT_EQ(::chmod(QFile::encodeName(*folder).constData(), 0777), 0);
    EXPECT_EQ(PrivateFolder::ensure(QStringLiteral("Widened")), folder);
    EXPECT_EQ(modeOf(*folder), 0700u);
}

TEST(PrivateFolder, RefusesALinkInPlaceOfTheFolder)
{
    QTemporaryDir elsewhere;
    // A temporary folder starts out as 0700; at 0755 a mode change made through the link would
    // show in the check below.
    ASSERT_TRUE(::chmod(QFile::encodeName(elsewhere.path()).constData(), 0755) == 0);
    // Makes the base folder exist, since the link is created inside it.
    ASSERT_TRUE(PrivateFolder::ensure(QStringLiteral("Probe")));
    const QString link = PrivateFolder::base() + QStringLiteral("/Linked");
    ASSERT_TRUE(QFile::link(elsewhere.path(), link));

    QString error;
    EXPECT_FALSE(PrivateFolder::ensure(QStringLiteral("Linked"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(modeOf(elsewhere.path()), 0755u) << "the link's target is left alone";
    // The base folder outlives the test, and a link left there would make QFile::link fail on the
    // next run.
    QFile::remove(link);
}

TEST(PrivateFolder, RefusesNamesThatAreNotOneComponent)
{
    for (const QString &name : { QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("a/b") })
        EXPECT_FALSE(PrivateFolder::ensure(name)) << name.toStdString();
}

// Folders are made private whatever the umask; folders that were there keep their modes, and a
// path through a file is refused rather than half made.
TEST(PrivateFolder, MakePath_MakesEveryMissingFolderPrivate_UnderAnyUmask)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(existing));
    ASSERT_EQ(::chmod(QFile::encodeName(existing).constData(), 0755), 0);
    QFile file(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // A umask of 0 takes no permission bits away, so the 0700 found below has to come from
    // makePath itself. The umask belongs to the whole process, so the results are kept in
    // variables and it is restored before any of them is checked.
    const mode_t previous = ::umask(0);
    const bool made = PrivateFolder::makePath(existing + QStringLiteral("/config/glimark"));
    // Asking again for a path that is already there must succeed as well.
    const bool again = PrivateFolder::makePath(existing + QStringLiteral("/config/glimark"));
    const bool throughFile = PrivateFolder::makePath(file.fileName() + QStringLiteral("/below"));
    ::umask(previous);

    EXPECT_TRUE(made);
    EXPECT_TRUE(again);
    EXPECT_FALSE(throughFile);
    EXPECT_EQ(modeOf(existing), mode_t(0755));
    EXPECT_EQ(modeOf(existing + QStringLiteral("/config")), mode_t(0700));
    EXPECT_EQ(modeOf(existing + QStringLiteral("/config/glimark")), mode_t(0700));
}

} // namespace
} // namespace glimark
