#include "App/OpeningBatch.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

using namespace glimark;

// However many files are named at once, a bounded number opens, and what was left out is said in
// one alert that names how many.
TEST(OpeningBatch, TakesABoundedNumber_AndSaysOnceWhatItLeftOut)
{
    QTemporaryDir dir;
    const auto existing = [&dir](int count, const QString &prefix) {
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            QFile file(dir.filePath(QStringLiteral("%1-%2.png").arg(prefix).arg(i)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            paths.append(file.fileName());
        }
        return paths;
    };
    const auto missing = [&dir](int count) {
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths.append(dir.filePath(QStringLiteral("gone-%1.png").arg(i)));
        return paths;
    };
    constexpr int bound = OpeningBatch::kMaxFiles;
    const QString leftOut = QStringLiteral("Some files couldn't be opened");
    const struct
    {
        const char *name;
        QList<QStringList> handedOver; // in turn, while the batch is open
        int taken;
        QString message; // empty: no alert
        QString informative;
    } cases[] = {
        { "a few files", { existing(3, QStringLiteral("few")) }, 3, {}, {} },
        { "exactly the bound", { existing(bound, QStringLiteral("exact")) }, bound, {}, {} },
        { "a thousand files", { existing(1000, QStringLiteral("many")) }, bound, leftOut,
            QStringLiteral("980 more files weren't opened: Glimark opens at most 20 files at a time.") },
        { "one that does not exist", { missing(1) }, 0, QStringLiteral("Couldn't open the image"),
            QStringLiteral("“%1” does not exist.").arg(dir.filePath(QStringLiteral("gone-0.png"))) },
        { "twenty thousand that don't exist, around two that do",
            { missing(10000) + existing(2, QStringLiteral("among")) + missing(10000) }, 2, leftOut,
            QStringLiteral("“%1” and %2 more don't exist.")
                .arg(dir.filePath(QStringLiteral("gone-0.png")), QLocale().toString(19999)) },
        { "a second start adding to the first",
            { existing(15, QStringLiteral("first")), missing(2) + existing(15, QStringLiteral("second")) }, bound,
            leftOut,
            QStringLiteral("10 more files weren't opened: Glimark opens at most 20 files at a time. “%1” and 1 more "
                           "don't exist.")
                .arg(dir.filePath(QStringLiteral("gone-0.png"))) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The program keeps one batch: once finished, the next files named start afresh.
        OpeningBatch batch;
        for (const char *round : { "first", "second" }) {
            SCOPED_TRACE(round);
            int taken = 0;
            for (const QStringList &paths : c.handedOver) {
                batch.add(paths);
                // A file or two opens before the next start hands its files over.
                for (int i = 0; i < 2 && batch.next(); ++i)
                    ++taken;
            }
            while (const std::optional<QString> path = batch.next()) {
                EXPECT_TRUE(QFile::exists(*path));
                ++taken;
            }
            EXPECT_EQ(taken, c.taken);
            EXPECT_TRUE(batch.isEmpty());
            const std::optional<OpeningBatch::Report> report = batch.finish();
            ASSERT_EQ(report.has_value(), !c.message.isEmpty());
            if (report) {
                EXPECT_EQ(report->message, c.message);
                EXPECT_EQ(report->informative, c.informative);
            }
            EXPECT_FALSE(batch.finish()) << "said twice";
        }
    }
}

// A missing file's path is named in the alert as far as a person reads one, whatever its length:
// laying out a path of megabytes held the program up for seconds.
TEST(OpeningBatch, NamesAMissingPathOfAnyLength_Shortly)
{
    const QString path = QStringLiteral("/nowhere/") + QString(1 << 20, u'a') + QStringLiteral("/shot.png");
    OpeningBatch batch;
    batch.add({ path });
    EXPECT_FALSE(batch.next());
    const std::optional<OpeningBatch::Report> report = batch.finish();
    ASSERT_TRUE(report);
    EXPECT_LT(report->informative.size(), 400);
    EXPECT_TRUE(report->informative.contains(QStringLiteral("/nowhere/aaa")));
    EXPECT_TRUE(report->informative.contains(QStringLiteral("aaa/shot.png")));
}

// Paths are looked for until the deadline and no further, and the batch then goes on where it
// stopped: a million of them take seconds, which the program spends a slice at a time.
TEST(OpeningBatch, LooksForPathsUntilTheDeadline_AndGoesOnWhereItStopped)
{
    QTemporaryDir dir;
    const QString found = dir.filePath(QStringLiteral("found.png"));
    QFile file(found);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QStringList paths;
    for (int i = 0; i < 1000; ++i)
        paths.append(dir.filePath(QStringLiteral("gone-%1.png").arg(i)));
    paths.append(found);

    OpeningBatch batch;
    batch.add(paths);
    // A deadline already passed still looks for one path.
    EXPECT_FALSE(batch.next(QDeadlineTimer(0)));
    EXPECT_FALSE(batch.isEmpty()) << "a passed deadline ended the batch";
    int slices = 1;
    std::optional<QString> next;
    while (!next && !batch.isEmpty() && slices <= 1000) {
        next = batch.next(QDeadlineTimer(std::chrono::microseconds(50), Qt::PreciseTimer));
        ++slices;
    }
    EXPECT_EQ(next, found);
    EXPECT_GT(slices, 2);
    EXPECT_TRUE(batch.isEmpty());
    const std::optional<OpeningBatch::Report> report = batch.finish();
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->informative.endsWith(QStringLiteral(" and 999 more don't exist.")))
        << report->informative.toStdString();
}

// The files of batches that end while the alert of an earlier one shows join that alert: its
// report names the first file not found and counts every later one, where each batch used to
// open an alert of its own.
TEST(OpeningBatch, BatchesEndingWhileItsAlertShows_JoinIt)
{
    const auto gone = [](int i) { return QStringLiteral("/nowhere/gone-%1.png").arg(i); };
    OpeningBatch batch;
    batch.add({ gone(0) });
    EXPECT_FALSE(batch.next());
    const std::optional<OpeningBatch::Report> first = batch.finish();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->informative, QStringLiteral("“%1” does not exist.").arg(gone(0)));

    for (int i = 1; i < 20; ++i) {
        batch.add({ gone(i) });
        EXPECT_FALSE(batch.next());
        const std::optional<OpeningBatch::Report> joined = batch.finishJoining();
        ASSERT_TRUE(joined);
        EXPECT_EQ(joined->message, QStringLiteral("Some files couldn't be opened"));
        EXPECT_EQ(joined->informative, QStringLiteral("“%1” and %2 more don't exist.").arg(gone(0)).arg(i));
    }
    // A batch whose files all opened changes nothing in it.
    EXPECT_FALSE(batch.finishJoining());

    // Once the alert has gone, the next batch is said on its own.
    batch.add({ gone(20) });
    EXPECT_FALSE(batch.next());
    const std::optional<OpeningBatch::Report> later = batch.finish();
    ASSERT_TRUE(later);
    EXPECT_EQ(later->informative, QStringLiteral("“%1” does not exist.").arg(gone(20)));
}
