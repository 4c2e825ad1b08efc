#pragma once

#include <optional>

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "Annotation/AnnotationKinds.h"
#include "Annotation/Tool.h"
#include "Options/MergeWindow.h"
#include "Options/OptionDensity.h"
#include "Options/OptionValues.h"

class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;

namespace glimark {

class AnnotationExtrasOptions;
class AnnotationStore;
class ArrowHeadGroup;
class ColorGroup;
class ColorPanel;
class CropBar;
class FillGroup;
class FrameOptionsBar;
class SavedStyleMenu;
class SavedStyles;
class Settings;
class TextGroup;
class WidthGroup;

// The options bar of an editor window: one row over the canvas with the options of one tool (the
// current tool, or with Select the tool of the selected mark), the crop bar while cropping, or a
// hint. The row takes the widest of three densities that fits the window. Every group is made
// once and updated in place when the store changes; only which groups show changes with the tool.
class ContextualToolbar : public QWidget
{
    Q_OBJECT

public:
    using Density = OptionDensity;

    struct Values
    {
        QList<double> widths;
        QList<int> widthChoices;
        OptionValues::PercentRange highlightOpacityRange;
        QStringList emojis;
        // Time for merging changes into undo steps; the steady clock when empty.
        MergeWindow::Clock clock;

        // What every editor window passes.
        static Values editor();
    };

    // `library`: the saved styles the bar offers; without one it has no saved-styles menu. The
    // defaults for new marks and the frame's are remembered in `settings`. `colors`: the program's
    // colour panel, which "More colors" and the frame's custom colour open; without one they open
    // nothing.
    ContextualToolbar(AnnotationStore *store, Settings &settings, Values values = Values::editor(),
        SavedStyles *library = nullptr, ColorPanel *colors = nullptr, QWidget *parent = nullptr);

    // The tool whose options show: the current tool, or with Select the selected mark's tool.
    static std::optional<Tool> optionsTool(const AnnotationStore &store);
    // The slots a row of `density` shows.
    static QList<OptionGroup> slotsFor(const AnnotationStore &store, Density density);

    Density density() const { return m_density; }
    QList<OptionGroup> visibleSlots() const { return m_slots; }
    QWidget *slotWidget(OptionGroup slot) const { return m_slotWidgets.value(slot); }

    ColorGroup *colorGroup() const { return m_color; }
    WidthGroup *widthGroup() const { return m_width; }
    ArrowHeadGroup *arrowHeadGroup() const { return m_arrowHeads; }
    FillGroup *fillGroup() const { return m_fill; }
    TextGroup *textGroup() const { return m_text; }
    CropBar *cropBar() const { return m_crop; }
    AnnotationExtrasOptions *extras() const { return m_extras; }
    SavedStyleMenu *savedStyleMenu() const { return m_savedStyles; }
    FrameOptionsBar *frameBar() const { return m_frame; }
    QToolButton *overflowButton() const { return m_overflowButton; }
    // The "More Options" menu as it would open now.
    QMenu *overflowMenu();

Q_SIGNALS:
    // The row was laid out again (a new tool, selection or width).
    void relaidOut();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *addSlot(OptionGroup slot, QWidget *group, bool divider);
    void relayout();
    void apply(Density density);
    int naturalWidth() const;
    void fillOverflowMenu();
    QString hint() const;

    QPointer<AnnotationStore> m_store;
    Settings &m_settings;
    Values m_values;
    Density m_density = Density::full;
    QList<OptionGroup> m_slots;
    QHash<OptionGroup, QWidget *> m_slotWidgets;
    std::optional<Tool> m_shownTool;

    QScrollArea *m_scroll = nullptr;
    QWidget *m_row = nullptr;
    QLabel *m_hint = nullptr;
    CropBar *m_crop = nullptr;
    ColorGroup *m_color = nullptr;
    WidthGroup *m_width = nullptr;
    ArrowHeadGroup *m_arrowHeads = nullptr;
    FillGroup *m_fill = nullptr;
    TextGroup *m_text = nullptr;
    AnnotationExtrasOptions *m_extras = nullptr;
    SavedStyleMenu *m_savedStyles = nullptr;
    FrameOptionsBar *m_frame = nullptr;
    QToolButton *m_overflowButton = nullptr;
    QMenu *m_overflowMenu = nullptr;
};

} // namespace glimark
