#include "Text/RecognizedContent.h"

#include <algorithm>
#include <cmath>

namespace glimark {

bool RecognizedContent::sameRow(const QRectF &a, const QRectF &b)
{
    // A box that is not a number shares no row (std::min and std::max would hide the NaN).
    for (double value : { a.top(), a.height(), b.top(), b.height() }) {
        if (std::isnan(value))
            return false;
    }
    const double overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return std::min(a.height(), b.height()) * 0.5 < overlap;
}

QString RecognizedContent::text() const
{
    QStringList rows;
    QStringList group;
    const Line *last = nullptr;
    for (const Line &line : lines) {
        // Each line is compared with the one before it, not with the row's first line.
        if (last && !sameRow(last->boundingBox, line.boundingBox)) {
            rows.append(group.join(QLatin1Char(' ')));
            group.clear();
        }
        group.append(line.text);
        last = &line;
    }
    if (!group.isEmpty())
        rows.append(group.join(QLatin1Char(' ')));
    return rows.join(QLatin1Char('\n'));
}

std::optional<QUrl> RecognizedContent::Code::webURL() const
{
    const QString trimmed = payload.trimmed();
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    if (url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace glimark
