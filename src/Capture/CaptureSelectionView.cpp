/*
 * Turns the pointer and keys on one screen into a selection, and paints that screen dimmed around
 * it. Press, move and release run through m_drag, which is empty between drags and otherwise
 * records what the drag started from; each change of the rectangle goes through setSelection(),
 * which repaints only what changed. In region mode a finished drag either ends the session at once
 * or leaves the selection adjustable until it is confirmed, while in window mode the selection
 * follows the window under the pointer. Decisions that reach beyond this view, such as finishing,
 * confirming or changing mode, are handed to the on… callbacks, each of which may be unset. The
 * rectangle is kept in the view's own coordinates, and is converted for window lookup and for the
 * loupe.
 */
#include "Capture/CaptureSelectionView.h"

#include <cmath>
#include <cstring>

#include <QAccessible>
#include <QClipboard>
#include <QMimeData>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>

#include "Capture/CaptureModeBar.h"
#include "Capture/LoupeView.h"
#include "Capture/WindowPicker.h"
#include "Editor/ToolCursor.h"
#include "Imaging/ParallelLoop.h"
#include "Platform/ClipboardClaim.h"
#include "Platform/Settings.h"

namespace glimark {

namespace {

// The corners come first because handle() returns the first match: on a small selection the hit
// squares overlap, and a corner then wins over the edge next to it.
constexpr CaptureSelectionView::Handle kHandles[] = { CaptureSelectionView::Handle::topLeft,
    CaptureSelectionView::Handle::topRight, CaptureSelectionView::Handle::bottomLeft,
    CaptureSelectionView::Handle::bottomRight, CaptureSelectionView::Handle::top, CaptureSelectionView::Handle::bottom,
    CaptureSelectionView::Handle::left, CaptureSelectionView::Handle::right };

QPointF handlePoint(const QRectF &r, CaptureSelectionView::Handle handle)
{
    using H = CaptureSelectionView::Handle;
    switch (handle) {
    case H::topLeft:
        return { r.left(), r.top() };
    case H::topRight:
        return { r.right(), r.top() };
    case H::bottomLeft:
        return { r.left(), r.bottom() };
    case H::bottomRight:
        return { r.right(), r.bottom() };
    case H::top:
        return { r.center().x(), r.top() };
    case H::bottom:
        return { r.center().x(), r.bottom() };
    case H::left:
        return { r.left(), r.center().y() };
    case H::right:
        return { r.right(), r.center().y() };
    }
    return {};
}

Qt::CursorShape handleCursor(CaptureSelectionView::Handle handle)
{
    using H = CaptureSelectionView::Handle;
    switch (handle) {
    case H::topLeft:
    case H::bottomRight:
        return Qt::SizeFDiagCursor;
    case H::topRight:
    case H::bottomLeft:
        return Qt::SizeBDiagCursor;
    case H::top:
    case H::bottom:
        return Qt::SizeVerCursor;
    case H::left:
    case H::right:
        return Qt::SizeHorCursor;
    }
    return Qt::ArrowCursor;
}

// The description is set before the alert is sent, so a screen reader that asks for the text on
// receiving the event finds the new one.
void announce(QWidget *widget, const QString &text)
{
    QAccessibleEvent event(widget, QAccessible::Alert);
    widget->setAccessibleDescription(text);
    QAccessible::updateAccessibility(&event);
}

} // namespace

// A scale of zero or less becomes 1, since updateHover() divides by it. Mouse tracking is needed
// because hovering over windows and the loupe both follow the pointer with no button held.
CaptureSelectionView::CaptureSelectionView(
    OverlayMode mode, QScreen *screen, QPoint rootOrigin, qreal scale, const Settings &settings, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_mode(mode)
    , m_screen(screen)
    , m_rootOrigin(rootOrigin)
    , m_scale(scale > 0 ? scale : 1)
{
    setObjectName(QStringLiteral("captureSelectionView"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(ToolCursor::capture());
    m_loupe = new LoupeView(this);
    m_loupe->hide();
}

// Asking for the current mode again returns early and so keeps the selection. A real change drops
// the drag, the selection, the picked window and the adjusting state, so that nothing chosen in
// one mode can be returned as a result in the other.
void CaptureSelectionView::setMode(OverlayMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    m_drag = std::monostate();
    setSelection({});
    m_pickedWindow.reset();
    setAdjusting(false);
    if (m_modeBar)
        m_modeBar->select(mode);
    update();
    refreshLoupe();
}

// Both the old and the new surroundings are repainted: the old to erase its border, handles and
// badge, the new to draw them. The picked window is left alone, so callers that need it changed do
// so themselves.
void CaptureSelectionView::setSelection(const QRectF &selection)
{
    if (selection == m_selection)
        return;
    const QRectF old = m_selection;
    m_selection = selection;
    update(decorRect(old).toAlignedRect());
    update(decorRect(selection).toAlignedRect());
}

void CaptureSelectionView::setAdjusting(bool on)
{
    // Turning it on again is how nudge() refreshes the cursor after the selection has moved under
    // a resting pointer; the callback and the announcement are left for real changes.
    if (on == m_isAdjusting) {
        if (on)
            updateCursor(pointerPosition());
        return;
    }
    m_isAdjusting = on;
    update(decorRect(m_selection).toAlignedRect());
    updateCursor(pointerPosition());
    if (onAdjustingChange)
        onAdjustingChange();
    // A view in a hidden window stays silent, so that a screen reader doesn't speak of a selection
    // nobody can see.
    if (on && window()->isVisible()) {
        announce(this,
            tr("Selection ready. Drag the handles or use the arrow keys to adjust it, then press Return to capture."));
    }
}

void CaptureSelectionView::setSnapshot(const QImage &snapshot)
{
    // The loupe reads its pixels from this image and stays hidden while it is null, so it is
    // refreshed here in case the pointer is already resting on the view.
    m_snapshot = snapshot;
    refreshLoupe();
}

void CaptureSelectionView::setBackdrop(const QImage &backdrop)
{
    // Kept as it comes, shared with the capture: the dimming is laid over it as it is painted, so
    // the overlay shows without a dimmed copy of the whole screen being made first.
    m_backdrop = backdrop;
    update();
}

void CaptureSelectionView::showModeBar()
{
    if (m_modeBar)
        return;
    m_modeBar = new CaptureModeBar(this);
    // The callbacks hold a guarded pointer and look up the view's own callbacks only when they
    // run, so those may be set or replaced after the bar is made.
    QPointer<CaptureSelectionView> self(this);
    m_modeBar->onSelect = [self](OverlayMode mode) {
        if (self && self->onModeChange)
            self->onModeChange(mode);
    };
    m_modeBar->onFullScreen = [self] {
        if (self && self->onFullScreen)
            self->onFullScreen();
    };
    m_modeBar->onCancel = [self] {
        if (self && self->onFinish)
            self->onFinish(std::nullopt);
    };
    m_modeBar->onCapture = [self] {
        if (self && self->onConfirm)
            self->onConfirm();
    };
    m_modeBar->select(m_mode);
    m_modeBar->show();
    // A child made later is stacked above its siblings, so without this the bar would cover the
    // loupe.
    m_loupe->raise();
    layoutModeBar();
}

void CaptureSelectionView::setCaptureButtonVisible(bool visible)
{
    if (!m_modeBar || m_modeBar->isCaptureButtonVisible() == visible)
        return;
    m_modeBar->setCaptureButtonVisible(visible);
    layoutModeBar();
}

void CaptureSelectionView::layoutModeBar()
{
    if (!m_modeBar)
        return;
    // The bar's size depends on its contents, so it is measured again on each layout. In a view
    // 1920 wide, a bar 400 wide starts at (1920 - 400) / 2 = 760.
    m_modeBar->adjustSize();
    const QSize size = m_modeBar->sizeHint();
    m_modeBar->setGeometry(
        (width() - size.width()) / 2, height() - kModeBarBottom - size.height(), size.width(), size.height());
}

// Both sides must reach kSmallestResult; a click or a sliver of a drag gives no result. The
// rectangle returned is in the view's coordinates, to be read together with the screen.
std::optional<RegionSelection> CaptureSelectionView::currentResult() const
{
    if (m_selection.width() < kSmallestResult || m_selection.height() < kSmallestResult)
        return std::nullopt;
    return RegionSelection { m_screen, m_selection, m_pickedWindow };
}

void CaptureSelectionView::clearSelection()
{
    m_drag = std::monostate();
    setSelection({});
    setAdjusting(false);
    update();
}

void CaptureSelectionView::updateHover(QPointF point)
{
    // From view coordinates to root pixels: with scale 2 and origin (1920, 0), the point (100.4,
    // 50) becomes (2120, 100). Rounding down rather than towards zero keeps a point just left of
    // the view, such as -0.5, on the pixel to the left.
    const QPoint root
        = m_rootOrigin + QPoint(int(std::floor(point.x() * m_scale)), int(std::floor(point.y() * m_scale)));
    m_pickedWindow = WindowPicker::window(root);
    if (!m_pickedWindow) {
        setSelection({});
        return;
    }
    // The way back, from root pixels to the view: with the same scale and origin, a frame at x
    // 2000 and 600 wide gives a selection at x 40, 300 wide. It isn't clipped, so a window
    // reaching past the screen gives a selection that does too.
    const QRectF frame(m_pickedWindow->frame);
    setSelection(QRectF((frame.x() - m_rootOrigin.x()) / m_scale, (frame.y() - m_rootOrigin.y()) / m_scale,
        frame.width() / m_scale, frame.height() / m_scale));
}

// Repeats the window lookup without a mouse event, for when the windows beneath a still pointer
// may have changed. A view that doesn't hold the pointer keeps what it has.
void CaptureSelectionView::refreshHover()
{
    const QPointF pointer = pointerPosition();
    if (m_mode == OverlayMode::window && isVisible() && rect().contains(pointer.toPoint()))
        updateHover(pointer);
}

void CaptureSelectionView::nudge(qreal dx, qreal dy, bool resize)
{
    // With no usable selection, the first arrow key only places a square of kKeyboardStart in the
    // middle of the view; its direction and step count from the next press on.
    if (m_selection.width() < kSmallestResult || m_selection.height() < kSmallestResult) {
        const QPointF centre = QRectF(rect()).center();
        setSelection(
            QRectF(centre.x() - kKeyboardStart / 2, centre.y() - kKeyboardStart / 2, kKeyboardStart, kKeyboardStart));
        update();
        if (adjustsBeforeCapture()) {
            if (onBeginSelection)
                onBeginSelection();
            setAdjusting(true);
        }
        refreshLoupe();
        return;
    }
    QRectF r = m_selection;
    if (!resize) {
        // The selection stops at the view's edges with its size unchanged: in a view 1920 wide, a
        // selection 100 wide at x 1815 moved right by 10 ends at 1820, not 1825. The limit of 0 is
        // applied last, so one larger than the view is held at the left and top.
        r.moveLeft(std::max<qreal>(0, std::min(r.x() + dx, width() - r.width())));
        r.moveTop(std::max<qreal>(0, std::min(r.y() + dy, height() - r.height())));
    } else {
        // The bottom-left corner stays: Right and Up grow the rectangle, Left and Down shrink it.
        const qreal bottom = r.bottom();
        // Up arrives as a negative dy and so adds height: a selection from y 200 to 300 with dy
        // -10 becomes 110 high and starts at 190. Limiting the height to bottom keeps the top edge
        // from going above 0.
        const qreal w = std::max(kSmallestKeyboardSize, std::min(r.width() + dx, width() - r.x()));
        const qreal h = std::max(kSmallestKeyboardSize, std::min(r.height() - dy, bottom));
        r = QRectF(r.x(), bottom - h, w, h);
    }
    setSelection(r);
    update();
    if (m_isAdjusting)
        setAdjusting(true);
    refreshLoupe();
}

// The setting is read on each call, so a change applies from the next release or key press.
// Outside region mode the answer is no, which lets a click on a window finish at once.
bool CaptureSelectionView::adjustsBeforeCapture() const
{
    return m_mode == OverlayMode::region && m_settings.value(Setting::adjustRegionBeforeCapture);
}

QRectF CaptureSelectionView::handleRect(const QRectF &selection, Handle handle)
{
    const QPointF p = handlePoint(selection, handle);
    return QRectF(p.x() - kHandleHit / 2, p.y() - kHandleHit / 2, kHandleHit, kHandleHit);
}

// Tests the hit squares whether or not the handles are shown, so callers check m_isAdjusting
// first.
std::optional<CaptureSelectionView::Handle> CaptureSelectionView::handle(QPointF point) const
{
    for (Handle h : kHandles) {
        if (handleRect(m_selection, h).contains(point))
            return h;
    }
    return std::nullopt;
}

// Takes the rectangle as it was when the drag began, not the current selection, so a flipped drag
// can come back. With edges at 100 and 300, pulling the left handle to 350 gives x 300 and width
// 50; pulling it back to 120 gives x 120 and width 180.
QRectF CaptureSelectionView::resized(const QRectF &rect, Handle handle, QPointF point)
{
    qreal minX = rect.left(), maxX = rect.right(), minY = rect.top(), maxY = rect.bottom();
    switch (handle) {
    case Handle::topLeft:
        minX = point.x();
        minY = point.y();
        break;
    case Handle::topRight:
        maxX = point.x();
        minY = point.y();
        break;
    case Handle::bottomLeft:
        minX = point.x();
        maxY = point.y();
        break;
    case Handle::bottomRight:
        maxX = point.x();
        maxY = point.y();
        break;
    case Handle::top:
        minY = point.y();
        break;
    case Handle::bottom:
        maxY = point.y();
        break;
    case Handle::left:
        minX = point.x();
        break;
    case Handle::right:
        maxX = point.x();
        break;
    }
    // Across the opposite edge the rectangle flips rather than turning inside out.
    return QRectF(std::min(minX, maxX), std::min(minY, maxY), std::abs(maxX - minX), std::abs(maxY - minY));
}

QString CaptureSelectionView::badgeLabel(const QRectF &selection)
{
    // The size is in the view's units, cut down to whole numbers: a width of 199.8 reads 199.
    return QStringLiteral("%1 \u00D7 %2").arg(qint64(selection.width())).arg(qint64(selection.height()));
}

QFont CaptureSelectionView::badgeFont()
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(12);
    font.setWeight(QFont::DemiBold);
    return font;
}

// Above the selection's top edge; a selection at the top of the screen carries it inside,
// 4 points below the edge.
QRectF CaptureSelectionView::badgeRect(const QRectF &selection) const
{
    // Measured with the same font and label that paintEvent() draws, and with the padding it takes
    // off again: 6 at each side, 3 above and below. With a label 15 high the badge is 21 high, so
    // a selection at y 100 puts it at 73, while one at y 10 would give -17 and gets 4.
    const QFontMetricsF metrics(badgeFont());
    const QSizeF label(metrics.horizontalAdvance(badgeLabel(selection)), metrics.height());
    const qreal h = label.height() + 6;
    return QRectF(selection.left(), std::max<qreal>(selection.top() - 6 - h, 4), label.width() + 12, h);
}

QRectF CaptureSelectionView::decorRect(const QRectF &rect) const
{
    // Must cover all that paintEvent() draws around a selection, or traces stay behind when it
    // moves. An empty selection has no decoration, and its empty rectangle makes update() do
    // nothing.
    if (rect.width() <= 0 || rect.height() <= 0)
        return {};
    return rect.adjusted(-10, -10, 10, 10) | badgeRect(rect).adjusted(-2, -2, 2, 2);
}

namespace {

// One channel of a pixel under the dimming: what the painter's source-over of the dimming colour
// gives, to the unit.
inline uint dimmedChannel(uint value, uint keep)
{
    // Divides by 255 with rounding, using only shifts: 200 with a keep of 153 gives 30600, plus
    // 119 and 128 makes 30847, and shifted by 8 that is 120, the same as 200 × 153 / 255.
    const uint t = value * keep;
    return (t + (t >> 8) + 0x80) >> 8;
}

} // namespace

// Returns false before a single pixel is written, so the caller can paint the whole region the
// slower way. An empty selection means that everything is dimmed.
bool CaptureSelectionView::paintBackdropDirectly(QPainter &painter, const QRegion &region, const QRect &selection) const
{
    // Only where the painter draws into an image of 32-bit pixels, 1:1 and only shifted, from a
    // still image of the view's own pixels: the window's buffer as it is on the screen.
    // The device actually painted on: a widget's painter is redirected to its window's buffer.
    QPaintDevice *device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || m_backdrop.format() != QImage::Format_RGB32
        || m_backdrop.size() != size() || painter.deviceTransform().type() > QTransform::TxTranslate)
        return false;
    const auto *target = static_cast<const QImage *>(device);
    if (target->format() != QImage::Format_RGB32 && target->format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    // Where the view's top-left corner lies in the buffer. With an offset of 30 down, row 5 of the
    // view and of the still image is row 35 of the buffer, which is why the offset is taken off
    // again when reading.
    const QPoint offset(qRound(painter.deviceTransform().dx()), qRound(painter.deviceTransform().dy()));
    // The painter draws straight into these pixels too; nothing of it is pending.
    auto *bits = const_cast<uchar *>(target->constBits());
    const qsizetype stride = target->bytesPerLine();
    const uint keep = 255 - uint(qRound(kDimming * 255));
    const auto copy = [&](const QRect &area, bool dim) {
        // Writing to memory bypasses the painter's clipping, so the area is cut to the buffer
        // here.
        const QRect out = area.translated(offset).intersected(target->rect());
        if (out.isEmpty())
            return;
        Parallel::forEachRange(out.height(), out.width(), [&](int begin, int end) {
            for (int y = out.top() + begin; y < out.top() + end; ++y) {
                const auto *in = reinterpret_cast<const QRgb *>(m_backdrop.constScanLine(y - offset.y()))
                    + (out.left() - offset.x());
                auto *line = reinterpret_cast<QRgb *>(bits + y * stride) + out.left();
                if (!dim) {
                    std::memcpy(line, in, size_t(out.width()) * 4);
                    continue;
                }
                for (int x = 0; x < out.width(); ++x) {
                    const QRgb p = in[x];
                    // qRgb() sets full alpha, so the pixel is also valid where the buffer is
                    // premultiplied ARGB.
                    line[x] = qRgb(int(dimmedChannel(uint(qRed(p)), keep)), int(dimmedChannel(uint(qGreen(p)), keep)),
                        int(dimmedChannel(uint(qBlue(p)), keep)));
                }
            }
        });
    };
    // The two loops split the region between them, so each pixel is written once, dimmed or plain.
    for (const QRect &area : region - QRegion(selection))
        copy(area, true);
    for (const QRect &area : region &QRegion(selection))
        copy(area, false);
    return true;
}

void CaptureSelectionView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const bool hasSelection = m_selection.width() > 0 && m_selection.height() > 0;
    // The direct way is tried first, and when it succeeds neither branch runs and only the
    // decorations remain to be drawn. The selection is widened to whole pixels, as it is for the
    // dimming below.
    if (!m_backdrop.isNull()
        && !paintBackdropDirectly(painter, event->region(), hasSelection ? m_selection.toAlignedRect() : QRect())) {
        // The still image has the screen's pixels; when they match the window's, a plain copy.
        const bool sameSize = m_backdrop.size() == size() * devicePixelRatioF();
        auto draw = [&](const QImage &image, const QRect &area) {
            if (sameSize)
                painter.drawImage(area.topLeft(), image, area);
            else
                painter.drawImage(QRectF(area), image,
                    QRectF(area.x() * image.width() / qreal(width()), area.y() * image.height() / qreal(height()),
                        area.width() * image.width() / qreal(width()),
                        area.height() * image.height() / qreal(height())));
        };
        for (const QRect &area : event->region())
            draw(m_backdrop, area);
        const QRegion dimmed = hasSelection ? event->region() - QRegion(m_selection.toAlignedRect()) : event->region();
        for (const QRect &area : dimmed)
            painter.fillRect(area, QColor(0, 0, 0, qRound(kDimming * 255)));
    } else if (m_backdrop.isNull()) {
        // Source mode replaces pixels instead of blending them. Blending a transparent colour
        // would change nothing, whereas here it cuts a clear hole in the dimming for the
        // selection. The mode is set back afterwards so that the smooth edges of the border and
        // badge blend.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), QColor(0, 0, 0, qRound(kDimming * 255)));
        if (hasSelection)
            painter.fillRect(m_selection, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (!hasSelection)
        return;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m_selection);
    if (m_isAdjusting) {
        painter.setPen(QPen(QColor(0, 0, 0, 128), 1));
        painter.setBrush(Qt::white);
        // Each circle is drawn 2 units inside its hit square on every side, so a handle can be
        // caught slightly outside its outline.
        for (Handle h : kHandles)
            painter.drawEllipse(handleRect(m_selection, h).adjusted(2, 2, -2, -2));
    }
    const QRectF badge = badgeRect(m_selection);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, qRound(0.75 * 255)));
    painter.drawRoundedRect(badge, 5, 5);
    painter.setFont(badgeFont());
    painter.setPen(Qt::white);
    painter.drawText(badge.adjusted(6, 3, -6, -3), Qt::AlignLeft | Qt::AlignVCenter, badgeLabel(m_selection));
}

void CaptureSelectionView::press(QPointF p, int clickCount)
{
    // In window mode the press does nothing: hovering has already made the selection, and the
    // release returns it.
    if (m_mode != OverlayMode::region)
        return;
    if (!window()->isActiveWindow())
        window()->activateWindow();
    setFocus(Qt::MouseFocusReason);
    bool begin = true;
    if (m_isAdjusting) {
        // Handles are tested before the interior, since their inner parts lie over the selection
        // and would otherwise start a move.
        if (const std::optional<Handle> h = handle(p)) {
            m_drag = ResizeDrag { *h, m_selection };
            begin = false;
        } else if (m_selection.contains(p)) {
            // A second click inside the selection confirms it and starts no drag, so the release
            // that follows finds m_drag empty.
            if (clickCount > 1) {
                if (onConfirm)
                    onConfirm();
                return;
            }
            m_drag = MoveDrag { p, m_selection };
            setCursor(Qt::ClosedHandCursor);
            begin = false;
        }
    }
    if (begin) {
        if (onBeginSelection)
            onBeginSelection();
        setAdjusting(false);
        m_drag = CreateDrag { p };
        setSelection({});
    }
    updateLoupe(p);
}

void CaptureSelectionView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    press(event->position(), 1);
}

