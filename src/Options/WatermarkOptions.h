#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QFrame>
#include <QList>
#include <QPointer>

#include "Frame/Watermark.h"
#include "Options/MergeWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace glimark {

class AnnotationStore;
class ModelSlider;
class PaintedButton;
class Settings;

// The watermark popover of the frame row: on or off, text or logo, the text and its colour, the
// logo, the position and the opacity and size. Every change goes to the store's watermark.
class WatermarkOptions : public QFrame
{
    Q_OBJECT

public:
    // Lets the user pick a logo: its PNG bytes, or none when cancelled or unusable.
    using ChooseLogo = std::function<std::optional<QByteArray>(QWidget *parent)>;

    // The last watermark is kept in `settings`.
    WatermarkOptions(AnnotationStore *store, Settings &settings, QWidget *parent = nullptr);

    // Opens below `anchor`. The popup closes when a modal dialog (the logo chooser) opens, so it
    // opens again once that dialog is done.
    void popUp(QWidget *anchor);

    void setChooseLogo(ChooseLogo choose) { m_chooseLogo = std::move(choose); }

    // The store's watermark, else the remembered one.
    Watermark current() const;
    void setOn(bool on);
    void chooseLogo();
    bool isDragging() const;

    QCheckBox *onSwitch() const { return m_switch; }
    QPushButton *textKind() const { return m_textKind; }
    QPushButton *imageKind() const { return m_imageKind; }
    QLineEdit *textField() const { return m_text; }
    QList<PaintedButton *> colorSwatches() const { return m_colors; }
    QList<PaintedButton *> positionCells() const { return m_cells; }
    QToolButton *tileButton() const { return m_tile; }
    ModelSlider *opacitySlider() const { return m_opacity; }
    ModelSlider *sizeSlider() const { return m_size; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void change(bool recordingUndo, const std::function<void(Watermark &)> &edit);
    void sync();

    QPointer<AnnotationStore> m_store;
    Settings &m_settings;
    ChooseLogo m_chooseLogo;
    QPointer<QWidget> m_anchor;
    QCheckBox *m_switch = nullptr;
    QWidget *m_body = nullptr;
    QPushButton *m_textKind = nullptr;
    QPushButton *m_imageKind = nullptr;
    QStackedWidget *m_content = nullptr;
    QLineEdit *m_text = nullptr;
    QList<PaintedButton *> m_colors;
    QLabel *m_logo = nullptr;
    QList<PaintedButton *> m_cells;
    QToolButton *m_tile = nullptr;
    ModelSlider *m_opacity = nullptr;
    ModelSlider *m_size = nullptr;
};

} // namespace glimark
