/*
 * Reads, builds, compares and stores the hot key of a capture action. captureCommand() supplies
 * the settings keys and the fallback values, and load() mixes stored values with those fallbacks.
 * A newly pressed key goes through fromKey(), then conflict(), then save(); the caller has to keep
 * that order, because save() checks nothing itself.
 */
#include "Hotkey/CaptureHotKey.h"

#include "Hotkey/HotKeyKeys.h"
#include "Platform/Settings.h"

namespace glimark {

namespace {

// The range check comes before the cast because the cast would wrap: 4294967296 would become 0,
// which is the code of the A key.
std::optional<quint32> unsigned32(const Settings &settings, const QString &key)
{
    const std::optional<qint64> stored = settings.storedInt(key);
    if (!stored || *stored < 0 || *stored > 0xffffffffLL)
        return std::nullopt;
    return quint32(*stored);
}

// The fixed labels are tried first, since Space types a blank that could not be seen as a label.
// Otherwise code 0 with "a" gives "A", and code 122, which types nothing, gives "Key 122".
QString labelFor(quint32 keyCode, const QString &characters)
{
    switch (keyCode) {
    case 36:
        return QStringLiteral("\u21A9");
    case 48:
        return QStringLiteral("\u21E5");
    case 49:
        return QStringLiteral("Space");
    case 51:
        return QStringLiteral("\u232B");
    case 123:
        return QStringLiteral("\u2190");
    case 124:
        return QStringLiteral("\u2192");
    case 125:
        return QStringLiteral("\u2193");
    case 126:
        return QStringLiteral("\u2191");
    default:
        break;
    }
    if (!characters.isEmpty())
        return characters.toUpper();
    return QStringLiteral("Key ") + QString::number(keyCode);
}

} // namespace

CaptureHotKey CaptureHotKey::defaultHotKey(CaptureAction action)
{
    const CaptureCommand &keys = captureCommand(action);
    return { quint32(keys.keyCode.fallback), quint32(keys.modifiers.fallback), QString(keys.keyLabel.fallback) };
}

QString CaptureHotKey::keyCodeKey(CaptureAction action)
{
    return captureCommand(action).keyCode;
}

QString CaptureHotKey::modifiersKey(CaptureAction action)
{
    return captureCommand(action).modifiers;
}

QString CaptureHotKey::keyLabelKey(CaptureAction action)
{
    return captureCommand(action).keyLabel;
}

void CaptureHotKey::registerDefaults(Settings &settings)
{
    QVariantMap defaults;
    for (CaptureAction action : allCaptureActions()) {
        const CaptureHotKey key = defaultHotKey(action);
        defaults.insert(keyCodeKey(action), qint64(key.keyCode));
        defaults.insert(modifiersKey(action), qint64(key.modifiers));
        defaults.insert(keyLabelKey(action), key.keyLabel);
    }
    settings.registerDefaults(defaults);
}

CaptureHotKey CaptureHotKey::load(CaptureAction action, const Settings &settings)
{
    const CaptureHotKey fallback = defaultHotKey(action);
    CaptureHotKey key;
    key.keyCode = unsigned32(settings, keyCodeKey(action)).value_or(fallback.keyCode);
    key.modifiers = unsigned32(settings, modifiersKey(action)).value_or(fallback.modifiers);
    key.keyLabel = settings.storedString(keyLabelKey(action)).value_or(fallback.keyLabel);
    return key;
}

std::optional<CaptureAction> CaptureHotKey::conflict(
    const CaptureHotKey &candidate, std::optional<CaptureAction> excluding, const Settings &settings)
{
    for (CaptureAction action : allCaptureActions()) {
        // An empty `excluding` equals no action, so then none is skipped.
        if (action == excluding)
            continue;
        // load() fills in fallbacks, so an action whose key was not stored still conflicts through
        // its default.
        if (load(action, settings).sameKey(candidate))
            return action;
    }
    return std::nullopt;
}

std::optional<CaptureHotKey> CaptureHotKey::fromKey(
    std::optional<quint32> keyCode, const QString &characters, Qt::KeyboardModifiers modifiers)
{
    const quint32 mask = HotKeyKeys::mask(modifiers);
    // Code 0 is a real key, so the test is whether a code exists, not whether it is zero.
    if (mask == 0 || !keyCode)
        return std::nullopt;
    return CaptureHotKey { *keyCode, mask, labelFor(*keyCode, characters) };
}

void CaptureHotKey::save(CaptureAction action, Settings &settings) const
{
    settings.setValue(keyCodeKey(action), qint64(keyCode));
    settings.setValue(modifiersKey(action), qint64(modifiers));
    settings.setValue(keyLabelKey(action), keyLabel);
}

QString CaptureHotKey::displayString() const
{
    return HotKeyKeys::modifierText(modifiers) + keyLabel;
}

QKeySequence CaptureHotKey::keySequence() const
{
    // A printable keysym is its character, and Qt names such a key by the upper-case character.
    const std::optional<quint32> keysym = HotKeyKeys::keysym(keyCode);
    if (!keysym || *keysym < 0x21 || *keysym > 0x7e)
        return {};
    // Code 0 has the keysym 0x61, and its upper case 0x41 is Qt::Key_A. With the modifiers 0x0900
    // the result is Ctrl+Alt+A.
    const auto key = Qt::Key(QChar(char16_t(*keysym)).toUpper().unicode());
    return QKeySequence(QKeyCombination(HotKeyKeys::qtModifiers(modifiers), key));
}

} // namespace glimark
