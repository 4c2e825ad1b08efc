#pragma once

#include <functional>
#include <optional>

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QToolButton;

namespace glimark {

class Settings;

// The settings tab of taking a capture and what happens right after it. Every control writes its
// key at once; the services read the keys when they next run.
class CaptureTab : public QWidget
{
    Q_OBJECT

public:
    // Every function is required: the tab stops the program when one is missing.
    struct Services
    {
        // A folder the user picks (empty when cancelled).
        std::function<QString(QWidget *parent)> chooseSaveFolder;
        std::function<void(const QString &folder)> setDefaultSaveFolder;
        // The system-screenshot watcher: its folder, choosing one (false when cancelled) and
        // starting or stopping it from the stored switch.
        std::function<std::optional<QString>()> watchedFolder;
        std::function<bool()> chooseWatchedFolder;
        std::function<void()> applyWatchPreference;
    };

    CaptureTab(Settings &settings, Services services, QWidget *parent = nullptr);

    // The folder dialog: the folder picked, or empty when cancelled.
    static QString askForFolder(QWidget *parent);

    // "System default" when no folder is stored, else the folder's own name.
    static QString folderDisplay(const QString &path);
    // The quality as a whole percentage, truncated ("90%").
    static QString percentText(double quality);

    void chooseFolder();
    void resetFolder();
    void chooseSystemFolder();

    QCheckBox *toggle(const QString &key) const;
    QComboBox *formatPicker() const { return m_format; }
    QComboBox *cornerPicker() const { return m_corner; }
    QComboBox *delayPicker() const { return m_delay; }
    QSlider *qualitySlider() const { return m_quality; }
    QLabel *qualityText() const { return m_qualityText; }
    QLabel *outputNote() const { return m_outputNote; }
    QLabel *folderText() const { return m_folderText; }
    QLabel *watchedFolderText() const { return m_watchedText; }
    QToolButton *resetButton() const { return m_reset; }
    // Whether a row is shown (the quality, corner and watched-folder rows come and go).
    bool isQualityRowShown() const;
    bool isCornerRowShown() const;
    bool isWatchedFolderRowShown() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void toggleSystemWatch(bool on);

    Settings &m_settings;
    Services m_services;
    QHash<QString, QCheckBox *> m_toggles;
    QComboBox *m_format = nullptr;
    QComboBox *m_corner = nullptr;
    QComboBox *m_delay = nullptr;
    QSlider *m_quality = nullptr;
    QLabel *m_qualityText = nullptr;
    QLabel *m_outputNote = nullptr;
    QLabel *m_folderText = nullptr;
    QLabel *m_watchedText = nullptr;
    QToolButton *m_reset = nullptr;
    QList<QWidget *> m_qualityRow;
    QList<QWidget *> m_cornerRow;
    QList<QWidget *> m_watchedRow;
    std::optional<QString> m_systemFolder;
};

} // namespace glimark
