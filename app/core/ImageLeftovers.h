#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// What a run that ended in the middle of storing an image leaves in the
// images folder, tidied at start while no other instance can write there:
// the write helper's temporary files (FileWrite::temporaryTarget) are
// removed, except that a whole frame among them is kept under an unrecorded
// name; the temporary file of an earlier versions' write ("12.bmp.Ab3xYz")
// is removed, and a numbered image that no results row points to (the row
// was never inserted) is renamed into an unrecorded name, so it is neither
// taken for a stored image nor lost. Any thread; one caller at a time per
// folder.
namespace ImageLeftovers
{

struct Outcome {
    QStringList removed;     // file names
    QStringList renamedFrom; // file names, in the order of renamedTo
    QStringList renamedTo;
};

// An earlier version's "<image>.XXXXXX" (six letters or digits) beside an image name the
// program writes in its images folder ("12.bmp", "result.bmp", ...).
bool isWriteWholeTemporary(const QString &fileName);
// recorded: the file names ("12.bmp") that results rows point to; without
// them (the database could not be read) numbered files are left alone. An
// unrecorded name is taken from the file's last change. Each step is logged.
Outcome tidy(const QString &folder, const std::optional<QSet<QString>> &recorded);

} // namespace ImageLeftovers
