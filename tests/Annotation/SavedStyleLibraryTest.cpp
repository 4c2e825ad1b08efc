/*
 * Checks the list of saved annotation styles: built-in presets, edits, restoring defaults, and the
 * JSON text it is kept as in the settings. The fixture gives each test a Settings object over a
 * file in a temporary directory. A library reads the stored text when it is constructed and writes
 * the list back on edits, so tests put raw text in place before constructing one, and construct a
 * second one to see what was saved. The last two tests need no settings and exercise a single
 * style's display name and JSON conversion.
 */
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "Annotation/SavedStyleLibrary.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

// Each test gets its own settings file, so nothing leaks into Settings::shared().
class SavedStylesTest : public ::testing::Test
{
protected:
    // The directory is checked first because the settings file is placed inside it.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_settings = std::make_unique<Settings>(m_dir.filePath(QStringLiteral("settings.conf")));
    }

    // Writes the text behind the library's back. A library that already exists keeps its own list,
    // so construct one afterwards to load this text.
    void storeRaw(const QString &json) { m_settings->setValue(Setting::savedAnnotationStyles.name(), json); }

    // What a fresh start would read back from the file.
    QJsonObject storedFile()
    {
        // The sync must come before the second Settings opens the same path, or it could read a
        // file that lacks the latest values. Text that can't be read as JSON ends up as an empty
        // object here.
        m_settings->sync();
        Settings fresh(m_settings->filePath());
        auto doc = fresh.storedJson(Setting::savedAnnotationStyles.name());
        return doc ? doc->object() : QJsonObject();
    }

    // Reduces a list to its preset keys so that order can be compared in one step; a style without
    // a preset shows as "-".
    static QStringList presetKeys(const QList<SavedStyle> &styles)
    {
        QStringList keys;
        for (const SavedStyle &s : styles)
            keys.append(s.preset.value_or(QStringLiteral("-")));
        return keys;
    }

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the settings let go of their file before
    // the directory is removed.
    std::unique_ptr<Settings> m_settings;
};

// The order is part of what is checked, and tests index into it: 2 is curvedOrange, 3 is title and
// 5 is onDark.
const QStringList kPresetOrder {
    QStringLiteral("classic"),
    QStringLiteral("thinBlue"),
    QStringLiteral("curvedOrange"),
    QStringLiteral("title"),
    QStringLiteral("note"),
    QStringLiteral("onDark"),
    QStringLiteral("pinkFrame"),
    QStringLiteral("thinBlueFrame"),
};

// Leaves preset unset, which marks the style as a user's own. The colour and the width 9 differ
// from the defaults #FF3366 and 4, so a field lost in storage shows up in comparisons.
SavedStyle userStyle(StyleCategory category, const QString &name)
{
    SavedStyle s;
    s.category = category;
    s.name = name;
    s.colorHex = QStringLiteral("#00FF00");
    s.lineWidth = 9;
    return s;
}

} // namespace

TEST_F(SavedStylesTest, NothingStored_LoadsPresetsInOrder_WithoutWriting)
{
    SavedStyles library(*m_settings);
    EXPECT_EQ(presetKeys(library.styles()), kPresetOrder);
    // Loading the presets must not store them; the key stays absent until something is edited.
    EXPECT_FALSE(m_settings->isStored(Setting::savedAnnotationStyles.name()));

    const SavedStyle &curved = library.styles()[2];
    EXPECT_EQ(curved.category, StyleCategory::arrow);
    EXPECT_EQ(curved.colorHex, QStringLiteral("#FF9500"));
    EXPECT_EQ(curved.lineWidth, 8);
    EXPECT_EQ(curved.arrowHead, ArrowHeadStyle::filled);
    EXPECT_TRUE(curved.curved);
    EXPECT_EQ(curved.displayName(), QStringLiteral("Curved Orange"));
    EXPECT_EQ(library.styles()[5].displayName(), QStringLiteral("On Dark Background"));
    EXPECT_EQ(library.styles()[5].textSize, 24);
}

TEST_F(SavedStylesTest, StylesForTool_FollowTheToolFamily)
{
    SavedStyles library(*m_settings);
    EXPECT_EQ(presetKeys(library.styles(Tool::arrow)),
        (QStringList { QStringLiteral("classic"), QStringLiteral("thinBlue"), QStringLiteral("curvedOrange") }));
    EXPECT_EQ(library.styles(Tool::text).size(), 3);
    // Rectangle and ellipse share the shape category, so they offer the same two styles. With
    // three for arrow and three for text, that accounts for the eight presets.
    EXPECT_EQ(presetKeys(library.styles(Tool::rectangle)), presetKeys(library.styles(Tool::ellipse)));
    EXPECT_EQ(library.styles(Tool::ellipse).size(), 2);
    for (Tool tool : { Tool::select, Tool::line, Tool::pen, Tool::crop, Tool::frame, Tool::stamp })
        EXPECT_TRUE(library.styles(tool).isEmpty()) << rawValue(tool).toStdString();
}

