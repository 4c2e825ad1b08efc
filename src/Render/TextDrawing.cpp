#include "Render/TextDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include "Imaging/ImageBounds.h"

namespace glimark::Drawing {

namespace {

constexpr Qt::Alignment kFlags = Qt::AlignLeft | Qt::AlignTop;
constexpr int kTextFlags = int(kFlags) | Qt::TextDontClip | Qt::TextExpandTabs;

// Lines are never wrapped: the width only has to exceed any real line.
constexpr double kUnboundedWidth = 1 << 24;

struct Range
{
    char32_t first;
    char32_t last;
};

// Characters shown as emoji without a selector (Unicode's Emoji_Presentation), in order. The
// supplementary planes are taken a block at a time: the few pictographs there that default to text
// are drawn in colour too, as most systems do.
// clang-format off
constexpr std::array<Range, 49> kEmojiPresentation { {
    { 0x231A, 0x231B }, { 0x23E9, 0x23EC }, { 0x23F0, 0x23F0 }, { 0x23F3, 0x23F3 }, { 0x25FD, 0x25FE },
    { 0x2614, 0x2615 }, { 0x2648, 0x2653 }, { 0x267F, 0x267F }, { 0x2693, 0x2693 }, { 0x26A1, 0x26A1 },
    { 0x26AA, 0x26AB }, { 0x26BD, 0x26BE }, { 0x26C4, 0x26C5 }, { 0x26CE, 0x26CE }, { 0x26D4, 0x26D4 },
    { 0x26EA, 0x26EA }, { 0x26F2, 0x26F3 }, { 0x26F5, 0x26F5 }, { 0x26FA, 0x26FA }, { 0x26FD, 0x26FD },
    { 0x2705, 0x2705 }, { 0x270A, 0x270B }, { 0x2728, 0x2728 }, { 0x274C, 0x274C }, { 0x274E, 0x274E },
    { 0x2753, 0x2755 }, { 0x2757, 0x2757 }, { 0x2795, 0x2797 }, { 0x27B0, 0x27B0 }, { 0x27BF, 0x27BF },
    { 0x2B1B, 0x2B1C }, { 0x2B50, 0x2B50 }, { 0x2B55, 0x2B55 }, { 0x1F004, 0x1F004 }, { 0x1F0CF, 0x1F0CF },
    { 0x1F18E, 0x1F18E }, { 0x1F191, 0x1F19A }, { 0x1F1E6, 0x1F1FF }, { 0x1F201, 0x1F201 }, { 0x1F21A, 0x1F21A },
    { 0x1F22F, 0x1F22F }, { 0x1F232, 0x1F236 }, { 0x1F238, 0x1F23A }, { 0x1F250, 0x1F251 }, { 0x1F300, 0x1F64F },
    { 0x1F680, 0x1F6FF }, { 0x1F7E0, 0x1F7FF }, { 0x1F900, 0x1F9FF }, { 0x1FA70, 0x1FAFF },
} };
// clang-format on

bool isEmojiPresentation(char32_t c)
{
    const auto it = std::lower_bound(kEmojiPresentation.begin(), kEmojiPresentation.end(), c,
        [](const Range &range, char32_t value) { return range.last < value; });
    return it != kEmojiPresentation.end() && it->first <= c;
}

bool isRegionalIndicator(char32_t c)
{
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

bool isKeycapBase(char32_t c)
{
    return (c >= U'0' && c <= U'9') || c == U'#' || c == U'*';
}

// What belongs to the emoji before it: the emoji selector, the keycap, skin tones and tags.
bool isModifier(char32_t c)
{
    return c == 0xFE0F || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F);
}

// The code point at `i` and the number of UTF-16 units it takes; an unpaired surrogate is itself.
std::pair<char32_t, int> codePointAt(const QString &text, int i)
{
    if (i >= text.size())
        return { 0, 0 };
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return { QChar::surrogateToUcs4(c, text.at(i + 1)), 2 };
    return { c.unicode(), 1 };
}

QFontMetricsF metricsOn(const QFont &font, const QPaintDevice *device)
{
    return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

const QString &emojiFamily()
{
    static const QString family = QStringLiteral("Noto Color Emoji");
    return family;
}

bool hasEmojiFont()
{
    static const bool installed = QFontDatabase::hasFamily(emojiFamily());
    return installed;
}

// A layout of the whole text with the emoji in the colour font, lines stacked as QPainter::drawText
// stacks them; null when the text has no emoji or the font is missing, and drawText() can do.
std::unique_ptr<QTextLayout> emojiLayout(const QFont &font, const QString &text, const QPaintDevice *device)
{
    if (!hasEmojiFont())
        return nullptr;
    const QList<std::pair<int, int>> ranges = emojiRanges(text);
    if (ranges.isEmpty())
        return nullptr;
    QString laidOut = text;
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    auto layout = std::make_unique<QTextLayout>(laidOut, font, const_cast<QPaintDevice *>(device));
    QTextOption option(kFlags);
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    QTextCharFormat emoji;
    emoji.setFontFamilies({ emojiFamily() });
    QList<QTextLayout::FormatRange> formats;
    for (const auto &[start, length] : ranges)
        formats.append({ start, length, emoji });
    layout->setFormats(formats);

    const double leading = std::max(0.0, metricsOn(font, device).leading());
    double y = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(kUnboundedWidth);
        y = std::ceil(y + leading);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

} // namespace

QList<std::pair<int, int>> emojiRanges(const QString &text)
{
    QList<std::pair<int, int>> ranges;
    int i = 0;
    while (i < text.size()) {
        const auto [c, units] = codePointAt(text, i);
        const auto [next, nextUnits] = codePointAt(text, i + units);
        if (next == 0xFE0E) {
            i += units + nextUnits;
            continue;
        }
        const char32_t afterNext = codePointAt(text, i + units + nextUnits).first;
        const bool keycap = isKeycapBase(c) && (next == 0x20E3 || (next == 0xFE0F && afterNext == 0x20E3));
        const bool emoji = keycap || (!isKeycapBase(c) && (isEmojiPresentation(c) || next == 0xFE0F));
        if (!emoji) {
            i += units;
            continue;
        }
        int end = i + units;
        if (isRegionalIndicator(c) && isRegionalIndicator(next))
            end += nextUnits;
        for (;;) {
            const auto [more, moreUnits] = codePointAt(text, end);
            if (moreUnits && isModifier(more)) {
                end += moreUnits;
            } else if (more == 0x200D) {
                // A joined sequence goes on with whatever follows the joiner.
                end += moreUnits;
                end += codePointAt(text, end).second;
            } else {
                break;
            }
        }
        ranges.append({ i, end - i });
        i = end;
    }
    return ranges;
}

QString shownText(const QString &text, double size)
{
    // Below a point, text is unreadable at any zoom: such sizes count as one point.
    const double unit = std::isfinite(size) && size > 1 ? size : 1;
    const double side = double(maximumImageSide);
    const qsizetype columns = qsizetype(side / (unit * 0.1)) + 1;
    const qsizetype lines = qsizetype(side / (unit * 0.5)) + 1;
    // However a text this short is broken into lines, laying it out costs little.
    if (text.size() <= columns)
        return text;
    QString shown;
    qsizetype line = 0;
    qsizetype start = 0;
    while (start <= text.size() && line < lines) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        qsizetype length = std::min(end - start, columns);
        // A pair of surrogates is one character: never cut between them.
        if (length < end - start && length > 0 && text.at(start + length - 1).isHighSurrogate())
            --length;
        if (line > 0)
            shown += QLatin1Char('\n');
        shown += QStringView(text).mid(start, length);
        start = end + 1;
        ++line;
    }
    return shown;
}

void drawText(QPainter &painter, const QFont &font, QPointF origin, const QString &text)
{
    painter.save();
    painter.setFont(font);
    if (const std::unique_ptr<QTextLayout> layout = emojiLayout(font, text, painter.device()))
        layout->draw(&painter, origin);
    else
        painter.drawText(QRectF(origin, QSizeF(0, 0)), kTextFlags, text);
    painter.restore();
}

QRectF textExtent(const QFont &font, const QString &text, const QPaintDevice *device)
{
    if (const std::unique_ptr<QTextLayout> layout = emojiLayout(font, text, device)) {
        QRectF extent;
        for (int i = 0; i < layout->lineCount(); ++i)
            extent = extent.united(layout->lineAt(i).naturalTextRect());
        return extent;
    }
    return metricsOn(font, device).boundingRect(QRectF(0, 0, 0, 0), kTextFlags, text);
}

} // namespace glimark::Drawing
