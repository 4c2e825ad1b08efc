#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QSet>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QXmlStreamReader>

#include "Editing/AnnotationStore.h"
#include "Annotation/Tool.h"
#include "Capture/PinnedScreenshotController.h"
#include "Editor/EditorChrome.h"
#include "Editing/EditorToolbarConfiguration.h"
#include "Editor/EditorView.h"
#include "Editor/EditorWindowController.h"
#include "Editor/KeyboardShortcutsSheet.h"
#include "Editor/ResizeView.h"
#include "Editor/SharpenView.h"
#include "Editor/ToolbarCustomizeDialog.h"
#include "Sharing/ExportSavePanel.h"
#include "History/CaptureHistory.h"
#include "Menu/MainMenu.h"
#include "Menu/MenuActions.h"
#include "Menu/TrayMenu.h"
#include "Newsletter/NewsletterService.h"
#include "Options/FrameOptionsBar.h"
#include "Options/OptionWidgets.h"
#include "Options/WatermarkOptions.h"
#include "QuickAccess/QuickAccessController.h"
#include "QuickAccess/QuickAccessView.h"
#include "Sharing/LinkToast.h"
#include "Newsletter/NewsletterWindow.h"
#include "Onboarding/AboutController.h"
#include "Onboarding/OnboardingController.h"
#include "Onboarding/WhatsNewController.h"
#include "Platform/Settings.h"
#include "Platform/SettingsCatalogue.h"
#include "Platform/Translations.h"
#include "Preferences/AppAppearance.h"
#include "Preferences/EditorTab.h"
#include "Preferences/PreferencesWindow.h"
#include "../Preferences/PreferencesTestServices.h"
#include "Start/HistoryTile.h"
#include "Start/StartView.h"
#include "Start/StartWindowController.h"
#include "TestSupport.h"
#include "Widgets/CaptureToast.h"
#include "Widgets/SecondaryText.h"

using namespace glimark;

namespace {

// The contexts and English texts our catalogues hold, read from one of them.
struct Catalogue
{
    QSet<QString> contexts;
    QSet<QString> sources;

    static const Catalogue &ours()
    {
        static const Catalogue catalogue = [] {
            Catalogue c;
            QFile file(QStringLiteral(GLIMARK_TRANSLATIONS_DIR "/glimark_de.ts"));
            if (!file.open(QIODevice::ReadOnly))
                return c;
            QXmlStreamReader xml(&file);
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                if (xml.name() == u"name")
                    c.contexts.insert(xml.readElementText());
                else if (xml.name() == u"source")
                    c.sources.insert(xml.readElementText());
            }
            return c;
        }();
        return catalogue;
    }
};

// Marks every text of our contexts, so a text that reaches the screen unmarked never went
// through a translation (or went through one under a context the catalogues don't have).
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (!context || !source || !*source || !Catalogue::ours().contexts.contains(QLatin1String(context)))
            return {};
        return u'⟦' + QString::fromUtf8(source) + u'⟧';
    }
    bool isEmpty() const override { return false; }
};

// What the user sees of one widget tree: texts with where they were found.
struct Seen
{
    QString text;
    QString where;
};

QString plain(const QString &text)
{
    QString shown = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    shown.remove(QRegularExpression(QStringLiteral("&(?=\\S)")));
    return shown.trimmed();
}

QString nameOf(const QObject *object)
{
    return QString::fromLatin1(object->metaObject()->className()) + u'#' + object->objectName();
}

void collectMenu(QMenu *menu, const QString &path, QList<Seen> &seen, int depth = 0)
{
    if (depth > 4)
        return;
    Q_EMIT menu->aboutToShow();
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        seen.append({ plain(action->text()), path });
        seen.append({ plain(action->toolTip()), path + QStringLiteral(" tooltip") });
        if (action->menu())
            collectMenu(action->menu(), path + u'/' + plain(action->text()), seen, depth + 1);
    }
}

void collect(QWidget *root, QList<Seen> &seen)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    seen.append({ plain(root->windowTitle()), QStringLiteral("title of ") + nameOf(root) });
    for (QWidget *w : widgets) {
        if (w != root && !w->isVisibleTo(root))
            continue;
        const QString where = nameOf(w);
        seen.append({ plain(w->toolTip()), where + QStringLiteral(" tooltip") });
        seen.append({ plain(w->accessibleName()), where + QStringLiteral(" accessible name") });
        if (auto *label = qobject_cast<QLabel *>(w))
            seen.append({ plain(label->text()), where });
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            seen.append({ plain(button->text()), where });
        else if (auto *line = qobject_cast<QLineEdit *>(w))
            seen.append({ plain(line->placeholderText()), where + QStringLiteral(" placeholder") });
        else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                seen.append({ plain(combo->itemText(i)), where + QStringLiteral(" item") });
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                seen.append({ plain(tabs->tabText(i)), where + QStringLiteral(" tab") });
        } else if (auto *group = qobject_cast<QGroupBox *>(w))
            seen.append({ plain(group->title()), where });
        else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            for (QAction *action : bar->actions()) {
                if (action->menu())
                    collectMenu(action->menu(), plain(action->text()), seen);
            }
        }
        for (QAction *action : w->actions()) {
            seen.append({ plain(action->text()), where + QStringLiteral(" action") });
            seen.append({ plain(action->toolTip()), where + QStringLiteral(" action tooltip") });
        }
    }
}

// Texts that stay as they are in every language: the name, formats, units, key names, the
// language picker's own names, numbers, colours and the user's own content.
bool staysTheSame(const QString &text)
{
    static const QRegularExpression same(
        QStringLiteral("^(Glimark|PNG|JPEG|WebP|PDF|TIFF|GIF|BMP|HEIC|SVG|English|Español|Français|Deutsch|Italiano|"
                       "Português \\(Brasil\\)|Português \\(Portugal\\)|日本語|한국어|Aa|Ag|"
                       "#[0-9A-Fa-f]{6}|[#0-9.,:%×x \\-–+/()]*(px|pt|dpi|s|%)?|"
                       "((Ctrl|Shift|Alt|Meta|Esc|Tab|Space|Backspace|Del|Return|Enter|F\\d+|[A-Z0-9?]|[⌘⌥⇧⌃])[+ ]?)+|"
                       "Glimark \\d[0-9.]* \\(\\d+\\)|(\\d+ · )?[0-9.,]+ (B|kB|MB|GB|bytes)|[^A-Za-z]*)$"));
    return same.match(text).hasMatch();
}

// Families the font menu lists by their own names.
bool isFontFamily(const QString &where)
{
    return where.contains(QLatin1String("font"), Qt::CaseInsensitive);
}

// The user's own text: the title of the capture the editor shows.
const QString kDocumentTitle = QStringLiteral("Invoice 2026");

// Everything the walk opens, built the way the program builds it, over temporary folders.
struct Program
{
    QTemporaryDir dir;
    // Whether the history folder was copied from `historySeed`, when one is given, before the
    // history reads it.
    bool seeded = false;
    Settings settings { dir.filePath(QStringLiteral("glimark.conf")) };
    CaptureHistory history { dir.filePath(QStringLiteral("History")), settings };
    EditorWindowController editors { settings };
    std::unique_ptr<MenuActions> actions;

