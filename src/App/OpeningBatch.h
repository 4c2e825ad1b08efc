#pragma once

#include <optional>

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

namespace glimark {

// Files named together (on the command line, or handed over by a second start), taken in turn:
// at most kMaxFiles of them open, and the files that don't exist or were past the bound are said
// once, when the batch ends.
class OpeningBatch
{
public:
    static constexpr int kMaxFiles = 20;

    void add(const QStringList &paths);
    bool isEmpty() const { return m_pending.isEmpty(); }
    // Drops what is left, counts included: nothing of it is opened or reported.
    void clear() { *this = OpeningBatch(); }

    // The next file to open, as an absolute path; files that don't exist and files past the bound
    // are counted as not opened on the way. None when the batch has nothing left, or when the
    // deadline came first (isEmpty() tells which): a million paths take seconds to look for. One
    // path is looked for in every call, whatever the deadline.
    std::optional<QString> next(QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

    // The one alert for the files not taken, none when every file was; the counts start again.
    struct Report
    {
        QString message;
        QString informative;
    };
    std::optional<Report> finish();
    // finish() while the alert of the last report still shows: the report names the files that
    // alert named with those not taken since, to take its place. None when every file was taken.
    std::optional<Report> finishJoining();

private:
    struct LeftOut
    {
        qint64 missing = 0;
        QString firstMissing;
        qint64 pastTheBound = 0;

        bool isEmpty() const { return missing + pastTheBound == 0; }
        Report report() const;
    };

    QStringList m_pending;
    int m_taken = 0;
    LeftOut m_leftOut; // since the batch began
    LeftOut m_said; // in the last report
};

} // namespace glimark
