/*
 * Drives the Capture and Editor settings tabs through their own widgets, with a settings file in a
 * temporary folder, and reads back both the stored keys and the texts shown. The capture tab
 * reaches the rest of the program through five callbacks, which the fixture points at its own
 * members: a test sets the answer first, acts, then reads what was recorded. The editor tab needs
 * the settings alone. Where a test picks from a combo box it emits activated itself, since Qt
 * sends that signal for a user's choice and not for an index set from code.
 */
#include "Preferences/CaptureTab.h"
#include "Preferences/EditorTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include "Platform/Settings.h"
#include "Platform/Translations.h"

namespace glimark {
namespace {

class CaptureTabTest : public testing::Test
{
protected:
    // The callbacks go in by position: pick a save folder, pass it on, read the watched folder,
    // choose one, apply the watching. They capture this, so a tab must not outlive the fixture;
    // the tests keep theirs as locals.
    CaptureTab::Services services()
    {
        return { [this](QWidget *) { return m_pickedFolder; }, [this](const QString &f) { m_routerFolder = f; },
            [this] { return m_watched; },
            [this] {
                // Counted before the answer is looked at, so a cancelled choice counts as well.
                ++m_watchChoices;
                // An empty m_watchChoice plays a cancelled panel: the known folder stays as it was
                // and the caller gets false.
                if (m_watchChoice)
                    m_watched = m_watchChoice;
                return m_watchChoice.has_value();
            },
            [this] { ++m_applied; } };
    }

