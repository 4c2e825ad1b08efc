/*
 * Builds the pane that turns the capture history on or off, picks its retention and shows how many
 * captures it holds and what they take on disk. The widgets only store settings or call the
 * history; update() then follows the setting and the entry list and refreshes the pane. measure()
 * sizes the folder on a worker thread and writes the result into the summary. It runs when the
 * entry count changes, when the pane is shown, and when changes in the watched folder have
 * settled.
 */
#include "Preferences/HistorySettingsPane.h"

#include <sys/stat.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFormLayout>
#include <QFuture>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include "History/CaptureHistory.h"
#include "Platform/Settings.h"
#include "Platform/WhenFinished.h"
#include "Preferences/SettingsStyle.h"

namespace glimark {

namespace {

QGroupBox *section(QWidget *parent)
{
    auto *box = new QGroupBox(parent);
    return box;
}

} // namespace

HistorySettingsPane::HistorySettingsPane(CaptureHistory &history, Settings &settings, QWidget *parent)
    : QWidget(parent)
    , m_history(history)
    , m_settings(settings)
{
    auto *column = new QVBoxLayout(this);
    column->setSpacing(6);

    QGroupBox *first = section(this);
    auto *firstForm = new QFormLayout(first);
    m_enabled = new QCheckBox(first);
    // The checkbox has no text and rowLabel gets no buddy here, so its accessible name is set by
    // hand.
    m_enabled->setAccessibleName(tr("Keep a history of captures"));
    firstForm->addRow(
        SettingsStyle::rowLabel(QStringLiteral("clock.arrow.circlepath"), tr("Keep a history of captures"), first),
        m_enabled);
    m_retention = new QComboBox(first);
    m_retention->setAccessibleName(tr("Keep captures for"));
    // The days travel as item data, which lets the code below find and read a choice without
    // depending on the translated label.
    for (int days : kRetentionChoices)
        m_retention->addItem(labelForDays(days), days);
    firstForm->addRow(SettingsStyle::rowLabel(QStringLiteral("calendar"), tr("Keep captures for"), first), m_retention);
    column->addWidget(first);
    column->addWidget(
        SettingsStyle::note(tr("Each capture is saved on this computer with its annotations, so you can reopen it "
                               "from the start window and keep editing. Nothing leaves your computer."),
            this));
    m_disabledNote = SettingsStyle::note(
        tr("New captures aren't added. The ones already in the history stay until you empty it."), this);
    column->addWidget(m_disabledNote);

    QGroupBox *second = section(this);
    auto *secondColumn = new QVBoxLayout(second);
    auto *summaryRow = new QHBoxLayout;
    summaryRow->addWidget(
        SettingsStyle::rowLabel(QStringLiteral("internaldrive"), tr("Captures in the history"), second));
    m_summary = new QLabel(second);
    m_summary->setObjectName(QStringLiteral("historySummary"));
    // Digits of equal width; the style hint lets Qt pick another monospaced font when the named
    // family isn't there.
    QFont digits = m_summary->font();
    digits.setStyleHint(QFont::Monospace);
    digits.setFamily(QStringLiteral("monospace"));
    m_summary->setFont(digits);
    summaryRow->addWidget(m_summary);
    secondColumn->addLayout(summaryRow);
    auto *buttons = new QHBoxLayout;
    auto *reveal = new QPushButton(tr("Show in Folder"), second);
    connect(reveal, &QPushButton::clicked, this, [this] { m_history.revealFolder(); });
    buttons->addWidget(reveal);
    buttons->addStretch();
    m_empty = new QPushButton(tr("Empty History\u2026"), second);
    connect(m_empty, &QPushButton::clicked, this, &HistorySettingsPane::emptyHistory);
    buttons->addWidget(m_empty);
    secondColumn->addLayout(buttons);
    column->addWidget(second);
    column->addWidget(SettingsStyle::note(
        tr("Emptying the history doesn't touch the images and documents you saved yourself."), this));
    column->addStretch();

    // Stored values are loaded before the signals are connected, so filling the widgets doesn't
    // write anything back.
    m_enabled->setChecked(m_settings.value(Setting::historyEnabled));
    // Clamped before narrowing: 4294967303 (2^32 + 7) would wrap to 7 and select "1 week", while
    // clamped to INT_MAX it matches no choice.
    const int stored = int(std::clamp<qint64>(m_settings.value(Setting::historyRetentionDays), INT_MIN, INT_MAX));
    // A value that is no choice (written by hand) leaves the picker without a selection.
    m_retention->setCurrentIndex(m_retention->findData(stored));
    connect(
        m_enabled, &QCheckBox::toggled, this, [this](bool on) { m_settings.setValue(Setting::historyEnabled, on); });
    // activated comes from the user's picks alone, not from setCurrentIndex, and also when the
    // current item is picked again.
    connect(m_retention, &QComboBox::activated, this, [this](int index) {
        const int days = m_retention->itemData(index).toInt();
        // Picking the stored value again does nothing. A value that is merely the default isn't
        // stored yet, so picking it still goes through.
        if (m_settings.isStored(Setting::historyRetentionDays)
            && m_settings.value(Setting::historyRetentionDays) == days)
            return;
        // The choice is stored before the prune, so the setting already holds the new value when
        // expired captures are looked for.
        m_settings.setValue(Setting::historyRetentionDays, days);
        m_history.pruneExpired(QDateTime::currentDateTimeUtc());
    });
    // The toggle above only stores its state; the picker and the note follow from here.
    m_settings.observe(Setting::historyEnabled, this, [this] { update(); });
    connect(&m_history, &CaptureHistory::entriesChanged, this, &HistorySettingsPane::update);
    m_folderWatcher = new QFileSystemWatcher(this);
    m_folderSettled = new QTimer(this);
    m_folderSettled->setSingleShot(true);
    // A capture is several files written one after another: measured once they have all come.
    m_folderSettled->setInterval(250);
    // A hidden pane skips the work, since showEvent() measures again anyway.
    connect(m_folderSettled, &QTimer::timeout, this, [this] {
        if (isVisible())
            measure();
    });
    // Each change restarts the timer: changes at 0, 100 and 200 ms lead to one measurement at 450
    // ms.
    connect(m_folderWatcher, &QFileSystemWatcher::directoryChanged, m_folderSettled, qOverload<>(&QTimer::start));

    // The default question, which setConfirm() can replace. It returns true only when the
    // destructive button was clicked; Escape and closing the box count as Cancel.
    m_confirm = [this](qint64 count) {
        QMessageBox box(QMessageBox::Warning, tr("Empty the history?"),
            tr("All %n captures in the history will be deleted from this computer. This can't be undone.", nullptr,
                int(count)),
            QMessageBox::Cancel, this);
        box.setWindowTitle(tr("Empty the history?"));
        // Replaces the long text given to the constructor with the short question; the details
        // move to the informative text below it.
        box.setText(tr("Empty the history?"));
        box.setInformativeText(
            tr("All %n captures in the history will be deleted from this computer. This can't be undone.", nullptr,
                int(count)));
        QPushButton *empty = box.addButton(tr("Empty History"), QMessageBox::DestructiveRole);
        // Return must never be the way to lose every capture.
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        box.exec();
        return box.clickedButton() == empty;
    };
    update();
}

QString HistorySettingsPane::labelForDays(qint64 days)
{
    switch (days) {
    case 7:
        return tr("1 week");
    case 30:
        return tr("1 month");
    case 90:
        return tr("3 months");
    case 365:
        return tr("1 year");
    // The choice 0 lands here. A choice added to kRetentionChoices needs its own case, or the
    // picker shows it as "Forever" too.
    default:
        return tr("Forever");
    }
}

// Runs on a worker thread from measure(), so it works from the path alone and touches no member or
// widget.
qint64 HistorySettingsPane::diskSize(const QString &folder)
{
    qint64 total = 0;
    QDirIterator it(
        folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // lstat doesn't follow links, so a symbolic link is no regular file and adds nothing. A
        // file deleted since it was listed makes lstat fail and is skipped. st_blocks counts units
        // of 512 bytes: a 100-byte file in one 4096-byte block has 8 of them and adds 4096.
        struct stat info;
        // Allocated blocks, so a history of small files measures what it really takes.
        if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode))
            total += qint64(info.st_blocks) * 512;
    }
    return total;
}

