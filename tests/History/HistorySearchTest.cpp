/*
 * Checks which history entries a search query keeps and in which order they come back. The entries
 * are built in memory, so no folder or index is involved. The first test runs a table of queries
 * over three fixed entries and compares the joined titles, while the second replaces the searched
 * text with a caller's function.
 */
#include <gtest/gtest.h>

#include "History/HistoryStore.h"

using namespace glimark;

namespace {

// The date must be one that parseDate accepts, because its result is dereferenced unchecked.
// Leaving out the text means none was recognised, which differs from an empty string.
HistoryEntry entryOf(const QString &title, const char *created, std::optional<QString> text = std::nullopt)
{
    HistoryEntry entry;
    entry.id = QUuid::createUuid();
    entry.title = title;
    // Noon UTC is the same calendar day in every time zone the tests run in.
    entry.created = *HistoryEntry::parseDate(QString::fromLatin1(created));
    entry.modified = entry.created;
    entry.recognizedText = std::move(text);
    return entry;
}

QStringList titles(const QList<HistoryEntry> &entries)
{
    QStringList result;
    for (const HistoryEntry &entry : entries)
        result.append(entry.title);
    return result;
}

} // namespace

TEST(HistorySearch, MatchesEveryWordInTitleDatesAndText)
{
    // The locale is fixed because queries such as "3/1/2025" and "march" match dates as this
    // locale writes them.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QList<HistoryEntry> entries {
        entryOf(QStringLiteral("Invoice"), "2025-03-01T12:00:00Z"),
        entryOf(QStringLiteral("Café menu"), "2025-07-14T12:00:00Z", QStringLiteral("Soup of the day\nTotal 12")),
        entryOf(QStringLiteral("Receipt"), "2025-03-20T12:00:00Z", QString()),
    };
    struct Case
    {
        const char *query;
        const char *expected; // titles joined by "|"
    };
    // A word may match anywhere, in any order, ignoring case and accents, but none may be missing:
    // "MAR invoice" drops Receipt, which is also from March.
    const Case cases[] = {
        { "", "Invoice|Café menu|Receipt" },
        { "  \n ", "Invoice|Café menu|Receipt" },
        { "MAR invoice", "Invoice" },
        { "march", "Invoice|Receipt" },
        { "3/1/2025", "Invoice" },
        { "Mar 1, 2025", "Invoice" },
        { "CAFE", "Café menu" },
        { "menú", "Café menu" },
        { "total soup", "Café menu" },
        { "soup missing", "" },
        // Words are split at line breaks, but one word never spans two lines of the text.
        { "day\nTotal", "Café menu" },
        { "dayTotal", "" },
        { "ceipt", "Receipt" },
    };
    for (const Case &c : cases) {
        const QString query = QString::fromUtf8(c.query);
        EXPECT_EQ(
            titles(HistoryStore::search(entries, query, english)).join(QLatin1Char('|')), QString::fromUtf8(c.expected))
            << c.query;
    }
}

TEST(HistorySearch, UsesTheGivenHaystack)
{
    const QList<HistoryEntry> entries { entryOf(QStringLiteral("A"), "2025-03-01T12:00:00Z") };
    int calls = 0;
    const auto haystack = [&calls](const HistoryEntry &) {
        ++calls;
        return QStringLiteral("cached text");
    };
    // The query is absent from the title "A", so the hit can only come from the supplied text.
    EXPECT_EQ(HistoryStore::search(entries, QStringLiteral("CACHED"), QLocale::c(), haystack).size(), 1);
    EXPECT_EQ(calls, 1);
}
