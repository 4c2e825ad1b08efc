#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "Options/MergeWindow.h"

class QToolButton;
class QMenu;

namespace glimark {

class AnnotationStore;
class ColorPanel;
class PaintedButton;
class Settings;

// The palette swatches and the "More colors" well. Swatches write the colour into the tool and
// the selected mark as one undo step; the colour panel merges colours that come close together.
class ColorGroup : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds pickerMerge { 800 };

    // "More colors" opens `colors`; without a panel it opens nothing.
    ColorGroup(AnnotationStore *store, const MergeWindow::Clock &clock, ColorPanel *colors = nullptr,
        QWidget *parent = nullptr);
    ~ColorGroup() override;

    void applyColor(const QString &hex);
    // A colour from the panel: ignored when it is the tool's colour already (letter case aside).
    void pickerColorChanged(const QColor &color);

    QList<PaintedButton *> swatches() const { return m_swatches; }
    QToolButton *moreColors() const { return m_well; }

private:
    void sync();

    QPointer<AnnotationStore> m_store;
    QPointer<ColorPanel> m_colors;
    MergeWindow m_lastPickerChange;
    QList<PaintedButton *> m_swatches;
    QToolButton *m_well = nullptr;
};

// Preset width bars and the width menu; every choice is remembered as `Setting::defaultLineWidth`
// in `settings`.
class WidthGroup : public QWidget
{
    Q_OBJECT

public:
    WidthGroup(AnnotationStore *store, Settings &settings, const QList<double> &widths, const QList<int> &choices,
        QWidget *parent = nullptr);

    void applyWidth(double width);

    QList<PaintedButton *> buttons() const { return m_buttons; }
    QToolButton *menuButton() const { return m_menuButton; }

private:
    void sync();

    QPointer<AnnotationStore> m_store;
    Settings &m_settings;
    QList<double> m_widths;
    QList<PaintedButton *> m_buttons;
    QToolButton *m_menuButton = nullptr;
    QMenu *m_menu = nullptr;
};

} // namespace glimark
