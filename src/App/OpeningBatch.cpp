/*
 * Hands out queued paths one by one, tallies those it passes over, and turns the tally into a
 * single alert text. Callers queue with add(), call next() until the queue is empty, then end the
 * batch with finish() or finishJoining(). Both reset the taken count, so the bound covers
 * everything added until then, not each add(). The last report's tally is kept for finishJoining()
 * to build on.
 */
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

// Translated plurals take an int, so a larger count is capped instead of wrapping: 3,000,000,000
// becomes 2,147,483,647.
int countOf(qint64 count)
{
    return int(std::min<qint64>(count, std::numeric_limits<int>::max()));
}

} // namespace

void OpeningBatch::add(const QStringList &paths)
{
    m_pending.append(paths);
}

std::optional<QString> OpeningBatch::next(QDeadlineTimer deadline)
{
    // At least one path a call, however late it comes: the batch always moves on.
    for (bool first = true; !m_pending.isEmpty(); first = false) {
        if (!first && deadline.hasExpired())
            return std::nullopt;
        const QFileInfo file(m_pending.takeFirst());
        if (!file.exists()) {
            // The old value is tested, so only the first missing path is kept by name; later ones
            // just raise the count.
            if (m_leftOut.missing++ == 0)
                m_leftOut.firstMissing = readableText(file.filePath());
            continue;
        }
        // Reached only by a file that exists, so missing ones are still counted as missing after
        // the bound is met. The first file over it ends the batch: with 5 paths still queued it
        // adds 1 + 5 = 6, without checking whether those 5 exist.
        if (m_taken >= kMaxFiles) {
            m_leftOut.pastTheBound += 1 + m_pending.size();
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
    m_taken = 0;
    // Replaced even when nothing was left out, so a later finishJoining() never adds to an older
    // report.
    m_said = std::exchange(m_leftOut, {});
    if (m_said.isEmpty())
        return std::nullopt;
    return m_said.report();
}

std::optional<OpeningBatch::Report> OpeningBatch::finishJoining()
{
    m_taken = 0;
    const LeftOut since = std::exchange(m_leftOut, {});
    if (since.isEmpty())
        return std::nullopt;
    // The name already shown stays: one missing "a.png" joined by two more gives “a.png” and 2
    // more.
    if (m_said.missing == 0)
        m_said.firstMissing = since.firstMissing;
    m_said.missing += since.missing;
    m_said.pastTheBound += since.pastTheBound;
    return m_said.report();
}

OpeningBatch::Report OpeningBatch::LeftOut::report() const
{
    const QString missingLine = missing == 1
        ? Text::tr("“%1” does not exist.").arg(firstMissing)
        : Text::tr("“%1” and %Ln more don't exist.", nullptr, countOf(missing - 1)).arg(firstMissing);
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
