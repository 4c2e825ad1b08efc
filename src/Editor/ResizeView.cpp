/*
 * Holds the wanted width and height as 64-bit numbers and keeps the two fields, the Resize button
 * and the limit hint in step with them. Typed text passes through fieldEdited() to a setter, which
 * stores the side, recomputes the other one while the lock is on, and ends in refresh(). The
 * m_syncing flag marks a change made by the sheet itself, so one side never recomputes the side it
 * came from. commit() hands the pair to the store, and the store's isResizing flag and the
 * dialog's closing are tied together in both directions.
 */
#include "Editor/ResizeView.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "Editor/SheetButtons.h"
#include "Widgets/SecondaryText.h"

namespace glimark {

namespace {

constexpr int kPresets[] = { 25, 50, 75, 100 };

// Ratios turn a typed side into the other; anything past this cannot be an image side and would
// not survive the conversion back to an integer.
constexpr double kLargestComputedSide = 1e15;

qint64 roundedAtLeastOne(double value)
{
    // std::clamp passes a NaN through, and llround has no defined result for one.
    if (std::isnan(value))
        return 1;
    value = std::clamp(value, -kLargestComputedSide, kLargestComputedSide);
    return std::max<qint64>(std::llround(value), 1);
}

} // namespace

ResizeView::ResizeView(AnnotationStore *store, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
{
    setObjectName(QStringLiteral("resizeSheet"));
    setWindowTitle(tr("Resize Image"));
    m_original = store ? store->pixelDimensions() : QSize();
    m_width = m_original.width();
    m_height = m_original.height();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);

    auto *header = new QVBoxLayout;
    header->setSpacing(4);
    auto *title = new QLabel(tr("Resize Image"), this);
    title->setFont(scaledFont(font(), 1.0, true));
    header->addWidget(title);
    // Plain digits: the original size reads the same in every language.
    auto *subtitle
        = new QLabel(QStringLiteral("%1 \u00D7 %2 px").arg(m_original.width()).arg(m_original.height()), this);
    subtitle->setObjectName(QStringLiteral("originalSize"));
    subtitle->setAccessibleName(tr("Original"));
    subtitle->setFont(scaledFont(font(), 12.0 / 13.0, false));
    SecondaryText::apply(subtitle);
    header->addWidget(subtitle);
    column->addLayout(header);

    auto *fields = new QHBoxLayout;
    fields->setSpacing(12);
    const auto addField = [this, fields](const QString &label, bool isWidth) {
        auto *box = new QVBoxLayout;
        box->setSpacing(4);
        auto *caption = new QLabel(label, this);
        caption->setFont(scaledFont(font(), 10.0 / 13.0, false));
        SecondaryText::apply(caption);
        auto *field = new QLineEdit(this);
        field->setObjectName(isWidth ? QStringLiteral("widthField") : QStringLiteral("heightField"));
        field->setAccessibleName(label);
        caption->setBuddy(field);
        // textEdited fires for the user's typing only, so the setText() in showValue() does not
        // come back through fieldEdited().
        connect(
            field, &QLineEdit::textEdited, this, [this, isWidth](const QString &text) { fieldEdited(isWidth, text); });
        // Whatever was left half-typed shows the value the sheet holds once the field is left.
        connect(field, &QLineEdit::editingFinished, this,
            [this, field, isWidth] { showValue(field, isWidth ? m_width : m_height); });
        box->addWidget(caption);
        box->addWidget(field);
        fields->addLayout(box);
        return field;
    };
    m_widthField = addField(tr("Width"), true);
    m_heightField = addField(tr("Height"), false);
    column->addLayout(fields);

    m_lockBox = new QCheckBox(tr("Lock proportions"), this);
    m_lockBox->setObjectName(QStringLiteral("lockProportions"));
    m_lockBox->setChecked(m_lockRatio);
    connect(m_lockBox, &QCheckBox::toggled, this, &ResizeView::setLockRatio);
    column->addWidget(m_lockBox);

    auto *presets = new QHBoxLayout;
    presets->setSpacing(8);
    for (int percent : kPresets) {
        auto *button = new QPushButton(QString::number(percent) + u'%', this);
        button->setObjectName(QStringLiteral("preset%1").arg(percent));
        // Buttons in a dialog are auto-default unless told otherwise; without this, Enter in a
        // field could press a preset.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, percent] { apply(percent); });
        presets->addWidget(button);
    }
    presets->addStretch(1);
    column->addLayout(presets);

    m_limitHint = new QLabel(tr("At most %1 px on a side and %2 megapixels in all.")
                                 .arg(QLocale().toString(maximumSide))
                                 .arg(maximumPixelCount / 1000000),
        this);
    m_limitHint->setObjectName(QStringLiteral("limitHint"));
    m_limitHint->setWordWrap(true);
    m_limitHint->setFont(scaledFont(font(), 10.0 / 13.0, false));
    SecondaryText::apply(m_limitHint);
    // Hidden explicitly, so that showing the sheet does not show the hint along with it.
    m_limitHint->hide();
    column->addWidget(m_limitHint);

    m_resizeButton = addSheetButtons(this, column, tr("Resize"), QStringLiteral("resizeButton"));
    connect(m_resizeButton, &QPushButton::clicked, this, &ResizeView::commit);

    if (m_store) {
        // Whoever clears the flag closes the sheet; however the sheet closes, the flag is cleared.
        connect(m_store, &AnnotationStore::changed, this, [this](AnnotationStore::Property property) {
            // QDialog hides itself before it emits finished, so when the handler below clears the
            // flag, isVisible() is already false and the sheet is not rejected a second time.
            if (property == AnnotationStore::Property::isResizing && !m_store->isResizing() && isVisible())
                reject();
        });
        connect(this, &QDialog::finished, this, [this] {
            if (m_store && m_store->isResizing())
                m_store->setResizing(false);
        });
    }

    showValue(m_widthField, m_width);
    showValue(m_heightField, m_height);
    setFixedWidth(sheetWidth);
    refresh();
    // refresh() fits the height only when the hint appears or disappears, so the first fit is made
    // here.
    fitHeight();
}

double ResizeView::ratio() const
{
    if (m_original.height() >= 1)
        return double(m_original.width()) / m_original.height();
    return 1;
}

// With the lock on, 1920 × 1080 and a typed 960 give a height of 540. The height is set through
// setPixelHeight(), which finds m_syncing set and stops there. Going back would spoil the input:
// for 1000 × 3, a typed 100 gives height 0.3, raised to 1, and that would turn the width into 333.
void ResizeView::setPixelWidth(qint64 width)
{
    m_width = width;
    // A focused field is being typed into; rewriting it would regroup the digits and move the
    // cursor at each key.
    if (!m_widthField->hasFocus())
        showValue(m_widthField, m_width);
    if (m_lockRatio && !m_syncing)
        syncHeight(width);
    refresh();
}

void ResizeView::setPixelHeight(qint64 height)
{
    m_height = height;
    if (!m_heightField->hasFocus())
        showValue(m_heightField, m_height);
    if (m_lockRatio && !m_syncing)
        syncWidth(height);
    refresh();
}

void ResizeView::setLockRatio(bool lock)
{
    if (lock == m_lockRatio)
        return;
    // Stored before the box is updated: setChecked() emits toggled, which calls this method again,
    // and the comparison above then ends that call.
    m_lockRatio = lock;
    m_lockBox->setChecked(lock);
    if (lock)
        syncHeight(m_width);
    refresh();
}

void ResizeView::syncHeight(qint64 fromWidth)
{
    m_syncing = true;
    setPixelHeight(roundedAtLeastOne(double(fromWidth) / ratio()));
    m_syncing = false;
}

void ResizeView::syncWidth(qint64 fromHeight)
{
    m_syncing = true;
    setPixelWidth(roundedAtLeastOne(double(fromHeight) * ratio()));
    m_syncing = false;
}

// Each side is computed from the original, not from the current values, so presets do not add up.
// For 1366 × 3, 25 % gives 341 × 1. m_syncing is set around both setters so that the lock does not
// replace the second side with one derived from the ratio.
void ResizeView::apply(int percent)
{
    m_syncing = true;
    setPixelWidth(std::max<qint64>(qint64(m_original.width()) * percent / 100, 1));
    setPixelHeight(std::max<qint64>(qint64(m_original.height()) * percent / 100, 1));
    m_syncing = false;
    // A preset is a value of its own, not an edit in progress: show it in both fields.
    showValue(m_widthField, m_width);
    showValue(m_heightField, m_height);
}

// The sides are compared first, so the product is only formed from sides within maximumSide. A
// zero or negative side does not count as too large; canApply() refuses it separately.
bool ResizeView::exceedsLimits() const
{
    if (m_width > maximumSide || m_height > maximumSide)
        return true;
    return m_width > 0 && m_height > 0 && m_width * m_height > maximumPixelCount;
}

bool ResizeView::canApply() const
{
    return m_width > 0 && m_height > 0 && !exceedsLimits()
        && (m_width != m_original.width() || m_height != m_original.height());
}

void ResizeView::commit()
{
    // The button is disabled in this state, but commit() is public and can be called without it.
    if (!canApply())
        return;
    if (m_store)
        m_store->resize(m_width, m_height);
    accept(); // clears isResizing
}

// Reads the text by the widget's locale, so "1,920" counts as 1920 in US English. Text that is no
// number, an empty field included, leaves the last value in force. Zero and negative numbers are
// stored, and canApply() then keeps the button disabled.
void ResizeView::fieldEdited(bool isWidth, const QString &text)
{
    bool ok = false;
    const qint64 value = locale().toLongLong(text.trimmed(), &ok);
    if (!ok)
        return;
    if (isWidth)
        setPixelWidth(value);
    else
        setPixelHeight(value);
}

void ResizeView::showValue(QLineEdit *field, qint64 value)
{
    const QString text = locale().toString(value);
    // setText() moves the cursor and clears the field's undo history, so it is skipped when
    // nothing would change.
    if (field->text() != text)
        field->setText(text);
}

void ResizeView::refresh()
{
    m_resizeButton->setEnabled(canApply());
    const bool hint = exceedsLimits();
    // True when the hint is hidden but needed, or shown but not needed. isVisible() would not do
    // here: it is also false for as long as the sheet itself is not on screen.
    if (m_limitHint->isHidden() == hint) {
        m_limitHint->setVisible(hint);
        fitHeight();
    }
}

// The hint wraps, so the height needed depends on the width and is asked for at sheetWidth.
// activate() first redoes the layout, so that a hint just shown or hidden is counted.
void ResizeView::fitHeight()
{
    if (QLayout *column = layout()) {
        column->activate();
        setFixedHeight(
            column->hasHeightForWidth() ? column->totalHeightForWidth(sheetWidth) : column->totalSizeHint().height());
    }
}

void ResizeView::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Writes both values again with the new locale's digits and separators. The pointer is still
    // null if a change event arrives while the constructor has not yet made the fields.
    if (event->type() == QEvent::LocaleChange && m_widthField) {
        showValue(m_widthField, m_width);
        showValue(m_heightField, m_height);
    }
}

} // namespace glimark