    explicit Program(const QString &historySeed = {})
        : seeded(historySeed.isEmpty() || copyFolder(historySeed, dir.filePath(QStringLiteral("History"))))
    {
        if (!seeded)
            ADD_FAILURE() << "the history was not copied from " << qPrintable(historySeed);
        MenuActions::Services services;
        services.activeWindow = [] { return QApplication::activeWindow(); };
        actions = std::make_unique<MenuActions>(editors, services);
        MainMenu::Sources sources;
        sources.screens = [] { return QList<MainMenu::Screen> { { QSizeF(1920, 1080), 1, 0 } }; };
        sources.clipboardHasImage = [] { return false; };
        sources.openFile = [](const QString &) {};
        MainMenu::install(editors, *actions, settings, sources);
        EditorChrome::install(editors);
    }

    ~Program()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->close();
        history.flush();
    }

    static bool copyFolder(const QString &from, const QString &to)
    {
        if (!QDir().mkpath(to))
            return false;
        const QDir source(from);
        for (const QFileInfo &item : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            const QString target = QDir(to).filePath(item.fileName());
            if (item.isDir() ? !copyFolder(item.filePath(), target) : !QFile::copy(item.filePath(), target))
                return false;
        }
        return true;
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    static void walkEditorStates(
        AnnotationStore *store, QWidget *editor, const std::function<void(QWidget *, const QString &)> &look)
    {
        store->activate(Tool::crop);
        settle();
        look(editor, QStringLiteral("editor cropping"));
        store->cancelCrop();
        // The frame row without a frame and with one, and its watermark popover with the
        // watermark off and on, showing text and then a logo.
        store->setTool(Tool::frame);
        store->setFrame(std::nullopt, false);
        settle();
        look(editor, QStringLiteral("editor with no frame"));
        auto *frameBar = editor->findChild<FrameOptionsBar *>();
        auto *popover = editor->findChild<WatermarkOptions *>();
        if (!frameBar || !popover) {
            ADD_FAILURE() << "no frame row or watermark popover in the editor";
            return;
        }
        frameBar->showWatermarkOptions();
        settle();
        look(popover, QStringLiteral("watermark popover, off"));
        Watermark watermark;
        store->setWatermark(watermark, false);
        settle();
        look(popover, QStringLiteral("watermark popover, text"));
        watermark.kind = WatermarkKind::image;
        store->setWatermark(watermark, false);
        settle();
        look(popover, QStringLiteral("watermark popover, logo"));
        popover->hide();
        store->setFrame(FrameStyle {}, false);
        settle();
        look(editor, QStringLiteral("editor with a frame"));
        store->setFrame(std::nullopt, false);
        store->setWatermark(std::nullopt, false);
    }

    // Calls `look` on each window state the walk shows: the editor with every tool, its menus,
    // the tray menu, each settings tab, the start window, each welcome step, What's New, About and
    // the newsletter sign-up.
    // With `everyEditorState`, also the crop bar, the frame row without and with a frame and its
    // watermark popover with the watermark off and on.
    void walk(const std::function<void(QWidget *, const QString &)> &look, bool everyEditorState = false)
    {
        QImage image(QSize(1200, 800), QImage::Format_RGB32);
        image.fill(QColor(40, 90, 160));
        EditorOpenOptions options;
        options.title = kDocumentTitle;
        AnnotationStore *store = editors.open(image, options);
        settle();
        QWidget *editor = editors.editors().constFirst()->window();
        editor->resize(1280, 860);
        for (Tool tool : allTools()) {
            store->setTool(tool);
            settle();
            look(editor, QStringLiteral("editor with ") + rawValue(tool));
        }
        if (everyEditorState)
            walkEditorStates(store, editor, look);

        TrayMenu::Sources traySources;
        traySources.screens = [] { return QList<MainMenu::Screen> { { QSizeF(1920, 1080), 1, 0 } }; };
        traySources.hasLastRegion = [] { return true; };
        traySources.pinCount = [] { return 2; };
        traySources.lockedPinCount = [] { return 1; };
        std::unique_ptr<QMenu> tray(TrayMenu::build(*actions, settings, traySources));
        look(tray.get(), QStringLiteral("tray menu"));

        PreferencesWindow preferences(history, settings, test::lookOnlyPreferencesServices());
        preferences.show();
        for (int i = 0; i < preferences.tabs()->count(); ++i) {
            preferences.tabs()->setCurrentIndex(i);
            settle();
            look(&preferences, QStringLiteral("settings tab ") + QString::number(i));
        }
        preferences.close();

        StartView::Services startServices;
        const auto nothing = [] {};
        startServices.actions = { [](CaptureAction) {}, nothing, nothing };
        startServices.clipboardHasImage = [] { return true; };
        StartWindowController start(history, settings, startServices);
        start.show();
        settle();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->findChild<StartView *>())
                look(window, QStringLiteral("start window"));
        }

        OnboardingController welcome { settings };
        ScreenAccessPermission::System system { [](QObject *, std::function<void(bool)> done) { done(false); },
            [] { return false; }, [] {}, [] {}, [] {} };
        welcome.setSystem(system);
        welcome.show();
        for (int step = 0; step < 3; ++step) {
            welcome.view()->setStep(step);
            settle();
            look(welcome.window(), QStringLiteral("welcome step ") + QString::number(step));
        }
        welcome.close();

        WhatsNewController whatsNew { settings };
        whatsNew.show();
        settle();
        look(whatsNew.window(), QStringLiteral("what's new"));
        AboutController about;
        about.show();
        settle();
        look(about.window(), QStringLiteral("about"));
        about.close();

        // Never sent: the walk only looks at the form.
        NewsletterService newsletter(QUrl(QStringLiteral("https://127.0.0.1:9/")));
        {
            NewsletterWindowController signUp(newsletter, settings);
            signUp.show();
            settle();
            look(signUp.window(), QStringLiteral("newsletter"));
        }
        editor->close();
        settle();
    }
};

// The editor's sheets and dialogs, which the walk leaves closed.
void lookAtSheets(Program &program, const std::function<void(QWidget *, const QString &)> &look)
{
    QImage image(QSize(640, 480), QImage::Format_RGB32);
    image.fill(Qt::gray);
    AnnotationStore store(image, program.settings);
    const std::unique_ptr<QWidget> sheets[] = {
        std::make_unique<KeyboardShortcutsSheet>(),
        std::make_unique<ResizeView>(&store),
        std::make_unique<SharpenView>(&store, program.settings),
        std::make_unique<ToolbarCustomizeDialog>(EditorToolbarConfiguration::load(program.settings)),
    };
    for (const std::unique_ptr<QWidget> &sheet : sheets) {
        sheet->show();
        Program::settle();
        look(sheet.get(), QString::fromLatin1(sheet->metaObject()->className()));
        sheet->close();
    }
}

} // namespace

// Every text the windows show goes through a translation under a context the catalogues know.
TEST(InterfaceLanguages, EveryShownTextIsTranslatable)
{
    ASSERT_FALSE(Catalogue::ours().contexts.isEmpty());
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    QStringList untranslated;
    {
        Program program;
        program.walk([&untranslated](QWidget *window, const QString &state) {
            QList<Seen> seen;
            collect(window, seen);
            for (const Seen &s : seen) {
                if (s.text.isEmpty() || s.text.contains(u'⟦') || staysTheSame(s.text) || isFontFamily(s.where)
                    || s.text.startsWith(kDocumentTitle))
                    continue;
                const QString line = state + QStringLiteral(": ") + s.where + QStringLiteral(": \"") + s.text + u'"';
                if (!untranslated.contains(line))
                    untranslated.append(line);
            }
        });
    }
    QCoreApplication::removeTranslator(&marking);
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.size() << " untranslated:\n"
                                        << qPrintable(untranslated.join(u'\n'));
}

