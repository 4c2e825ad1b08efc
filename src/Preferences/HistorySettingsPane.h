#pragma once

#include <functional>
#include <optional>

#include <QLocale>

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QPushButton;
class QTimer;

namespace glimark {

class CaptureHistory;
class Settings;

// The History tab: keep a history or not, for how long, how many captures it holds and how much
// disk space they take, the folder in the file manager, and emptying it after a confirmation.
class HistorySettingsPane : public QWidget
{
    Q_OBJECT

public:
    // The retention choices, in order; 0 keeps captures until they are deleted.
    static constexpr int kRetentionChoices[] = { 7, 30, 90, 365, 0 };

    HistorySettingsPane(CaptureHistory &history, Settings &settings, QWidget *parent = nullptr);

    // "1 week", "1 month", "3 months", "1 year", and "Forever" for every other value.
    static QString labelForDays(qint64 days);
    // Space the folder's regular files take on disk, in bytes; 0 for a missing folder.
    static qint64 diskSize(const QString &folder);
    // "3 · 1.2 MB": the entry count, and the size once it is known.
    static QString summary(qint64 count, std::optional<qint64> bytes, const QLocale &locale = QLocale());

    QCheckBox *enabledToggle() const { return m_enabled; }
    QComboBox *retentionPicker() const { return m_retention; }
    QLabel *summaryLabel() const { return m_summary; }
    QPushButton *emptyButton() const { return m_empty; }
    // Empties the history after asking; the question is a hook so tests can answer it.
    void setConfirm(std::function<bool(qint64 count)> confirm) { m_confirm = std::move(confirm); }
    void emptyHistory();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void update();
    void measure();
    void watchFolder();

    CaptureHistory &m_history;
    Settings &m_settings;
    QCheckBox *m_enabled = nullptr;
    QComboBox *m_retention = nullptr;
    QLabel *m_disabledNote = nullptr;
    QLabel *m_summary = nullptr;
    QPushButton *m_empty = nullptr;
    std::optional<qint64> m_diskSize;
    qsizetype m_measuredCount = -1;
    quint64 m_measureGeneration = 0;
    std::function<bool(qint64 count)> m_confirm;
    // Captures written or removed, and anything else put in or taken out of the folder, change
    // its size without always changing the count.
    QFileSystemWatcher *m_folderWatcher = nullptr;
    QTimer *m_folderSettled = nullptr;
};

} // namespace glimark
