#include "Platform/KeyRepeat.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace glimark {

namespace {

QPointer<KeyRepeat> &watcher()
{
    static QPointer<KeyRepeat> instance;
    return instance;
}

} // namespace

KeyRepeat::KeyRepeat(QObject *parent)
    : QObject(parent)
{
    parent->installEventFilter(this);
}

void KeyRepeat::watch()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (application && !watcher())
        watcher() = new KeyRepeat(application);
}

bool KeyRepeat::isRepeat(const QKeyEvent &press)
{
    watch();
    static const QHash<quint32, quint64> none;
    return isRepeat(press, watcher() ? watcher()->m_lastReleases : none);
}

bool KeyRepeat::isRepeat(const QKeyEvent &press, const QHash<quint32, quint64> &lastReleases)
{
    if (press.isAutoRepeat())
        return true;
    // Events made up in the program (and by test tools) carry no key code of the server; their
    // timestamps may all be zero, so they are never paired.
    const quint32 code = press.nativeScanCode();
    if (code == 0)
        return false;
    const auto release = lastReleases.constFind(code);
    return release != lastReleases.cend() && *release == press.timestamp();
}

bool KeyRepeat::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->nativeScanCode() != 0)
            m_lastReleases.insert(key->nativeScanCode(), key->timestamp());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace glimark
