#include "Widgets/StyleSheetPalette.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace glimark {

namespace {

// Watches the widget's parent, which still takes palette changes, and moves along when the
// widget is given another parent (as a layout does).
class Restyler : public QObject
{
public:
    Restyler(QWidget *widget, std::function<QString()> sheet)
        : QObject(widget)
        , m_widget(widget)
        , m_sheet(std::move(sheet))
    {
        widget->installEventFilter(this);
        watch(widget->parentWidget());
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::ParentChange)
            watch(m_widget->parentWidget());
        else if (watched == m_parent && event->type() == QEvent::PaletteChange)
            restyle();
        return false;
    }

private:
    void watch(QWidget *parent)
    {
        if (m_parent == parent)
            return;
        if (m_parent)
            m_parent->removeEventFilter(this);
        m_parent = parent;
        if (parent)
            parent->installEventFilter(this);
    }

    void restyle()
    {
        // Without its sheet for a moment, the widget takes its parent's palette again.
        const QString sheet = m_sheet ? m_sheet() : m_widget->styleSheet();
        m_widget->setStyleSheet(QString());
        m_widget->setStyleSheet(sheet);
    }

    QWidget *m_widget;
    std::function<QString()> m_sheet;
    QPointer<QWidget> m_parent;
};

class Relinker : public QObject
{
public:
    explicit Relinker(QLabel *label)
        : QObject(label)
        , m_label(label)
    {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_label && event->type() == QEvent::PaletteChange) {
            // The label keeps its document while the text stays the same.
            const QString text = m_label->text();
            m_label->clear();
            m_label->setText(text);
        }
        return false;
    }

private:
    QLabel *m_label;
};

} // namespace

void relinkOnPaletteChange(QLabel *label)
{
    new Relinker(label);
}

void restyleOnPaletteChange(QWidget *widget, std::function<QString()> sheet)
{
    new Restyler(widget, std::move(sheet));
}

} // namespace glimark
