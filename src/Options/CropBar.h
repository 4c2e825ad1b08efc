#pragma once

#include <optional>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "Options/OptionDensity.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace glimark {

class AnnotationStore;
class SymbolButton;

// The row shown while cropping: the crop size in pixels (typed sizes apply at once), the aspect
// presets, the proportion lock, Resize Image…, Cancel (Escape) and Apply (Return). The keys work
// wherever the focus is in the window, the canvas included.
class CropBar : public QWidget
{
    Q_OBJECT

public:
    explicit CropBar(AnnotationStore *store, QWidget *parent = nullptr);

    // The resize button shows its title at full density, only its symbol below.
    void setDensity(OptionDensity density);

    // The number typed into a size field: ASCII digits up to the first decimal separator, every
    // other character dropped; none when no digit is left.
    static std::optional<double> typedPixels(const QString &text);

    QLineEdit *widthField() const { return m_width; }
    QLineEdit *heightField() const { return m_height; }
    QToolButton *aspectMenu() const { return m_aspect; }
    SymbolButton *lockButton() const { return m_lock; }
    QPushButton *resizeButton() const { return m_resize; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *applyButton() const { return m_apply; }

    void cancel();
    void apply();
    void resizeImage();

private:
    void sync();
    void fieldEdited(bool width, const QString &text);

    QPointer<AnnotationStore> m_store;
    QLineEdit *m_width = nullptr;
    QLineEdit *m_height = nullptr;
    QLineEdit *m_typing = nullptr;
    QToolButton *m_aspect = nullptr;
    SymbolButton *m_lock = nullptr;
    QPushButton *m_resize = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_apply = nullptr;
};

} // namespace glimark
