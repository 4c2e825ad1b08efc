/*
 * Tests the General settings tab and the login entry. The tab is driven through its widgets, with
 * lambdas standing in for the desktop, and the outcome is read from the settings, the widget
 * states and the application's palette. The login entry tests use real files: they write the
 * autostart entry, read it back from the path LoginItem reports, and have desktop-file-validate
 * judge it.
 */
#include "Preferences/AppAppearance.h"
#include "Preferences/GeneralTab.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "Direct/DirectUpdates.h"
#include "Platform/LoginItem.h"
#include "Platform/Settings.h"

namespace glimark {
namespace {

class GeneralTabTest : public testing::Test
{
protected:
    // The palette belongs to the application and not to a tab, so a dark one left by a test would
    // carry over into the next.
    void TearDown() override { AppAppearance::apply(QStringLiteral("system")); }

    QTemporaryDir m_dir;
    Settings m_settings { m_dir.filePath(QStringLiteral("settings.conf")) };
    // Takes m_settings, so it must stay declared after it.
    DirectUpdates m_noUpdates { { QUrl(QStringLiteral("https://localhost/feed.json")), {}, QStringLiteral("0.1.0") },
        m_settings };
};

TEST_F(GeneralTabTest, LanguageChoiceWritesBothKeysAndShowsTheRestartNote)
{
    // The callbacks, in order, apply the taskbar and tray presence, read the login item and set
    // it. Here they do nothing and report success.
    GeneralTab tab(m_settings, { [] {}, [] { return false; }, [](bool) { return true; }, &m_noUpdates });
    EXPECT_EQ(tab.languagePicker()->currentData().toString(), QStringLiteral("system"));
    EXPECT_FALSE(tab.isRestartNoteShown());

    const int german = tab.languagePicker()->findData(QStringLiteral("de"));
    tab.languagePicker()->setCurrentIndex(german);
    Q_EMIT tab.languagePicker()->activated(german);
    EXPECT_EQ(m_settings.storedString(QStringLiteral("appLanguage")), QStringLiteral("de"));
    // The choice is stored a second time as a list with one entry.
    EXPECT_EQ(m_settings.storedStringList(QStringLiteral("AppleLanguages")), QStringList { QStringLiteral("de") });
    EXPECT_TRUE(tab.isRestartNoteShown());

    const int system = tab.languagePicker()->findData(QStringLiteral("system"));
    Q_EMIT tab.languagePicker()->activated(system);
    // Following the system means having no list at all, so the key is removed and not filled with
    // "system".
    EXPECT_FALSE(m_settings.isStored(QStringLiteral("AppleLanguages")));
    EXPECT_TRUE(tab.isRestartNoteShown()) << "the note stays for the life of the tab";
}

TEST_F(GeneralTabTest, MigratesOnlyPlainPortuguese)
{
    const std::pair<const char *, const char *> cases[] = { { "pt", "pt-PT" }, { "pt-BR", "pt-BR" }, { "es", "es" } };
    for (const auto &[before, after] : cases) {
        // The "pt" round leaves this key stored, so it is cleared first; otherwise the check below
        // would find the leftover in the "pt-BR" round.
        m_settings.remove(QStringLiteral("AppleLanguages"));
        m_settings.setValue(QStringLiteral("appLanguage"), QString::fromLatin1(before));
        GeneralTab::migrateLanguage(m_settings);
        EXPECT_EQ(m_settings.storedString(QStringLiteral("appLanguage")), QString::fromLatin1(after));
        // The list is written only when the language was really changed, which of these three is
        // "pt" alone.
        EXPECT_EQ(m_settings.isStored(QStringLiteral("AppleLanguages")), QByteArray(before) == "pt");
    }
}

TEST_F(GeneralTabTest, PresenceTogglesNeverLeaveBothOff)
{
    int applied = 0;
    GeneralTab tab(
        m_settings, { [&applied] { ++applied; }, [] { return false; }, [](bool) { return true; }, &m_noUpdates });
    // The tray icon is the only one on at the start, so its switch is locked on.
    EXPECT_FALSE(tab.showInTaskbar()->isChecked());
    EXPECT_TRUE(tab.showInTaskbar()->isEnabled());
    EXPECT_TRUE(tab.showInTray()->isChecked());
    EXPECT_FALSE(tab.showInTray()->isEnabled());

    // Turning the taskbar on frees the tray switch; turning the tray off then locks the taskbar
    // switch. The tray is stored under showInMenuBar and the taskbar under showInDock, and each
    // click applies the presence once.
    tab.showInTaskbar()->click();
    EXPECT_TRUE(tab.showInTray()->isEnabled());
    tab.showInTray()->click();
    EXPECT_FALSE(tab.showInTaskbar()->isEnabled());
    EXPECT_EQ(m_settings.storedBool(QStringLiteral("showInMenuBar")), false);
    EXPECT_EQ(m_settings.storedBool(QStringLiteral("showInDock")), true);
    EXPECT_EQ(applied, 2);
}

TEST_F(GeneralTabTest, LoginToggleShowsWhatTheSystemHoldsAfterARefusal)
{
    // Stays false throughout, as the setter below refuses and changes nothing.
    bool enabled = false;
    int calls = 0;
    GeneralTab tab(m_settings,
        { [] {}, [&enabled] { return enabled; },
            [&calls](bool) {
                ++calls;
                return false;
            },
            &m_noUpdates });
    tab.openAtLogin()->click();
    EXPECT_FALSE(tab.openAtLogin()->isChecked());
    // The first call comes from the click. Putting the switch back to the re-read false changes it
    // again, and that makes the second call.
    EXPECT_EQ(calls, 2) << "the re-read value is applied once more";
}

// A tile chosen with the pointer or by a screen reader's toggle switches the palette, stores its
// value and is the one tile checked; choosing the checked tile again keeps it chosen.
TEST_F(GeneralTabTest, AppearanceTilesSwitchThePalette)
{
    GeneralTab tab(m_settings, { [] {}, [] { return false; }, [](bool) { return true; }, &m_noUpdates });
    // Joins the values of all checked tiles, so two tiles checked at once would give "light dark"
    // and fail the comparison with a single name.
    const auto checked = [&tab] {
        std::string values;
        for (const char *value : { "system", "light", "dark" }) {
            if (static_cast<QAbstractButton *>(tab.appearanceTile(QString::fromLatin1(value)))->isChecked())
                values += std::string(values.empty() ? "" : " ") + value;
        }
        return values;
    };
    // Held as std::function because each lambda has a type of its own. The assertion in the second
    // one leaves only that lambda, not the whole test.
    const std::function<void(QAbstractButton *)> ways[] = {
        [](QAbstractButton *tile) { tile->click(); },
        [](QAbstractButton *tile) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(tile);
            ASSERT_TRUE(accessible && accessible->actionInterface());
            accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        },
    };
    for (const auto &choose : ways) {
        // "dark" comes twice on purpose: a plain checkable button would uncheck itself the second
        // time. Ending on "light" makes the next way start with a real change.
        for (const char *value : { "dark", "dark", "light" }) {
            auto *tile = static_cast<QAbstractButton *>(tab.appearanceTile(QString::fromLatin1(value)));
            ASSERT_TRUE(tile);
            choose(tile);
            EXPECT_EQ(m_settings.storedString(QStringLiteral("appearance")).value_or(QString()).toStdString(), value);
            EXPECT_EQ(checked(), value);
            // Lightness runs from 0 to 255. The wide gap between 80 and 200 leaves room for
            // different shades but none for a palette that did not switch.
            const int lightness = QApplication::palette().color(QPalette::Window).lightness();
            EXPECT_TRUE(QByteArray(value) == "dark" ? lightness < 80 : lightness > 200) << value << ' ' << lightness;
        }
    }
    AppAppearance::apply(QStringLiteral("Dark"));
    EXPECT_EQ(AppAppearance::current(), QStringLiteral("system")) << "only the exact names switch";
}

TEST_F(GeneralTabTest, NoUpdateControlsWithoutAKey)
{
    GeneralTab tab(m_settings, { [] {}, [] { return false; }, [](bool) { return true; }, &m_noUpdates });
    // The search goes through all descendants, hidden ones too, so the button must not exist at
    // all.
    for (QAbstractButton *button : tab.findChildren<QAbstractButton *>())
        EXPECT_NE(button->text(), QStringLiteral("Check Now"));
}

TEST(LoginItemTest, WritesAQuotedEntryAndRemovesIt)
{
    const QString executable = QStringLiteral("/opt/my apps/it's \"glimark\"/glimark");
    ASSERT_TRUE(LoginItem::setEnabled(true, executable));
    EXPECT_TRUE(LoginItem::isEnabled());
    EXPECT_TRUE(LoginItem::entryPath().endsWith(QStringLiteral("/autostart/glimark.desktop")));
    QFile file(LoginItem::entryPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Two layers of escaping meet here: quoting the argument turns a quote into \", and the
    // entry's string value then doubles the backslash, giving \\". The space and the apostrophe
    // need only the surrounding quotes.
    EXPECT_TRUE(file.readAll().contains(R"(Exec="/opt/my apps/it's \\"glimark\\"/glimark")"));
    ASSERT_TRUE(LoginItem::setEnabled(false, executable));
    EXPECT_FALSE(QFileInfo::exists(LoginItem::entryPath()));
    EXPECT_FALSE(LoginItem::isEnabled());
}

// A path may hold any byte but a slash and NUL: a line break must not start a key of its own.
TEST(LoginItemTest, ControlCharactersInThePath_AreEscapedOrRefused_NeverANewKey)
{
    // Desktop entries have escapes for line break, tab, carriage return and backslash, so those
    // paths can be written. There is none for bell, escape or delete, so such a path is refused as
    // a whole.
    const struct
    {
        QString executable;
        bool written;
    } cases[] = {
        { QStringLiteral("/opt/two\nlines/glimark\nExec=/bin/evil"), true },
        { QStringLiteral("/opt/tab\there/back\\slash/cr\r/glimark"), true },
        { QStringLiteral("/opt/bell\a/glimark"), false },
        { QStringLiteral("/opt/escape\x1b[0m/glimark"), false },
        { QStringLiteral("/opt/delete\x7f/glimark"), false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.executable.toStdString());
        // Starts each case without an entry, so the file check below speaks about this case alone.
        ASSERT_TRUE(LoginItem::setEnabled(false, {}));
        EXPECT_EQ(LoginItem::setEnabled(true, c.executable), c.written);
        EXPECT_EQ(QFileInfo::exists(LoginItem::entryPath()), c.written);
        if (!c.written)
            continue;
        QFile file(LoginItem::entryPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The pattern begins with a real line break. In the first path the break is written as a
        // backslash and an n, so its "Exec=" stays inside the value and only the true key is
        // counted.
        EXPECT_EQ(text.count("\nExec="), 1) << text.toStdString();
        // Needs desktop-file-validate to be installed; if it cannot start, waitForFinished returns
        // false and the test stops here.
        QProcess validate;
        validate.start(QStringLiteral("desktop-file-validate"), { LoginItem::entryPath() });
        ASSERT_TRUE(validate.waitForFinished(10000));
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAll().toStdString() << text.toStdString();
    }
    ASSERT_TRUE(LoginItem::setEnabled(false, {}));
}

} // namespace
} // namespace glimark
