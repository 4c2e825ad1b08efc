/*
 * Exercises Settings through plain string keys on a real INI file. Most tests write in an inner
 * scope, call sync() and let that object go, then open a second one on the same path to see what
 * reached the file; others write the INI text by hand first. The stored readers give an empty
 * optional for a missing or unreadable value, while the plain ones go on to a default. One test
 * starts this same program again as a child process to read a file back.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "Platform/Settings.h"

using glimark::Settings;

namespace {

enum class Fruit { apple, pear };

// Matches the exact text only; other text gives nullopt, which leaves the choice of a fallback to
// enumValue.
std::optional<Fruit> fruitFromRaw(const QString &raw)
{
    if (raw == u"apple")
        return Fruit::apple;
    if (raw == u"pear")
        return Fruit::pear;
    return std::nullopt;
}

// GoogleTest builds a new fixture for each test, so each gets its own empty directory, removed
// again with the fixture.
class SettingsTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("test.conf")); }

    // Writes raw INI text, as an older version or a hand edit would leave it.
    void writeFile(const QByteArray &text)
    {
        // WriteOnly truncates, so the text replaces the whole file. The file is closed on return,
        // before a test opens Settings on it. A failed ASSERT here leaves only this helper, not
        // the calling test.
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QTemporaryDir m_dir;
};

TEST_F(SettingsTest, RegisteredDefaults_AreNeverWrittenToTheFile)
{
    {
        Settings s(path());
        s.registerDefaults({ { QStringLiteral("showOptionsBar"), true }, { QStringLiteral("lineWidth"), 4.0 } });
        EXPECT_TRUE(s.boolValue(QStringLiteral("showOptionsBar")));
        EXPECT_DOUBLE_EQ(s.doubleValue(QStringLiteral("lineWidth")), 4.0);
        // The value can be read but doesn't count as stored: isStored tells a default from
        // something the file holds.
        EXPECT_FALSE(s.isStored(QStringLiteral("showOptionsBar")));
        s.sync();
    }
    Settings reread(path());
    EXPECT_FALSE(reread.isStored(QStringLiteral("showOptionsBar")));
    EXPECT_FALSE(reread.isStored(QStringLiteral("lineWidth")));
}

TEST_F(SettingsTest, ValuesSurviveAReloadWithTheirTypes)
{
    {
        Settings s(path());
        s.setValue(QStringLiteral("flag"), true);
        s.setValue(QStringLiteral("width"), 2.5);
        s.setValue(QStringLiteral("count"), 12);
        s.setValue(QStringLiteral("name"), QStringLiteral("Shot"));
        s.setValue(QStringLiteral("list"), QStringList { QStringLiteral("a"), QStringLiteral("b") });
        s.sync();
    }
    Settings s(path());
    EXPECT_EQ(s.storedBool(QStringLiteral("flag")), true);
    EXPECT_EQ(s.storedDouble(QStringLiteral("width")), 2.5);
    EXPECT_EQ(s.storedInt(QStringLiteral("count")), 12);
    EXPECT_EQ(s.storedString(QStringLiteral("name")), QStringLiteral("Shot"));
    EXPECT_EQ(s.storedStringList(QStringLiteral("list")), (QStringList { QStringLiteral("a"), QStringLiteral("b") }));
}

TEST_F(SettingsTest, ValuesOfTheWrongType_ReadAsAbsent)
{
    // None of these reads as the type it is asked for: 1.5 isn't a whole number, and nan and inf
    // are refused although they parse as doubles.
    writeFile("[General]\nwidth=abc\nflag=maybe\ncount=1.5\nnan=nan\ninf=inf\n");
    Settings s(path());
    s.registerDefault(QStringLiteral("width"), 3.0);
    EXPECT_EQ(s.storedDouble(QStringLiteral("width")), std::nullopt);
    EXPECT_DOUBLE_EQ(s.doubleValue(QStringLiteral("width")), 3.0);
    EXPECT_EQ(s.storedBool(QStringLiteral("flag")), std::nullopt);
    // No default is registered for flag, so the one passed in the call is used.
    EXPECT_TRUE(s.boolValue(QStringLiteral("flag"), true));
    EXPECT_EQ(s.storedInt(QStringLiteral("count")), std::nullopt);
    EXPECT_EQ(s.storedDouble(QStringLiteral("nan")), std::nullopt);
    EXPECT_EQ(s.storedDouble(QStringLiteral("inf")), std::nullopt);
    // Being stored and being readable are separate: the key is there even though storedDouble
    // gives nothing.
    EXPECT_TRUE(s.isStored(QStringLiteral("width")));
}

TEST_F(SettingsTest, HandEditedWords_ReadAsTheirValues)
{
    writeFile("[General]\nflag=yes\noff=No\ncount=3.0\nwidth=3.0\n");
    Settings s(path());
    EXPECT_EQ(s.storedBool(QStringLiteral("flag")), true);
    EXPECT_EQ(s.storedBool(QStringLiteral("off")), false);
    // A whole number written with a decimal point still counts as an int, unlike the 1.5 of the
    // test above.
    EXPECT_EQ(s.storedInt(QStringLiteral("count")), 3);
    EXPECT_EQ(s.storedDouble(QStringLiteral("width")), 3.0);
}

// Run by ListOfOneEntry_ReadsBackInAFreshProcess in a process of its own; skipped otherwise.
TEST(SettingsChild, ReadsTheListItWasGiven)
{
    const QString file = qEnvironmentVariable("GLIMARK_SETTINGS_CHILD_FILE");
    if (file.isEmpty())
        GTEST_SKIP() << "runs only as the child of another test";
    Settings s(file);
    EXPECT_EQ(s.storedStringList(QStringLiteral("recent")), QStringList { QStringLiteral("/home/me/Shot 1.glimark") });
}

TEST_F(SettingsTest, ListOfOneEntry_ReadsBackInAFreshProcess)
{
    {
        Settings s(path());
        s.setValue(QStringLiteral("recent"), QStringList { QStringLiteral("/home/me/Shot 1.glimark") });
        s.sync();
    }
    // Another process has no cache of what this one wrote: it reads the file as written.
    QProcess child;
    // setProcessEnvironment replaces the child's whole environment, so the variable is added to a
    // copy of this one's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("GLIMARK_SETTINGS_CHILD_FILE"), path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_filter=SettingsChild.ReadsTheListItWasGiven") });
    // False if the child didn't start or is still running after 60 seconds.
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // The exit code alone proves little: it is also 0 when the child test is skipped or the filter
    // matches nothing. Only a test that really ran gives this line.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

TEST_F(SettingsTest, FileIsForItsOwnerOnly)
{
    {
        Settings s(path());
        s.setValue(QStringLiteral("name"), QStringLiteral("Shot"));
        s.sync();
    }
    // Masks the group and other bits of QFileDevice::Permissions, leaving out the owner's; none of
    // them may be set.
    EXPECT_EQ(QFile::permissions(path()) & 0x0077, QFileDevice::Permissions());
    // A file left readable by others is narrowed when next used.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::Permissions(0x6644)));
    Settings again(path());
    again.setValue(QStringLiteral("name"), QStringLiteral("Other"));
    again.sync();
    EXPECT_EQ(QFile::permissions(path()) & 0x0077, QFileDevice::Permissions());
    EXPECT_EQ(again.storedString(QStringLiteral("name")), QStringLiteral("Other"));
}

TEST_F(SettingsTest, EnumsAreStoredAsRawStrings_AndUnknownTextFallsBack)
{
    Settings s(path());
    EXPECT_EQ(s.enumValue(QStringLiteral("fruit"), Fruit::apple, fruitFromRaw), Fruit::apple);
    s.registerDefault(QStringLiteral("fruit"), QStringLiteral("pear"));
    // Nothing is stored yet, so the registered pear wins over the apple passed in the call.
    EXPECT_EQ(s.enumValue(QStringLiteral("fruit"), Fruit::apple, fruitFromRaw), Fruit::pear);
    s.setValue(QStringLiteral("fruit"), QStringLiteral("apple"));
    EXPECT_EQ(s.enumValue(QStringLiteral("fruit"), Fruit::pear, fruitFromRaw), Fruit::apple);
    s.setValue(QStringLiteral("fruit"), QStringLiteral("banana"));
    // The unknown text is passed over for the registered pear, again not for the argument.
    EXPECT_EQ(s.enumValue(QStringLiteral("fruit"), Fruit::apple, fruitFromRaw), Fruit::pear);
}

TEST_F(SettingsTest, StructuredSettingsRoundTripAsJsonText)
{
    {
        Settings s(path());
        s.setJson(QStringLiteral("frameStyle"), QJsonDocument(QJsonObject { { QStringLiteral("padding"), 48 } }));
        s.sync();
    }
    Settings s(path());
    auto doc = s.jsonValue(QStringLiteral("frameStyle"));
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->object().value(QStringLiteral("padding")).toInt(), 48);

    writeFile("[General]\nframeStyle=\"{not json\"\n");
    Settings broken(path());
    // Text that doesn't parse gives no document at all, not an empty one.
    EXPECT_EQ(broken.jsonValue(QStringLiteral("frameStyle")), std::nullopt);
}

TEST_F(SettingsTest, ObserversHearOnlyTheirKey)
{
    Settings s(path());
    QObject context;
    int widthChanges = 0;
    s.observe(QStringLiteral("width"), &context, [&] { ++widthChanges; });
    s.setValue(QStringLiteral("width"), 3);
    s.setValue(QStringLiteral("other"), 1);
    s.remove(QStringLiteral("width"));
    // One call for setting width and one for removing it; other adds none. No events are processed
    // in between, so the observer must be called directly.
    EXPECT_EQ(widthChanges, 2);
}

} // namespace
