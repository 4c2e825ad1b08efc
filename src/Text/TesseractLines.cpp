#include "Text/TesseractLines.h"

#include <mutex>

#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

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

bool starts(const QStringList &languages, TextRecognizer::Level level)
{
    const Module *m = module(nullptr);
    return m && m->starts(dataPath(), languages, level);
}

Result recognize(const QImage &image, double scale, const QStringList &languages, TextRecognizer::Level level,
    const CancelToken &cancel)
{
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