TEST_F(SavedStylesTest, AddRenameDelete_AreWrittenAtOnce)
{
    SavedStyles library(*m_settings);
    QSignalSpy changed(&library, &SavedStyles::stylesChanged);

    const SavedStyle mine = userStyle(StyleCategory::shape, QStringLiteral("Mine"));
    library.add(mine);
    ASSERT_EQ(library.styles().size(), 9);
    EXPECT_EQ(library.styles().last(), mine);

    // Surrounding white space, line breaks included, is trimmed from a new name. A name that is
    // blank after trimming and an id not in the list are both ignored, without a change signal.
    library.rename(mine.id, QStringLiteral("  \n Renamed\t "));
    EXPECT_EQ(library.styles().last().displayName(), QStringLiteral("Renamed"));
    library.rename(mine.id, QStringLiteral(" \n "));
    EXPECT_EQ(library.styles().last().displayName(), QStringLiteral("Renamed"));
    library.rename(QUuid::createUuid(), QStringLiteral("Nobody"));
    EXPECT_EQ(changed.count(), 2); // add and the one real rename

    // A fresh library over the same file sees the same list, ids included.
    {
        SavedStyles reread(*m_settings);
        EXPECT_EQ(reread.styles(), library.styles());
    }

    // The id is copied before the deletion, since first() is a different style afterwards. The
    // list goes from 9 back to 8.
    const QUuid classicId = library.styles().first().id;
    library.deleteStyle(classicId);
    EXPECT_EQ(library.styles().size(), 8);
    EXPECT_EQ(library.styles().first().preset, QStringLiteral("thinBlue"));

    // Deleting an unknown id still writes: the stored list matches even if it was edited outside.
    storeRaw(QStringLiteral("{}"));
    library.deleteStyle(QUuid::createUuid());
    EXPECT_EQ(storedFile().value(QStringLiteral("styles")).toArray().size(), 8);
}

TEST_F(SavedStylesTest, RestoreDefaults_PutsFreshPresetsFirst_ThenUserStyles)
{
    SavedStyles library(*m_settings);
    const SavedStyle a = userStyle(StyleCategory::arrow, QStringLiteral("A"));
    const SavedStyle b = userStyle(StyleCategory::text, QStringLiteral("B"));
    library.add(a);
    // Index 3 is "title" only while classic is still in front of it; after the deletion below it
    // sits at index 2.
    library.rename(library.styles()[3].id, QStringLiteral("My Title")); // the "title" preset
    library.deleteStyle(library.styles()[0].id); // classic gone
    library.add(b);
    ASSERT_EQ(library.styles()[2].displayName(), QStringLiteral("My Title"));

    library.restoreDefaults();
    QStringList expected = kPresetOrder;
    expected << QStringLiteral("-") << QStringLiteral("-");
    EXPECT_EQ(presetKeys(library.styles()), expected);
    // The preset is replaced by a fresh one, so the user's new name for it is lost. The user's own
    // styles follow the eight presets in their old order, at indexes 8 and 9.
    EXPECT_EQ(library.styles()[3].displayName(), QStringLiteral("Title"));
    EXPECT_EQ(library.styles()[8], a);
    EXPECT_EQ(library.styles()[9], b);

    SavedStyles reread(*m_settings);
    EXPECT_EQ(reread.styles(), library.styles());
}