    // Declared before m_settings, whose path lies inside it. Members are destroyed in reverse, so
    // the settings object is gone before the folder is deleted.
    QTemporaryDir m_dir;
    Settings m_settings { m_dir.filePath(QStringLiteral("settings.conf")) };
    QString m_pickedFolder;
    QString m_routerFolder;
    std::optional<QString> m_watched;
    std::optional<QString> m_watchChoice;
    int m_watchChoices = 0;
    int m_applied = 0;
};

TEST_F(CaptureTabTest, QuickAccessShowsTheCornerAndGreysOutTheEditor)
{
    CaptureTab tab(m_settings, services());
    EXPECT_FALSE(tab.isCornerRowShown());
    QCheckBox *show = tab.toggle(QStringLiteral("afterCaptureShow"));
    EXPECT_TRUE(show->isChecked());
    EXPECT_TRUE(show->isEnabled());
    tab.toggle(QStringLiteral("afterCaptureQuickAccess"))->click();
    EXPECT_TRUE(tab.isCornerRowShown());
    EXPECT_EQ(tab.cornerPicker()->currentData().toString(), QStringLiteral("bottomRight"));
    // Greyed out but still checked: the user's own choice has to survive while quick access
    // overrides it, and nothing may be written for it.
    EXPECT_FALSE(show->isEnabled());
    EXPECT_TRUE(show->isChecked());
    EXPECT_FALSE(m_settings.isStored(QStringLiteral("afterCaptureShow")));
}

TEST_F(CaptureTabTest, QualityRowFollowsTheFormatAndKeepsOneValuePerFormat)
{
    CaptureTab tab(m_settings, services());
    EXPECT_FALSE(tab.isQualityRowShown());
    EXPECT_FALSE(tab.outputNote()->text().contains(QStringLiteral("compression")));

    // Imitates a user's pick: the index is looked up by the raw value kept as item data, made
    // current, and then announced through activated.
    auto choose = [&tab](const char *raw) {
        const int index = tab.formatPicker()->findData(QString::fromLatin1(raw));
        tab.formatPicker()->setCurrentIndex(index);
        Q_EMIT tab.formatPicker()->activated(index);
    };
    choose("jpeg");
    EXPECT_TRUE(tab.isQualityRowShown());
    EXPECT_EQ(tab.qualityText()->text(), QStringLiteral("90%"));
    EXPECT_FALSE(tab.outputNote()->text().contains(QStringLiteral("100% is lossless")));
    // The slider's lowest position is 30%, stored as the fraction 0.3. With value_or(0) a missing
    // key fails the comparison instead of reading an empty optional.
    tab.qualitySlider()->setValue(tab.qualitySlider()->minimum());
    EXPECT_DOUBLE_EQ(m_settings.storedDouble(QStringLiteral("jpegQuality")).value_or(0), 0.3);
    EXPECT_EQ(tab.qualityText()->text(), QStringLiteral("30%"));

    choose("webp");
    // JPEG was just set to 30%, so 90% here shows that WebP reads a key of its own. Showing the
    // value must not store it.
    EXPECT_EQ(tab.qualityText()->text(), QStringLiteral("90%"));
    EXPECT_TRUE(tab.outputNote()->text().contains(QStringLiteral("100% is lossless")));
    EXPECT_FALSE(m_settings.isStored(QStringLiteral("webpQuality")));

    choose("pdf");
    EXPECT_FALSE(tab.isQualityRowShown());
    // Written behind the first tab's back, then read by a second one, so this checks the row as a
    // tab sets it up when it is made.
    m_settings.setValue(QStringLiteral("exportFormat"), QStringLiteral("heic"));
    CaptureTab other(m_settings, services());
    EXPECT_FALSE(other.isQualityRowShown());

    // The percentage is cut, not rounded: 0.899999 gives 89.9999 and so 89%, where rounding would
    // give 90%.
    EXPECT_EQ(CaptureTab::percentText(0.899999), QStringLiteral("89%"));
    EXPECT_EQ(CaptureTab::percentText(1.0), QStringLiteral("100%"));
}

TEST_F(CaptureTabTest, SaveFolderChooseAndReset)
{
    CaptureTab tab(m_settings, services());
    EXPECT_EQ(tab.folderText()->text(), QStringLiteral("System default"));
    // The tab is never shown in this test, so isVisible would be false for any child. isVisibleTo
    // asks whether the button would show if the tab did.
    EXPECT_FALSE(tab.resetButton()->isVisibleTo(&tab));

    m_pickedFolder.clear(); // cancelled
    tab.chooseFolder();
    EXPECT_FALSE(m_settings.isStored(QStringLiteral("defaultSaveFolder")));

    m_pickedFolder = QStringLiteral("/home/ana/Pictures/Shots");
    tab.chooseFolder();
    // The callback gets the full path, while the label shows only its last part, "Shots".
    EXPECT_EQ(m_routerFolder, m_pickedFolder);
    EXPECT_EQ(tab.folderText()->text(), QStringLiteral("Shots"));
    EXPECT_TRUE(tab.resetButton()->isVisibleTo(&tab));

    m_settings.setValue(QStringLiteral("defaultSaveFolderBookmark"), QStringLiteral("bookmark"));
    tab.resetButton()->click();
    // An optional without a value never equals a string, so after the reset this key must still
    // read as text, while the bookmark beside it is removed altogether.
    EXPECT_EQ(m_settings.storedString(QStringLiteral("defaultSaveFolder")), QString());
    EXPECT_FALSE(m_settings.isStored(QStringLiteral("defaultSaveFolderBookmark")));
    EXPECT_EQ(tab.folderText()->text(), QStringLiteral("System default"));
}

// "System default" stands where a folder's name would, but it is our own text, not a name that
// may be cut: in every language it shows whole.
TEST_F(CaptureTabTest, TheSystemDefaultLabelShowsWholeInEveryLanguage)
{
    QStringList codes { QString() };
    codes += Translations::embedded();
    // One empty code plus eight embedded translations. Adding a language means changing this
    // number.
    ASSERT_EQ(codes.size(), 9);
    for (const QString &code : codes) {
        SCOPED_TRACE(code.toStdString());
        ASSERT_TRUE(Translations::install(code));
        const QString expected = QCoreApplication::translate("glimark::CaptureTab", "System default");
        // Made anew for each language, after the translator is installed, so that its texts and
        // its size hint both belong to that language.
        CaptureTab tab(m_settings, services());
        tab.resize(tab.sizeHint());
        tab.show();
        const QLabel *label = tab.folderText();
        EXPECT_EQ(label->text().toStdString(), expected.toStdString());
        // The text alone does not tell whether it is clipped when painted, so the room inside the
        // label is compared with the width the whole text needs in its font.
        EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(expected))
            << expected.toStdString();
    }
    // The installed language holds for the whole process, and other tests compare English texts.
    Translations::install(QString());
}

TEST_F(CaptureTabTest, WatchingAsksForAFolderAndACancelTurnsTheSwitchBackOff)
{
    CaptureTab tab(m_settings, services());
    QCheckBox *watch = tab.toggle(QStringLiteral("watchSystemScreenshots"));
    // No choice is set yet, so the callback returns false: the switch goes back off, false is
    // stored and the watcher is told once.
    watch->click();
    EXPECT_EQ(m_watchChoices, 1);
    EXPECT_FALSE(watch->isChecked());
    EXPECT_EQ(m_settings.storedBool(QStringLiteral("watchSystemScreenshots")), false);
    EXPECT_FALSE(tab.isWatchedFolderRowShown());
    EXPECT_EQ(m_applied, 1) << "turning back off stops the watcher";

    m_watchChoice = QStringLiteral("/home/ana/Screenshots");
    watch->click();
    EXPECT_TRUE(watch->isChecked());
    EXPECT_TRUE(tab.isWatchedFolderRowShown());
    EXPECT_EQ(tab.watchedFolderText()->text(), QStringLiteral("Screenshots"));
    EXPECT_EQ(m_applied, 2);

    // Off brings the applied count from 2 to 3 and on again to 4, while the number of panels stays
    // at 2.
    watch->click();
    watch->click(); // a folder is known now: no panel
    EXPECT_EQ(m_watchChoices, 2);
    EXPECT_EQ(m_applied, 4);
}

TEST_F(CaptureTabTest, CountdownChoicesStoreSeconds)
{
    CaptureTab tab(m_settings, services());
    QStringList texts;
    for (int i = 0; i < tab.delayPicker()->count(); ++i)
        texts.append(tab.delayPicker()->itemText(i));
    EXPECT_EQ(texts,
        QStringList({ QStringLiteral("Off"), QStringLiteral("3s"), QStringLiteral("5s"), QStringLiteral("10s") }));
    // Item 3 is "10s", and what is stored is its 10 seconds, not the index. The current index is
    // not moved, so the handler has to go by the index in the signal.
    Q_EMIT tab.delayPicker()->activated(3);
    EXPECT_EQ(m_settings.storedInt(QStringLiteral("captureDelay")), 10);
}

class EditorTabTest : public testing::Test
{
protected:
    QTemporaryDir m_dir;
    Settings m_settings { m_dir.filePath(QStringLiteral("settings.conf")) };
};

// Defaults must be shown without being written: filling the widgets in the constructor must not
// set off the handlers that store a user's change.
TEST_F(EditorTabTest, ShowsTheStoresDefaultsWithoutWritingThem)
{
    EditorTab tab(m_settings);
    EXPECT_EQ(tab.widthSlider()->value(), 20);
    EXPECT_EQ(tab.widthText()->text(), QStringLiteral("20 px"));
    EXPECT_EQ(tab.arrowPicker()->currentData().toString(), QStringLiteral("tapered"));
    EXPECT_EQ(tab.textSizePicker()->currentText(), QStringLiteral("18 px"));
    EXPECT_EQ(tab.obscurePicker()->currentData().toString(), QStringLiteral("pixelate"));
    EXPECT_EQ(tab.spotlightPicker()->currentData().toBool(), true);
    EXPECT_EQ(tab.stampPicker()->currentData().toString(), QStringLiteral("check"));
    for (const char *key : { "defaultColor", "defaultLineWidth", "defaultArrowHead", "defaultTextSize" })
        EXPECT_FALSE(m_settings.isStored(QString::fromLatin1(key))) << key;
}

TEST_F(EditorTabTest, ControlsWriteTheirKeys)
{
    EditorTab tab(m_settings);
    // A slider reports a value set from code too, so no signal is emitted by hand here.
    tab.widthSlider()->setValue(60);
    EXPECT_EQ(m_settings.storedDouble(QStringLiteral("defaultLineWidth")), 60.0);
    EXPECT_EQ(tab.widthText()->text(), QStringLiteral("60 px"));

    Q_EMIT tab.spotlightPicker()->activated(1);
    EXPECT_EQ(m_settings.storedBool(QStringLiteral("defaultSpotlightEllipse")), false);

    // The colour has an alpha of 40, which is dropped: only red, green and blue are stored, as
    // upper case hex.
    tab.chooseColor(QColor(0x12, 0xab, 0xef, 40));
    EXPECT_EQ(m_settings.storedString(QStringLiteral("defaultColor")), QStringLiteral("#12ABEF"));

    // Written straight to the settings, not through the slider, so the open tab has to follow
    // changes made elsewhere. A width of 0.4 shows as 0.
    m_settings.setValue(QStringLiteral("defaultLineWidth"), 0.4);
    EXPECT_EQ(tab.widthText()->text(), QStringLiteral("0 px")) << "the options bar's writes show at once";

    // Case does not matter for a match and the result is upper case. A colour one step away in
    // blue is no match and gives an empty string.
    EXPECT_EQ(EditorTab::paletteHex(QStringLiteral("#ff3366")), QStringLiteral("#FF3366"));
    EXPECT_TRUE(EditorTab::paletteHex(QStringLiteral("#FF3367")).isEmpty());
}

} // namespace
} // namespace glimark
