#pragma once

#include <QHash>
#include <QObject>

class QKeyEvent;

namespace glimark {

// Tells the presses of a key held down from fresh ones. The X server repeats a held key as a
// release and a press carrying the same timestamp; Qt marks that press as a repeat only when it
// happens to be queued already while the release is handled, so most repeats look like new presses.
class KeyRepeat : public QObject
{
public:
    // Starts watching the application's key releases; a press is recognised as a repeat only
    // once the release before it was seen.
    static void watch();
    // Whether `press` repeats a key held down.
    static bool isRepeat(const QKeyEvent &press);

    // The rule, given the releases seen so far: the server time of the last release of each key.
    static bool isRepeat(const QKeyEvent &press, const QHash<quint32, quint64> &lastReleases);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyRepeat(QObject *parent);

    QHash<quint32, quint64> m_lastReleases;
};

} // namespace glimark
