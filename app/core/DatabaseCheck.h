#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// Start-up check of a database file before anything opens it for writing, so
// a damaged file is never "repaired" into an empty one. Thread-safe (each
// check uses a connection of its own).
namespace DatabaseCheck
{

// InUse: another program holds a lock that outlasted the wait; the file
// itself may be sound.
enum class State { Sound, Missing, Damaged, InUse };

// How long a check waits for another program's lock to clear.
constexpr int kLockWaitMs = 5000;

struct Outcome {
    State state = State::Missing;
    // The driver's or the integrity check's first complaint, for the log.
    QString detail;
};

// PRAGMA quick_check on a read-only connection; the file is not changed
// (an interrupted transaction's journal is the one exception: SQLite rolls it
// back, as any later open would). A 0-byte file is Sound, or Damaged when
// emptyIsDamaged (a main database emptied next to stored images). The lock
// wait is cut into short slices; when stop says so between them the wait
// ends at once and the file counts as InUse.
Outcome check(const QString &file, bool emptyIsDamaged = false, int lockWaitMs = kLockWaitMs,
              const std::function<bool()> &stop = {});
// Copies file into folder as "<name>.damaged-<yyyyMMdd-hhmmss>", readable by
// its owner only; the copy's path, empty when it could not be made. A copy
// of the same bytes made earlier is reused, so refused starts do not pile
// up copies of one file.
QString keepCopy(const QString &file, const QString &folder, const QDateTime &when);
// "<name>.damaged-<yyyyMMdd-hhmmss>": the time in the name, else invalid.
QDateTime copyTime(const QString &fileName);
// True when folder holds a numbered result image ("<n>.bmp").
bool hasNumberedImages(const QString &folder);

} // namespace DatabaseCheck
