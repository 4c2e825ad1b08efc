// The real program's window tabs: each tab is an editor window of its own, so Close Window (its key
// and the File menu's item) closes the tab shown and no other, and asks about that tab's unsaved
// work, whichever place it has in the tab row.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "RunningGlimark.h"

using namespace glimark::test;

namespace {

// The three tabs of one window, known by the titles they give it: an image opened from a file and
// turned (unsaved), a blank canvas turned (unsaved) and a blank canvas left as it came.
enum Tab { image, turnedCanvas, plainCanvas };

const char *const kTitles[] = { "tab-image.png \u2014 200 \u00D7 320 px", "Blank Canvas \u2014 800 \u00D7 1280 px",
    "Blank Canvas \u2014 1280 \u00D7 800 px" };
const bool kUnsaved[] = { true, true, false };

QString titleOf(Tab tab)
{
    return QString::fromUtf8(kTitles[tab]);
}

const QString kQuestion = QStringLiteral("^Glimark$");
const QString kExportPanel = QStringLiteral("^Export Image$");

QString windowTitle(const QString &window)
{
    return xdotool({ QStringLiteral("getwindowname"), window });
}

// Whether the window shows `tab` (the window manager's title adds the program's name).
bool shows(const QString &window, Tab tab)
{
    return windowTitle(window).startsWith(titleOf(tab));
}

bool isDialog(const QString &window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), { QStringLiteral("-id"), window, QStringLiteral("_NET_WM_WINDOW_TYPE") });
    xprop.waitForFinished(5000);
    return xprop.readAllStandardOutput().contains("_NET_WM_WINDOW_TYPE_DIALOG");
}

bool takesKeyboard(const QString &window)
{
    return waitFor([&] {
        xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window }, 2000);
        return xdotool({ QStringLiteral("getwindowfocus") }) == window;
    });
}

// Presses `keys` in `window` once it has the keyboard.
bool pressIn(const QString &window, const QStringList &keys)
{
    if (!takesKeyboard(window))
        return false;
    xdotool(QStringList { QStringLiteral("key") } + keys);
    return true;
}

enum class How { key, menu };
enum class Answer { none, dontSave, cancel, savePanelCancelled, saved };