// In each language the windows show no label or button cut short.
TEST(InterfaceLanguages, NoLabelIsClippedInAnyLanguage)
{
    QStringList clipped;
    QStringList codes { QString() }; // English first
    codes += Translations::embedded();
    for (const QString &code : codes) {
        ASSERT_TRUE(Translations::install(code)) << qPrintable(code);
        Program program;
        program.walk([&clipped, &code](QWidget *window, const QString &state) {
            if (qobject_cast<QMenu *>(window))
                return;
            QList<QWidget *> widgets = window->findChildren<QWidget *>();
            for (QWidget *w : widgets) {
                if (!w->isVisibleTo(window) || w->width() <= 0)
                    continue;
                QString text;
                bool fits = true;
                if (auto *label = qobject_cast<QLabel *>(w)) {
                    text = label->text();
                    if (text.isEmpty() || !label->pixmap().isNull())
                        continue;
                    if (label->wordWrap())
                        fits
                            = label->heightForWidth(label->contentsRect().width()) <= label->contentsRect().height() + 1
                            || label->sizePolicy().verticalPolicy() == QSizePolicy::Ignored;
                    else
                        fits = label->minimumSizeHint().width() <= label->width() + 1;
                } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                    text = button->text();
                    if (text.isEmpty())
                        continue;
                    fits = button->sizeHint().width() <= button->width() + 1;
                }
                if (!fits) {
                    const QString line = (code.isEmpty() ? QStringLiteral("en") : code) + u' ' + state
                        + QStringLiteral(": ") + nameOf(w) + QStringLiteral(" \"") + plain(text)
                        + QStringLiteral("\" needs ") + QString::number(w->sizeHint().width())
                        + QStringLiteral(" px, has ") + QString::number(w->width());
                    if (!clipped.contains(line))
                        clipped.append(line);
                }
            }
        });
    }
    Translations::install({});
    EXPECT_TRUE(clipped.isEmpty()) << clipped.size() << " clipped:\n" << qPrintable(clipped.join(u'\n'));
}

TEST(InterfaceLanguages, ChoosesTheLanguageFromTheSettingsThenTheDesktop)
{
    QTemporaryDir dir;
    const struct
    {
        QVariant appleLanguages;
        QVariant appLanguage;
        QStringList desktop;
        QString code;
    } cases[] = {
        { {}, {}, { QStringLiteral("de-DE") }, QStringLiteral("de") },
        { {}, {}, { QStringLiteral("nl-NL"), QStringLiteral("fr-BE") }, QStringLiteral("fr") },
        { {}, {}, { QStringLiteral("en-GB"), QStringLiteral("fr-FR") }, QString() },
        { {}, {}, { QStringLiteral("pt-BR") }, QStringLiteral("pt_BR") },
        { {}, {}, { QStringLiteral("pt-PT") }, QStringLiteral("pt_PT") },
        { {}, {}, { QStringLiteral("pt") }, QStringLiteral("pt_BR") },
        { {}, {}, { QStringLiteral("ru-RU") }, QString() },
        { QStringList { QStringLiteral("ja") }, QStringLiteral("ja"), { QStringLiteral("de-DE") },
            QStringLiteral("ja") },
        { QStringList { QStringLiteral("en") }, QStringLiteral("en"), { QStringLiteral("de-DE") }, QString() },
        // An old stored "pt" meant Portugal (the start-up migration rewrites it the same way).
        { QStringList { QStringLiteral("pt") }, QStringLiteral("pt"), {}, QStringLiteral("pt_PT") },
        { {}, QStringLiteral("ko"), { QStringLiteral("de-DE") }, QStringLiteral("ko") },
        { {}, QStringLiteral("system"), { QStringLiteral("it-IT") }, QStringLiteral("it") },
    };
    int i = 0;
    for (const auto &c : cases) {
        Settings settings(dir.filePath(QStringLiteral("case%1.conf").arg(i++)));
        if (c.appleLanguages.isValid())
            settings.setValue(QStringLiteral("AppleLanguages"), c.appleLanguages);
        if (c.appLanguage.isValid())
            settings.setValue(QStringLiteral("appLanguage"), c.appLanguage);
        EXPECT_EQ(Translations::chosenCode(settings, c.desktop), c.code)
            << qPrintable(c.appLanguage.toString() + u' ' + c.desktop.join(u','));
    }
}

TEST(InterfaceLanguages, EachLanguageLoadsOursAndQtsCatalogues)
{
    for (const QString &code : Translations::embedded()) {
        ASSERT_TRUE(Translations::install(code)) << qPrintable(code);
        EXPECT_EQ(Translations::installedCode(), code);
        // A text of ours and one of Qt's standard dialogs.
        EXPECT_NE(QCoreApplication::translate("EditorToolbar", "Copy"), QStringLiteral("Copy")) << qPrintable(code);
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"))
            << qPrintable(code);
        EXPECT_NE(label(Tool::frame), QStringLiteral("Frame")) << qPrintable(code);
    }
    EXPECT_FALSE(Translations::install(QStringLiteral("ru")));
    EXPECT_TRUE(Translations::install({}));
    EXPECT_EQ(QCoreApplication::translate("EditorToolbar", "Copy"), QStringLiteral("Copy"));
    EXPECT_EQ(label(Tool::frame), QStringLiteral("Frame"));
}

namespace {

// What a label's text is drawn on: the nearest widget up its parents that paints a background,
// else its window's.
QColor backgroundOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return QApplication::palette().color(QPalette::Window);
}

} // namespace

// Secondary text included, every label and button reads at 4.5 : 1 in the dark and in the light
// appearance, also after a switch between them while the windows are open.
TEST(Appearance, EveryLabelAndButtonReadsInDarkAndLight)
{
    QStringList faint;
    const auto look = [&faint](QWidget *window, const QString &state) {
        if (qobject_cast<QMenu *>(window))
            return;
        for (const QString &appearance : { QStringLiteral("dark"), QStringLiteral("light") }) {
            AppAppearance::apply(appearance);
            Program::settle();
            for (QWidget *w : window->findChildren<QWidget *>()) {
                auto *label = qobject_cast<QLabel *>(w);
                auto *button = qobject_cast<QAbstractButton *>(w);
                const QString text = label ? label->text() : button ? button->text() : QString();
                if (!w->isVisibleTo(window) || !w->isEnabled() || plain(text).isEmpty())
                    continue;
                // A button's text lies on its own plate, which may be translucent or follow a
                // style sheet, over what is behind the button.
                QColor background = SecondaryText::over(backgroundOf(label ? w : w->parentWidget()), Qt::white);
                if (button)
                    background = SecondaryText::over(w->palette().color(QPalette::Button), background);
                // The widget's colour, and those its rich text sets itself.
                QList<QColor> inks { w->palette().color(w->foregroundRole()) };
                static const QRegularExpression spanColor(QStringLiteral("color:\\s*(#[0-9A-Fa-f]{6})"));
                for (const QRegularExpressionMatch &m : spanColor.globalMatch(text))
                    inks.append(QColor(m.captured(1)));
                for (const QColor &color : std::as_const(inks)) {
                    const QColor ink = SecondaryText::over(color, background);
                    const double ratio = SecondaryText::contrast(ink, background);
                    if (ratio >= 4.5)
                        continue;
                    const QString line = appearance + u' ' + state + QStringLiteral(": ") + nameOf(w)
                        + QStringLiteral(" \"") + plain(text).left(40) + QStringLiteral("\" ") + ink.name()
                        + QStringLiteral(" on ") + background.name() + QStringLiteral(" = ")
                        + QString::number(ratio, 'f', 2);
                    if (!faint.contains(line))
                        faint.append(line);
                }
            }
        }
    };
    {
        Program program;
        program.walk(look);
        lookAtSheets(program, look);
    }
    AppAppearance::apply(QStringLiteral("system"));
    EXPECT_TRUE(faint.isEmpty()) << faint.size() << " hard to read:\n" << qPrintable(faint.join(u'\n'));
}

