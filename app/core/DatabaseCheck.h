#pragma once

#include <QDateTime>
#include <QString>

// Start-up check of a database file before anything opens it for writing, so
// a damaged file is never "repaired" into an empty one. Thread-safe (each
// check uses a connection of its own).
namespace DatabaseCheck
{

enum class State { Sound, Missing, Damaged };

struct Outcome {
    State state = State::Missing;
    // The driver's or the integrity check's first complaint, for the log.
    QString detail;
};

// PRAGMA quick_check on a read-only connection; the file is not changed
// (an interrupted transaction's journal is the one exception: SQLite rolls it
// back, as any later open would). A 0-byte file is Sound, or Damaged when
// emptyIsDamaged (a main database emptied next to stored images).
Outcome check(const QString &file, bool emptyIsDamaged = false);
// Copies file into folder as "<name>.damaged-<yyyyMMdd-hhmmss>"; the copy's
// path, empty when it could not be made.
QString keepCopy(const QString &file, const QString &folder, const QDateTime &when);
// True when folder holds a numbered result image ("<n>.bmp").
bool hasNumberedImages(const QString &folder);

} // namespace DatabaseCheck
