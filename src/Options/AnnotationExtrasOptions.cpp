/*
 * Shows the extra options for the arrow and magnifier tools and writes each choice to the
 * annotation store. A click changes the next style for that kind, then updates the selection. The
 * click handlers leave the active marks alone: the store's changed signal for nextStyle leads to
 * sync(), which reads the style back and marks the matching buttons. setTool() picks which group
 * is visible and syncs as well.
 */
#include "Options/AnnotationExtrasOptions.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>

#include "Editing/AnnotationStore.h"
#include "Options/OptionWidgets.h"
#include "Render/Color.h"
#include "Widgets/SymbolButton.h"

namespace glimark {

namespace {

// The texts of this file, under the "AnnotationExtrasOptions" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(AnnotationExtrasOptions)
};

QString zoomText(double zoom)
{
    // The fraction is cut off, not rounded: 2.0 gives 2× and 2.9 would also give 2×.
    return QString::number(qint64(std::trunc(zoom))) + QChar(0x00D7);
}

} // namespace

AnnotationExtrasOptions::AnnotationExtrasOptions(AnnotationStore *store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
{
    setObjectName(QStringLiteral("extrasOptions"));
    auto *row = OptionWidgets::row(this, 3);

    //: Arrow option (toggle): bend the arrow into a curve, with a handle in the middle to adjust it.
    m_curve = OptionWidgets::optionButton(QStringLiteral("point.topleft.down.to.point.bottomright.curvepath"),
        QCoreApplication::translate("AnnotationExtrasOptions", "Curve", "arrow.curve"), this);
    connect(m_curve, &QAbstractButton::clicked, this, [this] {
        if (!m_store)
            return;
        // The new value is the opposite of the stored style, not of the button's state, so the
        // store stays the one source.
        m_store->setNextStyle(
            AnnotationKind::arrow, &Annotation::curved, !m_store->nextStyle(AnnotationKind::arrow).curved);
        m_store->applyStyleToSelection(true);
    });
    row->addWidget(m_curve);

    m_magnifier = new QWidget(this);
    auto *loupe = OptionWidgets::row(m_magnifier, 3);
    m_circle = OptionWidgets::optionButton(QStringLiteral("circle"), Text::tr("Circle"), m_magnifier);
    m_square = OptionWidgets::optionButton(QStringLiteral("square"), Text::tr("Rounded Rectangle"), m_magnifier);
    connect(m_circle, &QAbstractButton::clicked, this, [this] { setRound(true); });
    connect(m_square, &QAbstractButton::clicked, this, [this] { setRound(false); });
    loupe->addWidget(m_circle);
    loupe->addWidget(m_square);
    loupe->addSpacing(5);
    loupe->addWidget(OptionWidgets::divider(m_magnifier, 18));
    loupe->addSpacing(5);
    for (double zoom : { 2.0, 3.0, 4.0 }) {
        // zoom is captured by value in both lambdas, as painting and clicks happen after the loop
        // variable is gone.
        auto *button = new PaintedButton(
            QSize(30, 30), 6,
            [zoom](QPainter &p, const QRectF &frame, const PaintedButton &b) {
                QFont font = b.font();
                font.setWeight(QFont::Medium);
                p.setFont(font);
                p.setPen(b.isChecked() ? brandColor() : b.palette().color(QPalette::WindowText));
                p.drawText(frame, Qt::AlignCenter, zoomText(zoom));
            },
            m_magnifier);
        button->setShowsActivePlate(true);
        button->setToolTip(Text::tr("Magnification"));
        button->setAccessibleName(Text::tr("Magnification"));
        button->setAccessibleDescription(zoomText(zoom));
        connect(button, &QAbstractButton::clicked, this, [this, zoom] {
            if (!m_store)
                return;
            m_store->setNextStyle(AnnotationKind::magnifier, &Annotation::magnification, zoom);
            m_store->applyStyleToSelection(true);
        });
        loupe->addWidget(button);
        m_zooms.append(button);
    }
    row->addWidget(m_magnifier);

    connect(store, &AnnotationStore::changed, this, [this](AnnotationStore::Property property) {
        using P = AnnotationStore::Property;
        if (property == P::nextStyle)
            sync();
    });
    // Comes last, because it reaches the curve button, the magnifier group and, through sync(),
    // the zoom buttons.
    setTool(Tool::arrow);
}

void AnnotationExtrasOptions::setTool(Tool tool)
{
    m_tool = tool;
    m_curve->setVisible(tool == Tool::arrow);
    m_magnifier->setVisible(tool == Tool::magnifier);
    sync();
}

void AnnotationExtrasOptions::setRound(bool round)
{
    if (!m_store)
        return;
    // The next style is set first, whether or not anything is selected.
    m_store->setNextStyle(AnnotationKind::magnifier, &Annotation::magnifierRound, round);
    const std::optional<Annotation> selected = m_store->selected();
    if (round && selected && selected->kind == AnnotationKind::magnifier) {
        m_store->updateSelection(true, [](Annotation &a) {
            a.magnifierRound = true;
            // Shrinks the bounds to a centred square on the shorter side. Corners (10, 10) and
            // (50, 30) give h = 10 and centre (30, 20), so p1 becomes (20, 10) and p2 (40, 30).
            const QRectF r = QRectF(a.p1, a.p2).normalized();
            const double h = std::min(r.width(), r.height()) / 2;
            const QPointF mid = r.center();
            a.p1 = QPointF(mid.x() - h, mid.y() - h);
            a.p2 = QPointF(mid.x() + h, mid.y() + h);
        });
        return;
    }
    // Reached for the rounded rectangle, or when no magnifier is selected; the bounds are not
    // reshaped here.
    m_store->applyStyleToSelection(true);
}

void AnnotationExtrasOptions::sync()
{
    if (!m_store)
        return;
    m_curve->setActive(m_store->nextStyle(AnnotationKind::arrow).curved);
    m_circle->setActive(m_store->nextStyle(AnnotationKind::magnifier).magnifierRound);
    m_square->setActive(!m_store->nextStyle(AnnotationKind::magnifier).magnifierRound);
    // Must list the same values in the same order as the constructor's loop, since buttons are
    // matched by index. The exact comparison works for values set by these buttons, which use the
    // same literals; another magnification, such as 2.5, leaves all three unchecked.
    const QList<double> zooms = { 2.0, 3.0, 4.0 };
    for (int i = 0; i < m_zooms.size(); ++i)
        m_zooms.at(i)->setChecked(m_store->nextStyle(AnnotationKind::magnifier).magnification == zooms.at(i));
}

} // namespace glimark