namespace {

// The colour that fills most of `area`.
QColor commonColour(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    }
    QRgb common = 0xFF000000u;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            common = it.key();
        }
    }
    return QColor(common);
}

// A probe past the image's edge finds nothing to compare, so nothing that fails.
double contrastAt(const QImage &image, QPoint a, QPoint b)
{
    if (!image.rect().contains(a) || !image.rect().contains(b))
        return 21;
    return SecondaryText::contrast(QColor(image.pixel(a)), QColor(image.pixel(b)));
}

// How well the edge of `box` stands out from what is around it. At the middle of each side, the
// strongest contrast between the pixel two past the edge and the first `depth` pixels inside it;
// the weakest side counts.
double edgeContrast(const QImage &image, const QRect &box, int depth)
{
    const QPoint centre = box.center();
    const struct
    {
        QPoint edge;
        QPoint inward;
    } sides[] = {
        { { centre.x(), box.top() }, { 0, 1 } },
        { { centre.x(), box.bottom() }, { 0, -1 } },
        { { box.left(), centre.y() }, { 1, 0 } },
        { { box.right(), centre.y() }, { -1, 0 } },
    };
    double weakest = 21;
    for (const auto &side : sides) {
        const QPoint outside = side.edge - 2 * side.inward;
        double strongest = 1;
        for (int d = 0; d < depth; ++d)
            strongest = std::max(strongest, contrastAt(image, outside, side.edge + d * side.inward));
        weakest = std::min(weakest, strongest);
    }
    return weakest;
}

// How well an icon stands out: its strongest pixel against `ground`, by default the colour most of
// its label shows.
double inkContrast(const QImage &image, const QRect &box, QColor ground = {})
{
    if (!ground.isValid())
        ground = commonColour(image, box);
    double strongest = 1;
    const QRect inside = box & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            strongest = std::max(strongest, SecondaryText::contrast(QColor(image.pixel(x, y)), ground));
    }
    return strongest;
}

bool isColourSwatch(const QWidget *widget)
{
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    return qobject_cast<const QAbstractButton *>(widget) && hex.match(widget->objectName()).hasMatch();
}

// A control by its kind, its name or text, and the place it has in its window.
QString describe(const QWidget *w, const QWidget *window)
{
    QString text = w->accessibleName();
    if (auto *button = qobject_cast<const QAbstractButton *>(w); button && text.isEmpty())
        text = button->text();
    QString name = nameOf(w) + QStringLiteral(" \"") + plain(text).left(30) + u'"';
    if (text.isEmpty()) {
        const QPoint at = w->mapTo(window, QPoint());
        name += QStringLiteral(" in ") + nameOf(w->parentWidget()) + QStringLiteral(" at ") + QString::number(at.x())
            + u',' + QString::number(at.y());
    }
    return name;
}

// The settings' default colour, a button filled with the colour.
bool isColourWell(const QWidget *widget)
{
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto *tab = qobject_cast<const EditorTab *>(up))
            return tab->colorWell() == widget;
    }
    return false;
}

// What must stand out 3 : 1 from its surroundings in `window`: the edges of checkboxes, input
// fields and colour swatches, and every symbol shown in a label. Each comes with its contrast.
QList<std::pair<QString, double>> nonTextContrasts(QWidget *window)
{
    QList<std::pair<QString, double>> found;
    // What a scroll area holds is looked at whole, the part scrolled out of sight too.
    QHash<QWidget *, QImage> images;
    const auto rootOf = [window](QWidget *w) {
        for (QWidget *up = w->parentWidget(); up && up != window; up = up->parentWidget()) {
            if (auto *scroll
                = qobject_cast<QScrollArea *>(up->parentWidget() ? up->parentWidget()->parentWidget() : nullptr);
                scroll && scroll->widget() == up)
                return up;
        }
        return window;
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || !w->isEnabled() || w->width() <= 0)
            continue;
        QWidget *root = rootOf(w);
        if (!images.contains(root))
            images.insert(root, root->grab().toImage().convertToFormat(QImage::Format_RGB32));
        const QImage &image = images[root];
        const auto inRoot = [root, w](const QRect &box) { return QRect(w->mapTo(root, box.topLeft()), box.size()); };
        const QString name = describe(w, window);
        if (auto *box = qobject_cast<QCheckBox *>(w)) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            found.append({ name + QStringLiteral(" box"), edgeContrast(image, inRoot(indicator), 2) });
        } else if (auto *field = qobject_cast<QLineEdit *>(w)) {
            if (field->hasFrame() && !qobject_cast<QAbstractSpinBox *>(w->parentWidget())
                && !qobject_cast<QComboBox *>(w->parentWidget()))
                found.append({ name + QStringLiteral(" field"), edgeContrast(image, inRoot(w->rect()), 2) });
        } else if (isColourSwatch(w)) {
            // The disc at the middle of the button.
            const QRect disc(w->rect().center() - QPoint(7, 7), QSize(16, 16));
            found.append({ name + QStringLiteral(" swatch"), edgeContrast(image, inRoot(disc), 3) });
        } else if (isColourWell(w)) {
            found.append({ name + QStringLiteral(" well"), edgeContrast(image, inRoot(w->rect()), 2) });
        } else if (auto *label = qobject_cast<QLabel *>(w); label && !label->pixmap().isNull()) {
            found.append({ name + QStringLiteral(" icon"), inkContrast(image, inRoot(w->rect())) });
        }
    }
    return found;
}

} // namespace

// Checkboxes, input fields, colour swatches and icons stand out 3 : 1 from what is around them in
// the dark and in the light appearance, and in the system one where that is Qt's Fusion (as here),
// whichever appearance the windows were built in: a switch while they are open repaints them all.
TEST(Appearance, EveryControlAndIconStandsOutInDarkAndLight_AlsoAfterALiveSwitch)
{
    // The hardest colour for the settings' colour well in the dark.
    Settings::shared().setValue(Setting::defaultColor, QStringLiteral("#1D1D1F"));
    QStringList faint;
    const struct
    {
        QString built;
        QStringList shown;
    } runs[] = {
        { QStringLiteral("system"), { QStringLiteral("dark"), QStringLiteral("light"), QStringLiteral("system") } },
        { QStringLiteral("dark"), { QStringLiteral("light"), QStringLiteral("system"), QStringLiteral("dark") } },
        { QStringLiteral("light"), { QStringLiteral("system"), QStringLiteral("dark"), QStringLiteral("light") } },
    };
    for (const auto &run : runs) {
        const auto look = [&faint, &run](QWidget *window, const QString &state) {
            if (qobject_cast<QMenu *>(window))
                return;
            for (const QString &appearance : run.shown) {
                AppAppearance::apply(appearance);
                Program::settle();
                for (const auto &[what, ratio] : nonTextContrasts(window)) {
                    if (ratio >= 3)
                        continue;
                    const QString line = run.built + QStringLiteral(" → ") + appearance + u' ' + state
                        + QStringLiteral(": ") + what + QStringLiteral(" = ") + QString::number(ratio, 'f', 2);
                    if (!faint.contains(line))
                        faint.append(line);
                }
            }
            // The next window is built in the run's appearance.
            AppAppearance::apply(run.built);
            Program::settle();
        };
        AppAppearance::apply(run.built);
        Program program;
        program.walk(look);
        ExportSavePanel panel(ExportFormat::png, true, program.settings);
        panel.show();
        Program::settle();
        look(&panel, QStringLiteral("export panel"));
        panel.close();
    }
    AppAppearance::apply(QStringLiteral("system"));
    Settings::shared().remove(Setting::defaultColor);
    EXPECT_TRUE(faint.isEmpty()) << faint.size() << " faint:\n" << qPrintable(faint.join(u'\n'));
}

