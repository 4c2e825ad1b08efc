// Search over history entries: the folded searchable text of an entry and word matching.

#include "History/HistoryStore.h"

#include <memory>

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <QHash>
#include <QMutex>
#include <QRegularExpression>

namespace glimark {

namespace {

// The three date-only styles: abbreviated ("Mar 1, 2025"), long ("March 1, 2025") and numeric
// ("3/1/2025"). QLocale has no abbreviated date style and its numeric one has a two-digit year,
// so the patterns come from ICU's locale data by skeleton.
class DateStyles
{
public:
    explicit DateStyles(const QLocale &locale)
    {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale icuLocale(locale.name().toUtf8().constData());
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(icuLocale, status));
        if (U_FAILURE(status))
            return;
        for (const char *skeleton : { "yMMMd", "yMMMMd", "yMd" }) {
            UErrorCode patternStatus = U_ZERO_ERROR;
            const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(skeleton), patternStatus);
            if (U_FAILURE(patternStatus))
                continue;
            UErrorCode formatStatus = U_ZERO_ERROR;
            auto format = std::make_unique<icu::SimpleDateFormat>(pattern, icuLocale, formatStatus);
            if (U_SUCCESS(formatStatus))
                m_formats.push_back(std::move(format));
        }
    }

    QStringList format(const QDateTime &date) const
    {
        QStringList parts;
        // ICU formats in the default time zone, which follows the system's.
        const UDate when = UDate(date.toMSecsSinceEpoch());
        for (const std::unique_ptr<icu::SimpleDateFormat> &format : m_formats) {
            icu::UnicodeString text;
            format->format(when, text);
            parts.append(QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length()));
        }
        return parts;
    }

private:
    std::vector<std::unique_ptr<icu::SimpleDateFormat>> m_formats;
};

const DateStyles &dateStyles(const QLocale &locale)
{
    // Formatters are costly to make; one set per locale, made on first use. Search runs on the
    // GUI thread, but benchmarks and tests may call from elsewhere.
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<DateStyles>> cache;
    QMutexLocker lock(&mutex);
    std::shared_ptr<DateStyles> &styles = cache[locale.name()];
    if (!styles)
        styles = std::make_shared<DateStyles>(locale);
    return *styles;
}

} // namespace

QString HistoryStore::fold(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString result;
    result.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing
            || category == QChar::Mark_SpacingCombining)
            continue;
        result.append(c);
    }
    return result.toCaseFolded();
}

QString HistoryStore::searchableText(const HistoryEntry &entry, const QLocale &locale)
{
    QStringList parts { entry.title };
    parts.append(dateStyles(locale).format(entry.created));
    if (entry.recognizedText)
        parts.append(*entry.recognizedText);
    return fold(parts.join(QLatin1Char('\n')));
}

QList<HistoryEntry> HistoryStore::search(const QList<HistoryEntry> &entries, const QString &query,
    const QLocale &locale, const std::function<QString(const HistoryEntry &)> &haystack)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    QStringList words = query.split(whiteSpace, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return entries;
    for (QString &word : words)
        word = fold(word);
    QList<HistoryEntry> matches;
    for (const HistoryEntry &entry : entries) {
        const QString text = haystack ? haystack(entry) : searchableText(entry, locale);
        const bool all = std::all_of(words.cbegin(), words.cend(),
            [&text](const QString &word) { return text.contains(word, Qt::CaseSensitive); });
        if (all)
            matches.append(entry);
    }
    return matches;
}

} // namespace glimark

#include "History/CaptureHistory.h"

#include <future>

#include <QSet>
#include <QThreadPool>

namespace glimark {

QString CaptureHistory::displayTitle(const HistoryEntry &entry, const QLocale &locale)
{
    if (!entry.title.isEmpty())
        return entry.title;
    const icu::Locale icuLocale(locale.name().toUtf8().constData());
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kShort, icuLocale));
    if (!format)
        return QLocale(locale).toString(entry.created.toLocalTime(), QLocale::ShortFormat);
    icu::UnicodeString text;
    format->format(UDate(entry.created.toMSecsSinceEpoch()), text);
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

void CaptureHistory::prepareSearch()
{
    if (m_entries.isEmpty())
        return;
    // Folding the text of a thousand entries takes longer than a keystroke may: it is done here,
    // off the GUI thread, before the start window's first search needs it.
    auto task = std::make_shared<std::packaged_task<QList<SearchText>()>>([entries = m_entries, locale = QLocale()] {
        QList<SearchText> texts;
        texts.reserve(entries.size());
        for (const HistoryEntry &entry : entries) {
            texts.append({ entry.id, SearchKey { entry.title, entry.created, entry.recognizedText },
                HistoryStore::searchableText(entry, locale) });
        }
        return texts;
    });
    m_loadedSearchTexts = task->get_future().share();
    m_workers->start([this, task] {
        (*task)();
        QMetaObject::invokeMethod(
            this, [this] { takeLoadedSearchTexts(); }, Qt::QueuedConnection);
    });
}

void CaptureHistory::takeLoadedSearchTexts()
{
    if (!m_loadedSearchTexts.valid())
        return;
    const QList<SearchText> texts = m_loadedSearchTexts.get();
    m_loadedSearchTexts = {};
    QSet<QUuid> present;
    for (const HistoryEntry &entry : std::as_const(m_entries))
        present.insert(entry.id);
    for (const SearchText &text : texts) {
        // Entries removed meanwhile stay out; one whose text changed is made again when searched.
        if (present.contains(text.id) && !m_searchCache.contains(text.id))
            m_searchCache.insert(text.id, { text.key, text.text });
    }
}

QList<HistoryEntry> CaptureHistory::search(const QString &query)
{
    takeLoadedSearchTexts();
    const QLocale locale;
    return HistoryStore::search(m_entries, query, locale, [this, &locale](const HistoryEntry &entry) {
        const SearchKey key { entry.title, entry.created, entry.recognizedText };
        auto it = m_searchCache.find(entry.id);
        if (it != m_searchCache.end() && it->first == key)
            return it->second;
        QString text = HistoryStore::searchableText(entry, locale);
        m_searchCache.insert(entry.id, { key, text });
        return text;
    });
}

} // namespace glimark
