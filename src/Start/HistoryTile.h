#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStyledItemDelegate>

#include "History/HistoryEntry.h"

class QFontMetrics;
class QMenu;
class QWidget;

namespace glimark {
class CaptureHistory;
}

namespace glimark {

// One cell of the start window's grid: the entry's thumbnail in a rounded 3:2 box with the
// selection ring, its title and "date · W × H px" below.
class HistoryTile : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr double kAspect = 1.5;
    static constexpr int kCornerRadius = 8;
    static constexpr int kInset = 6;
    static constexpr int kSpacing = 6;

    using QStyledItemDelegate::QStyledItemDelegate;

    // "3 min. ago · 1440 × 900 px": relative for today and yesterday, else the abbreviated date
    // with the short time.
    static QString subtitle(const HistoryEntry &entry, const QDateTime &now, const QLocale &locale = QLocale());
    // `subtitle` within `width`: the date is cut at its end before the size is touched.
    static QString fittedSubtitle(const QString &subtitle, const QFontMetrics &metrics, int width);
    // Height of a tile `width` points wide.
    static int heightFor(int width, const QFont &font);

    // What can be done with a tile's entry, as its context menu and a screen reader offer it:
    // "Open", "Show in Folder", "Copy", then set apart "Delete from History". `name` is the text
    // before translation.
    struct Operation
    {
        const char *id;
        const char *name;
        void (*run)(CaptureHistory &history, const HistoryEntry &entry);
    };
    static const QList<Operation> &operations();
    // The operations, each acting on `entry`.
    static QMenu *contextMenu(const HistoryEntry &entry, CaptureHistory &history, QWidget *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace glimark
