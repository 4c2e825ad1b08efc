#include "Text/TesseractLines.h"

#include <mutex>
#include <utility>

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include "Platform/FreedMemory.h"
#include "Text/TesseractModule.h"

Q_LOGGING_CATEGORY(lcTesseractModule, "glimark.text.tesseract")

namespace glimark::tesseract_lines {

namespace {

QString defaultDataPath()
{
    const QString prefix = qEnvironmentVariable("TESSDATA_PREFIX");
    if (!prefix.isEmpty())
        return prefix;
    for (const char *candidate :
        { "/usr/share/tesseract-ocr/5/tessdata", "/usr/share/tesseract-ocr/4.00/tessdata", "/usr/share/tessdata" }) {
        if (QDir(QString::fromLatin1(candidate)).exists())
            return QString::fromLatin1(candidate);
    }
    return QStringLiteral("/usr/share/tesseract-ocr/5/tessdata");
}

// Where the module lies: beside an executable of the build tree, the build's own; otherwise
// where installation puts it, relative to the executable.
QString modulePath()
{
    const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString buildRoot = QStringLiteral(GLIMARK_BUILD_ROOT);
    if (!executable.isEmpty() && executable.startsWith(buildRoot + QLatin1Char('/')))
        return QStringLiteral(GLIMARK_TESSERACT_BUILD_MODULE);
    const QString folder
        = executable.isEmpty() ? QStringLiteral(GLIMARK_INSTALL_BINDIR) : QFileInfo(executable).absolutePath();
    return QDir::cleanPath(folder + QLatin1Char('/') + QStringLiteral(GLIMARK_TESSERACT_INSTALLED_MODULE));
}

struct Loaded
{
    std::once_flag once;
    const Module *module = nullptr;
    QString error;
    std::mutex mutex;
    QString dataPath;
};

Loaded &loaded()
{
    static Loaded instance;
    return instance;
}

// The module once it is loaded, without loading it.
const Module *moduleIfLoaded()
{
    Loaded &l = loaded();
    const std::lock_guard lock(l.mutex);
    return l.module;
}

const Module *module(QString *error)
{
    Loaded &l = loaded();
    std::call_once(l.once, [&l] {
        const QString path = modulePath();
        // Never unloaded: Tesseract's globals live until the program ends.
        void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        const Module *found = nullptr;
        QString failure;
        if (!handle) {
            failure = QString::fromLocal8Bit(dlerror());
        } else if (auto entry = reinterpret_cast<GlimarkTesseractEntry>(dlsym(handle, GLIMARK_TESSERACT_ENTRY));
                   !entry) {
            failure = QStringLiteral("%1 has no entry point").arg(path);
        } else if (const Module *m = entry(); !m || m->version != Module::currentVersion) {
            failure = QStringLiteral("%1 belongs to another version of the program").arg(path);
        } else {
            found = m;
        }
        if (!found)
            qCWarning(lcTesseractModule) << "Text recognition is not available:" << failure;
        const std::lock_guard lock(l.mutex);
        l.module = found;
        l.error = failure;
    });
    const std::lock_guard lock(l.mutex);
    if (!l.module && error)
        *error = l.error;
    return l.module;
}

// A warm engine holds its language model and Tesseract's tables, tens of megabytes, and a burst
// of captures to recognise leaves the pool full. Kept for ever, they made up a third of the
// program's memory while it sat in the tray. Engines unused for a while are let go instead; the
// next recognition loads one again, which costs about half a second.
struct Keeper
{
    std::mutex mutex;
    int busy = 0;
    std::chrono::milliseconds keepAlive = kDefaultKeepAlive;
    // Set once the application's event loop has ended: a recognition that the program's end cut
    // off without waiting for it may still end on its thread while the application goes, and must
    // not call on it then.
    bool watchingApplication = false;
    bool applicationEnded = false;
};

Keeper &keeper()
{
    static Keeper instance;
    return instance;
}

void releaseIfUnused()
{
    {
        Keeper &k = keeper();
        const std::lock_guard lock(k.mutex);
        // The one that is busy starts the wait again when it ends.
        if (k.busy > 0)
            return;
    }
    // Tearing engines down takes a moment: not on the interface's thread.
    QThreadPool::globalInstance()->start([] {
        clearPool();
        returnFreedMemory();
    });
}

// Starts the wait after which unused engines go, again from the beginning if it runs.
void scheduleRelease()
{
    Keeper &k = keeper();
    // Held while the call is queued, so that the application's end is seen before it, or waits
    // for it.
    const std::lock_guard lock(k.mutex);
    QCoreApplication *app = QCoreApplication::instance();
    // A tool that recognises and ends has no event loop and nothing to give back.
    if (!app || k.applicationEnded)
        return;
    QMetaObject::invokeMethod(
        app,
        [] {
            static QPointer<QTimer> timer;
            if (!timer) {
                timer = new QTimer(QCoreApplication::instance());
                timer->setSingleShot(true);
                QObject::connect(timer, &QTimer::timeout, timer, &releaseIfUnused);
            }
            Keeper &k = keeper();
            std::chrono::milliseconds keepAlive;
            {
                const std::lock_guard lock(k.mutex);
                keepAlive = k.keepAlive;
            }
            timer->start(keepAlive);
        },
        Qt::QueuedConnection);
}

// Marks an engine in use for as long as it lives.
class InUse
{
public:
    InUse()
    {
        Keeper &k = keeper();
        const std::lock_guard lock(k.mutex);
        ++k.busy;
        QCoreApplication *app = QCoreApplication::instance();
        if (app && !std::exchange(k.watchingApplication, true)) {
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] {
                Keeper &k = keeper();
                const std::lock_guard lock(k.mutex);
                k.applicationEnded = true;
            });
        }
    }
    ~InUse()
    {
        {
            Keeper &k = keeper();
            const std::lock_guard lock(k.mutex);
            --k.busy;
        }
        scheduleRelease();
    }
    InUse(const InUse &) = delete;
    InUse &operator=(const InUse &) = delete;
};

} // namespace

QString dataPath()
{
    Loaded &l = loaded();
    const std::lock_guard lock(l.mutex);
    return l.dataPath.isEmpty() ? defaultDataPath() : l.dataPath;
}

void setDataPath(const QString &path)
{
    {
        Loaded &l = loaded();
        const std::lock_guard lock(l.mutex);
        l.dataPath = path;
    }
    clearPool();
}

void clearPool()
{
    if (const Module *m = moduleIfLoaded())
        m->clearPool();
}

int warmEngines()
{
    const Module *m = moduleIfLoaded();
    return m ? m->warmEngines() : 0;
}

void setKeepAlive(std::chrono::milliseconds keepAlive)
{
    Keeper &k = keeper();
    const std::lock_guard lock(k.mutex);
    k.keepAlive = keepAlive;
}

bool starts(const QStringList &languages, TextRecognizer::Level level)
{
    const InUse inUse;
    const Module *m = module(nullptr);
    return m && m->starts(dataPath(), languages, level);
}

Result recognize(const QImage &image, double scale, const QStringList &languages, TextRecognizer::Level level,
    const CancelToken &cancel)
{
    const InUse inUse;
    const LargeBlocksPooled pooled;
    QString error;
    const Module *m = module(&error);
    if (!m) {
        Result result;
        result.error = QStringLiteral("The text recognition module did not load: %1").arg(error);
        return result;
    }
    return m->recognize(dataPath(), image, scale, languages, level, cancel);
}

} // namespace glimark::tesseract_lines
