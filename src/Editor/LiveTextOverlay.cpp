/*
 * Draws the word selection and the code chips over a canvas, and turns the canvas's mouse and key
 * events into selecting, copying and opening links. The recognized lines are flattened into one
 * list of words, and a selection is a pair of indices into it, the anchor and the focus, so the
 * order of that list decides what a drag covers and what is copied. The widget lets the mouse
 * through; an event filter on the canvas asks takesPress() about each left press and passes on
 * those it declines. Boxes stay normalized and are scaled when used, so a resize needs no new
 * layout.
 */
#include "Editor/LiveTextOverlay.h"

#include <algorithm>
#include <limits>

#include <QClipboard>
#include <QMimeData>
#include <QCoreApplication>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "Annotation/Tool.h"
#include "Frame/FrameLayout.h"
#include "Platform/ClipboardClaim.h"
#include "Platform/WebLinks.h"
#include "Widgets/CaptureToast.h"

namespace glimark {

namespace {

// The texts of this file, under the "LiveTextOverlay" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(LiveTextOverlay)
};

// The lines' indices block by block, the blocks in the order in which they first appear among the
// lines; each block in the lines' reading order (rows top to bottom, each left to right), so that
// the rows of another window beside it take no part in it.
QList<QList<int>> linesByBlock(const QList<RecognizedContent::Line> &lines, QList<int> blocks)
{
    // A list of another length can't be matched to the lines, so they all fall into block 0.
    if (blocks.size() != lines.size())
        blocks = QList<int>(lines.size(), 0);
    QList<int> order;
    QList<QList<int>> result;
    for (int line = 0; line < lines.size(); ++line) {
        // `order` holds the block number of each entry of `result`: blocks 7, 3, 7 give the order
        // 7, 3 and the result {0, 2}, {1}.
        const qsizetype at = order.indexOf(blocks[line]);
        if (at < 0) {
            order.append(blocks[line]);
            result.append(QList<int> { line });
        } else {
            result[at].append(line);
        }
    }
    // One block keeps the order the lines came in.
    if (result.size() < 2)
        return result;
    for (QList<int> &block : result) {
        // The rows below are built by looking at the last row only, so the lines have to come from
        // top to bottom first.
        std::stable_sort(block.begin(), block.end(),
            [&](int a, int b) { return lines[a].boundingBox.top() < lines[b].boundingBox.top(); });
        QList<QList<int>> rows;
        for (int line : block) {
            // Each line is compared with the line that opened the row.
            if (!rows.isEmpty()
                && RecognizedContent::sameRow(lines[rows.last().first()].boundingBox, lines[line].boundingBox))
                rows.last().append(line);
            else
                rows.append(QList<int> { line });
        }
        block.clear();
        for (QList<int> &row : rows) {
            // In a slightly tilted row the right-hand line may have the higher top and come first;
            // sorting by the left edge puts it back.
            std::stable_sort(row.begin(), row.end(),
                [&](int a, int b) { return lines[a].boundingBox.left() < lines[b].boundingBox.left(); });
            block.append(row);
        }
    }
    return result;
}

QString chipTitle(const RecognizedContent::Code &code)
{
    // The same test as in activateChip(), so the title names what a press will do.
    if (code.webURL())
        return Text::tr("Open Link");
    return code.isQR ? Text::tr("Copy QR Code") : Text::tr("Copy Code");
}

} // namespace

LiveTextOverlay::LiveTextOverlay(AnnotationStore *store, QWidget *canvas, CaptureToast *toast)
    : QWidget(canvas)
    , m_store(store)
    , m_canvas(canvas)
    , m_toast(toast)
{
    setObjectName(QStringLiteral("liveTextOverlay"));
    // Presses reach the canvas first; the filter below takes the ones meant for Live Text.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(canvas->rect());
    canvas->installEventFilter(this);
    if (store) {
        connect(store, &AnnotationStore::changed, this, [this] { update(); });
    }
}

void LiveTextOverlay::setContent(const RecognizedContent &content, const QList<int> &blocks)
{
    m_content = content;
    m_words.clear();
    for (const QList<int> &block : linesByBlock(content.lines, blocks)) {
        for (int line : block) {
            // The word keeps its line's index in content.lines, not its place in the block order,
            // because selectedText() looks the line's box up by it. The block falls back to 0
            // under the same condition as in linesByBlock().
            for (const RecognizedContent::Word &word : content.lines[line].words)
                m_words.append(
                    { word.text, word.boundingBox, line, blocks.size() == content.lines.size() ? blocks[line] : 0 });
        }
    }
    // The anchor is an index into the list just replaced, so it can't outlive it.
    m_anchor.reset();
    m_dragging = false;
    update();
}