// Qt sends this event in place of the second press, so it has to go through press() too, or a
// quick second click would start no drag.
void CaptureSelectionView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    press(event->position(), 2);
}

void CaptureSelectionView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    if (std::holds_alternative<std::monostate>(m_drag) || m_mode != OverlayMode::region) {
        if (m_mode == OverlayMode::window)
            updateHover(p);
        else
            updateLoupe(p);
        updateCursor(p);
        return;
    }
    // The view keeps receiving moves while the button is held, even with the pointer outside it,
    // so the point is limited to the view for drawing and resizing.
    const QPointF c(std::clamp<qreal>(p.x(), 0, width()), std::clamp<qreal>(p.y(), 0, height()));
    if (const auto *create = std::get_if<CreateDrag>(&m_drag)) {
        setSelection(QRectF(std::min(create->start.x(), c.x()), std::min(create->start.y(), c.y()),
            std::abs(c.x() - create->start.x()), std::abs(c.y() - create->start.y())));
    } else if (const auto *move = std::get_if<MoveDrag>(&m_drag)) {
        // A move uses the unlimited pointer and limits the rectangle instead, so the pointer keeps
        // its grip: grabbed at x 100 with the selection at 50, it stops at 0 when the pointer
        // reaches 20 and is at 10 again when the pointer returns to 60.
        QRectF r = move->rect.translated(p - move->start);
        r.moveLeft(std::max<qreal>(0, std::min(r.x(), width() - r.width())));
        r.moveTop(std::max<qreal>(0, std::min(r.y(), height() - r.height())));
        setSelection(r);
    } else if (const auto *resize = std::get_if<ResizeDrag>(&m_drag)) {
        setSelection(resized(resize->rect, resize->handle, c));
    }
    updateLoupe(c);
}