QString HistorySettingsPane::summary(qint64 count, std::optional<qint64> bytes, const QLocale &locale)
{
    QString text = locale.toString(count);
    // SI units step by 1000, so 1,200,000 bytes read as 1.2 MB.
    if (bytes)
        text += QStringLiteral(" \u00B7 ") + locale.formattedDataSize(*bytes, 1, QLocale::DataSizeSIFormat);
    return text;
}

void HistorySettingsPane::emptyHistory()
{
    // Without a question to ask, nothing is deleted. The pane isn't refreshed here; that is left
    // to entriesChanged.
    if (m_confirm && m_confirm(m_history.entries().size()))
        m_history.removeAll();
}

// Hides QWidget::update(), so a call to update() in this class refreshes the contents instead of
// asking for a repaint. It needs every widget, the watcher and the timer, which is why the
// constructor calls it last.
void HistorySettingsPane::update()
{
    const bool enabled = m_settings.value(Setting::historyEnabled);
    m_retention->setEnabled(enabled);
    m_disabledNote->setVisible(!enabled);
    // Depends on the entries alone, so a history that is switched off can still be emptied.
    m_empty->setEnabled(!m_history.entries().isEmpty());
    // The count starts at -1, which no list can have, so the first call measures even an empty
    // history.
    if (m_measuredCount != m_history.entries().size()) {
        m_measuredCount = m_history.entries().size();
        // The size of another count would be a wrong pair until the new one is measured.
        m_diskSize.reset();
        measure();
    }
    // Going from 3 to 4 captures shows just "4" here, until measure() adds the new size.
    m_summary->setText(summary(m_history.entries().size(), m_diskSize));
}

void HistorySettingsPane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Whatever happened while the pane was hidden, it shows the folder as it is now.
    measure();
}

void HistorySettingsPane::watchFolder()
{
    // A folder that doesn't exist can't be watched, so it is added by the first measurement that
    // finds it, and only once.
    const QString folder = m_history.files().directory();
    if (!m_folderWatcher->directories().contains(folder) && QFileInfo(folder).isDir())
        m_folderWatcher->addPath(folder);
}

void HistorySettingsPane::measure()
{
    // The folder may have been made since the last measurement.
    watchFolder();
    // Numbers this measurement. If number 6 starts while 5 is still running, the result of 5 no
    // longer matches and is dropped, whichever finishes first.
    const quint64 generation = ++m_measureGeneration;
    // Files are written and removed on the history's own disk queue: measuring before that work
    // has run would count the files of entries already gone.
    m_history.whenDiskWorkDone(this, [this, generation] {
        // The path is read before the worker starts and captured by value, so the worker never
        // reaches into m_history.
        whenFinished(QtConcurrent::run([folder = m_history.files().directory()] { return diskSize(folder); }), this,
            [this, generation](qint64 bytes) {
                // A later measurement is under way; this one is out of date.
                if (generation != m_measureGeneration)
                    return;
                m_diskSize = bytes;
                m_summary->setText(summary(m_history.entries().size(), m_diskSize));
            });
    });
}

} // namespace glimark
