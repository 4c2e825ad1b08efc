/*
 * Builds a scrolling settings page in the constructor and keeps its widgets in step with the
 * stored settings. The settings object is the source of truth: a control's handler writes its
 * value there, and where other widgets depend on that value it then calls refresh(), which reads
 * the settings back into the page. refresh() must not set off the handlers again, so it blocks
 * signals or relies on signals that only a user's action sends. Folder picking and the screenshot
 * watcher sit behind the service callbacks. The watched folder is cached in m_systemFolder, which
 * has to be read again from the service before a refresh can show a change.
 */
#include "Preferences/CaptureTab.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "Export/ExportFormat.h"
#include "Platform/ServiceTable.h"
#include "Platform/Settings.h"
#include "Preferences/SettingsStyle.h"
#include "Widgets/SecondaryText.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// Used both as the label's maximum width and as the width the text is elided to, so the two have
// to stay equal: a smaller maximum would clip the text a second time.
constexpr int kFolderNameWidth = 170;

QLabel *folderLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SecondaryText::apply(label);
    return label;
}

// A folder's name is cut in the middle and never wider than 170 points; our own words in its
// place ("System default") are shown whole, in every language.
void setFolderText(QLabel *label, const QString &text, bool isFolderName)
{
    if (!isFolderName) {
        // The same label may have held a folder name before, so the width cap and the tooltip from
        // that time are both lifted here.
        label->setMaximumWidth(QWIDGETSIZE_MAX);
        label->setText(text);
        label->setToolTip(QString());
        return;
    }
    label->setMaximumWidth(kFolderNameWidth);
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, kFolderNameWidth));
    // The label may show only the two ends of a long name, so the tooltip carries the whole of it.
    label->setToolTip(text);
}

// Adds a titled box to the column and hands its form back through `form`. The constructor passes
// the same pointer for each section, so rows added after a call land in the newest box. The box's
// own layout is a QVBoxLayout with the form as its first item, which leaves room for notes beneath
// the rows.
QGroupBox *section(const QString &title, QVBoxLayout *column, QWidget *parent, QFormLayout **form)
{
    auto *box = new QGroupBox(title, parent);
    auto *boxColumn = new QVBoxLayout(box);
    *form = new QFormLayout();
    (*form)->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    boxColumn->addLayout(*form);
    column->addWidget(box);
    return box;
}

// Puts the notes below the form, in a stack of their own with tighter spacing. The cast holds only
// for boxes made by section(), whose layout is a QVBoxLayout.
void addNotes(QGroupBox *box, const QStringList &notes)
{
    auto *layout = static_cast<QVBoxLayout *>(box->layout());
    auto *stack = new QVBoxLayout();
    stack->setSpacing(4);
    for (const QString &text : notes)
        stack->addWidget(SettingsStyle::note(text, box));
    layout->addLayout(stack);
}

// A row is its label and its field. Both have to be switched together, or a label would stay
// behind without its control.
void setRowVisible(const QList<QWidget *> &row, bool visible)
{
    for (QWidget *widget : row)
        widget->setVisible(visible);
}

} // namespace

