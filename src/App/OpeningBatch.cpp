#include "App/OpeningBatch.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <QCoreApplication>
#include <QFileInfo>

#include "Platform/ReadableText.h"

namespace glimark {

namespace {

// The shell's texts: the alerts of files named to it.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(AppShell)
};

int countOf(qint64 count)
{
    return int(std::min<qint64>(count, std::numeric_limits<int>::max()));
}

} // namespace

void OpeningBatch::add(const QStringList &paths)
{
    m_pending.append(paths);
}

std::optional<QString> OpeningBatch::next()
{
    while (!m_pending.isEmpty()) {
        const QFileInfo file(m_pending.takeFirst());
        if (!file.exists()) {
            if (m_missing++ == 0)
                m_firstMissing = readableText(file.filePath());
            continue;
        }
        if (m_taken >= kMaxFiles) {
            m_pastTheBound += 1 + m_pending.size();
            m_pending.clear();
            break;
        }
        ++m_taken;
        return file.absoluteFilePath();
    }
    return std::nullopt;
}

std::optional<OpeningBatch::Report> OpeningBatch::finish()
{
    const qint64 missing = std::exchange(m_missing, 0);
    const qint64 pastTheBound = std::exchange(m_pastTheBound, 0);
    m_taken = 0;
    if (missing + pastTheBound == 0)
        return std::nullopt;
    const QString missingLine = missing == 1 ? Text::tr("“%1” does not exist.").arg(m_firstMissing)
                                             : Text::tr("%Ln of the files don't exist.", nullptr, countOf(missing));
    // One file that does not exist is the alert the shell gives for a file named alone.
    if (pastTheBound == 0 && missing == 1)
        return Report { Text::tr("Couldn't open the image"), missingLine };
    QStringList lines;
    if (pastTheBound > 0) {
        lines.append(Text::tr(
            "%Ln more files weren't opened: Glimark opens at most %L1 files at a time.", nullptr, countOf(pastTheBound))
                         .arg(kMaxFiles));
    }
    if (missing > 0)
        lines.append(missingLine);
    return Report { Text::tr("Some files couldn't be opened"), lines.join(QLatin1Char(' ')) };
}

} // namespace glimark
