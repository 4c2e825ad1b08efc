#pragma once

#include <QWidget>

#include "Export/ExportFormat.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QSlider;

namespace glimark {

class Settings;

// The options at the bottom of the export save panel: the format, the quality of the lossy
// formats and, when the image comes from an open edit, "Also save Glimark document". Nothing but
// the checkbox is stored here; the panel's caller stores the format and quality once the user
// confirms.
class SaveOptionsAccessory : public QWidget
{
    Q_OBJECT

public:
    // The slider stops only on steps of 0.05 from 0.3 to 1.
    static constexpr double kMinimumQuality = 0.3;
    static constexpr int kStepsPerUnit = 20;

    SaveOptionsAccessory(ExportFormat format, bool offersDocument, Settings &settings, QWidget *parent = nullptr);

    ExportFormat format() const { return m_format; }
    double quality() const { return m_quality; }
    bool offersDocument() const { return m_offersDocument; }
    bool savesDocument() const;

    // The quality in percent as the label shows it: "90%".
    static QString percentText(double quality);

    QComboBox *formatMenu() const { return m_popup; }
    QSlider *qualitySlider() const { return m_slider; }
    QLabel *percentLabel() const { return m_percent; }
    QCheckBox *documentCheckbox() const { return m_documentCheckbox; }
    bool isQualityRowShown() const;

Q_SIGNALS:
    void formatChanged(glimark::ExportFormat format);

private:
    void build();
    void syncQualityRow();
    void onFormatChanged();
    void onQualityChanged();
    void onDocumentToggled();

    static int sliderPosition(double quality);

    Settings &m_settings;
    ExportFormat m_format;
    double m_quality;
    bool m_offersDocument;
    QComboBox *m_popup = nullptr;
    QSlider *m_slider = nullptr;
    QLabel *m_percent = nullptr;
    QGridLayout *m_grid = nullptr;
    QWidget *m_qualityLabel = nullptr;
    QWidget *m_qualityRow = nullptr;
    QCheckBox *m_documentCheckbox = nullptr;
};

} // namespace glimark
