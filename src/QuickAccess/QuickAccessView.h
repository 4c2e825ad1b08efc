#pragma once

#include <chrono>
#include <functional>

#include <QImage>
#include <QTimer>
#include <QWidget>

class QToolButton;

namespace glimark {

class QuickAccessController;
struct QuickAccessItem;

// The floating window of one quick-access thumbnail: a card with the image (double-click to
// annotate, drag to share) and a row of icon buttons. Never takes the focus or activates the
// program; a click on it acts at once.
class QuickAccessPanel : public QWidget
{
    Q_OBJECT

public:
    QuickAccessPanel(
        const QImage &image, bool showsTextButton, QuickAccessController *controller, QuickAccessItem *item);

    // The row's buttons, in order, for tests.
    QList<QToolButton *> buttons() const;
    QWidget *thumbnail() const { return m_thumbnail; }

    // Called with true when the pointer enters the card and false when it leaves.
    std::function<void(bool inside)> onHover;

    // How often the pointer's place is looked at while it is on the card, and so how late a leave
    // that Qt does not report is noticed.
    static constexpr std::chrono::milliseconds kPointerWatch { 250 };

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QToolButton *addButton(const QString &title, const QString &symbol, std::function<void()> action);
    void setPointerInside(bool inside);
    // Whether the pointer is within the card's place, shown or not.
    bool pointerWithin() const;

    QWidget *m_thumbnail = nullptr;
    QList<QToolButton *> m_buttons;
    bool m_pointerInside = false;
    QTimer m_pointerWatch;
};

} // namespace glimark
