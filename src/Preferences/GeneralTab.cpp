/*
 * Builds the settings page for appearance, language, taskbar and tray presence, updates and
 * start-up, and handles its changes. Most choices go straight to Settings; presence and login
 * changes also pass through the functions in Services, which act on the system. The login box is
 * the exception in where its state comes from: it is read from the service and not from Settings.
 * Initial states are set before the handlers are connected, or with signals blocked, so that
 * building the page does not trigger the actions behind its controls.
 */
#include "Preferences/GeneralTab.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "Direct/DirectUpdates.h"
#include "Platform/BuildInfo.h"
#include "Platform/ServiceTable.h"
#include "Platform/Settings.h"
#include "Preferences/AppAppearance.h"
#include "Preferences/SettingsStyle.h"
#include "Widgets/SecondaryText.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

using SettingsStyle::note;
using SettingsStyle::rowLabel;

QCheckBox *toggleRow(const QString &symbol, const QString &title, QFormLayout *form, QWidget *)
{
    return SettingsStyle::addToggle(form, symbol, title);
}

// One selectable preview of an appearance: a miniature window over its background.
class AppearanceTile : public QAbstractButton
{
public:
    // The value is what is stored in Settings and decides how the preview is painted; the title is
    // the translated caption, also read out by screen readers.
    AppearanceTile(const QString &value, const QString &title, QWidget *parent)
        : QAbstractButton(parent)
        , m_value(value)
    {
        setText(title);
        setCheckable(true);
        setAccessibleName(title);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }
    QString value() const { return m_value; }
    // The height is the preview, a gap of 5, one line of text and 2 spare. With a font height of
    // 16 that is 67. These numbers must follow the preview rectangle in paintEvent.
    QSize sizeHint() const override { return { 76, 44 + 5 + fontMetrics().height() + 2 }; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Centred across the tile: at a width of 76 it starts at 4. The top offset of 1 leaves
        // room for the focus outline, which is drawn one unit outside the preview.
        const QRectF preview((width() - 68) / 2.0, 1, 68, 44);
        QPainterPath clip;
        clip.addRoundedRect(preview, 6, 6);
        painter.save();
        // The clip rounds off the square fills below. The restore() after the bars lifts it again;
        // otherwise the caption and the focus outline would be cut away.
        painter.setClipPath(clip);
        const QColor light = QColor::fromRgbF(0.97f, 0.97f, 0.97f);
        const QColor dark = QColor::fromRgbF(0.16f, 0.16f, 0.16f);
        QColor line;
        if (m_value == QLatin1String("light")) {
            painter.fillRect(preview, light);
            line = QColor::fromRgbF(0, 0, 0, 0.55f);
        } else if (m_value == QLatin1String("dark")) {
            painter.fillRect(preview, dark);
            line = QColor::fromRgbF(1, 1, 1, 0.75f);
        } else {
            // Any value other than "light" or "dark" is painted half light and half dark, with a
            // mid grey for the bars that can be seen on both halves.
            painter.fillRect(QRectF(preview.left(), preview.top(), preview.width() / 2, preview.height()), light);
            painter.fillRect(QRectF(preview.center().x(), preview.top(), preview.width() / 2, preview.height()), dark);
            line = QColor(0x8e, 0x8e, 0x93);
        }
        const QColor lights[] = { QColor::fromRgbF(1.0f, 0.37f, 0.34f), QColor::fromRgbF(1.0f, 0.74f, 0.18f),
            QColor::fromRgbF(0.16f, 0.78f, 0.25f) };
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) {
            painter.setBrush(lights[i]);
            // Each dot is 4 wide and starts 6 after the one before, at offsets 5, 11 and 17, which
            // leaves gaps of 2.
            painter.drawEllipse(QRectF(preview.left() + 5 + i * 6, preview.top() + 5, 4, 4));
        }
        painter.setBrush(line);
        // Counted up from the bottom edge: a margin of 7, the lower bar's height of 2, a gap of 2
        // and this bar's own 3. With the bottom at 45 it covers 31 to 34, and the lower bar 36 to
        // 38.
        painter.drawRoundedRect(QRectF(preview.left() + 6, preview.bottom() - 7 - 2 - 2 - 3, 30, 3), 1, 1);
        QColor faint = line;
        // Scales the line's own alpha, so the second bar is fainter in each variant: 0.55 becomes
        // 0.33 and 0.75 becomes 0.45.
        faint.setAlphaF(line.alphaF() * 0.6f);
        painter.setBrush(faint);
        painter.drawRoundedRect(QRectF(preview.left() + 6, preview.bottom() - 7 - 2, 22, 2), 1, 1);
        painter.restore();

