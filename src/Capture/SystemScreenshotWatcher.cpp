/*
 * Opens new screenshots from a chosen folder as they appear. A change in the folder leads to a new
 * listing, which is compared with the names known so far; an added name that passes the filters is
 * polled until its size holds still, then goes to the opener or, once a burst has used up its
 * editors, into a queue for the keeper. The folder path doubles as the on/off state: it is set
 * before the first listing, and an empty one makes a late scan do nothing. Waiting runs through
 * the scheduler, so nothing here blocks between checks.
 */
#include "Capture/SystemScreenshotWatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include "Imaging/ImageFit.h"
#include "Platform/Settings.h"

namespace glimark {

namespace {

// File times come from the kernel's coarse clock, a little behind the wall clock: a file made just
// after watching began may carry a slightly earlier time.
constexpr qint64 kBirthTimeSlackMs = 1000;

std::optional<qint64> fileSize(const QString &path)
{
    // QFileInfo caches what it reads, so a fresh one per call is what lets two calls see a file
    // grow.
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return std::nullopt;
    return info.size();
}

} // namespace

SystemScreenshotWatcher::SystemScreenshotWatcher(
    Settings &settings, Scheduler scheduler, Opener opener, QObject *parent, Opener keeper)
    : QObject(parent)
    , m_settings(&settings)
    , m_scheduler(scheduler
              ? std::move(scheduler)
              : Scheduler([](std::chrono::milliseconds delay, QObject *context, std::function<void()> action) {
                    // With the context object given, Qt drops the pending action when that object
                    // is destroyed, so the actions may capture `this`. A scheduler passed in has
                    // to keep the same rule.
                    QTimer::singleShot(delay, context, std::move(action));
                }))
    , m_opener(std::move(opener))
    , m_pickFolder([] {
        QFileDialog dialog(nullptr,
            QCoreApplication::translate("SystemScreenshotWatcher",
                "Choose the folder where the system saves screenshots (usually the Desktop)."));
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setLabelText(
            QFileDialog::Accept, QCoreApplication::translate("SystemScreenshotWatcher", "Use This Folder"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    })
    , m_keeper(std::move(keeper))
{ }

SystemScreenshotWatcher::~SystemScreenshotWatcher() = default;

bool SystemScreenshotWatcher::hasImageExtension(const QString &fileName)
{
    static const QSet<QString> extensions { QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
        QStringLiteral("heic"), QStringLiteral("tiff"), QStringLiteral("gif") };
    return extensions.contains(QFileInfo(fileName).suffix().toLower());
}

void SystemScreenshotWatcher::startIfEnabled()
{
    if (m_settings->value(Setting::watchSystemScreenshots))
        start();
}

void SystemScreenshotWatcher::applyPreference()
{
    if (m_settings->value(Setting::watchSystemScreenshots))
        start();
    else
        stop();
}

std::optional<QString> SystemScreenshotWatcher::folderDisplayPath() const
{
    const QString folder = m_settings->value(Setting::systemScreenshotsFolderBookmark);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return std::nullopt;
    return folder;
}

void SystemScreenshotWatcher::start()
{
    // Starting again replaces the old watcher, so calling this while already watching leaves one
    // watcher, with a new baseline.
    stop();
    const std::optional<QString> folder = folderDisplayPath();
    if (!folder)
        return;
    m_folder = *folder;
    // The files already there form the baseline and are not opened. The listing comes before the
    // watch: a file that arrives between the two is missing from the baseline, so the next scan
    // still finds it.
    const std::optional<QSet<QString>> files = currentFiles();
    if (!files) {
        m_folder.clear();
        return;
    }
    m_startedAt = QDateTime::currentDateTime();
    m_knownFiles = *files;
    auto *watcher = new QFileSystemWatcher(this);
    if (!watcher->addPath(m_folder)) {
        delete watcher;
        stop();
        return;
    }
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, [this] { scan(); });
    m_watcher = watcher;
}

void SystemScreenshotWatcher::stop()
{
    // Checks already scheduled carry their own path and still run to their end after this; only
    // new scans stop.
    delete m_watcher.data();
    m_folder.clear();
}

bool SystemScreenshotWatcher::chooseFolder()
{
    const QString folder = m_pickFolder ? m_pickFolder() : QString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    m_settings->setValue(Setting::systemScreenshotsFolderBookmark, QDir::cleanPath(folder));
    return true;
}

bool SystemScreenshotWatcher::enableChoosingFolder()
{
    // The picker is shown only when no usable folder is stored. Cancelling it leaves the
    // preference as it was.
    if (!folderDisplayPath() && !chooseFolder())
        return false;
    m_settings->setValue(Setting::watchSystemScreenshots, true);
    applyPreference();
    return true;
}

void SystemScreenshotWatcher::ignoreFilename(const QString &name)
{
    m_ignoredNames.insert(name);
}

// Nothing means the folder could not be read, which callers must keep apart from an empty set.
// Hidden names are listed too and filtered later, in scan().
std::optional<QSet<QString>> SystemScreenshotWatcher::currentFiles() const
{
    const QFileInfo info(m_folder);
    if (!info.isDir() || !info.isReadable())
        return std::nullopt;
    const QStringList names
        = QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return QSet<QString>(names.begin(), names.end());
}

void SystemScreenshotWatcher::scan()
{
    if (m_folder.isEmpty())
        return;
    // A listing that fails changes nothing: taken as an empty folder, the next good listing
    // would bring back every screenshot already there.
    const std::optional<QSet<QString>> current = currentFiles();
    if (!current)
        return;
    // The change signal doesn't say which file is new, so the difference of two listings does. A
    // deleted name leaves the known set, and a file made later under that name counts as new.
    const QSet<QString> added = *current - m_knownFiles;
    m_knownFiles = *current;
    for (const QString &name : added) {
        // A file written under a dot name and then renamed is picked up at the rename, since its
        // final name is new to the listing.
        if (name.startsWith(u'.'))
            continue;
        // An ignored name is used up by its first appearance; a later file with the same name is
        // handled normally.
        if (m_ignoredNames.remove(name))
            continue;
        const QString path = QDir(m_folder).filePath(name);
        if (isScreenshotImage(path)) {
            // Counted before the wait begins, because settled() takes it off again, at once if the
            // scheduler runs its action directly.
            ++m_settling;
            waitUntilStable(path, 0);
        }
    }
}

bool SystemScreenshotWatcher::isScreenshotImage(const QString &path) const
{
    if (!hasImageExtension(path))
        return false;
    const QFileInfo info(path);
    // A file that has vanished again, or isn't visible yet, is left to the size checks, which give
    // up on it if it stays away.
    if (!info.exists())
        return true;
    const QDateTime born = info.birthTime();
    // Keeps out old images moved into the folder. Born 400 ms before watching began gives 400 and
    // passes; born 5 s before gives 5000 and is refused; born later gives a negative number and
    // passes. Without a birth time from the file system, the new name alone decides.
    return !born.isValid() || born.msecsTo(m_startedAt) <= kBirthTimeSlackMs;
}

void SystemScreenshotWatcher::waitUntilStable(const QString &path, int attempt)
{
    const std::optional<qint64> first = fileSize(path);
    m_scheduler(kStabilityInterval, this, [this, path, attempt, first] {
        const std::optional<qint64> second = fileSize(path);
        // An empty file never counts as stable, as its writer may only just have created it. With
        // sizes 0, 4096, 9000, 9000 at successive checks, the first two comparisons fail and the
        // third settles the file, if the limit on checks allows that many.
        if (first && second && *first >= 1 && *first == *second) {
            settled(path, true);
            return;
        }
        if (attempt + 1 < kMaxStabilityChecks)
            waitUntilStable(path, attempt + 1);
        else
            settled(path, false);
    });
}

void SystemScreenshotWatcher::settled(const QString &path, bool usable)
{
    if (usable) {
        if (m_openedInBurst < kMaxEditorsPerBurst) {
            ++m_openedInBurst;
            openInEditor(path);
        } else {
            m_toKeep.append(path);
            // One chain of keepNext() calls serves the whole queue; the flag stops a second from
            // starting beside it.
            if (!m_keeping) {
                m_keeping = true;
                m_scheduler(kStabilityInterval, this, [this] { keepNext(); });
            }
        }
    }
    // A burst lasts as long as some file is still settling, so overlapping screenshots share one
    // allowance of editors. Failed files must be counted off too, or the allowance would never be
    // renewed.
    if (m_settling > 0 && --m_settling == 0)
        m_openedInBurst = 0;
}

void SystemScreenshotWatcher::keepNext()
{
    if (m_toKeep.isEmpty()) {
        m_keeping = false;
        return;
    }
    const QString path = m_toKeep.takeFirst();
    // A screenshot beyond what the history can reopen is left where it is.
    const QImage image = readBoundedImageFile(path).image;
    if (!image.isNull() && m_keeper)
        m_keeper(image, QFileInfo(path).fileName());
    // One image is read per interval, which lets the event loop run between files. The last call
    // finds the queue empty and clears the flag.
    m_scheduler(kStabilityInterval, this, [this] { keepNext(); });
}

void SystemScreenshotWatcher::openInEditor(const QString &path)
{
    const QImage image = readBoundedImageFile(path).image;
    if (image.isNull())
        return;
    if (m_opener)
        m_opener(image, QFileInfo(path).fileName());
}

} // namespace glimark
