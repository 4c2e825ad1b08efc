/*
 * Translates stored hot keys to X keysyms and Qt modifiers and back, and writes them as text. Both
 * key lookups scan the same table; each code and each keysym stands in it once, so one lookup
 * undoes the other. A new row must keep that, or the first match would hide the later one. The two
 * modifier functions mirror each other bit by bit and have to be changed together.
 */
#include "Hotkey/HotKeyKeys.h"

#include <utility>

#include <QKeySequence>

namespace glimark::HotKeyKeys {

namespace {

// Stored key code and the X keysym of the same key on a US layout.
constexpr std::pair<quint32, quint32> table[] = {
    { 0, 'a' },
    { 1, 's' },
    { 2, 'd' },
    { 3, 'f' },
    { 4, 'h' },
    { 5, 'g' },
    { 6, 'z' },
    { 7, 'x' },
    { 8, 'c' },
    { 9, 'v' },
    { 11, 'b' },
    { 12, 'q' },
    { 13, 'w' },
    { 14, 'e' },
    { 15, 'r' },
    { 16, 'y' },
    { 17, 't' },
    { 18, '1' },
    { 19, '2' },
    { 20, '3' },
    { 21, '4' },
    { 22, '6' },
    { 23, '5' },
    { 24, '=' },
    { 25, '9' },
    { 26, '7' },
    { 27, '-' },
    { 28, '8' },
    { 29, '0' },
    { 30, ']' },
    { 31, 'o' },
    { 32, 'u' },
    { 33, '[' },
    { 34, 'i' },
    { 35, 'p' },
    { 36, 0xff0d /* Return */ },
    { 37, 'l' },
    { 38, 'j' },
    { 39, '\'' },
    { 40, 'k' },
    { 41, ';' },
    { 42, '\\' },
    { 43, ',' },
    { 44, '/' },
    { 45, 'n' },
    { 46, 'm' },
    { 47, '.' },
    { 48, 0xff09 /* Tab */ },
    { 49, ' ' },
    { 50, '`' },
    { 51, 0xff08 /* BackSpace */ },
    { 53, 0xff1b /* Escape */ },
    { 65, 0xffae /* KP_Decimal */ },
    { 67, 0xffaa /* KP_Multiply */ },
    { 69, 0xffab /* KP_Add */ },
    { 75, 0xffaf /* KP_Divide */ },
    { 76, 0xff8d /* KP_Enter */ },
    { 78, 0xffad /* KP_Subtract */ },
    { 81, 0xffbd /* KP_Equal */ },
    { 82, 0xffb0 },
    { 83, 0xffb1 },
    { 84, 0xffb2 },
    { 85, 0xffb3 },
    { 86, 0xffb4 },
    { 87, 0xffb5 },
    { 88, 0xffb6 },
    { 89, 0xffb7 },
    { 91, 0xffb8 },
    { 92, 0xffb9 },
    // Function keys F1 … F15 (F1 is 0xffbe).
    { 122, 0xffbe },
    { 120, 0xffbf },
    { 99, 0xffc0 },
    { 118, 0xffc1 },
    { 96, 0xffc2 },
    { 97, 0xffc3 },
    { 98, 0xffc4 },
    { 100, 0xffc5 },
    { 101, 0xffc6 },
    { 109, 0xffc7 },
    { 103, 0xffc8 },
    { 111, 0xffc9 },
    { 105, 0xffca },
    { 107, 0xffcb },
    { 113, 0xffcc },
    { 115, 0xff50 /* Home */ },
    { 116, 0xff55 /* Prior */ },
    { 117, 0xffff /* Delete */ },
    { 119, 0xff57 /* End */ },
    { 121, 0xff56 /* Next */ },
    { 123, 0xff51 /* Left */ },
    { 124, 0xff53 /* Right */ },
    { 125, 0xff54 /* Down */ },
    { 126, 0xff52 /* Up */ },
};

} // namespace

std::optional<quint32> keysym(quint32 keyCode)
{
    for (const auto &[code, sym] : table) {
        if (code == keyCode)
            return sym;
    }
    return std::nullopt;
}

// 'A' (0x41) is lowered to 0x61 and gives code 0, so callers must test the optional and not its
// value. A shifted symbol such as '!' has no row and gives nothing.
std::optional<quint32> keyCode(quint32 keysym)
{
    if (keysym >= 'A' && keysym <= 'Z')
        keysym += 'a' - 'A';
    for (const auto &[code, sym] : table) {
        if (sym == keysym)
            return code;
    }
    return std::nullopt;
}

// Bits other than the four named ones are dropped; 0x0900 is command and option, which gives
// Control and Alt.
Qt::KeyboardModifiers qtModifiers(quint32 mask)
{
    Qt::KeyboardModifiers modifiers;
    if (mask & command)
        modifiers |= Qt::ControlModifier;
    if (mask & option)
        modifiers |= Qt::AltModifier;
    if (mask & shift)
        modifiers |= Qt::ShiftModifier;
    if (mask & control)
        modifiers |= Qt::MetaModifier;
    return modifiers;
}

// Zero means that none of the four modifiers was held, and CaptureHotKey::fromKey() refuses such a
// key.
quint32 mask(Qt::KeyboardModifiers modifiers)
{
    quint32 result = 0;
    if (modifiers & Qt::ControlModifier)
        result |= command;
    if (modifiers & Qt::AltModifier)
        result |= option;
    if (modifiers & Qt::ShiftModifier)
        result |= shift;
    if (modifiers & Qt::MetaModifier)
        result |= control;
    return result;
}

QString modifierText(quint32 mask)
{
    // Qt's own text for a shortcut, so hot keys read like every menu's keys.
    const int modifiers = qtModifiers(mask).toInt();
    if (modifiers == 0)
        return {};
    // Qt writes the modifiers in front of a key, so F35 is added and then cut off again. In
    // "Ctrl+Alt+F35" the last plus is at index 8, and the first 9 characters are "Ctrl+Alt+". This
    // relies on a key whose own name has no plus.
    const QString text = QKeySequence(modifiers | Qt::Key_F35).toString(QKeySequence::NativeText);
    return text.left(text.lastIndexOf(QLatin1Char('+')) + 1);
}

QString characters(quint32 keysym)
{
    // Latin-1 keysyms are their code points; Unicode keysyms carry theirs under 0x01000000.
    if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff))
        return QString(QChar(char16_t(keysym)));
    // The upper byte marks a Unicode keysym and the lower 24 bits are the code point: 0x010020ac
    // gives U+20AC, the euro sign. Return (0xff0d) fits neither form and gives an empty text.
    if ((keysym & 0xff000000) == 0x01000000) {
        const char32_t codePoint = keysym & 0x00ffffff;
        return QString::fromUcs4(&codePoint, 1);
    }
    return {};
}

} // namespace glimark::HotKeyKeys
