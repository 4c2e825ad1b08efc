/*
 * Shows an action's hot key on a button and records a new one when it is clicked. start() puts an
 * event filter on the whole application and suspends the global hot keys; the filter swallows key
 * events and passes presses to handleKey(), which stores a key, reports a conflict or waits for
 * another press. Whatever ends the recording goes through stop(), which undoes both steps of
 * start(). refresh() redraws everything from m_isRecording, m_hotKey and m_conflict, so these must
 * be set before it runs.
 */
#include "Hotkey/HotKeyRecorderView.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Hotkey/HotKeyKeys.h"
#include "Hotkey/HotkeyService.h"
#include "Platform/HotKeyRegistrar.h"
#include "Render/Color.h"
#include "Widgets/ControlStyle.h"
#include "Widgets/SecondaryText.h"

namespace glimark {

namespace {

// The texts of this file, under the "HotKeyRecorderView" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(HotKeyRecorderView)
};

// The stored key code of the pressed key: from the X keycode where there is one, else from
// Qt's key for letters and digits.
std::optional<quint32> keyCodeOf(const QKeyEvent &event)
{
    // Once a keysym is found it decides alone: if the table lacks it, the result is empty and the
    // Qt key below is not tried.
    if (const std::optional<quint32> keysym = HotKeyRegistrar::baseKeysym(event.nativeScanCode()))
        return HotKeyKeys::keyCode(*keysym);
    const int key = event.key();
    // Qt numbers these keys by their ASCII characters, so the value can be looked up as a keysym:
    // Key_4 is 0x34 and gives code 21.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return HotKeyKeys::keyCode(quint32(key));
    return std::nullopt;
}

QString charactersOf(const QKeyEvent &event)
{
    // A native symbol that types nothing gives an empty text, and the label is then made from the
    // key code.
    if (event.nativeVirtualKey() != 0)
        return HotKeyKeys::characters(event.nativeVirtualKey());
    const int key = event.key();
    if (key >= 0x20 && key <= 0x7e)
        return QString(QChar(key));
    return {};
}

} // namespace

HotKeyRecorderView::HotKeyRecorderView(
    CaptureAction action, Settings &settings, HotkeyService *hotkeys, QWidget *parent)
    : QWidget(parent)
    , m_action(action)
    , m_settings(settings)
    , m_hotkeys(hotkeys)
    , m_hotKey(CaptureHotKey::load(action, settings))
    , m_button(new QPushButton(this))
    , m_conflictLabel(new QLabel(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    column->addWidget(m_button, 0, Qt::AlignRight);
    column->addWidget(m_conflictLabel, 0, Qt::AlignRight);

    m_button->setObjectName(QStringLiteral("hotKeyRecorderButton"));
    m_button->setFlat(true);
    m_button->setMinimumWidth(72);
    m_button->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_button->setToolTip(Text::tr("Click and press the new shortcut"));
    m_button->setAccessibleName(label(action));
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (m_isRecording)
            stop();
        else
            start();
    });

    QFont small = m_conflictLabel->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_conflictLabel->setFont(small);
    SecondaryText::applyTint(m_conflictLabel, QColor(0xd0, 0x30, 0x2f));
    m_conflictLabel->hide();
    refresh();
}

HotKeyRecorderView::~HotKeyRecorderView()
{
    // Destroying the view during a recording must not leave the global hot keys suspended.
    stop();
}

void HotKeyRecorderView::start()
{
    m_isRecording = true;
    m_conflict.reset();
    // On the application the filter sees keys whichever widget has the focus.
    qApp->installEventFilter(this);
    if (m_hotkeys)
        m_hotkeys->suspend();
    refresh();
}

void HotKeyRecorderView::stop()
{
    // Makes stop() harmless when nothing is being recorded, as when the view is hidden or
    // destroyed later.
    if (!m_isRecording)
        return;
    m_isRecording = false;
    qApp->removeEventFilter(this);
    // The service is resumed only while it still counts as suspended, so a suspension that has
    // ended elsewhere is left alone.
    if (m_hotkeys && m_hotkeys->isSuspended())
        m_hotkeys->resume();
    refresh();
}

