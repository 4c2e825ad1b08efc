#pragma once

#include <optional>

#include <QString>
#include <Qt>

namespace glimark {

// Stored hot keys keep the key codes and modifier bits of the program's settings format (the
// number-row 4 is 21; command 0x0100, shift 0x0200, option 0x0800, control 0x1000). These
// functions translate them to this desktop: X keysyms, and Ctrl for command, Alt for option,
// Shift, Meta for control, so the defaults read Ctrl+Alt+4.
namespace HotKeyKeys {

constexpr quint32 command = 0x0100;
constexpr quint32 shift = 0x0200;
constexpr quint32 option = 0x0800;
constexpr quint32 control = 0x1000;

// The X keysym of a stored key code (the unshifted symbol), none for a code the table lacks.
std::optional<quint32> keysym(quint32 keyCode);
// The stored key code of an unshifted X keysym; letters in either case.
std::optional<quint32> keyCode(quint32 keysym);

Qt::KeyboardModifiers qtModifiers(quint32 mask);
// The stored mask of Qt modifiers; keypad and other flags are ignored.
quint32 mask(Qt::KeyboardModifiers modifiers);

// The modifiers as this desktop writes them, each followed by "+": "Ctrl+Alt+".
QString modifierText(quint32 mask);

// The text a keysym types ignoring modifiers (its shifted symbol when shift was held); empty for
// keys that type nothing.
QString characters(quint32 keysym);

} // namespace HotKeyKeys

} // namespace glimark
