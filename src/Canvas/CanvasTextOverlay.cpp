#include "Canvas/CanvasTextOverlay.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include "Annotation/AnnotationGeometry.h"
#include "Editing/AnnotationStore.h"
#include "Canvas/CanvasInteraction.h"
#include "Document/GlimarkDocument.h"
#include "Render/Color.h"
#include "Render/DrawingSupport.h"
#include "Render/TextDrawing.h"

namespace glimark {

namespace {

// QLineEdit keeps a fixed inner margin (2 units across, 1 down) around its text; the field is moved
// back by it so the typed text lies where the renderer draws it.
constexpr QPointF kLineEditInnerMargin(2, 1);

// Past this many pixels a glyph is larger than any screen, and the font's measures overflow.
constexpr double kLargestFieldFontPixels = 10000;

} // namespace

CanvasTextOverlay::CanvasTextOverlay(CanvasInteraction *interaction, CanvasMapping mapping, QWidget *canvas)
    : QLineEdit(canvas)
    , m_interaction(interaction)
    , m_mapping(std::move(mapping))
{
    setObjectName(QStringLiteral("canvasTextField"));
    setAccessibleName(QCoreApplication::translate("CanvasView", "Annotation text"));
    setFrame(false);
    setPlaceholderText(QString());
    // A line edit keeps 32767 characters by default and would cut a longer text on its first edit.
    setMaxLength(int(GlimarkDocument::kMaxTextLength));
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    hide();

    connect(this, &QLineEdit::textEdited, interaction, &CanvasInteraction::setEditedText);
    connect(this, &QLineEdit::returnPressed, interaction, &CanvasInteraction::finishTextEditing);
    connect(interaction, &CanvasInteraction::editingChanged, this, &CanvasTextOverlay::sync);
    connect(interaction, &CanvasInteraction::textFocusChanged, this, [this](bool focused) {
        if (focused && isVisible())
            setFocus(Qt::OtherFocusReason);
        else if (!focused && hasFocus())
            giveFocusBack();
    });
    if (AnnotationStore *store = interaction->store()) {
        connect(store, &AnnotationStore::changed, this, [this](AnnotationStore::Property property) {
            if (property == AnnotationStore::Property::annotations && m_interaction && m_interaction->editingTextID())
                sync();
        });
    }
}

void CanvasTextOverlay::sync()
{
    const AnnotationStore *store = m_interaction ? m_interaction->store() : nullptr;
    const std::optional<QUuid> id = m_interaction ? m_interaction->editingTextID() : std::nullopt;
    const auto index = store && id ? store->index(*id) : std::nullopt;
    if (!index) {
        m_background = QColor();
        if (hasFocus())
            giveFocusBack();
        hide();
        return;
    }
    const Annotation &a = store->annotations().at(*index);
    const double scale = m_mapping.scale ? m_mapping.scale() : 1.0;

    QRectF frame; // image points
    QFont font;
    QColor textColor;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    double padding = 0; // image points, each side
    double radius = 0; // image points

    if (a.kind == AnnotationKind::stamp) {
        const QRectF disc = AnnotationGeometry::rect(a);
        const double h = std::max(disc.height() * 0.55, 16.0);
        if (m_interaction->editingField() == CanvasInteraction::EditField::text) {
            frame = disc;
            font = Drawing::font(QString(), std::max(disc.height() * 0.52, 8.0) * scale, QFont::Bold, false, this);
            alignment = Qt::AlignCenter;
            radius = frame.height() * 0.5;
        } else {
            const QRectF label = AnnotationGeometry::stampLabelRect(a).value_or(
                QRectF(disc.right() + 0.22 * h, disc.center().y() - h / 2, kLabelFieldMinWidth, h));
            frame = QRectF(label.topLeft(), QSizeF(std::max(label.width(), kLabelFieldMinWidth), label.height()));
            font = Drawing::font(QString(), std::max(h * 0.62, 8.0) * scale, QFont::DemiBold, false, this);
            padding = h * 0.25;
            radius = frame.height() * 0.28;
        }
        textColor = Qt::white;
        m_background = colorFromHex(a.colorHex);
        m_cornerRadius = radius * scale;
        setTextMargins(int(std::round(padding * scale)), 0, int(std::round(padding * scale)), 0);
        const QPointF topLeft = m_mapping.toWidget(frame.topLeft());
        setGeometry(QRectF(topLeft, frame.size() * scale).toAlignedRect());
    } else {
        font = Drawing::font(a.fontName, std::min(a.fontSize * scale, kLargestFieldFontPixels),
            a.bold ? QFont::Bold : QFont::Normal, a.italic, this);
        textColor = colorFromHex(a.colorHex);
        m_background = QColor();
        m_cornerRadius = 0;
        // The field grows with the text, as a line edit would otherwise scroll its start out of
        // view; slanted and large glyphs may reach left of the pen, so the field starts that much
        // earlier and keeps the text where the renderer draws it. Only what the canvas can show is
        // measured: the field holds the whole text, but no image is wide enough for the rest.
        const QFontMetricsF metrics(font, this);
        const QString shown = Drawing::shownText(m_interaction->editedText(), a.fontSize);
        const QRectF ink = metrics.boundingRect(shown);
        const double overhang = std::ceil(std::max(0.0, -ink.left()));
        const double cursor = 2 * style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this) + 2;
        const double textWidth = std::max(metrics.horizontalAdvance(shown), ink.right()) + overhang + cursor;
        const double width
            = std::min(std::max(kTextFieldWidth * scale, std::ceil(textWidth) + 2 * kLineEditInnerMargin.x()),
                double(QWIDGETSIZE_MAX));
        setTextMargins(int(overhang), 0, 0, 0);
        const double height = std::ceil(metrics.height()) + 2 * kLineEditInnerMargin.y();
        const QPointF topLeft = m_mapping.toWidget(a.p1) - kLineEditInnerMargin - QPointF(overhang, 0);
        setGeometry(QRectF(topLeft, QSizeF(width, height)).toAlignedRect());
    }

    setFont(font);
    setAlignment(alignment);
    QPalette colors = palette();
    colors.setColor(QPalette::Text, textColor);
    colors.setColor(QPalette::Base, Qt::transparent);
    colors.setColor(QPalette::Window, Qt::transparent);
    setPalette(colors);

    const QString text = m_interaction->editedText();
    if (this->text() != text)
        setText(text);
    if (isHidden()) {
        show();
        raise();
    }
    if (m_interaction->isTextFocused() && !hasFocus())
        setFocus(Qt::OtherFocusReason);
    update();
}

void CanvasTextOverlay::giveFocusBack()
{
    // To the canvas, so the arrow keys nudge what was just edited under the Select tool.
    QWidget *canvas = parentWidget();
    if (canvas && canvas->focusPolicy() != Qt::NoFocus)
        canvas->setFocus(Qt::OtherFocusReason);
    else
        clearFocus();
}

void CanvasTextOverlay::paintEvent(QPaintEvent *event)
{
    if (m_background.isValid()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(Drawing::continuousRoundedRect(QRectF(rect()), m_cornerRadius), m_background);
    }
    QLineEdit::paintEvent(event);
}

void CanvasTextOverlay::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (m_interaction)
        m_interaction->setTextFocused(true);
}

void CanvasTextOverlay::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A context menu borrows the focus without ending the typing.
    if (m_interaction && event->reason() != Qt::PopupFocusReason)
        m_interaction->setTextFocused(false);
}

} // namespace glimark
