#pragma once

#include <QDialog>
#include <QPointer>
#include <QSize>

#include "Editing/AnnotationStore.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace glimark {

// The Resize Image sheet: the image's size when it opened, width and height fields in the user's
// number format, a proportions lock, 25/50/75/100 % presets and Cancel/Resize. It only collects the
// new pixel size; the store resamples. The editor opens it window-modal (QDialog::open) while the
// store's isResizing is set; it closes when the flag is cleared and clears it however it closes.
class ResizeView : public QDialog
{
    Q_OBJECT

public:
    // Sizes beyond these would need gigabytes for one image: Resize stays disabled and a hint says why.
    static constexpr qint64 maximumSide = AnnotationStore::maximumResizeSide;
    static constexpr qint64 maximumPixelCount = AnnotationStore::maximumResizePixelCount;
    static constexpr int sheetWidth = 340;

    explicit ResizeView(AnnotationStore *store, QWidget *parent = nullptr);

    QSize original() const { return m_original; }
    qint64 pixelWidth() const { return m_width; }
    qint64 pixelHeight() const { return m_height; }
    bool lockRatio() const { return m_lockRatio; }

    // What typing a value into a field does: stores it and, with the lock on, recomputes the other
    // side once.
    void setPixelWidth(qint64 width);
    void setPixelHeight(qint64 height);
    // Turning the lock on makes the height follow the current width at once.
    void setLockRatio(bool lock);
    // A preset: both sides as `percent` of the original size, fractions cut off, at least 1.
    void apply(int percent);

    // Both sides positive, within the limits, and different from the original size.
    bool canApply() const;
    bool exceedsLimits() const;

    // Resizes the store's image to the fields' size and closes the sheet; nothing while !canApply().
    void commit();

    // The width:height ratio the lock keeps: the original's, or 1 for an image without height.
    double ratio() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void syncHeight(qint64 fromWidth);
    void syncWidth(qint64 fromHeight);
    void fieldEdited(bool isWidth, const QString &text);
    void showValue(QLineEdit *field, qint64 value);
    void refresh();
    void fitHeight();

    QPointer<AnnotationStore> m_store;
    QSize m_original;
    qint64 m_width = 0;
    qint64 m_height = 0;
    bool m_lockRatio = true;
    bool m_syncing = false;

    QLineEdit *m_widthField = nullptr;
    QLineEdit *m_heightField = nullptr;
    QCheckBox *m_lockBox = nullptr;
    QLabel *m_limitHint = nullptr;
    QPushButton *m_resizeButton = nullptr;
};

} // namespace glimark
