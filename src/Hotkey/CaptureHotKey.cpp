#include "Hotkey/CaptureHotKey.h"

#include "Hotkey/HotKeyKeys.h"
#include "Platform/Settings.h"

namespace glimark {

namespace {

std::optional<quint32> unsigned32(const Settings &settings, const QString &key)
{
    const std::optional<qint64> stored = settings.storedInt(key);
    if (!stored || *stored < 0 || *stored > 0xffffffffLL)
        return std::nullopt;
    return quint32(*stored);
}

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
    using namespace HotKeyKeys;
    switch (action) {
    case CaptureAction::region:
        return { 21, command | option, QStringLiteral("4") };
    case CaptureAction::window:
        return { 23, command | option, QStringLiteral("5") };
    case CaptureAction::frontWindow:
        return { 23, command | option | shift, QStringLiteral("5") };
    case CaptureAction::fullScreen:
        return { 20, command | option, QStringLiteral("3") };
    case CaptureAction::lastRegion:
        return { 21, command | option | shift, QStringLiteral("4") };
    case CaptureAction::copyText:
        return { 26, command | option, QStringLiteral("7") };
    }
    return {};
}

QString CaptureHotKey::keyCodeKey(CaptureAction action)
{
    return keyPrefix(action) + QStringLiteral("KeyCode");
}

QString CaptureHotKey::modifiersKey(CaptureAction action)
{
    return keyPrefix(action) + QStringLiteral("Modifiers");
}

QString CaptureHotKey::keyLabelKey(CaptureAction action)
{
    return keyPrefix(action) + QStringLiteral("KeyLabel");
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

void CaptureHotKey::registerDefaults()
{
    registerDefaults(Settings::shared());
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

CaptureHotKey CaptureHotKey::load(CaptureAction action)
{
    return load(action, Settings::shared());
}

std::optional<CaptureAction> CaptureHotKey::conflict(
    const CaptureHotKey &candidate, std::optional<CaptureAction> excluding, const Settings &settings)
{
    for (CaptureAction action : allCaptureActions()) {
        if (action == excluding)
            continue;
        if (load(action, settings).sameKey(candidate))
            return action;
    }
    return std::nullopt;
}

std::optional<CaptureHotKey> CaptureHotKey::fromKey(
    std::optional<quint32> keyCode, const QString &characters, Qt::KeyboardModifiers modifiers)
{
    const quint32 mask = HotKeyKeys::mask(modifiers);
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

void CaptureHotKey::save(CaptureAction action) const
{
    save(action, Settings::shared());
}

QString CaptureHotKey::displayString() const
{
    return HotKeyKeys::modifierText(modifiers) + keyLabel;
}

} // namespace glimark
