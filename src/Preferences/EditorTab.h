#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace glimark {

class Settings;

// The settings tab of the drawing defaults every new editor starts with. Each control writes its
// key at once; open editors keep what they have.
class EditorTab : public QWidget
{
    Q_OBJECT

public:
    explicit EditorTab(Settings &settings, QWidget *parent = nullptr);

    // The nine colours of the options bar's palette, in order.
    static const QStringList &palette();
    // The palette's own spelling of `hex` (compared without case), or empty.
    static QString paletteHex(const QString &hex);

    QPushButton *colorWell() const { return m_colorWell; }
    QSlider *widthSlider() const { return m_width; }
    QLabel *widthText() const { return m_widthText; }
    QWidget *widthSwatch() const { return m_swatch; }
    QComboBox *arrowPicker() const { return m_arrow; }
    QComboBox *textSizePicker() const { return m_textSize; }
    QComboBox *obscurePicker() const { return m_obscure; }
    QComboBox *spotlightPicker() const { return m_spotlight; }
    QComboBox *stampPicker() const { return m_stamp; }

    // Stores a colour chosen in the colour panel ("#RRGGBB", opacity dropped).
    void chooseColor(const QColor &color);

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void styleColorWell();

    Settings &m_settings;
    QPushButton *m_colorWell = nullptr;
    QSlider *m_width = nullptr;
    QLabel *m_widthText = nullptr;
    QWidget *m_swatch = nullptr;
    QComboBox *m_arrow = nullptr;
    QComboBox *m_textSize = nullptr;
    QComboBox *m_obscure = nullptr;
    QComboBox *m_spotlight = nullptr;
    QComboBox *m_stamp = nullptr;
};

} // namespace glimark