TEST_F(SavedStylesTest, StoredForm_HasSortedKeysVersionAndUpperCaseIds)
{
    SavedStyles library(*m_settings);
    SavedStyle s = userStyle(StyleCategory::text, QStringLiteral("T"));
    library.add(s);
    m_settings->sync();
    const QString raw = *m_settings->storedString(Setting::savedAnnotationStyles.name());
    // Keys are sorted, so "styles" comes before "version", and the JSON is compact, on a single
    // line.
    EXPECT_LT(raw.indexOf(u"\"styles\""), raw.indexOf(u"\"version\":1"));
    EXPECT_FALSE(raw.contains(u'\n'));

    const QJsonObject last = storedFile().value(QStringLiteral("styles")).toArray().last().toObject();
    EXPECT_EQ(last.value(QStringLiteral("id")).toString(), s.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(last.value(QStringLiteral("category")).toString(), QStringLiteral("text"));
    EXPECT_FALSE(last.contains(QStringLiteral("preset")));
    // A missing preset is left out rather than written as null, which gives 13 keys. A new stored
    // field has to raise the 14.
    EXPECT_EQ(last.keys().size(), 14 - 1); // every field but the absent preset
}

TEST_F(SavedStylesTest, TolerantLoad_DropsBadStylesOnly)
{
    const QString good = QStringLiteral(R"({"category":"arrow","colorHex":"#000000","name":"Good"})");
    struct Case
    {
        const char *name;
        QString json;
        QStringList expectedNames; // {"presets"}: the built-in list
    };
    // Damage to the outer structure gives the presets, while a bad element costs only itself. A
    // missing version is accepted, but one that is present must be an integer. A null "styles"
    // counts as empty, unlike one of the wrong type. Within a style, null means the default
    // (lineWidth null loads as 4), whereas a wrong type such as "4" drops the style.
    const Case cases[] = {
        { "empty list stays empty", QStringLiteral(R"({"version":1,"styles":[]})"), {} },
        { "object without styles is empty", QStringLiteral(R"({"version":1})"), {} },
        { "null styles is empty", QStringLiteral(R"({"styles":null})"), {} },
        { "version not an integer gives presets", QStringLiteral(R"({"version":"1","styles":[]})"),
            { QStringLiteral("presets") } },
        { "fractional version gives presets", QStringLiteral(R"({"version":1.5,"styles":[]})"),
            { QStringLiteral("presets") } },
        { "styles not a list gives presets", QStringLiteral(R"({"version":1,"styles":{}})"),
            { QStringLiteral("presets") } },
        { "not an object gives presets", QStringLiteral(R"([1,2])"), { QStringLiteral("presets") } },
        { "not JSON gives presets", QStringLiteral("garbage"), { QStringLiteral("presets") } },
        { "bad elements are dropped, order kept",
            QStringLiteral(R"({"styles":[
            {"name":"no category"},
            {"category":"circle","name":"unknown category"},
            {"category":"shape","lineWidth":"4","name":"string width"},
            {"category":"shape","id":"not-a-uuid","name":"bad id"},
            {"category":"text","bold":1,"name":"number for bool"},
            {"category":"text","name":7},
            42,
            %1,
            {"category":"shape","name":"Second","arrowHead":"spiral","lineWidth":null}
         ]})")
                .arg(good),
            { QStringLiteral("Good"), QStringLiteral("Second") } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Stored before the library is constructed, because that is when the text is read.
        storeRaw(c.json);
        SavedStyles library(*m_settings);
        if (c.expectedNames == QStringList { QStringLiteral("presets") }) {
            EXPECT_EQ(presetKeys(library.styles()), kPresetOrder);
            continue;
        }
        QStringList names;
        for (const SavedStyle &s : library.styles())
            names.append(s.displayName());
        EXPECT_EQ(names, c.expectedNames);
    }

    // The survivors carry their defaults and the unknown head falls back to tapered.
    SavedStyles library(*m_settings);
    // The text of the last case is still stored, so that case has to stay last in the table.
    ASSERT_EQ(library.styles().size(), 2);
    const SavedStyle &second = library.styles()[1];
    EXPECT_EQ(second.category, StyleCategory::shape);
    EXPECT_EQ(second.arrowHead, ArrowHeadStyle::tapered);
    EXPECT_EQ(second.lineWidth, 4);
    EXPECT_EQ(second.colorHex, QStringLiteral("#FF3366"));
    EXPECT_EQ(second.textSize, 18);
    EXPECT_FALSE(second.preset.has_value());
}

TEST_F(SavedStylesTest, StyleWithoutId_GetsOneThatTheNextSaveWrites)
{
    storeRaw(QStringLiteral(R"({"styles":[{"category":"arrow","name":"X"},
        {"category":"arrow","id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"Y"}]})"));
    SavedStyles library(*m_settings);
    ASSERT_EQ(library.styles().size(), 2);
    const QUuid newId = library.styles()[0].id;
    EXPECT_FALSE(newId.isNull());
    // Ids are compared as values, so the lower-case spelling in the text equals the upper-case one
    // here.
    EXPECT_EQ(library.styles()[1].id, QUuid(QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E")));

    // The rename saves the whole list, so the generated id is stored with it and the second
    // library finds the same one.
    library.rename(newId, QStringLiteral("X2"));
    SavedStyles reread(*m_settings);
    EXPECT_EQ(reread.styles()[0].id, newId);
    EXPECT_EQ(reread.styles()[0].displayName(), QStringLiteral("X2"));
}

TEST(SavedStyle, DisplayName_PrefersUserNameThenPresetThenEmpty)
{
    SavedStyle s;
    EXPECT_EQ(s.displayName(), QString());
    s.preset = QStringLiteral("pinkFrame");
    EXPECT_EQ(s.displayName(), QStringLiteral("Pink Frame"));
    // An empty name counts as no name, so the preset's name still shows.
    s.name = QString();
    EXPECT_EQ(s.displayName(), QStringLiteral("Pink Frame"));
    s.name = QStringLiteral("Mine");
    EXPECT_EQ(s.displayName(), QStringLiteral("Mine"));
    // Starts over, because the name set above would win over the preset and hide the unknown key.
    s = SavedStyle();
    s.preset = QStringLiteral("unknown");
    EXPECT_EQ(s.displayName(), QString());
    EXPECT_FALSE(SavedStyle::presetName(QStringLiteral("unknown")).has_value());
}

TEST(SavedStyle, NonFiniteWidth_IsLeftOut_AndReadsBackAsDefault)
{
    SavedStyle s;
    // JSON has no way to write infinity, so the key is omitted and reading falls back to the
    // default width 4. The id still survives the round trip.
    s.lineWidth = std::numeric_limits<double>::infinity();
    const QJsonObject o = s.toJson();
    EXPECT_FALSE(o.contains(QStringLiteral("lineWidth")));
    auto back = SavedStyle::fromJson(o);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->lineWidth, 4);
    EXPECT_EQ(back->id, s.id);
}
