/*
 * Draws one capture as a tile, with a rounded picture box above a title line and a smaller
 * subtitle line, and offers the operations on it as a menu. paint() takes everything from the
 * model by role, and its request for the picture is what starts the loading. subtitle() builds the
 * date and size text with ICU, and fittedSubtitle() shortens it to the tile's width at paint time.
 * heightFor() adds up the same parts that paint() stacks, so a change to the spacing or fonts of
 * one has to be made in the other.
 */
#include "Start/HistoryTile.h"

#include <memory>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include "History/CaptureHistory.h"
#include "Start/HistoryListModel.h"
#include "Start/StartView.h"
#include "Widgets/SecondaryText.h"

namespace glimark {

namespace {

// Both types hold UTF-16 units, so the buffer can be read as QChar. The text is copied, since the
// ICU string is a local of the caller.
QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// Gives an empty string when ICU reports a failure.
QString relativeText(const QDateTime &created, const QDateTime &now, const icu::Locale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(locale, nullptr, UDAT_STYLE_SHORT, UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return {};
    const qint64 seconds = now.toSecsSinceEpoch() - created.toSecsSinceEpoch();
    // ICU takes negative offsets as the past: a capture made 30 seconds ago gives -30, one dated
    // in the future a positive number.
    double offset = -double(seconds);
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    // Days are counted by local calendar date, not in blocks of 24 hours: from Monday 23:00 to
    // Wednesday 01:00 is 26 hours but 2 days.
    if (std::llabs(seconds) >= 86400) {
        offset = -double(created.toLocalTime().date().daysTo(now.toLocalTime().date()));
        unit = UDAT_REL_UNIT_DAY;
    } else if (std::llabs(seconds) >= 3600) {
        // Integer division drops the remainder, so 7199 seconds still count as 1 hour. Minutes
        // work the same way.
        offset = -double(seconds / 3600);
        unit = UDAT_REL_UNIT_HOUR;
    } else if (std::llabs(seconds) >= 60) {
        offset = -double(seconds / 60);
        unit = UDAT_REL_UNIT_MINUTE;
    }
    icu::UnicodeString text;
    // format() prefers words where the language has them, so -1 day reads "yesterday" in English
    // rather than "1 day ago".
    formatter.format(offset, unit, text, status);
    return U_SUCCESS(status) ? fromIcu(text) : QString();
}

} // namespace

QString HistoryTile::subtitle(const HistoryEntry &entry, const QDateTime &now, const QLocale &locale)
{
    const icu::Locale icuLocale(locale.name().toUtf8().constData());
    // Local dates decide: a capture from 23:50 seen at 00:10 is one day ago although only 20
    // minutes have passed.
    const qint64 daysAgo = entry.created.toLocalTime().date().daysTo(now.toLocalTime().date());
    QString date;
    if (daysAgo == 0 || daysAgo == 1) {
        // For yesterday the entry's own time would often give hours or minutes, like "20 minutes
        // ago" in the case above. Passing `now` less one day, 86400 seconds for the UTC time the
        // model supplies, reaches the day branch instead.
        date = daysAgo == 1 ? relativeText(now.addDays(-1), now, icuLocale)
                            : relativeText(entry.created, now, icuLocale);
    } else {
        // Older captures, and those dated after today, get a full date and time. If ICU can't
        // create the format the date stays empty.
        std::unique_ptr<icu::DateFormat> format(
            icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kShort, icuLocale));
        if (format) {
            icu::UnicodeString text;
            format->format(UDate(entry.created.toMSecsSinceEpoch()), text);
            date = fromIcu(text);
        }
    }
    // fittedSubtitle() splits at this same separator, so the two must change together.
    return date + QStringLiteral(" \u00B7 ") + QString::number(entry.pixelWidth) + QStringLiteral(" \u00D7 ")
        + QString::number(entry.pixelHeight) + QStringLiteral(" px");
}

QString HistoryTile::fittedSubtitle(const QString &subtitle, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(subtitle) <= width)
        return subtitle;
    // The size says which capture this is; the date can lose its end first.
    const QString separator = QStringLiteral(" \u00B7 ");
    // The last separator is taken because the size follows it, even if the date text should
    // contain one too.
    const qsizetype split = subtitle.lastIndexOf(separator);
    if (split < 0)
        return metrics.elidedText(subtitle, Qt::ElideRight, width);
    const QString size = subtitle.mid(split);
    // `size` still includes the separator. With a width of 150 and a size part of 90, the date
    // gets 60.
    const int room = width - metrics.horizontalAdvance(size);
    const QString date = metrics.elidedText(subtitle.left(split), Qt::ElideRight, room);
    // When the size leaves no room for a date, the whole text is cut from the right instead, so
    // the date's beginning is what remains.
    if (room <= 0 || date.isEmpty())
        return metrics.elidedText(subtitle, Qt::ElideRight, width);
    return date + size;
}

// Adds the picture box, the gap below it, the title line, 2 between the lines and the subtitle
// line at 0.85 of the font size.
int HistoryTile::heightFor(int width, const QFont &font)
{
    QFont small = font;
    small.setPointSizeF(font.pointSizeF() * 0.85);
    return int(std::round(width / kAspect)) + kSpacing + QFontMetrics(font).height() + 2 + QFontMetrics(small).height();
}

QSize HistoryTile::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // In the start window's grid a tile fills its cell but for the gaps.
    if (const auto *view = qobject_cast<const StartGridView *>(parent()); view && view->gridSize().isValid())
        return view->gridSize() - QSize(StartGridView::kColumnGap, StartGridView::kRowGap);
    // Used when the parent is another kind of widget or the grid has no cell size yet.
    return { StartGridView::kMinColumn, heightFor(StartGridView::kMinColumn, option.font) };
}

