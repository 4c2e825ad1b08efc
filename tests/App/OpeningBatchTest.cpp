#include "App/OpeningBatch.h"

#include <gtest/gtest.h>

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
            QLocale().toString(20000) + QStringLiteral(" of the files don't exist.") },
        { "a second start adding to the first",
            { existing(15, QStringLiteral("first")), missing(2) + existing(15, QStringLiteral("second")) }, bound,
            leftOut,
            QStringLiteral("10 more files weren't opened: Glimark opens at most 20 files at a time. 2 of the files "
                           "don't exist.") },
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
