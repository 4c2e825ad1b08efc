#pragma once

#include <functional>

#include <QList>
#include <QPointer>
#include <QWidget>

#include "Frame/FrameStyle.h"
#include "Options/MergeWindow.h"
#include "Options/OptionDensity.h"

class QCheckBox;
class QLabel;
class QMenu;
class QToolButton;

namespace glimark {

class AnnotationStore;
class ColorPanel;
class ModelSlider;
class PaintedButton;
class Settings;
class WatermarkOptions;

// The frame tool's row: the frame switch, the background swatches, padding, corner radius and
// shadow, the aspect ratio, the watermark popover and "Apply to new captures". While it is on
// screen it is the one place that remembers the image's frame and watermark for later captures.
class FrameOptionsBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds customColorMerge { 1000 };

    // The last frame and watermark and "Apply to new captures" are kept in `settings`. The custom
    // colour opens `colors`; without a panel it opens nothing.
    FrameOptionsBar(AnnotationStore *store, Settings &settings, const MergeWindow::Clock &clock,
        ColorPanel *colors = nullptr, QWidget *parent = nullptr);
    ~FrameOptionsBar() override;

    void setDensity(OptionDensity density);

    // The store's frame, else the remembered one.
    FrameStyle workingFrame() const;
    void setFrameOn(bool on);
    // Background of a preset swatch, turning the frame on from the remembered one when needed.
    void applyBackground(FrameBackgroundKind kind, const QStringList &gradient = {}, const QString &solid = {});
    // A colour from the colour panel: a solid background, merged with colours close before it.
    void customColorChanged(const QColor &color);
    void chooseAspect(CropAspect aspect);
    void showWatermarkOptions();

    QCheckBox *frameSwitch() const { return m_switch; }
    QList<PaintedButton *> swatches() const { return m_swatches; }
    PaintedButton *customSwatch() const { return m_custom; }
    QList<ModelSlider *> sliders() const { return m_sliders; }
    QToolButton *aspectMenu() const { return m_aspectButton; }
    QToolButton *watermarkButton() const { return m_watermarkButton; }
    QCheckBox *applyAlwaysBox() const { return m_applyAlways; }
    QToolButton *overflowButton() const { return m_overflowButton; }
    WatermarkOptions *watermarkOptions() const { return m_watermark; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void sync();
    void storeChanged(int property);
    bool isDragging() const;

    QPointer<AnnotationStore> m_store;
    QPointer<ColorPanel> m_colors;
    Settings &m_settings;
    OptionDensity m_density = OptionDensity::full;
    MergeWindow m_lastColorChange;
    QCheckBox *m_switch = nullptr;
    QList<PaintedButton *> m_swatches;
    // When each swatch shows as chosen.
    QList<std::function<bool(const FrameStyle &)>> m_selectionRules;
    PaintedButton *m_custom = nullptr;
    QList<QWidget *> m_sliderGroups;
    QList<ModelSlider *> m_sliders;
    QMenu *m_aspects = nullptr;
    QToolButton *m_aspectButton = nullptr;
    QToolButton *m_watermarkButton = nullptr;
    QWidget *m_applyGroup = nullptr;
    QCheckBox *m_applyAlways = nullptr;
    QWidget *m_overflowGroup = nullptr;
    QToolButton *m_overflowButton = nullptr;
    QMenu *m_overflowMenu = nullptr;
    WatermarkOptions *m_watermark = nullptr;
    bool m_rememberAfterDrag = false;
};

} // namespace glimark