CaptureTab::CaptureTab(Settings &settings, Services services, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_services(std::move(services))
{
    // The callbacks are called further down without a test of their own, so the table is checked
    // before anything is built. The member is used because the parameter has already been moved
    // from.
    ServiceTable::require(m_services, "CaptureTab");

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    // Lets the content widget follow the width of the viewport; the page then scrolls instead of
    // squeezing its rows.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto *content = new QWidget(scroll);
    scroll->setWidget(content);
    auto *column = new QVBoxLayout(content);
    column->setSpacing(12);

    // Makes a check box bound to one setting and files it in m_toggles under the setting's name,
    // where refresh() and toggle() find it. A box added to the form without this helper would not
    // be brought up to date by refresh().
    auto addToggle
        = [this, &settings](QFormLayout *form, const BoolSetting &setting, const char *symbol, const QString &title) {
              QCheckBox *box = SettingsStyle::addToggle(form, QString::fromLatin1(symbol), title);
              const QString name = setting.name();
              // The stored value goes in before the signal is connected, so building the page
              // neither writes settings nor starts the folder picker.
              box->setChecked(settings.value(setting));
              m_toggles.insert(name, box);
              // The value is stored first because refresh() reads the settings, not the box: the
              // other way round it would set the box back to its old state. The watcher comes
              // last, as its folder picker may end in switching this same box off again.
              connect(box, &QCheckBox::toggled, this, [this, name](bool on) {
                  m_settings.setValue(name, on);
                  refresh();
                  if (name == Setting::watchSystemScreenshots.name())
                      toggleSystemWatch(on);
              });
              return box;
          };

    // After capturing.
    QFormLayout *form = nullptr;
    QGroupBox *after = section(tr("After capturing"), column, content, &form);
    addToggle(form, Setting::afterCaptureQuickAccess, "inset.filled.bottomtrailing.rectangle",
        tr("Show a quick access thumbnail"));
    m_corner = new QComboBox(after);
    m_corner->addItem(tr("Bottom right"), QStringLiteral("bottomRight"));
    m_corner->addItem(tr("Bottom left"), QStringLiteral("bottomLeft"));
    SettingsStyle::addRow(
        form, QStringLiteral("arrow.down.left.and.arrow.up.right"), tr("Thumbnail position"), m_corner);
    // The form knows the label only once the row has been added, so this has to follow addRow().
    m_cornerRow = { form->labelForField(m_corner), m_corner };
    addToggle(form, Setting::afterCaptureShow, "macwindow", tr("Open the editor"));
    addToggle(form, Setting::afterCaptureCopy, "doc.on.clipboard", tr("Copy to clipboard"));
    addToggle(form, Setting::afterCaptureSaveToDisk, "square.and.arrow.down", tr("Save to file"));
    addNotes(after,
        { tr("Choose what happens right after you take a screenshot. “Save to file” uses your default save folder "
             "when set."),
            tr("The thumbnail waits in a corner for a few seconds: drag it into any app, or use its buttons to copy, "
               "save, annotate or pin the screenshot. While it's on, Annotate opens the editor.") });
    // `activated` comes only from the user's choice, not from setCurrentIndex(), so refresh() can
    // set the combo without writing the setting. Nothing else on the page depends on the corner,
    // hence no refresh here.
    connect(m_corner, &QComboBox::activated, this,
        [this](int index) { m_settings.setValue(Setting::quickAccessCorner, m_corner->itemData(index)); });

    // Output.
    QGroupBox *output = section(tr("Output"), column, content, &form);
    m_format = new QComboBox(output);
    for (ExportFormat format : allExportFormats())
        m_format->addItem(label(format), rawValue(format));
    SettingsStyle::addRow(form, QStringLiteral("doc.badge.gearshape"), tr("Default format"), m_format);
    auto *quality = new QWidget(output);
    auto *qualityLayout = new QHBoxLayout(quality);
    qualityLayout->setContentsMargins(0, 0, 0, 0);
    qualityLayout->setSpacing(10);
    m_quality = new QSlider(Qt::Horizontal, quality);
    m_quality->setRange(6, 20); // 0.30 … 1.00 in steps of 0.05
    m_quality->setMaximumWidth(180);
    m_quality->setMinimumWidth(140);
    m_quality->setAccessibleName(tr("Quality"));
    qualityLayout->addWidget(m_quality);
    m_qualityText = new QLabel(quality);
    m_qualityText->setMinimumWidth(40);
    m_qualityText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    qualityLayout->addWidget(m_qualityText);
    SettingsStyle::addRow(form, QStringLiteral("slider.horizontal.3"), tr("Quality"), quality);
    m_qualityRow = { form->labelForField(quality), quality };

    auto *folder = new QWidget(output);
    auto *folderLayout = new QHBoxLayout(folder);
    folderLayout->setContentsMargins(0, 0, 0, 0);
    folderLayout->setSpacing(8);
    m_folderText = folderLabel(folder);
    folderLayout->addWidget(m_folderText);
    m_reset = new QToolButton(folder);
    m_reset->setAutoRaise(true);
    m_reset->setIcon(symbolIcon(QStringLiteral("xmark.circle.fill")));
    m_reset->setToolTip(tr("Reset"));
    m_reset->setAccessibleName(tr("Reset"));
    folderLayout->addWidget(m_reset);
    auto *choose = new QPushButton(tr("Choose…"), folder);
    folderLayout->addWidget(choose);
    SettingsStyle::addRow(form, QStringLiteral("folder"), tr("Default save folder"), folder);
    addToggle(form, Setting::autoCopyAfterSave, "doc.on.doc", tr("Auto-copy to clipboard after saving"));
    addToggle(
        form, Setting::copyAtFullSize, "arrow.up.left.and.arrow.down.right", tr("Copy to clipboard at full size (1×)"));
    m_outputNote = SettingsStyle::note({}, output);
    // Kept as a member instead of going through addNotes(), since refresh() changes its text with
    // the format.
    static_cast<QVBoxLayout *>(output->layout())->addWidget(m_outputNote);
    // The quality row, its value and the note all depend on the format, so a refresh follows the
    // write.
    connect(m_format, &QComboBox::activated, this, [this](int index) {
        m_settings.setValue(Setting::exportFormat, m_format->itemData(index));
        refresh();
    });
    // Unlike a combo's `activated`, this signal also fires for changes made in code. It is
    // connected after setRange(), which already moved the slider from 0 to 6, so that move is not
    // saved as a quality.
    connect(m_quality, &QSlider::valueChanged, this, [this](int step) {
        // Quality is kept per format, so the format is read from the settings at each move. Step
        // 17 stores 17 × 0.05 = 0.85 for it; an unknown or lossless format stores nothing.
        const auto format = exportFormatFromRaw(m_settings.value(Setting::exportFormat));
        if (format && isLossy(*format))
            setQuality(*format, step * 0.05, m_settings);
        refresh();
    });
    connect(choose, &QPushButton::clicked, this, &CaptureTab::chooseFolder);
    connect(m_reset, &QToolButton::clicked, this, &CaptureTab::resetFolder);

    // Region capture.
    QGroupBox *region = section(tr("Region capture"), column, content, &form);
    addToggle(form, Setting::adjustRegionBeforeCapture, "crop", tr("Adjust the selection before capturing"));
    addNotes(region,
        { tr("After dragging, the selection keeps its handles so you can resize or move it. Press Return or Space, "
             "or double-click inside it, to capture — handy for catching the right frame of a video.") });

    // While capturing.
    QGroupBox *whileCapturing = section(tr("While capturing"), column, content, &form);
    addToggle(
        form, Setting::showMagnifierWhileSelecting, "plus.magnifyingglass", tr("Show a magnifier while selecting"));
    addToggle(form, Setting::freezeScreenWhileSelecting, "snowflake", tr("Freeze the screen while selecting"));
    addToggle(form, Setting::hideDesktopIconsWhileCapturing, "eye.slash", tr("Hide desktop icons"));
    addNotes(whileCapturing,
        { tr("Shows the pixels under the pointer with its position and color, and the size of the selection in "
             "pixels. Press C to copy the color."),
            tr("You select on a still image taken when the capture starts, so open menus and tooltips stay in the "
               "shot. The timer counts down before the screen freezes."),
            tr("On this desktop the icons belong to the desktop's own window, so this setting has no effect here.") });

    // Window capture.
    QGroupBox *window = section(tr("Window capture"), column, content, &form);
    addToggle(form, Setting::windowCaptureShadow, "shadow", tr("Include the window shadow"));
    addToggle(
        form, Setting::windowCaptureTransparentBackground, "square.on.square.dashed", tr("Transparent background"));
    addNotes(window,
        { tr("Captures the window with its shadow and rounded corners, on transparency instead of the desktop behind "
             "it. JPEG and BMP have no transparency, so those export on white.") });

    // Countdown and sound.
    QGroupBox *timing = section(QString(), column, content, &form);
    m_delay = new QComboBox(timing);
    // The item data is the number of seconds, with 0 for no countdown. It is an int so that
    // refresh() can find it again with an int.
    m_delay->addItem(tr("Off"), 0);
    for (int seconds : { 3, 5, 10 }) {
        //: A countdown of %1 seconds, as short as the language allows.
        m_delay->addItem(tr("%1s").arg(seconds), seconds);
    }
    SettingsStyle::addRow(form, QStringLiteral("timer"), tr("Countdown before capturing"), m_delay);
    addToggle(form, Setting::captureSound, "speaker.wave.2", tr("Play sound when capturing"));
    addNotes(timing,
        { tr("Adds a countdown before the shot — time to open a menu or trigger a hover state. For region and "
             "window, the countdown starts after you pick the area.") });
    connect(m_delay, &QComboBox::activated, this,
        [this](int index) { m_settings.setValue(Setting::captureDelay, m_delay->itemData(index)); });

    // System screenshots.
    QGroupBox *system = section(tr("System screenshots"), column, content, &form);
    addToggle(
        form, Setting::watchSystemScreenshots, "camera.on.rectangle", tr("Open editor after a system screenshot"));
    auto *watched = new QWidget(system);
    auto *watchedLayout = new QHBoxLayout(watched);
    watchedLayout->setContentsMargins(0, 0, 0, 0);
    watchedLayout->setSpacing(8);
    m_watchedText = folderLabel(watched);
    watchedLayout->addWidget(m_watchedText);
    auto *change = new QPushButton(tr("Change…"), watched);
    watchedLayout->addWidget(change);
    SettingsStyle::addRow(form, QStringLiteral("folder.badge.gearshape"), tr("Watched folder"), watched);
    m_watchedRow = { form->labelForField(watched), watched };
    addNotes(system,
        { tr("Keep using the desktop's own screenshot key (Print) — Glimark watches the folder where screenshots are "
             "saved and opens each new one in the editor."),
            tr("This reads the saved files, not the screen — as does pasting a screenshot with Ctrl+Shift+N. On "
               "this desktop any program may read the screen; Glimark only checks that a tiny test capture works.") });
    connect(change, &QPushButton::clicked, this, &CaptureTab::chooseSystemFolder);
    column->addStretch();

    // Needs all the widgets above to exist, since it touches each row, note and toggle without
    // checking for null.
    refresh();
}

// Runs a modal dialog and returns the first folder chosen, or an empty string when it is
// cancelled.
QString CaptureTab::askForFolder(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().constFirst()
                                                                                   : QString();
}

QString CaptureTab::folderDisplay(const QString &path)
{
    if (path.isEmpty())
        return tr("System default");
    // The path is cleaned first because a trailing slash would leave no file name:
    // "/home/me/Shots/" becomes "/home/me/Shots" and shows as "Shots".
    return QFileInfo(QDir::cleanPath(path)).fileName();
}

// Cuts the fraction off instead of rounding, so 0.857 reads "85%".
QString CaptureTab::percentText(double quality)
{
    const double percent = std::trunc(quality * 100);
    // Infinity, NaN and absurdly large values show a dash. The test also keeps the cast to qint64
    // below within its range.
    if (!std::isfinite(percent) || std::abs(percent) > 1e6)
        return QStringLiteral("—");
    return QString::number(qint64(percent)) + QLatin1Char('%');
}

// Null when no toggle was made for `key`.
QCheckBox *CaptureTab::toggle(const QString &key) const
{
    return m_toggles.value(key);
}

bool CaptureTab::isQualityRowShown() const
{
    // isVisibleTo() asks whether the row would show if the tab did, so the answer is right even
    // while the tab itself is hidden. The last widget in the row is the field.
    return m_qualityRow.constLast()->isVisibleTo(this);
}

bool CaptureTab::isCornerRowShown() const
{
    return m_corner->isVisibleTo(this);
}

bool CaptureTab::isWatchedFolderRowShown() const
{
    return m_watchedRow.constLast()->isVisibleTo(this);
}

void CaptureTab::chooseFolder()
{
    const QString folder = m_services.chooseSaveFolder(this);
    // Empty means that nothing was chosen; the stored folder stays as it was.
    if (folder.isEmpty())
        return;
    m_services.setDefaultSaveFolder(folder);
    // Written after the service call, so the cleaned path is the one refresh() reads.
    m_settings.setValue(Setting::defaultSaveFolder, QDir::cleanPath(folder));
    refresh();
}

void CaptureTab::resetFolder()
{
    // An empty path is what folderDisplay() shows as "System default", and it hides the reset
    // button. The bookmark setting goes too, so that it does not outlive the path it was stored
    // beside.
    m_settings.setValue(Setting::defaultSaveFolder, QString());
    m_settings.remove(Setting::defaultSaveFolderBookmark);
    refresh();
}

// Called after the setting has been stored. Switching on without a folder asks for one first;
// switching off, or on with a folder already known, goes straight to applying the preference.
void CaptureTab::toggleSystemWatch(bool on)
{
    if (on && !m_services.watchedFolder()) {
        if (!m_services.chooseWatchedFolder()) {
            // Cancelled: the switch goes back off, which stops the watcher in turn.
            m_toggles.value(Setting::watchSystemScreenshots)->setChecked(false);
            // Nothing is left to do: setChecked(false) has already run the toggle's handler, which
            // stored the setting as off and called this method again with `on` false, and that
            // call applied the preference.
            return;
        }
        // refresh() shows the cached folder and does not ask the service, so the cache is renewed
        // first.
        m_systemFolder = m_services.watchedFolder();
        refresh();
    }
    m_services.applyWatchPreference();
}

// Changes the folder while the watcher's setting stays as it is. A cancelled choice leaves folder
// and watcher alone; otherwise the preference is applied again so that the service can act on the
// new folder.
void CaptureTab::chooseSystemFolder()
{
    if (!m_services.chooseWatchedFolder())
        return;
    m_systemFolder = m_services.watchedFolder();
    refresh();
    m_services.applyWatchPreference();
}

void CaptureTab::showEvent(QShowEvent *event)
{
    // The folder may have changed while the tab was hidden, so it is read again each time the tab
    // is shown.
    m_systemFolder = m_services.watchedFolder();
    refresh();
    QWidget::showEvent(event);
}

// Brings the page in line with the settings without writing any of them. It runs after most
// changes and from within signal handlers, so whatever is set here must not send a signal that
// leads back to it.
void CaptureTab::refresh()
{
    const Settings &settings = m_settings;
    const bool quickAccess = settings.value(Setting::afterCaptureQuickAccess);
    setRowVisible(m_cornerRow, quickAccess);
    // A stored value that matches no item gives index -1, which leaves the combo blank and the
    // setting untouched. The format and the countdown behave the same way.
    m_corner->setCurrentIndex(m_corner->findData(settings.value(Setting::quickAccessCorner)));
    // The editor toggle is only greyed out while the thumbnail is on; its own stored value is kept
    // and counts again once the thumbnail is off.
    m_toggles.value(Setting::afterCaptureShow)->setEnabled(!quickAccess);

    const QString raw = settings.value(Setting::exportFormat);
    m_format->setCurrentIndex(m_format->findData(raw));
    const std::optional<ExportFormat> format = exportFormatFromRaw(raw);
    // An unknown format name counts as not lossy, so the quality row is hidden for it.
    const bool lossy = format && isLossy(*format);
    setRowVisible(m_qualityRow, lossy);
    QStringList notes;
    if (lossy) {
        const double value = quality(*format, settings);
        // Without the blocker the slider would write its rounded step back: a stored 0.857 lands
        // on step 17 and would be saved as 0.85 merely by showing the page.
        const QSignalBlocker blocker(m_quality);
        // Clamped to the slider's range of 0.3 to 1.0, then turned into steps: 0.1 becomes 0.3 and
        // step 6. A value that is not finite counts as 0.9, step 18; it is replaced before the
        // clamp because NaN passes through std::clamp unchanged.
        m_quality->setValue(int(std::lround(std::clamp(std::isfinite(value) ? value : 0.9, 0.3, 1.0) / 0.05)));
        // Shows the stored value, not the slider's: with 0.1 stored the slider stands at 30% while
        // the text says "10%".
        m_qualityText->setText(percentText(value));
        notes.append(*format == ExportFormat::webp
                ? tr("Lower values produce smaller files but more compression artefacts. 100% is lossless.")
                : tr("Lower values produce smaller files but more compression artefacts."));
    }
    // Belongs to the full-size copy toggle, so it is there for each format; the quality note, when
    // there is one, comes before it.
    notes.append(tr("HiDPI screenshots are 2× (144 dpi) and some apps paste them at half size. Turn this on to always "
                    "paste at full pixel size — just as sharp, but the image lands larger in the document."));
    m_outputNote->setText(notes.join(QLatin1Char('\n')));

    const QString folder = settings.value(Setting::defaultSaveFolder);
    // The flag tells a real folder name, which may be shortened, from our own "System default",
    // which may not.
    setFolderText(m_folderText, folderDisplay(folder), !folder.isEmpty());
    m_reset->setVisible(!folder.isEmpty());

    const bool watching = settings.value(Setting::watchSystemScreenshots);
    setRowVisible(m_watchedRow, watching);
    setFolderText(m_watchedText, m_systemFolder ? QFileInfo(*m_systemFolder).fileName() : tr("Not set"),
        m_systemFolder.has_value());

    m_delay->setCurrentIndex(m_delay->findData(int(settings.value(Setting::captureDelay))));
    for (auto it = m_toggles.cbegin(); it != m_toggles.cend(); ++it) {
        // An unblocked change would run the toggle's handler, which stores, refreshes again from
        // inside this loop and, for the system screenshot toggle, may open the folder picker. The
        // blocker lasts for one pass, so each box sends signals again as soon as it is set.
        const QSignalBlocker blocker(it.value());
        it.value()->setChecked(settings.boolValue(it.key(), it.value()->isChecked()));
    }
}

} // namespace glimark
