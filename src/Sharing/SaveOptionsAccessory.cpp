/*
 * Keeps three values in step for a save panel: the chosen format, the quality as a fraction and
 * the slider's whole-number position. A format change loads the quality remembered for that
 * format, moves the slider and refreshes the quality row before listeners hear of it. A slider
 * move runs the other way, from position to fraction to percent label. Format and quality stay in
 * members until a caller reads them, while a toggle of the checkbox goes to the settings at once.
 */
#include "Sharing/SaveOptionsAccessory.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include "Platform/Settings.h"

namespace glimark {

SaveOptionsAccessory::SaveOptionsAccessory(
    ExportFormat format, bool offersDocument, Settings &settings, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_format(format)
    , m_quality(glimark::quality(format, settings))
    , m_offersDocument(offersDocument)
{
    // build() has to come first, since syncQualityRow() uses the label, row and slider it creates.
    build();
    syncQualityRow();
}

bool SaveOptionsAccessory::savesDocument() const
{
    // The checkbox exists and takes its stored state even when it is hidden, so it can be checked
    // while no document is offered.
    return m_offersDocument && m_documentCheckbox->isChecked();
}

// Rounding rather than truncating keeps a product that lands just under a whole percent from
// showing one percent less.
QString SaveOptionsAccessory::percentText(double quality)
{
    // std::round sends halves away from zero.
    return QString::number(qint64(std::round(quality * 100))) + u'%';
}

int SaveOptionsAccessory::sliderPosition(double quality)
{
    // NaN would pass through std::clamp, and converting it to int is undefined. Infinities of
    // either sign become 1.0 here too.
    if (!std::isfinite(quality))
        quality = 1.0;
    // Clamping comes before scaling, so the result stays within 6 to 20. For example 0.87 gives
    // 17.4 and so 17, and 0.1 is raised to 0.3 and gives 6.
    return int(std::round(std::clamp(quality, kMinimumQuality, 1.0) * kStepsPerUnit));
}

bool SaveOptionsAccessory::isQualityRowShown() const
{
    // isVisible() would be false for as long as the panel itself is not on screen; isHidden()
    // tells only whether the row was hidden.
    return !m_qualityRow->isHidden();
}

void SaveOptionsAccessory::build()
{
    m_popup = new QComboBox(this);
    for (ExportFormat each : allExportFormats())
        m_popup->addItem(label(each), rawValue(each));
    // findData() gives -1 for a format that is not in the list; the first entry is then selected.
    m_popup->setCurrentIndex(std::max(m_popup->findData(rawValue(m_format)), 0));
    m_popup->setAccessibleName(tr("Format"));
    // Connected after the index is set: onFormatChanged() uses m_slider, which is still null at
    // this point.
    connect(m_popup, &QComboBox::currentIndexChanged, this, &SaveOptionsAccessory::onFormatChanged);

    // Positions are quality × 20, so the slider stops at 0.30, 0.35, … 1.00 only.
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setRange(sliderPosition(kMinimumQuality), sliderPosition(1.0));
    m_slider->setSingleStep(1);
    m_slider->setPageStep(1);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setTickInterval(1);
    // Set after the range, which would otherwise clip it, and before the connection below, so that
    // a remembered 0.87 stays in m_quality instead of becoming the slider's 0.85.
    m_slider->setValue(sliderPosition(m_quality));
    m_slider->setAccessibleName(tr("Quality"));
    m_slider->setFixedWidth(160);
    connect(m_slider, &QSlider::valueChanged, this, &SaveOptionsAccessory::onQualityChanged);

    m_percent = new QLabel(this);
    // Digits of equal width keep the number from shifting while the slider moves.
    QFont digits = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    digits.setPointSizeF(font().pointSizeF());
    m_percent->setFont(digits);
    m_percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_percent->setFixedWidth(44);

    m_qualityRow = new QWidget(this);
    auto *stack = new QHBoxLayout(m_qualityRow);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    stack->addWidget(m_slider);
    stack->addWidget(m_percent);

    m_documentCheckbox = new QCheckBox(tr("Also save Glimark document"), this);
    m_documentCheckbox->setChecked(m_settings.value(Setting::alsoSaveGlimarkDocument));
    m_documentCheckbox->setToolTip(tr("Saves an .glimark file next to the image, so you can reopen it later and "
                                      "keep editing the annotations."));
    // Connected after setChecked(), so loading the stored state does not write it back.
    connect(m_documentCheckbox, &QCheckBox::toggled, this, &SaveOptionsAccessory::onDocumentToggled);

    auto *formatLabel = new QLabel(tr("Format") + u':', this);
    auto *qualityLabel = new QLabel(tr("Quality") + u':', this);
    formatLabel->setBuddy(m_popup);
    qualityLabel->setBuddy(m_slider);
    // The label sits in its own grid cell outside m_qualityRow, so syncQualityRow() needs it to
    // hide both.
    m_qualityLabel = qualityLabel;

    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(8);
    m_grid->setVerticalSpacing(10);
    m_grid->addWidget(formatLabel, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_grid->addWidget(m_popup, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->addWidget(qualityLabel, 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_grid->addWidget(m_qualityRow, 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->addWidget(m_documentCheckbox, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    // Hidden rather than left out, so the other methods can use the pointer without a null check.
    m_documentCheckbox->setVisible(m_offersDocument);

    // Centred, 12 above and below, at least 20 to either side.
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(20, 12, 20, 12);
    outer->addStretch(1);
    outer->addLayout(m_grid);
    outer->addStretch(1);
}

void SaveOptionsAccessory::syncQualityRow()
{
    const bool lossy = isLossy(m_format);
    m_qualityLabel->setVisible(lossy);
    m_qualityRow->setVisible(lossy);
    m_percent->setText(percentText(m_quality));
    m_slider->setToolTip(m_format == ExportFormat::webp
            ? tr("Lower values produce smaller files but more compression artefacts. 100% is "
                 "lossless.")
            : tr("Lower values produce smaller files but more compression artefacts."));
}

void SaveOptionsAccessory::onFormatChanged()
{
    const std::optional<ExportFormat> chosen = exportFormatFromRaw(m_popup->currentData().toString());
    if (!chosen)
        return;
    m_format = *chosen;
    m_quality = glimark::quality(m_format, m_settings);
    {
        // Moving the slider to the remembered value is not a choice of the user's.
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(sliderPosition(m_quality));
    }
    syncQualityRow();
    // Emitted last, so a listener that reads format() and quality() gets the new pair.
    Q_EMIT formatChanged(m_format);
}

void SaveOptionsAccessory::onQualityChanged()
{
    // Position 17 gives 17 / 20.0 = 0.85. Without the double the division would be between
    // integers and give 0 for every position below 20.
    m_quality = m_slider->value() / double(kStepsPerUnit);
    m_percent->setText(percentText(m_quality));
}

void SaveOptionsAccessory::onDocumentToggled()
{
    m_settings.setValue(Setting::alsoSaveGlimarkDocument, m_documentCheckbox->isChecked());
}

} // namespace glimark
