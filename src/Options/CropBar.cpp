/*
 * Builds the row of crop controls and keeps it in step with the annotation store. Typed sizes,
 * presets and the lock go straight to the store, and its `changed` signal brings them back through
 * `sync`, which rewrites the fields, the preset title and the lock. The fields show pixels while
 * the crop rectangle is in points, so a size is divided by the store's pixel scale on the way in
 * and multiplied by it on the way out. While a typed size is on its way, `m_typing` keeps `sync`
 * from overwriting the field under the user's cursor.
 */
#include "Options/CropBar.h"

#include <cmath>

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "Editing/AnnotationStore.h"
#include "Options/OptionWidgets.h"
#include "Render/Color.h"
#include "Widgets/SecondaryText.h"
#include "Widgets/SymbolButton.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// The texts of this file, under the "ContextualToolbar" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ContextualToolbar)
};

QLabel *secondaryLabel(const QString &text, QWidget *parent, bool small)
{
    auto *label = new QLabel(text, parent);
    SecondaryText::apply(label);
    if (small) {
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        label->setFont(font);
    }
    return label;
}

// Rounds to the nearest whole pixel, so 299.6 shows as "300". The digits carry no group separator,
// which matters because `typedPixels` stops at a point: "1.200" would be read back as 1.
QString pixelText(double pixels)
{
    return QString::number(qint64(std::llround(pixels)));
}

} // namespace

CropBar::CropBar(AnnotationStore *store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
{
    setObjectName(QStringLiteral("cropBar"));
    auto *row = OptionWidgets::row(this, 12);

    const auto field = [this](const QString &label, bool width) {
        auto *edit = new QLineEdit(this);
        edit->setFixedWidth(54);
        edit->setAccessibleName(label);
        edit->setObjectName(width ? QStringLiteral("cropWidth") : QStringLiteral("cropHeight"));
        // `textEdited` is sent for the user's typing but not for `setText`, so `sync` can fill the
        // field without starting another edit.
        connect(edit, &QLineEdit::textEdited, this, [this, width](const QString &text) { fieldEdited(width, text); });
        // A field shows the store's size again once the user leaves it.
        connect(edit, &QLineEdit::editingFinished, this, &CropBar::sync);
        return edit;
    };
    m_width = field(Text::tr("Crop width"), true);
    m_height = field(Text::tr("Crop height"), false);
    row->addWidget(m_width);
    row->addWidget(secondaryLabel(QStringLiteral("\u00D7"), this, false));
    row->addWidget(m_height);
    row->addWidget(secondaryLabel(QStringLiteral("px"), this, true));

    auto *aspects = new QMenu(this);
    for (CropAspect aspect : allCropAspects()) {
        // The choice goes to the store alone; the button's title follows when the store reports
        // the new preset.
        connect(aspects->addAction(label(aspect)), &QAction::triggered, this, [this, aspect] {
            if (m_store)
                m_store->setCropAspect(aspect);
        });
    }
    m_aspect = OptionWidgets::menuButton(aspects, this);
    m_aspect->setObjectName(QStringLiteral("cropAspect"));
    row->addWidget(m_aspect);

    m_lock = OptionWidgets::optionButton(QStringLiteral("lock.open"), Text::tr("Lock proportions"), this);
    connect(m_lock, &QAbstractButton::clicked, this, [this] {
        if (m_store)
            m_store->setCropLock(!m_store->cropLock());
    });
    row->addWidget(m_lock);
    row->addWidget(OptionWidgets::divider(this));

    m_resize = new QPushButton(this);
    m_resize->setToolTip(Text::tr("Resize Image\u2026"));
    m_resize->setAccessibleName(Text::tr("Resize Image\u2026"));
    connect(m_resize, &QPushButton::clicked, this, &CropBar::resizeImage);
    row->addWidget(m_resize);

    m_cancel = new QPushButton(Text::tr("Cancel"), this);
    connect(m_cancel, &QPushButton::clicked, this, &CropBar::cancel);
    row->addWidget(m_cancel);
    m_apply = new QPushButton(Text::tr("Apply"), this);
    m_apply->setObjectName(QStringLiteral("cropApply"));
    // The prominent button: filled with the accent.
    m_apply->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: white; border: none;"
                                          " border-radius: 5px; padding: 4px 14px; }"
                                          "QPushButton:pressed { background-color: %2; }")
                               .arg(brandColor().name(), brandColor().darker(120).name()));
    connect(m_apply, &QPushButton::clicked, this, &CropBar::apply);
    row->addWidget(m_apply);
    // A click on these buttons leaves the keyboard focus where it was, while Tab still reaches
    // them.
    for (QPushButton *button : { m_resize, m_cancel, m_apply })
        button->setFocusPolicy(Qt::TabFocus);

    // Window-wide keys, live only while this bar is on screen (that is, while cropping).
    auto *applyKey = new QAction(Text::tr("Apply"), this);
    // Return on the main keyboard and Enter on the keypad are different keys to Qt, so both are
    // listed.
    applyKey->setShortcuts({ QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) });
    applyKey->setShortcutContext(Qt::WindowShortcut);
    connect(applyKey, &QAction::triggered, this, &CropBar::apply);
    // The shortcut belongs to the widget the action is added to; having the bar as its parent
    // would not be enough to make the key work.
    addAction(applyKey);
    auto *cancelKey = new QAction(Text::tr("Cancel"), this);
    cancelKey->setShortcut(QKeySequence(Qt::Key_Escape));
    cancelKey->setShortcutContext(Qt::WindowShortcut);
    connect(cancelKey, &QAction::triggered, this, &CropBar::cancel);
    addAction(cancelKey);

    connect(store, &AnnotationStore::changed, this, [this](AnnotationStore::Property property) {
        using P = AnnotationStore::Property;
        // Changes to other properties leave the row as it is.
        if (property == P::cropRect || property == P::cropAspect || property == P::cropLock || property == P::image)
            sync();
    });
    // These two calls give the controls their first contents: the resize button its title, then
    // the fields, preset and lock the store's values.
    setDensity(OptionDensity::full);
    sync();
}