void CaptureSelectionView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool hadDrag = !std::holds_alternative<std::monostate>(m_drag);
    // Cleared before setAdjusting() runs, because updateCursor() leaves the cursor alone during a
    // move and the closed hand would stay. Whether there was a drag is noted first, so that a
    // release without one doesn't start adjusting.
    m_drag = std::monostate();
    const std::optional<RegionSelection> result = currentResult();
    if (result) {
        if (adjustsBeforeCapture()) {
            if (hadDrag)
                setAdjusting(true);
            updateLoupe(event->position());
        } else if (onFinish) {
            onFinish(result);
        }
        return;
    }
    // Too small to be a result, as after a plain click: what was drawn is removed and the view is
    // ready for a new drag.
    if (!m_selection.isNull()) {
        setSelection({});
        update();
    }
    setAdjusting(false);
}

void CaptureSelectionView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Shift does two things to the arrows: it selects the other step and makes nudge() resize
    // instead of move.
    const bool shift = mods.testFlag(Qt::ShiftModifier);
    const qreal step = shift ? kShiftArrowStep : kArrowStep;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (onConfirm)
            onConfirm();
        return;
    case Qt::Key_Escape:
        if (onFinish)
            onFinish(std::nullopt);
        return;
    // The digits only ask for a mode; this view changes when setMode() is called on it.
    case Qt::Key_1:
        if (onModeChange)
            onModeChange(OverlayMode::region);
        return;
    case Qt::Key_2:
        if (onModeChange)
            onModeChange(OverlayMode::window);
        return;
    case Qt::Key_3:
        if (onFullScreen)
            onFullScreen();
        return;
    case Qt::Key_Left:
        nudge(-step, 0, shift);
        return;
    case Qt::Key_Right:
        nudge(step, 0, shift);
        return;
    case Qt::Key_Up:
        nudge(0, -step, shift);
        return;
    case Qt::Key_Down:
        nudge(0, step, shift);
        return;
    default:
        break;
    }
    // C copies the loupe's colour only without Ctrl, Alt or Meta. When there is nothing to copy,
    // the key goes on to the default handling.
    const bool commandKeys = mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!commandKeys && event->key() == Qt::Key_C && copyLoupeColor())
        return;
    QWidget::keyPressEvent(event);
}