namespace {

// How far `box`'s edge stands out from what is around it, on the sides `sides` names ("tblr"): at
// the middle of each, the strongest contrast between the pixel two past the edge and the first
// `depth` pixels inside it; the weakest side counts.
double sideContrast(const QImage &image, const QRect &box, const char *sides, int depth)
{
    const int x = box.center().x();
    const int y = box.center().y();
    double weakest = 21;
    for (const char *side = sides; *side; ++side) {
        QPoint edge;
        QPoint inward;
        switch (*side) {
        case 't':
            edge = { x, box.top() }, inward = { 0, 1 };
            break;
        case 'b':
            edge = { x, box.bottom() }, inward = { 0, -1 };
            break;
        case 'l':
            edge = { box.left(), y }, inward = { 1, 0 };
            break;
        default:
            edge = { box.right(), y }, inward = { -1, 0 };
            break;
        }
        double strongest = 1;
        for (int d = 0; d < depth; ++d)
            strongest = std::max(strongest, contrastAt(image, edge - 2 * inward, edge + d * inward));
        weakest = std::min(weakest, strongest);
    }
    return weakest;
}

// Whether `w` is a control the user works with that has an edge of its own: a push button that
// is not drawn as a link, a pop-up button, a tool button with a plate of its own.
bool hasOwnEdge(const QWidget *w)
{
    if (auto *button = qobject_cast<const QPushButton *>(w))
        return !button->styleSheet().contains(QLatin1String("border: none"));
    if (auto *tool = qobject_cast<const QToolButton *>(w))
        return !tool->autoRaise() && !tool->styleSheet().contains(QLatin1String("border: none"));
    return qobject_cast<const QComboBox *>(w) != nullptr;
}

bool inside(const QWidget *w, const char *objectName)
{
    for (const QWidget *up = w; up; up = up->parentWidget()) {
        if (up->objectName() == QLatin1String(objectName))
            return true;
    }
    return false;
}

QStyleOptionSlider sliderOption(const QSlider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_All;
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.upsideDown = slider->invertedAppearance();
    option.tickPosition = slider->tickPosition();
    return option;
}

// Every control's edge, and each chosen state against the unchosen one, with its contrast.
QList<std::pair<QString, double>> controlContrasts(QWidget *window)
{
    QList<std::pair<QString, double>> found;
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto inWindow
        = [window](const QWidget *w, const QRect &box) { return QRect(w->mapTo(window, box.topLeft()), box.size()); };
    // The plate of a chosen segment or cell against that of an unchosen one beside it.
    const auto stateContrast = [&](const QString &name, const QAbstractButton *button) {
        if (!button->isChecked())
            return;
        for (const QObject *sibling : button->parentWidget()->children()) {
            auto *other = qobject_cast<const QAbstractButton *>(sibling);
            if (!other || other == button || other->isChecked() || !other->isVisibleTo(window)
                || other->metaObject() != button->metaObject() || other->size() != button->size())
                continue;
            const QColor chosen = commonColour(image, inWindow(button, button->rect()));
            const QColor unchosen = commonColour(image, inWindow(other, other->rect()));
            found.append({ name + QStringLiteral(" chosen against ") + describe(other, window),
                SecondaryText::contrast(chosen, unchosen) });
            return;
        }
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || !w->isEnabled() || w->width() <= 0)
            continue;
        const QString name = describe(w, window);
        if (auto *slider = qobject_cast<QSlider *>(w)) {
            const QStyleOptionSlider option = sliderOption(slider);
            const QRect handle
                = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
            const QRect groove
                = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
            found.append({ name + QStringLiteral(" handle"), sideContrast(image, inWindow(w, handle), "tb", 3) });
            // The groove across the slider, half way along the longer side of the handle (filled
            // or not): its strongest pixel against the slider's background.
            const bool before = handle.center().x() - groove.left() > groove.right() - handle.center().x();
            const int x = before ? (groove.left() + handle.left()) / 2 : (handle.right() + groove.right()) / 2;
            const QRect column = inWindow(w, QRect(x, 0, 1, w->height()));
            found.append({ name + QStringLiteral(" groove"),
                inkContrast(image, column, commonColour(image, inWindow(w, w->rect()))) });
        } else if (auto *painted = qobject_cast<PaintedButton *>(w); painted && inside(w, "watermarkOptions")) {
            // The position cells.
            if (!isColourSwatch(w)) {
                found.append(
                    { name + QStringLiteral(" cell"), sideContrast(image, inWindow(w, w->rect()), "tblr", 2) });
                stateContrast(name, painted);
            }
        } else if (painted && inside(w, "frameOptionsBar") && !w->objectName().isEmpty()) {
            // The background presets: an 18-point fill in the middle, ringed 2 points out while
            // chosen.
            const int ring = painted->isChecked() ? 2 : 0;
            const QRect fill
                = QRect(w->rect().center() - QPoint(8, 8), QSize(18, 18)).adjusted(-ring, -ring, ring, ring);
            found.append({ name + QStringLiteral(" preset"), sideContrast(image, inWindow(w, fill), "tblr", 3) });
        } else if (hasOwnEdge(w)) {
            found.append({ name + QStringLiteral(" edge"), sideContrast(image, inWindow(w, w->rect()), "tblr", 4) });
            if (auto *button = qobject_cast<QPushButton *>(w); button && button->isCheckable())
                stateContrast(name, button);
        }
    }
    return found;
}

// The disabled controls of `window` drawn enabled and as they are: the strongest contrast
// between the same pixel in the two.
QList<std::pair<QString, double>> disabledDifferences(QWidget *window)
{
    QList<std::pair<QString, double>> found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->isEnabled() || w->width() <= 0
            || !(qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSlider *>(w)
                || qobject_cast<QComboBox *>(w)))
            continue;
        QWidget *off = w;
        while (off && !off->testAttribute(Qt::WA_ForceDisabled))
            off = off->parentWidget();
        if (!off)
            continue;
        const QImage disabled = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        off->setEnabled(true);
        const QImage enabled = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        off->setEnabled(false);
        double strongest = 1;
        for (int y = 0; y < std::min(enabled.height(), disabled.height()); ++y) {
            for (int x = 0; x < std::min(enabled.width(), disabled.width()); ++x)
                strongest = std::max(
                    strongest, SecondaryText::contrast(QColor(enabled.pixel(x, y)), QColor(disabled.pixel(x, y))));
        }
        found.append({ describe(w, window), strongest });
    }
    return found;
}

} // namespace

