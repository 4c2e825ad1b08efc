#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

class QFileSystemWatcher;

namespace glimark {

class Settings;

// Opens every new image that the desktop's own screenshot key saves into a folder the user chose,
// through the after-capture router. Watches with inotify; each new file is opened once it has
// stopped growing. GUI thread only.
class SystemScreenshotWatcher : public QObject
{
    Q_OBJECT

public:
    // Runs `action` once after `delay`, unless `context` is destroyed first.
    using Scheduler
        = std::function<void(std::chrono::milliseconds delay, QObject *context, std::function<void()> action)>;
    // A settled new screenshot: its image and file name.
    using Opener = std::function<void(const QImage &image, const QString &fileName)>;
    // Asks the user for the folder the desktop saves screenshots in; empty when cancelled.
    using FolderPicker = std::function<QString()>;

    static constexpr std::chrono::milliseconds kStabilityInterval { 250 };
    static constexpr int kMaxStabilityChecks = 9;
    // Screenshots that settle while others are still settling come as one burst (a folder of
    // files dropped at once): only this many open editors, the rest go into the history, one
    // every stability interval, read only when their turn comes.
    static constexpr int kMaxEditorsPerBurst = 5;

    // An empty scheduler uses a QTimer. `opener` opens a new screenshot, `keeper` puts one into
    // the history without an editor; empty, they do nothing.
    explicit SystemScreenshotWatcher(Settings &settings, Scheduler scheduler = {}, Opener opener = {},
        QObject *parent = nullptr, Opener keeper = {});
    ~SystemScreenshotWatcher() override;

    void startIfEnabled();
    // (Re)starts watching the chosen folder; stays stopped when there is none or it cannot be read.
    void start();
    void stop();
    void applyPreference();
    // Asks for the folder when none is chosen yet, then switches watching on. False when the
    // user chose no folder.
    bool enableChoosingFolder();
    // Asks for the folder; true when one was chosen and stored. Does not start watching.
    bool chooseFolder();
    // Replaces the folder dialog chooseFolder() asks with.
    void setFolderPicker(FolderPicker picker) { m_pickFolder = std::move(picker); }
    // The chosen folder, when it still exists.
    std::optional<QString> folderDisplayPath() const;
    // A file the program itself is about to write; it is skipped once.
    void ignoreFilename(const QString &name);

    bool isWatching() const { return !m_folder.isEmpty(); }

    // Whether `fileName` looks like a screenshot by its extension (any case).
    static bool hasImageExtension(const QString &fileName);

private:
    void scan();
    std::optional<QSet<QString>> currentFiles() const;
    bool isScreenshotImage(const QString &path) const;
    void waitUntilStable(const QString &path, int attempt);
    void openInEditor(const QString &path);
    void settled(const QString &path, bool usable);
    void keepNext();

    Settings *m_settings;
    Scheduler m_scheduler;
    Opener m_opener;
    FolderPicker m_pickFolder;
    Opener m_keeper;
    QPointer<QFileSystemWatcher> m_watcher;
    QString m_folder;
    QSet<QString> m_knownFiles;
    QDateTime m_startedAt;
    QSet<QString> m_ignoredNames;
    int m_settling = 0; // new files still being watched until they stop growing
    int m_openedInBurst = 0;
    QStringList m_toKeep;
    bool m_keeping = false;
};

} // namespace glimark