// File › Close Window from the keyboard: past New Blank Canvas, New from Clipboard, Open…, Open
// Recent and New Tab.
const QStringList kMenuKeys { QStringLiteral("alt+f"), QStringLiteral("Down"), QStringLiteral("Down"),
    QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return") };
const QStringList kCloseKey { QStringLiteral("ctrl+w") };

struct Case
{
    const char *name;
    Tab key; // the tab shown when the window is closed
    How how;
    Answer answer;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

class EditorTabClose : public ::testing::TestWithParam<Case>
{
protected:
    // The tab row's tab `index` of `count`, below the menu bar: they share the row's width but the
    // new-tab button's.
    static void clickTab(const QString &window, int index, int count)
    {
        const QRect area = windowGeometry(window);
        const int row = area.width() - 40;
        const QPoint at(area.x() + row * (2 * index + 1) / (2 * count), area.y() + 34);
        xdotool({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
            QStringLiteral("click"), QStringLiteral("1") });
        // Away from the tab row, where its tips would show.
        xdotool(
            { QStringLiteral("mousemove"), QString::number(area.center().x()), QString::number(area.bottom() - 40) });
    }
};

} // namespace

// A window of three tabs; one is shown and closed, by its key or through the menu. Only a tab with
// unsaved work asks, and then while it is shown; the answer decides about that tab alone. Closing
// the rest one by one then meets exactly the tabs that should be left, in their order.
TEST_P(EditorTabClose, ClosesTheShownTabOnly)
{
    const Case c = GetParam();
    QTemporaryDir home;
    QTemporaryDir files;
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(QColor(40, 120, 200));
    const QString path = files.filePath(QStringLiteral("tab-image.png"));
    ASSERT_TRUE(picture.save(path));
    // With the history off no editor's work is kept for it: every edited tab asks.
    RunningGlimark::storeHomeSettings(home.path(), { { QStringLiteral("historyEnabled"), false } });
    RunningGlimark glimark(home.path(), { path });
    ASSERT_TRUE(glimark.waitForAutomation());
    const QString window = glimark.waitForWindow(QStringLiteral("^tab-image.png"));
    ASSERT_FALSE(window.isEmpty()) << "no editor";

    // The image turned, a new tab turned, a new tab after it left alone.
    ASSERT_TRUE(pressIn(window, { QStringLiteral("ctrl+bracketright") }));
    ASSERT_TRUE(waitFor([&] { return shows(window, image); })) << windowTitle(window).toStdString();
    ASSERT_TRUE(pressIn(window, { QStringLiteral("ctrl+t") }));
    ASSERT_TRUE(waitFor([&] { return shows(window, plainCanvas); })) << windowTitle(window).toStdString();
    ASSERT_TRUE(pressIn(window, { QStringLiteral("ctrl+bracketright") }));
    ASSERT_TRUE(waitFor([&] { return shows(window, turnedCanvas); })) << windowTitle(window).toStdString();
    ASSERT_TRUE(pressIn(window, { QStringLiteral("ctrl+t") }));
    ASSERT_TRUE(waitFor([&] { return shows(window, plainCanvas); })) << windowTitle(window).toStdString();
    // The question's title is the program's name, as is the tray icon's; it is a dialog.
    const auto question = [&] {
        for (const QString &shown : glimark.windows(kQuestion)) {
            if (isDialog(shown))
                return shown;
        }
        return QString();
    };

    clickTab(window, c.key, 3);
    ASSERT_TRUE(waitFor([&] { return shows(window, c.key); })) << windowTitle(window).toStdString();
    ASSERT_TRUE(pressIn(window, c.how == How::key ? kCloseKey : kMenuKeys));

    QList<Tab> left { image, turnedCanvas, plainCanvas };
    int shown = int(c.key);
    const QString saved = files.filePath(QStringLiteral("saved.png"));
    if (c.answer == Answer::none) {
        EXPECT_FALSE(waitFor([&] { return !question().isEmpty(); }, 2000))
            << "a question for a tab without unsaved work";
    } else {
        QString asked;
        ASSERT_TRUE(waitFor([&] {
            asked = question();
            return !asked.isEmpty();
        })) << "no question";
        // Asked while the tab it is about is shown.
        EXPECT_TRUE(shows(window, c.key)) << "asked while the window showed " << windowTitle(window).toStdString();
        switch (c.answer) {
        case Answer::dontSave:
            ASSERT_TRUE(pressIn(asked, { QStringLiteral("ctrl+d") }));
            break;
        case Answer::cancel:
            ASSERT_TRUE(pressIn(asked, { QStringLiteral("Escape") }));
            break;
        case Answer::savePanelCancelled:
        case Answer::saved: {
            ASSERT_TRUE(pressIn(asked, { QStringLiteral("Return") }));
            const QString panel = glimark.waitForWindow(kExportPanel);
            ASSERT_FALSE(panel.isEmpty()) << "Save… opened no panel";
            if (c.answer == Answer::saved) {
                ASSERT_TRUE(takesKeyboard(panel));
                xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+a") });
                xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), saved });
                xdotool({ QStringLiteral("key"), QStringLiteral("Return") });
            } else {
                ASSERT_TRUE(pressIn(panel, { QStringLiteral("Escape") }));
            }
            ASSERT_TRUE(waitFor([&] { return !glimark.windows().contains(panel); })) << "the panel stayed";
            break;
        }
        case Answer::none:
            break;
        }
        ASSERT_TRUE(waitFor([&] { return !glimark.windows().contains(asked); })) << "the question stayed";
    }
    const bool closes = c.answer == Answer::none || c.answer == Answer::dontSave || c.answer == Answer::saved;
    if (closes) {
        left.removeAt(shown);
        shown = std::min(shown, int(left.size()) - 1);
    }
    if (c.answer == Answer::saved) {
        EXPECT_TRUE(waitFor([&] { return QFileInfo::exists(saved); })) << "Save… wrote no file";
    }

    // What is left, tab by tab: the tab after a closed one comes forward, or the one before it at
    // the end of the row.
    while (!left.isEmpty()) {
        const Tab tab = left[shown];
        SCOPED_TRACE(kTitles[tab]);
        ASSERT_TRUE(waitFor([&] { return glimark.windows().contains(window) && shows(window, tab); }))
            << "the window shows " << windowTitle(window).toStdString();
        ASSERT_TRUE(pressIn(window, kCloseKey));
        if (kUnsaved[tab]) {
            QString asked;
            ASSERT_TRUE(waitFor([&] {
                asked = question();
                return !asked.isEmpty();
            })) << "no question";
            EXPECT_TRUE(shows(window, tab)) << "asked while the window showed " << windowTitle(window).toStdString();
            ASSERT_TRUE(pressIn(asked, { QStringLiteral("ctrl+d") }));
            ASSERT_TRUE(waitFor([&] { return !glimark.windows().contains(asked); })) << "the question stayed";
        }
        left.removeAt(shown);
        shown = std::min(shown, int(left.size()) - 1);
    }
    EXPECT_TRUE(waitFor([&] { return !glimark.windows().contains(window); })) << "the window stayed";
    EXPECT_TRUE(glimark.isRunning());
}

INSTANTIATE_TEST_SUITE_P(Tabs, EditorTabClose,
    ::testing::Values(Case { "MiddleByKey_DontSave", turnedCanvas, How::key, Answer::dontSave },
        Case { "FirstByMenu_DontSave", image, How::menu, Answer::dontSave },
        Case { "LastByKey_NothingToAsk", plainCanvas, How::key, Answer::none },
        Case { "LastByMenu_NothingToAsk", plainCanvas, How::menu, Answer::none },
        Case { "MiddleByMenu_Cancel", turnedCanvas, How::menu, Answer::cancel },
        Case { "FirstByKey_SavePanelCancelled", image, How::key, Answer::savePanelCancelled },
        Case { "MiddleByKey_Saved", turnedCanvas, How::key, Answer::saved }),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
