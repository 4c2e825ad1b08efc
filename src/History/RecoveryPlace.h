#pragma once

#include <functional>

#include <QString>

namespace glimark {

// Where captures that could not reach their place before the program ended wait for the next
// start: a folder beside the history, with "History" (packages as the history writes them) and
// "Saves" (images still to go into the default save folder). Room for them is held ahead in a
// file of kReserveBytes, given up only when a full disk leaves no other room, so what waits at the
// end still fits; what needs more than that is lost. Holds nothing but the path: any thread.
class RecoveryPlace
{
public:
    static constexpr qint64 kReserveBytes = qint64(16) << 20;

    RecoveryPlace() = default;
    explicit RecoveryPlace(QString folder);

    // "Recovery" beside the history's default folder.
    static QString defaultFolder();

    // False for a place made without a folder: nothing is kept.
    bool isValid() const { return !m_folder.isEmpty(); }
    const QString &folder() const { return m_folder; }
    QString historyFolder() const;
    QString savesFolder() const;

    // Holds the room when it is not held yet and the disk has it.
    void reserve() const;
    // Runs `write`; when it fails and the room was held, gives the room up and runs it once more.
    bool writeWithReserve(const std::function<bool()> &write) const;

private:
    QString reservePath() const;

    QString m_folder;
};

} // namespace glimark
