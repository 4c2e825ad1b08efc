/*
 * Builds one of the program's windows on throwaway settings and history, grabs it as an image, and
 * pairs that image with the text its widgets hold, so a recognizer's output can be scored against
 * known lines. One index picks both window and appearance: half of it selects the window, its
 * parity Light or Dark. The count, the name and the screen all rely on that encoding, and the
 * windows are built and closed within a single call.
 */
#include "OwnWindowScreens.h"

#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QToolButton>

#include "History/CaptureHistory.h"
#include "Onboarding/AboutController.h"
#include "Platform/Settings.h"
#include "Preferences/AppAppearance.h"
#include "Preferences/PreferencesWindow.h"
#include "Start/StartWindowController.h"

namespace glimark::bench {

namespace {

// The order must match the cases of the switch in ownWindowScreen, or a screen gets another
// window's name.
const char *const windows[] = { "Settings", "About", "start window" };

// A label's text as it shows: rich text without its markup, a mnemonic's marker taken out.
QStringList shownLines(QString text, bool rich)
{
    if (rich)
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    // A doubled ampersand stands for a real one, so it is parked as U+0001 while single markers
    // are removed: "Save && &Quit" becomes "Save & Quit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\u0001"));
    text.remove(u'&');
    text.replace(u'\u0001', u'&');
    QStringList lines;
    for (const QString &line : text.split(u'\n')) {
        if (!line.simplified().isEmpty())
            lines.append(line.simplified());
    }
    return lines;
}

// The text of every widget of `window` that shows.
void collectText(QWidget *window, test::ScreenRegion &interface, test::ScreenRegion &buttons)
{
    auto add = [](test::ScreenRegion &region, const QStringList &lines) {
        for (const QString &line : lines)
            region.lines.append({ line, {} });
    };
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Visibility is judged relative to the window, so widgets on hidden pages are skipped:
        // they have text but are not in the image.
        if (!widget->isVisibleTo(window) || widget->width() <= 0 || widget->height() <= 0)
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->pixmap().isNull())
                add(interface,
                    shownLines(label->text(),
                        label->textFormat() == Qt::RichText
                            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))));
        } else if (qobject_cast<QPushButton *>(widget) || qobject_cast<QToolButton *>(widget)) {
            // This test must come before the QAbstractButton one, which would match these buttons
            // too and file them under interface.
            add(buttons, shownLines(static_cast<QAbstractButton *>(widget)->text(), false));
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            add(interface, shownLines(button->text(), false));
        } else if (auto *choice = qobject_cast<QComboBox *>(widget)) {
            // A closed combo box draws just its current choice, so the other entries are not
            // expected text.
            add(interface, shownLines(choice->currentText(), false));
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(interface, shownLines(tabs->tabText(i), false));
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            add(interface, shownLines(group->title(), false));
        }
    }
}

} // namespace

// Called while benchmarks are registered, before main creates the QApplication, so it must not
// touch widgets.
int ownWindowCount()
{
    return 2 * int(std::size(windows));
}

QString ownWindowName(int index)
{
    // Index 3 gives 3 / 2 = 1 and an odd remainder: "About, Dark".
    return QStringLiteral("%1, %2").arg(
        QString::fromLatin1(windows[index / 2]), index % 2 == 0 ? QStringLiteral("Light") : QStringLiteral("Dark"));
}

test::ScreenWithRegions ownWindowScreen(int index)
{
    AppAppearance::apply(index % 2 == 0 ? QStringLiteral("light") : QStringLiteral("dark"));
    // Declared before the settings, history and windows, so it is destroyed after them and their
    // files outlive their users.
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    CaptureHistory history(dir.filePath(QStringLiteral("History")), settings);
    std::unique_ptr<PreferencesWindow> preferences;
    AboutController about;
    std::unique_ptr<StartWindowController> start;
    QWidget *window = nullptr;
    switch (index / 2) {
    case 0: {
        // Services of a window that is only looked at.
        PreferencesWindow::Services services;
        services.general.applyPresence = [] {};
        services.general.loginItemEnabled = [] { return false; };
        services.general.setLoginItem = [](bool) { return false; };
        services.capture.chooseSaveFolder = [](QWidget *) { return QString(); };
        services.capture.setDefaultSaveFolder = [](const QString &) {};
        services.capture.watchedFolder = [] { return std::optional<QString>(); };
        services.capture.chooseWatchedFolder = [] { return false; };
        services.capture.applyWatchPreference = [] {};
        preferences = std::make_unique<PreferencesWindow>(history, settings, services);
        preferences->resize(PreferencesWindow::kSize);
        window = preferences.get();
        break;
    }
    case 1:
        about.show();
        window = about.window();
        break;
    default: {
        StartView::Services services;
        services.actions = { [](CaptureAction) {}, [] {}, [] {} };
        services.clipboardHasImage = [] { return false; };
        start = std::make_unique<StartWindowController>(history, settings, services);
        start->show();
        window = start->window();
        break;
    }
    }
    test::ScreenWithRegions screen;
    // Without a window the caller gets a null image and no regions.
    if (!window)
        return screen;
    window->show();
    // Lets pending show and layout events run, so the grab and the size checks in collectText see
    // the final layout.
    QApplication::processEvents();
    screen.image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    test::ScreenRegion interface {
        QStringLiteral("interface"), { }
    };
    test::ScreenRegion buttons { QStringLiteral("buttons"), {} };
    collectText(window, interface, buttons);
    screen.regions = { interface, buttons };
    window->close();
    AppAppearance::apply(QStringLiteral("system"));
    return screen;
}

} // namespace glimark::bench