// With a decimal point, "1200.7" gives 1200, "300 px" gives 300 and ".5" gives none. A minus sign
// is dropped like other characters, so "-50" gives 50. Where the comma is the decimal separator
// "12,5" gives 12; elsewhere the comma is dropped and it gives 125.
std::optional<double> CropBar::typedPixels(const QString &text)
{
    const QString localePoint = QLocale().decimalPoint();
    QString digits;
    for (QChar c : text) {
        if (c == u'.' || (!localePoint.isEmpty() && c == localePoint.at(0)))
            break;
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    if (digits.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Text and icon replace each other, so the one not in use is cleared. The tooltip and accessible
// name set in the constructor still name the button when the title is gone.
void CropBar::setDensity(OptionDensity density)
{
    if (density == OptionDensity::full) {
        m_resize->setIcon({});
        m_resize->setText(Text::tr("Resize Image\u2026"));
    } else {
        m_resize->setText(QString());
        m_resize->setIcon(symbolIcon(QStringLiteral("arrow.up.left.and.arrow.down.right")));
    }
}

void CropBar::fieldEdited(bool width, const QString &text)
{
    // Text without a digit, such as a field just emptied to type a new size, leaves the crop as it
    // is.
    const std::optional<double> pixels = typedPixels(text);
    if (!pixels || !m_store)
        return;
    // At a pixel scale of 2, typing 300 sets a crop width or height of 150.
    const double points = *pixels / m_store->pixelScale();
    // The field being typed in keeps the user's text while its own edit changes the rectangle.
    m_typing = width ? m_width : m_height;
    if (width)
        m_store->setCropWidth(points);
    else
        m_store->setCropHeight(points);
    // The mark lasts no longer than the store call. Left set, it would make `sync` skip this field
    // when the user leaves it, and a size the store had limited would never show.
    m_typing = nullptr;
}

// Serves both the button and Escape, and does nothing when no crop is under way.
void CropBar::cancel()
{
    if (m_store && m_store->isCropping())
        m_store->cancelCrop();
}

void CropBar::apply()
{
    if (m_store && m_store->isCropping())
        m_store->applyCrop();
}

void CropBar::resizeImage()
{
    if (!m_store)
        return;
    // Resizing starts outside crop mode. The pending crop is cancelled, not applied, so the
    // rectangle drawn so far is given up.
    if (m_store->isCropping())
        m_store->cancelCrop();
    m_store->setResizing(true);
}

void CropBar::sync()
{
    if (!m_store)
        return;
    const double scale = m_store->pixelScale();
    const QRectF rect = m_store->cropRect();
    // A change made elsewhere (a preset, the lock, the canvas) shows in both fields, the focused
    // one too; the field being typed in catches up with a limited value when the user leaves it.
    if (m_width != m_typing)
        m_width->setText(pixelText(rect.width() * scale));
    if (m_height != m_typing)
        m_height->setText(pixelText(rect.height() * scale));
    // The title comes from the store and not from the menu item clicked, so a preset set by other
    // means shows too.
    m_aspect->setText(label(m_store->cropAspect()));
    const bool locked = m_store->cropLock();
    m_lock->setSymbol(locked ? QStringLiteral("lock.fill") : QStringLiteral("lock.open"));
    m_lock->setActive(locked);
}

} // namespace glimark