// In the dark appearance every slider, button, pop-up button, background preset, position cell
// and shortcut field shows its edge 3 : 1 against what is behind it, a chosen segment or cell
// stands out as far from the unchosen ones, and in both appearances a disabled control is drawn
// unlike its enabled self.
TEST(Appearance, EveryControlShowsItsEdgeAndStateInDark_DisabledOnesLookDisabled)
{
    QStringList faint;
    const auto note = [&faint](const QString &line) {
        if (!faint.contains(line))
            faint.append(line);
    };
    const auto measure = [&note](QWidget *window, const QString &state) {
        for (const QString &appearance : { QStringLiteral("dark"), QStringLiteral("light") }) {
            AppAppearance::apply(appearance);
            Program::settle();
            const QString where = appearance + u' ' + state + QStringLiteral(": ");
            if (appearance == QLatin1String("dark")) {
                for (const auto &[what, ratio] : controlContrasts(window)) {
                    if (ratio < 3)
                        note(where + what + QStringLiteral(" = ") + QString::number(ratio, 'f', 2));
                }
            }
            for (const auto &[what, ratio] : disabledDifferences(window)) {
                if (ratio < 1.15)
                    note(where + what + QStringLiteral(" disabled looks enabled (") + QString::number(ratio, 'f', 2)
                        + u')');
            }
        }
    };
    const auto look = [&measure](QWidget *window, const QString &state) {
        if (qobject_cast<QMenu *>(window))
            return;
        measure(window, state);
        // The sign-up form filled in, so that "Subscribe" is enabled.
        if (window->findChild<NewsletterView *>()) {
            window->findChild<QLineEdit *>()->setText(QStringLiteral("name@example.com"));
            window->findChild<QCheckBox *>()->setChecked(true);
            measure(window, state + QStringLiteral(", filled in"));
        }
    };
    {
        Program program;
        program.walk(look, true);
        lookAtSheets(program, look);
        ExportSavePanel panel(ExportFormat::png, true, program.settings);
        panel.show();
        Program::settle();
        look(&panel, QStringLiteral("export panel"));
        panel.close();
    }
    AppAppearance::apply(QStringLiteral("system"));
    EXPECT_TRUE(faint.isEmpty()) << faint.size() << " faint:\n" << qPrintable(faint.join(u'\n'));
}

namespace {

// Two captures from three days ago, in a history folder to copy: their tiles show the date they
// were taken, where a capture of today shows the seconds since, which move on between two walks.
QString oldCaptures()
{
    static QTemporaryDir seed;
    static const bool made = [] {
        {
            Settings settings(seed.filePath(QStringLiteral("seed.conf")));
            CaptureHistory history(seed.filePath(QStringLiteral("History")), settings);
            QImage image(QSize(800, 500), QImage::Format_RGB32);
            image.fill(QColor(40, 90, 160));
            history.record(image, QStringLiteral("Firefox"));
            history.record(image, QStringLiteral("Terminal"));
            history.flush();
        }
        QFile index(seed.filePath(QStringLiteral("History/index.json")));
        if (!index.open(QIODevice::ReadOnly))
            return false;
        QJsonObject root = QJsonDocument::fromJson(index.readAll()).object();
        index.close();
        QJsonArray entries = root.value(QStringLiteral("entries")).toArray();
        const QString date = QDateTime::currentDateTimeUtc().addDays(-3).toString(Qt::ISODate);
        for (QJsonValueRef value : entries) {
            QJsonObject entry = value.toObject();
            entry.insert(QStringLiteral("created"), date);
            entry.insert(QStringLiteral("modified"), date);
            value = entry;
        }
        root.insert(QStringLiteral("entries"), entries);
        return index.open(QIODevice::WriteOnly | QIODevice::Truncate) && index.write(QJsonDocument(root).toJson()) > 0
            && entries.size() == 2;
    }();
    return made ? seed.filePath(QStringLiteral("History")) : QString();
}

// The pixels where `a` and `b` differ, counted by the deepest widget of `window` there.
QStringList differences(QWidget *window, const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return { QStringLiteral("%1×%2 against %3×%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height()) };
    QHash<QString, int> counts;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (SecondaryText::contrast(QColor(a.pixel(x, y)), QColor(b.pixel(x, y))) < 1.25)
                continue;
            const QWidget *at = window->childAt(x, y);
            ++counts[at ? nameOf(at) + QStringLiteral(" in ") + nameOf(at->parentWidget()) : nameOf(window)];
        }
    }
    QStringList found;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        found.append(it.key() + QStringLiteral(": ") + QString::number(it.value()) + QStringLiteral(" px"));
    return found;
}

// Waits until the start window in `window`, if any, shows the pictures of its captures: they are
// read on a worker.
bool showsThumbnails(QWidget *window)
{
    const StartView *start = window->findChild<StartView *>();
    if (!start)
        return true;
    const auto shown = [start] {
        const QAbstractItemModel *model = start->grid()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(Qt::DecorationRole).value<QImage>().isNull())
                return false;
        }
        return true;
    };
    // Not QTest's wait: it also deletes what was left for deletion, which the walk, holding on to
    // its windows, never lets happen.
    QElapsedTimer clock;
    clock.start();
    while (!shown()) {
        if (clock.elapsed() > 20000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

// The windows of ours the walk leaves out: a quick-access card, the link panel and a pin.
void lookAtFloatingWindows(const std::function<void(QWidget *, const QString &)> &look)
{
    QImage image(QSize(800, 500), QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    QuickAccessController cards(Settings::shared());
    QuickAccessPanel card(image, true, &cards, nullptr);
    card.show();
    Program::settle();
    look(&card, QStringLiteral("quick-access card"));
    card.close();
    LinkToast::show(QStringLiteral("QR code link copied"), QUrl(QStringLiteral("https://example.com/a")));
    Program::settle();
    if (QWidget *panel = LinkToast::panel()) {
        look(panel, QStringLiteral("link panel"));
        panel->close();
    } else {
        ADD_FAILURE() << "no link panel";
    }
    PinnedScreenshotController pins(Settings::shared(), nullptr);
    pins.pin(image);
    Program::settle();
    look(pins.windows().front(), QStringLiteral("pin"));
    // The controller deletes its pins as it goes; closed ones would wait for a later deletion and
    // could be closed again by then, by a controller no longer there.
}

} // namespace

// A window open while the appearance switches looks as the same window opened in the new
// appearance: nothing keeps a colour of the old one (a style sheet, a symbol drawn once, the
// colour of a link).
TEST(Appearance, EveryWindowSwitchedLive_LooksAsIfOpenedInTheNewAppearance)
{
    ASSERT_FALSE(oldCaptures().isEmpty());
    // A text cursor shown in one picture and not in the other is no difference of colour.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    QStringList stale;
    // The export panel opens in the working folder, lists it on a worker and sorts what it found as
    // it comes in: a folder with nothing in it looks the same in both walks. Going there from
    // elsewhere would leave its Back button enabled in one walk only.
    const QTemporaryDir emptyFolder;
    const QString workingFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(emptyFolder.path()));
    for (const auto &change : { std::pair { QStringLiteral("light"), QStringLiteral("dark") },
             std::pair { QStringLiteral("dark"), QStringLiteral("light") } }) {
        // Named, not bound: the lambdas below use them, and clang captures no structured binding.
        const QString &from = change.first;
        const QString &to = change.second;
        const auto walk = [](const std::function<void(QWidget *, const QString &)> &look) {
            Program program(oldCaptures());
            program.walk(look, true);
            lookAtSheets(program, look);
            ExportSavePanel panel(ExportFormat::png, true, program.settings);
            panel.show();
            Program::settle();
            look(&panel, QStringLiteral("export panel"));
            panel.close();
            lookAtFloatingWindows(look);
        };
        QHash<QString, QImage> switched;
        AppAppearance::apply(from);
        walk([&](QWidget *window, const QString &state) {
            if (qobject_cast<QMenu *>(window))
                return;
            EXPECT_TRUE(showsThumbnails(window)) << qPrintable(state);
            AppAppearance::apply(to);
            Program::settle();
            switched.insert(state, window->grab().toImage().convertToFormat(QImage::Format_RGB32));
            AppAppearance::apply(from);
            Program::settle();
        });
        AppAppearance::apply(to);
        walk([&](QWidget *window, const QString &state) {
            if (qobject_cast<QMenu *>(window))
                return;
            EXPECT_TRUE(showsThumbnails(window)) << qPrintable(state);
            const QImage opened = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QStringList found = differences(window, switched.value(state), opened);
            for (const QString &line : found)
                stale.append(from + QStringLiteral(" → ") + to + u' ' + state + QStringLiteral(": ") + line);
            if (!found.isEmpty()) {
                const QString name
                    = QString(state).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("-"));
                switched.value(state).save(
                    test::artifactPath(from + u'-' + to + u'-' + name + QStringLiteral("-switched.png")));
                opened.save(test::artifactPath(from + u'-' + to + u'-' + name + QStringLiteral("-opened.png")));
            }
        });
    }
    AppAppearance::apply(QStringLiteral("system"));
    QApplication::setCursorFlashTime(flashTime);
    QDir::setCurrent(workingFolder);
    EXPECT_TRUE(stale.isEmpty()) << stale.size() << " places keep the old appearance:\n"
                                 << qPrintable(stale.join(u'\n'));
}

