#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "Annotation/AnnotationEnums.h"
#include "Editing/AnnotationStore.h"
#include "Options/MergeWindow.h"
#include "Options/OptionValues.h"

class QLabel;

namespace glimark {

class AnnotationStore;
class ModelSlider;
class PaintedButton;
class PercentMenu;
class Settings;
class SymbolButton;

// The option groups of single tools. Each shows the store's values, updates its controls in place
// when they change, and carries a choice into the selected mark of its kind.

// A fraction of the store shown as a percent: a leading picture, a slider and a percent menu. A
// drag or a pick is one undo step, and changes the selected mark only when it is of `kind`; at
// its end the value is kept as the default for new marks.
class PercentGroup : public QWidget
{
    Q_OBJECT
public:
    ModelSlider *slider() const { return m_slider; }
    PercentMenu *menu() const { return m_menu; }
    void pick(int percent);

protected:
    struct Fraction
    {
        AnnotationKind kind;
        double Annotation::*field;
        QString defaultsKey;
    };

    PercentGroup(AnnotationStore *store, Settings &settings, Fraction fraction, QWidget *parent);
    // Fills the row: `lead`, a slider from `lower` to `upper` percent and a menu of `choices`,
    // the slider and menu named `name`; follows the store's `properties`.
    void build(QWidget *lead, int lower, int upper, const QList<int> &choices, const QString &name,
        const MergeWindow::Clock &clock, std::initializer_list<AnnotationStore::Property> properties);

private:
    void begin();
    void set(int percent);
    void end();
    void sync();

    QPointer<AnnotationStore> m_store;
    Settings &m_settings;
    Fraction m_fraction;
    QWidget *m_lead = nullptr;
    ModelSlider *m_slider = nullptr;
    PercentMenu *m_menu = nullptr;
};

// The highlighter's opacity: a preview tile, a slider over `range` and a percent menu.
class HighlightOpacityGroup : public PercentGroup
{
    Q_OBJECT
public:
    HighlightOpacityGroup(AnnotationStore *store, Settings &settings, OptionValues::PercentRange range,
        const MergeWindow::Clock &clock, QWidget *parent = nullptr);
};

// The spotlight's hole: rectangle or ellipse.
class SpotlightShapeGroup : public QWidget
{
    Q_OBJECT
public:
    explicit SpotlightShapeGroup(AnnotationStore *store, QWidget *parent = nullptr);

private:
    void sync();
    QPointer<AnnotationStore> m_store;
    SymbolButton *m_rectangle = nullptr;
    SymbolButton *m_ellipse = nullptr;
};

// How dark the spotlight makes the rest of the image.
class SpotlightDimGroup : public PercentGroup
{
    Q_OBJECT
public:
    SpotlightDimGroup(
        AnnotationStore *store, Settings &settings, const MergeWindow::Clock &clock, QWidget *parent = nullptr);
};

// The four head styles, a divider and the double-head toggle.
class ArrowHeadGroup : public QWidget
{
    Q_OBJECT
public:
    ArrowHeadGroup(AnnotationStore *store, Settings &settings, QWidget *parent = nullptr);
    QList<SymbolButton *> headButtons() const { return m_heads; }
    SymbolButton *doubleButton() const { return m_double; }

private:
    void sync();
    QPointer<AnnotationStore> m_store;
    Settings &m_settings;
    QList<SymbolButton *> m_heads;
    SymbolButton *m_double = nullptr;
};

// Outline or filled, for rectangles (square symbols) or ellipses (circle symbols).
class FillGroup : public QWidget
{
    Q_OBJECT
public:
    explicit FillGroup(AnnotationStore *store, QWidget *parent = nullptr);
    void setRectangle(bool rectangle);
    SymbolButton *outlineButton() const { return m_outline; }
    SymbolButton *filledButton() const { return m_filled; }

private:
    void sync();
    QPointer<AnnotationStore> m_store;
    bool m_isRectangle = true;
    SymbolButton *m_outline = nullptr;
    SymbolButton *m_filled = nullptr;
};

// The redaction style and, for pixelate and blur, its strength.
class ObscureStyleGroup : public QWidget
{
    Q_OBJECT
public:
    ObscureStyleGroup(
        AnnotationStore *store, Settings &settings, const MergeWindow::Clock &clock, QWidget *parent = nullptr);
    ModelSlider *slider() const { return m_slider; }
    QList<SymbolButton *> styleButtons() const { return m_styles; }
    bool showsStrength() const;

    // "1.0×".
    static QString strengthText(double strength);

private:
    void sync();
    QPointer<AnnotationStore> m_store;
    Settings &m_settings;
    QList<SymbolButton *> m_styles;
    QWidget *m_strength = nullptr;
    ModelSlider *m_slider = nullptr;
};

class StampGroup : public QWidget
{
    Q_OBJECT
public:
    explicit StampGroup(AnnotationStore *store, QWidget *parent = nullptr);
    QList<SymbolButton *> buttons() const { return m_buttons; }

private:
    void sync();
    QPointer<AnnotationStore> m_store;
    QList<SymbolButton *> m_buttons;
};

class StickerGroup : public QWidget
{
    Q_OBJECT
public:
    StickerGroup(AnnotationStore *store, const QStringList &emojis, QWidget *parent = nullptr);
    QList<PaintedButton *> buttons() const { return m_buttons; }

private:
    void sync();
    QPointer<AnnotationStore> m_store;
    QList<PaintedButton *> m_buttons;
};

} // namespace glimark