// Takes up a key that was changed in the settings from outside. It drops a shown conflict but does
// not end a running recording.
void HotKeyRecorderView::reloadHotKey()
{
    m_hotKey = CaptureHotKey::load(m_action, m_settings);
    m_conflict.reset();
    refresh();
}

void HotKeyRecorderView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The button's style sheet holds colours of the palette, and a widget with a style sheet no
    // longer follows its parent's palette: both are made again.
    if (event->type() == QEvent::PaletteChange && m_button)
        refresh();
}

void HotKeyRecorderView::refresh()
{
    const QColor brand = brandColor();
    QColor fill = m_isRecording ? brand : palette().color(QPalette::WindowText);
    // The style sheet takes alpha as a whole number up to 255, so 0.16 becomes 41 and 0.12 becomes
    // 31.
    fill.setAlphaF(m_isRecording ? 0.16f : 0.12f);
    // On a dark window the faint plate alone vanishes: the field takes the edge of controls.
    const QString edge = m_isRecording    ? brand.name()
        : ControlStyle::isDark(palette()) ? ControlStyle::edgeColor(palette()).name()
                                          : QStringLiteral("transparent");
    m_button->setStyleSheet(QStringLiteral("QPushButton { background: rgba(%1,%2,%3,%4); border: 1px solid %5;"
                                           " border-radius: 5px; padding: 3px 8px; color: %6; }")
                                .arg(fill.red())
                                .arg(fill.green())
                                .arg(fill.blue())
                                .arg(fill.alpha())
                                .arg(edge, palette().color(QPalette::WindowText).name()));
    m_button->setText(m_isRecording ? Text::tr("Press shortcut…") : m_hotKey.displayString());
    // The description keeps naming the current key even while the button shows the prompt.
    m_button->setAccessibleDescription(m_hotKey.displayString());
    if (m_conflict) {
        m_conflictLabel->setText(Text::tr("Already used by %1").arg(label(*m_conflict)));
        m_conflictLabel->show();
    } else {
        m_conflictLabel->hide();
    }
}

void HotKeyRecorderView::handleKey(const QKeyEvent &event)
{
    if (!m_isRecording)
        return;
    // Tested before a candidate is built, so Escape cancels with or without modifiers and cannot
    // be recorded.
    if (event.key() == Qt::Key_Escape) {
        stop();
        return;
    }
    const std::optional<CaptureHotKey> candidate
        = CaptureHotKey::fromKey(keyCodeOf(event), charactersOf(event), event.modifiers() & ~Qt::KeypadModifier);
    // A modifier pressed alone, or a key without one, makes no candidate, and the recording goes
    // on.
    if (!candidate)
        return;
    if (const std::optional<CaptureAction> other = CaptureHotKey::conflict(*candidate, m_action, m_settings)) {
        // Set before stop(), whose refresh() shows the message. The old key stays in place and
        // nothing is saved.
        m_conflict = other;
        stop();
        return;
    }
    m_conflict.reset();
    m_hotKey = *candidate;
    // The new key is saved and reported before stop() resumes the hot keys.
    m_hotKey.save(m_action, m_settings);
    if (m_onChange)
        m_onChange(m_hotKey);
    stop();
}

bool HotKeyRecorderView::eventFilter(QObject *watched, QEvent *event)
{
    // Accepting this event tells Qt that the key is wanted as a plain press. Otherwise a
    // combination that belongs to a menu item would trigger that item instead of being recorded.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        // Swallowed where it is first seen (its window), so it is handled once and reaches no widget.
        Q_UNUSED(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        // Repeats of a held key are swallowed as well but not handled.
        if (!key->isAutoRepeat())
            handleKey(*key);
        return true;
    }
    if (event->type() == QEvent::KeyRelease)
        return true;
    return QObject::eventFilter(watched, event);
}

void HotKeyRecorderView::hideEvent(QHideEvent *event)
{
    // A hidden view must not go on swallowing the application's keys.
    stop();
    QWidget::hideEvent(event);
}

} // namespace glimark