void HistoryTile::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The view paints its other tiles with the same painter, so pen, font and hints must be put
    // back at the end.
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRect cell = option.rect;
    const QPalette &palette = option.palette;
    const bool selected = option.state.testFlag(QStyle::State_Selected);

    const QRectF box(cell.left(), cell.top(), cell.width(), std::round(cell.width() / kAspect));
    QPainterPath rounded;
    // Half a pixel inwards, so that the border line, 1 wide and centred on this path, stays inside
    // the box.
    rounded.addRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
    QColor fill = palette.color(QPalette::WindowText);
    fill.setAlphaF(0.06);
    painter->fillPath(rounded, fill);

    // Null until the model has the picture. The row's later dataChanged brings the tile back here.
    const QImage thumbnail = index.data(Qt::DecorationRole).value<QImage>();
    const QRectF inner = box.adjusted(kInset, kInset, -kInset, -kInset);
    if (!thumbnail.isNull()) {
        QSizeF size = thumbnail.deviceIndependentSize();
        // Fits the picture inside without cropping and enlarges small ones too. A 400 × 200
        // picture in a 200 × 150 area becomes 200 × 100 and is centred.
        size.scale(inner.size(), Qt::KeepAspectRatio);
        const QRectF target(inner.center() - QPointF(size.width() / 2, size.height() / 2), size);
        painter->drawImage(target, thumbnail);
    } else {
        // Still loading: a small ring stands in for the picture.
        QPen pen(palette.color(QPalette::PlaceholderText), 2);
        painter->setPen(pen);
        const QRectF ring(box.center() - QPointF(7, 7), QSizeF(14, 14));
        // Angles are in sixteenths of a degree and run counterclockwise: the arc starts at the top
        // and covers 270 degrees, leaving the upper right quarter open.
        painter->drawArc(ring, 90 * 16, 270 * 16);
    }
    if (selected) {
        painter->setPen(QPen(palette.color(QPalette::Highlight), 3));
        QPainterPath ring;
        // The inset is half the pen's width of 3, which keeps the ring inside the box. The radius
        // shrinks by the same amount so the corners stay parallel to the box's.
        ring.addRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), kCornerRadius - 1.5, kCornerRadius - 1.5);
        painter->drawPath(ring);
    } else {
        QColor border = palette.color(QPalette::WindowText);
        border.setAlphaF(0.15);
        painter->setPen(QPen(border, 1));
        painter->drawPath(rounded);
    }

    const int textLeft = cell.left() + 2;
    const int textWidth = cell.width() - 4;
    int y = int(box.bottom()) + kSpacing;
    painter->setFont(option.font);
    painter->setPen(palette.color(QPalette::WindowText));
    const QFontMetrics titleMetrics(option.font);
    // Cutting the middle keeps both ends of the title, where similar titles often differ.
    const QString title = titleMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideMiddle, textWidth);
    painter->drawText(QRect(textLeft, y, textWidth, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, title);
    y += titleMetrics.height() + 2;
    QFont small = option.font;
    small.setPointSizeF(option.font.pointSizeF() * 0.85);
    const QFontMetrics smallMetrics(small);
    painter->setFont(small);
    // The grid is transparent, so its own palette's window and base stand for nothing drawn: the
    // secondary colour is worked out on what shows through it, the widget behind the grid.
    const QWidget *behind = option.widget ? option.widget->parentWidget() : nullptr;
    // Without a widget or a parent behind it, the option's own palette is used.
    painter->setPen(SecondaryText::color(behind ? behind->palette() : palette));
    const QString subtitle
        = fittedSubtitle(index.data(HistoryListModel::SubtitleRole).toString(), smallMetrics, textWidth);
    painter->drawText(QRect(textLeft, y, textWidth, smallMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    painter->restore();
}

const QList<HistoryTile::Operation> &HistoryTile::operations()
{
    // The list is built once, so the names are only marked for translation here; contextMenu()
    // translates them each time it builds a menu.
    static const QList<Operation> all {
        { "open", QT_TR_NOOP("Open"), [](CaptureHistory &history, const HistoryEntry &entry) { history.open(entry); } },
        { "showInFolder", QT_TR_NOOP("Show in Folder"),
            [](CaptureHistory &history, const HistoryEntry &entry) { history.revealInFileManager(entry); } },
        { "copy", QT_TR_NOOP("Copy"), [](CaptureHistory &history, const HistoryEntry &entry) { history.copy(entry); } },
        { "deleteFromHistory", QT_TR_NOOP("Delete from History"),
            [](CaptureHistory &history, const HistoryEntry &entry) { history.remove({ entry.id }); } },
    };
    return all;
}

QMenu *HistoryTile::contextMenu(const HistoryEntry &entry, CaptureHistory &history, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const QList<Operation> &all = operations();
    for (const Operation &operation : all) {
        // Compares addresses, so the loop must go by reference. The separator sets the last
        // operation apart, and one added after the deletion would take its place.
        if (&operation == &all.last())
            menu->addSeparator();
        QAction *action = menu->addAction(tr(operation.name));
        action->setObjectName(QString::fromLatin1(operation.id));
        // The entry is copied because the model may reset while the menu is open. The history is
        // held by reference and has to outlive the menu.
        QObject::connect(
            action, &QAction::triggered, menu, [&history, entry, run = operation.run] { run(history, entry); });
    }
    return menu;
}

} // namespace glimark
