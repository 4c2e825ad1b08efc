#pragma once

#include <optional>

#include <QKeySequence>
#include <QString>
#include <Qt>

#include "Platform/CaptureCommand.h"

namespace glimark {

class Settings;

// The stored hot key of one capture action: key code and modifier mask in the settings format
// of HotKeyKeys, and the text that names the key. Records compare over all three fields; two
// actions conflict when key code and modifiers match, whatever their labels say.
struct CaptureHotKey
{
    quint32 keyCode = 0;
    quint32 modifiers = 0;
    QString keyLabel;

    friend bool operator==(const CaptureHotKey &, const CaptureHotKey &) = default;

    static CaptureHotKey defaultHotKey(CaptureAction action);
    static QString keyCodeKey(CaptureAction action);
    static QString modifiersKey(CaptureAction action);
    static QString keyLabelKey(CaptureAction action);

    // Registers every action's default (in memory; nothing is written).
    static void registerDefaults(Settings &settings);
    // The action's record, field by field: a missing or out-of-range value reads as the default.
    static CaptureHotKey load(CaptureAction action, const Settings &settings);
    // The first other action, in declaration order, whose record has the same key and modifiers.
    static std::optional<CaptureAction> conflict(
        const CaptureHotKey &candidate, std::optional<CaptureAction> excluding, const Settings &settings);

    // The record for a key pressed with modifiers: `keyCode` is the stored code of the pressed
    // key (none when it has none), `characters` what it types ignoring all modifiers but shift.
    // Nothing without one of Ctrl, Alt, Shift or Meta, or for a key without a code.
    static std::optional<CaptureHotKey> fromKey(
        std::optional<quint32> keyCode, const QString &characters, Qt::KeyboardModifiers modifiers);

    void save(CaptureAction action, Settings &settings) const;
    // Ctrl+Alt+4, the way this desktop writes keys.
    QString displayString() const;
    // The same key for a menu item; empty for a key that is not a printable character.
    QKeySequence keySequence() const;
    bool sameKey(const CaptureHotKey &other) const { return keyCode == other.keyCode && modifiers == other.modifiers; }
};

} // namespace glimark