        QColor border = palette().color(QPalette::PlaceholderText);
        border.setAlphaF(0.3f);
        const qreal width = isChecked() ? 2.5 : 1.0;
        painter.setPen(QPen(isChecked() ? palette().color(QPalette::Highlight) : border, width));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so the outline is moved inwards by half its width. The
        // thicker 2.5 border of the checked tile therefore grows into the preview and not out of
        // it.
        painter.drawRoundedRect(preview.adjusted(width / 2, width / 2, -width / 2, -width / 2), 6, 6);
        if (hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
            painter.drawRoundedRect(preview.adjusted(-1, -1, 1, 1), 7, 7);
        }

        QFont caption = font();
        caption.setPointSizeF(caption.pointSizeF() * 0.85);
        painter.setFont(caption);
        painter.setPen(isChecked() ? palette().color(QPalette::WindowText) : SecondaryText::color(palette()));
        painter.drawText(QRectF(0, preview.bottom() + 5, this->width(), height() - preview.bottom() - 5),
            Qt::AlignHCenter | Qt::AlignTop, text());
    }

private:
    QString m_value;
};

} // namespace

GeneralTab::GeneralTab(Settings &settings, Services services, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_services(std::move(services))
{
    // Done before the rest of the page is built, because the constructor itself calls
    // loginItemEnabled. The parameter has been moved from by now, so only m_services may be used.
    ServiceTable::require(m_services, "GeneralTab");
    auto *column = new QVBoxLayout(this);
    column->setSpacing(12);

    // Appearance.
    auto *appearanceBox = new QGroupBox(this);
    auto *appearanceForm = new QFormLayout(appearanceBox);
    auto *tiles = new QWidget(appearanceBox);
    auto *tileRow = new QHBoxLayout(tiles);
    tileRow->setContentsMargins(0, 0, 0, 0);
    tileRow->setSpacing(12);
    const std::pair<QString, QString> options[] = {
        { QStringLiteral("system"), tr("System") },
        { QStringLiteral("light"), tr("Light") },
        { QStringLiteral("dark"), tr("Dark") },
    };
    const QString stored = settings.value(Setting::appearance);
    for (const auto &[value, title] : options) {
        auto *tile = new AppearanceTile(value, title, tiles);
        // One of the three is chosen, however it is chosen: a click, or a screen reader's toggle,
        // which checks the tile without a click.
        tile->setAutoExclusive(true);
        // Checked before toggled is connected, so showing the stored choice neither writes it nor
        // applies it again. If the stored value matches no option, no tile is checked.
        tile->setChecked(stored == value);
        tileRow->addWidget(tile);
        m_tiles.append(tile);
        // Captures its own copy of the value, since the options array is gone once the constructor
        // returns.
        connect(tile, &QAbstractButton::toggled, this, [this, value = value](bool on) {
            // Switching from light to dark sends toggled twice: false from the light tile, which
            // is ignored here, and true from the dark one, which stores and applies. A value
            // already stored is not applied again.
            if (!on || m_settings.value(Setting::appearance) == value)
                return;
            m_settings.setValue(Setting::appearance, value);
            AppAppearance::apply(value);
        });
    }
    tileRow->addStretch();
    appearanceForm->addRow(rowLabel(QStringLiteral("circle.lefthalf.filled"), tr("Appearance"), appearanceBox), tiles);
    column->addWidget(appearanceBox);

    // Language.
    auto *languageBox = new QGroupBox(this);
    auto *languageColumn = new QVBoxLayout(languageBox);
    auto *languageForm = new QFormLayout();
    m_language = new QComboBox(languageBox);
    // Must have the same order and length as languageTags(), because the two are joined by index.
    // Apart from "System", the names are left untranslated so that speakers can find their own
    // language.
    const QStringList names
        = { tr("System"), QStringLiteral("English"), QStringLiteral("Español"), QStringLiteral("Français"),
              QStringLiteral("Deutsch"), QStringLiteral("Italiano"), QStringLiteral("Português (Brasil)"),
              QStringLiteral("Português (Portugal)"), QStringLiteral("日本語"), QStringLiteral("한국어") };
    const QStringList tags = languageTags();
    for (int i = 0; i < tags.size(); ++i)
        m_language->addItem(names.at(i), tags.at(i));
    // A stored tag that is not in the list gives -1 and an empty box. The older "pt" is such a tag
    // until migrateLanguage has replaced it.
    m_language->setCurrentIndex(tags.indexOf(settings.value(Setting::appLanguage)));
    m_language->setAccessibleName(tr("Language"));
    languageForm->addRow(rowLabel(QStringLiteral("globe"), tr("Language"), languageBox, m_language), m_language);
    languageColumn->addLayout(languageForm);
    m_restartNote = note(tr("Restart Glimark to apply the new language."), languageBox);
    m_restartNote->hide();
    languageColumn->addWidget(m_restartNote);
    // activated is sent for the user's choice only, so selecting the stored language above does
    // not write it or show the note. Once shown, the note stays for the life of the tab.
    connect(m_language, &QComboBox::activated, this, [this](int index) {
        applyLanguage(m_language->itemData(index).toString(), m_settings);
        m_restartNote->show();
    });
    column->addWidget(languageBox);

    // Behaviour.
    auto *behaviourBox = new QGroupBox(tr("Behavior"), this);
    auto *behaviourColumn = new QVBoxLayout(behaviourBox);
    auto *behaviourForm = new QFormLayout();
    m_showInDock = toggleRow(QStringLiteral("dock.rectangle"), tr("Show in taskbar"), behaviourForm, behaviourBox);
    m_showInMenuBar
        = toggleRow(QStringLiteral("menubar.rectangle"), tr("Show in system tray"), behaviourForm, behaviourBox);
    behaviourColumn->addLayout(behaviourForm);
    behaviourColumn->addWidget(note(tr("At least one needs to stay active."), behaviourBox));
    column->addWidget(behaviourBox);
    // The order matters: refreshPresence reads the key just stored, and applyPresence is called
    // last, when both Settings and the boxes hold the new state.
    connect(m_showInDock, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.setValue(Setting::showInDock, on);
        refreshPresence();
        m_services.applyPresence();
    });
    connect(m_showInMenuBar, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.setValue(Setting::showInMenuBar, on);
        refreshPresence();
        m_services.applyPresence();
    });

    // Updates, in the direct edition only.
    QWidget *section = m_services.updates ? makeDirectUpdatesSection(*m_services.updates, this) : nullptr;
    // The section is null without an updates service, and may also be null from the factory
    // function. The frame is made only for a real section, so no empty box appears.
    if (section) {
        auto *updatesBox = new QGroupBox(this);
        auto *updatesColumn = new QVBoxLayout(updatesBox);
        updatesColumn->addWidget(section);
        column->addWidget(updatesBox);
    }

    // Start-up.
    auto *startBox = new QGroupBox(this);
    auto *startForm = new QFormLayout(startBox);
    m_openAtLogin = toggleRow(QStringLiteral("power"), tr("Open at login"), startForm, startBox);
    m_showWelcome = toggleRow(QStringLiteral("hand.wave"), tr("Show welcome on launch"), startForm, startBox);
    column->addWidget(startBox);
    // Set before the connections below, so opening the tab does not ask the system to change the
    // login item.
    m_openAtLogin->setChecked(m_services.loginItemEnabled());
    m_showWelcome->setChecked(settings.value(Setting::showOnboardingOnLaunch));
    connect(m_openAtLogin, &QCheckBox::toggled, this, &GeneralTab::setOpenAtLogin);
    connect(m_showWelcome, &QCheckBox::toggled, this,
        [this](bool on) { m_settings.setValue(Setting::showOnboardingOnLaunch, on); });

    column->addStretch();
    auto *version = new QLabel(
        QStringLiteral("Glimark %1 (%2)").arg(QString::fromUtf8(kVersion), QString::fromUtf8(kBuildNumber)), this);
    version->setAlignment(Qt::AlignCenter);
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont caption = version->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    version->setFont(caption);
    SecondaryText::apply(version);
    column->addSpacing(12);
    column->addWidget(version);

    // Gives the two presence boxes their first state. Their handlers are already connected, but
    // the blockers in refreshPresence keep them from running.
    refreshPresence();
}

