/*
 * Guards the settings catalogue from two sides. The first three tests work on text: they read the
 * C++ files under the source directory and compare the keys found there with those Setting::all()
 * reports, so a key declared but not listed, or written out a second time, fails here without any
 * setting being used. The remaining tests run a Settings object on a file in a temporary directory
 * and check that a typed setting falls back to the default it carries.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "Platform/Settings.h"

namespace glimark {

namespace {

const QString kSourceDir = QStringLiteral(GLIMARK_SOURCE_DIR);

// Every C++ file of src/, by path relative to src/.
QHash<QString, QString> sources()
{
    QHash<QString, QString> files;
    QDirIterator it(kSourceDir, { QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.h.in") },
        QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // A file that can't be opened is left out of the map, so looking it up later gives an
        // empty string.
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(kSourceDir).relativeFilePath(file.fileName()), QString::fromUtf8(file.readAll()));
    }
    return files;
}

QStringList catalogueKeys()
{
    QStringList keys;
    for (const SettingKey &setting : Setting::all())
        keys << setting.name();
    return keys;
}

enum class Fruit { apple, pear };

std::optional<Fruit> fruitFromRaw(const QString &raw)
{
    if (raw == u"apple")
        return Fruit::apple;
    if (raw == u"pear")
        return Fruit::pear;
    return std::nullopt;
}

} // namespace

TEST(SettingsCatalogue, ListsEveryEntryItDeclaresOnce)
{
    // A moved or renamed header comes back as an empty string, which the assertion below turns
    // into a failure before two empty lists could be compared.
    const QString header = sources().value(QStringLiteral("Platform/SettingsCatalogue.h"));
    ASSERT_FALSE(header.isEmpty());
    QStringList declared;
    // Captures the quoted third argument: X(Bool, days, "days" gives days. The arguments must be
    // parted by a comma and one space, or the entry isn't found and the lists differ.
    static const QRegularExpression entry(QStringLiteral(R"re(X\(\w+, \w+, "([^"]+)")re"));
    for (const QRegularExpressionMatch &match : entry.globalMatch(header))
        declared << match.captured(1);

    QStringList listed = catalogueKeys();
    EXPECT_EQ(QSet<QString>(listed.cbegin(), listed.cend()).size(), listed.size()) << "a key is listed twice";
    // Sorted because only the contents matter, not the order of declaration.
    listed.sort();
    declared.sort();
    EXPECT_EQ(listed, declared);
}

// A key written as a literal anywhere else is a second place to keep in step with the catalogue.
TEST(SettingsCatalogue, EachKeyIsWrittenOnceInTheSources)
{
    const QHash<QString, QString> files = sources();
    for (const QString &key : catalogueKeys()) {
        // The quotes are part of the search, so the key width isn't found inside "lineWidth".
        const QString quoted = QLatin1Char('"') + key + QLatin1Char('"');
        QStringList places;
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            // Adds the path once per occurrence, so a key written twice in the catalogue itself
            // gives two places and fails as well.
            for (qsizetype count = it.value().count(quoted); count > 0; --count)
                places << it.key();
        }
        EXPECT_EQ(places, QStringList { QStringLiteral("Platform/SettingsCatalogue.h") }) << qPrintable(key);
    }
}

TEST(SettingsCatalogue, NoSettingIsReadOrWrittenUnderALiteralKey)
{
    static const QRegularExpression literalKey(QStringLiteral(
        R"(\b(boolValue|doubleValue|intValue|stringValue|stringListValue|jsonValue|enumValue|storedBool|storedDouble|)"
        R"(storedInt|storedString|storedStringList|storedJson|isStored|registerDefaults?|observe|setJson)\(\s*)"
        R"re((QStringLiteral\(|QLatin1String\(|u)?"[^"]*")re"));
    const QHash<QString, QString> files = sources();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // ADD_FAILURE doesn't end the test, so one run reports every literal key it finds.
        for (const QRegularExpressionMatch &match : literalKey.globalMatch(it.value()))
            ADD_FAILURE() << qPrintable(it.key()) << ": " << qPrintable(match.captured(0));
    }
}

// The catalogue's default is what a missing or unreadable value reads as, whatever the type.
TEST(SettingsCatalogue, ReadsTheStoredValue_ElseTheCataloguesDefault)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("test.conf")));
    static constexpr BoolSetting onByDefault { "onByDefault", true };
    static constexpr IntSetting days { "days", 30 };
    static constexpr TextSetting corner { "corner", "bottomRight" };

    EXPECT_TRUE(settings.value(onByDefault));
    EXPECT_EQ(settings.value(days), 30);
    EXPECT_EQ(settings.value(corner), u"bottomRight");

    settings.setValue(onByDefault, false);
    settings.setValue(days, 7);
    settings.setValue(corner, QStringLiteral("bottomLeft"));
    EXPECT_FALSE(settings.value(onByDefault));
    EXPECT_EQ(settings.value(days), 7);
    EXPECT_EQ(settings.value(corner), u"bottomLeft");

    // Text that reads as neither a bool nor an int: the key is stored, yet the reads give true and
    // 30 again.
    settings.setValue(onByDefault, QStringLiteral("maybe"));
    settings.setValue(days, QStringLiteral("many"));
    EXPECT_TRUE(settings.value(onByDefault));
    EXPECT_EQ(settings.value(days), 30);

    // The reads above gave 30 with nothing registered, so that default came from the setting
    // itself. Registering is a separate step.
    EXPECT_FALSE(settings.registeredDefault(days));
    settings.registerDefault(days);
    settings.registerDefault(corner);
    EXPECT_EQ(settings.registeredDefault(days)->toLongLong(), 30);
    EXPECT_EQ(settings.registeredDefault(corner)->toString(), u"bottomRight");
}

TEST(SettingsCatalogue, UnknownEnumTextReadsAsTheDefault)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("test.conf")));
    // The default is the second enumerator, so falling back to a zero value, apple, would be
    // noticed.
    static constexpr TextSetting fruit { "fruit", "pear" };
    const struct
    {
        std::optional<QString> stored;
        Fruit expected;
    } cases[] = {
        { std::nullopt, Fruit::pear },
        { QStringLiteral("apple"), Fruit::apple },
        { QStringLiteral("Apple"), Fruit::pear },
        { QString(), Fruit::pear },
    };
    for (const auto &c : cases) {
        // All cases share one Settings object, so a case without a stored value has to clear what
        // another may have left.
        if (c.stored)
            settings.setValue(fruit, *c.stored);
        else
            settings.remove(fruit);
        EXPECT_EQ(settings.enumValue(fruit, fruitFromRaw), c.expected)
            << qPrintable(c.stored.value_or(QStringLiteral("none")));
    }
}

} // namespace glimark