bool LiveTextOverlay::isInteractive() const
{
    return m_store && m_store->tool() == Tool::select && !m_store->isCropping();
}

QRectF LiveTextOverlay::toWidget(const QRectF &normalized) const
{
    // On an overlay 800 wide, a box with x 0.25 and width 0.5 runs from 200 to 600.
    return QRectF(normalized.x() * width(), normalized.y() * height(), normalized.width() * width(),
        normalized.height() * height());
}

std::optional<int> LiveTextOverlay::wordAt(QPointF position) const
{
    // Where the slack of two neighbours overlaps, the word earlier in the list wins.
    for (int i = 0; i < m_words.size(); ++i) {
        // A little slack around each word, as glyph boxes are tight.
        if (toWidget(m_words[i].box).adjusted(-2, -2, 2, 2).contains(position))
            return i;
    }
    return std::nullopt;
}

int LiveTextOverlay::nearestWord(QPointF position, int block) const
{
    // A block without words leaves this at 0.
    int best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (int i = 0; i < m_words.size(); ++i) {
        if (m_words[i].block != block)
            continue;
        const QRectF box = toWidget(m_words[i].box);
        // Zero while the position is within the box's columns, otherwise the gap to the nearer
        // side; dy does the same for the rows.
        const double dx = std::max({ box.left() - position.x(), 0.0, position.x() - box.right() });
        // Rows count more than columns, so a drag along a row stays on it.
        const double dy = std::max({ box.top() - position.y(), 0.0, position.y() - box.bottom() });
        // A word 30 to the side on the same row scores 30, while one only 10 above scores 40, so
        // the row is kept.
        const double distance = dx + 4 * dy;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

QRectF LiveTextOverlay::chipRect(int code) const
{
    const RecognizedContent::Code &c = m_content.codes.at(code);
    const QRectF box = toWidget(c.boundingBox);
    // Measured in the widget's font, which is also the one paintEvent() starts with, so the title
    // fits with 12 to spare on either side.
    const double textWidth = fontMetrics().horizontalAdvance(chipTitle(c));
    const double w = textWidth + 24;
    // Over the code's lower edge, so it stays on the canvas.
    return QRectF(box.center().x() - w / 2, box.bottom() - chipHeight - 6, w, chipHeight);
}

std::optional<int> LiveTextOverlay::chipAt(QPointF position) const
{
    for (int i = 0; i < m_content.codes.size(); ++i) {
        if (chipRect(i).contains(position))
            return i;
    }
    return std::nullopt;
}

bool LiveTextOverlay::takesPress(QPointF position) const
{
    if (!isInteractive() || isHidden() || !m_canvas)
        return false;
    if (!rect().contains(position.toPoint()))
        return false;
    // The overlay's own controls come first.
    if (chipAt(position))
        return true;
    // Annotations are looked up in image coordinates, so the zoom is divided out and the image's
    // offset in the canvas taken off. With an overlay 1200 wide on a canvas of 600 the scale is 2:
    // a press at x 300 is 150 on the canvas, and 100 in an image that starts at 50.
    const FrameLayout layout = m_store->frameLayout();
    const double scale = layout.canvasSize.width() > 0 ? width() / layout.canvasSize.width() : 1.0;
    const QPointF imagePoint(
        position.x() / scale - layout.imageRect.left(), position.y() / scale - layout.imageRect.top());
    if (m_store->annotation(imagePoint))
        return false;
    // With a selection, a press beside the text is taken too, as it is the one that clears it.
    return wordAt(position).has_value() || hasSelection();
}

void LiveTextOverlay::activateChip(int code)
{
    const RecognizedContent::Code &c = m_content.codes.at(code);
    if (const std::optional<QUrl> url = c.webURL()) {
        QString error;
        if (!WebLinks::open(*url, &error)) {
            QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                Text::tr("Couldn't open the link"), QMessageBox::Ok, window());
            box.setInformativeText(error);
            box.exec();
        }
        return;
    }
    auto *contents = new QMimeData;
    contents->setText(c.payload);
    const bool copied = claimClipboard(contents);
    if (m_toast)
        m_toast->present(
            copied ? Text::tr("Code content copied to clipboard") : Text::tr("Couldn't copy to the clipboard"), 1.3);
}

void LiveTextOverlay::clearSelection()
{
    if (!m_anchor)
        return;
    m_anchor.reset();
    update();
}

QString LiveTextOverlay::selectedText() const
{
    if (!m_anchor)
        return {};
    // A drag may run backwards, which leaves the focus before the anchor.
    const int first = std::min(*m_anchor, m_focus);
    const int last = std::max(*m_anchor, m_focus);
    QString text;
    for (int i = first; i <= last; ++i) {
        if (i > first) {
            const int previous = m_words[i - 1].line;
            // Recognition may split one row into several lines; those are joined by a space like
            // words of one line, and only a new row gets a line feed.
            const bool sameRow = previous == m_words[i].line
                || RecognizedContent::sameRow(
                    m_content.lines[previous].boundingBox, m_content.lines[m_words[i].line].boundingBox);
            text += sameRow ? u' ' : u'\n';
        }
        text += m_words[i].text;
    }
    return text;
}

QList<QRectF> LiveTextOverlay::selectionBoxes() const
{
    QList<QRectF> boxes;
    if (!m_anchor)
        return boxes;
    for (int i = std::min(*m_anchor, m_focus); i <= std::max(*m_anchor, m_focus); ++i)
        boxes.append(m_words[i].box);
    return boxes;
}

bool LiveTextOverlay::copySelection()
{
    const QString text = selectedText();
    if (text.isEmpty())
        return false;
    auto *contents = new QMimeData;
    contents->setText(text);
    return claimClipboard(contents);
}

bool LiveTextOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_canvas)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        // Keeps the overlay filling the canvas; the event still goes on to the canvas.
        setGeometry(m_canvas->rect());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !takesPress(mouse->position()))
            break;
        // Copy and Escape are caught by this filter on the canvas, so the canvas needs the
        // keyboard focus for them to arrive.
        m_canvas->setFocus(Qt::MouseFocusReason);
        // Chips are tried before words, as they lie over the code and may cover text. A press on
        // one leaves the selection alone.
        if (const std::optional<int> chip = chipAt(mouse->position())) {
            activateChip(*chip);
            return true;
        }
        // A press without a drag selects this one word, as the anchor and the focus start out
        // equal.
        if (const std::optional<int> word = wordAt(mouse->position())) {
            m_anchor = *word;
            m_focus = *word;
            m_dragging = true;
        } else {
            m_anchor.reset();
        }
        update();
        return true;
    }
    case QEvent::MouseMove:
        if (m_dragging && !m_words.isEmpty()) {
            const int focus = nearestWord(static_cast<QMouseEvent *>(event)->position(), m_words[*m_anchor].block);
            // Most moves stay on the same word and need no repaint.
            if (focus != m_focus) {
                m_focus = focus;
                update();
            }
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // The canvas never saw the press that began this drag, so it isn't given the release
        // either.
        if (m_dragging) {
            m_dragging = false;
            return true;
        }
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Accepting the ShortcutOverride makes Qt deliver the keys as a KeyPress instead of
        // triggering a shortcut bound to them. The copy waits for that KeyPress, so it happens
        // once.
        if (hasSelection() && isVisible() && key->matches(QKeySequence::Copy)) {
            if (event->type() == QEvent::KeyPress)
                copySelection();
            event->accept();
            return true;
        }
        // Without a selection, Escape passes on to the canvas.
        if (hasSelection() && event->type() == QEvent::KeyPress && key->key() == Qt::Key_Escape) {
            clearSelection();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void LiveTextOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_anchor) {
        QColor selection(0xFF, 0x33, 0x66);
        selection.setAlphaF(0.28f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(selection);
        // Grown by the same 2 as in wordAt(), so the highlight covers the area that takes a press.
        for (const QRectF &box : selectionBoxes())
            painter.drawRoundedRect(toWidget(box).adjusted(-2, -2, 2, 2), 3, 3);
    }
    // Painted after the selection, so a chip stays readable over highlighted words.
    for (int i = 0; i < m_content.codes.size(); ++i) {
        const QRectF chip = chipRect(i);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(30, 30, 32, 225));
        painter.drawRoundedRect(chip, chip.height() / 2, chip.height() / 2);
        painter.setPen(Qt::white);
        painter.drawText(chip, Qt::AlignCenter, chipTitle(m_content.codes[i]));
    }
}

} // namespace glimark
