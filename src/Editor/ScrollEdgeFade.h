#pragma once

#include <QPointer>
#include <QWidget>

class QScrollArea;

namespace glimark {

// Fades the top or bottom edge of a scroll area into the window colour, with a small chevron,
// wherever more of its content lies beyond that edge: a column cut short by a small window then
// shows that it scrolls, even without a scroll bar. Paints only; clicks and the wheel go through.
class ScrollEdgeFade : public QWidget
{
    Q_OBJECT

public:
    static constexpr int fadeHeight = 26;

    explicit ScrollEdgeFade(QScrollArea *area);

    bool fadesTop() const;
    bool fadesBottom() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QScrollArea> m_area;
};

} // namespace glimark