namespace {

// A translucent window as the screen shows it over `backdrop`.
QImage shownOver(QWidget *window, const QColor &backdrop)
{
    QImage image(window->size(), QImage::Format_RGB32);
    image.fill(backdrop);
    QPainter painter(&image);
    painter.drawImage(0, 0, window->grab().toImage());
    painter.end();
    return image;
}

} // namespace

// The link panel reads in both appearances: its message, host and close button stand out from it,
// and "Open Link" is the prominent button, filled with the accent, its title readable on it.
TEST(Appearance, LinkPanelReadsInDarkAndLight_OpenLinkIsTheAccent)
{
    for (const QString &appearance : { QStringLiteral("light"), QStringLiteral("dark") }) {
        SCOPED_TRACE(qPrintable(appearance));
        AppAppearance::apply(appearance);
        LinkToast::show(QStringLiteral("QR code link copied"), QUrl(QStringLiteral("https://example.com/a")));
        QWidget *panel = LinkToast::panel();
        ASSERT_TRUE(panel);
        Program::settle();
        // Over a mid grey, as on the test desktop, which shows only at the rounded corners.
        const QImage image = shownOver(panel, QColor(0x80, 0x80, 0x80));
        const QColor ground = commonColour(image, image.rect());
        const auto box = [panel](const char *name) {
            QWidget *part = panel->findChild<QWidget *>(QString::fromLatin1(name));
            return part ? QRect(part->mapTo(panel, QPoint()), part->size()) : QRect();
        };
        for (const auto &[name, least] :
            { std::pair { "message", 4.5 }, std::pair { "host", 4.5 }, std::pair { "close", 3.0 } }) {
            ASSERT_TRUE(box(name).isValid()) << name;
            EXPECT_GE(inkContrast(image, box(name), ground), least) << name << " on " << qPrintable(ground.name());
        }
        const QRect open = box("openLink");
        ASSERT_TRUE(open.isValid());
        const QColor plate = commonColour(image, open);
        const QColor accent = QApplication::palette().color(QPalette::Highlight);
        EXPECT_LT(SecondaryText::contrast(plate, accent), 1.1)
            << "Open Link is " << qPrintable(plate.name()) << ", the accent " << qPrintable(accent.name());
        EXPECT_GE(inkContrast(image, open, plate), 4.5) << "Open Link's title on " << qPrintable(plate.name());
        panel->close();
        Program::settle();
    }
    AppAppearance::apply(QStringLiteral("system"));
}

namespace {

// The colour at `at` in `widget` as drawn.
QColor drawnAt(QWidget *widget, QPoint at)
{
    return QColor(widget->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(at));
}

} // namespace

// In the dark appearance a disabled button loses the edge an enabled one has, and a disabled
// slider the accent of its groove: both are drawn in the palette's disabled shades, not as
// the enabled control.
TEST(Appearance, InDark_ADisabledButtonLosesItsEdge_ADisabledSliderItsAccent)
{
    AppAppearance::apply(QStringLiteral("dark"));
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    QPushButton *buttons[2];
    QSlider *sliders[2];
    for (int i = 0; i < 2; ++i) {
        buttons[i] = new QPushButton(QStringLiteral("Save"), &window);
        sliders[i] = new QSlider(Qt::Horizontal, &window);
        sliders[i]->setRange(0, 100);
        sliders[i]->setValue(60);
        sliders[i]->setFixedWidth(200);
        column->addWidget(buttons[i]);
        column->addWidget(sliders[i]);
    }
    buttons[1]->setEnabled(false);
    sliders[1]->setEnabled(false);
    window.show();
    Program::settle();
    const QColor ground = window.palette().color(QPalette::Window);

    // The edge: the pixel on the left side's middle that stands out most from the window.
    const int middle = buttons[0]->height() / 2;
    QPoint edge(0, middle);
    for (int x = 0; x < 3; ++x) {
        if (SecondaryText::contrast(drawnAt(buttons[0], { x, middle }), ground)
            > SecondaryText::contrast(drawnAt(buttons[0], edge), ground))
            edge = { x, middle };
    }
    const QColor enabledEdge = drawnAt(buttons[0], edge);
    const QColor disabledEdge = drawnAt(buttons[1], edge);
    // The groove half way from its start to the handle: the accent while enabled.
    const QStyleOptionSlider option = sliderOption(sliders[0]);
    const QRect handle
        = sliders[0]->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, sliders[0]);
    const QRect groove
        = sliders[0]->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, sliders[0]);
    const QPoint filled((groove.left() + handle.left()) / 2, groove.center().y() + 1);
    const QColor enabledFill = drawnAt(sliders[0], filled);
    const QColor disabledFill = drawnAt(sliders[1], filled);
    AppAppearance::apply(QStringLiteral("system"));

    EXPECT_GE(SecondaryText::contrast(enabledEdge, ground), 3) << qPrintable(enabledEdge.name());
    EXPECT_LT(SecondaryText::contrast(disabledEdge, ground), SecondaryText::contrast(enabledEdge, ground))
        << "a disabled button's edge " << qPrintable(disabledEdge.name()) << " stands out as far as an enabled one's "
        << qPrintable(enabledEdge.name());
    EXPECT_GE(SecondaryText::contrast(disabledEdge, enabledEdge), 1.5)
        << qPrintable(disabledEdge.name()) << " against " << qPrintable(enabledEdge.name());
    EXPECT_GE(enabledFill.hsvSaturation(), 128)
        << "no accent in the enabled groove: " << qPrintable(enabledFill.name());
    EXPECT_LT(disabledFill.hsvSaturation(), 40)
        << "a disabled slider keeps the accent " << qPrintable(disabledFill.name());
    EXPECT_GE(SecondaryText::contrast(disabledFill, enabledFill), 1.3)
        << qPrintable(disabledFill.name()) << " against " << qPrintable(enabledFill.name());
}

