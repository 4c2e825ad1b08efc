/*
 * Builds one form row per capture action and keeps each row in step with the stored shortcut and
 * the hotkey service. A recorded or reset shortcut goes into m_hotKeys first, then the service
 * registers again, and then the Reset buttons and refusal notes are set from both. The service's
 * reloaded signal leads to the same last step, so a registration started elsewhere shows here too.
 * Without a service the rows still work, but no refusal note appears.
 */
#include "Preferences/ShortcutsTab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Hotkey/HotKeyRecorderView.h"
#include "Hotkey/HotkeyService.h"
#include "Platform/Settings.h"
#include "Preferences/SettingsStyle.h"
#include "Widgets/SecondaryText.h"

namespace glimark {

ShortcutsTab::ShortcutsTab(Settings &settings, HotkeyService *hotkeys, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_hotkeys(hotkeys)
{
    auto *column = new QVBoxLayout(this);
    auto *box = new QGroupBox(this);
    auto *boxColumn = new QVBoxLayout(box);
    auto *form = new QFormLayout();
    boxColumn->addLayout(form);
    for (CaptureAction action : allCaptureActions()) {
        m_hotKeys.insert(action, CaptureHotKey::load(action, m_settings));
        auto *field = new QWidget(box);
        auto *fieldColumn = new QVBoxLayout(field);
        fieldColumn->setContentsMargins(0, 0, 0, 0);
        fieldColumn->setSpacing(2);
        auto *line = new QHBoxLayout();
        line->setSpacing(8);
        Row row;
        row.reset = new QPushButton(tr("Reset"), field);
        row.recorder = new HotKeyRecorderView(action, m_settings, m_hotkeys, field);
        // The stretch takes up the room of a hidden Reset button, so the recorder stays at the
        // right edge.
        line->addStretch();
        line->addWidget(row.reset);
        line->addWidget(row.recorder);
        fieldColumn->addLayout(line);
        row.refused = SettingsStyle::note(
            tr("Another program is using this shortcut, so it doesn't work. Record a different one."), field);
        SecondaryText::applyTint(row.refused, QColor(0xd7, 0x26, 0x1e));
        row.refused->setAlignment(Qt::AlignRight);
        fieldColumn->addWidget(row.refused);
        SettingsStyle::addRow(form, symbolName(action), label(action), field);
        m_rows.insert(action, row);

        // The new value must be in m_hotKeys before reload(), because refresh() compares that copy
        // with the default to decide whether Reset shows.
        row.recorder->setOnChange([this, action](const CaptureHotKey &recorded) {
            m_hotKeys.insert(action, recorded);
            reload();
        });
        connect(row.reset, &QPushButton::clicked, this, [this, action] { reset(action); });
    }
    auto *notes = new QVBoxLayout();
    notes->setSpacing(4);
    notes->addWidget(
        SettingsStyle::note(tr("Click the shortcut and press a new key combination (must include a modifier)."), box));
    notes->addWidget(SettingsStyle::note(
        tr("Region and Window open a bar at the bottom of the screen to switch between region, window and full screen, "
           "so one shortcut is enough."),
        box));
    boxColumn->addLayout(notes);
    column->addWidget(box);
    column->addStretch();
    if (m_hotkeys)
        connect(m_hotkeys, &HotkeyService::reloaded, this, &ShortcutsTab::refresh);
    refresh();
}

// Saves the default before the recorder and the service are told to reload, so the settings
// already hold it by then.
void ShortcutsTab::reset(CaptureAction action)
{
    const CaptureHotKey standard = CaptureHotKey::defaultHotKey(action);
    m_hotKeys.insert(action, standard);
    standard.save(action, m_settings);
    m_rows.value(action).recorder->reloadHotKey();
    reload();
}

// Registers first, since refresh() reads the service's refused list. If the service emits reloaded
// during the call, refresh() runs twice and just sets the same visibilities again.
void ShortcutsTab::reload()
{
    if (m_hotkeys)
        m_hotkeys->reload();
    refresh();
}

void ShortcutsTab::refresh()
{
    const QList<CaptureAction> refused = m_hotkeys ? m_hotkeys->refused() : QList<CaptureAction> {};
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        const CaptureAction action = it.key();
        it.value().reset->setVisible(hotKey(action) != CaptureHotKey::defaultHotKey(action));
        it.value().refused->setVisible(refused.contains(action));
    }
}

} // namespace glimark