// The tags are stored as they stand and used as item data. A new language needs its name at the
// same position in the constructor's list.
QStringList GeneralTab::languageTags()
{
    return { QStringLiteral("system"), QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr"),
        QStringLiteral("de"), QStringLiteral("it"), QStringLiteral("pt-BR"), QStringLiteral("pt-PT"),
        QStringLiteral("ja"), QStringLiteral("ko") };
}

// Keeps two keys in step: the user's choice, and the language list that follows from it. "fr"
// stores the list with "fr" alone, while "system" removes the list so that no override is left
// behind.
void GeneralTab::applyLanguage(const QString &tag, Settings &settings)
{
    settings.setValue(Setting::appLanguage, tag);
    if (tag == QLatin1String("system"))
        settings.remove(Setting::appleLanguages);
    else
        settings.setValue(Setting::appleLanguages, QStringList { tag });
}

void GeneralTab::migrateLanguage(Settings &settings)
{
    // Acts on a stored "pt" alone and leaves other tags as they are. A second run finds "pt-PT"
    // and changes nothing, so it can be called at each start.
    if (settings.storedString(Setting::appLanguage) == QLatin1String("pt")) {
        settings.setValue(Setting::appLanguage, QStringLiteral("pt-PT"));
        settings.setValue(Setting::appleLanguages, QStringList { QStringLiteral("pt-PT") });
    }
}