void CaptureSelectionView::leaveEvent(QEvent *event)
{
    m_loupe->hide();
    QWidget::leaveEvent(event);
}

void CaptureSelectionView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutModeBar();
}

void CaptureSelectionView::updateCursor(QPointF point)
{
    // press() has set the closed hand, which must last for the whole move.
    if (std::holds_alternative<MoveDrag>(m_drag))
        return;
    if (m_isAdjusting) {
        if (const std::optional<Handle> h = handle(point)) {
            setCursor(handleCursor(*h));
            return;
        }
        if (m_selection.contains(point)) {
            setCursor(Qt::OpenHandCursor);
            return;
        }
    }
    setCursor(ToolCursor::capture());
}

QPointF CaptureSelectionView::pointerPosition() const
{
    return mapFromGlobal(QCursor::pos());
}

// The loupe

bool CaptureSelectionView::wantsLoupe(QPointF p) const
{
    if (!m_showsLoupe || m_mode != OverlayMode::region || !QRectF(rect()).contains(p))
        return false;
    // The loupe stays clear of the mode bar by a margin of 8. This comes before the drag tests, so
    // it also hides when a drag passes over the bar.
    if (m_modeBar && m_modeBar->isVisible() && QRectF(m_modeBar->geometry()).adjusted(-8, -8, 8, 8).contains(p))
        return false;
    if (std::holds_alternative<CreateDrag>(m_drag) || std::holds_alternative<ResizeDrag>(m_drag))
        return true;
    // A move places no edge, so there is no pixel to aim at. While adjusting without a drag, the
    // loupe shows on a handle or outside the selection, where a press would resize or start
    // afresh.
    if (std::holds_alternative<MoveDrag>(m_drag))
        return false;
    if (!m_isAdjusting)
        return true;
    return handle(p).has_value() || !m_selection.contains(p);
}

