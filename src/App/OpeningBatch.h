#pragma once

#include <optional>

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
    // are counted as not opened on the way. None when the batch has nothing left.
    std::optional<QString> next();

    // The one alert for the files not taken, none when every file was; the counts start again.
    struct Report
    {
        QString message;
        QString informative;
    };
    std::optional<Report> finish();

private:
    QStringList m_pending;
    int m_taken = 0;
    qint64 m_missing = 0;
    QString m_firstMissing;
    qint64 m_pastTheBound = 0;
};

} // namespace glimark