bool GeneralTab::isRestartNoteShown() const
{
    // isVisibleTo tells whether the note would show along with the tab, so the answer is right
    // even while the tab itself is not on screen.
    return m_restartNote->isVisibleTo(this);
}

QWidget *GeneralTab::appearanceTile(const QString &value) const
{
    for (QWidget *tile : m_tiles) {
        // The cast holds because the constructor puts nothing but AppearanceTile objects into
        // m_tiles. A value without a tile ends in a null result.
        if (static_cast<AppearanceTile *>(tile)->value() == value)
            return tile;
    }
    return nullptr;
}

// Sets both boxes from Settings and locks the last one that is on. With the taskbar on and the
// tray off, the taskbar box is disabled; turning the tray on enables both again. If both are
// stored as off, both stay enabled so that either can be turned on.
void GeneralTab::refreshPresence()
{
    const Settings &settings = m_settings;
    const bool dock = settings.value(Setting::showInDock);
    const bool tray = settings.value(Setting::showInMenuBar);
    // Without the blockers, setChecked would run the toggled handlers, which write the keys, apply
    // the presence and call this function again.
    const QSignalBlocker blockDock(m_showInDock);
    const QSignalBlocker blockTray(m_showInMenuBar);
    m_showInDock->setChecked(dock);
    m_showInMenuBar->setChecked(tray);
    // The only presence still on cannot be turned off.
    m_showInDock->setEnabled(!(dock && !tray));
    m_showInMenuBar->setEnabled(!(tray && !dock));
}

void GeneralTab::setOpenAtLogin(bool on)
{
    if (m_services.setLoginItem(on))
        return;
    // The system refused: show what it really holds (and try once more towards it).
    const bool actual = m_services.loginItemEnabled();
    // setChecked sends toggled and so calls this function again with the actual state. If turning
    // on is refused and the item is really off, the box goes back to off and setLoginItem(false)
    // is called. Should that fail too, box and state already agree, so the calls end there.
    if (actual != m_openAtLogin->isChecked())
        m_openAtLogin->setChecked(actual);
}

} // namespace glimark