void CaptureSelectionView::updateLoupe(QPointF p)
{
    if (m_snapshot.isNull() || !wantsLoupe(p) || width() <= 0) {
        m_loupe->hide();
        return;
    }
    // Snapshot pixels per unit of the view, for instance 3840 / 1920 = 2. A pointer at the far
    // edge, x 1920, would give column 3840, so it is held to the last one, 3839.
    const qreal s = qreal(m_snapshot.width()) / width();
    const int x = std::min(std::max(int(p.x() * s), 0), m_snapshot.width() - 1);
    const int y = std::min(std::max(int(p.y() * s), 0), m_snapshot.height() - 1);
    std::optional<QSize> size;
    // The loupe is given the selection's size in snapshot pixels, and none until both sides
    // measure at least 1.
    if (m_selection.width() >= 1 && m_selection.height() >= 1)
        size = QSize(int(std::round(s * m_selection.width())), int(std::round(s * m_selection.height())));
    m_loupe->update(m_snapshot, x, y, size);

    // Below and to the right of the pointer; to the left near the right edge, above near the bottom.
    const qreal lw = m_loupe->width(), lh = m_loupe->height();
    // In a view 1920 wide with a loupe 120 wide, a pointer at x 1800 would put the right edge at
    // 1942, past 1916, so the loupe goes to 1800 - 22 - 120 = 1658. The limits that follow keep a
    // margin of 4 where neither side has room.
    qreal lx = p.x() + 22, ly = p.y() + 22;
    if (lx + lw > width() - 4)
        lx = p.x() - 22 - lw;
    if (ly + lh > height() - 4)
        ly = p.y() - 22 - lh;
    lx = std::min(std::max<qreal>(lx, 4), width() - lw - 4);
    ly = std::min(std::max<qreal>(ly, 4), height() - lh - 4);
    m_loupe->move(int(std::round(lx)), int(std::round(ly)));
    m_loupe->show();
    m_loupe->raise();
}

void CaptureSelectionView::refreshLoupe()
{
    if (isVisible())
        updateLoupe(pointerPosition());
}

bool CaptureSelectionView::copyLoupeColor()
{
    if (m_loupe->isHidden() || !m_loupe->hex())
        return false;
    auto *contents = new QMimeData;
    contents->setText(*m_loupe->hex());
    // The flash and the announcement wait until the clipboard has been claimed, so neither reports
    // a copy that failed.
    if (!claimClipboard(contents))
        return false;
    m_loupe->flashCopied();
    announce(this, tr("Copied color %1").arg(*m_loupe->hex()));
    return true;
}

} // namespace glimark
