#pragma once

#include <QAbstractButton>
#include <QSize>
#include <QString>

#include "Widgets/HoverBackground.h"

namespace glimark {

// A small flat button showing one symbol on the hover plate: the tool sidebar, the status bar's
// icon buttons and the option buttons of the options bars. "Active" (the button stands for the
// current choice) is shown by the accent plate and colour and reported to accessibility as
// checked; only the owner changes it, a click never toggles it.
class SymbolButton : public QAbstractButton
{
    Q_OBJECT

public:
    // How a screen reader sees the button: a choice among several (the tools), a command, or a
    // setting that is on or off. Its accessible actions do what a click does.
    enum class AccessibleKind { toggle, choice, command };

    // `frame` is the button's fixed size, `symbolSize` the side of the symbol drawn in its middle.
    SymbolButton(const QString &symbol, QSize frame, qreal cornerRadius, int symbolSize, QWidget *parent = nullptr);

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);

    bool isActive() const { return isChecked(); }
    void setActive(bool active) { setChecked(active); }

    AccessibleKind accessibleKind() const { return m_accessibleKind; }
    void setAccessibleKind(AccessibleKind kind) { m_accessibleKind = kind; }

    bool isHovered() const { return m_plate.isHovered(); }
    qreal cornerRadius() const { return m_plate.cornerRadius(); }
    int symbolSize() const { return m_symbolSize; }

    // The colour the symbol is drawn in now: the accent while active, else the text colour.
    QColor symbolColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void nextCheckState() override;

private:
    void setHovered(bool hovered);

    QString m_symbol;
    QSize m_frame;
    int m_symbolSize;
    HoverBackground m_plate;
    AccessibleKind m_accessibleKind = AccessibleKind::toggle;
};

} // namespace glimark