namespace {

// The pixel of `box` that stands out most from `ground`; with `saturatedOnly`, among the
// coloured pixels only (a link's letters, not the grey words around them).
std::optional<QColor> strongestInk(
    const QImage &image, const QRect &box, const QColor &ground, bool saturatedOnly = false)
{
    std::optional<QColor> strongest;
    double most = 0;
    const QRect inside = box & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel(image.pixel(x, y));
            if (saturatedOnly && pixel.hsvSaturationF() < 0.3f)
                continue;
            const double ratio = SecondaryText::contrast(pixel, ground);
            if (ratio > most) {
                most = ratio;
                strongest = pixel;
            }
        }
    }
    return strongest;
}

// Every text `window` shows, as drawn: each with its box in the window's image and whether only
// its coloured letters count (a link inside other words).
struct DrawnText
{
    QString name;
    QRect box;
    bool link = false;
};

QList<DrawnText> drawnTexts(QWidget *window)
{
    QList<DrawnText> texts;
    const auto inWindow
        = [window](const QWidget *w, const QRect &r) { return QRect(w->mapTo(window, r.topLeft()), r.size()); };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || !w->isEnabled())
            continue;
        // The brand colour of the crop bar's Apply and the zoom menu's label are as they are meant to be.
        if (w->objectName() == QLatin1String("cropApply") || w->objectName() == QLatin1String("zoomMenuButton"))
            continue;
        if (auto *label = qobject_cast<QLabel *>(w); label && !plain(label->text()).isEmpty()) {
            const bool link = label->text().contains(QLatin1String("<a "));
            texts.append({ nameOf(w) + QStringLiteral(" \"") + plain(label->text()).left(40) + u'"',
                inWindow(w, label->contentsRect()), link });
        } else if (auto *button = qobject_cast<QAbstractButton *>(w);
                   button && !plain(button->text()).isEmpty() && !qobject_cast<QCheckBox *>(w)) {
            // Inside the plate, clear of its edge.
            texts.append({ nameOf(w) + QStringLiteral(" \"") + plain(button->text()).left(40) + u'"',
                inWindow(w, w->rect().adjusted(4, 4, -4, -4)) });
        } else if (auto *field = qobject_cast<QLineEdit *>(w);
                   field && field->text().isEmpty() && !field->placeholderText().isEmpty()) {
            texts.append({ nameOf(w) + QStringLiteral(" placeholder \"") + field->placeholderText().left(40) + u'"',
                inWindow(w, w->rect().adjusted(5, 4, -5, -4)) });
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts.append({ QStringLiteral("tab \"") + plain(tabs->tabText(i)) + u'"',
                    inWindow(w, tabs->tabRect(i).adjusted(4, 4, -4, -4)) });
        }
    }
    return texts;
}

// The subtitle line of each history tile the start window in `window` shows ("3 days ago ·
// 800 × 500 px"), in the window's image.
QList<QRect> tileSubtitles(QWidget *window)
{
    QList<QRect> lines;
    const StartView *start = window->findChild<StartView *>();
    if (!start || !start->grid()->isVisibleTo(window))
        return lines;
    QListView *grid = start->grid();
    const QFont font = grid->font();
    QFont small = font;
    small.setPointSizeF(font.pointSizeF() * 0.85);
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        const int top = cell.top() + int(std::round(cell.width() / HistoryTile::kAspect)) + HistoryTile::kSpacing
            + QFontMetrics(font).height() + 2;
        const QRect line(cell.left() + 2, top, cell.width() - 4, QFontMetrics(small).height());
        lines.append(QRect(grid->viewport()->mapTo(window, line.topLeft()), line.size()));
    }
    return lines;
}

} // namespace

// Measured in the pixels the windows show, in the light, the dark and the system appearance (here
// Qt's Fusion, as on a desktop without a Qt theme): every text reads 4.5 : 1 on what is behind it.
// That takes in what a palette check cannot see: links, placeholders, buttons filled with the
// accent, tab titles, the history tiles' subtitles. Those subtitles are in the secondary colour,
// never the title's.
TEST(Appearance, EveryTextAsDrawnReadsInEachAppearance)
{
    ASSERT_FALSE(oldCaptures().isEmpty());
    // Letters drawn without smoothing show their colour whole, where smoothed ones may never fill
    // a pixel: every text then shows the very colour it is drawn in.
    const QFont font = QApplication::font();
    QFont sharp = font;
    sharp.setStyleStrategy(QFont::NoAntialias);
    QApplication::setFont(sharp);
    QStringList faint;
    for (const QString &appearance : { QStringLiteral("light"), QStringLiteral("dark"), QStringLiteral("system") }) {
        AppAppearance::apply(appearance);
        const auto look = [&faint, &appearance](QWidget *window, const QString &state) {
            if (qobject_cast<QMenu *>(window))
                return;
            Program::settle();
            if (!showsThumbnails(window))
                ADD_FAILURE() << "no thumbnails in " << qPrintable(state);
            // A field's blinking caret is drawn in the text's colour, over its placeholder.
            QPointer<QWidget> focused = QApplication::focusWidget();
            if (focused && qobject_cast<QLineEdit *>(focused.data()) && window->isAncestorOf(focused)) {
                focused->clearFocus();
                Program::settle();
            } else {
                focused = nullptr;
            }
            // A translucent window over a mid grey, as on the test desktop.
            const QImage image = window->testAttribute(Qt::WA_TranslucentBackground)
                ? shownOver(window, QColor(0x80, 0x80, 0x80))
                : window->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const auto report = [&](const QString &name, const QColor &ink, const QColor &ground, const QString &why) {
                const QString line = appearance + u' ' + state + QStringLiteral(": ") + name + u' ' + ink.name()
                    + QStringLiteral(" on ") + ground.name() + u' ' + why;
                if (!faint.contains(line))
                    faint.append(line);
            };
            for (const DrawnText &text : drawnTexts(window)) {
                const QColor ground = commonColour(image, text.box);
                const std::optional<QColor> ink = strongestInk(image, text.box, ground, text.link);
                if (!ink)
                    continue;
                const double ratio = SecondaryText::contrast(*ink, ground);
                if (ratio < 4.5)
                    report(text.name, *ink, ground, QString::number(ratio, 'f', 2));
            }
            if (focused)
                focused->setFocus();
            for (const QRect &line : tileSubtitles(window)) {
                const QColor ground = commonColour(image, line);
                const std::optional<QColor> ink = strongestInk(image, line, ground);
                if (!ink) {
                    report(QStringLiteral("tile subtitle"), QColor(), ground, QStringLiteral("not drawn"));
                    continue;
                }
                const double ratio = SecondaryText::contrast(*ink, ground);
                if (ratio < 4.5)
                    report(QStringLiteral("tile subtitle"), *ink, ground, QString::number(ratio, 'f', 2));
                const QColor secondary = SecondaryText::color(window->palette());
                const QColor title = window->palette().color(QPalette::WindowText);
                if (SecondaryText::contrast(*ink, title) < SecondaryText::contrast(*ink, secondary))
                    report(QStringLiteral("tile subtitle"), *ink, ground,
                        QStringLiteral("in the title's colour, not ") + secondary.name());
            }
        };
        Program program(oldCaptures());
        program.walk(look, true);
        lookAtSheets(program, look);
        lookAtFloatingWindows(look);
        CaptureToast toast;
        toast.present(QStringLiteral("Copied to clipboard"), 60);
        Program::settle();
        if (QWidget *shown = toast.currentToast())
            look(shown, QStringLiteral("toast"));
        else
            ADD_FAILURE() << "no toast";
    }
    AppAppearance::apply(QStringLiteral("system"));
    QApplication::setFont(font);
    EXPECT_TRUE(faint.isEmpty()) << faint.size() << " hard to read:\n" << qPrintable(faint.join(u'\n'));
}
